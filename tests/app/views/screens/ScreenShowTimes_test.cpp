// How long each screen takes from `show` to "showed", the first time and again after a
// hide: the waits after each part it builds, then the slide's 0.1 s delay and 0.5 s.

#include "harness/SignedInAppFixture.h"

#include "views/screens/fonction/FonctionList.h"
#include "views/screens/objectifs/PctObjectifs.h"
#include "views/screens/objectifs/SelectObjectifType.h"
#include "views/screens/parametres/Parametres.h"
#include "views/screens/rankingChooser/SelectRankingOneType.h"
#include "views/screens/rankingChooser/SelectRankingTwoType.h"
#include "views/screens/rankingOne/RankingOne.h"
#include "views/screens/rankingTwo/RankingTwo.h"
#include "views/screens/selectActionsType/SelectActionsType.h"
#include "views/screens/updatePhoto/UpdatePhoto.h"
#include "views/screens/userList/UserList.h"
#include "views/screens/ventes/Ventes.h"

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

using ScreenShowTimes = SignedInAppFixture;

template <class Kind>
std::shared_ptr<Kind> made(int bgClip, ComponentCallback callback)
{
    return std::make_shared<Kind>(bgClip, std::move(callback));
}

TEST_F(ScreenShowTimes, EachScreenShowsAfterItsOwnBuildStepsAndTheSlide)
{
    signInAndClear("DemoHead0001");
    // The app's own objectives screens step aside: each is the only one of its kind.
    if (auto* chooser = SelectObjectifType::existing())
        chooser->destroy();
    if (auto* percentages = PctObjectifs::existing())
        percentages->destroy();

    struct Row {
        const char* name;
        std::function<std::shared_ptr<Screen>(ComponentCallback)> make;
        std::int64_t firstMs;  // show to "showed" at the first show
        std::int64_t againMs;  // and at a show after a hide to the left
    };
    const Row rows[] = {
        // Background 0.2 s (kept once built), switch row 0.1 s, job-function button 0.1 s.
        {"settings", [](ComponentCallback c) { return made<Parametres>(-1, std::move(c)); }, 1000, 800},
        // Background, header and add button, 0.2 s each; the background is kept.
        {"job functions",
         [](ComponentCallback c) {
             auto list = made<FonctionList>(-1, std::move(c));
             list->context = FonctionList::CONTEXT_PARAMS;
             return list;
         },
         1200, 1000},
        // The background is built within the show.
        {"photo",
         [](ComponentCallback c) {
             auto photo = made<UpdatePhoto>(FenrowClipPooler::SEND_MESSAGE_BG, std::move(c));
             photo->setImageType(UpdatePhoto::IMAGE_TYPE_AVATAR);
             return photo;
         },
         600, 600},
        // Header, background and buttons, 0.1 s each.
        {"objectives chooser", [](ComponentCallback c) { return made<SelectObjectifType>(-1, std::move(c)); }, 900, 900},
        // Header, background and tabs, 0.1 s each.
        {"percentages of objectives",
         [](ComponentCallback c) {
             auto percentages = made<PctObjectifs>(-1, std::move(c));
             percentages->setContext("by_team");
             percentages->setTeamToken("team-lille");
             return percentages;
         },
         900, 900},
        // Background, header with the add and export buttons, numbered buttons, 0.1 s each.
        {"sales hub", [](ComponentCallback c) { return made<SelectActionsType>(-1, std::move(c)); }, 900, 900},
        // The background is built within the show.
        {"action list",
         [](ComponentCallback c) {
             auto list = made<Ventes>(23, std::move(c));
             list->context = Ventes::CONTEXT_BY_USER;
             return list;
         },
         600, 600},
        // Background 0.1 s.
        {"drill-down list",
         [](ComponentCallback c) {
             auto list = made<UserList>(14, std::move(c));
             list->state = {"s", 2, 0, 0, 1, 0, "", "", "circle-demo", UserList::CONTEXT_VIEW_ACTIONS};
             return list;
         },
         700, 700},
        {"first ranking",
         [](ComponentCallback c) {
             auto ranking = made<RankingOne>(14, std::move(c));
             ranking->context = RankingOne::BY_POINTS_OR_ACTIONS;
             ranking->level = 1;
             return ranking;
         },
         700, 700},
        {"second ranking",
         [](ComponentCallback c) {
             auto ranking = made<RankingTwo>(14, std::move(c));
             ranking->context = RankingTwo::BY_ALL_DELEGUES;
             ranking->level = 4;
             return ranking;
         },
         700, 700},
        // Background and buttons, 0.2 s each.
        {"first ranking chooser", [](ComponentCallback c) { return made<SelectRankingOneType>(23, std::move(c)); }, 1000,
         1000},
        // Background and buttons, 0.1 s each.
        {"second ranking chooser", [](ComponentCallback c) { return made<SelectRankingTwoType>(23, std::move(c)); }, 800,
         800},
    };
    // Delayed calls run on frame boundaries: each wait may end up to a frame late.
    constexpr std::int64_t kFrames = 50;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<CallbackData> reports;
        const std::shared_ptr<Screen> screen = row.make(recorder(reports));
        step(300);  // ready
        const auto timeToShowed = [&](const std::string& from) -> std::int64_t {
            reports.clear();
            const std::int64_t start = runtime().getTimer();
            screen->show(from);
            if (!stepUntil([&] { return reported(reports, Screen::SHOWED); }, 3000))
                return -1;
            return runtime().getTimer() - start;
        };
        const std::int64_t first = timeToShowed(Screen::DIRECTION_RIGHT);
        EXPECT_GE(first, row.firstMs);
        EXPECT_LE(first, row.firstMs + kFrames);
        screen->hide(Screen::DIRECTION_LEFT);
        ASSERT_TRUE(stepUntil([&] { return reported(reports, Screen::HIDDED); }, 3000));
        step(1500);  // whatever the show started (a load) ends
        const std::int64_t again = timeToShowed(Screen::DIRECTION_LEFT);
        EXPECT_GE(again, row.againMs);
        EXPECT_LE(again, row.againMs + kFrames);
        screen->hide(Screen::DIRECTION_LEFT);
        step(1500);
        screen->destroy();
    }
}

}  // namespace
