/*
 * Builds movie clips by class name through one shared library and checks which children each frame
 * shows, what survives a frame change, what gets drawn, when an instance counts as pristine and
 * how errors read. The plain tests use the library's own asset directory, while those on
 * FixtureSymbols switch it for their duration. Since library() hands each test the same object,
 * the directory has to be put back afterwards or later tests would look for their symbols in the
 * wrong place.
 */
#include "runtime/symbols/SymbolLibrary.h"

#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The library under test, over the app's symbols unless a fixture points it elsewhere.
rt::SymbolLibrary& library()
{
    static rt::SymbolLibrary symbols;
    return symbols;
}

rt::MovieClipPtr create(const char* className)
{
    return library().create(className);
}

// Hands back the message so that a test can search it. When nothing is thrown, the fixed text
// holds none of the words the tests look for, so their checks fail. Other exception types pass
// straight through.
std::string symbolErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const rt::SymbolError& e) {
        return e.what();
    }
    return "(no SymbolError)";
}

// Unnamed children give an empty string and keep their slot, so the list shows both the order and
// the number of children.
std::vector<std::string> childNames(const rt::MovieClip& clip)
{
    std::vector<std::string> names;
    for (const auto& child : clip.children())
        names.push_back(child->name());
    return names;
}

// Reads the fixtures' symbols instead of the app's for the length of a test.
class FixtureSymbols : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must be read before the switch below, since TearDown() restores this value. Google Test
        // runs TearDown() even when an assertion ends the test body early.
        saved_ = library().assetsDirectory();
        library().setAssetsDirectory(CIRCLE_SYMBOL_FIXTURES);
    }
    void TearDown() override { library().setAssetsDirectory(saved_); }

private:
    std::string saved_;
};

TEST(SymbolLibrary, ANamedChildIsOneInstanceAcrossFrames)
{
    auto clip = create("TestFramesGraph");
    EXPECT_EQ(clip->className(), "TestFramesGraph");
    EXPECT_EQ(clip->totalFrames(), 3);
    EXPECT_EQ(clip->currentFrame(), 1);
    auto label = clip->text("label_txt");
    auto marker = clip->clip("marker_mc");
    // The text and visibility set here must outlast the frame changes, while the position follows
    // the timeline: x goes from 10 to 60 on frame 2 and back to 10 on frame 1.
    label->setText("KEPT");
    marker->setVisible(false);

    clip->gotoAndStop(2);
    EXPECT_EQ(clip->text("label_txt"), label);
    EXPECT_EQ(label->text(), "KEPT");
    EXPECT_EQ(clip->clip("marker_mc"), marker);
    EXPECT_FALSE(marker->visible());
    EXPECT_EQ(marker->x(), 60);  // frame 2 places it elsewhere

    clip->gotoAndStop(3);
    // Frame 3 has no marker_mc, so the lookup by name gives null. Going back to frame 1 must bring
    // back the same object, not a fresh one.
    EXPECT_EQ(clip->getChildByName("marker_mc"), nullptr);
    EXPECT_EQ(clip->text("label_txt"), label);

    clip->gotoAndStop(1);
    EXPECT_EQ(clip->clip("marker_mc"), marker);
    EXPECT_EQ(marker->x(), 10);
}

TEST(SymbolLibrary, DisplayOrderFollowsTheFrameAndCodeChildrenStay)
{
    auto clip = create("TestFramesGraph");
    EXPECT_EQ(childNames(*clip), (std::vector<std::string>{"", "", "marker_mc", "label_txt"}));
    // This child belongs to no frame and is expected to stay last on each of them. It has no name,
    // so the pointer check further down tells it apart from unnamed art.
    auto added = clip->addChild(std::make_shared<rt::Sprite>());

    clip->gotoAndStop(2);
    // The label and the marker have swapped places since frame 1, so children that are kept must
    // also be reordered.
    EXPECT_EQ(childNames(*clip), (std::vector<std::string>{"", "label_txt", "marker_mc", "holder_mc", ""}));
    EXPECT_EQ(clip->getChildAt(clip->numChildren() - 1), added);
    EXPECT_EQ(clip->clip("holder_mc")->numChildren(), 0);

    clip->gotoAndStop(3);
    EXPECT_EQ(childNames(*clip), (std::vector<std::string>{"", "", "label_txt", ""}));
}

