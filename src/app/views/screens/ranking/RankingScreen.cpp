/*
 * Runs the life of a ranking screen: slide in, ask the server for the ranking, build and slide in
 * the rows, answer taps, then slide out and free what the show made. show leads to slidIn, which
 * calls load; onReply keeps the entries and hands over to rowsArrived, and the row steps
 * (buildRows, slideRowsIn) end by turning the controls on. A change of mode, period or measure
 * goes through reload. generation_ and hiding_ guard this chain: replies and delayed steps that
 * belong to an earlier load or a hidden screen are dropped. The header art and mode buttons
 * outlive a hide, while the list, search bar, measure menu and body are made anew for a show.
 */
#include "views/screens/ranking/RankingScreen.h"

#include "data/NetworkDataManager.h"
#include "data/ServerUpdate.h"
#include "data/User.h"
#include "display/clipPooler/FenrowClipPooler.h"
#include "models/Label.h"
#include "toolkit/blittingAPI/display/clipPooler/ClipPooler.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/AppStage.h"
#include "views/alertBox/AlertBox.h"
#include "views/list/HeaderBackZone.h"
#include "views/list/TapTolerance.h"
#include "views/preloader/Preloader.h"
#include "views/screens/menu/HomeButton.h"
#include "views/screens/menu/Menu.h"
#include "views/shared/ShrinkToFit.h"
#include "views/userBadge/ActionBadge.h"
#include "views/userBadge/UserBadge.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Log.h"
#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

#include <cmath>
#include <utility>

namespace {

const std::map<std::string, const char*> kPeriodLabels{
    {"s", "menu-period-semaine"},     {"m", "menu-period-mois"},     {"t", "menu-period-trimestre"},
    {"q", "menu-period-quadrimestre"}, {"se", "menu-period-semestre"}, {"a", "menu-period-annee"}};

constexpr const char* kShowAgain = "RankingScreen::showAgain";

rt::Stage& theStage()
{
    return AppStage::requireStage("RankingScreen");
}

}  // namespace

RankingScreen::RankingScreen(ComponentCallback callback, RankingList::Style rowStyle)
    : Screen(-1, callback), callback_(std::move(callback)), rowStyle_(rowStyle)
{
    // May be empty, in which case no tab is lit until one is chosen.
    period_ = User::PERIOD().value_or("");
}

RankingScreen::~RankingScreen() = default;

void RankingScreen::buildOnce()
{
    // destroy resets the symbol, so the art is built again by a show that follows it; after a
    // plain hide it is still there and is reused.
    if (headerSymbol_)
        return;
    for (std::size_t i = 0; i < modeButtons_.size(); ++i) {
        auto button = std::make_shared<Clip>(rt::SymbolLibrary::instance().create(MODE_SYMBOLS[i]), AppStage::stage(),
                                             AppStage::scale());
        button->offsetX = MODE_X[i] * AppStage::scale();
        button->setY(MODE_Y * AppStage::scale());
        modeButtons_[i] = std::move(button);
    }
    selectMode(mode_);
    headerSymbol_ = rt::SymbolLibrary::instance().create(HEADER_SYMBOL);
    headerSymbol_->setScaleX(AppStage::scale());
    headerSymbol_->setScaleY(AppStage::scale());
    headerWrapper_ = std::make_shared<rt::Sprite>();
    headerWrapper_->addChild(headerSymbol_);
    tabCodes_ = periodTabs();
    for (std::size_t i = 0; i < TAB_FIELDS.size(); ++i) {
        // A code that the table does not know, the empty one included, leaves its tab blank.
        const auto label = kPeriodLabels.find(tabCodes_[i]);
        headerSymbol_->text(TAB_FIELDS[i])->setText(label == kPeriodLabels.end() ? std::string()
                                                                                 : rt::upperCase(Label::label(label->second)));
    }
    // Format and y are read from the untouched art, before the first writeTitle can shrink the
    // field. writeTitle starts from these two values each time.
    titleFormat_ = headerSymbol_->text("title_txt")->defaultTextFormat();
    titleY_ = headerSymbol_->text("title_txt")->y();
    writeTitle(rt::upperCase(Label::label("ranking-title")));
    writeTabs();
    header_ = ClipPooler::clip(FenrowClipPooler::RANKING_HEADER);
    if (!header_)
        rt::log::warn("RankingScreen::buildOnce", "the pool has no header clip");
}

