// The drop-in badges: what they show, when they land and take taps, what a second
// show changes, and where a late picture goes.

#include "harness/SignedInWidgetsFixture.h"

#include "views/userBadge/ActionBadge.h"
#include "views/userBadge/DropInBadge.h"
#include "views/userBadge/HeaderBadge.h"
#include "views/userBadge/UserBadge.h"


#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A record with everything a badge can show; a test then removes, empties or varies the one field
// it is about.
rt::Record person(const std::string& token, const std::string& firstname, const std::string& lastname,
                  const std::string& role = "DC")
{
    return {{"user_token", token},  {"pict_token", "pict-" + token}, {"firstname", firstname}, {"lastname", lastname},
            {"role", role},         {"poste", "Sales"},              {"maxime", "Never give up"},
            {"team_name", "Lions"}, {"group_name", "North"},         {"circle_name", "Demo circle"}};
}

// Each badge is a single object reached through a static accessor, and its clip is there only from
// a show until the fade-out of a hide has ended. A test that shows a badge again therefore has to
// mind whether the previous one is still down, still fading or gone.
class BadgesTest : public SignedInWidgetsFixture {
protected:
    // Long enough for the 0.1 s wait and the 0.4 s drop.
    void settle() { step(600); }
    // A tap in the middle of a clip.
    void tapOn(const Clip& clip) { tap(clip.x() + clip.width() / 2, clip.y() + clip.height() / 2); }
    // Needs a badge that is up: before a show and after the fade-out the clip is null.
    const rt::MovieClip& userSymbol() { return *UserBadge::userBadge().clip()->mc(); }
    // 0 until the person's picture has been placed, 1 afterwards.
    int pictureChildren() { return userSymbol().clip("pastille_mc")->numChildren(); }
    // The stage's pixel at (x, y) from the clip's top-left corner.
    std::uint32_t pixelAt(const Clip& clip, double x, double y)
    {
        // The offsets are stage pixels, so callers convert design units with u() first; the sum is
        // cut down to a whole pixel.
        return runtime().renderStage()->getPixel32(static_cast<int>(clip.x() + x), static_cast<int>(clip.y() + y));
    }

    static constexpr std::uint32_t kBlue = 0xFF336699;
    static constexpr std::uint32_t kRed = 0xFFCC3322;
};

TEST_F(BadgesTest, UserBadgeNeedsTokensAndBothNames)
{
    for (const char* key : {"user_token", "pict_token", "firstname", "lastname"}) {
        SCOPED_TRACE(key);
        // Each required field is tried both absent and empty. No round ever puts up a badge, so
        // the rounds need no hide between them.
        rt::Record missing = person("u1", "Julie", "Martin");
        missing.erase(key);
        rt::Record empty = person("u1", "Julie", "Martin");
        empty[key] = "";
        UserBadge::show(missing);
        UserBadge::show(empty);
        EXPECT_EQ(UserBadge::userBadge().clip(), nullptr);
    }
}

TEST_F(BadgesTest, UserBadgeDropsInFromAboveAndTakesTapsOnceSettled)
{
    std::vector<CallbackData> taps;
    UserBadge::userBadge().setCallback(recorder(taps));
    UserBadge::show(person("u1", "julie", "martin"));
    const ClipPtr clip = UserBadge::userBadge().clip();
    ASSERT_NE(clip, nullptr);
    // Right after the show the card stands wholly above the stage, its lower edge on the top
    // border, so the drop starts out of sight.
    EXPECT_DOUBLE_EQ(clip->bottom(), 0);
    // The first name is cut to its initial and both names are put in capitals.
    EXPECT_EQ(textOf(userSymbol(), "nom_txt"), "J. MARTIN");
    EXPECT_EQ(clip->data["size"], "small");

    // The wait and the drop take 0.5 s together, so at 300 ms the badge is still falling.
    step(300);  // under way: a tap reports nothing
    // Taps near the lower edge, the part that comes in first, and at least one pixel down so that
    // the tap stays on the stage.
    tap(clip->x() + clip->width() / 2, std::max(1.0, clip->bottom() - 10));
    EXPECT_TRUE(taps.empty());
    settle();
    EXPECT_NEAR(clip->y(), u(100), 0.5);
    tapOn(*clip);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].type, "click_profil");
    EXPECT_EQ(taps[0].fields, (rt::Record{{"user_token", "u1"}}));
}

