/*
 * Drives Screen's show, hide, slide, tap and destroy steps with step(), then reads back clip
 * positions, status texts, event lists and callback reports. A bare Screen, owning at most a
 * background, is checked first. ProtocolScreen and PassScreen then send show and hide through
 * slideIn and slideOut and supply their parts in two ways, one by one from buildShowPart or as a
 * table from buildPasses. TapScreen covers the registering and refusing of taps. The checks hang
 * on timing: slideIn waits 0.1 s once its parts are built, a slide lasts 0.5 s by default, and
 * steps stop a little before or after the expected moment.
 */
#include "harness/ViewsFixture.h"

#include "toolkit/system/AppStage.h"
#include "views/screens/Screen.h"
#include "views/screens/ScreenEvent.h"

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// Keeps two separate logs: `events` from listeners on the screen itself and `reports` from the
// callback handed to its constructor. Tests clear them between phases, so a comparison covers one
// phase only and also proves that nothing extra arrived.
class ScreenTest : public ViewsFixture {
protected:
    // Records the screen's own events.
    void listen(Screen& screen)
    {
        // All four types append to one list, so a comparison checks their order as well as their
        // presence.
        for (const char* type : {ScreenEvent::SHOWING, ScreenEvent::SHOWED, ScreenEvent::HIDDING, ScreenEvent::HIDDED})
            screen.addEventListener(type, rt::Listener(owner_, type, [this](rt::Event& e) { events.push_back(e.type()); }));
    }
    ComponentCallback recorder()
    {
        // Only the type of each report is kept, which lets a test compare the whole log with a
        // list of texts.
        return ComponentCallback(owner_, "owner", [this](const CallbackData& d) { reports.push_back(d.type); });
    }
    double width() { return stage().fullScreenWidth(); }

    Texts events;
    Texts reports;
};

TEST_F(ScreenTest, BaseShowByDirection)
{
    struct Row {
        const char* from;
        bool slides;
        double startX;  // in stage widths; the background is one stage wide
    };
    // From "right" the background starts at +1 stage width with status SHOWING, and 520 ms covers
    // the 0.5 s slide to 0. With no direction it stands at 0 and is VISIBLE at once, and SHOWING
    // is never sent.
    for (const Row& row : {Row{"", false, 0}, Row{"right", true, 1}, Row{"left", true, -1}}) {
        SCOPED_TRACE(row.from);
        events.clear();
        Screen screen(BACKGROUND);
        listen(screen);
        const ClipPtr bg = ClipPooler::clip(BACKGROUND);
        screen.show(row.from);
        EXPECT_EQ(bg->displayListParent(), &stage());
        EXPECT_DOUBLE_EQ(bg->x(), row.startX * width());
        EXPECT_EQ(screen.status(), row.slides ? Screen::SHOWING : Screen::VISIBLE);
        step(520);
        EXPECT_DOUBLE_EQ(bg->x(), 0);
        EXPECT_EQ(screen.status(), Screen::VISIBLE);
        EXPECT_EQ(events, row.slides ? (Texts{ScreenEvent::SHOWING, ScreenEvent::SHOWED}) : Texts{ScreenEvent::SHOWED});
        // The clip belongs to the pool and outlives this row's screen, which is never hidden.
        // Taking it off by hand lets the next row start with an empty place on the stage.
        bg->removeFromDisplayList();
    }
}

TEST_F(ScreenTest, BaseHideLeftRisesAboveEverythingRightKeepsItsDepth)
{
    Screen screen(BACKGROUND);
    const ClipPtr bg = ClipPooler::clip(BACKGROUND);
    int taps = 0;
    screen.show();
    const ClipPtr above = tapCounter(taps);

    screen.hide(Screen::DIRECTION_RIGHT);
    EXPECT_EQ(depthOf(*bg->bmp()), 0);
    EXPECT_EQ(screen.status(), Screen::HIDDING);
    step(520);
    EXPECT_EQ(screen.status(), Screen::HIDDED);
    EXPECT_EQ(bg->displayListParent(), nullptr);

    screen.show();
    // Added after the background so that it lies over it. Otherwise the background could already
    // be the topmost child, and the check below would not show that hiding to the left raises it.
    above->addToDisplayList(stage());
    screen.hide(Screen::DIRECTION_LEFT);
    EXPECT_EQ(depthOf(*bg->bmp()), stage().numChildren() - 1);
    // 260 ms is about halfway, so the background is already left of 0; the second 260 ms passes
    // the 0.5 s end, where it has travelled one full width and left the stage.
    step(260);
    EXPECT_LT(bg->x(), 0);
    step(260);
    EXPECT_DOUBLE_EQ(bg->x(), -width());
    EXPECT_EQ(bg->displayListParent(), nullptr);
}

