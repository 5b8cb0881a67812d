/*
 * Runs the photo screen: a tap on the choice opens the camera or the photo library, and both paths
 * end in displayImage, which sizes the picture, lays the mask and buttons over it and hands it to
 * framing_. The source_ field, set before the picture arrives, decides which buttons appear.
 * Cancelling or failing to get a picture goes through browseCanceled, which frees the capture and
 * brings the header and choice back. Capture parts live as long as one capture, while the
 * background, header and choice come from buildPasses and go with releaseShowParts.
 */
#include "views/screens/updatePhoto/UpdatePhoto.h"

#include "data/ServerUpdate.h"
#include "models/Label.h"
#include "toolkit/system/AppStage.h"
#include "views/alertBox/AlertBox.h"
#include "views/largeButton/LargeButton.h"
#include "views/list/HeaderBackZone.h"
#include "views/list/TapTolerance.h"
#include "views/screens/menu/HomeButton.h"
#include "views/screens/menu/Menu.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Log.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "runtime/events/EventTypes.h"
#include "runtime/standins/Camera.h"
#include "runtime/standins/PhotoLibrary.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

#include <cmath>

namespace {

constexpr double kChoiceTop = 0.33;         // of the screen height
constexpr double kButtonMargin = 30;        // design units between the buttons and to the bottom
// A 640 x 1136 screen gives exactly 1.775 and counts as tall; 640 x 960 gives 1.5 and uses the
// compact values.
constexpr double kTallScreen = 1.775;       // height / width from which the camera buttons sit lower
constexpr double kSnapshotTop = 700, kCompactSnapshotTop = 640;
constexpr double kCompactSnapshotScale = 0.75;
constexpr double kRotationScale = 0.5;
constexpr double kRotationGap = 40;
constexpr double kRotationDrop = 0.5, kCompactRotationDrop = 0.3;  // of its own height
constexpr const char* kNoCamera = "No cam detected...";
constexpr const char* kNoBrowsing = "Gallery browsing non supporté";

double u(double designUnits)
{
    return designUnits * AppStage::scale();
}

std::shared_ptr<rt::MovieClip> symbol(const char* name)
{
    return rt::SymbolLibrary::instance().create(name);
}

// Every frame of the symbol, at the app scale.
ClipPtr framedClip(const char* name)
{
    return std::make_shared<Clip>(symbol(name), AppStage::stage(), AppStage::scale());
}

// The large button's label alone in view, its whole body still taking taps.

int maskFrameOf(const std::string& imageType)
{
    // Any type other than the photo one gets frame 1.
    return imageType == UpdatePhoto::IMAGE_TYPE_PHOTO ? 2 : 1;
}

}  // namespace

UpdatePhoto::UpdatePhoto(int, ComponentCallback callback)
    : Screen(-1, std::move(callback)), camera_(rt::Runtime::current().camera())
{
    scheduleReady();
}

void UpdatePhoto::setImageType(const std::string& type)
{
    imageType_ = type;
    // Before a picture is shown there is no mask; makeCaptureParts then reads the stored type.
    if (mask_)
        mask_->stopAtFrame(maskFrameOf(type));
}

std::vector<ClipPtr> UpdatePhoto::parts() const
{
    std::vector<ClipPtr> clips;
    for (const ClipPtr& clip : {background(), header_, choice_})
        if (clip)
            clips.push_back(clip);
    return clips;
}

// The background, the header and the choice are built within the show, which goes on at once.
std::vector<Screen::BuildPass> UpdatePhoto::buildPasses()
{
    return {{[this] { return !background(); },
             [this] {
                 auto bg = Clip::getClipFromSymbol(symbol(BACKGROUND_SYMBOL));
                 // One factor for both axes: the art fills the screen's width and keeps its
                 // proportions.
                 const double stretch = RIGHT() / bg->width();
                 bg->setScaleX(stretch);
                 bg->setScaleY(stretch);
                 bg->offsetX = 0;
                 bg->setY(TOP());
                 setBackground(bg);
             },
             0},
            {[this] { return !header_; },
             [this] {
                 // This pass is guarded by header_ alone, so the header and the choice must be
                 // built and freed together.
                 auto headerArt = symbol(HEADER_SYMBOL);
                 headerArt->text("title_txt")->setText(rt::upperCase(Label::label("profil-change-avatar")));
                 header_ = Clip::getClipFromSymbol(headerArt);
                 choice_ = Clip::getClipFromSymbol(symbol(CHOICE_SYMBOL));
                 for (const ClipPtr& part : {header_, choice_})
                     part->offsetX = 0;
                 header_->setY(TOP());
                 choice_->setY(BOTTOM() * kChoiceTop);
             },
             0}};
}