TEST(SymbolLibrary, GotoAndStopClampsToTheFrames)
{
    const std::pair<int, int> cases[] = {{0, 1}, {-4, 1}, {2, 2}, {3, 3}, {4, 3}, {99, 3}};
    for (const auto& [asked, shown] : cases) {
        // A new clip per row keeps one row from hiding another: a clip already on frame 3 would
        // pass the row asking for 4 even if the call did nothing.
        auto clip = create("TestFramesGraph");
        clip->gotoAndStop(asked);
        EXPECT_EQ(clip->currentFrame(), shown) << "gotoAndStop(" << asked << ")";
    }
}

TEST(SymbolLibrary, RenderedFramesShowTheirArt)
{
    auto clip = create("TestFramesGraph");
    const double scale = 2;
    // Takes a position in the symbol's own units and draws at double size, so (210, 50) reads
    // pixel (420, 100) of the 450 by 250 buffer. Each call draws the clip's current frame into a
    // new buffer, so nothing is left over from an earlier frame. The colours carry alpha in the
    // top byte, and 0 means nothing was drawn there.
    auto pixelAt = [&](double designX, double designY) {
        auto buffer = rt::BitmapData::create(450, 250);
        buffer->draw(*clip, rt::Matrix::scaling(scale, scale));
        return buffer->getPixel32(static_cast<int>(designX * scale), static_cast<int>(designY * scale));
    };
    EXPECT_EQ(pixelAt(50, 80), 0xFFFC7727u);   // frame 1's accent half
    EXPECT_EQ(pixelAt(20, 20), 0xFFFFFFFFu);   // the marker's disc
    EXPECT_EQ(pixelAt(210, 50), 0u);           // right of the art
    clip->gotoAndStop(3);
    EXPECT_EQ(pixelAt(150, 90), 0xFF3A4444u);  // frame 3's own half
    EXPECT_EQ(pixelAt(50, 80), 0xFF272C28u);   // the background under every frame
}

TEST(SymbolLibrary, InstancesShareTheirClassArt)
{
    auto first = create("TestFramesGraph");
    auto second = create("TestFramesGraph");
    // Relies on child 0 of the symbol being a Shape, as the cast gives null for anything else.
    auto art = [](const rt::MovieClip& clip) { return std::dynamic_pointer_cast<rt::Shape>(clip.getChildAt(0))->art(); };
    EXPECT_NE(first->getChildAt(0), second->getChildAt(0));
    EXPECT_EQ(art(*first), art(*second));
}

