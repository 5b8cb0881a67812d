// Every row of the route table walked against the real screens of each demo role:
// the source made current, its report fired through the callback the manager gave
// it, then the source hidden in the row's direction, the target shown with what the
// row set, at the row's delay, and the menu's highlight as the row says. A row whose
// target is not built changes nothing.

#include "harness/RoutedAppFixture.h"

#include "data/User.h"
#include "toolkit/system/AppStage.h"
#include "views/screens/screenManager/RouteTable.h"

#include <set>
#include <string>
#include <vector>

namespace {

using namespace routes;

// Filled by position in apply({g, f, r}) and in the Walk that walkFor builds, so the order of the
// fields must match the order of its three loops.
struct Settings {
    int useGroup, useByFonction, rankingType;
};

// What a row is walked with: the settings, the source's state and the report.
struct Walk {
    // Installed again by walk, because walkFor puts the earlier settings back before it returns.
    Settings settings;
    // Written into the screen on display before the report fires, so a condition that reads the
    // source sees these values.
    rt::Record sourceState;
    rt::Record fields;
};

class RouteWalk : public RoutedAppFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // The account is the suite's parameter, so each instance walks the table as one role.
    void SetUp() override
    {
        RoutedAppFixture::SetUp();
        signInAs(GetParam());
    }

    // Sources that are not shown as screens: makeCurrent puts a real screen under them, and the
    // test does not ask made() about them.
    bool isWidget(const std::string& source) const
    {
        return source == "Menu" || source == "HomeButton" || source == "UserBadge";
    }

    // The states a source is tried in, for the rows whose condition reads it.
    std::vector<rt::Record> sourceStates(const std::string& source)
    {
        // Read afresh on each call, so the tokens below belong to whoever is signed in.
        const Viewer v = Viewer::signedIn();
        if (source == "RankingOne")
            return {{{"context", "by_points_or_actions"}, {"level", 1}, {"circleToken", v.circleToken},
                     {"teamToken", v.teamToken}, {"destUserToken", v.userToken}, {"groupToken", v.groupToken}}};
        if (source == "RankingTwo")
            return {{{"context", "by_all_delegues"}, {"level", 4}, {"circleToken", v.circleToken},
                     {"teamToken", v.teamToken}, {"destUserToken", v.userToken}, {"regionToken", v.groupToken}}};
        // Three alternative states with one key each: a row that asks for "context_objectifs" is
        // missed with the first and can match with the second.
        if (source == "FonctionList")
            return {{{"context", "context_ranking"}}, {{"context", "context_objectifs"}}, {{"context", "context_params"}}};
        if (source == "UserList")
            return {{{"context", "context_view_actions"}, {"level", 1}, {"withDC", 1}, {"withCEO", 0}, {"withGRP", 0},
                     {"withTL", 0}, {"teamToken", v.teamToken}, {"circleToken", v.circleToken}, {"groupToken", v.groupToken},
                     {"period", "s"}}};
        if (source == "Ventes")
            return {{{"context", "context_by_user"}, {"destUserToken", v.userToken}}};
        if (source == "PctObjectifs")
            return {{{"context", "by_team"}, {"teamToken", v.teamToken}, {"circleToken", v.circleToken}}};
        if (source == "Profil")
            return {{{"userToken", v.userToken}}};
        if (source == "Team") {
            const rt::Record leader{{"user_token", "u-tl-thomas"}, {"pict_token", "pict-thomas"}, {"firstname", "Thomas"},
                                    {"lastname", "Lefebvre"}, {"role", "TL"}, {"activated", 2}, {"team_token", "team-lille"},
                                    {"group_token", "group-north"}, {"circle_token", v.circleToken}};
            const rt::Record list{{"withCEO", 0}, {"teamToken", v.teamToken}, {"circleToken", v.circleToken},
                                  {"groupToken", v.groupToken}, {"period", "s"}};
            // Copies the shared list so that no state inherits from another. The level sets
            // exactly one flag: at(2, leader) gives withDC false, withTL true and withGRP false,
            // with the header both as headerData and as the last of three histo entries.
            const auto at = [&list](int level, rt::Record header) {
                rt::Record state = list;
                state.update({{"level", level}, {"withDC", level == 1}, {"withTL", level == 2}, {"withGRP", level == 3},
                              {"headerData", header}, {"histo", rt::Record::array({nullptr, nullptr, header})}});
                return state;
            };
            // Level 1 is tried with and without a header. The filled one comes first, so a row
            // that matches both is walked with the leader.
            return {at(1, leader), at(2, leader), at(3, nullptr), at(1, nullptr)};
        }
        // A viewer without a team borrows "team-lille", so the state never carries an empty team
        // token.
        if (source == "AddUserDC" || source == "AddUserTL" || source == "AddUserGRP")
            return {{{"teamToken", v.teamToken.empty() ? "team-lille" : v.teamToken}, {"circleToken", v.circleToken},
                     {"groupToken", v.groupToken}}};
        if (source == "SelectProduct")
            return {{{"context", v.is("ceo") ? "context_add_actions" : "context_view_actions"}}};
        if (source == "AddProduct")
            return {{{"context", "context_new_product"}}};
        // Six states that differ only in their context: two purposes, each by team, group and
        // circle.
        if (source == "ProductList") {
            std::vector<rt::Record> states;
            for (const char* context : {"context_view_actions_by_team", "context_view_actions_by_group",
                                        "context_view_actions_by_circle", "context_classement_by_team",
                                        "context_classement_by_group", "context_classement_by_circle"})
                states.push_back({{"context", context}, {"teamToken", v.teamToken}, {"circleToken", v.circleToken},
                                  {"groupToken", v.groupToken}});
            return states;
        }
        if (source == "UpdatePhoto")
            return {{{"imageType", "avatar"}}};
        // One empty state, not an empty list: with no state at all walkFor would never look the
        // row up, and the row would be skipped.
        return {rt::Record::object()};
    }

