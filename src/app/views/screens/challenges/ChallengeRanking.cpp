/*
 * Ranks the participants stored in a challenge record, with one tab per kind of participant and a
 * search that runs on that same record. show() prepares tab, header and bar before the slide;
 * showed() then creates the list and starts rebuild(), which goes through takeList() and
 * buildRows() in delayed steps, as does each change of tab. whole_ and shown_ hold pointers into
 * *record_, so they have to be emptied before the record is released. The delayed steps hang on
 * pending_, and replacing it drops those still waiting.
 */
#include "views/screens/challenges/ChallengeRanking.h"

#include "data/ServerUpdate.h"
#include "models/Label.h"
#include "data/User.h"
#include "toolkit/system/AppStage.h"
#include "views/list/HeaderBackZone.h"
#include "views/list/ScrollRules.h"
#include "views/list/TapTolerance.h"
#include "views/preloader/Preloader.h"
#include "views/screens/menu/HomeButton.h"
#include "views/screens/menu/Menu.h"
#include "views/screens/ranking/RankingEntry.h"
#include "views/screens/ranking/RankingRowTap.h"
#include "views/userBadge/ActionBadge.h"

#include "runtime/app/Runtime.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

#include <algorithm>

namespace {

using ChallengeRecord::Column;
using Tab = ChallengeRanking::Tab;

double units(double designUnits)
{
    return designUnits * AppStage::scale();
}

Column columnOf(Tab tab)
{
    switch (tab) {
    case Tab::GroupManagers: return Column::GroupManagers;
    case Tab::TeamLeaders: return Column::TeamLeaders;
    case Tab::Reps: break;
    }
    return Column::Reps;
}

const char* captionFieldOf(Tab tab)
{
    switch (tab) {
    case Tab::GroupManagers: return "rrg_txt";
    case Tab::TeamLeaders: return "tl_txt";
    case Tab::Reps: break;
    }
    return "dc_txt";
}

// In the header's order from left to right, as onHeaderTap divides it.
constexpr Tab kTabs[] = {Tab::GroupManagers, Tab::TeamLeaders, Tab::Reps};

// A user without a role does not count as a rep.
bool isRep()
{
    return rt::lowerCase(User::ROLE().value_or("")) == "dc";
}

std::string lowerText(const rt::Record& entry, const char* key)
{
    return rt::lowerCase(RankingEntry::textOf(entry, key));
}

}  // namespace

// The header's symbol is made once and kept, while its clip is made for each show. The first
// parameter is not used.
ChallengeRanking::ChallengeRanking(int, ComponentCallback callback) : Screen(-1, std::move(callback))
{
    headerSymbol_ = rt::SymbolLibrary::instance().create(HEADER_SYMBOL);
    scheduleReady();
}

ChallengeRanking::~ChallengeRanking() = default;

std::vector<ClipPtr> ChallengeRanking::parts() const
{
    std::vector<ClipPtr> clips;
    for (const ClipPtr& clip : {background(), header_})
        if (clip)
            clips.push_back(clip);
    // The bar exists on the other tabs too, but belongs to the screen's parts only while the reps
    // tab is selected.
    if (bar_ && tab_ == Tab::Reps)
        clips.push_back(bar_->clip());
    return clips;
}

// INTER_GRP offers all three tabs, INTER_TEAM the team leaders and the reps, any other level the
// reps alone. Without a record or a level no tab is offered.
bool ChallengeRanking::offers(Tab tab) const
{
    const std::optional<int> level = record_ ? ChallengeRecord::levelOf(*record_) : std::nullopt;
    switch (tab) {
    case Tab::GroupManagers: return level == ChallengeRecord::INTER_GRP;
    case Tab::TeamLeaders: return level == ChallengeRecord::INTER_GRP || level == ChallengeRecord::INTER_TEAM;
    case Tab::Reps: break;
    }
    return level.has_value();
}

// ---- showing

