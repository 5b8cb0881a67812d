// The action list against the stand-in server: its window of live rows and the
// refills at both ends, the delete that the server must accept, the photo viewer and
// its way out when the picture never comes. The stage is saved with a photo line and
// a long comment.

#include "harness/FileBytes.h"
#include "harness/SelectorFixture.h"
#include "harness/SignedInAppFixture.h"

#include "data/NetworkDataManager.h"
#include "models/Label.h"
#include "models/UserRecord.h"
#include "views/alertBox/AlertBox.h"
#include "views/commentsViewer/CommentsViewer.h"
#include "views/preloader/Preloader.h"
#include "views/screens/ventes/Ventes.h"
#include "views/textFieldTool/TextFieldTool.h"

#include <memory>
#include <set>

namespace {

const std::string kLongComment =
    "Vitrine posée à l'entrée du magasin, bien visible depuis la rue ; le gérant demande un second présentoir.";

class VentesTest : public SignedInAppFixture {
protected:
    VentesTest() { destroyAtTearDown(list); }

    // Shows Emma's actions and waits until the rows have risen and touch is on.
    void showEmmasActions()
    {
        list = std::make_shared<Ventes>(23, recorder(reports));
        step(300);
        list->context = Ventes::CONTEXT_BY_USER;
        list->destUserToken = "u-dc-emma";
        list->period = "s";
        list->show();
        ASSERT_TRUE(stepUntil([this] { return !list->liveRows().empty(); }, 5000));
        step(3000);
    }
    std::vector<int> livePositions() const
    {
        std::vector<int> positions;
        for (const ClipPtr& row : list->liveRows())
            positions.push_back(UserRecord(row->data).integer("position"));
        return positions;
    }
    // Drags the list by `dy` pixels and lets it settle.
    void dragBy(double dy)
    {
        const double x = stage().fullScreenWidth() / 2.0, y = stage().fullScreenHeight() / 2.0;
        drag({x, y}, {x, y + dy}, 10, 16);
        step(2000);
    }
    // Both test actions share one date: their order is the server's.
    ClipPtr lineWithPicture(const std::string& pict) const
    {
        for (const ClipPtr& row : list->liveRows())
            if (row->data.value("pict_token", "") == pict)
                return row;
        ADD_FAILURE() << "no line with " << pict;
        return list->liveRows().front();
    }
    std::string toastText() { return TextFieldTool::textField().text(); }
    void tapCross(const ClipPtr& head) { tap(u(587), head->y() + u(97)); }
    // Taps the head's cross and confirms in the alert.
    void deleteConfirmed(const ClipPtr& head)
    {
        tapCross(head);
        step(500);
        ASSERT_TRUE(AlertBox::isShowing());
        const auto clips = overDimLayer();
        ASSERT_GE(clips.size(), 3u);
        const auto& confirm = *clips.at(clips.size() - 2);
        tap(confirm.x() + confirm.width() / 2, confirm.y() + confirm.height() / 2);
    }

