// The organisation's deletions and creations: each only for the callers who cover
// that member, team or group, one log line per refusal, a deleted member gone from the
// lists and from sign-in, a deleted leader leaving a vacancy, and a created member
// signing in with the code the reply carries.

#include "harness/ServerFixture.h"

#include <QLoggingCategory>

#include <mutex>
#include <set>

namespace server_test {
namespace {

struct Member {
    QString token;
    QByteArray signingValue;
};

QByteArray sha1Of(const char* code)
{
    return hexDigest(QCryptographicHash::Sha1, code);
}

const Member kHead{QStringLiteral("u-ceo-camille"),
                   QByteArrayLiteral("4eab900780064370d5a563512e85cf8f759af5a22a5e92a9852f5d9da1c8e586")};
const Member kNadia{QStringLiteral("u-grp-nadia"), sha1Of("DemoGroup001")};  // group north
const Member kLouis{QStringLiteral("u-grp-louis"), sha1Of("DemoGroup002")};  // group south
const Member kThomas{kLeadToken, kLeadStrongHash};                              // team Lille
const Member kJulie{kRepToken, sha1Of("DemoRep00001")};                        // rep in Lille

class TeamActionsTest : public ServerFixture {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        startServer();
        logged().clear();
        QLoggingCategory::setFilterRules(QStringLiteral("circle.server.info=false\ncircle.server.team.info=true\n"
                                                        "circle.server.accounts.info=true"));
        previous_ = qInstallMessageHandler(&TeamActionsTest::capture);
    }
    void TearDown() override
    {
        qInstallMessageHandler(previous_);
        QLoggingCategory::setFilterRules(kTestLogRules);
        ServerFixture::TearDown();
    }