TEST_F(BadgesTest, UserBadgeThatIsDownKeepsItsPersonUntilItHasFadedOut)
{
    std::vector<CallbackData> taps;
    UserBadge::userBadge().setCallback(recorder(taps));
    // The height is in design units here, 180 ending at u(180); for the ActionBadge a height given
    // by the caller is in pixels.
    UserBadge::show(person("u-a", "Anne", "Aubert"), -1, 180);
    settle();
    int taps2 = 0;
    const ClipPtr cover = tapCounter(taps2, 0, 10);
    UserBadge::show(person("u-b", "Bruno", "Bernard"));  // only its depth follows: on top again
    const ClipPtr clip = UserBadge::userBadge().clip();
    // The highest index is the top of the stage, so the badge has come out above the cover laid
    // over it.
    EXPECT_EQ(depthOf(*clip->bmp()), stage().numChildren() - 1);
    // The second show brought neither Bruno's name nor the default height, and the tap below still
    // reports Anne.
    EXPECT_EQ(textOf(userSymbol(), "nom_txt"), "A. AUBERT");
    EXPECT_NEAR(clip->y(), u(180), 0.5);
    tapOn(*clip);
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].fields["user_token"], "u-a");

    UserBadge::hide();
    // The clip is still held here, so the tap lands where the badge is fading.
    tapOn(*clip);  // a fading badge takes no taps
    EXPECT_EQ(taps.size(), 1u);
    // Only once the fade is over and the clip gone does a show take a new person.
    step(350);
    EXPECT_EQ(UserBadge::userBadge().clip(), nullptr);
    UserBadge::show(person("u-b", "Bruno", "Bernard"));
    EXPECT_EQ(textOf(userSymbol(), "nom_txt"), "B. BERNARD");
}

TEST_F(BadgesTest, UserBadgeNamesTheWorkplaceOfTheRole)
{
    struct Row {
        const char* role;
        const char* poste;  // "" where the badge writes none
    };
    // The role is read without regard to case: DC and TL give the team, GRP the group and CEO the
    // circle. Another role leaves both the workplace and the motto blank.
    const std::vector<Row> rows{
        {"DC", "Sales\nLions"}, {"dc", "Sales\nLions"},       {"TL", "Sales\nLions"},
        {"grp", "Sales\nNorth"}, {"CEO", "Sales\nDemo circle"}, {"visitor", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.role);
        UserBadge::show(person("u1", "Julie", "Martin", row.role));
        EXPECT_EQ(textOf(userSymbol(), "poste_txt"), row.poste);
        EXPECT_EQ(textOf(userSymbol(), "maxime_txt"), std::string(row.poste).empty() ? "" : "Never give up");
        UserBadge::hide();
        // Waits out the fade, so each role is written into a fresh badge and not read from the one
        // before.
        step(350);
    }
}

// A show early in a drop-in (or during the fade of a hide that came early) makes the
// badge another person's: the first person's picture, still on its way, is not theirs.
// Anne has no picture to be had here.
TEST_F(BadgesTest, UserBadgeDrawsOnlyThePictureAskedForThePersonItShows)
{
    // Only Bruno's picture can be had, so whatever turns up in Anne's badge would have to be his.
    cachePicture("u-b", kRed);
    UserBadge::show(person("u-b", "Bruno", "Bernard"));
    UserBadge::hide();
    UserBadge::show(person("u-a", "Anne", "Aubert"));
    // Long enough for the picture asked for by the first show to arrive while Anne's badge is up.
    step(1000);
    EXPECT_EQ(textOf(userSymbol(), "nom_txt"), "A. AUBERT");
    EXPECT_EQ(pictureChildren(), 0) << "Bruno's picture in Anne's badge";

    UserBadge::hide();
    step(350);
    UserBadge::show(person("u-b", "Bruno", "Bernard"));
    UserBadge::hide();  // the picture arrives after the badge has gone
    // The late picture must neither bring the badge back nor need a clip to go into.
    step(1000);
    EXPECT_EQ(UserBadge::userBadge().clip(), nullptr);
}

