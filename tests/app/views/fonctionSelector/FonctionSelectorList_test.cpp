// The job-function selector: what it lists, ticks, the toggle, OK and a failed load.

#include "harness/SelectorFixture.h"

#include "views/alertBox/AlertBox.h"
#include "views/fonctionSelector/FonctionSelectorList.h"

#include <memory>
#include <set>

namespace {

class FonctionSelectorListTest : public SelectorFixture {
protected:
    void SetUp() override
    {
        SelectorFixture::SetUp();
        signIn("ceo", "me", "", "");
        // The callback itself hides the selector on OK, so a test can open it again right after
        // tapOk() and can read what is still readable once it is hidden.
        selector = std::make_unique<FonctionSelectorList>(
            ComponentCallback(owner_, "ok",
                              [this](const CallbackData& data) {
                                  ++oks;
                                  okList = data.fields["list"];
                                  selector->hide();
                              }),
            "FONCTIONS", "Tout sélectionner");
        // Four forms of the user count: a number, zero, a digit string and no count at all. The
        // tests expect rows for f-field (6) and f-phone ("2") only.
        replyWith({fonction("f-field", "Terrain", 6), fonction("f-store", "Magasin", 0),
                   fonction("f-phone", "Téléphone", "2"), fonction("f-none", "Sans", nullptr)});
    }
    void TearDown() override
    {
        // Goes before the base fixture is torn down, since its callback was made with owner_ and
        // points back into this object.
        selector.reset();
        SelectorFixture::TearDown();
    }

    static rt::Record fonction(const std::string& token, const std::string& name, rt::Record users)
    {
        rt::Record f{{"fonction_token", token}, {"fonction_name", name}};
        // A null count leaves the key out altogether instead of sending it as null.
        if (!users.is_null())
            f["users"] = users;
        return f;
    }
    void replyWith(const rt::Record& fonctions)
    {
        server.setReply("fonction_list", {200, rt::Record{{"type", "response"}, {"success", true},
                                                          {"response", {{"fonctions", fonctions}}}}.dump()});
    }
    void open()
    {
        // Context and tokens are set before show(), and the load is awaited before a test looks at
        // the rows. A failed ASSERT leaves only this helper, not the test that called it.
        selector->context = FonctionSelectorList::CONTEXT_CHALLENGE_PAR_FONCTION;
        selector->teamToken = "t";
        selector->circleToken = "c";
        selector->show();
        ASSERT_TRUE(loaded(*selector));
    }
    void tapRow(std::size_t index)
    {
        // The index counts rows as listed, not records as replied: with the default reply, 1 is
        // f-phone, the third record. at() throws when there is no such row.
        const auto& clip = selector->rows().at(index).clip;
        tap(clip->x() + 100, clip->y() + clip->height() / 2);
        step(100);
    }
    void tapOk()
    {
        tap(selector->okButton()->x() + 20, selector->okButton()->y() + 20);
        step(100);
    }
    std::set<std::string> okTokens() const
    {
        // A set, so the checks do not depend on the order in which the choices are handed back.
        std::set<std::string> out;
        for (const auto& r : okList)
            out.insert(r["fonction_token"].get<std::string>());
        return out;
    }

