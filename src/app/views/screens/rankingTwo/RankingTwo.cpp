/*
 * Fills in the shared ranking screen for rankings of all reps, by region and by team. The context
 * picks the title, the menu, the bar and the request, with the level deciding where the context
 * leaves a choice. Each reply also brings the person at the head of the list: rowsArrived stores
 * that record first, and the delayed steps after it decide from it whether a badge and a bar
 * appear. A mode chosen through the static setter waits in `pendingMode_` until the next screen is
 * constructed.
 */
#include "views/screens/rankingTwo/RankingTwo.h"

#include "data/NetworkDataManager.h"
#include "models/Label.h"
#include "views/list/ScrollRules.h"
#include "views/screens/ranking/RankingRowTap.h"
#include "views/screens/rankingTwo/RankingTwoPointsActionsMenu.h"

#include "runtime/text/TextCase.h"

#include <map>

namespace {

// Seconds of the steps from a reply to the rows at rest.
constexpr double kTakeDelay = 0.3;
// The delays are nested: with the reply at 0 s the rows are built at 0.3 + 0.2 = 0.5, the badge
// comes at 0.6, and the slide runs from 1.4 to 2.6.
constexpr double kBuildDelay = 0.2;
constexpr double kBadgeDelay = 0.1;
constexpr double kBarDelay = 0.4;
constexpr double kSlideDelay = 0.9;
constexpr double kSlideTime = 1.2;
constexpr double kControlsDelay = 0.2;
// Pixels below the screen from which the rows slide in.
constexpr double kSlideFromBelow = 200;
constexpr double kRestTopUnderBadge = 520;

// The word that replaces a person's job title in the row result.
std::string roleWord(const std::string& role)
{
    // The role is upper-cased before the lookup, so "tl" and "TL" give the same word. An unknown
    // or empty role gives an empty string.
    static const std::map<std::string, const char*> words{
        {"DC", "delegue_tmpl"}, {"TL", "superviseur_tmpl"}, {"GRP", "respgrp_tmpl"}, {"CEO", "directeur_tmpl"}};
    const auto word = words.find(rt::upperCase(role));
    return word == words.end() ? std::string() : rt::upperCase(Label::label(word->second));
}

}  // namespace

RankingTwo::RankingTwo(int, ComponentCallback callback)
    : RankingScreen(std::move(callback), {RankingEntry::SubtitleStyle::TitleAsReceived, true})
{
    buildOnce();
    // Comes after buildOnce, as selecting a mode acts on what the page has built. The stored mode
    // is not cleared, so it also applies to screens built later.
    if (!pendingMode_.empty())
        selectMode(pendingMode_);
    scheduleReady();
}

std::string RankingTwo::rankingMode()
{
    return modeOf(instance());
}

void RankingTwo::setRankingMode(const std::string& mode)
{
    // A screen already built keeps its mode, so rankingMode() does not return this value until
    // another screen has been constructed.
    pendingMode_ = mode;
}

void RankingTwo::destroy()
{
    // The region is reset here because the base does not know it; the claim is released only after
    // the base teardown.
    regionToken.reset();
    RankingScreen::destroy();
    claim_.giveUp();
}

std::string RankingTwo::title() const
{
    // All reps wins over any level, and the region context over the level. The team context reads
    // as group managers at level 3 and as team leaders otherwise.
    const char* word = "superviseurs_tmpl";
    if (context == BY_ALL_DELEGUES)
        word = "delegues_tmpl";
    else if (context == BY_REGION || level == 3)
        word = "respgrps_tmpl";
    return Label::label("ranking-title") + " " + Label::label(word);
}

std::array<std::string, 4> RankingTwo::periodTabs() const
{
    return {"s", "m", "t", "a"};
}

std::unique_ptr<PointsActionsMenu> RankingTwo::makeMeasureMenu()
{
    // Set before construction, since the menu's constructor has no parameter for it. Every context
    // but all reps gets the extended menu.
    RankingTwoPointsActionsMenu::setContext(context == BY_ALL_DELEGUES ? PointsActionsMenu::CONTEXT_NORMAL
                                                                       : PointsActionsMenu::CONTEXT_EXTENDED);
    return std::make_unique<RankingTwoPointsActionsMenu>(measureCallback(), measure());
}

