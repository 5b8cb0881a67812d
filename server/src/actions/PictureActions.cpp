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

// A new picture of the caller's: the signed request names its uploader, so nobody
// uploads in another member's name. The body is the JPEG file itself.
ActionReply postPicture(const ActionContext& context, const ActionRequest& request)
{
    const auto member = context.users.byToken(request.userToken);
    if (!member)
        return errorReply("unknown member");
    const QString imageType = request.query.value(u"image_type").value_or(QString());
    if (imageType != u"avatar" && imageType != u"photo")
        return errorReply("unknown image type");
    if (const QString refusal = PictureLibrary::uploadRefusal(request.body); !refusal.isEmpty())
        return errorReply(refusal.toStdString());
    const QString token = context.pictures.store(member->userToken, imageType, request.body);
    if (token.isEmpty())
        return errorReply("picture not stored");
    return successReply(Json{{"pict_token", token.toStdString()}});
}

}  // namespace

void addPictureActions(ActionRouter& router, const ActionContext& context)
{
    router.add(QStringLiteral("image_small"),
               {.handle = [context](const ActionRequest& request) { return smallPicture(context, request); }});
    router.add(QStringLiteral("image_post"),
               {.handle = [context](const ActionRequest& request) { return postPicture(context, request); }});
}

}  // namespace server
