/*
 * Keeps one modal window whose list of people sits in its own masked layer over the background.
 * The static show stores the callback and merges the list into results_; the member show then
 * builds the clips, waits, and fades the background in, and onFadedIn makes the rows before
 * "showed" goes out. The scroller moves extent_, and placed carries that move over to container_.
 * A hide drops the rows and the list layer at once, fades the background, and leaves onHidden to
 * destroy it. The callback has to last until onHidden has made the final report.
 */
#include "views/list/RowPicture.h"
#include "views/searchWindow/SearchWindow.h"

#include "models/Label.h"
#include "models/UserRecord.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/AppStage.h"
#include "toolkit/system/Garbage.h"
#include "views/list/HeaderBackZone.h"
#include "views/list/ScrollRules.h"
#include "views/list/TapTolerance.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Guard.h"
#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

#include <algorithm>
#include <set>

namespace {

constexpr const char* kHiddenRowParts[] = {"deleteButton_mc", "circleTL_mc", "cercleRanking_mc"};

std::string text(const rt::Record& person, const char* key)
{
    return UserRecord(person).text(key).value_or("");
}

// The row of each record, top first from 0: its own position when that is a number
// from 1 that no earlier record took; the others, in the order given, after the last
// row so numbered.
std::vector<std::size_t> slotsOf(const std::vector<rt::Record>& people)
{
    // Positions 2, 2, 0, 1 show the rule: the first record takes row 1 and the last takes row 0,
    // while the repeated 2 and the 0 go to unplaced and get rows 2 and 3. The result is 1, 2, 3,
    // 0.
    std::vector<std::size_t> slots(people.size());
    std::vector<std::size_t> unplaced;
    std::set<std::size_t> taken;
    for (std::size_t index = 0; index < people.size(); ++index) {
        const std::int32_t position = UserRecord(people[index]).integer("position");
        // The range test comes first, so position - 1 is never negative when it is cast to an
        // unsigned type. insert returns false in second when the row is already taken, which sends
        // a duplicate to unplaced.
        if (position >= 1 && taken.insert(static_cast<std::size_t>(position - 1)).second)
            slots[index] = static_cast<std::size_t>(position - 1);
        else
            unplaced.push_back(index);
    }
    // The set is ordered, so its last element is the highest row taken. Gaps are not filled:
    // positions 1 and 5 take rows 0 and 4, and the first unplaced record gets row 5.
    std::size_t next = taken.empty() ? 0 : *taken.rbegin() + 1;
    for (const std::size_t index : unplaced)
        slots[index] = next++;
    return slots;
}

}  // namespace

// The base reports "ready", "showed" and "hidded" to whatever callback the last show gave.
SearchWindow::SearchWindow()
    : Screen(-1, ComponentCallback("SearchWindow::relay", [this](const CallbackData& data) { report(data.type); })),
      scroller_(ScrollRules::SEARCH_WINDOW_SHORT, this)
{
    scheduleReady();
}

SearchWindow::~SearchWindow() = default;

void SearchWindow::report(const std::string& type, rt::Record fields) const
{
    const ComponentCallback callback = callback_;  // the owner may hide or destroy the window meanwhile
    callback(CallbackData{type, this, std::move(fields)});
}

// ---- opening

void SearchWindow::show(ComponentCallback callback, const rt::Record& list, rt::Record callbackParams)
{
    // instance() makes the window on first use. The callback and the list must be in place before
    // the member show, which leads to the first row and the first report.
    SearchWindow& window = Single::instance();
    window.callback_ = std::move(callback);
    window.callbackParams_ = std::move(callbackParams);
    window.take(list);
    window.show("");
}

void SearchWindow::take(const rt::Record& list)
{
    // Anything but an array, null included, adds nothing. results_ is not emptied here but when
    // the window hides, so lists given without a hide in between are merged.
    if (!list.is_array())
        return;
    for (const rt::Record& person : list) {
        const std::string token = text(person, "user_token");
        // A replaced record keeps the place of the one it replaces: tokens A, B, A leave two
        // records, the later A and then B.
        const auto same = std::find_if(results_.begin(), results_.end(),
                                       [&](const rt::Record& kept) { return text(kept, "user_token") == token; });
        if (same != results_.end())
            *same = person;
        else
            results_.push_back(person);
    }
}

void SearchWindow::show(const std::string&)
{
    // The first pass only builds the window and sets a timer. The timer calls show again, which
    // finds the background and goes on to the fade; a hide before then cancels the timer.
    if (!background()) {
        buildWindow();
        rt::juggler().delayedCall(BUILD_DELAY, rt::Callback<>(*this, "SearchWindow::showAgain", [this] { show(""); }));
        return;
    }
    // A show during the fade-out of a hide finds the window but not its list.
    if (!listLayer_)
        buildListLayer();
    // The same height as the container's starting y in buildListLayer. The two must stay equal, or
    // the list would rest at another place than the one its mask leaves open.
    scroller_.setTopLimit(LIST_TOP * AppStage::scale());
    const ClipPtr& window = background();
    // Made transparent before it joins the display list, so that it does not appear at full
    // strength during FADE_DELAY.
    window->setAlpha(0);
    window->addToDisplayList(stage());
    setTweenValue("posX", 0);
    slideTo(1, {.delay = FADE_DELAY, .duration = FADE_IN_TIME}, rt::bind(this, &SearchWindow::onFadedIn));
}