// An instance stays pristine until anything about it, its branch or what masks it
// changes; only the library's instances are ever pristine.
TEST(SymbolLibrary, AnInstanceIsPristineUntilItOrItsBranchChanges)
{
    struct Row {
        const char* what;
        std::function<void(rt::MovieClip&)> change;
        bool staysPristine;
    };
    // Not a child of any clip, so moving it tests the link through the mask alone. The last row
    // captures it by reference, so it has to outlive the table.
    const auto outsideMask = std::make_shared<rt::Shape>();
    const Row rows[] = {
        {"untouched", [](rt::MovieClip&) {}, true},
        {"set to the place it has", [](rt::MovieClip& clip) { clip.setX(clip.x()); }, true},
        {"moved", [](rt::MovieClip& clip) { clip.setX(1); }, false},
        {"its text set", [](rt::MovieClip& clip) { clip.text("label_txt")->setText("OTHER"); }, false},
        {"a nested clip faded", [](rt::MovieClip& clip) { clip.clip("marker_mc")->setAlpha(0.5); }, false},
        {"a child added", [](rt::MovieClip& clip) { clip.addChild(std::make_shared<rt::Sprite>()); }, false},
        {"a child removed", [](rt::MovieClip& clip) { clip.removeChildAt(0); }, false},
        {"on another frame", [](rt::MovieClip& clip) { clip.gotoAndStop(2); }, false},
        {"its mask, outside it, moved",
         [&](rt::MovieClip& clip) {
             clip.getChildAt(0)->setMask(outsideMask);
             // Clears the effect of setMask() itself, leaving the mask's move as the only change
             // that can end the pristine state.
             clip.markPristine();
             outsideMask->setX(3);
         },
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto clip = create("TestFramesGraph");
        // Without this check, a row expecting false would also pass on a clip that was never
        // pristine.
        ASSERT_TRUE(clip->pristine());
        EXPECT_TRUE(clip->clip("marker_mc")->pristine());
        row.change(*clip);
        EXPECT_EQ(clip->pristine(), row.staysPristine);
    }
    EXPECT_FALSE(std::make_shared<rt::Sprite>()->pristine());
}

TEST(SymbolLibrary, LookupsNameTheSymbolAndTheChild)
{
    // The rows share this clip and run in order. The last one moves it to frame 3, where marker_mc
    // is gone, so it has to stay behind the row that finds marker_mc on frame 1.
    auto clip = create("TestFramesGraph");
    struct Case {
        std::function<void()> lookup;
        std::vector<std::string> named;
    } cases[] = {
        {[&] { clip->child("nope_mc"); }, {"TestFramesGraph", "'nope_mc'"}},
        {[&] { clip->text("marker_mc"); }, {"TestFramesGraph", "'marker_mc'", "a movie clip", "not a text field"}},
        {[&] { clip->clip("label_txt"); }, {"TestFramesGraph", "'label_txt'", "a text field", "not a movie clip"}},
        {[&] { clip->gotoAndStop(3), clip->clip("marker_mc"); }, {"TestFramesGraph", "'marker_mc'", "frame 3"}},
    };
    for (const auto& c : cases) {
        const std::string message = symbolErrorOf(c.lookup);
        for (const auto& part : c.named)
            EXPECT_NE(message.find(part), std::string::npos) << message << " lacks " << part;
    }
}

TEST(SymbolLibrary, WelcomeGraphHasItsTextFields)
{
    auto welcome = create("WelcomeGraph");
    EXPECT_EQ(welcome->text("title_txt")->text(), "WELCOME");
    EXPECT_TRUE(welcome->text("body_txt")->wordWrap());
    const auto bounds = welcome->getBounds(nullptr);
    EXPECT_GE(bounds.x, 0);
    EXPECT_GE(bounds.y, 0);
    EXPECT_LE(bounds.right(), 640);
}

TEST_F(FixtureSymbols, AMissingSymbolNamesTheClass)
{
    EXPECT_TRUE(library().has("Badge"));
    EXPECT_FALSE(library().has("NoSuchGraph"));
    // A name with a path in it is refused as a name, not followed as a path, so create() reports a
    // different reason for it than for an unknown class.
    EXPECT_FALSE(library().has("../fixtures/Badge"));
    EXPECT_NE(symbolErrorOf([] { create("NoSuchGraph"); }).find("NoSuchGraph"), std::string::npos);
    EXPECT_NE(symbolErrorOf([] { create("../fixtures/Badge"); }).find("not a symbol class name"), std::string::npos);
}

TEST_F(FixtureSymbols, AMalformedFileNamesTheFileAndTheReason)
{
    const std::string message = symbolErrorOf([] { create("Broken"); });
    EXPECT_NE(message.find("Broken.svg"), std::string::npos) << message;
    EXPECT_NE(message.find("line 3"), std::string::npos) << message;
    EXPECT_NE(message.find("mismatch"), std::string::npos) << message;
}

TEST_F(FixtureSymbols, SubSymbolsComeFromTheirOwnFiles)
{
    auto nested = create("Nested");
    auto badge = nested->clip("badge_mc");
    // The class name comes from the nested symbol's own file, while badge_mc is only its name
    // inside the parent. The position and the half scale belong to the parent's placement.
    EXPECT_EQ(badge->className(), "Badge");
    EXPECT_EQ(badge->x(), 50);
    EXPECT_DOUBLE_EQ(badge->scaleX(), 0.5);
    EXPECT_EQ(badge->text("count_txt")->text(), "3");
    EXPECT_EQ(badge->numChildren(), 2);  // the group's preview art is not read
    // Each create() builds its own nested instances, so changing one badge leaves the others
    // alone.
    EXPECT_NE(create("Nested")->clip("badge_mc"), badge);
}

TEST_F(FixtureSymbols, SubSymbolErrorsNameTheChain)
{
    const std::string loop = symbolErrorOf([] { create("Loop"); });
    // The chain runs from the symbol asked for to the point where it repeats. Without the check,
    // loading two symbols that use each other would never end.
    EXPECT_NE(loop.find("Loop > LoopBack > Loop"), std::string::npos) << loop;
    const std::string lost = symbolErrorOf([] { create("LostChild"); });
    EXPECT_NE(lost.find("Nowhere"), std::string::npos) << lost;
    EXPECT_NE(lost.find("used by LostChild"), std::string::npos) << lost;
}

}  // namespace