    Json send(const Member& caller, const QString& action, const Json& data)
    {
        return postAction(action, caller.token, requestHash(server::Edition::Tolvane, action, caller.token, caller.signingValue),
                          {}, data)
            .json();
    }
    // The member list as the team screen asks it, stand-by members included.
    Json teamList(const Member& caller, const QString& level, const QString& team, const QString& group,
                  const QString& roles)
    {
        Fields params{{QStringLiteral("withTL"), roles.contains(u'T') ? QStringLiteral("1") : QStringLiteral("0")},
                      {QStringLiteral("withCEO"), QStringLiteral("0")},
                      {QStringLiteral("withGRP"), roles.contains(u'G') ? QStringLiteral("1") : QStringLiteral("0")},
                      {QStringLiteral("withDC"), roles.contains(u'D') ? QStringLiteral("1") : QStringLiteral("0")},
                      {QStringLiteral("withStandBy"), QStringLiteral("1")},
                      {QStringLiteral("level"), level},
                      {QStringLiteral("teamToken"), team},
                      {QStringLiteral("circleToken"), QStringLiteral("circle-demo")},
                      {QStringLiteral("groupToken"), group},
                      {QStringLiteral("period"), QStringLiteral("s")}};
        return postSignedIn(QStringLiteral("user_listv3"), caller.token, caller.signingValue, params).json();
    }
    static std::set<std::string> tokens(const Json& reply)
    {
        std::set<std::string> out;
        for (const Json& row : reply["response"]["list"])
            out.insert(row["user_token"].get<std::string>());
        return out;
    }
    static Json vacancyIn(const Json& reply)
    {
        for (const Json& row : reply["response"]["list"])
            if (row.value("activated", 0) == 3)
                return row;
        return nullptr;
    }
    static Json person(const char* first)
    {
        return {{"firstname", first}, {"lastname", "Nouveau"}, {"email", "new.member@demo-circle.test"},
                {"tel", "0611223344"},  {"language", 1},        {"poste", "Commercial"}};
    }
    static int loggedWith(const QString& text)
    {
        int n = 0;
        for (const QString& line : logged())
            n += line.contains(text);
        return n;
    }
    static QStringList& logged()
    {
        static QStringList lines;
        return lines;
    }

private:
    static void capture(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        static std::mutex guard;
        const std::lock_guard lock(guard);
        logged().append(message);
    }
    QtMessageHandler previous_ = nullptr;
};

TEST_F(TeamActionsTest, ADeletionOutsideTheCallersScopeIsRefusedWithOneLineAndChangesNothing)
{
    const struct {
        const char* what;
        const Member& caller;
        QString action;
        Json data;
    } refused[] = {
        {"a rep of another team", kThomas, QStringLiteral("user_deleteatc"), {{"dest_user_token", "u-dc-emma"}}},
        {"a rep of another group", kNadia, QStringLiteral("user_deleteatc"), {{"dest_user_token", "u-dc-lucas"}}},
        {"a rep by a rep", kJulie, QStringLiteral("user_deleteatc"), {{"dest_user_token", "u-dc-hugo"}}},
        {"a team leader by a team leader", kThomas, QStringLiteral("user_deleteaatc"), {{"dest_user_token", "u-tl-ines"}}},
        {"a team leader of another group", kNadia, QStringLiteral("user_deleteaatc"), {{"dest_user_token", "u-tl-marc"}}},
        {"a team leader as a rep", kHead, QStringLiteral("user_deleteatc"), {{"dest_user_token", "u-tl-marc"}}},
        {"a group manager by a group manager", kNadia, QStringLiteral("user_deleterespgroup"),
         {{"dest_user_token", "u-grp-louis"}, {"dest_group_token", "group-south"}}},
        {"a group manager under another group", kHead, QStringLiteral("user_deleterespgroup"),
         {{"dest_user_token", "u-grp-louis"}, {"dest_group_token", "group-north"}}},
        {"a group that is not vacant", kHead, QStringLiteral("group_delete"),
         {{"dest_group_token", "group-north"}, {"dest_user_token", "u-grp-nadia"}}},
        {"a team that is not vacant", kHead, QStringLiteral("team_delete"),
         {{"team_token", "team-lille"}, {"dest_user_token", "u-tl-thomas"}}},
        {"no body", kHead, QStringLiteral("user_deleteatc"), nullptr},
    };
    for (const auto& c : refused) {
        logged().clear();
        const Json reply = send(c.caller, c.action, c.data);
        EXPECT_EQ(reply.value("success", true), false) << c.what;
        EXPECT_EQ(loggedWith(c.action + QStringLiteral(" refused:")), 1) << c.what;
        for (const QString& line : logged())
            EXPECT_FALSE(line.contains(QStringLiteral("u-"))) << c.what << ": " << line.toStdString();
    }
    EXPECT_EQ(tokens(teamList(kHead, QStringLiteral("3"), {}, {}, QStringLiteral("G"))),
              (std::set<std::string>{"u-grp-louis", "u-grp-nadia"}));
    EXPECT_TRUE(tokens(teamList(kHead, QStringLiteral("1"), QStringLiteral("team-rouen"), {}, QStringLiteral("D")))
                    .contains("u-dc-emma"));
}

TEST_F(TeamActionsTest, ADeletedRepLeavesTheListsAndCannotSignIn)
{
    const Json reply = send(kThomas, QStringLiteral("user_deleteatc"), {{"dest_user_token", "u-dc-hugo"}});
    ASSERT_EQ(reply.value("success", false), true) << reply.dump();
    EXPECT_EQ(tokens(teamList(kThomas, QStringLiteral("1"), QStringLiteral("team-lille"), {}, QStringLiteral("D"))),
              std::set<std::string>{"u-dc-julie"});
    EXPECT_EQ(signIn(QStringLiteral("DemoRep00002")).json().value("success", true), false);
    EXPECT_EQ(send(kThomas, QStringLiteral("user_deleteatc"), {{"dest_user_token", "u-dc-hugo"}}).value("success", true),
              false);  // once only
}

TEST_F(TeamActionsTest, TheTeamListBringsMembersWhoLeftVacanciesAndTheTeamsLeader)
{
    const Json lyon = teamList(kLouis, QStringLiteral("1"), QStringLiteral("team-lyon"), {}, QStringLiteral("TD"));
    EXPECT_EQ(tokens(lyon), (std::set<std::string>{"u-dc-lucas", "u-dc-paul", "u-tl-sophie"}));
    EXPECT_EQ(lyon["response"]["team_leader"]["user_token"], "u-tl-sophie");
    const Json leaders = teamList(kLouis, QStringLiteral("2"), {}, QStringLiteral("group-south"), QStringLiteral("T"));
    EXPECT_EQ(vacancyIn(leaders)["user_token"], "u-tl-vacancy");
}

TEST_F(TeamActionsTest, ADeletedLeaderLeavesAVacancyThatANewLeaderFillsWithACodeThatSignsIn)
{
    ASSERT_EQ(send(kLouis, QStringLiteral("user_deleteaatc"), {{"dest_user_token", "u-tl-marc"}}).value("success", false), true);
    std::string niceVacancy;
    const Json south = teamList(kLouis, QStringLiteral("2"), {}, QStringLiteral("group-south"), QStringLiteral("T"));
    for (const Json& row : south["response"]["list"])
        if (row.value("activated", 0) == 3 && row["team_token"] == "team-nice")
            niceVacancy = row["user_token"];
    ASSERT_FALSE(niceVacancy.empty());
    // Léa is still in the team: the vacant team stays.
    EXPECT_EQ(send(kLouis, QStringLiteral("team_delete"), {{"team_token", "team-nice"}, {"dest_user_token", niceVacancy}})
                  .value("success", true),
              false);

    Json leader = person("Nina");
    leader.update({{"ville", ""}, {"cp", ""}, {"adresse", ""}, {"naissance", 0}, {"entree", 0}, {"team_name", ""},
                   {"delay", "m"}, {"circle_token", "circle-demo"}, {"group_token", "group-south"},
                   {"team_token", "team-nice"}, {"dest_user_token", niceVacancy}, {"role", "tl"}});
    const Json made = send(kLouis, QStringLiteral("user_newaatc"), leader);
    ASSERT_EQ(made.value("success", false), true) << made.dump();
    const std::string code = made["response"]["access_code"];
    EXPECT_EQ(loggedWith(QString::fromStdString(code)), 1);  // printed once, for whoever hands it over
    const Json signedIn = signIn(QString::fromStdString(code)).json();
    ASSERT_EQ(signedIn.value("success", false), true) << signedIn.dump();
    EXPECT_EQ(signedIn["response"]["user"]["role"], "tl");
    EXPECT_EQ(signedIn["response"]["user"]["team_token"], "team-nice");
    EXPECT_EQ(signedIn["response"]["user"]["period"], "m");
    const std::set<std::string> leaders =
        tokens(teamList(kLouis, QStringLiteral("2"), {}, QStringLiteral("group-south"), QStringLiteral("T")));
    EXPECT_FALSE(leaders.contains(niceVacancy));
    EXPECT_TRUE(leaders.contains(signedIn["response"]["user"]["user_token"]));
}

TEST_F(TeamActionsTest, ATeamLeaderCreatesARepInHisOwnTeamOnly)
{
    Json rep = person("Zoé");
    rep.update({{"objectif", "007"}, {"fonction_token", "fonction-field"}, {"adresse", ""}, {"localite", ""}, {"cp", 0},
                {"date_of_birth", 0}, {"creation_date", 0}, {"delay", 0}, {"team_token", "team-lille"},
                {"circle_token", "circle-demo"}, {"group_token", "group-north"}, {"role", "dc"}});
    const struct {
        const char* what;
        Json change;
    } refused[] = {
        {"another team", {{"team_token", "team-rouen"}}},
        {"no objective", {{"objectif", "000"}}},
        {"a job function of no circle", {{"fonction_token", "fonction-elsewhere"}}},
        {"a short phone", {{"tel", "061122334"}}},
        {"no language", {{"language", 0}}},
        {"another role", {{"role", "tl"}}},
    };
    for (const auto& c : refused) {
        Json wrong = rep;
        wrong.update(c.change);
        EXPECT_EQ(send(kThomas, QStringLiteral("user_newatc"), wrong).value("success", true), false) << c.what;
    }
    const Json made = send(kThomas, QStringLiteral("user_newatc"), rep);
    ASSERT_EQ(made.value("success", false), true) << made.dump();
    const Json signedIn = signIn(QString::fromStdString(made["response"]["access_code"])).json();
    ASSERT_EQ(signedIn.value("success", false), true);
    EXPECT_EQ(signedIn["response"]["user"]["firstname"], "Zoé");
    EXPECT_EQ(signedIn["response"]["user"]["objectif"], "7");
    EXPECT_EQ(signedIn["response"]["user"]["group_token"], "group-north");
    EXPECT_TRUE(tokens(teamList(kThomas, QStringLiteral("1"), QStringLiteral("team-lille"), {}, QStringLiteral("D")))
                    .contains(made["response"]["user_token"]));
}

TEST_F(TeamActionsTest, TheHeadCreatesAGroupAndOnceItsManagerGoesDeletesTheEmptyVacantGroup)
{
    Json manager = person("Omar");
    manager.update({{"ville", ""}, {"cp", ""}, {"adresse", ""}, {"naissance", 0}, {"entree", 0}, {"team_name", "Ouest"},
                    {"delay", 0}, {"circle_token", "circle-demo"}, {"group_token", ""}, {"group_name", "Ouest"},
                    {"team_token", ""}, {"dest_user_token", ""}, {"dest_group_token", ""}, {"role", "grp"}});
    EXPECT_EQ(send(kNadia, QStringLiteral("user_newgrp"), manager).value("success", true), false);  // the head only
    const Json made = send(kHead, QStringLiteral("user_newgrp"), manager);
    ASSERT_EQ(made.value("success", false), true) << made.dump();
    const std::string omar = made["response"]["user_token"];
    const auto managers = [this] { return teamList(kHead, QStringLiteral("3"), {}, {}, QStringLiteral("G"))["response"]["list"]; };
    std::string group;
    for (const Json& row : managers())
        if (row["user_token"] == omar)
            group = row["group_token"];
    ASSERT_FALSE(group.empty());

    ASSERT_EQ(send(kHead, QStringLiteral("user_deleterespgroup"), {{"dest_user_token", omar}, {"dest_group_token", group}})
                  .value("success", false),
              true);
    const Json vacancy = vacancyIn(teamList(kHead, QStringLiteral("3"), {}, {}, QStringLiteral("G")));
    ASSERT_TRUE(vacancy.is_object());
    EXPECT_EQ(vacancy["group_token"], group);
    // The south keeps its teams: its group is not deleted once its manager has gone.
    ASSERT_EQ(send(kHead, QStringLiteral("user_deleterespgroup"),
                   {{"dest_user_token", "u-grp-louis"}, {"dest_group_token", "group-south"}})
                  .value("success", false),
              true);
    for (const Json& row : managers()) {
        if (row["group_token"] == "group-south") {
            EXPECT_EQ(send(kHead, QStringLiteral("group_delete"),
                           {{"dest_group_token", "group-south"}, {"dest_user_token", row["user_token"]}})
                          .value("success", true),
                      false);
        }
    }
    const Json groupGone = send(kHead, QStringLiteral("group_delete"), {{"dest_group_token", group}, {"dest_user_token", vacancy["user_token"]}});
    ASSERT_EQ(groupGone.value("success", false), true) << groupGone.dump();
    for (const Json& row : managers())
        EXPECT_NE(row["group_token"], group);
}

}  // namespace
}  // namespace server_test