    std::vector<CallbackData> reports;
    std::shared_ptr<Ventes> list;
};

TEST_F(VentesTest, AWindowOfThirtyRowsGrowsByFifteenAtTheEndAndTradesRowsAtBothEnds)
{
    signInAndClear("DemoRep00003");
    for (int sale = 0; sale < 50; ++sale)
        recordSale("u-dc-emma", "team-rouen", "prod-rdv", 1 + sale);
    showEmmasActions();
    ASSERT_EQ(list->rows().size(), 100u);
    const auto range = [](int first, int count) {
        std::vector<int> positions;
        for (int p = first; p < first + count; ++p)
            positions.push_back(p);
        return positions;
    };
    EXPECT_EQ(livePositions(), range(0, 30));
    EXPECT_NEAR(list->liveRows().front()->y(), list->restTop(), 1);

    dragBy(-3 * u(140) * 30);  // past the last live row
    EXPECT_EQ(livePositions(), range(0, 45));
    EXPECT_NEAR(list->liveRows().at(29)->y(), stage().fullScreenHeight() / 2.0, 1);  // sprang back to mid-screen

    dragBy(-3 * u(140) * 30);
    EXPECT_EQ(livePositions(), range(15, 45));  // 15 dropped at the top first

    dragBy(3 * u(140) * 60);  // back above the first live row
    EXPECT_EQ(livePositions(), range(0, 45));
    EXPECT_NEAR(list->liveRows().at(15)->y(), list->restTop(), 1);

    dragBy(3 * u(140) * 60);
    EXPECT_EQ(livePositions().front(), 0);  // nothing above row 0
    EXPECT_NEAR(list->liveRows().front()->y(), list->restTop(), 1);
}

TEST_F(VentesTest, ADeleteTheServerRefusesKeepsTheRowsAndOneItAcceptsTakesTheActionAway)
{
    signInAndClear("DemoLead0002");  // Inès, leader of Emma's team
    recordSale("u-dc-emma", "team-rouen", "prod-rdv", 1);
    recordSale("u-dc-emma", "team-rouen", "prod-vitrine", 1, kLongComment, "pict-vitrine-emma");
    showEmmasActions();
    ASSERT_EQ(list->rows().size(), 4u);
    const std::string newest = list->rows().front()["vente_token"];
    saveStage("ventes-action-list");

    // Gone meanwhile: the server refuses the delete.
    ASSERT_TRUE(askServer("delete", "vente_delete", nullptr, {{"vente_token", newest}}).value("success", false));
    deleteConfirmed(list->liveRows().front());
    step(1500);
    EXPECT_EQ(toastText(), Label::label("error-send-data"));
    EXPECT_EQ(list->rows().size(), 4u);
    EXPECT_EQ(list->liveRows().size(), 4u);
    EXPECT_FALSE(Preloader::instance() && Preloader::instance()->status() == Screen::VISIBLE);
    step(3000);

    // The older action goes; the rows close the gap from the top.
    deleteConfirmed(list->liveRows().at(2));
    step(1500);
    EXPECT_EQ(toastText(), Label::label("ventes-action-deleted"));
    ASSERT_EQ(list->rows().size(), 2u);
    EXPECT_EQ(list->liveRows().size(), 2u);
    EXPECT_EQ(list->rows().front()["vente_token"], newest);
    EXPECT_EQ(actionsOf("u-dc-emma").size(), 0u);
}

// A product's actions in a team or a group, each line naming its seller and team.
TEST_F(VentesTest, TheThreeByProductContextsListTheProductsActionsOfTheirTeamOrGroup)
{
    signInAndClear("DemoHead0001");
    recordSale("u-dc-emma", "team-rouen", "prod-rdv", 1);
    recordSale("u-dc-hugo", "team-lille", "prod-rdv", 2);
    recordSale("u-dc-lucas", "team-lyon", "prod-premium", 1);
    struct Row {
        const char* context;
        const char* team;
        const char* group;
        std::set<std::string> sellers;  // of the line rows, with their teams
    };
    const Row rows[] = {
        {Ventes::CONTEXT_BY_TYPE_ACTION, "team-rouen", "", {"Emma Garnier, Rouen"}},
        {Ventes::CONTEXT_BY_TYPE_ACTION_BY_TEAM, "team-lille", "", {"Hugo Roux, Lille"}},
        {Ventes::CONTEXT_BY_TYPE_ACTION_BY_GROUP, "", "group-north", {"Hugo Roux, Lille", "Emma Garnier, Rouen"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.context);
        list = std::make_shared<Ventes>(23, recorder(reports));
        step(300);
        list->context = row.context;
        list->produitToken = "prod-rdv";
        list->teamToken = row.team;
        list->groupToken = row.group;
        list->period = "s";
        list->show();
        ASSERT_TRUE(stepUntil([this] { return !list->liveRows().empty(); }, 5000)) << toastText();
        step(1500);
        ASSERT_EQ(list->rows().size(), 2 * row.sellers.size());
        EXPECT_EQ(list->liveRows().size(), list->rows().size());
        std::set<std::string> sellers;
        for (const rt::Record& shown : list->rows())
            if (shown.value("type", "") == "body_action")
                sellers.insert(shown.value("firstname", "") + " " + shown.value("lastname", "") + ", " +
                               shown.value("team_name", ""));
        EXPECT_EQ(sellers, row.sellers);
        EXPECT_EQ(list->rows().front().value("label", ""), "Rendez-vous client");  // the action badge's text
        list->hide();
        step(1000);
        list->destroy();
        list.reset();
    }
}

// The window of live rows starts at the head of the oldest action, which runs to the
// end of the list: deleting it leaves the rows before it on screen.
TEST_F(VentesTest, DeletingTheActionThatFillsTheWholeWindowShowsTheRowsBeforeIt)
{
    signInAndClear("DemoLead0002");
    for (int sale = 0; sale < 21; ++sale)
        recordSale("u-dc-emma", "team-rouen", "prod-rdv", 1 + sale);
    const auto lines = [](int count) {
        rt::Record all = rt::Record::array();
        for (int n = 0; n < count; ++n)
            all.push_back({{"produit_token", "prod-rdv"}, {"quantity", "1"}, {"remise", 0}, {"pict_token", "none"},
                           {"description", ""}});
        return all;
    };
    for (const auto& [count, date] : {std::pair{2, "2026-03-09 10:00:00"}, std::pair{54, "2026-03-01 10:00:00"}})
        ASSERT_TRUE(askServer(NetworkDataManager::POST, NetworkDataManager::VENTE_POST, nullptr,
                              {{"produits", lines(count)}, {"seller", "u-dc-emma"}, {"team_token", "team-rouen"}, {"date", date}})
                        .value("success", false));
    showEmmasActions();
    ASSERT_EQ(list->rows().size(), 100u);
    for (int refill = 0; refill < 4; ++refill)
        dragBy(-3 * u(140) * 30);
    ASSERT_EQ(livePositions().front(), 45);
    ASSERT_EQ(list->liveRows().front()->data["type"], "head");

    deleteConfirmed(list->liveRows().front());
    step(3000);
    ASSERT_EQ(list->rows().size(), 45u);
    ASSERT_FALSE(list->liveRows().empty());
    EXPECT_EQ(livePositions().back(), 44);
    EXPECT_NEAR(list->liveRows().back()->y(), stage().fullScreenHeight() / 2.0, 1);  // sprang back onto the list's end
    dragBy(3 * u(140) * 60);
    EXPECT_EQ(livePositions().front(), 0) << "the list still scrolls";
}

TEST_F(VentesTest, ThePhotoOpensFullScreenAndAPictureThatNeverComesEndsTheWait)
{
    signInAndClear("DemoRep00003");
    recordSale("u-dc-emma", "team-rouen", "prod-rdv", 2, "", "pict-lost");
    recordSale("u-dc-emma", "team-rouen", "prod-vitrine", 1, kLongComment, "pict-vitrine-emma");
    showEmmasActions();
    ASSERT_EQ(list->rows().size(), 4u);

    const ClipPtr photoLine = lineWithPicture("pict-vitrine-emma");
    tap(u(600), photoLine->y() + u(30));
    ASSERT_TRUE(stepUntil([this] { return list->pictureViewer().shown() != nullptr; }, 5000));
    step(800);
    saveStage("ventes-big-photo");
    const ClipPtr picture = list->pictureViewer().shown();
    tapOn(*picture);
    step(200);
    EXPECT_EQ(list->pictureViewer().shown(), nullptr);

    // A comment of 50 characters or more opens in the viewer from the line's last 60 units.
    tap(u(600), photoLine->bottom() - u(20));
    step(600);
    EXPECT_TRUE(CommentsViewer::isShowing());
    tap(u(320), u(600));
    step(600);
    EXPECT_FALSE(CommentsViewer::isShowing());

    // The server has no such picture: the loader drops it and the viewer gives up.
    const ClipPtr lostLine = lineWithPicture("pict-lost");
    tap(u(600), lostLine->y() + u(30));
    step(200);
    EXPECT_TRUE(list->pictureViewer().isWaiting());
    step(static_cast<std::int64_t>(BigPictureViewer::LOAD_TIMEOUT * 1000) + 500);
    EXPECT_FALSE(list->pictureViewer().isWaiting());
    EXPECT_EQ(toastText(), Label::label("error-load-data"));
    EXPECT_EQ(list->pictureViewer().shown(), nullptr);
}

}  // namespace

namespace {

// The list against replies a test writes, signed in as a team leader.
TEST_F(VentesTest, TheHeaderIsFreedAtTheHideAndTheNextShowLooksTheSame)
{
    signInAndClear("DemoRep00003");
    recordSale("u-dc-emma", "team-rouen", "prod-rdv", 1);
    showEmmasActions();
    const std::string first = fileBytes(saveStage("ventes-first-show"));
    list->hide(Screen::DIRECTION_LEFT);
    ASSERT_TRUE(stepUntil([this] { return list->status() == Screen::HIDDED; }, 3000));
    EXPECT_EQ(list->header(), nullptr);
    list->show();
    ASSERT_TRUE(stepUntil([this] { return !list->liveRows().empty(); }, 5000));
    step(3000);
    EXPECT_TRUE(fileBytes(saveStage("ventes-second-show")) == first) << "the second show differs from the first";
}

class VentesReplyTest : public SelectorFixture {
protected:
    void SetUp() override
    {
        SelectorFixture::SetUp();
        list = std::make_unique<Ventes>(23, ComponentCallback{});
    }
    void TearDown() override
    {
        list->destroy();
        list.reset();
        SelectorFixture::TearDown();
    }