void UpdatePhoto::releaseShowParts()
{
    Clip::destroyAll({&header_, &choice_});
    if (background())
        background()->destroy();
    setBackground(nullptr);
}

// ---- show and hide

void UpdatePhoto::show(const std::string&)
{
    ServerUpdate::setPause(true);
    Menu::visible(false);
    slideIn(DIRECTION_RIGHT);
}

void UpdatePhoto::showed()
{
    HomeButton::show(header_);
    Screen::showed();
}

void UpdatePhoto::hide(const std::string&)
{
    callbackData.reset();
    // Touches stop moving the picture before the slide out begins; the picture and the camera are
    // released in hidded.
    framing_.stop();
    if (AppStage* appStage = AppStage::current())
        appStage->setPause(false);
    slideOut(DIRECTION_RIGHT);
}

void UpdatePhoto::hidded()
{
    camera_.dropFrozen();
    releaseCapture();
    Screen::hidded();
}

void UpdatePhoto::destroy()
{
    // Covers a screen destroyed while a capture is still open; releaseCapture copes with parts
    // that were never made.
    releaseCapture();
    releaseShowParts();
    Screen::destroy();
}

// ---- taps

void UpdatePhoto::addTouchHandlers()
{
    listenToTaps({header_}, rt::bind(this, &UpdatePhoto::onHeaderTap));
    listenToTaps({choice_}, rt::bind(this, &UpdatePhoto::onChoiceTap));
    // Needed when taps are switched on while a picture is up. Buttons made after that are
    // registered by makeCaptureParts.
    listenToCaptureTaps();
}

void UpdatePhoto::listenToCaptureTaps()
{
    listenToTaps({snapshot_}, rt::bind(this, &UpdatePhoto::onSnapshotTap));
    listenToTaps({rotation_}, rt::bind(this, &UpdatePhoto::onRotationTap));
    listenToTaps({cancel_}, rt::bind(this, &UpdatePhoto::onCancelTap));
    listenToTaps({validate_}, rt::bind(this, &UpdatePhoto::onValidateTap));
}

void UpdatePhoto::onHeaderTap(GestureData& data)
{
    if (TapTolerance::STANDARD.accepts(data) && HeaderBackZone::STANDARD.contains(data, *header_))
        notifyOwner(CLICK_BACK);
}

void UpdatePhoto::onChoiceTap(GestureData& data)
{
    if (!TapTolerance::STANDARD.accepts(data))
        return;
    // The right half opens the camera, the left half the library: on a 640 wide screen, 321 is
    // camera and 320 is library.
    if (data.actualTouchPositionX > RIGHT() / 2)
        openCam();
    else
        openLibrary();
}

void UpdatePhoto::onSnapshotTap(GestureData& data)
{
    // displayImage creates the picture and the buttons together, so a present image_ also means
    // validate_ and cancel_ exist.
    if (!TapTolerance::STANDARD.accepts(data) || !image_)
        return;
    // The button is a toggle: the first tap freezes the frame and offers validate, the second
    // returns to the live picture and takes validate away.
    if (!snapshotPressed_) {
        camera_.freeze();
        snapshotPressed_ = true;
        snapshot_->stopAtFrame(2);
        putValidateAboveCancel();
    } else {
        camera_.unfreeze();
        snapshotPressed_ = false;
        snapshot_->stopAtFrame(1);
        validate_->removeFromDisplayList();
    }
}

void UpdatePhoto::onRotationTap(GestureData& data)
{
    if (TapTolerance::STANDARD.accepts(data) && image_)
        camera_.rotate();
}

void UpdatePhoto::onCancelTap(GestureData& data)
{
    if (TapTolerance::STANDARD.accepts(data))
        browseCanceled();
}

void UpdatePhoto::onValidateTap(GestureData& data)
{
    if (TapTolerance::STANDARD.accepts(data))
        takeSnapshot();
}

// ---- permissions

// Refused before, or the request failed: the user is told to go to the settings.
void UpdatePhoto::refusePermission()
{
    // The library path comes here too, with no camera connected; the release then has nothing to
    // stop.
    camera_.release();
    AlertBox::alertTwoButtons(Label::label("camera-permission"), "OK", "",
                              ComponentCallback(*this, "UpdatePhoto::permissionAlert", [this](const CallbackData&) { backSoon(); }));
}

void UpdatePhoto::backSoon()
{
    rt::juggler().delayedCall(BACK_DELAY, rt::Callback<>(*this, "UpdatePhoto::back", [this] { notifyOwner(CLICK_BACK); }));
}

// ---- camera