    std::unique_ptr<FonctionSelectorList> selector;
    int oks = 0;
    rt::Record okList;
};

TEST_F(FonctionSelectorListTest, ListsHeldFunctionsWhateverTheCountsTypeAndKeepsTicksAcrossOpenings)
{
    open();
    ASSERT_EQ(selector->rows().size(), 2u);
    EXPECT_EQ(selector->rows()[1].record->value("fonction_token", ""), "f-phone");
    tapRow(0);
    tapRow(1);
    EXPECT_TRUE(selector->allSelected()) << "ticking the last row ticks select-all";
    tapOk();
    ASSERT_EQ(oks, 1);
    EXPECT_EQ(okTokens(), (std::set<std::string>{"f-field", "f-phone"}));

    // array() makes the single record a list of one; bare braces round one record could be read as
    // the record itself.
    replyWith(rt::Record::array({fonction("f-field", "Terrain", 6)}));  // f-phone is missing now
    open();
    ASSERT_EQ(selector->rows().size(), 1u);
    EXPECT_TRUE(selector->rows()[0].selected);
    tapOk();
    EXPECT_EQ(okTokens(), (std::set<std::string>{"f-field", "f-phone"})) << "a choice the reply lacks stays";
    // Two openings, two requests: the list is asked for again at each opening.
    EXPECT_EQ(server.seenOn("fonction_list"), 2u);
}

TEST_F(FonctionSelectorListTest, UntickingSelectAllEmptiesTheWholeSelection)
{
    open();
    tapRow(0);
    replyWith(rt::Record::array({fonction("f-phone", "Téléphone", 2)}));
    tapOk();
    open();
    // f-field was ticked in the first opening and has no row in this one. Select-all adds f-phone
    // to it, which makes two choices for one row; the second tap must clear both, the one that is
    // not on screen included.
    tap(selector->panel()->width() - 60 * scale(), selector->panel()->y() + 60 * scale());  // ticks
    step(100);
    EXPECT_EQ(selector->selectedUsers().size(), 2u);
    tap(selector->panel()->width() - 60 * scale(), selector->panel()->y() + 60 * scale());  // unticks
    step(100);
    EXPECT_TRUE(selector->selectedUsers().empty());
    tapRow(0);
    EXPECT_TRUE(selector->rows()[0].selected);
    tapRow(0);
    EXPECT_FALSE(selector->allSelected()) << "unticking a row unticks select-all";
}

TEST_F(FonctionSelectorListTest, ToggleFlipsOnItsRightOpensInfosOnItsLeftAndStartsFromTheChallengeForm)
{
    // Set before open(), because the toggle takes its starting position from it at that moment.
    selector->dissociateAtOpen = true;
    open();
    EXPECT_TRUE(selector->doDissociateUsers());
    // The taps below run along the toggle's middle height, at 300, 560 and 60 scaled units from
    // the left: nothing, flip, infos.
    const auto& toggle = selector->toggle();
    const double y = toggle->y() + toggle->height() / 2;
    tap(300 * scale(), y);
    step(100);
    EXPECT_TRUE(selector->doDissociateUsers()) << "the middle does nothing";
    tap(560 * scale(), y);
    step(100);
    EXPECT_FALSE(selector->doDissociateUsers());
    tap(60 * scale(), y);
    step(100);
    EXPECT_TRUE(selector->infoPanelOpen());
    tap(300, 300);
    step(100);
    EXPECT_FALSE(selector->infoPanelOpen());
    tapOk();
    EXPECT_FALSE(selector->doDissociateUsers()) << "readable after hide";
}

TEST_F(FonctionSelectorListTest, AFailedLoadSaysSoAndOkHandsBackTheSelectionUnchanged)
{
    open();
    tapRow(0);
    tapOk();
    // All three come with status 200, so only the body tells of the failure: no JSON, an error
    // reply, and a success whose list is an object instead of an array. The f-field ticked above
    // has to come through each round.
    for (const CannedHttpServer::Reply& failed :
         {CannedHttpServer::Reply{200, "not json"}, CannedHttpServer::Reply{200, R"({"type":"error","success":false})"},
          CannedHttpServer::Reply{200, R"({"type":"response","success":true,"response":{"fonctions":{}}})"}}) {
        server.setReply("fonction_list", failed);
        open();
        EXPECT_TRUE(AlertBox::isShowing()) << failed.body;
        EXPECT_TRUE(selector->rows().empty());
        step(3000);
        tapOk();
        EXPECT_EQ(okTokens(), (std::set<std::string>{"f-field"})) << failed.body;
    }
}

TEST_F(FonctionSelectorListTest, DrawsTheFunctionsWithTheToggleOnAPhone)
{
    showAppBackground();
    replyWith({fonction("f-field", "Terrain", 6), fonction("f-phone", "Téléphone", 3),
               fonction("f-shop", "Magasin", 1), fonction("f-key", "Grands comptes", 2)});
    open();
    // Two rows of four are ticked, so the saved picture shows both states.
    tapRow(1);
    tapRow(3);
    ASSERT_EQ(selector->rows().size(), 4u);
    saveStage("FonctionSelector-ticked");
}

}  // namespace
