/*
 * Takes one alert from the dashboard to its result. `show` refuses what cannot play now, `accept`
 * keeps the alert and either asks the server for details or goes straight to the two-second wait,
 * and `startScreen` then hands the data to the announcement chosen by the alert's type. That
 * announcement answers through `onInterstitielCallback`, and `finish` passes the result to the
 * dashboard. The steps share `current_`, `type_`, `token_` and `callback_`: `accept` fills them,
 * and the steps that run later test `current_` and `type_` again before going on.
 */
#include "views/interstitiels/InterstitielManager.h"

#include "data/NetworkDataManager.h"
#include "views/alertBox/AlertBox.h"
#include "views/interstitiels/AnnouncementParams.h"
#include "views/interstitiels/GoChallenge.h"
#include "views/interstitiels/LooseChallenge.h"
#include "views/interstitiels/ObjectifInterstitiel.h"
#include "views/interstitiels/ObjectifInterstitielTlDc.h"
#include "views/interstitiels/Overtaking.h"
#include "views/interstitiels/PodiumInterstitiel.h"
#include "views/interstitiels/RecordInterstitiel.h"
#include "views/interstitiels/Undertaking.h"
#include "views/interstitiels/WinChallenge.h"
#include "views/shared/DashboardPresence.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Log.h"

using AnnouncementParams::textOf;

namespace {

constexpr const char* kPlace = "InterstitielManager";

// Asks for the existing instance, so that ending the runtime does not build an announcement just
// to end it. The run is abandoned before the instance is disposed of, so that touch is given back
// first.
template <class Announcement>
void abandon()
{
    if (Announcement* announcement = Announcement::existing())
        announcement->abandon();
    Announcement::dispose();
}

}  // namespace

void InterstitielManager::show(const ComponentCallback& callback, const rt::Record& alert)
{
    // Tested before the instance is asked for and before the busy test: with no dashboard at rest
    // the caller gets "not_now" even while another alert is current, whereas at rest and busy it
    // gets no call at all.
    if (!DashboardPresence::atRest() || AlertBox::isShowing()) {
        callback(CallbackData{NOT_NOW});
        return;
    }
    InterstitielManager& self = Single::instance();
    if (self.current_)
        return;
    // The token is what `closeAlert` sends to mark the alert read. Refusing here, before `accept`,
    // leaves `current_` false, so `finish` is not needed.
    if (textOf(alert, "notification_token").empty()) {
        rt::log::warn(kPlace, "an unread alert without a notification token is not played");
        callback(CallbackData{NOT_NOW});
        return;
    }
    self.accept(callback, alert);
}

bool InterstitielManager::busy()
{
    const InterstitielManager* self = Single::existing();
    return self && self->current_;
}

// The pointer is borrowed: the announcement belongs to its own single instance, and callers must
// not delete or keep it.
InterstitielFrame* InterstitielManager::announcement()
{
    const InterstitielManager* self = Single::existing();
    return self ? self->announcement_ : nullptr;
}

void InterstitielManager::dispose()
{
    // The announcements go before the manager because the result callbacks they hold are bound to
    // it. Abandoning reports nothing, so the dashboard's callback is not called on this path.
    abandon<GoChallenge>();
    abandon<WinChallenge>();
    abandon<LooseChallenge>();
    abandon<Overtaking>();
    abandon<Undertaking>();
    abandon<ObjectifInterstitiel>();
    abandon<ObjectifInterstitielTlDc>();
    abandon<RecordInterstitiel>();
    abandon<PodiumInterstitiel>();
    Single::dispose();
}

void InterstitielManager::accept(const ComponentCallback& callback, const rt::Record& alert)
{
    // All four fields are set before the first way out below, since `closeAlert` reads `token_`
    // and `finish` calls `callback_`.
    current_ = true;
    callback_ = callback;
    token_ = textOf(alert, "notification_token");
    type_ = alertTypeOf(textOf(alert, "type"));
    if (!type_) {
        // Nothing can ever play it: marked read, so that the next alert can come.
        closeAlert();
        finish(NOT_NOW);
        return;
    }
    switch (type_->fetch) {
    case AlertFetch::ChallengeInfos:
        fetch(NetworkDataManager::CHALLENGE_INFOS, "challenge_token", alert);
        return;
    case AlertFetch::RankingClassement:
        // After the envelope's own `user_token`: the server reads the later one.
        fetch(NetworkDataManager::CLASSEMENT_INFOS, "user_token", alert);
        return;
    case AlertFetch::None:
        // The parameters are built now and held by the callback, so the caller's `alert` need not
        // live through the delay.
        rt::juggler().delayedCall(SCREEN_DELAY, rt::Callback<>(*this, "InterstitielManager::startScreen",
                                                               [this, params = AnnouncementParams::of(alert)] {
                                                                   startScreen(params);
                                                               }));
        return;
    }
}

// The same alert field serves both requests under another name: a `link_token` of "abc" goes out
// as `challenge_token=abc` for challenge details and as `user_token=abc` for the ranking.
void InterstitielManager::fetch(const char* action, const std::string& key, const rt::Record& alert)
{
    NetworkDataManager::request(NetworkDataManager::GET, action, rt::bind(this, &InterstitielManager::onReceptDatas),
                                std::nullopt, rt::Record{{key, textOf(alert, "link_token")}});
}

