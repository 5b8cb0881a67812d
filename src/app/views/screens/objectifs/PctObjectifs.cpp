/*
 * Shows a ranking loaded from the server under a header, three tabs and an optional badge. Once
 * the screen is in, showed places the badge, which fixes the list's rest height, and starts a
 * load; onReply filters the answer and buildRows makes the rows, which delayed calls then raise
 * and make scrollable. A tap on another tab runs the same load again, after the old rows are
 * freed. loadId_ and loading_ together decide whether a reply still counts, so both must be kept
 * up to date wherever a load starts or is given up.
 */
#include "views/screens/objectifs/PctObjectifs.h"

#include "data/ImageLoader.h"
#include "data/NetworkDataManager.h"
#include "models/Label.h"
#include "models/UserRecord.h"
#include "toolkit/gestureAPI/Gesture.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/AppStage.h"
#include "utils/Pastille.h"
#include "views/alertBox/AlertBox.h"
#include "views/list/HeaderBackZone.h"
#include "views/list/ScrollRules.h"
#include "views/list/TapTolerance.h"
#include "views/preloader/Preloader.h"
#include "views/screens/menu/HomeButton.h"
#include "views/screens/objectifs/ObjectifShare.h"
#include "views/screens/objectifs/ObjectifsChrome.h"
#include "views/userBadge/ActionBadge.h"
#include "views/userBadge/UserBadge.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Log.h"
#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"

#include <cmath>

namespace {

// Design units.
constexpr std::array<const char*, 3> kTabSymbols{"BtnRankingScoreGraph", "BtnRankingRecordGraph",
                                                 "BtnRankingAverageGraph"};
constexpr std::array<double, 3> kTabX{57, 266, 480};
constexpr double kTabY = 103;
constexpr double kBadgeY = 176;
// The list's top at rest, one value for each case of showBadge.
constexpr double kTopWithActionBadge = 270;
constexpr double kTopWithUserBadge = 370;
constexpr double kTopWithoutBadge = 220;
constexpr double kRowX = 37;
// The avatar of a row, from its top-left corner: [25, 135) across, [0, 110) down.
constexpr double kAvatarLeft = 25, kAvatarRight = 135, kAvatarBottom = 110;
constexpr int kAvatarSize = 111;

constexpr int kCurrentTabFrame = 1;
constexpr int kOtherTabFrame = 2;

double units(double designUnits)
{
    return designUnits * AppStage::scale();
}

// An unset token stays in the query as a null value instead of being left out.
rt::Record tokenParam(const std::optional<std::string>& token)
{
    return token ? rt::Record(*token) : rt::Record(nullptr);
}

}  // namespace

const char* PctObjectifs::modeOf(Tab tab)
{
    // Score leaves the switch for the last return, which also serves a value outside the enum.
    switch (tab) {
    case Tab::Record: return "record";
    case Tab::Moyenne: return "moyenne";
    case Tab::Score: break;
    }
    return "score";
}

const char* PctObjectifs::actionOf(Tab tab)
{
    switch (tab) {
    case Tab::Record: return NetworkDataManager::OBJECTIFS_RECORD;
    case Tab::Moyenne: return NetworkDataManager::OBJECTIFS_MOYENNE;
    case Tab::Score: break;
    }
    return NetworkDataManager::OBJECTIFS_SCORE;
}

// The base is initialised first, while the callback is still whole; only then is it moved into
// callback_.
PctObjectifs::PctObjectifs(int bgClip, ComponentCallback callback)
    : Screen(bgClip, callback), callback_(std::move(callback)), scroller_(ScrollRules::PCT_OBJECTIFS, this)
{
    scheduleReady();
}

PctObjectifs::~PctObjectifs() = default;

std::vector<ClipPtr> PctObjectifs::parts() const
{
    // The background, the header and the tabs are null until their build pass has run, so the
    // result can hold null clips.
    std::vector<ClipPtr> clips{background(), header_};
    clips.insert(clips.end(), tabs_.begin(), tabs_.end());
    clips.insert(clips.end(), rows_.begin(), rows_.end());
    return clips;
}

// ---- showing

void PctObjectifs::show(const std::string& from)
{
    if (context_.empty())
        return;
    // Drops the limit left by the previous show's badge; showBadge sets the new one.
    scroller_.setTopLimit(0);
    scroller_.setTopOfListPosition(0);
    restTop_ = 0;
    slideIn(from == DIRECTION_LEFT ? DIRECTION_LEFT : DIRECTION_RIGHT);
}

