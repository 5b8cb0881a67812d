#pragma once

#include "ActionRequest.h"
#include "server/Edition.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>
#include <optional>

namespace server {

class LabelPatches;
class UserDirectory;

// What the handlers of every family of actions may use.
struct ActionContext {
    Edition edition;
    const UserDirectory& users;
    const LabelPatches& labelPatches;
};

using ActionHandler = std::function<Json(const ActionRequest&)>;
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
    Json dispatch(const ActionRequest& request) const;

private:
    bool isSigned(const ActionRoute& route, const ActionRequest& request) const;

    Edition edition_;
    const UserDirectory& users_;
    QHash<QString, ActionRoute> routes_;
};

}  // namespace server
