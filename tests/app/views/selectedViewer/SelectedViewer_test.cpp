// The selection viewers in a form: the plus button, taps, lock, the inner scrolling
// and a content that stays window-sized however long the list.

#include "harness/SelectorFixture.h"

#include "views/selectedViewer/FonctionSelectedViewer.h"
#include "views/selectedViewer/UserSelectedViewer.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

// The window of the viewer's art, design units high: the content bitmap is no taller.
constexpr double kWindowHeight = 230;

// Every test starts with a people viewer that is built but not yet shown, with no list, and a
// counter of its plus taps. Tests that need a functions viewer make their own. Pictures come from
// the fixture's server, so a test that looks at pixels first waits until enough of them have been
// asked for.
class SelectedViewerTest : public SelectorFixture {
protected:
    void SetUp() override
    {
        // The base goes first, because the storage directory, the server and owner_ used below
        // belong to it.
        SelectorFixture::SetUp();
        // Every picture is the same small portrait.
        const auto file = std::filesystem::path(storageDirectory()) / "portrait.png";
        // An opaque 64 by 64 picture with a lighter square in it. It goes through a PNG file
        // because the server's reply has to be the encoded bytes, read back in binary mode so that
        // they stay unchanged.
        auto portrait = rt::BitmapData::create(64, 64, false, 0xFF33658A);
        portrait->fillRect({16, 12, 32, 32}, 0xFFF6AE2D);
        portrait->savePng(file.string());
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        server.setReply("image_small", {200, bytes.str()});
        users = std::make_unique<UserSelectedViewer>(
            ComponentCallback(owner_, "plus", [this](const CallbackData& data) {
                // Checked inside the callback, so each plus tap in every test also proves its type
                // and its empty target.
                EXPECT_EQ(data.type, SelectedViewer::CLICK_PLUS_BUTTON);
                EXPECT_EQ(data.target, nullptr);
                ++plusTaps;
            }),
            0, 500, "PARTICIPANTS");
    }
    void TearDown() override
    {
        // The viewer goes before the base is taken down, since its callback is tied to owner_ and
        // counts into this fixture.
        users.reset();
        SelectorFixture::TearDown();
    }

    // Tokens count from 0 and differ from person to person, for the picture as well, so each
    // person has a picture of their own to ask for.
    static rt::Record people(int count)
    {
        rt::Record list = rt::Record::array();
        for (int i = 0; i < count; ++i)
            list.push_back({{"user_token", "u" + std::to_string(i)}, {"pict_token", "p" + std::to_string(i)}});
        return list;
    }
    static rt::Record fonctions(int count)
    {
        rt::Record list = rt::Record::array();
        for (int i = 0; i < count; ++i)
            list.push_back({{"fonction_token", "f" + std::to_string(i)}, {"fonction_name", "Fonction " + std::to_string(i)}});
        return list;
    }
    // A sample of what the viewer's window shows.
    static std::vector<std::uint32_t> shown(const SelectedViewer& viewer)
    {
        // Takes every third line but only every seventeenth column: the viewers scroll up and
        // down, so the lines matter most. The values are copied out, and a sample taken before a
        // slide can be compared with one taken after it.
        std::vector<std::uint32_t> pixels;
        const auto& window = *viewer.content()->bmp()->bitmapData();
        for (int y = 0; y < window.height(); y += 3)
            for (int x = 0; x < window.width(); x += 17)
                pixels.push_back(window.getPixel32(x, y));
        return pixels;
    }
    // Aims 40 units right of the button's left edge, wherever the list's length has put it, and dy
    // units below the viewer's top. The step afterwards gives the report time to arrive.
    void tapPlus(const SelectedViewer& viewer, double dy = 150)
    {
        tap((viewer.plusButtonX() + 40) * scale(), viewer.y() + dy * scale());
        step(100);
    }

    std::unique_ptr<UserSelectedViewer> users;
    int plusTaps = 0;
};

// Two people still leave the button at 277 and the third sends it to 490, while for functions the
// first one already does.
TEST_F(SelectedViewerTest, PlusButtonStandsAtItsPlaceByTheNumberOfRecords)
{
    FonctionSelectedViewer names(ComponentCallback(owner_, "f", [](const CallbackData&) {}), 0, 900, "FONCTIONS");
    const struct {
        SelectedViewer* viewer;
        int count;
        double x;
    } cases[] = {{users.get(), 0, 277}, {users.get(), 2, 277}, {users.get(), 3, 490},
                 {&names, 0, 277},      {&names, 1, 490}};
    for (const auto& c : cases) {
        c.viewer->updateViewer(c.viewer == users.get() ? people(c.count) : fonctions(c.count));
        EXPECT_EQ(c.viewer->plusButtonX(), c.x) << c.count;
    }
    // An update without a list empties the viewer, which held three people until here; what
    // remains is an empty array, not a null.
    users->updateViewer();
    EXPECT_TRUE(users->liste().is_array());
    EXPECT_TRUE(users->liste().empty());
}

