/*
 * Keeps a manager's board figures between server replies and decides whether a reply changes the
 * board. `receive` first compares counts and totals with the kept ones, and only on a difference,
 * or after a new period, replaces the figures and the histogram record. Best entries and the
 * progression are taken from every reply. Figures pass through `figureOf` on their way in, so the
 * kept ones are plain numbers and a missing one is 0. The role decides which counts are kept and
 * which parts of a reply are read.
 */
#include "views/screens/dashboard/ManagerBoard.h"

#include "views/screens/dashboard/BoardFields.h"

#include "models/Label.h"
#include "models/UserRecord.h"

#include "runtime/text/TextCase.h"

#include <initializer_list>
#include <utility>

namespace {

// Rows stand in the order of `BoardMeasure`, because `keysOf` finds them by position. Sales is the
// odd one: its wire name is "actions".
constexpr std::array<MeasureKeys, 3> MEASURE_KEYS = {{
    {"sales", "actions", "actions", "sales"},
    {"points", "points", "points", "points"},
    {"groseilles", "groseilles", "groseilles", "groseilles"},
}};

std::string keyed(std::string_view name, BoardMeasure measure)
{
    // For Sales, "current" becomes "current_actions".
    return std::string(name) + "_" + std::string(keysOf(measure).wireSuffix);
}

const rt::Record& emptyObject()
{
    // Static, so that the reference `receive` holds stays valid after the call.
    static const rt::Record empty = rt::Record::object();
    return empty;
}

// A figure of `object` as a number: a number as delivered, true 1, a numeric text its
// number, anything else (other text, false, null, of another shape, missing, or no
// object at all) 0, so that no figure shows as it came ("12x").
rt::Record figureOf(const rt::Record* object, std::string_view key)
{
    const auto value = object ? rt::field(*object, key) : std::nullopt;
    if (!value)
        return 0;
    // Handled apart because `numberOfFigure` takes only numbers and texts; without this step true
    // would end up as 0.
    if (value->is_boolean())
        return value->get<bool>() ? 1 : 0;
    return numberOfFigure(*value).value_or(0);
}

rt::Record figureAt(const rt::Record& record, std::initializer_list<std::string_view> path, std::string_view key)
{
    return figureOf(objectAt(record, path), key);
}

std::optional<std::string> textOf(const rt::Record* entry, std::string_view key)
{
    // Only a text counts as a name. A number or null gives nothing, which differs from an empty
    // text: callers test the two separately.
    const rt::Record* text = entry ? rt::fieldOf(*entry, key, rt::Shape::Text) : nullptr;
    return text ? std::optional(text->get<std::string>()) : std::nullopt;
}

std::string bestRepPlaceholder(ManagerRole role)
{
    const std::string best = rt::upperCase(Label::label("ceo-label-best-fm"));
    return best + " " + (role == ManagerRole::TeamLeader ? "REP" : rt::upperCase(Label::label("ceo-label-rep")));
}

std::string bestTeamPlaceholder()
{
    return rt::upperCase(Label::label("ceo-label-best-f")) + " " + rt::upperCase(Label::label("ceo-label-equipe"));
}

}  // namespace

const MeasureKeys& keysOf(BoardMeasure measure)
{
    // The enum starts at 1, so Stars, 3, reads row 2. A value outside 1 to 3 would read outside
    // the table.
    return MEASURE_KEYS[static_cast<std::size_t>(measure) - 1];
}

rt::Record reportedToken(const rt::Record& token)
{
    if (token.is_number())
        return rt::toText(token);
    if (token.is_string() && token.get_ref<const std::string&>() != "null")
        return token;
    return nullptr;
}

std::optional<double> numberOfFigure(const rt::Record& figure)
{
    if (figure.is_number())
        return figure.get<double>();
    if (figure.is_string())
        return numberInText(figure.get_ref<const std::string&>());
    return std::nullopt;
}

bool looselyEqual(const rt::Record& a, const rt::Record& b)
{
    const auto numberA = numberOfFigure(a);
    const auto numberB = numberOfFigure(b);
    // Both sides must read as numbers for this test: 12 and "12" are equal here, while "" and 0 go
    // on to the plain comparison and differ.
    if (numberA && numberB)
        return *numberA == *numberB;
    return a == b;
}