void ChallengeRanking::show(const std::string& from)
{
    if (!record_)  // nothing to rank: an empty ranking whose back and home still answer
        record_ = std::make_shared<rt::Record>(rt::Record::object());
    // Paused until releaseShowParts() lifts it.
    ServerUpdate::setPause(true);
    Preloader::hide();
    Menu::visible(false);
    hiding_ = false;
    // The order matters: the header is painted for the tab chosen here, and the bar is placed by
    // the header's height.
    chooseTab();
    fillHeader();
    makeBar();
    slideIn(from == DIRECTION_LEFT ? DIRECTION_LEFT : DIRECTION_RIGHT);
}

std::optional<double> ChallengeRanking::buildShowPart()
{
    // A background already there means that nothing is left to build, which the empty result says.
    if (background())
        return std::nullopt;
    auto body = Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create(BODY_SYMBOL));
    body->setWidth(RIGHT());
    // Copies the scale that setWidth has just produced, so the body keeps its proportions.
    body->setScaleY(body->scaleX());
    body->setY(units(BODY_Y));
    body->offsetX = 0;
    setBackground(std::move(body));
    return SHORT_BUILD_STEP_DELAY;
}

// All-teams and between-groups challenges open on their highest level until the user
// picks another tab that they offer.
void ChallengeRanking::chooseTab()
{
    // The tab may be left from an earlier show. INTER_GRP keeps whatever was selected, INTER_TEAM
    // replaces a group managers tab, which it does not offer, and any other case falls back to the
    // reps. After this tab_ has a value.
    const std::optional<int> level = ChallengeRecord::levelOf(*record_);
    if (level == ChallengeRecord::INTER_GRP) {
        if (!tab_)
            tab_ = Tab::GroupManagers;
    } else if (level == ChallengeRecord::INTER_TEAM) {
        if (tab_ != Tab::TeamLeaders && tab_ != Tab::Reps)
            tab_ = Tab::TeamLeaders;
    } else {
        tab_ = Tab::Reps;
    }
}

// The header, as tall as a third of the screen, exists only while shown: the show
// draws it from the symbol as filled.
void ChallengeRanking::makeHeader()
{
    if (rt::DisplayObjectContainer* holder = headerSymbol_->parent())
        holder->removeChild(*headerSymbol_);  // the wrapper of the last header's clip
    header_ = Clip::getClipFromSymbol(headerSymbol_);
    header_->offsetX = 0;
}

void ChallengeRanking::fillHeader()
{
    headerSymbol_->text("title_txt")->setText(rt::upperCase(Label::label("challenge-classements")));
    headerSymbol_->text("nomChallenge_txt")->setText(ChallengeRecord::textOf(*record_, "title"));
    headerSymbol_->text("typeChallenge_txt")->setText(ChallengeRecord::objectiveText(*record_));
    // A tab that is not offered keeps its place but has no caption, and selectTab() ignores taps
    // on it.
    for (const Tab tab : kTabs)
        headerSymbol_->text(captionFieldOf(tab))
            ->setText(offers(tab) ? rt::upperCase(Label::label(ChallengeRecord::captionOf(columnOf(tab)))) : std::string());
    paintTabs();
}

void ChallengeRanking::paintTabs()
{
    for (const Tab tab : kTabs)
        headerSymbol_->text(captionFieldOf(tab))->setTextColor(tab == tab_ ? TAB_ON : TAB_OFF);
    // Within a show the existing clip is redrawn. On a new show there is none yet, so it is made
    // here, after the texts and colours are set.
    if (header_)
        header_->forceRender();
    else
        makeHeader();
}

void ChallengeRanking::makeBar()
{
    bar_.reset();
    RankingSearchBar::Host host;
    host.search = [this](const std::string& text) { search(text); };
    // The bar asks for this when its criteria change the list. Rows and controls go at once, and
    // the new rows are taken and built together after the bar's own delay; the controls come back
    // at the end of the list's slide.
    host.reload = [this](double delay) {
        if (list_)
            list_->clear();
        setControls(false);
        later(delay, [this] {
            takeList();
            buildRows();
        });
    };
    host.dragging = [this](bool on) { setSliding(on); };
    // A rep gets the bar that finds their own position, other users the one with the search.
    bar_ = std::make_unique<RankingSearchBar>(isRep() ? RankingSearchBar::Kind::MyPosition : RankingSearchBar::Kind::Search,
                                              search_, std::move(host));
    bar_->clip()->offsetX = 0;
    placeBar();
}

