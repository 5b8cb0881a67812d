#pragma once

#include "data/PostParams.h"
#include "data/ServerReply.h"
#include "events/NetworkDataManagerEvent.h"
#include "toolkit/eventManager/EventManagerProxy.h"
#include "toolkit/utils/SingleInstance.h"

#include "runtime/core/Callback.h"
#include "runtime/core/Lifetime.h"
#include "runtime/core/Record.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

// The app's only client of its server. `request` signs an action, sends it to the
// root address and hands the reply to the caller's callback; `testNetwork` checks
// that the server can be reached. No queue and no retry of requests: callers retry
// on their own timers.
class NetworkDataManager : public rt::Trackable {
public:
    using ReplyCallback = rt::Callback<const ServerReply&>;
    using ConnectedCallback = rt::Callback<const NetworkDataManagerEvent&>;

    // Made on first use; a second one fails with this.
    static constexpr const char* SECOND_INSTANCE_ERROR =
        "NetworkDataManager already exists. Try NetworkDataManager.networkDataManager to get it";

    // Seconds between two connectivity tests after a failure.
    static constexpr double TESTING_DELAY = 3;
    // Seconds without a byte moving after which a transfer counts as failed.
    static constexpr double TRANSFER_TIMEOUT = 30;
    static constexpr const char* TEST_FILE = "testConnection.php";

    // The text sent as `mode`; every request is an HTTP POST whatever its mode.
    static constexpr const char* GET = "get";
    static constexpr const char* POST = "post";
    static constexpr const char* UPDATE = "update";
    static constexpr const char* DELETE = "delete";

    // Users.
    static constexpr const char* USER_ACCESS = "user_access";
    static constexpr const char* USER_INFOS = "user_infos";
    static constexpr const char* USER_LISTV3 = "user_listv3";
    static constexpr const char* USER_LIST_BY_ACTION = "user_listbyaction";
    static constexpr const char* USER_MAXIME = "user_maxime";
    static constexpr const char* USER_OBJECTIF = "user_objectif";
    static constexpr const char* USER_NEW = "user_new";
    static constexpr const char* USER_NEW_ATC = "user_newatc";
    static constexpr const char* USER_NEW_AATC = "user_newaatc";
    static constexpr const char* USER_NEW_GRP = "user_newgrp";
    static constexpr const char* USER_DELETE_ATC = "user_deleteatc";
    static constexpr const char* USER_DELETE_AATC = "user_deleteaatc";
    static constexpr const char* USER_DELETE_RESP_GRP = "user_deleterespgroup";
    static constexpr const char* USER_UPDATE = "user_update";
    static constexpr const char* USER_SETPARAMS = "user_setparams";
    static constexpr const char* USER_SEARCH_USER = "user_searchuser";
    static constexpr const char* USER_SEARCH_USER_BY_FONCTION = "user_searchuserbyfonction";
    static constexpr const char* SIGNIN_NEW = "signin_new";
    // Teams and groups.
    static constexpr const char* TEAM_LEADER = "team_leader";
    static constexpr const char* TEAM_LIST = "team_list";
    static constexpr const char* TEAM_DELETE = "team_delete";
    static constexpr const char* GROUP_DELETE = "group_delete";
    // Pictures.
    static constexpr const char* IMAGE_SMALL = "image_small";
    static constexpr const char* IMAGE_BIG = "image_big";
    static constexpr const char* IMAGE_POST = "image_post";
    // Messages and alerts.
    static constexpr const char* MESSAGE_POST = "message_post";
    static constexpr const char* MESSAGE_LIST = "message_list";
    static constexpr const char* MESSAGE_DELETE = "message_delete";
    static constexpr const char* NOTIFICATION_CLOSE = "notifications_close";
    // Challenges.
    static constexpr const char* CHALLENGE_POST = "challenge_post";
    static constexpr const char* CHALLENGE_LISTV2 = "challenge_listv2";
    static constexpr const char* CHALLENGE_INFOS = "challenge_infos";
    static constexpr const char* CHALLENGE_DELETE = "challenge_delete";
    // Leads and clients.
    static constexpr const char* LEAD_LIST = "lead_list";
    static constexpr const char* LEAD_LIST_ONE_CLIENT = "lead_listoneclient";
    static constexpr const char* CLIENTS_LIST = "clients_list";
    // Actions (sales).
    static constexpr const char* VENTE_POST = "vente_post";
    static constexpr const char* VENTE_LIST = "vente_list";
    static constexpr const char* VENTE_DELETE = "vente_delete";
    static constexpr const char* VENTE_GET_TYPES_ACTIONS_BY_USER = "vente_actionsbyuser";
    static constexpr const char* VENTE_GET_TYPES_ACTIONS_BY_USER_BY_CHALLENGE = "vente_actionsbyuserbychallenge";
    static constexpr const char* VENTE_GET_ACTIONS_BY_PRODUIT_TOKEN = "vente_actionsbyproduittoken";
    static constexpr const char* VENTE_EXPORT = "vente_export";
    // Products.
    static constexpr const char* PRODUIT_LIST_FOR_CEO = "produit_listforceo";
    static constexpr const char* PRODUIT_LIST_FOR_TL = "produit_listfortl";
    static constexpr const char* PRODUIT_LIST_FOR_GRP = "produit_listforgrp";
    static constexpr const char* PRODUIT_LIST_FOR_TL_CHALLENGES = "produit_listfortlchallenges";
    static constexpr const char* PRODUIT_LIST_FOR_DC = "produit_listfordc";
    static constexpr const char* PRODUIT_CEO_NEW = "produit_newfromceo";
    static constexpr const char* PRODUIT_UPDATE = "produit_update";
    static constexpr const char* PRODUIT_DELETE = "produit_delete";
    static constexpr const char* PRODUIT_SELECT = "produit_select";
    static constexpr const char* PRODUIT_SELECT_ALL = "produit_selectall";
    static constexpr const char* PRODUIT_ACTIONS_LIST = "produit_actionslist";
    // Job functions.
    static constexpr const char* FONCTION_LIST = "fonction_list";
    static constexpr const char* FONCTION_UPDATE = "fonction_update";
    static constexpr const char* FONCTION_NEW = "fonction_new";
    static constexpr const char* FONCTION_DELETE = "fonction_delete";
    // Rankings, objectives, poll and podium.
    static constexpr const char* RANKING_LIST = "ranking_list2";
    static constexpr const char* RANKING_LIST_ALL_DELEGUES = "ranking_list3";
    static constexpr const char* RANKING_LIST_V4 = "ranking_list4";
    static constexpr const char* CLASSEMENT_INFOS = "ranking_classement";
    static constexpr const char* OBJECTIFS_SCORE = "objectifs_score";
    static constexpr const char* OBJECTIFS_RECORD = "objectifs_record";
    static constexpr const char* OBJECTIFS_MOYENNE = "objectifs_moyenne";
    static constexpr const char* DATA_UPDATED = "server_updated";
    static constexpr const char* PODIUM_GET = "podium_get";

