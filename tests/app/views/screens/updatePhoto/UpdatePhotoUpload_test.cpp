// The photo screen's framing, output and upload: pinch and drag in the crop window,
// the 900-pixel JPEG sent with image_post, and where the returned token goes.

#include "PhotoScreenFixture.h"

#include "data/User.h"
#include "harness/CannedHttpServer.h"
#include "models/AppEdition.h"
#include "toolkit/system/AppStage.h"
#include "views/alertBox/AlertBox.h"

#include <string>

namespace {

// The upload's pixels are checked against this with a tolerance, since a JPEG does not give
// colours back exactly.
constexpr std::uint32_t kPictureColour = 0xFF3366AA;

// Positions are given in design units and turned into stage pixels by u(). The crop window spans
// 20 to 620 units on both axes, so its side is 600 units and its centre 320.
class UpdatePhotoUpload : public PhotoScreenFixture {
protected:
    // Two fingers down at these points, then finger 2 moves to `to`: one pinch step.
    void pinch(rt::Point finger1, rt::Point finger2, rt::Point to)
    {
        // Both fingers are still down on return, so a test can move pointer 1 again for a further
        // pinch step before it calls liftBoth().
        runtime().pointerDown(finger1.x, finger1.y, 0);
        runtime().pointerDown(finger2.x, finger2.y, 1);
        runtime().pointerMove(to.x, to.y, 1);
    }
    // Takes the place where finger 2 is now, not where it went down: after a pinch that is the
    // last point it moved to.
    void liftBoth(rt::Point finger1, rt::Point finger2)
    {
        runtime().pointerUp(finger2.x, finger2.y, 1);
        runtime().pointerUp(finger1.x, finger1.y, 0);
    }
    // The dashboard made, shown, then left for the photo screen as a route leaves it.
    void dashboardLeftBehind()
    {
        // The calls are cleared before the hide so that the "hidded" waited for is this hide's
        // own, and again after it so that the test starts counting from zero.
        arrived<DCDashboard>();
        calls.clear();
        dashboard_->hide(Screen::DIRECTION_LEFT);
        ASSERT_TRUE(stepUntil([this] { return has("hidded"); }, 2000));
        calls.clear();
    }
    // The window's edges in stage pixels.
    double first() const { return u(20); }
    double last() const { return u(620); }

