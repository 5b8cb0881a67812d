/*
 * Fills a fresh card symbol from a challenge record and turns it into a rendered clip. The badge
 * and the creator line depend on the viewer, while the challenge's level decides the kind line,
 * the participant count and which columns are filled. The small lookups from column to field name
 * let the blanking pass and the filling pass address the same parts of the symbol.
 */
#include "views/screens/challenges/ChallengeCard.h"

#include "models/Label.h"
#include "utils/LocalDateTime.h"
#include "views/calendar/Calendar.h"

#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

namespace ChallengeCard {

namespace {

using ChallengeRecord::Column;

// The full set, used to blank each column whatever the challenge's level.
constexpr Column kColumns[] = {Column::Reps, Column::TeamLeaders, Column::GroupManagers};

// Reps leaves the switch for the final return, so a field name comes back for any value.
const char* captionFieldOf(Column column)
{
    switch (column) {
    case Column::TeamLeaders: return "titleAatc_txt";
    case Column::GroupManagers: return "titleGrp_txt";
    case Column::Reps: break;
    }
    return "titleAtc_txt";
}

const char* scoreFieldOf(Column column)
{
    switch (column) {
    case Column::TeamLeaders: return "nbrAatc_txt";
    case Column::GroupManagers: return "nbrGrp_txt";
    case Column::Reps: break;
    }
    return "nbrAtc_txt";
}

std::string dateText(const rt::Record& challenge, const char* key)
{
    // Without a whole number under the key the text is blank, so a missing date does not show up
    // as the epoch.
    const std::optional<std::int64_t> ms = ChallengeRecord::wholeOf(challenge, key);
    return ms ? Calendar::dateString(LocalDateTime::fromEpochMs(*ms)) : std::string();
}

}  // namespace

const char* portraitOf(Column column)
{
    switch (column) {
    case Column::TeamLeaders: return "containerPastilleAatc_mc";
    case Column::GroupManagers: return "containerPastilleGrp_mc";
    case Column::Reps: break;
    }
    return "containerPastilleAtc_mc";
}

ClipPtr make(const rt::Record& challenge, const RankingRowTap::Viewer& viewer)
{
    const auto symbol = rt::SymbolLibrary::instance().create(SYMBOL);
    const auto set = [&symbol](const char* field, const std::string& text) { symbol->text(field)->setText(text); };

    // One badge value drives the three clips, so at most one of them is visible.
    const ChallengeRecord::Badge badge = ChallengeRecord::badgeFor(challenge, viewer);
    symbol->clip("winner_mc")->setVisible(badge == ChallengeRecord::Badge::Winner);
    symbol->clip("looser_mc")->setVisible(badge == ChallengeRecord::Badge::Looser);
    symbol->clip("closed_mc")->setVisible(badge == ChallengeRecord::Badge::Closed);

    set("creator_txt", viewer.role == "CEO" ? Label::label("add-challenge-lance-par") + " "
                                                  + ChallengeRecord::textOf(challenge, "creator_user_name")
                                            : std::string());

    // Without a level the objective stands alone, with no kind line under it.
    const std::optional<int> level = ChallengeRecord::levelOf(challenge);
    std::string objective = ChallengeRecord::objectiveText(challenge);
    if (level)
        objective += "\nChallenge " + Label::label(ChallengeRecord::kindLabel(level));
    set("title_txt", objective);
    set("subtitle_txt", rt::upperCase(ChallengeRecord::textOf(challenge, "title")));

    set("nbrUsers_txt", "");
    // Blanks the columns first; one that the level lacks, or that has no leader, stays this way.
    for (const Column column : kColumns) {
        set(captionFieldOf(column), "");
        set(scoreFieldOf(column), "");
        symbol->clip(portraitOf(column))->setVisible(false);
    }
    if (const std::optional<Column> counted = ChallengeRecord::countedColumn(level)) {
        // The number covers the counted column alone, not the sum of the columns: 12 participants
        // there give "12 " and the level's label.
        const std::size_t count = ChallengeRecord::participants(challenge, *counted).size();
        set("nbrUsers_txt", std::to_string(count) + " " + Label::label(ChallengeRecord::countLabel(level)));
        // Caption, score and portrait appear together or not at all, depending on whether the
        // column has a leader.
        for (const Column column : ChallengeRecord::columnsOf(level))
            if (const rt::Record* leader = ChallengeRecord::leaderOf(challenge, column)) {
                set(captionFieldOf(column), Label::label(ChallengeRecord::captionOf(column)));
                set(scoreFieldOf(column), ChallengeRecord::textOf(*leader, "score"));
                symbol->clip(portraitOf(column))->setVisible(true);
            }
    }
    // A leader mark only over a column that has its leader.
    symbol->clip("one2_mc")->setVisible(ChallengeRecord::columnsOf(level).size() >= 2
                                        && ChallengeRecord::leaderOf(challenge, Column::TeamLeaders));
    // The size test comes on top of the leader test: a challenge with two columns can show one2_mc
    // but not this mark, even if its record holds group managers.
    symbol->clip("one3_mc")->setVisible(ChallengeRecord::columnsOf(level).size() >= 3
                                        && ChallengeRecord::leaderOf(challenge, Column::GroupManagers));

    set("date_debut_txt", Label::label("params-challenge-date-debut-court") + " :");
    set("date_fin_txt", Label::label("params-challenge-date-fin-court") + " :");
    set("date_debut_value_txt", dateText(challenge, "date_debut"));
    set("date_fin_value_txt", dateText(challenge, "date_fin"));

    // The clip is made once the fields are all set; a later change to the symbol would need
    // another render to be seen.
    ClipPtr card = Clip::getClipFromSymbol(symbol);
    card->forceRender();
    card->data = challenge;
    return card;
}

}  // namespace ChallengeCard
