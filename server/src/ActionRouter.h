#pragma once

#include "ActionRequest.h"
#include "server/Edition.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace server {

class AlertBook;
class FonctionBook;
class Database;
class LabelPatches;
class PictureLibrary;
class LiveFigures;
class MessageStore;
class PollFeeds;
class SalesBook;
class UserDirectory;

// What the handlers of every family of actions may use.
struct ActionContext {
    Edition edition;
    const UserDirectory& users;
    const FonctionBook& fonctions;
    const LabelPatches& labelPatches;
    const PictureLibrary& pictures;
    const PollFeeds& pollFeeds;
    LiveFigures& liveFigures;  // moved by each poll
    const MessageStore& messages;
    const Database& database;
    const SalesBook& sales;
    const AlertBook& alerts;
};

// What a handler answers: JSON, or the bytes of a file (a picture) with their type.
struct ActionReply {
    // Every handler that answers JSON returns it as it is.
    ActionReply(Json reply) : json(std::move(reply)) {}
    static ActionReply file(QByteArray bytes, QByteArray contentType)
    {
        ActionReply reply(nullptr);
        reply.bytes = std::move(bytes);
        reply.contentType = std::move(contentType);
        return reply;
    }
    bool isFile() const { return !contentType.isEmpty(); }

    Json json;
    QByteArray bytes;
    QByteArray contentType;  // empty for JSON
};

using ActionHandler = std::function<ActionReply(const ActionRequest&)>;
using SigningValueSource = std::function<std::optional<QByteArray>(const ActionRequest&)>;

struct ActionRoute {
    ActionHandler handle;
    // The value the request's hash must have been made with. Left empty: the value of
    // the signed-in member named by `user_token`. A source that gives nothing makes
    // the request refused.
    SigningValueSource signingValue = {};
};

// The table of actions answered at the root address. Every request's hash is
// checked before its handler runs, so handlers see only signed requests.
class ActionRouter {
public:
    ActionRouter(Edition edition, const UserDirectory& users);

    void add(const QString& action, ActionRoute route);

    // The handler's reply, or the error form for a missing or unknown action or a
    // wrong or missing hash.
    ActionReply dispatch(const ActionRequest& request) const;

private:
    bool isSigned(const ActionRoute& route, const ActionRequest& request) const;

    Edition edition_;
    const UserDirectory& users_;
    QHash<QString, ActionRoute> routes_;
};

}  // namespace server