TEST_F(BadgesTest, ActionBadgeSettlesAtItsPixelPlaceWhateverTheScale)
{
    // A negative height asks for the default, 100 design units; 250 is taken as stage pixels
    // whatever the scale, hence no u() around it below.
    for (const double posY : {-1.0, 250.0}) {
        SCOPED_TRACE(posY);
        ActionBadge::show({{"label", "Contrats Vie"}}, -1, posY);
        settle();
        const ClipPtr clip = ActionBadge::actionBadge().clip();
        ASSERT_NE(clip, nullptr);
        EXPECT_NEAR(clip->y(), posY < 0 ? u(100) : 250, 0.5);
        EXPECT_EQ(textOf(*clip->mc(), "label_txt"), "Contrats Vie");
        EXPECT_EQ(clip->data["displayListIndex"], -1);
        ActionBadge::hide();
        step(350);
    }
    // An empty label puts up nothing. The last round waited for its fade to end, so the null clip
    // is not a matter of timing.
    ActionBadge::show({{"label", ""}});
    EXPECT_EQ(ActionBadge::actionBadge().clip(), nullptr);
}

// A second show while the badge is down changes nothing, not even its depth.
TEST_F(BadgesTest, ActionAndHeaderBadgesThatAreDownIgnoreAnotherShow)
{
    // Lets one loop drive both badges, although one takes a record and the other a plain text.
    struct Row {
        const char* name;
        std::function<void(const std::string&)> show;
        std::function<ClipPtr()> clip;
        const char* field;
    };
    const std::vector<Row> rows{
        {"ActionBadge", [](const std::string& text) { ActionBadge::show({{"label", text}}); },
         [] { return ActionBadge::actionBadge().clip(); }, "label_txt"},
        {"HeaderBadge", [](const std::string& text) { HeaderBadge::show(text); },
         [] { return HeaderBadge::headerBadge().clip(); }, "texte_txt"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.show("First list");
        settle();
        int taps = 0;
        // Something is laid over the settled badge, so that a show which raised it, as the
        // UserBadge does, would change its depth.
        const ClipPtr cover = tapCounter(taps, 0, 10);
        const ClipPtr clip = row.clip();
        const int depth = depthOf(*clip->bmp());
        // Read back rather than compared with "First list", because the HeaderBadge writes its
        // text in capitals.
        const std::string shown = textOf(*clip->mc(), row.field);
        row.show("Second list");
        EXPECT_EQ(row.clip(), clip);
        EXPECT_EQ(depthOf(*clip->bmp()), depth);
        EXPECT_EQ(textOf(*clip->mc(), row.field), shown);
    }
    EXPECT_EQ(textOf(*HeaderBadge::headerBadge().clip()->mc(), "texte_txt"), "FIRST LIST");
}

TEST_F(BadgesTest, EachBadgeIsMadeOnce)
{
    // Makes sure that all three exist, so each construction below is a second one.
    UserBadge::userBadge();
    ActionBadge::actionBadge();
    HeaderBadge::headerBadge();
    const auto fails = [](const std::function<void()>& make, const std::string& message) {
        try {
            make();
        } catch (const std::logic_error& e) {
            // The message is a std::string, so this compares the characters and not two pointers.
            // An exception of another type is not caught and fails the test.
            return e.what() == message;
        }
        return false;
    };
    EXPECT_TRUE(fails([] { UserBadge second; }, "UserBadge existe déjà"));
    EXPECT_TRUE(fails([] { ActionBadge second; }, "ActionBadge existe déjà"));
    EXPECT_TRUE(fails([] { HeaderBadge second; }, "HeaderBadge existe déjà"));
    EXPECT_NE(UserBadge::existing(), nullptr);
}

TEST_F(BadgesTest, UserBadgeShowsTheRoundPictureInItsHolder)
{
    showAppBackground();
    cachePicture("u1", kBlue);
    UserBadge::show(person("u1", "Julie", "Martin"));
    ASSERT_TRUE(stepUntil([&] { return pictureChildren() == 1; }, 2000));
    // The card has to be down on the stage before a pixel of it can be read and the picture saved.
    settle();
    // The holder's centre, 23 + 61.5 units from the card's corner.
    EXPECT_EQ(pixelAt(*UserBadge::userBadge().clip(), u(84.5), u(85)), kBlue);
    saveStage("UserBadgeDroppedIn");
}

}  // namespace
