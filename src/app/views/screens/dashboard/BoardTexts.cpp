/*
 * Turns a manager's board into pairs of field name and text for one measure; nothing is drawn
 * here. BoardTexts::of writes the cells all roles share, then the third and fourth rows by role,
 * then the offset and the bottom line. Totals and records keep the form they were delivered in,
 * while averages and per-rep figures are formatted to one decimal. A figure that is no number
 * travels as NaN through the arithmetic and comes out as "0".
 */
#include "views/screens/dashboard/BoardTexts.h"

#include "models/Label.h"
#include "models/UserRecord.h"

#include "runtime/text/TextCase.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

std::string nameLabelOf(BoardMeasure measure)
{
    switch (measure) {
    case BoardMeasure::Sales: return "ceo-top-menu-btn1";
    case BoardMeasure::Points: return "ceo-top-menu-btn2";
    case BoardMeasure::Stars: return "stars_tmpl";
    }
    // Reached only by a value outside the enumerators, since each case returns.
    return "";
}

double numberOr(const rt::Record& figure, double otherwise)
{
    return numberOfFigure(figure).value_or(otherwise);
}

std::string averageText(const rt::Record& figure)
{
    return averageCellText(numberOr(figure, NOT_A_NUMBER));
}

// A figure divided among the reps; "0" when there are none.
std::string perRepText(const rt::Record& figure, const rt::Record& reps)
{
    // No check for zero reps is needed: 12 / 0 is infinite and 0 / 0 is NaN, and averageCellText
    // turns both into "0". 50 over 4 reps gives "12.5".
    return averageCellText(numberOr(figure, NOT_A_NUMBER) / numberOr(reps, NOT_A_NUMBER));
}

// Initial and last name once the rep has a value for the measure; before that, first
// and last name joined, which is how the placeholder shows.
std::string bestRepName(const BestRep& rep)
{
    // Both tests must pass: a value that is truthy yet loosely equal to 0 still counts as none.
    if (rt::truthy(rep.value) && !looselyEqual(rep.value, 0))
        return UserRecord(rt::Record{{"firstname", rep.firstname}, {"lastname", rep.lastname}}).name();
    return rep.firstname + rep.lastname;
}

OffsetTexts offsetOf(const MeasureFigures& figures)
{
    const auto finiteOrZero = [](double value) { return std::isfinite(value) ? value : 0; };
    // The difference is cut toward zero: 120.7 against 100 gives 20 and shows "+20", while 100
    // against 100.5 gives -0, which shows "+0" in the even colour. Non-finite scores become 0
    // first, so d is never NaN from an infinity less an infinity.
    const double d = std::trunc(finiteOrZero(numberOr(figures.score, 0)) - finiteOrZero(numberOr(figures.scorePast, 0)));
    OffsetTexts offset;
    offset.sales = totalCellText(figures.score);
    offset.offset = d > 0 ? "+" + rt::numberText(d) : d < 0 ? rt::numberText(d) : "+0";  // -0 too
    offset.offsetColour = d > 0 ? OffsetTexts::GAIN_COLOUR : d < 0 ? OffsetTexts::LOSS_COLOUR : OffsetTexts::EVEN_COLOUR;
    return offset;
}

std::vector<FieldText> bottomLineOf(const ManagerBoard& board)
{
    // A team leader gets one field, the label followed by a place such as "3/8"; the other roles
    // get the rep and team counts, each with its own label field.
    if (board.role() == ManagerRole::TeamLeader) {
        const TeamPosition& position = board.position();
        return {{"texte_txt", rt::upperCase(Label::label("tl-my-position")) + " " + rt::toText(position.position) + "/"
                                  + rt::toText(position.teams)}};
    }
    return {{"nbr_reps_txt", rt::toText(board.counts().reps)},
            {"reps_in_txt", Label::label("ceo-nbr-reps")},
            {"nbr_teams_txt", rt::toText(board.counts().teams)},
            {"teams_txt", Label::label("ceo-nbr-teams")}};
}

}  // namespace

std::string totalCellText(const rt::Record& figure)
{
    return rt::truthy(figure) ? rt::toText(figure) : "0";
}

std::string averageCellText(double value)
{
    if (!std::isfinite(value))
        return "0";
    // Also catches -0, which the format below would print as "-0.0".
    if (value == 0)
        return "0.0";
    // snprintf never writes past the buffer: a number too long for it is cut off.
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::vector<FieldText> boardColumnTitles(const std::string& period)
{
    // The period's code is part of the label key: "j" looks up "period-j".
    return {{"periodTitle_txt", rt::upperCase(Label::label("period-" + period))},
            {"recordTitle_txt", rt::upperCase(Label::label("ranking-record"))},
            {"averageTitle_txt", rt::upperCase(Label::label("ranking-moyenne"))}};
}

BoardTexts BoardTexts::of(const ManagerBoard& board, BoardMeasure shown)
{
    const MeasureFigures& figures = board.figures(shown);
    const rt::Record& reps = board.reps();
    const std::string measureName = rt::upperCase(Label::label(nameLabelOf(shown)));

    BoardTexts texts;
    // The lower three cells repeat the score, record and average of the upper three, each divided
    // by the same rep count.
    texts.board = {
        {"boardLabel1_txt", measureName},
        {"boardLabel2_txt", measureName + "/" + rt::upperCase(Label::label("ceo-label-rep"))},
        {"value1_txt", totalCellText(figures.score)},
        {"value2_txt", totalCellText(figures.record)},
        {"value3_txt", averageText(figures.average)},
        {"value4_txt", perRepText(figures.score, reps)},
        {"value5_txt", perRepText(figures.record, reps)},
        {"value6_txt", perRepText(figures.average, reps)},
    };
    // The best rep stands in the third row for a team leader and in the fourth for the other
    // roles, so the field names come in as arguments while the figures stay the same.
    const auto bestRepRow = [&](const char* label, const char* value, const char* record, const char* average) {
        texts.board.insert(texts.board.end(), {{label, bestRepName(figures.bestRep)},
                                               {value, totalCellText(figures.bestRep.value)},
                                               {record, totalCellText(figures.bestRepRecord)},
                                               {average, averageText(figures.bestRepAverage)}});
    };
    if (board.role() == ManagerRole::TeamLeader) {
        bestRepRow("boardLabel3_txt", "value7_txt", "value8_txt", "value9_txt");
        const ProgressionEntry& progression = board.progression(shown);
        // Both names are optional and are dereferenced only when both are present; the three
        // figures below are written either way.
        if (progression.firstname && progression.lastname)
            texts.board.push_back(
                {"boardLabel4_txt", rt::upperCase(*progression.firstname) + " " + rt::upperCase(*progression.lastname)});
        texts.board.insert(texts.board.end(), {{"value10_txt", totalCellText(progression.value)},
                                               {"value11_txt", totalCellText(progression.record)},
                                               {"value12_txt", averageText(progression.moyenne)}});
    } else {
        // The team's name goes in as delivered, unlike the upper-cased measure labels.
        texts.board.insert(texts.board.end(), {{"boardLabel3_txt", figures.bestTeam.name},
                                               {"value7_txt", totalCellText(figures.bestTeam.value)},
                                               {"value8_txt", totalCellText(figures.bestTeamRecord)},
                                               {"value9_txt", averageText(figures.bestTeamAverage)}});
        bestRepRow("boardLabel4_txt", "value10_txt", "value11_txt", "value12_txt");
    }
    texts.offset = offsetOf(figures);
    texts.bottomLine = bottomLineOf(board);
    return texts;
}