void RankingScreen::selectMode(const std::string& mode)
{
    for (std::size_t i = 0; i < MODES.size(); ++i) {
        // mode_ changes only for a name found in MODES. Frame 1 shows a button as chosen, frame 2
        // as not chosen.
        if (mode == MODES[i])
            mode_ = mode;
        if (modeButtons_[i])
            modeButtons_[i]->stopAtFrame(mode == MODES[i] ? 1 : 2);
    }
}

void RankingScreen::selectModeUnder(double positionX)
{
    // The stage is split into thirds: with RIGHT() at 900, x 650 gives 2. floor turns x -10 into
    // -1, which is refused below, where a plain cast would make it 0 and choose the first mode.
    const auto index = static_cast<long>(std::floor(positionX / (RIGHT() / 3)));
    if (index < 0 || index >= static_cast<long>(MODES.size()))
        return;
    selectMode(MODES[static_cast<std::size_t>(index)]);
    reload();
}

std::string RankingScreen::modeOf(const RankingScreen* screen)
{
    // Callers may have no screen yet; the score mode stands in for it.
    return screen ? screen->mode() : SCORE;
}

// A long title shrinks to the header's width, from the art's size each time.
void RankingScreen::writeTitle(const std::string& text)
{
    const auto field = headerSymbol_->text("title_txt");
    field->setDefaultTextFormat(titleFormat_);
    field->setTextFormat(titleFormat_);
    field->setY(titleY_);
    field->setText(text);
    shrinkToFit(*field, titleY_);
}

void RankingScreen::writeTabs()
{
    // The test for an empty code keeps a blank tab from lighting up when period_ is empty as well.
    for (std::size_t i = 0; i < TAB_FIELDS.size(); ++i)
        headerSymbol_->text(TAB_FIELDS[i])->setTextColor(!tabCodes_[i].empty() && tabCodes_[i] == period_ ? TAB_ON : TAB_OFF);
}

// Takes a new picture of the header art for the pooled clip. Changes to the title or the tab
// colours reach the stage only through this picture, so it must be called after them.
void RankingScreen::drawHeader()
{
    if (!header_)
        return;
    // The pool's clip is scaled for design-unit art; this bitmap is already in pixels.
    header_->setScaleX(1);
    header_->setScaleY(1);
    header_->injectBitmapDatas({Clip::getBitmapData(*headerWrapper_)});
    header_->setMc(headerSymbol_);
    header_->setSpr(headerWrapper_);
    header_->offsetX = 0;
    header_->setY(0);
}

// Lists the clips that slide with the screen, in the order in which they are put on the stage.
// Entries may be null (the body before it is made, the header when the pool has none), so callers
// must test each one.
std::vector<ClipPtr> RankingScreen::parts() const
{
    std::vector<ClipPtr> clips{background(), header_};
    clips.insert(clips.end(), modeButtons_.begin(), modeButtons_.end());
    if (bar_)
        clips.push_back(bar_->clip());
    return clips;
}

// ---- show