TEST_F(SelectedViewerTest, ThePlusColumnReportsAndLockSilencesIt)
{
    // The list is given before the show here and after it in the test with 400 people, so a viewer
    // has to work in either order.
    users->updateViewer(people(2));
    users->show(0, 500);
    users->showed();
    // With two people the button stands at 277, so this tap lands at 317 units; the one at 100
    // further down is left of the column.
    tapPlus(*users, 20);  // over the title, in the plus button's column
    EXPECT_EQ(plusTaps, 1);
    tap(100 * scale(), users->y() + 20 * scale());
    step(100);
    EXPECT_EQ(plusTaps, 1) << "outside the column";
    // A tap made under the lock is lost, not kept for later: the count is still 1 after it and
    // goes to 2, not 3, with the tap after the unlock.
    users->lock();
    tapPlus(*users, 20);
    EXPECT_EQ(plusTaps, 1);
    users->unlock();
    tapPlus(*users, 20);
    EXPECT_EQ(plusTaps, 2);
}

TEST_F(SelectedViewerTest, ContentStaysWindowSizedForFourHundredPeopleAndScrollsInside)
{
    users->show(0, 500);
    users->showed();
    users->updateViewer(people(400));
    // An empty window would look the same before and after a slide, so the samples wait for the
    // first twelve requests and half a second for drawing. Waiting for all 400 is not needed.
    ASSERT_TRUE(stepUntil([&] { return server.seenOn("image_small") >= 12; }, 2000));
    step(500);
    const ClipPtr& content = users->content();
    const double windowHeight = kWindowHeight * scale();
    // The extra pixel leaves room for a bitmap rounded up to whole pixels.
    EXPECT_LE(content->height(), windowHeight + 1);
    const double restY = content->y();
    const auto before = shown(*users);
    drag({300 * scale(), users->y() + 200 * scale()}, {300 * scale(), users->y() + 50 * scale()}, 4, 16);
    step(100);
    EXPECT_EQ(content->y(), restY) << "the bitmap stays at the window; what it shows moves";
    EXPECT_NE(shown(*users), before) << "the people moved inside the window";
    EXPECT_LE(content->height(), windowHeight + 1);
}

// A slide that starts anywhere on the frame, its title included, is the viewer's.
TEST_F(SelectedViewerTest, ASlideFromTheFramesTopScrollsEitherViewer)
{
    FonctionSelectedViewer names(ComponentCallback(owner_, "f", [](const CallbackData&) {}), 0, 500, "FONCTIONS");
    users->updateViewer(people(12));
    ASSERT_TRUE(stepUntil([&] { return server.seenOn("image_small") >= 12; }, 2000));
    names.updateViewer(fonctions(12));
    // The two viewers are of different classes, so both pointers are cast to the common base to
    // form one list.
    for (SelectedViewer* viewer : {static_cast<SelectedViewer*>(users.get()), static_cast<SelectedViewer*>(&names)}) {
        SCOPED_TRACE(viewer == users.get() ? "people" : "functions");
        viewer->show(0, 500);
        viewer->showed();
        step(500);
        const auto before = shown(*viewer);
        // Starts 20 units below the frame's top, on the title, and ends 130 units above it: a
        // slide of 150 units.
        drag({300 * scale(), viewer->y() + 20 * scale()}, {300 * scale(), viewer->y() - 130 * scale()}, 4, 16);
        step(100);
        EXPECT_NE(shown(*viewer), before);
        // Both viewers stand at 500, so the first has to be gone before the second is shown and
        // dragged at the same place.
        viewer->hide();
        viewer->hidded();
    }
}

TEST_F(SelectedViewerTest, ASlideFromTheBandsLeftEdgeBelongsToTheHost)
{
    // Twelve people are enough for the list to scroll, as the test before shows, so an unchanged
    // picture is due to where the slide starts and not to a short list.
    users->updateViewer(people(12));
    users->show(0, 500);
    users->showed();
    ASSERT_TRUE(stepUntil([&] { return server.seenOn("image_small") >= 12; }, 2000));
    step(500);
    // From exactly 30 units: not the viewer's; the content is not redrawn elsewhere.
    std::vector<std::uint32_t> before;
    const auto& window = *users->content()->bmp()->bitmapData();
    // One column of pixels, every seventh line, is enough to notice any shift up or down.
    for (int y = 0; y < window.height(); y += 7)
        before.push_back(window.getPixel32(40, y));
    drag({30 * scale(), users->y() + 250 * scale()}, {30 * scale(), users->y() + 60 * scale()}, 4, 16);
    // A full second, so that a list set coasting by the slide would show it too.
    step(1000);
    std::vector<std::uint32_t> after;
    for (int y = 0; y < window.height(); y += 7)
        after.push_back(window.getPixel32(40, y));
    EXPECT_EQ(before, after);
}

// The looks to check by eye, saved under test-screens/: a form-sized viewer with 5
// people, and with 40 slid up inside its window.
TEST_F(SelectedViewerTest, DrawsFiveAndFortyPeopleInAFormSizedViewer)
{
    showAppBackground();
    users->updateViewer(people(5));
    users->show(0, 400);
    users->showed();
    ASSERT_TRUE(stepUntil([&] { return server.seenOn("image_small") >= 5; }, 2000));
    step(500);
    saveStage("SelectedViewer-5-people");

    // Replaces the list of a viewer that is already on screen, without hiding it first.
    users->updateViewer(people(40));
    ASSERT_TRUE(stepUntil([&] { return server.seenOn("image_small") >= 40; }, 2000));
    step(500);
    drag({300 * scale(), users->y() + 250 * scale()}, {300 * scale(), users->y() + 120 * scale()}, 4, 40);
    // Lets the slide come to rest, so the saved picture is the same from run to run.
    step(1500);
    saveStage("SelectedViewer-40-people");
    EXPECT_LE(users->content()->height(), kWindowHeight * scale() + 1);
}

}  // namespace