// A fresh bar in its first state, on screen with its taps while the reps tab is selected.
void ChallengeRanking::putUpNewBar()
{
    makeBar();
    if (tab_ != Tab::Reps)
        return;
    // The new clip missed the screen's slide, so it is given the current x, put on stage and
    // connected to its taps here.
    bar_->clip()->setX(posX());
    bar_->clip()->addToDisplayList(stage());
    listenToTaps({bar_->clip()}, rt::bind(this, &ChallengeRanking::onBarTap));
}

void ChallengeRanking::placeBar()
{
    bar_->clip()->setY(header_->y() + header_->height());
    bar_->followBar();
}

void ChallengeRanking::showed()
{
    Screen::showed();  // the header's and the bar's taps; "showed"
    HomeButton::show(header_);
    list_ = std::make_unique<RankingList>(
        ScrollRules::RANKED_ROWS, RankingList::Style{RankingEntry::SubtitleStyle::TitleAsReceived, true},
        [this] {
            // Rows go just above the screen's lowest part. A negative index is passed on as -1,
            // since adding 1 would turn it into 0, a real position.
            const int index = lowerDisplayListIndex();
            return index < 0 ? -1 : index + 1;
        },
        [this](const Clip& row, double designX) {
            if (const CallbackData result = rowResult(row, designX); !result.type.empty())
                notifyOwner(result);
        },
        [this] { return posX() == 0 && !hiding_; });
    rebuild();
}

// ---- the list

void ChallengeRanking::rebuild()
{
    // The controls stay off until the new rows have slid in, so no tap meets a list that is being
    // replaced.
    setControls(false);
    if (list_)
        list_->clear();
    later(LIST_DELAY, [this] {
        takeList();
        later(ROWS_DELAY, [this] { buildRows(); });
    });
}

// The tab's participants, each given its rank, and those that get rows: the whole
// list, or the window around the person in the search's criteria.
void ChallengeRanking::takeList()
{
    whole_.clear();
    if (rt::Record* users = tab_ ? ChallengeRecord::participantArray(*record_, columnOf(*tab_)) : nullptr)
        for (rt::Record& entry : *users)
            if (entry.is_object())
                whole_.push_back(&entry);
    // The ranks follow the order of the array, starting at 1, and are written into the challenge
    // record itself. Setting both again also undoes the numbering of an earlier window.
    for (std::size_t i = 0; i < whole_.size(); ++i) {
        (*whole_[i])["position"] = i + 1;
        (*whole_[i])["real_position"] = i + 1;
    }
    shown_ = whole_;
    if (!search_.personInForce())
        return;
    std::vector<rt::Record*> window = windowAround(search_.criteria);
    if (window.empty()) {
        // The person is not in this tab (a rep who does not take part): the whole list,
        // and the bar back to its first state.
        resetSearch();
        putUpNewBar();
        return;
    }
    // Within the window "position" counts from 1 while "real_position" keeps the rank in the whole
    // list: a window that starts at the third participant has position 1 and real_position 3 in
    // its first row.
    for (std::size_t i = 0; i < window.size(); ++i)
        (*window[i])["position"] = i + 1;
    shown_ = std::move(window);
}

std::vector<rt::Record*> ChallengeRanking::windowAround(const std::string& userToken) const
{
    const auto found = std::find_if(whole_.begin(), whole_.end(), [&](const rt::Record* entry) {
        return RankingEntry::textOf(*entry, "user_token") == userToken;
    });
    if (found == whole_.end())
        return {};
    const std::size_t at = static_cast<std::size_t>(found - whole_.begin());
    // The comparison comes before the subtraction because the indexes are unsigned and would wrap
    // below 0. If WINDOW_SIDE were 5, index 7 of 20 would give indexes 2 to 12, and index 2 would
    // give 0 to 7: the window is cut at the ends, not shifted.
    const std::size_t first = at > WINDOW_SIDE ? at - WINDOW_SIDE : 0;
    const std::size_t last = std::min(whole_.size(), at + WINDOW_SIDE + 1);
    return {whole_.begin() + static_cast<std::ptrdiff_t>(first), whole_.begin() + static_cast<std::ptrdiff_t>(last)};
}