void UpdatePhoto::openCam()
{
    rt::Camera& camera = rt::Runtime::current().camera();
    if (!camera.isSupported())
        return;
    // Set before the permission is known, because the answer may come later and displayImage will
    // read it then.
    source_ = FROM_CAM;
    const std::vector<std::string> names = camera.names();
    if (names.empty()) {
        AlertBox::toast(kNoCamera);
        return;
    }
    if (choice_)
        choice_->removeFromDisplayList();
    // With no match nothing is selected and the platform's default camera stays in use.
    if (const std::string name = CameraPreview::pickCamera(imageType_, names); !name.empty())
        camera.select(name);
    switch (camera.permission()) {
    case rt::Permission::Granted: connectCamera(); break;
    case rt::Permission::Denied: refusePermission(); break;
    case rt::Permission::Unknown: camera.requestPermission(rt::bind(this, &UpdatePhoto::onCameraPermission)); break;
    }
}

void UpdatePhoto::onCameraPermission(bool granted)
{
    if (granted) {
        connectCamera();
        return;
    }
    // A refusal given to the request itself leads back without the alert that an earlier refusal
    // shows.
    camera_.release();
    backSoon();
}

void UpdatePhoto::connectCamera()
{
    // A second grant while connected must not rebuild the clip, which would lose the user's
    // framing.
    if (camera_.preview())
        return;
    // The side is the screen width rounded to whole pixels, so 639.6 gives 640.
    const rt::BitmapDataPtr preview = camera_.connect(static_cast<int>(std::lround(RIGHT())));
    if (!preview) {
        browseCanceled();
        AlertBox::toast(kNoCamera);
        return;
    }
    // The preview is still black at this point; its first refresh fills it shortly after.
    displayImage(preview);
}

// ---- library

void UpdatePhoto::openLibrary()
{
    rt::PhotoLibrary& library = rt::Runtime::current().photoLibrary();
    switch (library.permission()) {
    case rt::Permission::Granted: break;
    case rt::Permission::Denied: refusePermission(); return;
    case rt::Permission::Unknown:
        // Once granted, onLibraryPermission calls this method again, which then goes on to the
        // support test and the browsing.
        library.requestPermission(rt::bind(this, &UpdatePhoto::onLibraryPermission));
        return;
    }
    if (!library.isSupported()) {
        source_ = FROM_NOTHING;
        showChoice(true);
        AlertBox::toast(kNoBrowsing);
        return;
    }
    source_ = FROM_GALLERY;
    // The header and choice leave the display while the user browses; browseCanceled restores them
    // if nothing is picked.
    showChoice(false);
    library.browse(rt::bind(this, &UpdatePhoto::onLibraryPick));
}

void UpdatePhoto::onLibraryPermission(bool granted)
{
    if (granted) {
        openLibrary();
        return;
    }
    backSoon();
}

void UpdatePhoto::onLibraryPick(std::optional<rt::MediaItem> item)
{
    if (!item) {
        browseCanceled();
        return;
    }
    libraryLoader_ = std::make_shared<DynamicLoader>();
    libraryLoader_->imagePromise = item;
    // Both listeners are in place before the load starts, so an early result is not missed.
    libraryLoader_->contentLoaderInfo().addEventListener(rt::events::COMPLETE, rt::bind(this, &UpdatePhoto::onLibraryLoaded));
    libraryLoader_->contentLoaderInfo().addEventListener(rt::events::IO_ERROR, rt::bind(this, &UpdatePhoto::onLibraryLoadFailed));
    libraryLoader_->loadFilePromise(*item);
}

void UpdatePhoto::onLibraryLoaded(rt::Event&)
{
    // The content is taken before the loader is dropped, and its pointer keeps the bitmap alive
    // afterwards. A loader already cleared by releaseCapture counts as a failed load.
    const rt::BitmapPtr content = libraryLoader_ ? libraryLoader_->content() : nullptr;
    libraryLoader_.reset();
    if (!content || !content->bitmapData()) {
        browseCanceled();
        AlertBox::toast(Label::label("error-load-data"));
        return;
    }
    displayImage(content->bitmapData());
}

// A picture that does not read or decode sends the user back to the choice, told why.
void UpdatePhoto::onLibraryLoadFailed(rt::Event& event)
{
    const auto* error = dynamic_cast<const rt::ErrorEvent*>(&event);
    rt::log::warn("UpdatePhoto::onLibraryLoadFailed", error ? error->text : "the picture did not load");
    libraryLoader_.reset();
    browseCanceled();
    AlertBox::toast(Label::label("error-load-data"));
}

// ---- the picture in the window

