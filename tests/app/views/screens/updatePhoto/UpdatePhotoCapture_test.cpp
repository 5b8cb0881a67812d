// The photo screen's frame and capture: show and hide, the camera with its permission,
// live preview, freeze and rotation, the library pick, and cancelling.

#include "PhotoScreenFixture.h"

#include "harness/PictureBytes.h"
#include "harness/SamePixels.h"

#include "views/alertBox/AlertBox.h"

#include <functional>
#include <optional>
#include <vector>

namespace {

class UpdatePhotoCapture : public PhotoScreenFixture {};

// The screen is made by hand, because shown() would already wait for "ready".
TEST_F(UpdatePhotoCapture, ReadyComesTwoTenthsOfASecondAfterConstruction)
{
    screen_ = std::make_shared<UpdatePhoto>(FenrowClipPooler::SEND_MESSAGE_BG, recorder(calls));
    EXPECT_EQ(screen_->imageType(), UpdatePhoto::IMAGE_TYPE_AVATAR);
    // The two steps bracket the 200 ms: at 150 nothing may have been reported, at 250 it must have
    // been.
    step(150);
    EXPECT_FALSE(has("ready"));
    step(100);
    EXPECT_TRUE(has("ready"));
    EXPECT_EQ(screen_->buildStatus(), "ready");
}

// The full-screen mask and the buttons exist only while a picture is in the window,
// the mask in the frame of the image type (also when the type changes meanwhile).
TEST_F(UpdatePhotoCapture, TheMaskAndTheButtonsComeWithEachPictureAndGoWithIt)
{
    UpdatePhoto& screen = shown();
    // A function and not a stored list, since the parts are made and freed along the way and have
    // to be read afresh at each check.
    const auto captureParts = [&] {
        return std::vector<ClipPtr>{screen.mask(), screen.snapshotButton(), screen.rotationButton(),
                                    screen.validateButton(), screen.cancelButton()};
    };
    for (const ClipPtr& part : captureParts())
        EXPECT_EQ(part, nullptr);
    openLibraryPicture(screen, 400, 400);
    for (const ClipPtr& part : captureParts())
        EXPECT_NE(part, nullptr);
    ASSERT_TRUE(onStage(screen.mask()));
    EXPECT_EQ(screen.mask()->currentFrame(), 1) << "the avatar frame";
    // The type changes while the mask is on the stage, which must move to the other frame without
    // a new picture.
    screen.setImageType(UpdatePhoto::IMAGE_TYPE_PHOTO);
    EXPECT_EQ(screen.mask()->currentFrame(), 2);
    tapOn(screen.cancelButton());
    for (const ClipPtr& part : captureParts())
        EXPECT_EQ(part, nullptr);

    // No type is set before this second picture: the mask is new, but it must open in the frame
    // chosen during the first one.
    openLibraryPicture(screen, 400, 400);
    ASSERT_TRUE(onStage(screen.mask()));
    EXPECT_EQ(screen.mask()->currentFrame(), 2) << "the photo frame";
    tapOn(screen.cancelButton());
    EXPECT_EQ(screen.mask(), nullptr) << "the buttons of the second picture take taps too";
}

// What the screen draws is freed at the hide and built again, alike, at the next show.
TEST_F(UpdatePhotoCapture, TheHeaderChoiceAndBackgroundAreFreedAtTheHideAndBackAtTheNextShow)
{
    UpdatePhoto& screen = shown();
    // Copies: the hide disposes the buffers themselves.
    const std::vector<rt::BitmapDataPtr> first{screen.header()->bitmapDatas().front()->clone(),
                                               screen.choice()->bitmapDatas().front()->clone()};
    // The hide runs over some time, so the parts are checked after "hidded" and not right after
    // the call.
    screen.hide();
    ASSERT_TRUE(stepUntil([this] { return has("hidded"); }, 2000));
    EXPECT_EQ(screen.header(), nullptr);
    EXPECT_EQ(screen.choice(), nullptr);
    EXPECT_EQ(screen.lowerDisplayListIndex(), -1) << "no background";

    // The first show has already left a "showed" in the list. Without the clear the wait below
    // would end at once, before the second show is done.
    calls.clear();
    screen.show();
    ASSERT_TRUE(stepUntil([this] { return has("showed"); }, 2000));
    ASSERT_TRUE(onStage(screen.header()));
    ASSERT_TRUE(onStage(screen.choice()));
    EXPECT_GE(screen.lowerDisplayListIndex(), 0);
    EXPECT_NEAR(screen.choice()->y(), stage().stageHeight() * 0.33, 1);
    EXPECT_TRUE(samePixels(*screen.header()->bitmapDatas().front(), *first[0])) << "the same title";
    EXPECT_TRUE(samePixels(*screen.choice()->bitmapDatas().front(), *first[1]));
    // A point 5 % from the left edge falls in the back zone, so the tap proves that the rebuilt
    // header is wired and not just drawn.
    tapOn(screen.header(), 0.05, 0.5);
    EXPECT_EQ(count(UpdatePhoto::CLICK_BACK), 1u) << "the new header takes the taps";
}

// A left direction is asked for both ways, yet the header must come from and go to positive x, the
// right side.
TEST_F(UpdatePhotoCapture, ShowsAndHidesByTheRightWhateverTheDirectionAsked)
{
    screen_ = std::make_shared<UpdatePhoto>(FenrowClipPooler::SEND_MESSAGE_BG, recorder(calls));
    step(300);
    screen_->show(Screen::DIRECTION_LEFT);
    // This stops in the middle of the movement: the header is still on its way to its resting
    // place at x 0.
    step(350);
    EXPECT_GT(screen_->header()->x(), 0) << "comes in from the right";
    ASSERT_TRUE(stepUntil([this] { return has("showed"); }, 2000));
    EXPECT_EQ(screen_->header()->x(), 0);
    EXPECT_NEAR(screen_->choice()->y(), stage().stageHeight() * 0.33, 1);
    saveStage("UpdatePhoto-choice");

    // Something has to be stored beforehand, or the check after the hide would pass on a value
    // that was null all along.
    screen_->callbackData = std::make_shared<rt::Record>(rt::Record{{"pict_token", "none"}});
    screen_->hide(Screen::DIRECTION_LEFT);
    EXPECT_EQ(screen_->callbackData, nullptr) << "cleared at each hide";
    step(100);
    EXPECT_GT(screen_->header()->x(), 0) << "leaves to the right";
    ASSERT_TRUE(stepUntil([this] { return has("hidded"); }, 2000));
    EXPECT_FALSE(onStage(screen_->header()));
    EXPECT_FALSE(onStage(screen_->choice()));
}

// The same height is tapped twice, at 50 and at 320, so only the horizontal place separates back
// from title. The count must stay at one after the second tap.
TEST_F(UpdatePhotoCapture, HeaderBackZoneCallsBack)
{
    UpdatePhoto& screen = shown();
    tap(u(50), u(50));
    EXPECT_EQ(count(UpdatePhoto::CLICK_BACK), 1u);
    tap(u(320), u(50));
    EXPECT_EQ(count(UpdatePhoto::CLICK_BACK), 1u) << "the title is not the back zone";
    EXPECT_TRUE(onStage(screen.header()));
}

// pickCamera takes the use and the list of names and needs no screen. Its own preference decides,
// not the order of the list: for a photo "back" wins over "unknown" although it is listed later. A
// camera meant for the other use is not taken as a substitute, so an avatar with "wide" and "0"
// gets an empty name.
TEST(CameraChoice, EachUseAsksForItsCameraThenTheFallbacksInOrder)
{
    const struct {
        const char* imageType;
        std::vector<std::string> names;
        const char* picked;
    } cases[] = {
        {"avatar", {"0", "1"}, "1"},
        {"photo", {"0", "1"}, "0"},
        {"avatar", {"0", "back", "front"}, "front"},
        {"photo", {"1", "unknown", "back"}, "back"},
        {"photo", {"1", "unknown"}, "unknown"},
        {"avatar", {"wide", "0"}, ""},  // the platform's default
    };
    for (const auto& c : cases)
        EXPECT_EQ(CameraPreview::pickCamera(c.imageType, c.names), c.picked) << c.imageType << " " << c.names.size();
}

// Where the table above tests the choice alone, this checks that the screen really passes it to
// the camera.
TEST_F(UpdatePhotoCapture, TheScreenSelectsTheCameraOfItsUse)
{
    for (const char* type : {UpdatePhoto::IMAGE_TYPE_PHOTO, UpdatePhoto::IMAGE_TYPE_AVATAR}) {
        UpdatePhoto& screen = shown(type);
        openCamera(screen);
        EXPECT_EQ(camera().selected(), type == std::string("avatar") ? "1" : "0") << type;
        EXPECT_EQ(screen.source(), UpdatePhoto::FROM_CAM);
        tapOn(screen.cancelButton());
        screen_->destroy();
        screen_.reset();
        // The next round waits for "ready" and "showed" again, so the events of this screen must
        // not remain.
        calls.clear();
    }
}

// before is the permission already held when the tap comes, answer what the user replies if he is
// asked.
struct PermissionCase {
    const char* name;
    rt::Permission before;
    bool answer;
    bool captured;  // the picture reaches the window
    bool alert;     // the user is sent to the settings
};

// In the two "Before" cases the answer contradicts the permission held. A screen that asked again
// would get the opposite result and fail. A fresh refusal goes back without an alert, an old one
// shows the alert first.
const PermissionCase kPermissionCases[] = {
    {"grantedNow", rt::Permission::Unknown, true, true, false},
    {"grantedBefore", rt::Permission::Granted, false, true, false},
    {"refusedNow", rt::Permission::Unknown, false, false, false},
    {"refusedBefore", rt::Permission::Denied, true, false, true},
};

class CapturePermission : public UpdatePhotoCapture, public testing::WithParamInterface<PermissionCase> {
protected:
    // After the permission step: the picture in the window, or "click_back" (after
    // the alert's button when there is one).
    void expectCaptureOrBack(UpdatePhoto& screen)
    {
        const PermissionCase& c = GetParam();
        step(300);
        EXPECT_EQ(screen.image() != nullptr, c.captured);
        EXPECT_EQ(AlertBox::isShowing(), c.alert);
        if (c.alert) {
            // A whole second passes with the alert open, to show that the way back waits for the
            // button and does not run on a timer from the refusal.
            step(1000);
            EXPECT_EQ(count(UpdatePhoto::CLICK_BACK), 0u) << "back only after the alert";
            tapAlertButton();
            // 350 ms is still short of the 0.4 s delay, and the 400 ms that follow carry the clock
            // past it.
            step(350);
            EXPECT_EQ(count(UpdatePhoto::CLICK_BACK), 0u) << "0.4 s after the button's callback";
            step(400);
        } else {
            // With the 300 ms above this makes 750 ms, enough for the delayed way back after a
            // fresh refusal. In the captured cases the same wait shows that no such call comes.
            step(450);
        }
        EXPECT_EQ(count(UpdatePhoto::CLICK_BACK), c.captured ? 0u : 1u);
    }
};

// Permission and answer are set before the tap, because the tap starts the request.
TEST_P(CapturePermission, CameraAnswerLeadsToTheLivePreviewOrBack)
{
    UpdatePhoto& screen = shown();
    camera().setPermission(GetParam().before);
    camera().setPermissionAnswer(GetParam().answer);
    tapOn(screen.choice(), 0.75);
    // The choice leaves the stage whatever the answer will be, and a refusal does not put it back
    // but calls back.
    EXPECT_FALSE(onStage(screen.choice()));
    expectCaptureOrBack(screen);
    EXPECT_EQ(onStage(screen.snapshotButton()), GetParam().captured);
}

TEST_P(CapturePermission, LibraryAnswerLeadsToThePickOrBack)
{
    UpdatePhoto& screen = shown();
    library().setPermission(GetParam().before);
    library().setPermissionAnswer(GetParam().answer);
    // A valid picture is ready in all four cases, so a missing image can only come from the
    // permission.
    libraryPicks(800, 800);
    tapOn(screen.choice(), 0.25);
    expectCaptureOrBack(screen);
}

// The four cases run for both tests, the camera's and the library's, and give them their names.
INSTANTIATE_TEST_SUITE_P(Answers, CapturePermission, testing::ValuesIn(kPermissionCases),
                         [](const testing::TestParamInfo<PermissionCase>& row) { return row.param.name; });

// With an empty list of cameras the user stays where he was: a message shows, the choice and
// header remain, and no capture starts.
TEST_F(UpdatePhotoCapture, NoCameraListedToastsAndKeepsTheChoice)
{
    UpdatePhoto& screen = shown();
    camera().setNames({});
    tapOn(screen.choice(), 0.75);
    EXPECT_TRUE(AlertBox::isShowing());
    EXPECT_TRUE(onStage(screen.choice()));
    EXPECT_TRUE(onStage(screen.header()));
    EXPECT_EQ(screen.image(), nullptr);
}

// Colour bars run across the stand-in camera's picture: turned by 90 or 270 degrees
// they run down the preview, so that a row holds one colour.
bool barsRunDown(const rt::BitmapData& preview)
{
    const int y = preview.height() / 8;  // above the moving white block
    // Two pixels far apart in one row are compared. They match when the row holds a single colour,
    // which means the bars run down.
    return preview.getPixel32(preview.width() / 8, y) == preview.getPixel32(preview.width() * 7 / 8, y);
}

// The angle outlives the capture: 90 at first, 180 after one tap on the rotation button, and still
// 180 when the camera is opened again after a cancel.
TEST_F(UpdatePhotoCapture, FirstCaptureIsTurnedAQuarterAndTheChosenAngleStays)
{
    UpdatePhoto& screen = shown();
    openCamera(screen);
    EXPECT_EQ(screen.camera().angle(), 90);
    EXPECT_TRUE(barsRunDown(*screen.camera().preview()));
    tapOn(screen.rotationButton());
    EXPECT_EQ(screen.camera().angle(), 180);
    tapOn(screen.cancelButton());
    EXPECT_EQ(screen.camera().preview(), nullptr) << "the camera is let go";

    openCamera(screen);
    EXPECT_EQ(screen.camera().angle(), 180) << "the angle of the last capture";
    // At 180 degrees the bars lie across the picture again, as they do unturned, so one row holds
    // several colours.
    EXPECT_FALSE(barsRunDown(*screen.camera().preview()));
}

// One button toggles between frozen and live, and its frame shows which: 1 while live, 2 while
// frozen. The validate button is on the stage only during the freeze.
TEST_F(UpdatePhotoCapture, SnapshotFreezesAndTurnsWithRotationThenGoesLiveAgain)
{
    UpdatePhoto& screen = shown();
    openCamera(screen);
    EXPECT_FALSE(onStage(screen.validateButton()));

    tapOn(screen.snapshotButton());
    EXPECT_TRUE(screen.camera().frozen());
    EXPECT_EQ(screen.snapshotButton()->currentFrame(), 2);
    EXPECT_TRUE(onStage(screen.validateButton()));
    // The validate button has to end 30 units above the cancel button, so their places depend on
    // each other.
    EXPECT_NEAR(screen.validateButton()->bottom(), screen.cancelButton()->y() - u(30), 1);

    EXPECT_TRUE(barsRunDown(*screen.camera().preview()));
    // No new camera picture replaces a frozen one, so the rotation has to redraw the held frame
    // itself: from 90 to 180 the bars change direction at once.
    tapOn(screen.rotationButton());
    EXPECT_FALSE(barsRunDown(*screen.camera().preview())) << "the frozen frame turned at once";
    EXPECT_TRUE(screen.camera().frozen());

    tapOn(screen.snapshotButton());
    EXPECT_FALSE(screen.camera().frozen());
    EXPECT_EQ(screen.snapshotButton()->currentFrame(), 1);
    EXPECT_FALSE(onStage(screen.validateButton()));
}

// The shorter side is scaled to 600 units and the longer one may stick out. 1200 by 600 keeps its
// size, 300 by 900 becomes 600 by 1800, and 500 by 500 is enlarged to 600 by 600.
TEST_F(UpdatePhotoCapture, LibraryPictureCoversTheWindowByItsShorterSide)
{
    const struct {
        int width, height;
        bool wide;
    } cases[] = {{1200, 600, true}, {300, 900, false}, {500, 500, false}};
    for (const auto& c : cases) {
        UpdatePhoto& screen = shown();
        openLibraryPicture(screen, c.width, c.height);
        const ClipPtr& image = screen.image();
        EXPECT_EQ(screen.source(), UpdatePhoto::FROM_GALLERY);
        EXPECT_NEAR(c.wide ? image->height() : image->width(), u(600), 0.5) << c.width;
        EXPECT_GE(c.wide ? image->width() : image->height(), u(600) - 0.5) << c.width;
        // Centring is checked by the picture's middle, so it holds however far the longer side
        // reaches beyond the window.
        EXPECT_NEAR(image->x() + image->width() / 2, stage().stageWidth() / 2.0, 0.5) << c.width;
        EXPECT_NEAR(image->y() + image->height() / 2, u(320), 0.5) << c.width;
        EXPECT_TRUE(onStage(screen.validateButton()));
        EXPECT_FALSE(onStage(screen.header())) << "neither back nor home while a picture is in the window";
        screen_->destroy();
        screen_.reset();
        calls.clear();
    }
}

// pick takes the base fixture because this struct has to be complete before the test class that
// uses it as its parameter. told says whether a message is expected.
struct BackToChoiceCase {
    const char* name;
    std::function<void(PhotoScreenFixture&)> pick;
    bool told;
};

// The fixture's helpers are protected, so the lambdas of the table cannot call them. These static
// functions reach them through a cast, which is valid only because the test hands over itself, an
// object of this class.
class BackToTheChoice : public UpdatePhotoCapture, public testing::WithParamInterface<BackToChoiceCase> {
public:
    static void picks(PhotoScreenFixture& f, int width, int height) { static_cast<BackToTheChoice&>(f).libraryPicks(width, height); }
    static void picksNothing(PhotoScreenFixture& f) { static_cast<BackToTheChoice&>(f).library().setChoice(std::nullopt); }
    static void picksFile(PhotoScreenFixture& f, const std::string& bytes, const std::string& name)
    {
        static_cast<BackToTheChoice&>(f).libraryPicksFile(bytes, name);
    }
};

// Each way of ending without a picture must lead back to the choice on the same screen, with the
// source reset and no "click_back".
TEST_P(BackToTheChoice, WithTheHeaderAndWithoutClickBack)
{
    UpdatePhoto& screen = shown();
    library().setPermission(rt::Permission::Granted);
    // The pick is prepared before the tap, since the library answers the tap with whatever is set
    // by then.
    GetParam().pick(*this);
    tapOn(screen.choice(), 0.25);
    step(300);
    // In the first case a picture arrives and has to be cancelled by hand. In the others the
    // screen must find its own way back.
    if (screen.image())
        tapOn(screen.cancelButton());
    EXPECT_EQ(screen.image(), nullptr);
    EXPECT_TRUE(onStage(screen.header()));
    EXPECT_TRUE(onStage(screen.choice()));
    EXPECT_FALSE(onStage(screen.mask()));
    EXPECT_FALSE(onStage(screen.cancelButton()));
    EXPECT_FALSE(onStage(screen.validateButton()));
    EXPECT_EQ(screen.source(), UpdatePhoto::FROM_NOTHING);
    EXPECT_EQ(AlertBox::isShowing(), GetParam().told) << "an unreadable picture is told";
    // One second is well beyond the 0.4 s after which a refused permission goes back, so a delayed
    // call would be caught.
    step(1000);
    EXPECT_EQ(count(UpdatePhoto::CLICK_BACK), 0u);
}

// Cancelling and closing the browser are the user's own acts and stay silent, while the three
// unreadable files show a message.
INSTANTIATE_TEST_SUITE_P(
    Ways, BackToTheChoice,
    testing::Values(
        BackToChoiceCase{"cancelButton", [](PhotoScreenFixture& f) { BackToTheChoice::picks(f, 800, 600); }, false},
        BackToChoiceCase{"closedBrowser", [](PhotoScreenFixture& f) { BackToTheChoice::picksNothing(f); }, false},
        BackToChoiceCase{"notAPicture",
                         [](PhotoScreenFixture& f) { BackToTheChoice::picksFile(f, "not a picture at all", "broken.jpg"); }, true},
        BackToChoiceCase{"cutPicture",
                         [](PhotoScreenFixture& f) {
                             // A real picture cut to 60 bytes: the PNG signature and header chunk
                             // take the first 33, so the size can still be read but the pixels are
                             // incomplete. That is a different failure from a file that is no
                             // picture from its first byte.
                             const std::string png = rt::encodePng(*rt::BitmapData::create(400, 400, false, 0xFF00FF00));
                             BackToTheChoice::picksFile(f, png.substr(0, 60), "cut.png");
                         },
                         true},
        // Refused from its header: nothing of its size is ever allocated.
        BackToChoiceCase{"aHugePicture",
                         [](PhotoScreenFixture& f) { BackToTheChoice::picksFile(f, bmpHeader(30'000, 30'000), "huge.bmp"); },
                         true}),
    [](const testing::TestParamInfo<BackToChoiceCase>& row) { return row.param.name; });

}  // namespace