void RankingScreen::show(const std::string& from)
{
    // The context must be set before a show. destroy clears it, so it has to be given again after
    // that.
    if (context.empty()) {
        rt::log::warn("RankingScreen::show", NO_CONTEXT_ERROR);
        return;
    }
    hiding_ = false;
    ServerUpdate::setPause(true);
    Preloader::hide();
    buildOnce();
    if (!background()) {
        auto body = Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create(BODY_SYMBOL));
        body->setWidth(RIGHT());
        body->setY(BODY_Y * AppStage::scale());
        setBackground(std::move(body));
        // The first pass only makes the body and leaves. The second pass finds background() set
        // and goes on with the rest. hide cancels the waiting call by its tag.
        rt::juggler().delayedCall(SHOW_AGAIN_DELAY, rt::Callback<>(*this, kShowAgain, [this, from] { show(from); }));
        return;
    }
    if (measureMenu_) {
        // Still there from a show that came before the last hide had freed it.
        measure_ = measureMenu_->period();
        measureMenu_->destroy();
    }
    measureMenu_ = makeMeasureMenu();
    writeTitle(rt::upperCase(title()));
    drawHeader();
    makeBar();
    // The list starts empty; its rows come with the reply. The index, tap and placement questions
    // come back to this screen through the callbacks.
    list_ = std::make_unique<RankingList>(
        scrollRule(), rowStyle_, [this] { return rowEntryIndex(); },
        [this](const Clip& row, double designX) { onRowTap(row, designX); }, [this] { return inPlace(); });
    setRestTop(restTop());

    // The parts are placed at the starting x before they go on the stage, so they do not flash at
    // their final place, and posX gets the same value so that the slide begins there.
    const double start = offStageX(directionOf(from));
    setTweenValue("posX", start);
    placeParts(start);
    for (const auto& part : parts())
        if (part)
            part->addToDisplayList(theStage());
    if (measureMenu_) {
        measureMenu_->show();
        measureMenu_->moveWith(start);
    }
    slideTo(0, {.delay = SLIDE_IN_DELAY}, rt::bind(this, &RankingScreen::slidIn));
}

void RankingScreen::makeBar()
{
    bar_.reset();
    const auto kind = barKind();
    if (!kind)
        return;
    RankingSearchBar::Host host;
    // The reply belongs to the bar that asked: it is dropped once that bar is freed (a
    // later show makes another) or its screen has begun to hide.
    host.search = [this](const std::string& text) {
        RankingSearchBar& asking = *bar_;
        NetworkDataManager::request(NetworkDataManager::GET, searchAction(),
                                    NetworkDataManager::ReplyCallback(asking, "RankingScreen::searchReply",
                                                                      [this, &asking](const ServerReply& reply) {
                                                                          if (!hiding_)
                                                                              asking.searchReplied(reply.record);
                                                                      }),
                                    std::nullopt, searchParams(text));
    };
    host.reload = [this](double delay) { reload(delay); };
    host.dragging = [this](bool on) {
        // This switches only the list's scrolling and leaves controlsOn_ as it was, so setControls
        // does not know of it.
        if (!list_)
            return;
        if (on)
            list_->scroller().registerSlidingEvents();
        else
            list_->scroller().unregisterSlidingEvents();
    };
    // search_ belongs to the screen and is handed to each new bar, so the search can outlast the
    // bar; hide resets it only when leaving to the right.
    bar_ = std::make_unique<RankingSearchBar>(*kind, search_, std::move(host));
    bar_->clip()->offsetX = 0;
    // The bar waits with its bottom edge at 0 until dropBar moves it down.
    bar_->clip()->setBottom(0);
}

void RankingScreen::slideStep()
{
    // The rows need no step here: the list is still empty during the slide in, and hide clears it
    // before the slide out.
    placeParts(posX());
    if (measureMenu_)
        measureMenu_->moveWith(posX());
}

void RankingScreen::slidIn()
{
    if (header_)
        HomeButton::show(header_);
    // The request comes after the slide has ended, because the list skips its placing steps while
    // the screen is not in place.
    showed();
    arrived();
    load();
}

bool RankingScreen::inPlace() const
{
    // Without a body the screen counts as not in place, so header taps are refused as well.
    return background() && background()->x() == 0;
}

int RankingScreen::rowEntryIndex() const
{
    // Rows go one place above the lower index; -1 is passed on when there is none.
    const int index = lowerDisplayListIndex();
    return index < 0 ? -1 : index + 1;
}

// ---- loading

void RankingScreen::reload(double delay)
{
    setControls(false);
    listBuilt_ = false;
    if (list_)
        list_->clear();
    // Makes any reply under way and any step waiting in later() out of date at once, without
    // waiting for load to do it. If two reloads come during the delay, giving 6 and then 7, the
    // load stored under 6 finds 7 and does nothing.
    ++generation_;
    if (delay <= 0)
        load();
    else
        later(delay, "RankingScreen::reload", [this] { load(); });
}