ManagerBoard::ManagerBoard(ManagerRole role) : role_(role)
{
    const std::string repPlaceholder = bestRepPlaceholder(role);
    const std::string teamPlaceholder = bestTeamPlaceholder();
    // The start tokens are empty texts, not null, and `reportedToken` passes them on unchanged
    // until a reply has been taken.
    for (auto& figures : figures_) {
        figures.bestRep = {repPlaceholder, "", "", 0};
        figures.bestTeam = {teamPlaceholder, "", "", 0};
    }
    if (teamLeader()) {
        // Only the team leader's Stars row starts with a label of its own; the other two measures
        // keep the common placeholder.
        figures_[index(BoardMeasure::Stars)].bestRep.firstname = Label::label("stars_tmpl") + " REP";
        const std::array<const char*, 3> lastnames = {"s", "p", "g"};
        for (const BoardMeasure measure : BOARD_MEASURES)
            progression_[index(measure)] = {"Best progression", lastnames[index(measure)], 0, 0, 0};
    }
}

bool ManagerBoard::receive(const rt::Record& board, BoardMeasure selected)
{
    const rt::Record* delivered = rt::fieldOf(board, "stats", rt::Shape::Object);
    const rt::Record& stats = delivered ? *delivered : emptyObject();
    // Every test runs: each keeps what it compared.
    const bool countsChanged = takeCounts(board, selected);
    // Reads and clears the flag in one step, so a change of period forces exactly one reply to
    // count as changed.
    const bool newPeriod = std::exchange(periodChanged_, false);
    // Must run before `keepFigures`, which overwrites the totals compared here. `totalsDiffer`
    // stores nothing, so the `||` may skip what follows it; `takeCounts` does store, and so was
    // called beforehand.
    const bool changed = totalsDiffer(stats) || countsChanged || newPeriod;
    // Records and averages don't take part in the test. If a reply alters only a record while
    // counts and totals stay the same, the new record is not kept until a later reply counts as
    // changed.
    if (changed) {
        keepFigures(stats);
        // A reply without a histogram clears the kept one to null, and `Histogram::draw` does
        // nothing with null.
        histo_ = rt::field(board, "histo").value_or(nullptr);
    }
    takeBestReps(stats);
    if (!teamLeader())
        takeBestTeams(stats);
    else
        takeProgression(board);
    return changed;
}

const rt::Record& ManagerBoard::reps() const
{
    // `takeCounts` fills just one of the two structures, depending on the role; the other stays at
    // its zeros.
    return teamLeader() ? position_.reps : counts_.reps;
}

rt::Record ManagerBoard::bestRepToken(BoardMeasure measure) const
{
    return reportedToken(figures(measure).bestRep.userToken);
}

rt::Record ManagerBoard::bestTeamToken(BoardMeasure measure) const
{
    return reportedToken(figures(measure).bestTeam.teamToken);
}

rt::Record ManagerBoard::bestTeamUserToken(BoardMeasure measure) const
{
    return reportedToken(figures(measure).bestTeam.userToken);
}

bool ManagerBoard::takeCounts(const rt::Record& board, BoardMeasure selected)
{
    const rt::Record reps = figureAt(board, {}, "reps");
    const rt::Record teams = figureAt(board, {}, "teams");
    if (teamLeader()) {
        // The position is read for the selected measure, so a new selection alone can make a reply
        // count as changed: with position 3 kept under Points, a reply giving 5 for Sales differs
        // even if the server's rankings stood still.
        const rt::Record position = figureAt(board, {}, keyed("position", selected));
        if (looselyEqual(reps, position_.reps) && looselyEqual(teams, position_.teams)
            && looselyEqual(position, position_.position))
            return false;
        position_ = {position, teams, reps};
        return true;
    }
    if (looselyEqual(reps, counts_.reps) && looselyEqual(teams, counts_.teams))
        return false;
    counts_ = {reps, teams};
    return true;
}

bool ManagerBoard::totalsDiffer(const rt::Record& stats) const
{
    for (const BoardMeasure measure : BOARD_MEASURES) {
        const MeasureFigures& kept = figures(measure);
        // The two totals are keyed differently: for Sales the current one is "current_actions"
        // under actions and current, the past one plain "actions" under prev. `keepFigures` must
        // read the same places, or every reply would seem changed.
        if (!looselyEqual(figureAt(stats, {"actions", "current"}, keyed("current", measure)), kept.score)
            || !looselyEqual(figureAt(stats, {"prev"}, keysOf(measure).wireSuffix), kept.scorePast))
            return true;
    }
    return false;
}

