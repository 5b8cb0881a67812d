#pragma once

#include "data/ServerReply.h"
#include "interfaces/CallbackData.h"
#include "toolkit/net/DynamicLoader.h"
#include "views/screens/Screen.h"
#include "views/screens/updatePhoto/CameraPreview.h"
#include "views/screens/updatePhoto/PhotoFraming.h"

#include "runtime/core/Record.h"
#include "runtime/display/BitmapData.h"
#include "runtime/events/Event.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The photo screen: the user takes a picture with the camera (live preview, freeze,
// rotation) or picks one from the library, behind the permission request of each,
// frames it in a 600-unit square window, and validates. The window's content is cut
// to 900 x 900 pixels, uploaded as a JPEG with "image_post", and the returned token
// goes to the signed-in user's record ("avatar") or to `callbackData` ("photo").
// Reports "ready", "showed", "hidded" and "click_back".
class UpdatePhoto : public Screen {
public:
    static constexpr const char* IMAGE_TYPE_AVATAR = "avatar";
    static constexpr const char* IMAGE_TYPE_PHOTO = "photo";
    static constexpr const char* FROM_NOTHING = "";
    static constexpr const char* FROM_CAM = "from_cam";
    static constexpr const char* FROM_GALLERY = "from_gallery";
    static constexpr const char* CLICK_BACK = "click_back";

    static constexpr const char* HEADER_SYMBOL = "SendMessageHeaderGraph";
    static constexpr const char* BACKGROUND_SYMBOL = "SendMessageBgBmpData";
    static constexpr const char* CHOICE_SYMBOL = "UpdatePhotoButtonsGraph";
    static constexpr const char* SNAPSHOT_SYMBOL = "SnapshopButtonGraph";
    static constexpr const char* ROTATION_SYMBOL = "RotationButtonGraph";
    static constexpr const char* MASK_SYMBOL = "UpdatePhotoMasqueGraph";

    // The output and its upload.
    static constexpr int OUTPUT_SIDE = 900;
    static constexpr int JPEG_QUALITY = 70;
    static constexpr int AVATAR_SIDE = 200;
    static constexpr double SEND_DELAY = 0.5;
    static constexpr double CLEAN_DELAY = 0.1;
    static constexpr double BACK_DELAY = 0.4;

    // The pool index is not used: the screen builds its own background.
    UpdatePhoto(int bgClip, ComponentCallback callback);
    ~UpdatePhoto() override = default;

    // Setting it moves the mask to the frame of that use.
    const std::string& imageType() const { return imageType_; }
    void setImageType(const std::string& type);
    // The record that receives the uploaded picture's `pict_token` (the add-action
    // form's product line for "photo"); cleared at each hide.
    std::shared_ptr<rt::Record> callbackData;

    // Both slide from and to the right, whatever the direction asked.
    void show(const std::string& from = "") override;
    void hide(const std::string& to = "") override;
    void destroy() override;

    // For tests and the screen manager's look at the screen.
    const std::string& source() const { return source_; }
    // While shown; nullptr otherwise.
    const ClipPtr& header() const { return header_; }
    const ClipPtr& choice() const { return choice_; }
    const ClipPtr& image() const { return image_; }
    // The mask and the buttons, while a picture is in the window; nullptr otherwise.
    const ClipPtr& mask() const { return mask_; }
    const ClipPtr& snapshotButton() const { return snapshot_; }
    const ClipPtr& rotationButton() const { return rotation_; }
    const ClipPtr& validateButton() const { return validate_; }
    const ClipPtr& cancelButton() const { return cancel_; }
    const CameraPreview& camera() const { return camera_; }

protected:
    std::vector<ClipPtr> parts() const override;
    std::vector<BuildPass> buildPasses() override;
    void releaseShowParts() override;
    void addTouchHandlers() override;
    void showed() override;
    void hidded() override;

private:
    // ---- capture (UpdatePhoto.cpp)
    void onHeaderTap(GestureData& data);
    void onChoiceTap(GestureData& data);
    void onSnapshotTap(GestureData& data);
    void onRotationTap(GestureData& data);
    void onCancelTap(GestureData& data);
    void onValidateTap(GestureData& data);

    void openCam();
    void onCameraPermission(bool granted);
    void connectCamera();
    void openLibrary();
    void onLibraryPermission(bool granted);
    void onLibraryPick(std::optional<rt::MediaItem> item);
    void onLibraryLoaded(rt::Event& event);
    void onLibraryLoadFailed(rt::Event& event);
    void refusePermission();
    void backSoon();

    void displayImage(const rt::BitmapDataPtr& picture);
    void makeCaptureParts();
    void listenToCaptureTaps();
    void placeCameraButtons();
    void putValidateAboveCancel();
    void browseCanceled();
    // Puts the header and the choice on the stage, or takes them off.
    void showChoice(bool on);
    // Takes the picture, the mask and every button away and lets the camera go.
    void releaseCapture();

    // ---- output and upload (UpdatePhotoSend.cpp)
    void takeSnapshot();
    void encodeAndSend();
    void cleanScreen();
    void imagePostedHandler(const ServerReply& reply);
    // The returned token when the reply is a successful one that carries it.
    static std::optional<std::string> postedToken(const ServerReply& reply);

    std::string imageType_ = IMAGE_TYPE_AVATAR;
    std::string source_ = FROM_NOTHING;

    ClipPtr header_;
    ClipPtr choice_;
    ClipPtr snapshot_;
    ClipPtr rotation_;
    ClipPtr validate_;
    ClipPtr cancel_;
    ClipPtr mask_;
    ClipPtr image_;
    bool snapshotPressed_ = false;

    CameraPreview camera_;
    PhotoFraming framing_;
    std::shared_ptr<DynamicLoader> libraryLoader_;
    rt::BitmapDataPtr output_;
    std::string encoded_;
};