void RankingScreen::load()
{
    setControls(false);
    listBuilt_ = false;
    if (list_)
        list_->clear();
    Preloader::show();
    // The reply carries the number of its own request, so only the newest request is answered.
    const unsigned generation = ++generation_;
    NetworkDataManager::request(NetworkDataManager::GET, rankingAction(),
                                NetworkDataManager::ReplyCallback(*this, "RankingScreen::reply",
                                                                  [this, generation](const ServerReply& reply) {
                                                                      onReply(reply, generation);
                                                                  }),
                                std::nullopt, rankingParams());
}

void RankingScreen::onReply(const ServerReply& reply, unsigned generation)
{
    // This test comes before the preloader is hidden: a late reply must not take away the
    // preloader of the request that replaced it.
    if (generation != generation_ || hiding_)
        return;
    Preloader::hide();
    if (!reply.succeeded()) {
        if (bar_)
            bar_->fieldOff();
        // The controls come back although there are no rows, so the user can choose another mode
        // or period. The toast's callback reports a step back.
        setControls(true);
        AlertBox::toast(Label::label(LOAD_ERROR_LABEL), true,
                        ComponentCallback(*this, "RankingScreen::loadFailed",
                                          [this](const CallbackData&) { report({CLICK_BACK, this}); }));
        return;
    }
    const rt::Record* response = reply.response();
    if (!response || !rt::hasShape(*response, rt::Shape::Object)) {
        if (bar_)
            bar_->fieldOff();
        setControls(true);
        return;
    }
    // Kept once for the rows: the steps to them take it over instead of copying it.
    const rt::Record* entries = rt::fieldOf(*response, "rankingList", rt::Shape::Object);
    // A missing list becomes an empty object, so rowsArrived still runs and the build then gives
    // no rows.
    arrivedEntries_ = entries ? *entries : rt::Record::object();
    rowsArrived(*response);
}

void RankingScreen::later(double seconds, const char* tag, std::function<void()> fn)
{
    // The number is taken when the step is scheduled and compared when it is due, so a reload or a
    // hide in between cancels the step without having to find it.
    const unsigned generation = generation_;
    rt::juggler().delayedCall(seconds, rt::Callback<>(*this, tag, [this, generation, fn = std::move(fn)] {
                                  if (!hiding_ && generation == generation_)
                                      fn();
                              }));
}

void RankingScreen::buildRows()
{
    // The entries are handed over and an empty object is left behind, so a second call without a
    // new reply builds no rows. The list top starts at the bottom of the stage, from where
    // slideRowsIn can bring it up. list_ must exist, that is, the call belongs between show and
    // freeShowParts.
    list_->build(std::exchange(arrivedEntries_, rt::Record::object()), BOTTOM());
    list_->place();
    // The controls are added to the stage again after the rows have been placed.
    raiseControls();
}

void RankingScreen::raiseControls()
{
    for (const ClipPtr& part : parts())
        if (part && part != background())
            part->addToDisplayList(theStage());
    if (measureMenu_)
        measureMenu_->show();
}

void RankingScreen::slideRowsIn(double fromPixels, double seconds, double controlsDelay)
{
    // The controls stay off until the slide and the extra delay are both over. A reload during the
    // slide clears the list, which kills the tween, so this end is not reached for old rows.
    list_->slideIn(fromPixels, restTopPixels_, seconds, [this, controlsDelay] {
        later(controlsDelay, "RankingScreen::controlsBack", [this] {
            listBuilt_ = true;
            setControls(true);
        });
    });
}

void RankingScreen::dropBar(double designY, double delay)
{
    if (!bar_)
        return;
    rt::TweenOptions options;
    options.delay = delay;
    options.ease = rt::Ease::BackOut;
    // The tween moves the clip alone, so the bar is told to follow at each step. bar_ is tested
    // again because it can be freed after the tween was started.
    options.onUpdate = rt::Callback<>(*this, "RankingScreen::barStep", [this] {
        if (bar_)
            bar_->followBar();
    });
    rt::juggler().tween(*bar_->clip(), BAR_DROP_TIME, {{"y", designY * AppStage::scale()}}, std::move(options));
}