void UpdatePhoto::displayImage(const rt::BitmapDataPtr& picture)
{
    if (image_)
        image_->destroy();
    image_ = std::make_shared<Clip>(picture, AppStage::stage());
    image_->bmp()->setSmoothing(true);
    const double side = u(PhotoFraming::WINDOW_SIDE);
    // The width is fitted first, then a height still too short raises the scale. With one pixel
    // per design unit, 1200 x 600 becomes 600 x 300 and then 1200 x 600 again, placed at x -280 on
    // a 640 wide screen and y 20.
    if (image_->width() != side) {
        image_->setScaleX(side / picture->width());
        image_->setScaleY(image_->scaleX());
    }
    if (image_->height() < side) {
        image_->setScaleY(side / picture->height());
        image_->setScaleX(image_->scaleY());
    }
    image_->setX((RIGHT() - image_->width()) / 2);
    image_->setY(u(PhotoFraming::WINDOW_CENTRE) - image_->height() / 2);

    if (header_)
        header_->removeFromDisplayList();
    // The picture goes in first so that the mask and the buttons lie over it.
    image_->addToDisplayList(stage());
    makeCaptureParts();
    mask_->addToDisplayList(stage());
    // Cancel is placed before the other buttons because validate takes its position from it.
    cancel_->setBottom(BOTTOM() - u(kButtonMargin));
    cancel_->addToDisplayList(stage());
    // A library picture can be validated at once; a camera picture has to be frozen by the
    // snapshot button first.
    if (source_ == FROM_GALLERY)
        putValidateAboveCancel();
    else if (source_ == FROM_CAM)
        placeCameraButtons();
    framing_.start(image_);
}

// The mask covers the whole screen and the buttons serve only the picture: they are
// made for each picture and freed with it.
void UpdatePhoto::makeCaptureParts()
{
    // The mask stands for all five parts: they are made together here and freed together in
    // releaseCapture.
    if (mask_)
        return;
    mask_ = framedClip(MASK_SYMBOL);
    mask_->stopAtFrame(maskFrameOf(imageType_));
    snapshot_ = framedClip(SNAPSHOT_SYMBOL);
    rotation_ = Clip::getClipFromSymbol(symbol(ROTATION_SYMBOL));
    // Drawn as buttons over the picture: the accent validate, the grey cancel.
    validate_ = LargeButton::make(rt::upperCase(Label::label("generic-button-valide")));
    cancel_ = LargeButton::make(rt::upperCase(Label::label("generic-button-cancel")), true, LargeButton::Look::Secondary);
    // When taps are already on, addTouchHandlers ran before these buttons existed, so they are
    // registered now.
    if (tapsOn())
        listenToCaptureTaps();
}

void UpdatePhoto::putValidateAboveCancel()
{
    validate_->setBottom(cancel_->y() - u(kButtonMargin));
    validate_->addToDisplayList(stage());
}

void UpdatePhoto::placeCameraButtons()
{
    const bool compact = BOTTOM() / RIGHT() < kTallScreen;
    const double snapshotScale = compact ? kCompactSnapshotScale : 1;
    // Scales are set before any position, since the centring and the rotation button's place read
    // the scaled sizes.
    snapshot_->setScaleX(snapshotScale);
    snapshot_->setScaleY(snapshotScale);
    snapshot_->setY(u(compact ? kCompactSnapshotTop : kSnapshotTop));
    snapshot_->setX((RIGHT() - snapshot_->width()) / 2);
    rotation_->setScaleX(kRotationScale);
    rotation_->setScaleY(kRotationScale);
    rotation_->setX(snapshot_->right() + u(kRotationGap));
    rotation_->setY(snapshot_->y() + (compact ? kCompactRotationDrop : kRotationDrop) * rotation_->height());
    snapshot_->addToDisplayList(stage());
    rotation_->addToDisplayList(stage());
}

// ---- cancel

void UpdatePhoto::releaseCapture()
{
    // The refresh stops first so that no redraw falls in the middle of the teardown, and the clip
    // goes before camera_.release drops the preview it shows.
    camera_.stopRefresh();
    if (image_)
        image_->destroy();
    image_.reset();
    framing_.stop();
    Clip::destroyAll({&mask_, &cancel_, &validate_, &rotation_, &snapshot_});
    snapshotPressed_ = false;
    camera_.release();
    // Gives up a library picture still loading, so it cannot be displayed after a cancel.
    libraryLoader_.reset();
    source_ = FROM_NOTHING;
}

void UpdatePhoto::browseCanceled()
{
    releaseCapture();
    showChoice(true);
}

// A late answer after the hide finds no header nor choice: there is nothing to show.
void UpdatePhoto::showChoice(bool on)
{
    // The header returns with the choice because displayImage takes it off the display.
    for (const ClipPtr& clip : {header_, choice_}) {
        if (clip && on)
            clip->addToDisplayList(stage());
        else if (clip)
            clip->removeFromDisplayList();
    }
}
