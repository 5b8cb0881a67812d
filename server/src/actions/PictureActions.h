#pragma once

namespace server {

class ActionRouter;
struct ActionContext;

// image_small: the bytes of a picture of the caller's circle.
void addPictureActions(ActionRouter& router, const ActionContext& context);

}  // namespace server