void InterstitielManager::onReceptDatas(const ServerReply& reply)
{
    // `finish` clears both, so a reply that comes when no alert is current is dropped. Past this
    // line `type_` can be dereferenced.
    if (!current_ || !type_)
        return;
    // Each give-up here leaves the alert unread: it comes again with a later poll.
    if (!DashboardPresence::atRest()) {
        finish(NOT_NOW);
        return;
    }
    const rt::Record* kind = reply.field("type", rt::Shape::Text);
    if (!kind || *kind != "response") {
        rt::log::warn(kPlace, std::string("the details of a \"") + type_->code + "\" alert did not come");
        finish(NOT_NOW);
        return;
    }
    // A known type that plays nothing is marked read only here, after the test of the reply, so a
    // failed fetch still leaves it unread.
    if (type_->announcement == Announcement::None) {
        closeAlert();
        finish(NOT_NOW);
        return;
    }
    const rt::Record* response = reply.response(rt::Shape::Object);
    if (!response || response->empty()) {
        rt::log::warn(kPlace, std::string("the reply for a \"") + type_->code + "\" alert holds no response");
        finish(NOT_NOW);
        return;
    }
    // `RankingInterstitiel::play` makes the same test, but could only answer "not_now" and leave
    // the alert unread. Made here, it also closes the alert: an undertaking reply holding just
    // `next_user` has no `prev_user`, so it is closed and finished without the wait.
    const bool ranking = type_->fetch == AlertFetch::RankingClassement;
    if (ranking && !RankingInterstitiel::neighbourOf(*response, type_->announcement == Announcement::Overtaking)) {
        // The person the announcement shows is missing: it can never play.
        closeAlert();
        finish(NOT_NOW);
        return;
    }
    // Copied because `response` points into the reply, which is only borrowed for this call, while
    // the screen starts two seconds later.
    rt::Record data = *response;
    rt::juggler().delayedCall(SCREEN_DELAY, rt::Callback<>(*this, "InterstitielManager::startScreen",
                                                           [this, data = std::move(data)] { startScreen(data); }));
}

void InterstitielManager::startScreen(const rt::Record& data)
{
    if (!current_ || !type_)
        return;
    const ComponentCallback result = rt::bind(this, &InterstitielManager::onInterstitielCallback);
    // The subtitle sits one level down, inside `challenge`; without that object the text is empty
    // and the announcement still plays.
    const auto subtitle = [&data] {
        const rt::Record* challenge = rt::fieldOf(data, "challenge", rt::Shape::Object);
        return challenge ? textOf(*challenge, "subtitle") : std::string();
    };
    // Read from `existing()` after each `show`, which returns nothing itself. A screen may report
    // inside `show`, as a ranking one without a neighbour does; `finish` has then already set
    // `type_` to null, so `type_` must not be used after a `show`.
    InterstitielFrame* started = nullptr;
    switch (type_->announcement) {
    case Announcement::GoChallenge:
        GoChallenge::show(result, data);
        started = GoChallenge::existing();
        break;
    case Announcement::WinChallenge: {
        // `data` is const, so the alert's code is added to a copy, beside the fields of the reply.
        rt::Record infos = data;
        infos["alert_type"] = type_->code;
        WinChallenge::show(result, subtitle(), infos);
        started = WinChallenge::existing();
        break;
    }
    case Announcement::LooseChallenge:
        LooseChallenge::show(result, subtitle(), data);
        started = LooseChallenge::existing();
        break;
    case Announcement::Overtaking:
        Overtaking::show(result, data);
        started = Overtaking::existing();
        break;
    case Announcement::Undertaking:
        Undertaking::show(result, data);
        started = Undertaking::existing();
        break;
    case Announcement::Objectif:
        ObjectifInterstitiel::show(result, data);
        started = ObjectifInterstitiel::existing();
        break;
    case Announcement::ObjectifTlDc:
        ObjectifInterstitielTlDc::show(result, data);
        started = ObjectifInterstitielTlDc::existing();
        break;
    case Announcement::Record:
        RecordInterstitiel::show(result, data);
        started = RecordInterstitiel::existing();
        break;
    case Announcement::Podium:
        PodiumInterstitiel::show(result, data);
        started = PodiumInterstitiel::existing();
        break;
    case Announcement::None:
        finish(NOT_NOW);
        return;
    }
    // An announcement that gave up at once has already reported.
    announcement_ = current_ ? started : nullptr;
}

void InterstitielManager::onInterstitielCallback(const CallbackData& result)
{
    // A run that is seen calls back twice: "showed" closes the alert but keeps it current, and the
    // later result ends it. A run given up before that sends just its result, so the alert stays
    // unread.
    if (result.type == InterstitielFrame::SHOWED) {
        closeAlert();  // seen now: it does not come again
        return;
    }
    finish(result.type);
}

// Call it before `finish`: the callback run there may offer the next alert, and `accept` would
// then replace `token_`.
void InterstitielManager::closeAlert()
{
    NetworkDataManager::request(NetworkDataManager::GET, NetworkDataManager::NOTIFICATION_CLOSE,
                                rt::bind(this, &InterstitielManager::onAlertClosed), std::nullopt,
                                rt::Record{{"notification_token", token_}});
}

// Touches no field, because another alert may already be current when this reply comes.
void InterstitielManager::onAlertClosed(const ServerReply& reply)
{
    // Not worth a box over the dashboard: the alert simply comes again.
    if (!reply.succeeded())
        rt::log::warn(kPlace, "an alert could not be marked read; it will come again");
}

void InterstitielManager::finish(const std::string& type)
{
    // The state is cleared and the callback moved to a local before the call, which comes last.
    // The dashboard may offer another alert from inside its callback; clearing afterwards would
    // wipe out what `accept` had just stored for it.
    current_ = false;
    announcement_ = nullptr;
    type_ = nullptr;
    const ComponentCallback callback = callback_;
    callback_ = {};
    callback(CallbackData{type});
}
