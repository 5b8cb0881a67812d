// A challenge's detail against the stand-in server: its blocks, the buttons by viewer,
// the time left, and the deletion that works and the one the server refuses.

#include "ChallengeScreensFixture.h"

#include "harness/SamePixels.h"
#include "models/Label.h"

#include "runtime/display/TextField.h"

#include <gtest/gtest.h>

namespace {

using ChallengeDetail = ChallengeScreensFixture;

// Needs a part that is drawn: the detail's parts are null once it is hidden, so call this only
// while the detail is shown.
std::string partText(const ClipPtr& part, const char* field)
{
    return part->mc()->text(field)->text();
}

TEST_F(ChallengeDetail, ARepSeesTheGridAndTheFullRankingButNeitherMessageNorDelete)
{
    signInAndMakeScreens("DemoRep00001");
    showList();
    openDetail("ch-lille-spring");
    EXPECT_EQ(detail->data(), list->opened()) << "the card's record itself";
    ASSERT_EQ(detail->cells().size(), 2u);
    // The frame tells whose cell it is: 2 for the viewer's own, 1 for another participant's.
    EXPECT_EQ(detail->cells()[0]->clip("ranking_mc")->currentFrame(), 2) << "Julie's own cell";
    EXPECT_EQ(detail->cells()[1]->clip("ranking_mc")->currentFrame(), 1);
    EXPECT_EQ(detail->cells()[1]->clip("ranking_mc")->text("rank_txt")->text(), "2");
    // A button the viewer may not use still exists as a clip, with a height of 0, so its absence
    // shows in the height and not in a null pointer.
    EXPECT_EQ(detail->messageButton()->height(), 0);
    EXPECT_EQ(detail->deleteButton()->height(), 0);
    EXPECT_NEAR(detail->separator()->y(), detail->partThree()->y() + detail->partThree()->height() + u(60), 1)
        << "two gaps and no button under part three";
    EXPECT_NEAR(detail->partOne()->y(), u(140), 1);
    EXPECT_EQ(partText(detail->partTwo(), "actionsValue_txt"), "Contrat Essentiel, Contrat Premium");
    const std::string dates = partText(detail->partThree(), "deadlineValue_txt");
    // A running challenge has its time left written into the same field as its dates, hence the
    // search for a part of the text; the unit here is days.
    EXPECT_NE(dates.find(Label::label("challenge-label-il-reste") + ": "), std::string::npos) << dates;
    EXPECT_NE(dates.find(Label::label("challenges-label-jours")), std::string::npos) << dates;
    saveStage("DetailChallenge-rep-fr");

    reports.clear();
    tapOn(*detail->rankingButton());
    ASSERT_TRUE(reported(DetailChallenge::CLICK_CLASSEMENT));
    EXPECT_EQ(last(DetailChallenge::CLICK_CLASSEMENT)->fields["data"]["challenge_token"], "ch-lille-spring");
    tapDesign(50, 50);
    EXPECT_TRUE(reported(DetailChallenge::CLICK_BACK));
}

TEST_F(ChallengeDetail, AFinishedChallengeSaysItEndedAndATeamLeaderMayDeleteOnlyWhatHeCreated)
{
    signInAndMakeScreens("DemoLead0001");  // Thomas created Lille's two
    showList();
    openDetail("ch-lille-winter");
    EXPECT_TRUE(detail->deleteOffered());
    EXPECT_GT(detail->messageButton()->height(), 0);
    const std::string dates = partText(detail->partThree(), "deadlineValue_txt");
    EXPECT_NE(dates.find(Label::label("challenge-label-termine")), std::string::npos) << dates;
    EXPECT_EQ(dates.find(Label::label("challenge-label-il-reste")), std::string::npos) << "no time left below zero";
    saveStage("DetailChallenge-leader-finished-fr");

    detail->hide(Screen::DIRECTION_RIGHT);
    step(1000);
    // Coming back from the left keeps the cards already loaded, so the second detail opens from
    // the same list.
    list->show(Screen::DIRECTION_LEFT);
    ASSERT_TRUE(stepUntil([this] { return list->tapsOn(); }, 3000));
    step(300);
    openDetail("ch-north-teams");  // Nadia's, between Lille and Rouen
    EXPECT_FALSE(detail->deleteOffered());
    EXPECT_EQ(detail->messageButton()->height(), 0) << "not every team of it is his";
    // Cleared so that the emptiness checked below speaks for this tap alone: with no deletion
    // offered and a message button of height 0, touching the separator must not set off either
    // action.
    reports.clear();
    tapOn(*detail->separator());
    EXPECT_TRUE(reports.empty());
}

// Goes through the alert twice. Cancelling closes it without a report; confirming leads to the
// toast, then to the report once the toast has closed, and then to a list asked for again.
TEST_F(ChallengeDetail, TheHeadDeletesAChallengeAfterConfirmingAndTheListReloadsWithoutIt)
{
    signInAndMakeScreens("DemoHead0001");
    showList();
    openDetail("ch-south-teams");
    ASSERT_TRUE(detail->deleteOffered());
    EXPECT_GT(detail->cells().size(), 0u);
    saveStage("DetailChallenge-head-fr");

    // The button lies low: scroll it up first.
    drag({u(320), u(1000)}, {u(320), u(300)}, 8, 20);
    step(1500);
    tapOn(*detail->deleteButton());
    step(500);
    ASSERT_TRUE(AlertBox::isShowing());
    // Buttons are counted back from the end of the overlay layer: 0 is its last clip, the confirm
    // button, and 1 the clip before it, the cancel button.
    tapAlertButton(1);  // cancel
    step(1500);
    EXPECT_FALSE(AlertBox::isShowing());
    EXPECT_FALSE(reported(DetailChallenge::CLICK_DELETE));

    tapOn(*detail->deleteButton());
    step(500);
    tapAlertButton(0);  // confirm
    ASSERT_TRUE(stepUntil([this] { return toastText() == Label::label("deleted-challenge-alert"); }, 3000));
    EXPECT_FALSE(reported(DetailChallenge::CLICK_DELETE)) << "only once the toast has closed";
    ASSERT_TRUE(stepUntil([this] { return reported(DetailChallenge::CLICK_DELETE); }, 5000));

    detail->hide(Screen::DIRECTION_RIGHT);
    step(1000);
    // LEFT_NEW makes the list ask the server again; a plain return from the left would show the
    // kept cards, the deleted one included.
    showList(ListeChallenges::LEFT_NEW);
    EXPECT_EQ(list->cards().size(), 6u);
    EXPECT_EQ(card("ch-south-teams"), nullptr);
}

TEST_F(ChallengeDetail, ARefusedDeletionKeepsTheChallengeAndSaysSo)
{
    signInAndMakeScreens("DemoHead0001");
    showList();
    openDetail("ch-lille-winter");
    // Gone from the server meanwhile: its deletion is refused.
    const rt::Record gone = askServer("delete", "challenge_delete", {{"challenge_token", "ch-lille-winter"}});
    // The setup depends on this first deletion succeeding: were the challenge still on the server,
    // the app's own request would be accepted and there would be no refusal to test.
    ASSERT_EQ(gone.value("success", false), true);
    const ChallengeRecord::Shared shown = detail->data();

    drag({u(320), u(1000)}, {u(320), u(300)}, 8, 20);
    step(1500);
    tapOn(*detail->deleteButton());
    step(500);
    tapAlertButton(0);
    ASSERT_TRUE(stepUntil([this] { return toastText() == Label::label("challenge-delete-failed"); }, 3000));
    // An accepted deletion reports only after its toast has closed, so a check made as soon as the
    // toast appears would miss a late report. The wait gives one time to arrive.
    step(4000);
    EXPECT_FALSE(reported(DetailChallenge::CLICK_DELETE));
    EXPECT_EQ(detail->data(), shown);
    EXPECT_TRUE(detail->tapsOn());
    EXPECT_EQ(detail->status(), Screen::VISIBLE);
}

}  // namespace