void ChallengeRanking::buildRows()
{
    if (!header_)
        return;  // hidden meanwhile
    header_->addToDisplayList(stage(), lowerDisplayListIndex() + 1);
    if (bar_ && tab_ == Tab::Reps)
        bar_->clip()->addToDisplayList(stage());
    rt::Record rows = rt::Record::object();
    // Only the first MOST_ROWS entries get a row. Each row holds a copy of its participant under a
    // key "0", "1" and so on, so the list does not depend on the pointers in shown_.
    for (std::size_t i = 0; i < shown_.size() && i < MOST_ROWS; ++i) {
        const rt::Record& entry = *shown_[i];
        rt::Record row{{"position", entry["position"]}, {"real_position", entry["real_position"]}, {"user", entry}};
        for (const char* figure : {"value", "record", "moyenne", "score"})
            if (entry.contains(figure))
                row[figure] = entry[figure];
        rows[std::to_string(i)] = std::move(row);
    }
    list_->build(std::move(rows), BOTTOM());
    later(SLIDE_DELAY, [this] {
        // The rows start below the bottom edge and come to rest under the header. Only after that,
        // and one more delay, do taps and sliding work again.
        list_->slideIn(BOTTOM() + ENTRY_BELOW, units(REST_TOP), SLIDE_TIME,
                       [this] { later(CONTROLS_DELAY, [this] { setControls(true); }); });
    });
}

// ---- search

void ChallengeRanking::search(const std::string& text)
{
    // Searches the whole tab, not just the rows shown. The names are put in lower case but the
    // text is not, so it has to arrive in lower case; an empty text matches everyone.
    rt::Record matches = rt::Record::array();
    for (const rt::Record* entry : whole_)
        if (lowerText(*entry, "firstname").find(text) != std::string::npos
            || lowerText(*entry, "lastname").find(text) != std::string::npos) {
            // A copy, so numbering the matches from 1 leaves the ranks in the challenge record
            // alone.
            rt::Record match = *entry;
            match["position"] = matches.size() + 1;
            matches.push_back(std::move(match));
        }
    // The matches are wrapped like a server reply, the form in which the bar takes its results.
    bar_->searchReplied({{"success", true}, {"response", {{"users", std::move(matches)}}}});
}

void ChallengeRanking::resetSearch()
{
    search_.reset();
    if (bar_)
        bar_->disposeField();
}

// ---- taps

void ChallengeRanking::setControls(bool on)
{
    // This flag gates the header's and the bar's taps. The bar's dragging callback calls
    // setSliding() alone, which stops the list without blocking those taps.
    controlsOn_ = on;
    setSliding(on);
}

void ChallengeRanking::setSliding(bool on)
{
    // There is no list before showed() or after releaseShowParts().
    if (!list_)
        return;
    if (on)
        list_->scroller().registerSlidingEvents();
    else
        list_->scroller().unregisterSlidingEvents();
}

void ChallengeRanking::addTouchHandlers()
{
    listenToTaps({header_}, rt::bind(this, &ChallengeRanking::onHeaderTap));
    if (bar_)
        listenToTaps({bar_->clip()}, rt::bind(this, &ChallengeRanking::onBarTap));
}

void ChallengeRanking::onBarTap(GestureData& tap)
{
    if (controlsOn_ && posX() == 0 && TapTolerance::STANDARD.accepts(tap) && tab_ == Tab::Reps)
        bar_->tapped(tap);
}