std::vector<Screen::BuildPass> PctObjectifs::buildPasses()
{
    // Each pass pairs a test for a missing part with its builder, so parts still there are kept.
    // The first tab stands for all three, since they are built and released together.
    return {{[this] { return !header_; }, [this] { header_ = ObjectifsChrome::header(true); }, SHORT_BUILD_STEP_DELAY},
            {[this] { return !background(); }, [this] { setBackground(ObjectifsChrome::background()); }, SHORT_BUILD_STEP_DELAY},
            {[this] { return !tabs_[0]; }, [this] { buildTabs(); }, SHORT_BUILD_STEP_DELAY}};
}

void PctObjectifs::buildTabs()
{
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        tabs_[i] = std::make_shared<Clip>(rt::SymbolLibrary::instance().create(kTabSymbols[i]), AppStage::stage(), AppStage::scale());
        tabs_[i]->offsetX = units(kTabX[i]);
        tabs_[i]->setY(units(kTabY));
    }
    // tab_ survives a hide, so rebuilt tabs mark the last one chosen and not the first.
    paintTabs();
}

void PctObjectifs::paintTabs() const
{
    // The index is compared with the enum's value: Tab, kTabSymbols and kTabX must keep the same
    // order.
    for (std::size_t i = 0; i < tabs_.size(); ++i)
        if (tabs_[i])
            tabs_[i]->stopAtFrame(static_cast<std::size_t>(tab_) == i ? kCurrentTabFrame : kOtherTabFrame);
}

void PctObjectifs::showed()
{
    HomeButton::show(header_);
    // Comes before load because it sets restTop_, the height to which enterRows raises the rows.
    showBadge();
    load();
    Screen::showed();  // taps of the header and tabs, status "visible", then "showed"
}

void PctObjectifs::showBadge()
{
    if (context_ == BY_FONCTION) {
        // The action badge goes just above the header: a header at index 4 puts it at 5. Without a
        // header in the display list, -1 is passed on.
        const int headerDepth = header_ ? header_->displayListIndex() : -1;
        ActionBadge::show(rt::Record{{"label", actionLabel_}}, headerDepth < 0 ? -1 : headerDepth + 1,
                          units(kBadgeY));
        restTop_ = units(kTopWithActionBadge);
    } else if (userBadgeData_.is_object()) {
        UserBadge::show(userBadgeData_, -1, kBadgeY);
        restTop_ = units(kTopWithUserBadge);
    } else {
        restTop_ = units(kTopWithoutBadge);
    }
    scroller_.setTopLimit(restTop_);
}

// ---- loading

void PctObjectifs::load()
{
    // The old rows go before the request is sent, so a failed or empty reply leaves no rows of
    // another tab on screen.
    releaseRows();
    loading_ = true;
    Preloader::show();
    const rt::Record query{{"teamToken", tokenParam(teamToken_)},
                           {"fonctionToken", tokenParam(fonctionToken_)},
                           {"type", modeOf(tab_)},
                           {"circleToken", tokenParam(circleToken_)},
                           {"context", context_}};
    // The load's number travels with the request and comes back in the reply. If load 4 is pending
    // and a tab tap sends 5, the reply carrying 4 no longer equals loadId_ and is dropped. onReply
    // casts to exactly std::uint64_t, so loadId_ must keep that type.
    NetworkDataManager::request(NetworkDataManager::GET, actionOf(tab_), rt::bind(this, &PctObjectifs::onReply),
                                CallbackParams{++loadId_}, query);
}

void PctObjectifs::onReply(const ServerReply& reply)
{
    // The reply of an older load, or one that lands after the screen left, is not shown.
    const bool current = reply.callbackParams && !reply.callbackParams->empty() &&
                         std::any_cast<std::uint64_t>(&reply.callbackParams->front()) &&
                         std::any_cast<std::uint64_t>(reply.callbackParams->front()) == loadId_;
    // An I/O error passes without a matching number, but only while a load is pending.
    if (!(current || reply.isIOError()) || !loading_)
        return;
    // Cleared before the outcome is looked at, so that success, failure and a missing list all end
    // the wait.
    loading_ = false;
    Preloader::hide();
    if (!reply.succeeded()) {
        rt::log::warn("PctObjectifs::onReply", std::string(actionOf(tab_)) + " failed: no list shown");
        AlertBox::toast(Label::label("error-load-data"), true,
                        ComponentCallback(*this, "PctObjectifs::failedLoad",
                                          [this](const CallbackData& data) { onFailedLoadToastEnd(data); }));
        return;
    }
    const rt::Record* response = reply.response();
    const rt::Record* list = response ? rt::fieldOf(*response, "list", rt::Shape::Array) : nullptr;
    if (!list)
        return;  // no list: nothing to show, the tabs and the back zone still work
    buildRows(*list);
}

void PctObjectifs::onFailedLoadToastEnd(const CallbackData&)
{
    // After a failed load the screen is left as if the user had tapped back.
    notifyOwner(CLICK_BACK);
}

// ---- rows