TEST_F(ScreenTest, BaseHideWithoutBackgroundOnlyReports)
{
    Screen screen(-1);
    listen(screen);
    const int children = stage().numChildren();
    // With nothing to slide the hide ends within the call: the status is HIDDED without any step,
    // and no HIDDING event comes first.
    screen.hide(Screen::DIRECTION_RIGHT);
    EXPECT_EQ(screen.status(), Screen::HIDDED);
    EXPECT_EQ(events, Texts{ScreenEvent::HIDDED});
    EXPECT_EQ(stage().numChildren(), children);
    EXPECT_EQ(screen.lowerDisplayListIndex(), -1);
}

TEST_F(ScreenTest, EmptyPoolIndexGivesNoBackground)
{
    Screen screen(3);  // inside the pool, but empty
    // A direction is given, yet with no clip to slide the screen is VISIBLE at once.
    screen.show(Screen::DIRECTION_RIGHT);
    EXPECT_EQ(screen.status(), Screen::VISIBLE);
    EXPECT_EQ(screen.lowerDisplayListIndex(), -1);
}

// A screen that follows the protocol: the pooled background and a panel at rest
// offset 100 are fixed; one further clip is built for each of `waits`, the show then
// waiting that many seconds before it goes on.
class ProtocolScreen : public Screen {
public:
    ProtocolScreen(ComponentCallback callback, std::vector<double> waits)
        : Screen(ViewsFixture::BACKGROUND, std::move(callback)), waits_(std::move(waits))
    {
        panel_ = std::make_shared<Clip>(rt::BitmapData::create(100, 100, true, 0xFFFC7727), AppStage::stage());
        // A part is placed at the screen's position plus its own offset, so the panel rests at 100
        // while the built clips, with no offset, rest at 0.
        panel_->offsetX = 100;
        scheduleReady();
    }
    void show(const std::string& from = "") override { slideIn(from); }
    void hide(const std::string& to = "") override { slideOut(to); }
    // Put together afresh on each call, so clips built in the middle of a show are included as
    // soon as they exist.
    std::vector<ClipPtr> parts() const override
    {
        std::vector<ClipPtr> all{background(), panel_};
        all.insert(all.end(), built_.begin(), built_.end());
        return all;
    }
    using Screen::isShowed;
    using Screen::posX;

    ClipPtr panel_;
    std::vector<ClipPtr> built_;
    std::vector<ClipPtr> freed_;
    // Counts up on adding and drops to 0 on removal, so 1 after a show means that the handlers
    // were added exactly once since they were last removed.
    int touchHandlers = 0;

protected:
    // Each call builds one clip and returns the wait that follows it; nullopt says that nothing is
    // missing. With waits {0.2, 0, 0.1} the calls give 0.2, 0, 0.1 and then nullopt.
    std::optional<double> buildShowPart() override
    {
        if (built_.size() == waits_.size())
            return std::nullopt;
        built_.push_back(std::make_shared<Clip>(rt::BitmapData::create(10, 10, true, 0xFFFFFFFF), AppStage::stage()));
        return waits_[built_.size() - 1];
    }
    // The destroyed clips stay reachable in `freed_` for the tests to inspect. `built_` must be
    // emptied, because its size is what tells buildShowPart how far it has come: left full, the
    // next show would build nothing.
    void releaseShowParts() override
    {
        for (const auto& clip : built_)
            clip->destroy();
        freed_.insert(freed_.end(), built_.begin(), built_.end());
        built_.clear();
    }
    void addTouchHandlers() override { ++touchHandlers; }
    void removeTouchHandlers() override { touchHandlers = 0; }

private:
    std::vector<double> waits_;
};

TEST_F(ScreenTest, ReadyTiming)
{
    ProtocolScreen screen(recorder(), {});
    EXPECT_EQ(screen.buildStatus(), "");
    // Readiness comes in two stages: the status is set by 110 ms, while the callback hears of it
    // only later, by 210 ms.
    step(110);
    EXPECT_EQ(screen.buildStatus(), Screen::READY);
    EXPECT_TRUE(reports.empty());
    step(100);
    EXPECT_EQ(reports, Texts{Screen::READY});
}

