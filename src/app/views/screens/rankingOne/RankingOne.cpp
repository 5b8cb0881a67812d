/*
 * Fills in what the shared ranking screen leaves to its subclasses: title, tabs, measure menu,
 * bar, request parameters, row layout and the result of a tap. Most of these answers are worked
 * out from `context` and `level` at each call, so a change of either shows in whatever is asked
 * next. A reply starts a chain of delayed steps in rowsArrived, which builds the rows, slides them
 * in and places the badges and the bar. A tapped row is turned by rowResult into the record handed
 * to the navigation.
 */
#include "views/screens/rankingOne/RankingOne.h"

#include "data/NetworkDataManager.h"
#include "data/User.h"
#include "models/Label.h"
#include "toolkit/system/AppStage.h"
#include "views/list/ScrollRules.h"
#include "views/screens/ranking/RankingRowTap.h"
#include "views/screens/rankingOne/RankingOnePointsActionsMenu.h"
#include "views/userBadge/ActionBadge.h"

#include "runtime/app/Runtime.h"
#include "runtime/text/TextCase.h"

namespace {

// Seconds of the steps from a reply to the rows at rest.
constexpr double kBuildDelay = 0.2;
// This delay, kBadgeDelay and kActionBadgeDepthDelay count from the building of the rows, itself
// kBuildDelay after the reply: the slide starts 0.2 + 0.1 = 0.3 s after it.
constexpr double kSlideDelay = 0.1;
constexpr double kSlideTime = 1;
constexpr double kControlsDelay = 0.1;
constexpr double kBadgeDelay = 0.2;
constexpr double kActionBadgeDepthDelay = 0.8;
// Counts from arrived(), independently of the reply.
constexpr double kActionBadgeDelay = 0.6;
constexpr double kActionBadgeY = 250;

}  // namespace

RankingOne::RankingOne(int, ComponentCallback callback)
    : RankingScreen(std::move(callback), {RankingEntry::SubtitleStyle::UpperCaseTitle, false})
{
    // Virtual calls made from this body reach the overrides of this class; from the base
    // constructor they would not.
    buildOnce();
    scheduleReady();
}

std::string RankingOne::rankingMode()
{
    return modeOf(instance());
}

void RankingOne::setRankingMode(const std::string& mode)
{
    if (RankingOne* ranking = instance())
        ranking->selectMode(mode);
}

void RankingOne::setRankingMode(double positionX)
{
    if (RankingOne* ranking = instance())
        ranking->selectModeUnder(positionX);
}

void RankingOne::destroy()
{
    // The tokens declared in this class are unknown to the base, so they are reset here. The claim
    // is given up last, after the base has torn the screen down.
    groupToken.reset();
    fonctionToken.clear();
    RankingScreen::destroy();
    claim_.giveUp();
}

std::string RankingOne::title() const
{
    // The context wins over the level: a job-function or product ranking keeps its title at every
    // level.
    if (context == BY_FONCTION)
        return Label::label("ranking-fonction");
    if (context == BY_TYPE_ACTION)
        return Label::label("ranking-types-action");
    if (level >= 3)
        return Label::label("ranking-resp-grp");
    return Label::label(level == 2 ? "ranking-superviseur" : "ranking-delegue");
}

std::array<std::string, 4> RankingOne::periodTabs() const
{
    std::array<std::string, 4> tabs;
    const auto codes = User::PERIOD_CODES();
    // Fewer than four codes leave the remaining tabs empty; codes after the fourth are ignored.
    for (std::size_t i = 0; i < tabs.size() && i < codes.size(); ++i)
        tabs[i] = codes[i];
    return tabs;
}

std::unique_ptr<PointsActionsMenu> RankingOne::makeMeasureMenu()
{
    // A product ranking has no measure to choose. rankingParams and rowResult therefore fall back
    // on ACTIONS instead of a menu's code.
    if (context == BY_TYPE_ACTION)
        return nullptr;
    const bool extended = context == BY_POINTS_OR_ACTIONS && level > 1;
    // The context must be set before the menu is built, because the constructor takes no context
    // argument.
    RankingOnePointsActionsMenu::setContext(extended ? PointsActionsMenu::CONTEXT_EXTENDED
                                                     : RankingOnePointsActionsMenu::CONTEXT_NOTMAL);
    return std::make_unique<RankingOnePointsActionsMenu>(measureCallback(), measure());
}

std::optional<RankingSearchBar::Kind> RankingOne::barKind() const
{
    if (context != BY_FONCTION)
        return std::nullopt;
    // A rep gets a bar only at level 3, the my-position one; the other roles get the search from
    // level 2. At level 2 a "TL" can search while a "DC" has no bar.
    const bool rep = RankingRowTap::Viewer::signedIn().role == "DC";
    if (!rep && level > 1)
        return RankingSearchBar::Kind::Search;
    if (rep && level > 2)
        return RankingSearchBar::Kind::MyPosition;
    return std::nullopt;
}

const ScrollRule& RankingOne::scrollRule() const
{
    return context == BY_FONCTION ? ScrollRules::RANKED_ROWS_TALL : ScrollRules::RANKED_ROWS;
}

double RankingOne::restTop() const
{
    // For a product ranking under a badge, rowsArrived replaces this value with 500 before it
    // builds the rows.
    if (rt::hasShape(userBadgeData, rt::Shape::Object))
        return 450;
    return context == BY_POINTS_OR_ACTIONS ? 400 : 430;
}

std::string RankingOne::rankingAction() const
{
    return NetworkDataManager::RANKING_LIST;
}