    // The reports a row is tried with: its fields filled from the signed-in user.
    std::vector<rt::Record> reports(const Route& row, const rt::Record& sourceState)
    {
        const Viewer v = Viewer::signedIn();
        // Starts as an object so that a row that reads nothing still gets one report, with no
        // fields.
        rt::Record fields = rt::Record::object();
        // Another member of the viewer's own role: every ranking opens the profile.
        const rt::Record member{{"user_token", v.userToken}, {"role", v.role}, {"team_token", v.teamToken},
                                {"group_token", v.groupToken}, {"firstname", "Ana"}, {"lastname", "Test"}};
        // Only the names the row says it reads are filled. A name without a branch of its own gets
        // an empty string, so the key is still present, and "context" repeats the source's own
        // context.
        for (const std::string& name : row.reads) {
            if (name == "user_token")
                fields[name] = v.userToken;
            else if (name == "team_token")
                fields[name] = v.teamToken;
            else if (name == "group_token")
                fields[name] = v.groupToken;
            else if (name == "users")
                fields[name] = rt::Record::array({{{"user_token", v.userToken}, {"pict_token", ""}}});
            else if (name == "reply_to")
                fields[name] = "message-1";
            else if (name == "data")
                fields[name] = {{"user", member}, {"period", "s"}, {"mode", "points"}};
            else if (name == "fonction_token")
                fields[name] = v.fonctionToken;
            else if (name == "fonction_name")
                fields[name] = v.poste;
            else if (name == "role")
                fields[name] = "DC";
            else if (name == "context")
                fields[name] = sourceState.value("context", "");
            else
                fields[name] = "";
        }
        if (row.source != "Menu")
            return {fields};
        // The menu gets nine reports that differ only in "button". The same record is overwritten
        // on each turn and a copy is kept, so the other fields stay as filled above.
        std::vector<rt::Record> choices;
        for (const char* button : {"dashboard", "objectifs", "ranking", "catalogue", "ventes", "challenges", "team",
                                   "profil", "parametres"}) {
            fields["button"] = button;
            choices.push_back(fields);
        }
        return choices;
    }

    // These settings are static in User and outlive the call: walkFor restores them itself, while
    // walk leaves its own in force for the next row.
    static void apply(const Settings& s)
    {
        User::setUSE_GROUP(s.useGroup);
        User::setUSE_BY_FONCTION(s.useByFonction);
        User::setRANKING_TYPE(s.rankingType);
    }

