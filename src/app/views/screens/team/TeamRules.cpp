/*
 * Holds the member list's decisions as functions without state: which rows to keep, what texts
 * they show, where the list and button go, and what a tap or a deletion means. Each answer depends
 * only on the arguments, mainly the viewer's role, the level and the row's record. Row roles are
 * upper-cased by roleOf, but viewerRole is compared as given and must arrive in upper case. The
 * activated state runs through most of it: rows below ACTIVE get no delete mark and no tap, and
 * VACANCY changes the motto, the layout and the deletion.
 */
#include "views/screens/team/TeamRules.h"

#include "data/NetworkDataManager.h"
#include "models/UserRecord.h"

#include "runtime/text/TextCase.h"

#include <cmath>

namespace TeamRules {

namespace {

// Design units: the delete zone lies right of this stage x and this close under the
// row's top; the profile zone this close right of the row's left edge.
constexpr double kDeleteZoneLeft = 500, kDeleteZoneDepth = 70, kProfileZoneWidth = 150;

std::string textOf(const rt::Record& row, const char* key)
{
    return UserRecord(row).text(key).value_or("");
}

std::string roleOf(const rt::Record& row)
{
    return rt::upperCase(textOf(row, "role"));
}

// A value that counts: a number other than 0, or a text that is neither empty nor
// a number equal to 0.
std::optional<double> present(const rt::Record& row, const char* key)
{
    if (const rt::Record* number = rt::fieldOf(row, key, rt::Shape::Number)) {
        const double value = number->get<double>();
        return value != 0 ? std::optional(value) : std::nullopt;
    }
    const rt::Record* text = rt::fieldOf(row, key, rt::Shape::Text);
    if (!text || text->get<std::string>().empty())
        return std::nullopt;
    const auto value = numberInText(text->get<std::string>());
    // "0" and "0.0" count as absent and "12" gives 12. Text that holds no number gives NAN:
    // present, but without a usable value, so callers that need a number must test isfinite.
    return value && *value == 0 ? std::nullopt : std::optional(value.value_or(NAN));
}

// For any other level the answer is null, and keep then takes no rows.
const char* keptRole(int level)
{
    switch (level) {
    case 1: return "DC";
    case 2: return "TL";
    case 3: return "GRP";
    default: return nullptr;
    }
}

// A team leader is not a manager in this sense; the rules below name TL separately.
bool isManager(const std::string& role)
{
    return role == "GRP" || role == "CEO";
}

}  // namespace

int activated(const rt::Record& row)
{
    return UserRecord(row).integer("activated");
}

// Works on copies and leaves the reply's records untouched. Anything but an array gives an empty
// result.
KeptRows keep(const rt::Record& list, int level, bool viewerIsRep)
{
    KeptRows kept;
    if (!rt::hasShape(list, rt::Shape::Array))
        return kept;
    const char* wanted = keptRole(level);
    for (const rt::Record& row : list) {
        // Skipped before counting, so a record without a text role leaves no hole in the
        // positions.
        if (!rt::fieldOf(row, "role", rt::Shape::Text))
            continue;
        const std::string role = roleOf(row);
        if (wanted && role == wanted) {
            rt::Record taken = row;
            // Any position from the server is replaced by the place among the kept rows: if only
            // the first and third records match, they get 1 and 2.
            taken["position"] = kept.rows.size() + 1;
            kept.rows.push_back(std::move(taken));
        } else if (level == 1 && viewerIsRep && role == "TL") {
            // The leader goes beside the rows, not among them. If the list names several, the last
            // one wins.
            kept.teamLeader = row;
        }
    }
    return kept;
}

// The first value that counts wins, in the order record, moyenne, score. Zero does not count, so a
// record of 0 falls through to the next field.
std::string points(const rt::Record& row)
{
    if (const auto record = present(row, "record"))
        return textOf(row, "record");
    // Decimals are cut, not rounded: 12.7 shows as 12. A text without a number is skipped here and
    // leaves the choice to score.
    if (const auto mean = present(row, "moyenne"); mean && std::isfinite(*mean))
        return rt::numberText(std::trunc(*mean));
    if (present(row, "score"))
        return textOf(row, "score");
    return "";
}

std::string motto(const rt::Record& row)
{
    const std::string role = roleOf(row);
    const std::string poste = textOf(row, "poste");
    const bool vacancy = activated(row) == VACANCY;
    // Tested before the plain cases, which would otherwise catch a vacant TL or GRP too. A DC is
    // never shown as a vacancy.
    if ((role == "TL" || role == "GRP") && vacancy)
        return "*** " + poste + " ***";
    if (role == "DC" || role == "TL")
        return rt::upperCase(poste) + " -  " + textOf(row, "team_name");
    if (role == "GRP")
        return rt::upperCase(poste) + " -  " + textOf(row, "group_name");
    if (role == "CEO")
        return rt::upperCase(poste);
    return "";
}

Layout layout(const std::string& viewerRole, int level, const std::optional<rt::Record>& header, bool circleUsesGroups)
{
    // kHigh places the button at 130 and the list at 300. kLow moves them to 290 and 420, for
    // levels reached through a person whose badge is shown above.
    constexpr Layout kHigh{std::nullopt, 130, 300}, kLow{std::nullopt, 290, 420}, kNone{};
    // Takes the layout by value, so the constants stay without a label.
    const auto with = [](Layout place, const char* label) {
        place.buttonLabel = label;
        return place;
    };
    // At level 1 a vacant team offers managers no button for adding reps.
    const bool vacantHeader = header && activated(*header) == VACANCY;
    if (viewerRole == "TL" && level == 1)
        return with(kHigh, "team-add-dc-button");
    if (isManager(viewerRole) && level == 1)
        return vacantHeader ? kNone : with(kLow, "team-add-dc-button");
    if (viewerRole == "GRP" && level == 2)
        return with(kHigh, "team-new-tl-button");
    if (viewerRole == "CEO" && level == 2)
        return with(circleUsesGroups ? kLow : kHigh, "team-new-tl-button");
    if (viewerRole == "CEO" && level == 3)
        return with(kHigh, "team-new-resp-group");
    // A rep has no button, only a list top, and that only once the leader is known.
    if (viewerRole == "DC" && header) {
        Layout rep;
        rep.listTop = 300;
        return rep;
    }
    return kNone;
}

std::optional<std::string> addType(const std::string& viewerRole, int level)
{
    // A TL gets this type at any level, while layout gives him a label only at level 1. The caller
    // therefore checks the label first.
    if (viewerRole == "TL" || (isManager(viewerRole) && level == 1))
        return "add_dc";
    if (isManager(viewerRole) && level == 2)
        return "add_tl";
    if (viewerRole == "CEO" && level == 3)
        return "add_grp";
    return std::nullopt;
}

// Each viewer sees the mark only on roles below his own. This decides the graphic alone; rowTap
// judges the tap by its own rules.
bool showsDeleteMark(const std::string& viewerRole, const rt::Record& row)
{
    if (activated(row) < ACTIVE)
        return false;
    const std::string role = roleOf(row);
    if (viewerRole == "TL")
        return role == "DC";
    if (viewerRole == "GRP")
        return role == "DC" || role == "TL";
    if (viewerRole == "CEO")
        return role == "DC" || role == "TL" || role == "GRP";
    return false;
}

// The last value, reloads, is true for a team leader and a group manager: the whole list is
// dropped and fetched again. The other kinds remove just their row.
DeletionPlan plan(Deletion kind, const rt::Record& row)
{
    const std::string user = textOf(row, "user_token");
    switch (kind) {
    case Deletion::Rep:
        return {kind, "team-delete-dc", NetworkDataManager::USER_DELETE_ATC, {{"dest_user_token", user}},
                "team-delegue-supprimer", false};
    case Deletion::TeamLeader:
        return {kind, "team-delete-tl", NetworkDataManager::USER_DELETE_AATC, {{"dest_user_token", user}}, std::nullopt,
                true};
    case Deletion::VacantTeam:
        return {kind, "team-delete-all", NetworkDataManager::TEAM_DELETE,
                {{"team_token", textOf(row, "team_token")}, {"dest_user_token", user}}, "team-superviseur-supprimer",
                false};
    case Deletion::GroupManager:
        return {kind, "team-delete-grp", NetworkDataManager::USER_DELETE_RESP_GRP,
                {{"dest_user_token", user}, {"dest_group_token", textOf(row, "group_token")}},
                "team-responsable-supprimer", true};
    case Deletion::VacantGroup:
        return {kind, "team-delete-all-grp", NetworkDataManager::GROUP_DELETE,
                {{"dest_group_token", textOf(row, "group_token")}, {"dest_user_token", user}}, "team-group-supprimer",
                false};
    }
    // Reached only by a value outside the enumerators, which is possible because the kind is
    // rebuilt from an integer in the confirmation.
    return {kind, "", "", nullptr, std::nullopt, false};
}

RowTapResult rowTap(const std::string& viewerRole, int level, const rt::Record& row, double x, double rowX,
                    double belowTop)
{
    using Kind = RowTapResult::Kind;
    const int state = activated(row);
    if (state < ACTIVE)
        return {};
    // x is measured on the stage and belowTop from the row, both limits excluded: 501 and 69 hit
    // the zone, 500 or 70 miss it.
    const bool inDeleteZone = x > kDeleteZoneLeft && belowTop < kDeleteZoneDepth;
    // Measured from the row's left edge: with the row at 28, x 177 is still inside and 178 is not.
    const bool inProfileZone = x - rowX < kProfileZoneWidth;
    // Comes before any use of the delete zone, so a rep cannot start a deletion.
    if (viewerRole == "DC")
        return {inProfileZone ? Kind::Profile : Kind::Item, std::nullopt};
    const bool repLevel = viewerRole == "TL" || (isManager(viewerRole) && level == 1);
    if (repLevel) {
        // A tap in the delete zone never falls through to the profile or the item, even when the
        // row is not a rep.
        if (inDeleteZone)
            return roleOf(row) == "DC" ? RowTapResult{Kind::Delete, Deletion::Rep} : RowTapResult{};
        return {inProfileZone ? Kind::Profile : Kind::Item, std::nullopt};
    }
    const bool leaders = isManager(viewerRole) && level == 2;
    const bool managers = viewerRole == "CEO" && level == 3;
    if (!leaders && !managers)
        return {};
    // The row's state picks between deleting the person and deleting the vacant team or group. Any
    // other state does nothing here.
    if (inDeleteZone) {
        if (state == ACTIVE)
            return {Kind::Delete, leaders ? Deletion::TeamLeader : Deletion::GroupManager};
        if (state == VACANCY)
            return {Kind::Delete, leaders ? Deletion::VacantTeam : Deletion::VacantGroup};
        return {};
    }
    // Outside the delete zone a vacancy leads to a question, because there is no person to open
    // directly.
    if (state == VACANCY)
        return {leaders ? Kind::TeamVacancy : Kind::GroupVacancy, std::nullopt};
    return {Kind::Item, std::nullopt};
}

rt::Record rowFields(const rt::Record& row)
{
    rt::Record user = row;
    // The nested copy always carries a poste text, empty when the row has none.
    user["poste"] = textOf(row, "poste");
    rt::Record fields = rt::Record::object();
    // Every key is written even when the row lacks it, so receivers find empty text and not a
    // missing field.
    for (const char* key : {"user_token", "circle_token", "team_token", "group_token", "group_name"})
        fields[key] = textOf(row, key);
    fields["data"] = rt::Record{{"user", std::move(user)}};
    return fields;
}

}  // namespace TeamRules
