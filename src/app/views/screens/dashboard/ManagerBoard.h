#pragma once

#include "runtime/core/Record.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The manager whose dashboard shows the board: team leader ("tl"), group manager
// ("grp") or head of the circle ("ceo").
enum class ManagerRole { TeamLeader, GroupManager, Head };

// The measure a manager's board shows; the values are the measure menu's items.
enum class BoardMeasure { Sales = 1, Points = 2, Stars = 3 };

inline constexpr std::array<BoardMeasure, 3> BOARD_MEASURES = {BoardMeasure::Sales, BoardMeasure::Points,
                                                               BoardMeasure::Stars};

// How a measure is named: by the dashboard, on the wire (totals, positions, histogram),
// in a best entry's value field, and in the team leader's progression.
struct MeasureKeys {
    std::string_view dashboardKey;    // "sales", "points", "groseilles"
    std::string_view wireSuffix;      // "actions", "points", "groseilles"
    std::string_view bestValueField;  // `actions`, `points`, `groseilles`
    std::string_view progressionKey;  // "sales", "points", "groseilles"
};
const MeasureKeys& keysOf(BoardMeasure measure);

// Figures are kept as numbers: a number as delivered, a numeric text as its number,
// true as 1; anything else reads as 0.

struct BestRep {
    std::string firstname;  // upper-cased when taken
    std::string lastname;
    rt::Record userToken;   // as delivered; report it through `reportedToken`
    rt::Record value = 0;
};

struct BestTeam {
    std::string name;  // upper-cased when taken
    rt::Record teamToken;
    rt::Record userToken;  // the person whose profile a tap opens
    rt::Record value = 0;
};

// What the board keeps of one measure between replies.
struct MeasureFigures {
    rt::Record score = 0;      // the scope's total of the period
    rt::Record scorePast = 0;  // the total of the previous period
    rt::Record record = 0;
    rt::Record average = 0;
    BestRep bestRep;
    rt::Record bestRepRecord = 0;
    rt::Record bestRepAverage = 0;
    BestTeam bestTeam;  // group manager and head
    rt::Record bestTeamRecord = 0;
    rt::Record bestTeamAverage = 0;
};

// The team leader's best progression of one measure. A name that was not delivered
// as text is nothing: the board then keeps the name it shows.
struct ProgressionEntry {
    std::optional<std::string> firstname;
    std::optional<std::string> lastname;
    rt::Record value = 0;
    rt::Record record = 0;
    rt::Record moyenne = 0;
};

// The team leader's team among the teams it is ranked with.
struct TeamPosition {
    rt::Record position = 0;  // for the measure selected when it was stored
    rt::Record teams = 0;
    rt::Record reps = 0;
};

// The group manager's or head's scope.
struct ScopeCounts {
    rt::Record reps = 0;
    rt::Record teams = 0;
};

// The token a tap on a best row reports: a text token as it is (the start's "" too),
// a number token as its text, and null for every other value (null, missing, or the
// text "null" of a server that wrote a missing token out), so that no tap opens the
// profile of "null". The navigation ignores an empty or null token.
rt::Record reportedToken(const rt::Record& token);

// A kept figure as a number: a number, or a text that reads as one; nothing else.
std::optional<double> numberOfFigure(const rt::Record& figure);

// A number and its text compare equal: values that both read as numbers (a number, or a
// text that is one decimal number) compare by value, so 12, 12.0, "12" and "12.0" are
// all equal; any other pair compares as records ("" equals only "").
bool looselyEqual(const rt::Record& a, const rt::Record& b);

// The board of a manager's dashboard, between replies of its board feed: what it keeps
// of each reply and whether a reply changes what it shows. Built with the start values,
// which take their placeholders from the labels (build it once they are loaded).
class ManagerBoard {
public:
    explicit ManagerBoard(ManagerRole role);

    ManagerRole role() const { return role_; }

    // Takes one board record (one that holds `stats`) with `selected` the measure
    // selected now, and says whether the board changed: counts, the team leader's
    // position of `selected`, or any current or previous total differ from the kept
    // ones (compared loosely). Then every figure is kept and so is `histo`. The best
    // rep, best team and progression are taken from every record, changed or not, and
    // show at the next drawing. A missing or misshapen part reads as 0, a best entry
    // that can't be taken as the placeholders; it never throws.
    bool receive(const rt::Record& board, BoardMeasure selected);

    // A new period: the next reply counts as changed. The figures kept meanwhile stay
    // as they are, so a drawing before it shows the last period's.
    void periodChanged() { periodChanged_ = true; }

    const MeasureFigures& figures(BoardMeasure measure) const { return figures_[index(measure)]; }
    const ProgressionEntry& progression(BoardMeasure measure) const { return progression_[index(measure)]; }
    const TeamPosition& position() const { return position_; }
    const ScopeCounts& counts() const { return counts_; }
    // The `histo` of the last changed reply; null before.
    const rt::Record& histo() const { return histo_; }
    // The reps that divide the per-rep row.
    const rt::Record& reps() const;

    // The tokens a tap on a best row reports (see `reportedToken`).
    rt::Record bestRepToken(BoardMeasure measure) const;
    rt::Record bestTeamToken(BoardMeasure measure) const;
    rt::Record bestTeamUserToken(BoardMeasure measure) const;

private:
    static std::size_t index(BoardMeasure measure) { return static_cast<std::size_t>(measure) - 1; }
    bool teamLeader() const { return role_ == ManagerRole::TeamLeader; }

    bool takeCounts(const rt::Record& board, BoardMeasure selected);
    bool totalsDiffer(const rt::Record& stats) const;
    void keepFigures(const rt::Record& stats);
    void takeBestReps(const rt::Record& stats);
    void takeBestTeams(const rt::Record& stats);
    void takeProgression(const rt::Record& board);

    ManagerRole role_;
    std::array<MeasureFigures, 3> figures_;
    std::array<ProgressionEntry, 3> progression_;
    TeamPosition position_;
    ScopeCounts counts_;
    rt::Record histo_;
    bool periodChanged_ = false;
};