void RankingScreen::showUserBadge(double designY)
{
    // forgetDrillDown sets the data to null, after which no badge is shown.
    if (rt::hasShape(userBadgeData, rt::Shape::Object))
        UserBadge::show(userBadgeData, -1, designY);
}

std::string RankingScreen::measureCode() const
{
    // The live menu decides. Once it is gone, the measure saved from it or from onMeasure is used,
    // and points when there is none.
    if (measureMenu_)
        return measureMenu_->period();
    return measure_.empty() ? PointsActionsMenu::POINTS : measure_;
}

void RankingScreen::report(const CallbackData& data) const
{
    // The call runs on a copy, so the callback stays alive even if the receiver destroys this
    // screen while it runs.
    const ComponentCallback callback = callback_;
    callback(data);
}

// ---- touch

void RankingScreen::setControls(bool on)
{
    // Repeated calls with the same value do nothing, so handlers are not registered twice. It also
    // means that a clip made while the controls are on gets no handler, and that the controls must
    // be turned off before the bar or the list is freed, as hide and destroy do.
    if (on == controlsOn_)
        return;
    controlsOn_ = on;
    const auto handler = rt::bind(this, &RankingScreen::onHeaderTap);
    std::vector<ClipPtr> targets{header_};
    targets.insert(targets.end(), modeButtons_.begin(), modeButtons_.end());
    if (bar_)
        targets.push_back(bar_->clip());
    for (const ClipPtr& target : targets) {
        if (!target)
            continue;
        // Each call binds the handler anew; removal finds the earlier registration by the key of
        // the same object and method.
        if (on)
            target->registerTouchType(handler, GestureEvent::TAP_AND_UP);
        else
            target->unregisterTouchType(handler.key(), GestureEvent::TAP_AND_UP);
    }
    if (!list_)
        return;
    if (on)
        list_->scroller().registerSlidingEvents();
    else
        list_->scroller().unregisterSlidingEvents();
}

// Left empty on purpose of order: touch is turned on by setControls once a reply has been dealt
// with, not when the screen is shown.
void RankingScreen::addTouchHandlers() {}

void RankingScreen::removeTouchHandlers()
{
    setControls(false);
}

void RankingScreen::onHeaderTap(GestureData& gesture)
{
    // The first zone that matches takes the tap: the back corner, the search bar, the mode band,
    // then the period tabs. Taps during a slide are dropped.
    if (!inPlace() || !TapTolerance::STANDARD.accepts(gesture))
        return;
    const double scale = AppStage::scale();
    if (header_ && gesture.target == header_.get() && HeaderBackZone::CORNER.contains(gesture, *header_)) {
        report({CLICK_BACK, this});
        return;
    }
    if (bar_ && gesture.target == bar_->clip().get()) {
        bar_->tapped(gesture);
        return;
    }
    const double y = gesture.actualTouchPositionY / scale;
    if (y >= MODE_BAND_TOP && y < PERIOD_BAND_TOP) {
        // Only a button changes the mode: the header beside them does nothing.
        for (std::size_t i = 0; i < modeButtons_.size(); ++i)
            if (gesture.target == modeButtons_[i].get()) {
                selectMode(MODES[i]);
                drawHeader();
                reload(changeDelay());
            }
        return;
    }
    // An open measure menu keeps the tabs from reacting to a tap.
    if (y < PERIOD_BAND_TOP || gesture.target != header_.get() || (measureMenu_ && measureMenu_->isOpened()))
        return;
    // Tabs are equally wide: if a tab takes 100 pixels at this scale, a touch at x 250 falls on
    // tab 2, counted from 0.
    const auto tab = static_cast<std::size_t>(std::floor(gesture.actualTouchPositionX / (TAB_WIDTH * scale)));
    // A tab without a code (a circle of fewer periods) chooses nothing.
    if (tab >= tabCodes_.size() || tabCodes_[tab].empty())
        return;
    period_ = tabCodes_[tab];
    writeTabs();
    drawHeader();
    reload(changeDelay());
}

