/*
 * Dispatches a request in a fixed order: find the route by action name, check the hash, run the
 * handler. A request that fails one of the first two steps gets an error reply and reaches no
 * handler.
 */
#include "ActionRouter.h"

#include "RequestSignature.h"
#include "UserDirectory.h"

namespace server {

ActionRouter::ActionRouter(Edition edition, const UserDirectory& users) : edition_(edition), users_(users) {}

void ActionRouter::add(const QString& action, ActionRoute route)
{
    // Adding an action again replaces its earlier route.
    routes_.insert(action, std::move(route));
}

ActionReply ActionRouter::dispatch(const ActionRequest& request) const
{
    if (request.action.isEmpty())
        return errorReply("no action given");
    const auto route = routes_.constFind(request.action);
    if (route == routes_.cend())
        return errorReply("unknown action: " + request.action.toStdString());
    if (!isSigned(*route, request))
        return errorReply("wrong or missing hash");
    return route->handle(request);
}

bool ActionRouter::isSigned(const ActionRoute& route, const ActionRequest& request) const
{
    const auto signingValue =
        route.signingValue ? route.signingValue(request) : users_.signingValue(request.userToken);
    if (!signingValue)
        return false;
    // The hash is recomputed from edition, action, caller and signing value, then compared with
    // the one sent.
    return sameHash(requestHash(edition_, request.action, request.userToken, *signingValue), request.hash.toUtf8());
}

}  // namespace server