    // The picture the server holds under the user's token now.
    rt::DecodedImage servedAvatar()
    {
        // Stays empty until the loader answers. An answer without a bitmap therefore still ends
        // the wait and comes back as an image whose bitmap is null.
        std::optional<rt::DecodedImage> decoded;
        auto request = std::make_shared<ImageRequest>();
        request->user_token = "u-dc-julie";
        // Read at the time of the call, so after a successful upload this asks for the new
        // picture.
        request->pict_token = User::PICT_TOKEN().value_or("");
        ImageLoader::loadImage(ImageCallback(owner_, "served", [&](const ImageRequestPtr& answer) {
                                   decoded = rt::DecodedImage{answer->bitmap ? answer->bitmap->bitmapData() : nullptr, ""};
                               }),
                               request);
        EXPECT_TRUE(stepUntil([&] { return decoded.has_value(); }, 2000));
        return decoded.value_or(rt::DecodedImage{});
    }
};

TEST_F(UpdatePhotoUpload, CameraPictureFillsTheWindowExactly)
{
    UpdatePhoto& screen = shown();
    openCamera(screen);
    const ClipPtr& image = screen.image();
    // 600 / 640 = 0.9375, with no AppStage::scale() in it: at this scale the picture is 600 units
    // wide on the stage, so its own width already measures 640 units in stage pixels.
    EXPECT_DOUBLE_EQ(image->scaleX(), 600.0 / 640);
    EXPECT_NEAR(image->x(), first(), 0.01);
    EXPECT_NEAR(image->y(), first(), 0.01);
    EXPECT_NEAR(image->right(), last(), 0.01);
    EXPECT_NEAR(screen.snapshotButton()->y(), u(700), 0.5) << "a 16:9 screen";
    saveStage("UpdatePhoto-camera");
}

TEST_F(UpdatePhotoUpload, PinchStopsAtTwiceThePicturesOwnSize)
{
    UpdatePhoto& screen = shown();
    openLibraryPicture(screen, 1000, 1000);
    const ClipPtr& image = screen.image();
    // Set by hand just under the limit of 2, so that a single pinch step is enough to cross it.
    image->setScaleX(1.9);
    image->setScaleY(1.9);
    const rt::Point a{u(220), u(320)}, b{u(420), u(320)};
    pinch(a, b, {u(460), u(320)});  // 200 to 240 units: a ratio of 1.2
    // The step that crosses the limit is applied whole: 1.9 * 1.2 = 2.28. Only the next move
    // brings the scale to exactly 2, and that move must leave the position alone.
    EXPECT_NEAR(image->scaleX(), 2.28, 1e-9);
    EXPECT_NEAR(image->x() + (u(320) - image->x()), u(320), 1e-9);
    const double x = image->x(), y = image->y();
    runtime().pointerMove(u(500), u(320), 1);
    EXPECT_DOUBLE_EQ(image->scaleX(), 2);
    EXPECT_DOUBLE_EQ(image->scaleY(), 2);
    EXPECT_DOUBLE_EQ(image->x(), x) << "the position stays";
    EXPECT_DOUBLE_EQ(image->y(), y);
    liftBoth(a, {u(500), u(320)});
}

TEST_F(UpdatePhotoUpload, PinchKeepsThePointUnderTheWindowsCentre)
{
    UpdatePhoto& screen = shown();
    openLibraryPicture(screen, 1200, 1200);
    const ClipPtr& image = screen.image();
    // The picture's own x coordinate under the window's centre: the distance from the picture's
    // left edge to the centre, divided by the scale. A zoom about the centre leaves it unchanged.
    const auto pictureAtCentre = [&] { return (u(320) - image->x()) / image->scaleX(); };
    const double before = pictureAtCentre();
    // The distance grows from 200 to 250 units, and the point midway between the fingers shifts
    // from 320 to 345. The fixed point must still be the window's centre, not that midpoint.
    pinch({u(220), u(320)}, {u(420), u(320)}, {u(470), u(320)});
    EXPECT_GT(image->scaleX(), 600.0 * AppStage::scale() / 1200);
    EXPECT_NEAR(pictureAtCentre(), before, 1e-6);
}

TEST_F(UpdatePhotoUpload, PinchingInBelowTheWindowGrowsBackAndCoversItOnRelease)
{
    UpdatePhoto& screen = shown();
    openLibraryPicture(screen, 1200, 900);
    const ClipPtr& image = screen.image();
    // The fingers start 400 units apart and end 200 apart. The picture's height, its shorter side,
    // fills the 600-unit window at first, so the pinch leaves it at about 300.
    const rt::Point a{u(120), u(320)}, b{u(520), u(320)};
    pinch(a, b, {u(320), u(320)});  // half the distance
    EXPECT_LT(image->height(), u(600));
    liftBoth(a, {u(320), u(320)});
    EXPECT_NEAR(image->height(), u(600), 0.01) << "the shorter side is the window's again";
    // The size is checked right after the release, but the edges only after this delay, which
    // leaves time for a glide. They are checked as inequalities because the longer side reaches
    // beyond the window.
    step(600);
    EXPECT_LE(image->x(), first() + 0.01);
    EXPECT_LE(image->y(), first() + 0.01);
    EXPECT_GE(image->right(), last() - 0.01);
    EXPECT_GE(image->bottom(), last() - 0.01);
}

TEST_F(UpdatePhotoUpload, DraggedPastItsMarginThePictureGlidesBack)
{
    UpdatePhoto& screen = shown();
    // The width is the shorter side and fits the window exactly, so there is no slack sideways and
    // any drag to the right uncovers the left edge.
    openLibraryPicture(screen, 600, 900);
    const ClipPtr& image = screen.image();
    const double startX = image->x();
    press(u(320), u(320));
    for (int i = 1; i <= 5; ++i) {
        step(20);
        move(u(320) + i * u(60), u(320));
    }
    // While the finger is down the picture follows it without being held at the margin: five moves
    // of 60 units shift it by 300.
    EXPECT_NEAR(image->x(), startX + 5 * u(60), 0.5) << "the first drag already moves the picture";
    release(u(620), u(320));
    step(50);
    EXPECT_GT(image->x(), first() + 1) << "still gliding";
    step(500);
    EXPECT_NEAR(image->x(), first(), 0.01);
}

TEST_F(UpdatePhotoUpload, AThirdFingerChangesNothing)
{
    UpdatePhoto& screen = shown();
    openLibraryPicture(screen, 1000, 1000);
    const ClipPtr& image = screen.image();
    const rt::Point a{u(220), u(320)}, b{u(420), u(320)};
    pinch(a, b, {u(440), u(320)});
    const double scale = image->scaleX(), x = image->x();
    // The third finger goes down, moves and lifts while the other two stay put. Its release must
    // not end their pinch, which the later move of pointer 1 proves.
    runtime().pointerDown(u(300), u(500), 2);
    runtime().pointerMove(u(100), u(600), 2);
    runtime().pointerUp(u(100), u(600), 2);
    EXPECT_DOUBLE_EQ(image->scaleX(), scale);
    EXPECT_DOUBLE_EQ(image->x(), x);
    runtime().pointerMove(u(460), u(320), 1);
    EXPECT_GT(image->scaleX(), scale) << "the two fingers still pinch";
    liftBoth(a, {u(460), u(320)});
}

TEST_F(UpdatePhotoUpload, AvatarRepaintsTheDashboardAtOnceAndTakesTheTokenOnlyFromTheReply)
{
    dashboardLeftBehind();
    // A point inside the dashboard's avatar, read before the photo screen opens so that later
    // reads can tell a repaint from the old picture.
    const std::uint32_t oldAvatar = backdropPixel(320, 475);
    UpdatePhoto& screen = shown();
    openLibraryPicture(screen, 900, 900);
    tapOn(screen.validateButton());
    EXPECT_NE(backdropPixel(320, 475), oldAvatar) << "the new badge before the upload";
    EXPECT_FALSE(onStage(screen.image()));
    // No time has been stepped since the tap, so the reply has not been handled yet: the badge is
    // already repainted while the token and the profile state are still the old ones.
    EXPECT_EQ(User::PICT_TOKEN(), "pict-u-dc-julie");
    EXPECT_EQ(User::PROFILE_UPDATED(), 1);

    ASSERT_TRUE(stepUntil([] { return User::PICT_TOKEN() != "pict-u-dc-julie"; }, 2000));
    EXPECT_EQ(User::PROFILE_UPDATED(), 2);
    // The back is not reported together with the token but after a short delay, so it is counted
    // once before and once after the 450 ms step.
    EXPECT_EQ(count(UpdatePhoto::CLICK_BACK), 0u);
    step(450);
    EXPECT_EQ(count(UpdatePhoto::CLICK_BACK), 1u);
    EXPECT_FALSE(AlertBox::isShowing());
    dashboard_->show(Screen::DIRECTION_LEFT);  // where the back leads without a previous screen
    step(1000);
    saveStage("UpdatePhoto-after-upload");

    const rt::DecodedImage served = servedAvatar();
    ASSERT_TRUE(served.bitmap) << "the new picture comes from the server, not the old cache";
    EXPECT_EQ(served.bitmap->width(), UpdatePhoto::OUTPUT_SIDE);
    EXPECT_EQ(served.bitmap->height(), UpdatePhoto::OUTPUT_SIDE);
}

TEST_F(UpdatePhotoUpload, PhotoFillsTheProductLineAndLeavesTheUserAlone)
{
    dashboardLeftBehind();
    const std::uint32_t avatar = backdropPixel(320, 475);
    UpdatePhoto& screen = shown(UpdatePhoto::IMAGE_TYPE_PHOTO);
    // The record is shared with the screen, which writes the new token into it; the test sees the
    // result through its own pointer.
    auto line = std::make_shared<rt::Record>(rt::Record{{"produit_token", "p-1"}, {"pict_token", "none"}});
    screen.callbackData = line;
    openLibraryPicture(screen, 900, 1200);
    saveStage("UpdatePhoto-framing");
    tapOn(screen.validateButton());
    ASSERT_TRUE(stepUntil([&] { return (*line)["pict_token"] != "none"; }, 2000));
    EXPECT_NE((*line)["pict_token"], "");
    EXPECT_EQ(backdropPixel(320, 475), avatar);
    EXPECT_EQ(User::PICT_TOKEN(), "pict-u-dc-julie");
    EXPECT_EQ(User::PROFILE_UPDATED(), 1);
}

// The name becomes the end of the test's name, so it must be unique among the rows and hold only
// letters, digits or underscores.
struct FailedReply {
    const char* name;
    CannedHttpServer::Reply reply;
};

class FailedUpload : public UpdatePhotoUpload, public testing::WithParamInterface<FailedReply> {};

// Replies that carry no new token: the upload failed, the user is told, nothing changes
// and the dashboard's avatar is the one before again.
TEST_P(FailedUpload, KeepsThePictureAndTheProfileStatePaintsTheOldAvatarBackAndTellsTheUser)
{
    dashboardLeftBehind();
    const std::uint32_t oldAvatar = backdropPixel(320, 475);
    CannedHttpServer canned;
    canned.setReply(GetParam().reply);
    // Done once the dashboard has been shown and left, so that it is built from the usual server
    // and the upload meets the canned reply.
    core().edition.overrideRootUrl(canned.rootUrl());
    UpdatePhoto& screen = shown();
    auto line = std::make_shared<rt::Record>(rt::Record{{"pict_token", "none"}});
    screen.callbackData = line;
    openLibraryPicture(screen, 900, 900);
    tapOn(screen.validateButton());
    EXPECT_NE(backdropPixel(320, 475), oldAvatar) << "the new badge before the upload";
    ASSERT_TRUE(stepUntil([] { return AlertBox::isShowing(); }, 2000)) << "the user is told";
    EXPECT_EQ(backdropPixel(320, 475), oldAvatar);
    EXPECT_EQ(User::PICT_TOKEN(), "pict-u-dc-julie");
    EXPECT_EQ(User::PROFILE_UPDATED(), 1);
    EXPECT_EQ((*line)["pict_token"], "none");
    // A failed upload leaves the screen as a successful one does: the back is still reported,
    // exactly once.
    step(450);
    EXPECT_EQ(count(UpdatePhoto::CLICK_BACK), 1u);
}

// The rows fail at different depths: no reply at all, text that is not JSON, a response of the
// wrong type, and a token that is missing, not text or empty. In "successFalse" the token itself
// looks usable, so the reply has to be rejected for its failure marks.
INSTANTIATE_TEST_SUITE_P(
    Replies, FailedUpload,
    testing::Values(FailedReply{"ioError", {CannedHttpServer::DROP, ""}},
                    FailedReply{"refused", {200, R"({"type":"error","success":false,"message":"picture too large"})"}},
                    FailedReply{"noToken", {200, R"({"type":"response","success":true,"response":{}})"}},
                    FailedReply{"tokenNotText", {200, R"({"type":"response","success":true,"response":{"pict_token":12}})"}},
                    FailedReply{"emptyToken", {200, R"({"type":"response","success":true,"response":{"pict_token":""}})"}},
                    FailedReply{"responseNotARecord", {200, R"({"type":"response","success":true,"response":"pict-x"})"}},
                    FailedReply{"successFalse", {200, R"({"type":"error","success":false,"response":{"pict_token":"pict-x"}})"}},
                    FailedReply{"notJson", {200, "<html>oops</html>"}}),
    [](const testing::TestParamInfo<FailedReply>& row) { return row.param.name; });

TEST_F(UpdatePhotoUpload, TheUploadIsTheWindowAsAJpegWithWhiteWhereThePictureLeftIt)
{
    CannedHttpServer canned;
    canned.setReply({200, R"({"type":"response","success":true,"response":{"pict_token":"pict-new"}})"});
    core().edition.overrideRootUrl(canned.rootUrl());
    UpdatePhoto& screen = shown(UpdatePhoto::IMAGE_TYPE_PHOTO);
    openLibraryPicture(screen, 600, 900);
    // Dragged right past the margin and validated while the picture glides back.
    press(u(320), u(320));
    for (int i = 1; i <= 4; ++i) {
        step(20);
        move(u(320) + i * u(50), u(320));
    }
    release(u(520), u(320));
    step(20);
    // A press this soon after a release would make a double tap: the tap window shrinks.
    const double tapLatency = Gesture::latencyTapTime();
    Gesture::setLatencyTapTime(0.001);
    // A shared_ptr runs its deleter even when it holds null, unlike a unique_ptr. The latency is
    // therefore restored on every way out of the test, including an ASSERT that returns early.
    const std::shared_ptr<void> restoreLatency(nullptr, [tapLatency](void*) { Gesture::setLatencyTapTime(tapLatency); });
    const ClipPtr& validate = screen.validateButton();
    const rt::Point button{validate->x() + validate->width() / 2, validate->y() + validate->height() / 2};
    // Press and release are sent separately so that the picture's position can be measured between
    // them, just before the button acts.
    press(button.x, button.y);
    step(20);
    // The uncovered strip's width in upload pixels. Dividing by the stage scale gives units, and
    // 900 pixels for 600 units makes 1.5 pixels a unit: a strip of 20 units is 30 pixels wide.
    const double left = (screen.image()->x() - first()) * 1.5 / AppStage::scale();
    ASSERT_GT(left, 20) << "a strip of the window is still uncovered";
    release(button.x, button.y);
    ASSERT_TRUE(stepUntil([&] { return count(UpdatePhoto::CLICK_BACK) == 1; }, 2000));
    ASSERT_EQ(canned.seenOn("image_post"), 1u);

    const CannedHttpServer::Seen sent = canned.seen().back();
    // The image type travels in the request's target, and the body is the bare JPEG, which is why
    // it can be decoded whole below.
    EXPECT_NE(sent.target.find("image_type=photo"), std::string::npos);
    EXPECT_EQ(sent.headers.at("content-type"), "application/octet-stream");
    const rt::DecodedImage upload = rt::decodeImage(sent.body);
    ASSERT_TRUE(upload.bitmap) << upload.error;
    EXPECT_EQ(upload.bitmap->width(), 900);
    EXPECT_EQ(upload.bitmap->height(), 900);
    // Compares the three colour channels and leaves out alpha, which a JPEG does not carry. The
    // casts to int matter: an unsigned difference would wrap round instead of going negative.
    const auto channelsNear = [](std::uint32_t a, std::uint32_t b) {
        for (int shift : {0, 8, 16})
            if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 12)
                return false;
        return true;
    };
    // Column 5 lies well inside the strip, which was asserted to be wider than 20 pixels. The drag
    // was 200 units, or 300 pixels, so column 800 is on the picture however far it has glided
    // back.
    EXPECT_TRUE(channelsNear(upload.bitmap->getPixel32(5, 450), 0xFFFFFFFF)) << "uncovered: white";
    EXPECT_TRUE(channelsNear(upload.bitmap->getPixel32(800, 450), kPictureColour)) << "the picture";
}