void PctObjectifs::buildRows(const rt::Record& list)
{
    const std::vector<rt::Record> entries = ObjectifShare::ranked(list);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const rt::Record& entry = entries[i];
        // Read once, so the text, the bar's scale and its frame come from one value.
        const double percent = ObjectifShare::percentOf(entry);
        const auto symbol = rt::SymbolLibrary::instance().create(ROW_SYMBOL);
        // Ranks count from 1 and are not shared: two people at 80% on top read 1 and 2.
        symbol->text("position_txt")->setText(std::to_string(i + 1));
        symbol->text("pct_txt")->setText(ObjectifShare::percentText(percent));
        symbol->text("nom_txt")->setText(ObjectifShare::nameText(entry));
        const auto bar = symbol->clip("colorBar_mc");
        bar->setScaleX(ObjectifShare::barScale(percent));
        bar->gotoAndStop(ObjectifShare::barFrame(percent));
        ClipPtr row = Clip::getClipFromSymbol(symbol);
        row->forceRender();
        // firstSeen and onTap read the person's tokens from here later.
        row->data = entry;
        row->offsetX = units(kRowX);
        // Rows stack by their own heights: with rows 120 high the offsets are 0, 120, 240. This
        // needs the previous row in rows_ already, hence the push at the end of the loop.
        row->offsetY = rows_.empty() ? 0 : rows_.back()->offsetY + rows_.back()->height();
        row->setX(posX() + row->offsetX);
        // load empties rows_ before the screen registers its taps, so rows built afterwards must
        // be registered here.
        listenToTaps({row}, rt::bind(this, &PctObjectifs::onTap));
        rows_.push_back(std::move(row));
    }
    scroller_.setElements(rows_);
    // Every row starts below the screen, then the list rises to its rest.
    scroller_.setTopOfListPosition(BOTTOM());
    scroller_.doMooveItems();
    // The rise starts at 0.2 s and lasts 0.8 s, so it ends at 1.0 s; scrolling starts at 1.1 s,
    // and the finger and the tween never move the list at once.
    rt::juggler().delayedCall(ROWS_ENTRY_DELAY, rt::Callback<>(*this, "PctObjectifs::enterRows", [this] { enterRows(); }));
    rt::juggler().delayedCall(SCROLL_DELAY, rt::Callback<>(*this, "PctObjectifs::scroll",
                                                          [this] { scroller_.registerSlidingEvents(); }));
}

void PctObjectifs::enterRows()
{
    scroller_.setTopOfListPosition(BOTTOM());
    rt::TweenOptions options;
    options.ease = rt::Ease::ExpoOut;
    options.onUpdate = rt::Callback<>(*this, "PctObjectifs::placeRows", [this] { scroller_.doMooveItems(); });
    // The tween changes only the scroller's top value; the rows move because onUpdate places them
    // at each step.
    rt::juggler().tween(scroller_, ROWS_ENTRY_TIME, {{ListScroller::TOP, restTop_}}, std::move(options));
}

void PctObjectifs::releaseRows()
{
    // The tween and both delayed calls are stopped first, or those of an old list would act on the
    // next one. The names must match the ones given in buildRows, letter for letter.
    rt::juggler().killTweensOf(scroller_);
    rt::juggler().killDelayedCallsTo({lifeId(), "PctObjectifs::enterRows"});
    rt::juggler().killDelayedCallsTo({lifeId(), "PctObjectifs::scroll"});
    scroller_.stop();
    for (const ClipPtr& row : rows_) {
        // A fresh bind of the same object and method yields the key under which the row was
        // registered.
        row->unregisterTouchType(rt::bind(this, &PctObjectifs::onTap).key(), GestureEvent::TAP_AND_UP);
        row->destroy();
    }
    rows_.clear();
    // The scroller was given the rows too and must let go of them.
    scroller_.setElements({});
}

void PctObjectifs::putBack(Clip& row)
{
    // Rows pass under the header, the tabs and the badge.
    const int depth = lowerDisplayListIndex();
    // One above the index found, or at the very bottom when that index is negative.
    row.addToDisplayList(stage(), depth < 0 ? 0 : depth + 1);
}

void PctObjectifs::firstSeen(Clip& row)
{
    // Asks for the row's small picture; onPicture gets the same request back with the bitmap.
    // Missing tokens go out as empty strings.
    auto request = std::make_shared<ImageRequest>();
    const UserRecord person(row.data);
    request->user_token = person.text("user_token").value_or("");
    request->pict_token = person.text("pict_token").value_or("");
    request->size = ImageRequest::SMALL;
    // The address only identifies the row: the row may be destroyed before the picture arrives, so
    // onPicture looks the address up in rows_ before using it.
    request->fields["row"] = &row;
    ImageLoader::loadImage(rt::bind(this, &PctObjectifs::onPicture), std::move(request));
}