// A widget's hide cancels the delayed calls it made itself: the readiness that the
// base scheduled at construction goes on.
TEST_F(ScreenTest, CancellingTheScreensOwnCallsLeavesItsReadiness)
{
    ProtocolScreen screen(recorder(), {});
    step(50);
    runtime().juggler().killDelayedCallsOf(screen);
    screen.hide();
    step(200);
    EXPECT_EQ(screen.buildStatus(), Screen::READY);
    // READY is the only report, so hiding a screen that was never shown sends no HIDDED here.
    EXPECT_EQ(reports, Texts{Screen::READY});
}

TEST_F(ScreenTest, StandardSlideInWaitsForEachMissingPart)
{
    struct Row {
        std::vector<double> waits;
        const char* from;
        double startX;        // in stage widths
        std::int64_t onMs;    // parts on the stage from then
        std::int64_t showedMs;
    };
    // Each missing part costs its wait (none for 0); the slide then waits 0.1 s and
    // lasts 0.5 s.
    const Row rows[] = {Row{{}, "", 1, 0, 600}, Row{{0.1}, "right", 1, 100, 700}, Row{{0.2, 0, 0.1}, "left", -1, 300, 900},
                        Row{{0}, "", 1, 0, 600}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.waits.size());
        reports.clear();
        ProtocolScreen screen(recorder(), row.waits);
        // Lets the readiness report arrive and be cleared, so that it cannot be mistaken for one
        // caused by the show.
        step(300);  // "ready" reported
        reports.clear();
        screen.show(row.from);
        // 20 ms after the last part's wait the parts are on the stage, but the slide's 0.1 s delay
        // still holds them at their start. From the left the panel is at -width + 100.
        step(row.onMs + 20);
        EXPECT_EQ(screen.panel_->displayListParent(), &stage());
        EXPECT_DOUBLE_EQ(screen.panel_->x(), row.startX * width() + 100);
        // Stops 20 ms before the expected end, and the next 40 ms goes 20 ms past it. For waits
        // {0.2, 0, 0.1} the steps reach 320, 880 and 920 ms around an end at 900.
        step(row.showedMs - row.onMs - 40);
        EXPECT_TRUE(reports.empty());
        EXPECT_EQ(screen.touchHandlers, 0);
        step(40);
        EXPECT_EQ(reports, Texts{Screen::SHOWED});
        EXPECT_EQ(screen.status(), Screen::VISIBLE);
        EXPECT_EQ(screen.touchHandlers, 1);
        EXPECT_DOUBLE_EQ(screen.panel_->x(), 100);
        EXPECT_EQ(screen.built_.size(), row.waits.size());
        screen.destroy();
    }
}

TEST_F(ScreenTest, MoveWithOnlyWhileShownAndSlideOutFreesTheShowParts)
{
    ProtocolScreen screen(recorder(), {0.1});
    screen.moveWith(50);  // not shown: nothing moves
    // Still 0 and not 100: the offset takes effect only once the screen places its parts.
    EXPECT_DOUBLE_EQ(screen.panel_->x(), 0);
    screen.show();
    step(1000);
    screen.moveWith(50);
    EXPECT_DOUBLE_EQ(screen.panel_->x(), 150);
    EXPECT_DOUBLE_EQ(screen.built_[0]->x(), 50);

    reports.clear();
    screen.hide(Screen::DIRECTION_LEFT);
    EXPECT_EQ(screen.touchHandlers, 0);  // removed before the slide
    // Sliding out has no 0.1 s delay, so 520 ms is enough here, where a show needs more than 600.
    step(520);
    EXPECT_EQ(reports, Texts{Screen::HIDDED});
    EXPECT_DOUBLE_EQ(screen.posX(), -width());
    EXPECT_FALSE(screen.isShowed());
    EXPECT_EQ(screen.panel_->displayListParent(), nullptr);
    ASSERT_EQ(screen.freed_.size(), 1u);
    EXPECT_EQ(screen.freed_[0]->displayListParent(), nullptr);
    EXPECT_FALSE(ClipPooler::clip(BACKGROUND)->bmp()->bitmapData()->disposed());  // the pool's own clip is kept
    // Once hidden, the screen ignores moveWith again and the panel keeps the place where the slide
    // left it.
    screen.moveWith(70);
    EXPECT_DOUBLE_EQ(screen.panel_->x(), -width() + 100);
}