void ManagerBoard::keepFigures(const rt::Record& stats)
{
    // The team leader's feed keys the best rep's record and average by their own
    // names; the others' feeds key them like the current figures.
    const char* bestRecordKey = teamLeader() ? "record" : "current";
    const char* bestAverageKey = teamLeader() ? "moyenne" : "current";
    for (const BoardMeasure measure : BOARD_MEASURES) {
        MeasureFigures& kept = figures_[index(measure)];
        kept.score = figureAt(stats, {"actions", "current"}, keyed("current", measure));
        kept.scorePast = figureAt(stats, {"prev"}, keysOf(measure).wireSuffix);
        kept.record = figureAt(stats, {"actions", "record"}, keyed("record", measure));
        kept.average = figureAt(stats, {"actions", "moyenne"}, keyed("moyenne", measure));
        // For Sales the team leader's key is "record_actions" and the other roles' is
        // "current_actions", both under best_rep and record.
        kept.bestRepRecord = figureAt(stats, {"best_rep", "record"}, keyed(bestRecordKey, measure));
        kept.bestRepAverage = figureAt(stats, {"best_rep", "moyenne"}, keyed(bestAverageKey, measure));
        // For a team leader these two stay at their starting 0, as `receive` doesn't take best
        // teams for that role either.
        if (!teamLeader()) {
            kept.bestTeamRecord = figureAt(stats, {"best_team", "record"}, keyed("current", measure));
            kept.bestTeamAverage = figureAt(stats, {"best_team", "moyenne"}, keyed("current", measure));
        }
    }
}

void ManagerBoard::takeBestReps(const rt::Record& stats)
{
    // Collected apart first, so that a bad entry for the last measure can't leave the first two
    // already replaced.
    std::array<BestRep, 3> taken;
    for (const BoardMeasure measure : BOARD_MEASURES) {
        const rt::Record* entry = objectAt(stats, {"best_rep", "current", keyed("current", measure)});
        const auto firstname = textOf(entry, "firstname");
        const auto lastname = textOf(entry, "lastname");
        // An empty first name is refused only for Sales and Points, and only outside the team
        // leader's role. An empty last name is accepted everywhere, but both must be texts.
        const bool nameNeeded = !teamLeader() && measure != BoardMeasure::Stars;
        if (!firstname || !lastname || (nameNeeded && firstname->empty())) {
            // One entry that can't be taken puts the placeholder on all three measures.
            const std::string placeholder = bestRepPlaceholder(role_);
            // The null token goes with the placeholder, so a tap can't report the person shown
            // before.
            for (auto& figures : figures_)
                figures.bestRep = {placeholder, "", nullptr, 0};
            return;
        }
        taken[index(measure)] = {rt::upperCase(*firstname), rt::upperCase(*lastname),
                                 rt::field(*entry, "user_token").value_or(nullptr),
                                 figureOf(entry, keysOf(measure).bestValueField)};
    }
    for (const BoardMeasure measure : BOARD_MEASURES)
        figures_[index(measure)].bestRep = std::move(taken[index(measure)]);
}

void ManagerBoard::takeBestTeams(const rt::Record& stats)
{
    std::array<BestTeam, 3> taken;
    for (const BoardMeasure measure : BOARD_MEASURES) {
        const rt::Record* entry = objectAt(stats, {"best_team", "current", keyed("current", measure)});
        const auto name = textOf(entry, "team_name");
        // As with best reps, a missing name always fails, but an empty one is accepted for Stars.
        if (!name || (measure != BoardMeasure::Stars && name->empty())) {
            // The placeholder on all three measures; the person a tap names stays.
            const std::string placeholder = bestTeamPlaceholder();
            // The new value is built in full, with the old `userToken` copied into it, before it
            // is assigned; that is how the token survives.
            for (auto& figures : figures_)
                figures.bestTeam = {placeholder, nullptr, figures.bestTeam.userToken, 0};
            return;
        }
        taken[index(measure)] = {rt::upperCase(*name), rt::field(*entry, "team_token").value_or(nullptr),
                                 rt::field(*entry, "user_token").value_or(nullptr),
                                 figureOf(entry, keysOf(measure).bestValueField)};
    }
    // Reached only when all three entries were good, so the measures change together.
    for (const BoardMeasure measure : BOARD_MEASURES)
        figures_[index(measure)].bestTeam = std::move(taken[index(measure)]);
}

void ManagerBoard::takeProgression(const rt::Record& board)
{
    // Only an object replaces the kept progression; an entry it lacks shows zeros and
    // keeps the name on the board.
    const rt::Record* progression = rt::fieldOf(board, "progression", rt::Shape::Object);
    if (!progression)
        return;
    for (const BoardMeasure measure : BOARD_MEASURES) {
        // `entry` may be null here without a test: `textOf` then gives nothing and `figureOf`
        // gives 0. The progression has its own keys, "sales" where the totals say "actions".
        const rt::Record* entry = rt::fieldOf(*progression, keysOf(measure).progressionKey, rt::Shape::Object);
        progression_[index(measure)] = {textOf(entry, "firstname"), textOf(entry, "lastname"), figureOf(entry, "value"),
                                        figureOf(entry, "record"), figureOf(entry, "moyenne")};
    }
}