void ChallengeRanking::onHeaderTap(GestureData& tap)
{
    if (!controlsOn_ || posX() != 0 || !TapTolerance::STANDARD.accepts(tap))
        return;
    // Tested before the tabs, so a tap in the back corner is never taken for a tab.
    if (HeaderBackZone::CORNER.contains(tap, *header_)) {
        notifyOwner(CLICK_BACK);
        return;
    }
    // Measured from the header's corner. The tabs fill its lower third, split in three by width:
    // on a header 900 by 300, a tap at y 250 selects the reps at x 700, the team leaders at x 400
    // and the group managers at x 100, while y 150 does nothing.
    const double x = tap.actualTouchPosition.x - header_->x(), y = tap.actualTouchPosition.y - header_->y();
    if (y <= header_->height() * 0.66)
        return;
    if (x > header_->width() * 0.66)
        selectTab(Tab::Reps);
    else if (x > header_->width() * 0.33)
        selectTab(Tab::TeamLeaders);
    else
        selectTab(Tab::GroupManagers);
}

void ChallengeRanking::selectTab(Tab tab)
{
    if (tab == tab_ || !offers(tab))
        return;
    // Set first, because putUpNewBar(), paintTabs() and the rebuild all read it. The search is
    // reset before the new bar is made, so one tab's criteria do not carry over to the next.
    tab_ = tab;
    resetSearch();
    putUpNewBar();
    paintTabs();
    rebuild();
}

CallbackData ChallengeRanking::rowResult(const Clip& row, double designX) const
{
    const rt::Record* entry = rt::fieldOf(row.data, "user", rt::Shape::Object);
    // A result with an empty type means that the tap does nothing; the list's tap callback tests
    // for it.
    if (!entry)
        return {};
    const rt::Record fields{{"user_token", RankingEntry::textOf(*entry, "user_token")},
                            {"data", *entry},
                            {"challenge_token", ChallengeRecord::textOf(*record_, "challenge_token")}};
    // The avatar opens the profile whatever the participant's role. Beyond it only rows with the
    // role "DC" react, with the actions if the viewer may open them and the profile if not.
    if (designX < RankingRowTap::AVATAR_ZONE)
        return {RankingRowTap::CLICK_ITEM_PROFILE, nullptr, fields};
    if (rt::upperCase(RankingEntry::textOf(*entry, "role")) != "DC")
        return {};
    const bool follows = RankingRowTap::mayOpenActions(RankingRowTap::Viewer::signedIn(), *entry);
    return {follows ? RankingRowTap::CLICK_ITEM_ACTIONS : RankingRowTap::CLICK_ITEM_PROFILE, nullptr, fields};
}

void ChallengeRanking::later(double seconds, std::function<void()> step)
{
    rt::juggler().delayedCall(seconds, rt::Callback<>(*pending_, "ChallengeRanking::later", std::move(step)));
}

// ---- hiding

void ChallengeRanking::moveWith(double px, double)
{
    if (!isShowed())
        return;
    for (const ClipPtr& clip : {background(), header_})
        if (clip)
            clip->setX(px + clip->offsetX);
}

void ChallengeRanking::hide(const std::string& to)
{
    // From here on the list is told that the screen is not in place, even while posX() is still 0.
    hiding_ = true;
    // The steps of a rebuild still pending build nothing on a hidden screen.
    pending_ = std::make_unique<rt::Trackable>();
    setControls(false);
    if (list_)
        list_->clear();
    ActionBadge::hide();
    resetSearch();
    // These point into the record, so they are emptied before it may be released below.
    whole_.clear();
    shown_.clear();
    // Leaving to the right forgets the challenge; any other direction keeps it for the next show.
    if (to == DIRECTION_RIGHT)
        record_.reset();
    slideOut(to == DIRECTION_RIGHT ? DIRECTION_RIGHT : DIRECTION_LEFT);
}

// Also called by destroy(), possibly with nothing on show, hence the null checks.
void ChallengeRanking::releaseShowParts()
{
    list_.reset();
    bar_.reset();
    whole_.clear();
    shown_.clear();
    if (const ClipPtr& bg = background())
        bg->destroy();
    setBackground(nullptr);
    if (header_)
        header_->destroy();
    header_.reset();
    ServerUpdate::setPause(false);
}

void ChallengeRanking::destroy()
{
    // Dropped first, so no delayed step can run on the list and header released below.
    pending_ = std::make_unique<rt::Trackable>();
    stopTaps();
    releaseShowParts();
    record_.reset();
    claim_.giveUp();
    Screen::destroy();
}
