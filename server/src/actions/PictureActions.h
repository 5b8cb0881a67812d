#pragma once

namespace server {

class ActionRouter;
struct ActionContext;

// image_small: the bytes of a picture of the caller's circle; image_post: the
// caller's upload of a new avatar or product photo.
void addPictureActions(ActionRouter& router, const ActionContext& context);

}  // namespace server