rt::Record RankingOne::rankingParams() const
{
    // Both `produitToken` and `fonctionToken` are sent in every context; the `context` field tells
    // which ranking is wanted.
    return {{"rankingMode", mode()},
            {"type", context == BY_TYPE_ACTION ? std::string(PointsActionsMenu::ACTIONS) : measureCode()},
            {"period", period()},
            {"teamToken", RankingEntry::tokenOrNull(teamToken)},
            {"circleToken", RankingEntry::tokenOrNull(circleToken)},
            {"destUserToken", RankingEntry::tokenOrNull(destUserToken)},
            {"groupToken", RankingEntry::tokenOrNull(groupToken)},
            {"context", context},
            {"produitToken", produitToken},
            {"fonctionToken", fonctionToken},
            {"level", level},
            {"search_criteria", search().criteria}};
}

std::string RankingOne::searchAction() const
{
    return context == BY_FONCTION ? NetworkDataManager::USER_SEARCH_USER_BY_FONCTION
                                  : NetworkDataManager::USER_SEARCH_USER;
}

rt::Record RankingOne::searchParams(const std::string& text) const
{
    // A job-function search sends level 4 whatever the screen's own level, and only then adds the
    // job-function token.
    rt::Record params{{"search_team_token", RankingEntry::tokenOrNull(teamToken)},
                      {"search_group_token", RankingEntry::tokenOrNull(groupToken)},
                      {"search_circle_token", RankingEntry::tokenOrNull(circleToken)},
                      {"search_value", text},
                      {"search_level", context == BY_FONCTION ? 4 : level}};
    if (context == BY_FONCTION)
        params["search_fonction_token"] = fonctionToken;
    return params;
}

void RankingOne::arrived()
{
    if (context == BY_POINTS_OR_ACTIONS)
        return;
    later(kActionBadgeDelay, "RankingOne::actionBadge", [this] {
        // The index is looked up when the delay ends, not when it is set. The badge goes one place
        // above the header, or gets -1 when the header is missing or not in the display list.
        const int index = header() ? header()->displayListIndex() : -1;
        ActionBadge::show({{"label", actionLabel}}, index < 0 ? -1 : index + 1, kActionBadgeY * AppStage::scale());
    });
}

void RankingOne::rowsArrived(const rt::Record&)
{
    // With the reply at 0 s, the rows are built at 0.2, start sliding at 0.3, the person's badge
    // comes at 0.4 and the action badge changes depth at 1.0. The inner delays are set inside this
    // step so that none can run before the rows exist.
    later(kBuildDelay, "RankingOne::rows", [this] {
        const bool badge = rt::hasShape(userBadgeData, rt::Shape::Object);
        // Set before buildRows, so that the rows are built with the rest position that leaves room
        // for the badge.
        if (badge)
            setRestTop(context == BY_TYPE_ACTION ? 500 : 450);
        buildRows();
        const int headerIndex = header() ? header()->displayListIndex() : -1;
        later(kSlideDelay, "RankingOne::slide", [this] { slideRowsIn(BOTTOM(), kSlideTime, kControlsDelay); });
        // Uses the header's index as it was when the rows were built, and does nothing when the
        // action badge does not exist or the header had no index.
        later(kActionBadgeDepthDelay, "RankingOne::actionBadgeDepth", [headerIndex] {
            if (ActionBadge::existing() && headerIndex >= 0)
                ActionBadge::addToDisplayList(*AppStage::stage(), headerIndex);
        });
        if (badge) {
            later(kBadgeDelay, "RankingOne::userBadge",
                  [this] { showUserBadge(context == BY_TYPE_ACTION ? 300 : USER_BADGE_Y); });
            dropBar(BAR_Y_UNDER_BADGE, context == BY_TYPE_ACTION ? 0.2 : 0.4);
        } else {
            dropBar(BAR_Y, 0.4);
        }
    });
}

CallbackData RankingOne::rowResult(const Clip& row, double designX) const
{
    // Works on a copy, so the additions below do not alter the row. A row without a user object
    // gets an empty one, which lets the text fields be read without a special case.
    rt::Record data = row.data;
    rt::Record user = rt::hasShape(data["user"], rt::Shape::Object) ? data["user"] : rt::Record::object();
    user["poste"] = RankingEntry::textOf(user, "poste");
    data["user"] = user;
    data["period"] = period();
    data["mode"] = measureMenu() ? measureCode() : std::string(PointsActionsMenu::ACTIONS);

    CallbackData result;
    // The type depends on who is signed in, whose row it is and where it was tapped, so `designX`
    // must be in design units like AVATAR_ZONE.
    result.type = RankingRowTap::rankingOneType(RankingRowTap::Viewer::signedIn(), user, designX);
    result.fields = {{"type", result.type},
                     {"user_token", RankingEntry::textOf(user, "user_token")},
                     {"group_name", RankingEntry::textOf(row.data, "group_name")}};
    // The product goes along only when a rep's row is tapped at or right of the avatar zone's
    // limit in a product ranking; otherwise the field is absent.
    const bool repBeyondAvatar = designX >= RankingRowTap::AVATAR_ZONE &&
                                 rt::upperCase(RankingEntry::textOf(user, "role")) == "DC";
    if (context == BY_TYPE_ACTION && repBeyondAvatar)
        result.fields["produitToken"] = produitToken;
    result.fields["data"] = std::move(data);
    return result;
}

void RankingOne::forgetDrillDown()
{
    RankingScreen::forgetDrillDown();
    // `groupToken` is not touched here; only destroy resets it in this class.
    fonctionToken.clear();
}
