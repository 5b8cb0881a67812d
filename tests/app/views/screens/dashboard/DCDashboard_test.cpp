// The rep's dashboard on its own: what its backdrop shows before any poll, the avatar
// and its stand-in, the checks made on arrival, the taps and the slides.

#include "harness/DashboardFixture.h"

#include "data/LocalDataManager.h"
#include "data/ServerUpdate.h"
#include "models/AppEdition.h"
#include "views/alertBox/AlertBox.h"
#include "views/screens/dashboard/DCDashboard.h"
#include "views/screens/dashboard/DashboardRanking.h"
#include "views/screens/dashboard/PeriodMenu.h"
#include "views/screens/dashboard/TopCounter.h"
#include "views/screens/message/Badge.h"
#include "views/shared/DashboardPresence.h"

#include "runtime/display/TextField.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kPlaceholder = 0xFFC9CDC8;

class DCDashboardTest : public DashboardFixture {
protected:
    DCDashboard& make() { return DashboardFixture::make<DCDashboard>(); }
    DCDashboard& arrived() { return DashboardFixture::arrived<DCDashboard>(); }
    // Valid only after make or arrived, since it dereferences the fixture's dashboard.
    DCDashboard& rep() { return static_cast<DCDashboard&>(*dashboard_); }
    rt::Point avatarCentre() const { return {u(320), u(475)}; }
};

TEST_F(DCDashboardTest, BeforeAnyPollTheBackdropShowsTheStoredFiguresZerosAndTheAvatar)
{
    arrived();
    // Score, record and objective come from stored figures, while the ranking strip below starts
    // at zeros.
    EXPECT_EQ(TopCounter::topCounter()->_record, 120);
    EXPECT_EQ(TopCounter::topCounter()->_objectif, 300);
    EXPECT_EQ(TopCounter::topCounter()->_score, 85);
    const DashboardRanking& strip = *DashboardRanking::dashboardRanking();
    EXPECT_EQ(strip._position + strip._positionRatio + strip._record + strip._moyenne, 0);
    EXPECT_EQ(strip.period, "s");
    EXPECT_EQ(backdropPixel(320, 475), PICTURE_COLOUR);
    EXPECT_GT(rep().stripTop(), u(655));
    // rfind with position 0 tests for a prefix: the text must begin with "0 ", whatever label
    // follows.
    EXPECT_EQ(textOf(*rep().starsClip()->mc(), "groseilles_txt").rfind("0 ", 0), 0u);
    EXPECT_TRUE(DCDashboard::isShowed());
}

// The job title is the server's text: markup in it shows as typed.
TEST_F(DCDashboardTest, TheJobTitleShowsAsWrittenMarkupIncluded)
{
    // The title is read when the dashboard is built, so the record is changed before arrived.
    user["poste"] = "<b>Chef</b> & <font color='#FF0000'>co</font>";
    arrived();
    const auto title = ClipPooler::clip(FenrowClipPooler::DASHBOARD)->mc()->text("titre_txt");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "<b>Chef</b> & <font color='#FF0000'>co</font>");
}

TEST_F(DCDashboardTest, WithoutAPictureAStandInAvatarMakesItReadyAndThePictureComesLater)
{
    make();  // nothing cached and no server: the avatar service answers without a picture
    // The wait covers one retry interval plus half a second; "ready" must come without any
    // picture.
    ASSERT_TRUE(stepUntil([this] { return has("ready"); }, static_cast<std::int64_t>(Dashboard::AVATAR_RETRY * 1000) + 500));
    EXPECT_EQ(backdropPixel(320, 475), kPlaceholder);
    cachePicture("u-julie", PICTURE_COLOUR);
    step(static_cast<std::int64_t>(Dashboard::AVATAR_RETRY * 1000) + 500);
    EXPECT_EQ(backdropPixel(320, 475), PICTURE_COLOUR);
}