    // The settings, state and report under which `row` is the route, if any.
    std::optional<Walk> walkFor(const Route& row)
    {
        // Kept because the search below overwrites all three.
        const Settings saved{User::USE_GROUP(), User::USE_BY_FONCTION(), User::RANKING_TYPE()};
        std::optional<Walk> found;
        // Tries up to eight combinations, from 0,0,0 with r changing fastest, each with every
        // state and report. The first match wins: the loop conditions stop the outer loops, and
        // the test on found stops further lookups in the inner ones.
        for (int g = 0; g < 2 && !found; ++g)
            for (int f = 0; f < 2 && !found; ++f)
                for (int r = 0; r < 2 && !found; ++r) {
                    // Comes before the states, reports and viewer are built, so whatever they or
                    // findRoute read from User belongs to this combination.
                    apply({g, f, r});
                    for (const rt::Record& state : sourceStates(row.source))
                        for (const rt::Record& fields : reports(row, state)) {
                            RouteInput in;
                            in.viewer = Viewer::signedIn();
                            in.fields = fields;
                            in.source = state;
                            // Compared by address: another row with the same source and type may
                            // be the one chosen for this input, and that does not count. It needs
                            // row to be a reference into the table itself, not a copy.
                            if (!found && findRoute(row.source, row.type, in) == &row)
                                found = Walk{{g, f, r}, state, fields};
                        }
                }
        apply(saved);
        return found;
    }

    // Shows the source with its state, after the screen on display has gone.
    void makeCurrent(const std::string& source, const rt::Record& state)
    {
        // The widgets act over the dashboard (the menu) or over any screen.
        const std::string name = source == "Menu" ? DASHBOARD : isWidget(source) ? "Parametres" : source;
        Screen* screen = manager().screen(name);
        ASSERT_TRUE(screen) << name;
        // A different screen is hidden first, and the wait lasts until none is current, so the
        // source is not shown over one that is still leaving. If the source is already current,
        // only its state is rewritten.
        if (ScreenManager::currentScreen() != screen) {
            if (auto* current = dynamic_cast<Screen*>(ScreenManager::currentScreen())) {
                current->hide(Screen::DIRECTION_LEFT);
                stepUntil([] { return ScreenManager::currentScreen() == nullptr; }, 2000);
            }
            // Written before show(), so the screen starts with the state the row needs.
            screenProps::write(*screen, state, names());
            screen->show();
        } else {
            screenProps::write(*screen, state, names());
        }
        // A failed assertion returns from this helper only, which is why walk checks
        // HasFatalFailure() after calling it.
        ASSERT_TRUE(stepUntil([screen] { return ScreenManager::currentScreen() == screen; }, 5000)) << name;
        step(300);
    }

    // Any other value gives an empty string; walk asks only about rows that do not stay.
    static std::string direction(Hide hide)
    {
        return hide == Hide::Left ? "left" : hide == Hide::Right ? "right" : "";
    }