TEST_F(ScreenTest, HideWhileThePartsAreStillBuildingStopsTheShow)
{
    ProtocolScreen screen(recorder(), {0.2, 0.2});
    step(300);
    reports.clear();
    screen.show();
    // Falls inside the first 0.2 s wait, with the second part not yet built. The 1500 ms after the
    // hide outlasts the 1.0 s the whole show would have taken, so a show still running would have
    // reported SHOWED.
    step(100);
    screen.hide();
    step(1500);
    EXPECT_EQ(reports, Texts{Screen::HIDDED});
    EXPECT_EQ(screen.panel_->displayListParent(), nullptr);
    EXPECT_EQ(screen.touchHandlers, 0);
}

TEST_F(ScreenTest, DestroyCancelsEverythingPending)
{
    ProtocolScreen screen(recorder(), {});
    screen.show();
    // At 50 ms both the readiness call and the slide's 0.1 s delay are still pending, so destroy
    // has to cancel the two of them.
    step(50);
    screen.destroy();
    step(1000);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(screen.buildStatus(), "");
    EXPECT_EQ(screen.panel_->displayListParent(), nullptr);
    EXPECT_FALSE(runtime().juggler().hasTweensOf(screen));
}

// A screen whose show builds three parts from data: a header (0.2 s after), a
// panel that is already there unless released, and a footer (0.1 s after).
class PassScreen : public Screen {
public:
    PassScreen() : Screen(-1) { panel_ = part(); }
    void show(const std::string& from = "") override { slideIn(from); }
    void hide(const std::string& to = "") override { slideOut(to); }
    // The header and footer are null until built and again after a release, so the list may hold
    // null entries, which the base passes over.
    std::vector<ClipPtr> parts() const override { return {header_, panel_, footer_}; }
    using Screen::posX;
    using Screen::slideTo;

    ClipPtr header_, panel_, footer_;
    std::vector<std::string> built;
    int steps = 0;

protected:
    // Each pass gives a test for whether the part is missing, the step that makes it, and the wait
    // spent after making it. The panel exists from construction, so its 0.5 s would show up as a
    // late footer if it were spent.
    std::vector<BuildPass> buildPasses() override
    {
        return {{[this] { return !header_; }, [this] { make(header_, "header"); }, 0.2},
                {[this] { return !panel_; }, [this] { make(panel_, "panel"); }, 0.5},
                {[this] { return !footer_; }, [this] { make(footer_, "footer"); }, 0.1}};
    }
    // Resetting the pointers makes the "missing" tests true again, so the next show rebuilds the
    // header and footer. The panel is kept.
    void releaseShowParts() override
    {
        for (ClipPtr* clip : {&header_, &footer_}) {
            (*clip)->destroy();
            clip->reset();
        }
    }
    void slideStep() override
    {
        ++steps;
        Screen::slideStep();
    }

private:
    static ClipPtr part() { return std::make_shared<Clip>(rt::BitmapData::create(10, 10, true, 0xFFFFFFFF), AppStage::stage()); }
    void make(ClipPtr& clip, const char* name)
    {
        clip = part();
        built.emplace_back(name);
    }
};

TEST_F(ScreenTest, BuildPassesBuildOnlyTheMissingPartsInOrderEachFollowedByItsOwnWait)
{
    PassScreen screen;
    screen.show(Screen::DIRECTION_RIGHT);
    EXPECT_EQ(screen.built, Texts{"header"});
    // 180 ms is still within the header's 0.2 s wait; 220 ms is past it, and the footer follows
    // directly.
    step(180);
    EXPECT_EQ(screen.built, Texts{"header"});
    step(40);
    EXPECT_EQ(screen.built, (Texts{"header", "footer"}));  // the panel stood: its wait is not spent
    // A part that is built stays off the stage until every pass is done.
    EXPECT_EQ(screen.header_->displayListParent(), nullptr);
    step(120);
    EXPECT_EQ(screen.footer_->displayListParent(), &stage());  // all built 0.3 s after the show
    step(700);
    EXPECT_DOUBLE_EQ(screen.posX(), 0);

    screen.hide(Screen::DIRECTION_RIGHT);
    step(600);
    EXPECT_EQ(screen.header_, nullptr);
    screen.built.clear();
    screen.show(Screen::DIRECTION_LEFT);
    // Building takes 0.3 s and the slide's delay 0.1 s, so at 400 ms the screen has barely begun
    // to move in.
    step(400);
    EXPECT_EQ(screen.built, (Texts{"header", "footer"}));
    EXPECT_LT(screen.posX(), 0);  // from the left
}