TEST_F(DCDashboardTest, AnIncompleteProfilePausesThePollLocksTheBadgeAndAlertsASecondAfterShowed)
{
    user["profile_updated"] = 0;
    arrived();
    // "showed" is still the last event here: the poll is paused and the badge locked on arrival,
    // while the alert follows a second later.
    EXPECT_EQ(calls.back().type, "showed");
    EXPECT_TRUE(ServerUpdate::pause());
    EXPECT_EQ(ServerUpdate::serverUpdate(), nullptr);  // no feed was ever registered
    EXPECT_TRUE(dashboard_->badge()->locked());
    // 900 ms and then 200 more bracket the one-second delay from both sides.
    step(900);
    EXPECT_FALSE(AlertBox::isShowing());
    step(200);
    EXPECT_TRUE(AlertBox::isShowing());
}

struct NoticeCase {
    const char* name;
    std::optional<std::int64_t> msSinceLastNotice;  // none: never noticed
    bool alerts;
};

class ObsoleteNotice : public DCDashboardTest, public testing::WithParamInterface<NoticeCase> {};

TEST_P(ObsoleteNotice, ShowsOnlyMoreThanTwoHoursAfterTheLastAndStoresItsTimeAtOnce)
{
    // 1.9.3 is older than 1.10.0 because the parts compare as numbers, 9 against 10.
    core().edition.setVersion("1.9.3");
    user["current_version"] = "1.10.0";
    // Both the last notice and the expected stored time are derived from this one reading, so the
    // checks hold to the millisecond.
    const std::int64_t nowMs = now.epochMs();
    const std::string before = GetParam().msSinceLastNotice ? std::to_string(nowMs - *GetParam().msSinceLastNotice) : "";
    // For "never" nothing is stored at all, which differs from storing an empty text.
    if (GetParam().msSinceLastNotice)
        LocalDataManager::setLocalData(LocalDataManager::LAST_OBSOLETE_NOTIFIED, before);
    arrived();
    EXPECT_TRUE(ServerUpdate::pause());
    EXPECT_TRUE(dashboard_->badge()->locked());
    step(1100);
    EXPECT_EQ(AlertBox::isShowing(), GetParam().alerts);
    const auto stored = LocalDataManager::getLocalData(LocalDataManager::LAST_OBSOLETE_NOTIFIED);
    if (GetParam().alerts) {
        EXPECT_EQ(stored, rt::Record(std::to_string(nowMs)));  // before the user confirms
        EXPECT_TRUE(ServerUpdate::pause());
    } else {
        // A notice held back leaves the old time in place. If it stored a new one, each arrival
        // within two hours would push the next notice further away.
        EXPECT_EQ(stored, rt::Record(before));
        EXPECT_FALSE(ServerUpdate::pause());  // the step ended at once
        EXPECT_FALSE(dashboard_->badge()->locked());
    }
}