void SearchWindow::slideStep()
{
    background()->setAlpha(posX());
}

void SearchWindow::buildWindow()
{
    const auto symbol = rt::SymbolLibrary::instance().create(WINDOW_SYMBOL);
    symbol->text("title_txt")->setText(rt::upperCase(Label::label("search-preciser-choix")));
    ClipPtr window = Clip::getClipFromSymbol(symbol);
    window->forceRender();
    Clip::centerClip(*window);
    // From here background() is set, which show and hide take as the sign that the window is
    // built.
    setBackground(std::move(window));
    buildListLayer();
}

void SearchWindow::buildListLayer()
{
    const double scale = AppStage::scale();
    container_ = std::make_shared<rt::Sprite>();
    // The container and the mask start at the same point. Scrolling moves the container alone,
    // while the mask keeps marking the visible area.
    container_->setX(LIST_LEFT * scale);
    container_->setY(LIST_TOP * scale);
    const auto mask = rt::SymbolLibrary::instance().create(MASK_SYMBOL);
    mask->setScaleX(scale);
    mask->setScaleY(scale);
    mask->setX(LIST_LEFT * scale);
    mask->setY(LIST_TOP * scale);
    listLayer_ = std::make_shared<rt::Sprite>();
    listLayer_->setMask(mask);
    listLayer_->addChild(container_);
}

void SearchWindow::onFadedIn()
{
    Garbage::clean();
    // The layer joins the stage only once the fade is over, because slideStep changes the opacity
    // of the background and not of the list. The rows are made before Screen::showed(), so an
    // owner told "showed" finds rows() filled.
    stage().addChild(listLayer_);
    buildRows();
    Screen::showed();  // the window's tap, status "visible", then "showed"
}

rt::Rect SearchWindow::listArea() const
{
    // The layer is never moved from the stage's origin, so the mask's own coordinates are stage
    // coordinates and can be compared with a touch. After a hide there is no layer, and the area
    // is an empty rectangle.
    const auto& mask = listLayer_ ? listLayer_->mask() : nullptr;
    return mask ? rt::Rect{mask->x(), mask->y(), mask->width(), mask->height()} : rt::Rect{};
}

// ---- rows

void SearchWindow::buildRows()
{
    // A show on a window that is already open ends here again; the rows of the earlier one must go
    // first.
    releaseRows();
    const std::vector<std::size_t> slots = slotsOf(results_);
    double bottom = 0;
    for (std::size_t index = 0; index < results_.size(); ++index) {
        ClipPtr row = makeRow(results_[index], slots[index]);
        bottom = std::max(bottom, row->offsetY + row->height());
        requestPicture(row);
        // Held weakly, so that a timer outliving its row neither keeps the row alive nor registers
        // taps on it.
        const std::weak_ptr<Clip> later = row;
        rt::juggler().delayedCall(ROW_TAP_DELAY, rt::Callback<>(*this, "SearchWindow::rowTaps", [this, later] {
                                      if (const ClipPtr live = later.lock())
                                          live->registerTouchType(rt::bind(this, &SearchWindow::onRowTap), GestureEvent::TAP_AND_UP);
                                  }));
        rows_.push_back(std::move(row));
    }
    // The scroller moves this stand-in of the container, which follows it.
    extent_ = std::make_shared<Clip>(rt::BitmapData::create(1, std::max(1, static_cast<int>(bottom))), AppStage::stage());
    extent_->offsetY = 0;
    scroller_.setElements({extent_});
    scroller_.rest();
    rt::juggler().delayedCall(SCROLL_DELAY, rt::Callback<>(*this, "SearchWindow::scroll",
                                                          [this] { scroller_.registerSlidingEvents(); }));
}

ClipPtr SearchWindow::makeRow(const rt::Record& person, std::size_t slot)
{
    const auto symbol = rt::SymbolLibrary::instance().create(ROW_SYMBOL);
    symbol->setScaleX(ROW_SCALE * AppStage::scale());
    symbol->setScaleY(ROW_SCALE * AppStage::scale());
    for (const char* part : kHiddenRowParts)
        symbol->child(part)->setVisible(false);
    symbol->text("name_txt")->setText(text(person, "firstname") + " " + text(person, "lastname"));
    symbol->text("maxime_txt")->setText(text(person, "maxime"));
    // Points and rank have no value in a search result, so the symbol's own texts are cleared.
    symbol->text("points_txt")->setText("");
    symbol->text("rank_txt")->setText("");
    auto row = std::make_shared<Clip>(AppStage::stage());
    Clip::drawRowFromSymbol(*row, symbol);
    // Kept whole: requestPicture reads the tokens from it, and onRowTap hands it to the owner.
    row->data = person;
    row->offsetX = 0;
    // The row has its height only after the symbol is drawn into it. Slots are spaced by that
    // height, which counts on equal rows: slot 3 of rows 90 high starts at 270.
    row->offsetY = static_cast<double>(slot) * row->height();
    row->setX(row->offsetX);
    row->setY(row->offsetY);
    row->addToDisplayList(*container_);
    // The container scrolls: the row's own on-screen test, made on its place in the
    // container, does not hold.
    row->bmp()->setVisible(true);
    return row;
}

