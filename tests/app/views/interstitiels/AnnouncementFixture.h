#pragma once

#include "harness/CannedHttpServer.h"
#include "harness/PictureBytes.h"
#include "harness/SignedInWidgetsFixture.h"
#include "models/AppEdition.h"

#include "data/NetworkDataManager.h"
#include "data/ServerUpdate.h"
#include "views/interstitiels/InterstitielFrame.h"
#include "views/interstitiels/InterstitielManager.h"
#include "views/shared/DashboardPresence.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The announcements over a dashboard that stands at rest, against a canned server: a
// challenge with its creator, a ranking with both neighbours and a picture for
// everyone, each of which a test may change. The manager's results, and each
// announcement's reports, are kept in order.
class AnnouncementFixture : public SignedInWidgetsFixture {
protected:
    static std::string reply(const rt::Record& response)
    {
        return rt::Record{{"type", "response"}, {"success", true}, {"response", response}}.dump();
    }
    static rt::Record challengeInfos(const std::string& subtitle = "Spring sprint")
    {
        return {{"challenge",
                 {{"subtitle", subtitle}, {"creator_user_token", "u-tl-thomas"}, {"creator_pict_token", "pict-thomas"}}},
                {"winners", rt::Record::array({{{"user_name", "Julie Petit"}}})}};
    }
    static rt::Record ranking(const rt::Record& position = 4)
    {
        return {{"position", position},
                {"next_user", {{"user_token", "u-hugo"}, {"pict_token", "pict-hugo"}, {"firstname", "Hugo"}}},
                {"prev_user", {{"user_token", "u-emma"}, {"pict_token", "pict-emma"}, {"firstname", "Emma"}}}};
    }
    static rt::Record alert(const std::string& type, rt::Record message = "", const std::string& token = "n-1")
    {
        return {{"notification_token", token}, {"type", type}, {"link_token", "link-1"},
                {"message", std::move(message)}, {"send_user_token", "u-hugo"}};
    }

    void SetUp() override
    {
        SignedInWidgetsFixture::SetUp();
        core().edition.overrideRootUrl(server.rootUrl());
        User::setDatas({{"user_token", "u-julie"}, {"pict_token", "pict-julie"}, {"role", "dc"}, {"language", "en"},
                        {"periods", "s,m,t,a"}, {"period", "s"}, {"use_group", 1}});
        server.setReply(NetworkDataManager::CHALLENGE_INFOS, {200, reply(challengeInfos())});
        server.setReply(NetworkDataManager::CLASSEMENT_INFOS, {200, reply(ranking())});
        server.setReply(NetworkDataManager::NOTIFICATION_CLOSE, {200, reply(rt::Record::object())});
        server.setReply(NetworkDataManager::IMAGE_SMALL, {200, pngBytes(40, 40)});
        backdrop = std::make_shared<Clip>(rt::BitmapData::create(10, 10), &stage());
        presence.emplace(backdrop);
        ServerUpdate::setPause(false);
    }

    // Hands the alert to the manager with the test's callback.
    void hand(const rt::Record& given) { InterstitielManager::show(recorder(results), given); }
    std::vector<std::string> resultTypes() const
    {
        std::vector<std::string> types;
        for (const CallbackData& result : results)
            types.push_back(result.type);
        return types;
    }
    std::size_t closes() const { return server.seenOn(NetworkDataManager::NOTIFICATION_CLOSE); }
    void leaveDashboard() { backdrop->setX(300); }
    void backToDashboard() { backdrop->setX(0); }

    static InterstitielFrame* playing() { return InterstitielManager::announcement(); }
    // Steps until an announcement has reached its show step, for at most `ms`.
    bool stepToShow(std::int64_t ms = 10'000)
    {
        return stepUntil([] { return playing() && playing()->state() == InterstitielFrame::State::Shown; }, ms);
    }
    void tapButton(const InterstitielFrame& frame)
    {
        const Clip& button = *frame.button();
        tap(button.x() + button.width() / 2, button.y() + button.height() / 2);
    }
    // From the show step: the button at rest, a tap, and the result.
    void playToTheEnd()
    {
        step(7000);
        ASSERT_NE(playing(), nullptr);
        tapButton(*playing());
        step(2000);
    }

    CannedHttpServer server;
    std::shared_ptr<Clip> backdrop;
    std::optional<DashboardPresence> presence;
    std::vector<CallbackData> results;
};