TEST_F(ScreenTest, SlideToRunsItsDelayLengthAndEaseThenItsEndCallAndGivesWayToALaterSlide)
{
    PassScreen screen;
    int ends = 0;
    const auto end = [&] { return rt::Callback<>(screen, "end", [&ends] { ++ends; }); };
    screen.slideTo(100, {.delay = 0.1, .duration = 0.2, .ease = rt::Ease::Linear}, end());
    step(90);
    EXPECT_DOUBLE_EQ(screen.posX(), 0);
    EXPECT_EQ(screen.steps, 0);
    // 200 ms in all, less the 0.1 s delay, is half of the 0.2 s linear slide: 50 of 100. The
    // tolerance of 10 allows for 20 ms of frame timing.
    step(110);  // halfway
    EXPECT_NEAR(screen.posX(), 50, 10);
    EXPECT_GT(screen.steps, 0);
    EXPECT_NEAR(screen.panel_->x(), screen.posX(), 1e-9);  // every step places the parts
    step(120);
    EXPECT_DOUBLE_EQ(screen.posX(), 100);
    EXPECT_EQ(ends, 1);

    screen.slideTo(0, {.delay = 0.1}, end());
    step(50);
    screen.slideTo(300, {.duration = 0.1}, end());  // the first, still waiting, gives way
    step(1000);
    EXPECT_DOUBLE_EQ(screen.posX(), 300);
    // Three slides were started but only two end calls ran: the one replaced during its delay
    // never makes its own.
    EXPECT_EQ(ends, 2);
}

TEST_F(ScreenTest, DirectionsAreReadFromTheCallbacksTextsAndWrittenBack)
{
    using Direction = Screen::Direction;
    // Matching is exact, so a different case or an unknown word gives None, and None is written
    // back as an empty text.
    const std::pair<const char*, Direction> rows[] = {
        {"right", Direction::Right}, {"left", Direction::Left}, {"", Direction::None},
        {"Left", Direction::None},   {"up", Direction::None}};
    for (const auto& [text, direction] : rows) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Screen::directionOf(text), direction);
    }
    EXPECT_STREQ(Screen::directionName(Direction::Right), Screen::DIRECTION_RIGHT);
    EXPECT_STREQ(Screen::directionName(Direction::Left), Screen::DIRECTION_LEFT);
    EXPECT_STREQ(Screen::directionName(Direction::None), "");
}

// A screen whose button, a full-width strip at the top, takes its taps, with a second
// strip further down that is made only on demand.
class TapScreen : public Screen {
public:
    TapScreen() : Screen(-1) { button_ = strip(0); }
    void show(const std::string& from = "") override { slideIn(from); }
    void hide(const std::string& to = "") override { slideOut(to); }
    std::vector<ClipPtr> parts() const override { return {button_, late_}; }
    void makeLatePart() { late_ = strip(300); }
    using Screen::setTapsOn;
    // The handler as the screen registers it, for a registration made elsewhere.
    Clip::TouchCallback handler() { return rt::bind(this, &TapScreen::onTap); }

    ClipPtr button_, late_;
    std::vector<const rt::Trackable*> tapped;

protected:
    // `late_` may still be null here; listenToTaps skips it, and a later show registers it once it
    // exists.
    void addTouchHandlers() override { listenToTaps({button_, late_}, handler()); }

private:
    void onTap(GestureData& tap)
    {
        // Registration alone is not enough: accepts() also refuses taps while they are switched
        // off with the handlers still in place.
        if (accepts(tap))
            tapped.push_back(tap.target);
    }
    static ClipPtr strip(double y)
    {
        auto clip = std::make_shared<Clip>(rt::BitmapData::create(640, 200, true, 0xFF3A4444), AppStage::stage());
        clip->setY(y);
        return clip;
    }
};