void SearchWindow::requestPicture(const ClipPtr& row)
{
    loadRowPicture(*row, text(row->data, "user_token"), text(row->data, "pict_token"), PICTURE_SIZE);
}

void SearchWindow::placed(double listTop)
{
    // There is no container before the window is built or after a hide, and a move reported then
    // is dropped.
    if (container_)
        container_->setY(listTop);
}

void SearchWindow::releaseRows()
{
    for (const ClipPtr& row : rows_) {
        // The key must come from the same object and method as the registration in buildRows, or
        // the row's tap is not found.
        row->unregisterTouchType(rt::bind(this, &SearchWindow::onRowTap).key(), GestureEvent::TAP_AND_UP);
        row->destroy();
    }
    rows_.clear();
}

// ---- taps

void SearchWindow::addTouchHandlers()
{
    listenToTaps({background()}, rt::bind(this, &SearchWindow::onWindowTap));
}

void SearchWindow::onRowTap(GestureData& gesture)
{
    // A row scrolled out of the list's area is masked away: the tap belongs to what
    // shows there, the window.
    if (!listArea().contains(gesture.actualTouchPosition)) {
        // onWindowTap should see the tap as one on the background. The gesture belongs to the
        // caller, so its target is put back afterwards; the row pointer is only stored, not
        // followed, since the report may have led the owner to hide the window.
        const rt::Trackable* row = gesture.target;
        gesture.target = background().get();
        onWindowTap(gesture);
        gesture.target = row;
        return;
    }
    if (!TapTolerance::STRAIGHT.accepts(gesture))
        return;
    for (const ClipPtr& row : rows_)
        if (gesture.target == row.get()) {
            // The loop must end right after the report: an owner that hides the window from its
            // callback empties rows_, which is being walked here.
            report(CLICK_ITEM, rt::Record{{"data", row->data}, {"callbackParams", callbackParams_}});
            return;
        }
}

void SearchWindow::onWindowTap(GestureData& gesture)
{
    const ClipPtr& window = background();
    if (!window || !TapTolerance::STANDARD.accepts(gesture))
        return;
    if (HeaderBackZone::SEARCH_WINDOW.contains(gesture, *window, {window->x(), window->y()}))
        report(CLICK_BACK);
}

// ---- closing

void SearchWindow::hide()
{
    // existing() makes no window, so a hide before the first show does nothing.
    if (SearchWindow* window = Single::existing())
        window->hide("");
}

void SearchWindow::hide(const std::string&)
{
    if (!background())
        return;
    // A show still building its window or fading in goes no further.
    rt::juggler().killDelayedCallsOf(*this);
    rt::juggler().killTweensOf(*this);
    // The list goes at once and only the background fades. The scroller is stopped and given an
    // empty set before extent_ and container_, which it works on, are let go.
    releaseRows();
    results_.clear();
    stopTaps();
    scroller_.stop();
    scroller_.setElements({});
    extent_.reset();
    if (listLayer_ && listLayer_->parent())
        listLayer_->parent()->removeChild(*listLayer_);
    listLayer_.reset();
    container_.reset();
    slideTo(0, {.duration = FADE_OUT_TIME}, rt::bind(this, &SearchWindow::onHidden));
}

void SearchWindow::onHidden()
{
    // A copy, not a reference: setBackground(nullptr) clears the base's pointer, and the clip must
    // still be reachable to be destroyed.
    const ClipPtr window = background();
    setBackground(nullptr);
    if (window)
        window->destroy();
    hidded();  // status "hidded", then "hidded"
    callback_ = {};
    callbackParams_ = nullptr;
    results_.clear();
    Garbage::clean();
}

void SearchWindow::destroy()
{
    releaseRows();
    scroller_.stop();
    if (listLayer_ && listLayer_->parent())
        listLayer_->parent()->removeChild(*listLayer_);
    // A reference to the base's own pointer, so here the clip is destroyed before the pointer is
    // cleared.
    if (const ClipPtr& window = background()) {
        window->destroy();
        setBackground(nullptr);
    }
    Screen::destroy();
    // Once released, the next show makes a new window. This object must outlive the method: the
    // runtime takes it over for later, or, with no runtime left, self frees it on return.
    std::unique_ptr<SearchWindow> self = Single::release();
    // A destroy from inside one of the window's own callbacks returns into it.
    if (self && rt::Runtime::exists())
        rt::Runtime::current().releaseLater(std::shared_ptr<SearchWindow>(std::move(self)));
    Garbage::clean();
}
