// A rep signs in against the stand-in server and watches the live dashboard: its
// figures count up with every poll, the badge brings the unread message, and the
// period menu switches the board. The stage is saved at rest, mid-count and with the
// menu open.

#include "harness/AppFixture.h"

#include "data/ServerUpdate.h"
#include "toolkit/system/AppStage.h"
#include "views/screens/dashboard/DCDashboard.h"
#include "views/screens/dashboard/DashboardRanking.h"
#include "views/screens/dashboard/PeriodMenu.h"
#include "views/screens/dashboard/TopCounter.h"
#include "views/screens/message/Badge.h"

#include "runtime/display/TextField.h"

#include <string>

namespace {

class RepDashboardLive : public AppFixture {
protected:
    RepDashboardLive() : AppFixture(PHONE_WIDTH, PHONE_HEIGHT) {}
    static DCDashboard& dashboard() { return *static_cast<DCDashboard*>(Dashboard::current()); }
    void tapDesign(double x, double y) { tap(x * AppStage::scale(), y * AppStage::scale()); }
    static constexpr std::int64_t COUNT_MS = static_cast<std::int64_t>(TopCounter::COUNT_SECONDS * 1000);
};

TEST_F(RepDashboardLive, FiguresCountUpWithEveryPollTheBadgeShowsTheMessageAndThePeriodMenuSwitchesTheBoard)
{
    launch();
    signIn("DemoRep00003");  // Emma: 110 points this week, one unread message
    ASSERT_TRUE(stepUntil(signedIn, 15'000));
    ASSERT_TRUE(stepUntil([] { return DCDashboard::isShowed(); }, 2000));
    ASSERT_TRUE(stepUntil([] { return TopCounter::topCounter()->_score >= 110 && !TopCounter::updating(); }, 5000));
    ASSERT_TRUE(stepUntil([] { return dashboard().badge()->value() == 1; }, 5000));
    step(1500);  // the badge's bounce
    saveStage("rep-dashboard-at-rest");
    const int rested = TopCounter::topCounter()->_score;

    // The next poll brings the points earned meanwhile.
    ASSERT_TRUE(stepUntil([] { return TopCounter::updating(); }, static_cast<std::int64_t>(ServerUpdate::LOOP_DELAY * 1000) + 2000));
    step(COUNT_MS / 4);
    saveStage("rep-dashboard-mid-count");
    step(COUNT_MS);
    EXPECT_GT(TopCounter::topCounter()->_score, rested);

    tapDesign(420, 515);  // the menu's band
    step(300);
    ASSERT_TRUE(dashboard().periodMenu()->isOpened());
    saveStage("rep-dashboard-period-menu-open");
    tapDesign(420, 535 + PeriodMenu::ROW_HEIGHT * 1.5);  // the second row: the month
    step(300);
    EXPECT_EQ(DashboardRanking::dashboardRanking()->period, "m");
    ASSERT_TRUE(stepUntil([] { return TopCounter::updating(); }, 3000));
    step(COUNT_MS + 200);
    EXPECT_GT(TopCounter::topCounter()->_score, rested * 2);  // a month holds more than a week
}

// The foot buttons in the rep's own language, their labels and glyphs clear of the
// resting badge (over the inner 65 units of each) and inside their room in the art.
struct RepCase {
    const char* code;
    const char* language;
    const char* addAction;
    const char* message;
};

class RepInHisLanguage : public RepDashboardLive, public testing::WithParamInterface<RepCase> {};

TEST_P(RepInHisLanguage, FootButtonsSpeakTheRepsLanguageClearOfTheBadge)
{
    launch();
    signIn(GetParam().code);
    ASSERT_TRUE(stepUntil(signedIn, 15'000));
    ASSERT_TRUE(stepUntil([] { return DCDashboard::isShowed(); }, 2000));
    step(2000);
    const auto one = dashboard().buttonOne()->text("texte_txt");
    const auto two = dashboard().buttonTwo()->text("texte_txt");
    EXPECT_EQ(one->text(), GetParam().addAction);
    EXPECT_EQ(two->text(), GetParam().message);
    for (const auto& field : {one, two}) {
        EXPECT_LE(field->textWidth(), field->width() - 2 * rt::TextField::kGutter) << field->text();
        EXPECT_LE(field->numLines(), 2) << field->text();
        EXPECT_NEAR(field->y() + field->height() / 2, 50, 1) << "on the glyph's centre line";
    }
    EXPECT_LE(one->x() + one->width(), 280 - 65) << "left of the badge";
    EXPECT_GE(two->x(), 65) << "right of the badge";
    saveStage(std::string("rep-dashboard-") + GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(Languages, RepInHisLanguage,
                         testing::Values(RepCase{"DemoRep00001", "fr", "AJOUT ACTION", "MESSAGE"},
                                         RepCase{"DemoRep00004", "nl", "ACTIE TOEVOEGEN", "BOODSCHAP"}),
                         [](const auto& tested) { return std::string(tested.param.language); });

}  // namespace
