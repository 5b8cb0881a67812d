#include "actions/PictureActions.h"

#include "ActionRouter.h"
#include "PictureLibrary.h"
#include "UserDirectory.h"

namespace server {

namespace {

// The picture's bytes as they are, for members of the caller's circle only. The app
// asks the same action for its small and its big pictures.
ActionReply smallPicture(const ActionContext& context, const ActionRequest& request)
{
    const auto viewer = context.users.byToken(request.userToken);
    const QString pictToken = request.query.value(u"pict_token").value_or(QString());
    const auto picture = viewer ? context.pictures.picture(pictToken, viewer->circleToken) : std::nullopt;
    if (!picture)
        return errorReply("unknown picture");
    return ActionReply::file(picture->bytes, picture->contentType);
}

}  // namespace

void addPictureActions(ActionRouter& router, const ActionContext& context)
{
    router.add(QStringLiteral("image_small"),
               {.handle = [context](const ActionRequest& request) { return smallPicture(context, request); }});
}

}  // namespace server