// The framing's validate and cancel are drawn as buttons, the accent one and the grey
// one, in French and in Dutch (saved to look at).
class FramingInLanguage : public UpdatePhotoUpload, public testing::WithParamInterface<const char*> {};

TEST_P(FramingInLanguage, ValidateAndCancelAreDrawnAsButtons)
{
    // Set before the screen is made, so that its buttons are drawn with this language's labels.
    User::setLANGUAGE(GetParam());
    UpdatePhoto& screen = shown(UpdatePhoto::IMAGE_TYPE_PHOTO);
    openLibraryPicture(screen, 900, 1200);
    for (const auto& [button, body] : {std::pair{screen.validateButton(), 0xFC7727u}, std::pair{screen.cancelButton(), 0xDDDDDDu}}) {
        const auto& pixels = *button->bmp()->bitmapData();
        // Exact equality works here because the pixel is read from the button's own bitmap, not
        // from a JPEG. The mask drops alpha, which the expected colours leave out.
        EXPECT_EQ(pixels.getPixel32(pixels.width() / 2, 4) & 0xFFFFFF, body) << "the body, above the label";
    }
    // The language is part of the name, so the two runs do not overwrite each other's picture.
    saveStage(std::string("UpdatePhoto-framing-") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(Languages, FramingInLanguage, testing::Values("fr", "nl"),
                         [](const auto& tested) { return std::string(tested.param); });

}  // namespace
