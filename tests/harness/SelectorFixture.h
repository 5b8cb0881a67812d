/*
 * Prepares what a selector reads before a test builds one: labels parsed from the file
 * `CIRCLE_LABELS_FILE` names, the viewer's record in `User`, and a root URL that leads to the
 * canned server. A test calls `signIn` and `replyWith` first, creates its selector, then waits
 * with `loaded`.
 */
#pragma once

#include "harness/CannedHttpServer.h"
#include "harness/WidgetsFixture.h"

#include "data/ImageLoader.h"
#include "data/User.h"
#include "models/AppEdition.h"
#include "models/Label.h"

#include "runtime/xml/XmlParser.h"

#include <fstream>
#include <sstream>
#include <string>

// The selectors on a phone's stage with the app's own labels, a signed-in viewer and
// a canned server whose replies each test sets.
class SelectorFixture : public WidgetsFixture {
protected:
    void SetUp() override
    {
        WidgetsFixture::SetUp();
        core().edition.overrideRootUrl(server.rootUrl());
        std::ifstream file(CIRCLE_LABELS_FILE);
        std::stringstream text;
        text << file.rdbuf();
        auto parsed = rt::parseXml(text.str());
        ASSERT_TRUE(parsed.root) << parsed.error;
        core().labels.setLabels(std::move(*parsed.root));
        // Pictures are answered as not found unless a test sets another reply for this action.
        server.setReply("image_small", {404, ""});
    }
    // Fills `User` directly, with no exchange with the server; the circle is the same for all
    // viewers.
    void signIn(const std::string& role, const std::string& token, const std::string& team = "t1",
                const std::string& group = "g1", int useGroup = 1)
    {
        User::setDatas({{"user_token", token}, {"role", role}, {"team_token", team}, {"group_token", group},
                        {"circle_token", "c"}, {"language", "fr"}, {"use_group", useGroup}});
    }

    // Derives the picture token and the names from the tokens: token "u1" in team "t1" gets "p-u1"
    // and "Équipe t1", so a test can predict the text to look for.
    static rt::Record person(const std::string& token, const std::string& role, const std::string& team,
                             const std::string& group, const std::string& first, const std::string& last,
                             const std::string& poste = "Commercial")
    {
        return {{"user_token", token}, {"pict_token", "p-" + token}, {"firstname", first}, {"lastname", last},
                {"role", role},        {"poste", poste},            {"maxime", ""},       {"team_token", team},
                {"team_name", "Équipe " + team}, {"group_token", group}, {"group_name", "Région " + group},
                {"activated", 2}};
    }

    void replyWith(const rt::Record& list)
    {
        // The list sits two levels down, under `response` and then `list`, beside the success
        // flag.
        server.setReply("user_listv3", {200, rt::Record{{"type", "response"}, {"success", true},
                                                        {"response", {{"list", list}}}}.dump()});
    }

    // Steps until the selector's OK has faded in: the reply came and the first batch
    // (or the role buttons) stand.
    template <class Selector>
    bool loaded(const Selector& selector)
    {
        // The button may not exist yet, hence the null check; a fade still under way has an alpha
        // below 1. The result is false after 5000 ms of virtual time.
        return stepUntil([&] { return selector.okButton() && selector.okButton()->alpha() == 1; }, 5000);
    }

    // Built before `SetUp` asks for its URL and destroyed only after `TearDown`.
    CannedHttpServer server;
};