void PctObjectifs::onPicture(const ImageRequestPtr& request)
{
    // A null request, or an entry that holds no Clip*, is handled like a row that is gone.
    Clip* const* asked = request ? std::any_cast<Clip*>(&request->fields["row"]) : nullptr;
    const auto row = asked ? std::find_if(rows_.begin(), rows_.end(), [&](const ClipPtr& r) { return r.get() == *asked; })
                           : rows_.end();
    if (row == rows_.end()) {
        // A newer load destroyed the row: the pictures still queued are of gone rows too.
        ImageLoader::reset();
        return;
    }
    // Without a picture the row keeps what its holder already shows.
    if (!request->bitmap || !(*row)->mc())
        return;
    const rt::BitmapPtr round = Pastille::getPastille(request->bitmap, kAvatarSize, kAvatarSize, false);
    if (!round || !round->bitmapData())
        return;
    const auto holder = (*row)->mc()->clip("containerVignette_mc");
    // Emptied first, so the round picture replaces the holder's content instead of lying over it.
    holder->removeChildren();
    holder->addChild(round);
    (*row)->forceRender();
}

// ---- taps

void PctObjectifs::addTouchHandlers()
{
    const auto onTap = rt::bind(this, &PctObjectifs::onTap);
    listenToTaps({header_}, onTap);
    listenToTaps(tabs_, onTap);
    listenToTaps(rows_, onTap);
}

void PctObjectifs::onTap(GestureData& tap)
{
    // The header, tabs and rows share this handler and are told apart by the tap's target. A tap
    // outside the tolerance does nothing.
    if (!TapTolerance::STANDARD.accepts(tap))
        return;
    if (header_ && tap.target == header_.get()) {
        if (HeaderBackZone::WIDE.contains(tap, *header_)) {
            const ComponentCallback callback = callback_;  // the owner may hide this screen meanwhile
            callback(CallbackData{CLICK_BACK});
        }
        return;
    }
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        if (!tabs_[i] || tap.target != tabs_[i].get())
            continue;
        // A tap on the current tab does not reload. tab_ must change before load, which takes the
        // action and the type from it.
        if (static_cast<std::size_t>(tab_) != i) {
            tab_ = static_cast<Tab>(i);
            paintTabs();
            load();
        }
        return;
    }
    for (const ClipPtr& row : rows_) {
        if (tap.target != row.get())
            continue;
        // Measured from the row's corner, with the left and top edges inside and the others
        // outside. At scale 2 with the row at x 74, touches from 124 up to but not including 344
        // hit the avatar's width.
        const double x = tap.actualTouchPosition.x - row->x(), y = tap.actualTouchPosition.y - row->y();
        if (x >= units(kAvatarLeft) && x < units(kAvatarRight) && y >= 0 && y < units(kAvatarBottom)) {
            const ComponentCallback callback = callback_;
            // Copied out before the call, since the owner may free the rows during it; the return
            // then ends the loop without touching rows_ again.
            const rt::Record fields{{"user_token", UserRecord(row->data).text("user_token").value_or("")}};
            callback(CallbackData{CLICK_ITEM_PROFIL, this, fields});
        }
        return;
    }
}

// ---- hiding

void PctObjectifs::hide(const std::string& to)
{
    // A kept context lets a later show bring the same list back; once cleared, show does nothing
    // until setContext is called.
    if (to != DIRECTION_LEFT)
        context_.clear();
    if (loading_) {
        loading_ = false;  // its reply is dropped
        Preloader::hide();
    }
    ActionBadge::hide();
    UserBadge::hide();
    scroller_.stop();
    // A hide within 1.1 s of the rows' building would otherwise turn scrolling on for a screen
    // that is leaving.
    rt::juggler().killDelayedCallsTo({lifeId(), "PctObjectifs::scroll"});
    slideOut(to == DIRECTION_LEFT ? DIRECTION_LEFT : DIRECTION_RIGHT);
}

void PctObjectifs::releaseShowParts()
{
    releaseRows();
    for (ClipPtr& tab : tabs_) {
        if (tab)
            tab->destroy();
        tab.reset();
    }
    if (header_)
        header_->destroy();
    // Emptied as well as destroyed, because buildPasses rebuilds only parts that are null.
    header_.reset();
    if (const ClipPtr& bg = background())
        bg->destroy();
    setBackground(nullptr);
}

void PctObjectifs::destroy()
{
    // Taps stop while the clips still exist, then the parts go, and the base is destroyed last.
    // Giving up the claim frees the single-instance place without waiting for the destructor.
    stopTaps();
    releaseShowParts();
    callback_ = {};
    claim_.giveUp();
    Screen::destroy();
}