class ScreenTapsTest : public ViewsFixture {
protected:
    void showAndWait(TapScreen& screen)
    {
        // 700 ms covers the 0.1 s delay and 0.5 s slide. A failed ASSERT leaves only this helper,
        // and the calling test goes on.
        screen.show();
        step(700);
        ASSERT_TRUE(screen.tapsOn());
    }
    // A still tap at once, with no wait before it.
    void quickTap(double y)
    {
        press(600, y);
        step(20);
        release(600, y);
    }
    // Counts the handlers of all owners, not just the screen's.
    static std::size_t handlersOn(const ClipPtr& clip) { return clip->touchCallbackCount(GestureEvent::TAP_AND_UP); }
};

TEST_F(ScreenTapsTest, ATapReachesTheHandlerOnlyFromTheShowToTheHide)
{
    TapScreen screen;
    // Put on the stage by hand, so that the tap can land on the button and only the lack of a show
    // explains why it is not recorded.
    screen.button_->addToDisplayList(stage());
    tap(600, 100);
    EXPECT_TRUE(screen.tapped.empty()) << "not shown yet";
    EXPECT_FALSE(screen.tapsOn());

    showAndWait(screen);
    tap(600, 100);
    EXPECT_EQ(screen.tapped, std::vector<const rt::Trackable*>{screen.button_.get()});

    screen.hide();
    EXPECT_FALSE(screen.tapsOn());
    EXPECT_EQ(handlersOn(screen.button_), 0u) << "removed before the slide";
    quickTap(100);
    EXPECT_EQ(screen.tapped.size(), 1u);

    step(600);
    showAndWait(screen);
    EXPECT_EQ(handlersOn(screen.button_), 1u) << "registered once again, not twice";
    tap(600, 100);
    EXPECT_EQ(screen.tapped.size(), 2u);
}

TEST_F(ScreenTapsTest, DestroyRemovesTheTaps)
{
    TapScreen screen;
    showAndWait(screen);
    screen.destroy();
    EXPECT_FALSE(screen.tapsOn());
    EXPECT_EQ(handlersOn(screen.button_), 0u);
    // destroy took the button off the stage; it is put back so that the tap has something to hit.
    screen.button_->addToDisplayList(stage());
    tap(600, 100);
    EXPECT_TRUE(screen.tapped.empty());
}

TEST_F(ScreenTapsTest, TapsHeldOffAreRefusedWhileTheRegistrationsStay)
{
    TapScreen screen;
    showAndWait(screen);
    screen.setTapsOn(false);
    tap(600, 100);
    EXPECT_TRUE(screen.tapped.empty());
    EXPECT_EQ(handlersOn(screen.button_), 1u);

    screen.setTapsOn(true);
    tap(600, 100);
    EXPECT_EQ(screen.tapped.size(), 1u);
}

TEST_F(ScreenTapsTest, APartNotMadeYetIsPassedOverAndTakesTapsOnceMade)
{
    TapScreen screen;
    showAndWait(screen);  // the late part is not there
    tap(600, 100);
    EXPECT_EQ(screen.tapped.size(), 1u);
    screen.hide();
    step(600);

    screen.makeLatePart();
    showAndWait(screen);
    // The late strip covers y 300 to 500 and the button 0 to 200, so 400 can only reach the late
    // one.
    tap(600, 400);
    EXPECT_EQ(screen.tapped.back(), screen.late_.get());
    screen.hide();
    EXPECT_EQ(handlersOn(screen.late_), 0u);
}

// The screen's own handler goes from a part even where it was put before the show;
// another owner's handler on the same part stays.
TEST_F(ScreenTapsTest, StoppingRemovesTheScreensOwnHandlerOnly)
{
    TapScreen screen;
    int othersTaps = 0;
    screen.button_->registerTouchType(screen.handler(), GestureEvent::TAP_AND_UP);
    screen.button_->registerTouchType(
        Clip::TouchCallback(owner_, "other", [&othersTaps](GestureData&) { ++othersTaps; }), GestureEvent::TAP_AND_UP);
    showAndWait(screen);
    // Two and not three: the show does not register the screen's handler a second time on a part
    // that already has it.
    EXPECT_EQ(handlersOn(screen.button_), 2u);

    screen.hide();
    EXPECT_EQ(handlersOn(screen.button_), 1u);
    step(600);
    screen.button_->addToDisplayList(stage());
    // The slide out left the button beside the stage, so it is brought back under the tap.
    screen.button_->setX(0);
    tap(600, 100);
    EXPECT_EQ(othersTaps, 1);
    EXPECT_TRUE(screen.tapped.empty());
}

}  // namespace