ComponentCallback RankingScreen::measureCallback()
{
    return rt::bind(this, &RankingScreen::onMeasure);
}

void RankingScreen::onMeasure(const CallbackData& data)
{
    const rt::Record* code = rt::fieldOf(data.fields, "period", rt::Shape::Text);
    if (!code)
        return;
    // Kept here too, so that the choice is still known when there is no menu to ask.
    measure_ = code->get<std::string>();
    drawHeader();
    reload(changeDelay());
}

void RankingScreen::onRowTap(const Clip& row, double designX)
{
    CallbackData result = rowResult(row, designX);
    // An empty type means that the tap has no effect.
    if (!result.type.empty())
        report(result);
}

// ---- hide

void RankingScreen::hide(const std::string& to)
{
    // Set first, so that replies and delayed steps arriving during the slide out are dropped.
    hiding_ = true;
    rt::juggler().killDelayedCallsTo({lifeId(), kShowAgain});  // a first show still building its body
    // A later show sets hiding_ back to false; the new number still keeps replies to requests from
    // before this hide out.
    ++generation_;
    setControls(false);
    listBuilt_ = false;
    if (list_)
        list_->clear();
    UserBadge::hide();
    ActionBadge::hide();
    // Only leaving to the right drops the drill-down and the search. In other directions they are
    // kept for the next show.
    if (to == DIRECTION_RIGHT) {
        forgetDrillDown();
        search_.reset();
    }
    if (measureMenu_)
        measureMenu_->hide();
    if (bar_)
        bar_->disposeField();
    Menu::visible(false);
    if (header_)
        HomeButton::hide(header_);
    // Any direction other than right slides out to the left.
    slideTo(offStageX(directionOf(to) == Direction::Right ? Direction::Right : Direction::Left), {},
            rt::bind(this, &RankingScreen::slidOut));
}

void RankingScreen::forgetDrillDown()
{
    userBadgeData = nullptr;
}

void RankingScreen::slidOut()
{
    // The parts are freed only after the slide, since they are still visible while it runs.
    // Updates paused by show resume at the end.
    freeShowParts();
    hidded();
    ServerUpdate::setPause(false);
}

void RankingScreen::freeShowParts()
{
    if (measureMenu_) {
        // The chosen measure is read before the menu goes, so measureCode can still give it and
        // the next show can start from it.
        measure_ = measureMenu_->period();
        measureMenu_->destroy();
        measureMenu_.reset();
    }
    bar_.reset();
    list_.reset();
    arrivedEntries_ = rt::Record::object();
    // With the body gone, the next show goes through its two passes again. A second call of this
    // method finds nothing left to free and does no harm.
    if (const ClipPtr& body = background()) {
        body->destroy();
        setBackground(nullptr);
    }
}

void RankingScreen::moveWith(double px, double)
{
    if (!isShowed())
        return;
    placeParts(px);
    if (measureMenu_)
        measureMenu_->moveWith(px);
    // Here the rows may be on stage, so unlike in slideStep they have to move along.
    if (list_)
        list_->setLeft(px);
}

void RankingScreen::destroy()
{
    hiding_ = true;
    // Must come before the parts are freed, because it still needs the bar, the list and the
    // buttons to take their handlers off.
    setControls(false);
    freeShowParts();
    for (ClipPtr& button : modeButtons_)
        if (button) {
            button->destroy();
            button.reset();
        }
    // The header clip came from the pool, so it is taken off the stage and let go, while the
    // buttons made here are destroyed.
    if (header_)
        header_->removeFromDisplayList();
    header_.reset();
    headerSymbol_.reset();
    headerWrapper_.reset();
    context.clear();
    teamToken.reset();
    circleToken.reset();
    destUserToken.reset();
    produitToken.clear();
    level = 0;
    Screen::destroy();
}

void RankingScreen::setRestTop(double designUnits)
{
    // Kept in pixels, as slideRowsIn needs it: 400 design units at scale 1.5 give 600.
    restTopPixels_ = designUnits * AppStage::scale();
}