    ~NetworkDataManager() override;
    // The instance, made when there is none.
    static NetworkDataManager& networkDataManager() { return Single::instance(); }
    // Ends every transfer and connectivity test under way without calling back and
    // forgets the instance: for the end of the runtime they run on.
    static void dispose();

    // Sends `action` at once and later calls `callbackFunction` once with the reply,
    // carrying `callbackParams` when given (not after an I/O error). `get_params` is a
    // record whose keys and values join the query; `post_params` is the body.
    static void request(const std::string& mode, const std::string& action, ReplyCallback callbackFunction = {},
                        std::optional<CallbackParams> callbackParams = std::nullopt,
                        const rt::Record& get_params = nullptr, PostParams post_params = {});

    // Starts a connectivity test unless one is under way for a caller that still
    // lives (the call is then dropped); the callback hears a CONNECTED event with
    // `data` true or false. After a failure the test runs again every TESTING_DELAY
    // seconds until it succeeds, for as long as the callback's owner lives.
    static void testNetwork(ConnectedCallback callbackFunction);
    // Ends the test under way and the retry whose callback `owner` owns: neither
    // calls back any more, and the next testNetwork starts at once.
    static void stopTesting(const rt::Trackable& owner);

    // The query of a request, from "?" to the labels checksum, every key and value
    // percent-encoded.
    static std::string query(const std::string& mode, const std::string& action, const rt::Record& get_params);
    // The hexadecimal digest of action + user token + stored access token: SHA-256 for
    // the main edition, SHA-1 for the sibling edition.
    static std::string signature(const std::string& action);

private:
    using Single = SingleInstance<NetworkDataManager>;
    struct Transfer;
    struct ConnectivityTest;

    void finish(std::uint64_t transferId, bool failed, const std::string& reason);
    void onConnected();
    void onDisconnected();
    // Takes the test under way out of the registry and the flag; nullptr when none.
    std::shared_ptr<ConnectivityTest> endTest();
    // The key of the retry scheduled for the callbacks of `owner` (a life id).
    rt::CallbackKey retryKey(std::uint64_t owner) const;

    EventManagerProxy proxy_{*this};
    std::map<std::uint64_t, std::shared_ptr<Transfer>> transfers_;
    std::shared_ptr<ConnectivityTest> test_;
    Single::Claim claim_{this};
    static bool isTesting_;
};