    void walk(const Route& row, const Walk& w)
    {
        makeCurrent(row.source, w.sourceState);
        if (HasFatalFailure())
            return;
        // After makeCurrent and before stepFor, so the expected step and the report are worked out
        // under the same settings.
        apply(w.settings);
        Screen* leaving = dynamic_cast<Screen*>(ScreenManager::currentScreen());
        RouteInput in;
        in.viewer = Viewer::signedIn();
        in.fields = w.fields;
        // For a widget this is the screen beneath it, such as the dashboard for the menu, and it
        // is that screen's hide that is checked below.
        in.sourceName = names().nameOf(leaving);
        // Read back from the live screen rather than taken from w.sourceState, so the expectation
        // rests on what the screen really holds.
        in.source = screenProps::read(*leaving, names());
        // Worked out before the report fires, since the report may hide the source and change what
        // is current.
        const auto expected = row.stepFor(in);
        // Moves the highlight off the dashboard first; otherwise a row that resets it to
        // "dashboard" could not be told from one that leaves it alone.
        Menu::setMenuButtons(static_cast<int>(200 * AppStage::scale()));  // the rankings row
        // Drops the moves makeCurrent caused, so that moves[0] is the first effect of the report.
        moves.clear();
        shownProps.clear();

        report(row.source, row.type, w.fields);

        if (!expected || expected->target.empty()) {
            // A full second is stepped so that a delayed show would be caught too.
            step(1000);
            EXPECT_TRUE(moves.empty()) << "nothing moves";
            EXPECT_EQ(ScreenManager::currentScreen(), leaving);
            EXPECT_EQ(Menu::menu()->selectedButton(), "ranking");
            return;
        }
        const Step& s = *expected;
        // Checked before any time is stepped: a hide has to follow the report at once, and only
        // the show may wait.
        if (s.hide == Hide::Stays) {
            EXPECT_TRUE(moves.empty()) << "the source stays";
        } else {
            ASSERT_FALSE(moves.empty());
            EXPECT_EQ(moves[0].screen, in.sourceName);
            EXPECT_FALSE(moves[0].show);
            EXPECT_EQ(moves[0].direction, direction(s.hide));
        }
        EXPECT_EQ(Menu::menu()->selectedButton(), s.highlight == Highlight::Home ? "dashboard" : "ranking");
        auto shown = [this, &s] {
            for (const auto& m : moves)
                if (m.show && m.screen == s.target)
                    return true;
            return false;
        };
        // Adding 0.5 rounds to the nearest millisecond instead of cutting down. A delay of 0.5 s
        // gives 500: nothing may be shown after 490 ms, and the target must be shown by 510 ms.
        // With 10 ms or less no time is stepped, and the show must already have happened.
        const auto delayMs = static_cast<std::int64_t>(s.delay * 1000 + 0.5);
        if (delayMs > 10) {
            step(delayMs - 10);
            EXPECT_FALSE(shown()) << "shown before " << s.delay << " s";
            step(20);
        }
        ASSERT_TRUE(shown()) << s.target << " not shown at " << s.delay << " s";
        for (const auto& m : moves) {
            if (m.show && m.screen == s.target) {
                EXPECT_EQ(m.direction, s.showFrom);
            }
        }
        const rt::Record& held = shownProps[s.target];
        // The set is keyed by screen, then by property; only the target's part is compared here.
        for (const auto& [screenName, props] : s.set.items()) {
            if (screenName != s.target)
                continue;
            for (const auto& [property, value] : props.items()) {
                if (property != "callbackData") {  // the line of a sale's photo: RouteFaults' photo trip
                    // The default makes a property that was never set fail the comparison, with a
                    // readable value in the message.
                    EXPECT_EQ(held.value(property, rt::Record("<missing>")), value) << s.target << "." << property;
                }
            }
        }
        // Gives the target time to become current, so the next row's makeCurrent starts from a
        // settled screen.
        stepUntil([&s, this] { return ScreenManager::currentScreen() == manager().screen(s.target); }, 3000);
    }

};

// All rows run in table order on one fixture, so each starts from the screen the previous one left
// on display.
TEST_P(RouteWalk, EveryRowWhoseSourceAndTargetExistMovesAsItSaysAndTheOthersMoveNothing)
{
    std::set<std::string> walked;
    for (const Route& row : routeTable()) {
        // The index, taken from the row's place in the table, keeps rows with the same source and
        // type apart in messages and in walked.
        const std::string label = row.source + " " + row.type + " #" + std::to_string(&row - routeTable().data());
        if (!isWidget(row.source) && !made(row.source))
            continue;  // not made for this role
        const auto w = walkFor(row);
        if (!w)
            continue;  // another role's row
        SCOPED_TRACE(label);
        walk(row, *w);
        walked.insert(label);
        if (HasFatalFailure())
            return;
    }
    // Without this, a role for which every row was skipped would pass without checking anything.
    EXPECT_FALSE(walked.empty());
}

INSTANTIATE_TEST_SUITE_P(DemoRoles, RouteWalk,
                         ::testing::Values("DemoRep00001", "DemoLead0001", "DemoGroup001", "DemoHead0001"));

}  // namespace
