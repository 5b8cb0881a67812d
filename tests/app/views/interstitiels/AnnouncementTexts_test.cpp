// The announcements' texts from the labels (English) and tables of server messages.

#include "harness/SignedInWidgetsFixture.h"

#include "views/interstitiels/AnnouncementParams.h"
#include "views/interstitiels/AnnouncementTexts.h"

namespace {

using namespace AnnouncementTexts;

// Compares the strings built by AnnouncementTexts, and the records made by AnnouncementParams,
// with exact expected values in English. Each test calls the functions directly with small records
// shaped like server messages, so no screen is played and no reply is needed. The expected strings
// include their markup, which pins two rules at once: values from the server are escaped, while
// the labels keep their own line breaks. Missing, empty and badly typed values are part of the
// contract and give fixed results.
class AnnouncementTextsTest : public SignedInWidgetsFixture {};

// Pairs one alert record with the whole text expected for it. The name becomes the test's suffix,
// so it must be unique in the table and hold letters, digits or underscores only.
struct WinCase {
    const char* name;
    rt::Record infos;
    const char* text;
};

class WinTexts : public SignedInWidgetsFixture, public testing::WithParamInterface<WinCase> {};

TEST_P(WinTexts, NameTheWinnerOrTheWinnersBeforeTheQuotedSubtitle)
{
    // The subtitle is the same for every row, so a difference in the text comes from the alert
    // type and the winners list alone.
    EXPECT_EQ(winChallenge(GetParam().infos, "Spring sprint"), GetParam().text);
}

// The outer braces are the list, the next ones its single object and the inner ones a key with its
// value; dropping a level would change the record's shape.
const rt::Record kOneWinner = rt::Record::array({{{"user_name", "Julie Petit"}}});
const rt::Record kTwoWinners = rt::Record::array({{{"user_name", "Julie Petit"}}, {{"user_name", "Hugo Roux"}}});

// The creator reads a name only when the list holds exactly one winner. Two winners, an empty list
// and no list at all share the plural wording.
INSTANTIATE_TEST_SUITE_P(
    Infos, WinTexts,
    testing::Values(
        WinCase{"aWinner", {{"alert_type", "win_challenge"}, {"winners", kOneWinner}},
                "Well done! You won the challenge<br>\"Spring sprint\""},
        WinCase{"theCreatorOfOneWinner", {{"alert_type", "win_challenge_creator"}, {"winners", kOneWinner}},
                "Julie Petit won your challenge \"Spring sprint\""},
        WinCase{"theCreatorOfTwoWinners", {{"alert_type", "win_challenge_creator"}, {"winners", kTwoWinners}},
                "Your participants won the challenge \"Spring sprint\""},
        WinCase{"theCreatorOfNone", {{"alert_type", "win_challenge_creator"}, {"winners", rt::Record::array()}},
                "Your participants won the challenge \"Spring sprint\""},
        WinCase{"theCreatorWithoutAWinnersList", {{"alert_type", "win_challenge_creator"}},
                "Your participants won the challenge \"Spring sprint\""}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(AnnouncementTextsTest, ServerTextsAreEscapedWhileTheLabelsKeepTheirLineBreaks)
{
    EXPECT_EQ(looseChallenge("<b>Q1</b> & co"), "Too bad! You did not win the challenge<br>\"&lt;b&gt;Q1&lt;/b&gt; &amp; co\"");
    // An empty subtitle keeps its quotes and the label's line break.
    EXPECT_EQ(looseChallenge(""), "Too bad! You did not win the challenge<br>\"\"");
    const rt::Record winner = {{"alert_type", "win_challenge_creator"},
                               {"winners", rt::Record::array({{{"user_name", "<i>Eve</i>"}}})}};
    // The winner's name opens the creator's text, so the first 18 characters show its escaping:
    // they stop just before the closing "&gt;".
    EXPECT_EQ(winChallenge(winner, "x").substr(0, 18), "&lt;i&gt;Eve&lt;/i");
    EXPECT_EQ(ranking("overtake-body", {{"firstname", "Hugo<br>"}}), "You have just overtaken Hugo&lt;br&gt;");
    // A missing first name is filled with nothing, and the label's trailing space stays.
    EXPECT_EQ(ranking("undertake-body", rt::Record::object()), "You have just been overtaken by ");
}

TEST_F(AnnouncementTextsTest, RecordTextsPickTheirKeyFillEveryPlaceholderAndUpperCaseOutsideTheMarkup)
{
    // The count is sent as text and the points as a number; both must fill their placeholder
    // alike. The period code "m" becomes the word for month.
    const rt::Record message = {{"type", "points"}, {"period", "m"}, {"points", 140}, {"nbr", "3"},
                                {"name", "Léa & co"}, {"periods", rt::Record::array({"s", "m", "t"})}};
    EXPECT_EQ(record("RECORD_SELF", message).first, "NEW RECORD!<br>YOUR POINTS RECORD FOR THE PERIOD MONTH: 140 POINTS");
    // Upper-casing must reach "é", which is outside ASCII, and yet leave "&amp;" and "<br>" in
    // lower case, or the markup would break.
    EXPECT_EQ(record("RECORD_OTHERS", message).first, "LÉA &amp; CO BEATS THE POINTS RECORD FOR THE PERIOD MONTH: 140 POINTS");
    EXPECT_EQ(record("RECORD_MULTI_OTHERS", message).first, "LÉA &amp; CO BEATS 3 POINTS RECORDS AT ONCE:");
    // The multi-record text comes with a second string: the period words in the order sent, joined
    // by line breaks and not upper-cased.
    const auto [text, periods] = record("RECORD_MULTI_SELF", message);
    EXPECT_EQ(text, "WELL DONE!<br>YOU BEAT 3 POINTS RECORDS AT ONCE:");
    EXPECT_EQ(periods, "Week<br>Month<br>Quarter");
    EXPECT_EQ(record("RECORD_SELF", message).second, "");

    // A label the server's `type` does not name is empty; a period that is no code has no word.
    EXPECT_EQ(record("RECORD_SELF", {{"type", "nothing"}}).first, "");
    // Neither "../s" nor the number 4 is a period code. Each gives an empty word but keeps its
    // place, so joining the two leaves a single line break.
    EXPECT_EQ(record("RECORD_MULTI_SELF", {{"type", "points"}, {"periods", rt::Record::array({"../s", 4})}}).second, "<br>");
}

TEST_F(AnnouncementTextsTest, PlaceholdersAreFilledAtEveryOccurrenceAndOthersStayAsWritten)
{
    EXPECT_EQ(fillPlaceholder("{(*pts*)} and {(*pts*)} {(*name*)}", "pts", "7"), "7 and 7 {(*name*)}");
    // The value contains its own placeholder: a search that started again from the beginning after
    // each replacement would never end here.
    EXPECT_EQ(fillPlaceholder("{(*pts*)}", "pts", "{(*pts*)}"), "{(*pts*)}") << "a value is never filled again";
    // Two separators give three parts, and a text without one comes back whole as a single part.
    EXPECT_EQ(splitLines("a{(***)}b{(***)}c"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(splitLines("one"), std::vector<std::string>{"one"});
}

TEST_F(AnnouncementTextsTest, TheOwnHundredPercentTextIsSplitAsWrittenAndTheOthersAreOneUpperCaseLine)
{
    const ObjectifLook hundred = objectif("objectif_dc_own_100pct");
    EXPECT_STREQ(hundred.background, "BgInterstObjectif100PctGraph");
    EXPECT_STREQ(hundred.textPart, "TextObjectifsInterstGraph");
    EXPECT_EQ(hundred.text1, "Congratulations!");
    EXPECT_EQ(hundred.text2, "You reached 100% of your target.");
    // The second text is absent rather than empty, which tells a one-line screen from one with a
    // blank second line.
    EXPECT_EQ(objectif("objectif_dc_own_75pct").text2, std::nullopt);
    // The "tl" types take another text part than the "dc" ones, while the background follows the
    // percentage for both.
    const ObjectifLook team = objectif("objectif_tl_own_75pct");
    EXPECT_STREQ(team.background, "BgInterstObjectif75PctGraph");
    EXPECT_STREQ(team.textPart, "TextObjectifsInterst2Graph");
    EXPECT_EQ(team.text1, "YOUR TEAM REACHED 75% OF ITS TARGET!");
    EXPECT_STREQ(objectif("objectif_tl_own_100pct").background, "BgInterstObjectif100PctGraph");
    EXPECT_STREQ(objectif("objectif_dc_own_50pct").background, "BgInterstObjectif50PctGraph");

    EXPECT_EQ(objectifTlDc("objectif_tl_dc_100pct", {{"name", "Hugo Roux"}}).first, "HUGO ROUX");
    // The multi type ignores the name it is given and uses a fixed text in its own letter case.
    EXPECT_EQ(objectifTlDc("objectif_tl_dc_multi_100pct", {{"name", "Hugo Roux"}}).first, "Check it!!!");
}

TEST_F(AnnouncementTextsTest, TheMessageIsTheParsedTextOrTheEmbeddedRecordAndTheTextStandsInForAnEmptyOne)
{
    const rt::Record record = {{"name", "Hugo"}, {"pict_token", "p"}};
    EXPECT_EQ(AnnouncementParams::messageRecord(record.dump()), record);
    EXPECT_EQ(AnnouncementParams::messageRecord(record), record);
    // Text that does not parse and a null message both end as an empty object, not as an error.
    EXPECT_EQ(AnnouncementParams::messageRecord("not json"), rt::Record::object());
    EXPECT_EQ(AnnouncementParams::messageRecord(nullptr), rt::Record::object());

    const rt::Record params = AnnouncementParams::of({{"type", "PODIUM"}, {"notification_token", "n"}, {"message", ""},
                                                      {"text", "the text"}, {"send_user_token", "u"}});
    // The type comes out as alert_type and the text replaces the empty message. The sender's token
    // is dropped for PODIUM, but the next check shows it kept for objectif_tl_dc_100pct.
    EXPECT_EQ(params, (rt::Record{{"alert_type", "PODIUM"}, {"notification_token", "n"}, {"message", "the text"}}));
    EXPECT_EQ(AnnouncementParams::of({{"type", "objectif_tl_dc_100pct"}, {"send_user_token", "u"}})["send_user_token"], "u");
}

TEST_F(AnnouncementTextsTest, TheOwnPlaceIsShownAsSentAndTheNeighboursFollowsFromItWhenItIsANumber)
{
    // A number, its text and "4.0" all count as 4, so the neighbours are 5 and 3, written without
    // decimals.
    for (const rt::Record& position : {rt::Record(4), rt::Record("4"), rt::Record("4.0")}) {
        EXPECT_EQ(neighbourNumber({{"position", position}}, 1), "5");
        EXPECT_EQ(neighbourNumber({{"position", position}}, -1), "3");
    }
    EXPECT_EQ(ownNumber({{"position", "4"}}), "4");
    EXPECT_EQ(ownNumber({{"position", 4}}), "4");
    for (const rt::Record& position : {rt::Record("fourth"), rt::Record(nullptr), rt::Record::array()})
        EXPECT_EQ(neighbourNumber({{"position", position}}, 1), "");
    EXPECT_EQ(neighbourNumber(rt::Record::object(), 1), "");
}

TEST_F(AnnouncementTextsTest, PodiumPlacesShowTheInitialAndTheGroupOnlyBelowTheFirstPlace)
{
    // "É" takes two bytes in UTF-8, so the initial has to be cut by character; cutting by byte
    // would leave a broken letter.
    const rt::Record person = {{"firstname", "Élodie"}, {"lastname", "Faure"}, {"team_name", "Nice"},
                               {"group_name", "Sud"},   {"value", 310}};
    const PodiumPlace first = podiumPlace(person, 1, true);
    EXPECT_EQ(first.name, "É. FAURE");
    EXPECT_EQ(first.team, "Nice");
    EXPECT_EQ(first.points, "310 pts");
    // The group needs both the flag and a place below the first: place 1 with the flag gives
    // "Nice", place 2 gives "Nice - Sud", and place 3 without the flag gives "Nice" again.
    EXPECT_EQ(podiumPlace(person, 2, true).team, "Nice - Sud");
    EXPECT_EQ(podiumPlace(person, 3, false).team, "Nice");
    // Without a first name the initial is empty but its dot stays.
    EXPECT_EQ(podiumPlace({{"lastname", "Faure"}}, 2, false).name, ". FAURE");
    EXPECT_EQ(podiumTitle("s"), "PODIUM OF THE WEEK");
    EXPECT_EQ(podiumTitle("x"), "");
}

}  // namespace