// Two hours are 2 x 3600 x 1000 = 7,200,000 ms. Exactly that much is still too soon; one more
// millisecond is enough.
INSTANTIATE_TEST_SUITE_P(LastNotice, ObsoleteNotice,
                         testing::Values(NoticeCase{"never", std::nullopt, true},
                                         NoticeCase{"exactlyTwoHoursAgo", 7'200'000, false},
                                         NoticeCase{"twoHoursAndOneMsAgo", 7'200'001, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(DCDashboardTest, AnUpToDateAppArrivesWithoutNoticeAndTheBadgeUnlocked)
{
    arrived();
    step(1500);
    EXPECT_FALSE(AlertBox::isShowing());
    EXPECT_FALSE(ServerUpdate::pause());
    EXPECT_FALSE(dashboard_->badge()->locked());
}

struct TapCase {
    const char* name;
    // Where the finger goes down and lifts, design units.
    rt::Point down, up;
    const char* sends;  // "" for nothing
};

class DashboardTaps : public DCDashboardTest, public testing::WithParamInterface<TapCase> {};

// A circle's edge belongs to it: (380, 740) is 50 from the centre (330, 740) and sends, while
// (330, 792) is 52 away and sends nothing. Drift counts only to the right: 6 units, from 314 to
// 320, cancel the tap, but 180 to the left do not.
TEST_P(DashboardTaps, SendTheZoneUnderTheLiftedFingerUnlessItDriftedRight)
{
    arrived();
    // Arrival has already recorded events, so only those after this point are compared.
    const std::size_t before = calls.size();
    const TapCase& c = GetParam();
    drag({u(c.down.x), u(c.down.y)}, {u(c.up.x), u(c.up.y)});
    step(300);
    // An empty name means an empty list: no event of any kind may follow, not just no click.
    const std::vector<std::string> expected = *c.sends ? std::vector<std::string>{c.sends} : std::vector<std::string>{};
    EXPECT_EQ(typesSince(before), expected);
    if (std::string(c.sends) == DCDashboard::CLICK_ADD_VENTE) {
        EXPECT_EQ(calls.back().fields, (rt::Record{{"team_token", "team-lille"}}));
    }
}

// At 1080 x 1920 (ratio 1.78) the circles stand at (105, 750), (330, 740), (530, 735).
INSTANTIATE_TEST_SUITE_P(
    Zones, DashboardTaps,
    testing::Values(TapCase{"avatar", {320, 475}, {320, 475}, DCDashboard::CLICK_AVATAR},
                    TapCase{"buttonOne", {150, 1080}, {150, 1080}, DCDashboard::CLICK_ADD_VENTE},
                    TapCase{"buttonTwo", {450, 1080}, {450, 1080}, DCDashboard::CLICK_SEND_MESSAGE},
                    TapCase{"position", {105, 750}, {105, 750}, DCDashboard::CLICK_POSITION},
                    TapCase{"recordAtExactlyTheRadius", {380, 740}, {380, 740}, DCDashboard::CLICK_RECORD},
                    TapCase{"average", {530, 735}, {530, 735}, DCDashboard::CLICK_MOYENNE},
                    TapCase{"justBeyondARadius", {330, 792}, {330, 792}, ""},
                    TapCase{"elsewhere", {600, 300}, {600, 300}, ""},
                    TapCase{"driftedRightTooFar", {314, 475}, {320, 475}, ""},
                    TapCase{"driftedLeftFar", {500, 475}, {320, 475}, DCDashboard::CLICK_AVATAR}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(DCDashboardTest, ATapWhileThePeriodMenuIsOpenDoesNothingOnTheDashboard)
{
    arrived();
    tap(u(380), u(510));  // the menu's band opens its list
    step(300);
    ASSERT_TRUE(dashboard_->periodMenu()->isOpened());
    const std::size_t before = calls.size();
    // The same tap sends CLICK_AVATAR when the menu is closed, so silence here is due to the open
    // menu.
    tap(avatarCentre().x, avatarCentre().y);
    step(300);
    EXPECT_TRUE(typesSince(before).empty());
}

TEST_F(DCDashboardTest, MoveWithBeforeTheFirstShowMovesNothingAndHideAlwaysLeavesLeft)
{
    make();
    ASSERT_TRUE(stepUntil([this] { return has("ready"); }, 7000));
    const auto& backdrop = ClipPooler::clip(FenrowClipPooler::DASHBOARD);
    const double restX = backdrop->x();
    dashboard_->moveWith(200);
    EXPECT_EQ(backdrop->x(), restX);

    dashboard_->show(Screen::DIRECTION_RIGHT);
    ASSERT_TRUE(stepUntil([this] { return has("showed"); }, 2000));
    dashboard_->moveWith(200);
    // The offset is in screen pixels and is applied as given. The stars clip is separate and has
    // to move by the same amount from its own resting place.
    EXPECT_EQ(backdrop->x(), 200);
    EXPECT_FALSE(DCDashboard::isShowed());
    EXPECT_EQ(rep().starsClip()->x(), 200 + u(DCDashboard::STARS_X));
    dashboard_->moveWith(0);
    EXPECT_TRUE(DCDashboard::isShowed());

    dashboard_->hide(Screen::DIRECTION_RIGHT);
    step(250);
    // Checked in mid-slide: although the direction given is right, the backdrop is already left of
    // its rest.
    EXPECT_LT(backdrop->x(), 0);
    ASSERT_TRUE(stepUntil([this] { return has("hidded"); }, 1000));
    // Once "hidded" is sent, both clips must be off the display list, the stars as well as the
    // backdrop.
    EXPECT_EQ(backdrop->displayListParent(), nullptr);
    EXPECT_EQ(rep().starsClip()->displayListParent(), nullptr);
}

}  // namespace
