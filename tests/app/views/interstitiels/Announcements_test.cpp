// The announcements' frame and screens: pictures that never come, touch shared with the
// busy indicator, the overtake's two discs, one tap, fresh parts at every run, and
// each of the nine at rest (saved as PNGs in three languages).

#include "AnnouncementFixture.h"

#include "toolkit/gestureAPI/Gesture.h"
#include "views/interstitiels/GoChallenge.h"
#include "views/interstitiels/Overtaking.h"
#include "views/interstitiels/PodiumInterstitiel.h"
#include "views/interstitiels/Undertaking.h"
#include "views/preloader/Preloader.h"

namespace {

// Plays announcements against canned server replies and inspects the frame while it builds, shows,
// rests and ends. A test sets its replies first, hands in an alert, steps time forward and then
// reads the playing frame, the collected results, or the touch and poll states. Touch and the
// server poll are shared with the rest of the application, so several checks are about who holds
// them and when they are given back. The last suite brings nine types to rest in three languages
// and saves a picture of each.
class AnnouncementsTest : public AnnouncementFixture {};

// The picture loader calls back only with a decoded picture: these never call back.
struct LostPictureCase {
    const char* name;
    CannedHttpServer::Reply reply;
};

// Runs the same announcement against each reply that yields no decoded picture, to show that only
// the transfer's time limit ends the waiting.
class LostPictures : public AnnouncementFixture, public testing::WithParamInterface<LostPictureCase> {};

TEST_P(LostPictures, KeepTouchOffAndThePollPausedOnlyUntilTheTransferTimeOut)
{
    server.setReply(NetworkDataManager::IMAGE_SMALL, GetParam().reply);
    hand(alert("open_challenge"));
    // This goes past the 2-s wait, so the announcement exists, but it is still building because
    // its picture has not come.
    step(2500);
    ASSERT_NE(playing(), nullptr);
    EXPECT_EQ(playing()->state(), InterstitielFrame::State::Building);
    EXPECT_FALSE(Gesture::gesture()->active());
    EXPECT_TRUE(ServerUpdate::pause());

    // The time limit is in seconds and step() takes milliseconds; the extra half second leaves
    // room for the frame to go on to its shown state.
    step(static_cast<std::int64_t>(NetworkDataManager::TRANSFER_TIMEOUT * 1000) + 500);
    ASSERT_NE(playing(), nullptr);
    EXPECT_EQ(playing()->state(), InterstitielFrame::State::Shown);
    EXPECT_EQ(GoChallenge::existing()->picture(), nullptr);
    // Touch returns as soon as the announcement shows, while the poll is only checked as resumed
    // after it has been played to its end.
    EXPECT_TRUE(Gesture::gesture()->active());
    playToTheEnd();
    EXPECT_EQ(resultTypes(), std::vector<std::string>{"go_challenge"});
    EXPECT_FALSE(ServerUpdate::pause());
}

// The three rows fail at different points: the connection is dropped, the body is no picture, or
// the server answers with an error record under status 200.
INSTANTIATE_TEST_SUITE_P(Pictures, LostPictures,
                         testing::Values(LostPictureCase{"aFailedDownload", {CannedHttpServer::DROP, ""}},
                                         LostPictureCase{"anUndecodablePicture", {200, kNotAPicture}},
                                         LostPictureCase{"aRefusal", {200, R"({"type":"error","success":false})"}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(AnnouncementsTest, APersonWithoutAPictureTokenShowsAtOnceWithoutAskingForAPicture)
{
    hand(alert("objectif_tl_dc_100pct", rt::Record{{"name", "Hugo Roux"}}));
    // Only 200 ms are added to the screen delay, so waiting for a picture's time limit would leave
    // the frame in Building and fail the test.
    step(static_cast<std::int64_t>(InterstitielManager::SCREEN_DELAY * 1000) + 200);
    ASSERT_NE(playing(), nullptr);
    EXPECT_EQ(playing()->state(), InterstitielFrame::State::Shown);
    // The count of requests proves that no picture was asked for, which the shown state alone
    // would not.
    EXPECT_EQ(server.seenOn(NetworkDataManager::IMAGE_SMALL), 0u);
}

TEST_F(AnnouncementsTest, TouchComesBackOnlyWhenNeitherTheBusyIndicatorNorTheAnnouncementHoldsIt)
{
    Preloader indicator(PRELOADER);
    hand(alert("objectif_dc_own_50pct"));
    step(2050);  // the announcement is building
    ASSERT_NE(playing(), nullptr);
    // First overlap: the indicator comes and goes while the announcement still holds touch, so
    // touch must stay off.
    Preloader::show();
    Preloader::hide();
    EXPECT_FALSE(Gesture::gesture()->active()) << "the indicator gives back only its own hold";

    step(400);  // the indicator has faded out
    // Second overlap, the other way round: the announcement reaches its shown state while the
    // indicator is up, and touch returns only when the indicator hides.
    Preloader::show();
    ASSERT_TRUE(stepToShow());
    EXPECT_FALSE(Gesture::gesture()->active()) << "the announcement gives back only its own";
    Preloader::hide();
    EXPECT_TRUE(Gesture::gesture()->active());
    indicator.destroy();
}

// The position is a Record rather than an int so that a row can send a number, a number as text,
// or a word.
struct NeighbourCase {
    const char* name;
    const char* type;
    rt::Record position;
    const char* neighbourToken;
};

class RankingDiscs : public AnnouncementFixture, public testing::WithParamInterface<NeighbourCase> {};

TEST_P(RankingDiscs, EndWithTheClimberLargeAboveAndThePassedOneSmallBelow)
{
    const NeighbourCase& row = GetParam();
    rt::Record places = ranking(row.position);
    // Both neighbours get the row's token, so the row holds whichever of the two the announcement
    // reads for its type.
    places["next_user"]["user_token"] = row.neighbourToken;
    places["prev_user"]["user_token"] = row.neighbourToken;
    server.setReply(NetworkDataManager::CLASSEMENT_INFOS, {200, reply(places)});
    hand(alert(row.type));
    ASSERT_TRUE(stepToShow());
    step(6000);
    // The cast is unchecked: it relies on the table holding only overtake and undertake. A row of
    // another type would make it invalid.
    const RankingInterstitiel& shown = *static_cast<RankingInterstitiel*>(playing());
    ASSERT_NE(shown.climber(), nullptr);
    ASSERT_NE(shown.passed(), nullptr);
    EXPECT_NEAR(shown.climber()->x(), u(195), 1);
    EXPECT_NEAR(shown.climber()->y(), u(270), 1);
    EXPECT_NEAR(shown.climber()->scaleX(), 1, 1e-6);
    EXPECT_NEAR(shown.passed()->x(), u(150), 1);
    EXPECT_NEAR(shown.passed()->y(), u(640), 1);
    EXPECT_NEAR(shown.passed()->scaleX(), RankingInterstitiel::SMALL_SCALE, 1e-6);
    // A lower index in the display list is drawn earlier, so the climber's disc covers the passed
    // one where they meet.
    EXPECT_LT(shown.passed()->displayListIndex(), shown.climber()->displayListIndex());
    EXPECT_NEAR(shown.button()->bottom(), stage().fullScreenHeight() - u(20), 1);
}

// Neither the kind of position nor the neighbour's token may change where the discs end. In the
// last row the neighbour carries the user's own token, so the token cannot tell the two discs
// apart.
INSTANTIATE_TEST_SUITE_P(
    Rankings, RankingDiscs,
    testing::Values(NeighbourCase{"anOvertake", "overtake", 4, "u-hugo"},
                    NeighbourCase{"anUndertake", "undertake", 4, "u-emma"},
                    NeighbourCase{"aPositionSentAsText", "overtake", "4", "u-hugo"},
                    NeighbourCase{"aPositionThatIsNoNumber", "undertake", "fourth", "u-emma"},
                    NeighbourCase{"aNeighbourWithTheUsersOwnToken", "overtake", 4, "u-julie"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(AnnouncementsTest, ATapWhileTheButtonSlidesInCountsAndASecondTapCountsNoMore)
{
    hand(alert("open_challenge"));
    ASSERT_TRUE(stepToShow());
    step(2900);  // the button is on its way up (it starts at 2.7 s)
    // A reference, not a copied position: the button is still moving, so each press and release
    // below reads where it is at that moment.
    const Clip& button = *playing()->button();
    ASSERT_LT(button.y(), stage().fullScreenHeight());
    ASSERT_GT(button.y(), stage().fullScreenHeight() - 1.7 * button.height());
    press(button.x() + button.width() / 2, button.y() + button.height() / 2);
    step(50);
    release(button.x() + button.width() / 2, button.y() + button.height() / 2);
    step(100);
    press(button.x() + button.width() / 2, button.y() + button.height() / 2);
    step(50);
    release(button.x() + button.width() / 2, button.y() + button.height() / 2);
    // 1150 ms have now passed since the first release (100 + 50 + 1000), just short of the 1.3 s.
    // The next 300 ms bring it to 1450 ms and the result must be there.
    step(1000);
    EXPECT_TRUE(results.empty()) << "the result comes 1.3 s after the tap";
    step(300);
    EXPECT_EQ(resultTypes(), std::vector<std::string>{"go_challenge"});
    // A result caused by the second tap would fall well inside these 3 s.
    step(3000);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(AnnouncementsTest, AnAnnouncementPlayedTwiceStartsEachTimeFromFreshParts)
{
    hand(alert("PODIUM", rt::Record{{"period", "m"}}.dump()));
    ASSERT_TRUE(stepToShow());
    // The plain address serves only for the comparison with the second run's title; it is not
    // dereferenced once the first run has ended.
    const Clip* firstTitle = PodiumInterstitiel::existing()->title().get();
    playToTheEnd();
    // The announcement object itself outlives its run: existing() still returns it, with its title
    // gone.
    EXPECT_EQ(PodiumInterstitiel::existing()->title(), nullptr) << "every part freed at the end";

    hand(alert("PODIUM", rt::Record{{"period", "m"}}.dump(), "n-2"));
    ASSERT_TRUE(stepToShow());
    // This must come before the comparison, since a missing title would also differ from the first
    // address.
    ASSERT_NE(PodiumInterstitiel::existing()->title(), nullptr);
    EXPECT_NE(PodiumInterstitiel::existing()->title().get(), firstTitle);
    playToTheEnd();
    EXPECT_EQ(resultTypes(), (std::vector<std::string>{"click_objectif", "click_objectif"}));
}

// ---- the nine at rest

struct RestCase {
    const char* type;
    const char* language;
};

class AtRest : public AnnouncementFixture, public testing::WithParamInterface<RestCase> {};

// Gives each type a message it can show: text for PODIUM and the RECORD_ types, an embedded record
// for the others, so both forms go through a whole announcement.
rt::Record messageFor(const std::string& type)
{
    if (type == "PODIUM") {
        rt::Record users = rt::Record::array();
        // The users are listed from the highest value to the lowest. Tokens are built from the
        // first name, for example "u-Emma".
        for (const auto& [first, last, team, group, value] :
             {std::tuple{"Emma", "Garnier", "Rouen", "Nord", 310}, std::tuple{"Julie", "Petit", "Lille", "Nord", 285},
              std::tuple{"Léa", "Faure", "Nice", "Sud", 240}})
            users.push_back({{"firstname", first}, {"lastname", last}, {"team_name", team}, {"group_name", group},
                             {"value", value}, {"user_token", "u-" + std::string(first)}, {"pict_token", "p"}});
        return rt::Record{{"period", "s"}, {"users", users}}.dump();
    }
    if (type.starts_with("RECORD_"))
        return rt::Record{{"type", "points"}, {"period", "m"}, {"points", 140}, {"nbr", 3}, {"name", "Hugo Roux"},
                          {"periods", rt::Record::array({"s", "m", "t"})}, {"user_token", "u-hugo"}, {"pict_token", "p"}}
            .dump();
    return rt::Record{{"name", "Hugo Roux"}, {"pict_token", "pict-hugo"}};  // embedded, not text
}

TEST_P(AtRest, StandsOnItsWholeBackgroundWithItsButtonAtRest)
{
    const RestCase& row = GetParam();
    // The language and the reply are set before the alert is handed in, so they are in place when
    // its texts are built and its data is fetched.
    User::setLANGUAGE(row.language);
    server.setReply(NetworkDataManager::CHALLENGE_INFOS, {200, reply(challengeInfos("Spring sprint: 20 demos"))});
    hand(alert(row.type, messageFor(row.type)));
    ASSERT_TRUE(stepToShow());
    step(7000);
    const InterstitielFrame& shown = *playing();
    EXPECT_EQ(shown.mask(), nullptr) << "the reveal is over";
    EXPECT_EQ(shown.background()->bmp()->mask(), nullptr);
    // The last child is drawn on top: with the button at numChildren - 1, no other child of the
    // stage can cover it.
    EXPECT_EQ(shown.button()->displayListIndex(), static_cast<int>(stage().numChildren()) - 1);
    saveStage(std::string("announcement-") + row.type + "-" + row.language);
}

// Crosses nine types with three languages, which makes 27 cases. The rows keep pointers to string
// literals, so they stay valid after the vector is copied.
std::vector<RestCase> restCases()
{
    std::vector<RestCase> cases;
    for (const char* type : {"open_challenge", "win_challenge_creator", "loose_challenge", "overtake", "undertake",
                             "objectif_dc_own_100pct", "objectif_tl_dc_100pct", "RECORD_MULTI_OTHERS", "PODIUM"})
        for (const char* language : {"en", "fr", "nl"})
            cases.push_back({type, language});
    return cases;
}

// Type and language are joined by an underscore, as in "PODIUM_fr", because a test name cannot
// hold the hyphen used in the saved picture's name.
INSTANTIATE_TEST_SUITE_P(Nine, AtRest, testing::ValuesIn(restCases()),
                         [](const auto& row) { return std::string(row.param.type) + "_" + row.param.language; });

}  // namespace