namespace {

TEST_F(ChallengeDetail, InDutchTheDetailAndTheRankingSpeakDutch)
{
    signInAndMakeScreens("DemoRep00004");  // Lucas, Lyon
    showList();
    openDetail("ch-circle-groups");
    EXPECT_EQ(partText(detail->partOne(), "team_type_txt"), Label::label("titre-challenge-inter-grp", "nl"));
    saveStage("DetailChallenge-rep-nl");
    openRanking();
    // The opening tab follows the challenge and not the viewer's role: a rep who opens a
    // between-groups ranking lands on the group managers.
    EXPECT_EQ(ranking->tab(), ChallengeRanking::Tab::GroupManagers);
    saveStage("ChallengeRanking-groups-nl");
}

// The detail's header, blocks and buttons and the ranking's header are freed at the
// hide and drawn again, alike, at the next show of the same challenge.
TEST_F(ChallengeDetail, TheDetailAndTheRankingFreeTheirDrawnPartsAtTheHideAndDrawThemAlikeAtTheNextShow)
{
    signInAndMakeScreens("DemoLead0001");
    showList();
    openDetail("ch-lille-winter");
    // Reads the pointers afresh at each call, because the hide sets them to null and the next show
    // makes new clips. A list taken once would go on holding the old ones.
    const auto detailParts = [this] {
        return std::vector<ClipPtr>{detail->header(),    detail->partOne(),       detail->rankingButton(),
                                    detail->partTwo(),   detail->partThree(),     detail->messageButton(),
                                    detail->separator(), detail->deleteButton()};
    };
    const auto copies = [](const std::vector<ClipPtr>& parts) {
        std::vector<rt::BitmapDataPtr> buffers;
        for (const ClipPtr& part : parts)
            buffers.push_back(part->bitmapDatas().front()->clone());  // the hide disposes the buffers themselves
        return buffers;
    };
    // Takes the parts and their earlier copies in the same order and pairs them by index. The
    // assertions come before the dereferences they protect; a failed one leaves this lambda, not
    // the whole test.
    const auto expectAlike = [](const std::vector<ClipPtr>& parts, const std::vector<rt::BitmapDataPtr>& before) {
        ASSERT_EQ(parts.size(), before.size());
        for (std::size_t i = 0; i < parts.size(); ++i) {
            ASSERT_TRUE(parts[i]) << "part " << i;
            EXPECT_NE(parts[i]->displayListParent(), nullptr) << "part " << i;
            EXPECT_TRUE(samePixels(*parts[i]->bitmapDatas().front(), *before[i])) << "part " << i;
        }
    };
    // This viewer has to be one who may delete, so that the comparison covers a delete button that
    // is really drawn.
    EXPECT_GT(detail->deleteButton()->height(), 0);
    const std::vector<rt::BitmapDataPtr> detailBefore = copies(detailParts());
    // Equal pixels say nothing about where a part stands, so two positions in the list are kept
    // and compared as well.
    const std::vector<double> offsets{detail->partOne()->offsetY, detail->separator()->offsetY};

    // Opening the ranking hides the detail, and that hide is what frees the parts checked next.
    openRanking();
    for (const ClipPtr& part : detailParts())
        EXPECT_EQ(part, nullptr);
    // Copied while the ranking is still shown, since its header is null after the hide.
    const std::vector<rt::BitmapDataPtr> rankingBefore = copies({ranking->header()});

    ranking->hide(Screen::DIRECTION_LEFT);
    ASSERT_TRUE(stepUntil([this] { return ranking->status() == Screen::HIDDED; }, 3000));
    EXPECT_EQ(ranking->header(), nullptr);
    detail->show(Screen::DIRECTION_LEFT);
    ASSERT_TRUE(stepUntil([this] { return detail->tapsOn(); }, 3000));
    step(1500);
    expectAlike(detailParts(), detailBefore);
    EXPECT_EQ((std::vector<double>{detail->partOne()->offsetY, detail->separator()->offsetY}), offsets);
    reports.clear();
    // Pixels alone would not show a button that is drawn but no longer listens.
    tapOn(*detail->rankingButton());
    EXPECT_TRUE(reported(DetailChallenge::CLICK_CLASSEMENT)) << "the new button takes the taps";

    openRanking();
    expectAlike({ranking->header()}, rankingBefore);
}

}  // namespace