    std::unique_ptr<Ventes> list;
};

// Dates far off or no dates, and head numbers at the ends of the range: every head is
// drawn, and no value reaches an integer conversion or a product that would overflow
// (the sanitizer build checks that).
TEST_F(VentesReplyTest, HeadsWithDatesAndNumbersOutOfRangeAreAllDrawn)
{
    signIn("tl", "u-tl");
    const rt::Record dates = rt::Record::array({1e300, -1e300, "inf", "-nan", "9e18", "-9.3e15", "soon", 1741600800});
    rt::Record actions = rt::Record::array();
    for (std::size_t n = 0; n < dates.size(); ++n)
        actions.push_back({{"type", "head"}, {"vente_token", "v" + std::to_string(n)}, {"creation_date", dates[n]},
                           {"total_actions", 2147483647}, {"position_action", -2147483648.0}, {"total_points", 1}});
    server.setReply(NetworkDataManager::VENTE_GET_TYPES_ACTIONS_BY_USER,
                    {200, rt::Record{{"type", "response"}, {"success", true}, {"response", {{"actions", actions}}}}.dump()});
    list->context = Ventes::CONTEXT_BY_USER;
    list->show();
    ASSERT_TRUE(stepUntil([&] { return list->liveRows().size() == dates.size(); }, 5000));
    EXPECT_EQ(list->rows().size(), dates.size());
}

}  // namespace