std::optional<RankingSearchBar::Kind> RankingTwo::barKind() const
{
    if (context != BY_ALL_DELEGUES)
        return std::nullopt;
    // Only the ranking of all reps has a bar: search for other roles from level 2, my position for
    // a rep at level 3, nothing at level 1.
    const bool rep = RankingRowTap::Viewer::signedIn().role == "DC";
    if (!rep && level > 1)
        return RankingSearchBar::Kind::Search;
    if (rep && level > 2)
        return RankingSearchBar::Kind::MyPosition;
    return std::nullopt;
}

const ScrollRule& RankingTwo::scrollRule() const
{
    return ScrollRules::RANKED_ROWS;
}

double RankingTwo::restTop() const
{
    // Under a badge, rowsArrived moves the rest position to kRestTopUnderBadge before the rows are
    // built.
    if (rt::hasShape(userBadgeData, rt::Shape::Object))
        return 300;
    return context == BY_ALL_DELEGUES ? 330 : 300;
}

std::string RankingTwo::rankingAction() const
{
    // All reps have a request of their own; regions and teams share one and are told apart by the
    // `context` parameter.
    return context == BY_ALL_DELEGUES ? NetworkDataManager::RANKING_LIST_ALL_DELEGUES : NetworkDataManager::RANKING_LIST;
}

rt::Record RankingTwo::rankingParams() const
{
    return {{"rankingMode", mode()},
            {"type", measureCode()},
            {"period", period()},
            {"teamToken", RankingEntry::tokenOrNull(teamToken)},
            {"circleToken", RankingEntry::tokenOrNull(circleToken)},
            {"destUserToken", RankingEntry::tokenOrNull(destUserToken)},
            {"groupToken", RankingEntry::tokenOrNull(regionToken)},
            {"context", context},
            {"produitToken", produitToken},
            {"level", level},
            {"search_criteria", search().criteria}};
}

std::string RankingTwo::searchAction() const
{
    return NetworkDataManager::USER_SEARCH_USER;
}

rt::Record RankingTwo::searchParams(const std::string& text) const
{
    return {{"search_team_token", RankingEntry::tokenOrNull(teamToken)},
            {"search_group_token", RankingEntry::tokenOrNull(regionToken)},
            {"search_circle_token", RankingEntry::tokenOrNull(circleToken)},
            {"search_value", text},
            {"search_level", level}};
}

int RankingTwo::rowEntryIndex() const
{
    // Gives -1 while there is no header.
    return header() ? header()->displayListIndex() : -1;
}

void RankingTwo::rowsArrived(const rt::Record& response)
{
    const rt::Record* head = rt::fieldOf(response, "head_user", rt::Shape::Object);
    // Overwritten at every reply: without a `head_user` object it becomes null, so the badge of
    // the previous list's person does not come back. The steps below read this member and not
    // `response`, a reference that may no longer be valid when they run.
    userBadgeData = head ? *head : rt::Record(nullptr);
    later(kTakeDelay, "RankingTwo::take", [this] {
        later(kBuildDelay, "RankingTwo::rows", [this] {
            const bool badge = rt::hasShape(userBadgeData, rt::Shape::Object);
            // The rest position has to change before buildRows. Without a badge it is left alone,
            // and the bar is not dropped either.
            if (badge)
                setRestTop(kRestTopUnderBadge);
            buildRows();
            if (badge) {
                later(kBadgeDelay, "RankingTwo::userBadge", [this] { showUserBadge(USER_BADGE_Y); });
                dropBar(BAR_Y_UNDER_BADGE, kBarDelay);
            }
            later(kSlideDelay, "RankingTwo::slide",
                  [this] { slideRowsIn(BOTTOM() + kSlideFromBelow, kSlideTime, kControlsDelay); });
        });
    });
}

CallbackData RankingTwo::rowResult(const Clip& row, double designX) const
{
    rt::Record data = row.data;
    rt::Record user = rt::hasShape(data["user"], rt::Shape::Object) ? data["user"] : rt::Record::object();
    // Kept before `poste` is overwritten, so that the tap type is decided on the person as
    // received, while the navigation gets the role word.
    const rt::Record person = user;
    user["poste"] = roleWord(RankingEntry::textOf(user, "role"));
    data["user"] = user;
    data["period"] = period();
    data["mode"] = measureCode();

    CallbackData result;
    result.type = RankingRowTap::rankingTwoType(RankingRowTap::Viewer::signedIn(), person, context, designX);
    result.fields = {{"type", result.type}, {"user_token", RankingList::userTokenOf(row.data)}};
    result.fields["data"] = std::move(data);
    return result;
}
