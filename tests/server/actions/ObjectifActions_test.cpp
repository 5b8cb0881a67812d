// objectifs_score, objectifs_record and objectifs_moyenne: whose shares each caller gets.

#include "harness/ServerFixture.h"

#include <set>

namespace server_test {
namespace {

// Asks for objectif shares as a rep, a team leader, a group manager and the head, and checks whose
// entries come back. params builds the request fields, ask sends them with the caller's token and
// hash, and people reduces a reply to its set of user tokens, so the order of the list does not
// matter. The first test is a table of callers and scopes; the second compares one rep's share
// across the three statistics and then sends requests that must be refused.
const QString kHeadToken = QStringLiteral("u-ceo-camille");
const QByteArray kHeadStrongHash =
    QByteArrayLiteral("4eab900780064370d5a563512e85cf8f759af5a22a5e92a9852f5d9da1c8e586");
const QByteArray kJulieHash = hexDigest(QCryptographicHash::Sha1, kRepCode.toUtf8());
const QString kNadiaToken = QStringLiteral("u-grp-nadia");
const QByteArray kNadiaHash = hexDigest(QCryptographicHash::Sha1, QByteArrayLiteral("DemoGroup001"));

// Both tokens are sent every time, and the one the context does not use holds the text "null", not
// an empty or absent field. The type has to agree with the action given to ask.
Fields params(const char* context, const char* team, const char* fonction, const char* type = "score")
{
    return {{QStringLiteral("teamToken"), QString::fromLatin1(team)},
            {QStringLiteral("fonctionToken"), QString::fromLatin1(fonction)},
            {QStringLiteral("type"), QString::fromLatin1(type)},
            {QStringLiteral("circleToken"), QStringLiteral("circle-demo")},
            {QStringLiteral("context"), QString::fromLatin1(context)}};
}

class ObjectifActionsTest : public ServerFixture {
protected:
    void SetUp() override
    {
        ServerFixture::SetUp();
        startServer();
    }
    // The default action pairs with the default type "score" of params; changing one without the
    // other gives a request the server refuses.
    Json ask(const QString& token, const QByteArray& hash, const Fields& fields, const char* action = "objectifs_score")
    {
        return postSignedIn(QString::fromLatin1(action), token, hash, fields).json();
    }
    // Reads response and list without checking them, so call it only for an accepted reply.
    static std::set<std::string> people(const Json& reply)
    {
        std::set<std::string> out;
        for (const auto& entry : reply["response"]["list"])
            out.insert(entry["user_token"].get<std::string>());
        return out;
    }
};

TEST_F(ObjectifActionsTest, EachCallerGetsOnlyThePeopleHisRoleMaySee)
{
    // The same fonction gives different lists by role: for fonction-field Julie gets three reps,
    // herself included, while Thomas gets only Julie.
    const struct {
        QString token;
        QByteArray hash;
        const char* context;
        const char* team;
        const char* fonction;
        std::set<std::string> expected;  // empty with refused: the request is refused
        // Kept apart from expected because an empty list can also be a success: Nadia asking for
        // team-lyon is accepted and gets nobody.
        bool refused;
    } cases[] = {
        {kRepToken, kJulieHash, "by_team", "team-lille", "null", {"u-dc-hugo", "u-dc-julie"}, false},
        {kRepToken, kJulieHash, "by_team", "team-rouen", "null", {}, true},
        {kRepToken, kJulieHash, "by_fonction", "null", "fonction-field", {"u-dc-emma", "u-dc-julie", "u-dc-lucas"}, false},
        {kRepToken, kJulieHash, "by_fonction", "null", "fonction-phone", {}, true},
        {kLeadToken, kLeadStrongHash, "by_team", "team-rouen", "null", {}, true},
        {kLeadToken, kLeadStrongHash, "by_fonction", "null", "fonction-field", {"u-dc-julie"}, false},
        {kNadiaToken, kNadiaHash, "by_team", "team-rouen", "null", {"u-dc-emma"}, false},
        {kNadiaToken, kNadiaHash, "by_team", "team-lyon", "null", {}, false},
        {kHeadToken, kHeadStrongHash, "by_fonction", "null", "fonction-phone", {"u-dc-hugo", "u-dc-lea"}, false},
    };
    for (const auto& c : cases) {
        // All rows share the same expectations, so the trace is what names the failing one.
        SCOPED_TRACE(c.token.toStdString() + " " + c.context + " " + c.team + " " + c.fonction);
        const Json reply = ask(c.token, c.hash, params(c.context, c.team, c.fonction));
        // With true as the default, a refused row passes only if the reply says success is false.
        EXPECT_EQ(reply.value("success", true), !c.refused);
        if (!c.refused) {
            EXPECT_EQ(people(reply), c.expected);
        }
    }
}

TEST_F(ObjectifActionsTest, SharesAreTheStatisticInPercentOfTheObjectiveAndTheTypeMustMatchTheAction)
{
    std::set<double> shares;
    // Each word goes into both the action name and the type field, for example objectifs_record
    // with type record.
    for (const char* type : {"score", "record", "moyenne"}) {
        const Json reply = ask(kHeadToken, kHeadStrongHash, params("by_team", "team-lille", "null", type),
                               (std::string("objectifs_") + type).c_str());
        ASSERT_EQ(reply.value("success", false), true) << type;
        // An empty list would skip the checks inside, but Julie's share would then be missing and
        // the count after the loops would fall below 3.
        for (const auto& entry : reply["response"]["list"]) {
            ASSERT_TRUE(entry["pct_objectifs"].is_number());
            EXPECT_EQ(entry["team_name"], "Lille");
            if (entry["user_token"] == "u-dc-julie")
                shares.insert(entry["pct_objectifs"].get<double>());
        }
    }
    EXPECT_EQ(shares.size(), 3u);  // score, record and average differ for Julie
    // The action is left at objectifs_score while the type says record, so the two disagree.
    EXPECT_EQ(ask(kHeadToken, kHeadStrongHash, params("by_team", "team-lille", "null", "record")).value("success", true),
              false);
    // Differs from the accepted score request of the loop only in its context.
    EXPECT_EQ(ask(kHeadToken, kHeadStrongHash, params("by_nothing", "team-lille", "null")).value("success", true), false);
}

}  // namespace
}  // namespace server_test
