/*
 * Loads one picture at a time and grows it over a dimmed stage. open() starts the load and its
 * timeout, and whichever of onLoaded() and onTimeout() comes first clears `waiting_`, which shuts
 * out the other. The growth is a tween on the viewer itself: the juggler reads and writes "width"
 * through tweenValue() and setTweenValue(), which scale and recentre the clip. close() takes the
 * clip off the stage but keeps it for the next open(); destroy() gives it up.
 */
#include "views/screens/ventes/BigPictureViewer.h"

#include "data/ImageLoader.h"
#include "display/clipPooler/FenrowClipPooler.h"
#include "models/Label.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/AppStage.h"
#include "views/alertBox/AlertBox.h"
#include "views/preloader/Preloader.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Log.h"

namespace {

ClipPtr dimLayer()
{
    return ClipPooler::clip(FenrowClipPooler::OCCULTATION);
}

}  // namespace

BigPictureViewer::~BigPictureViewer() = default;

void BigPictureViewer::open(const std::string& userToken, const std::string& pictToken)
{
    Preloader::show();
    waiting_ = true;
    const std::uint64_t id = ++request_;
    auto request = std::make_shared<ImageRequest>();
    request->user_token = userToken;
    request->pict_token = pictToken;
    request->size = ImageRequest::BIG;
    // A reply counts only if it carries the latest number and the wait is still on. When open() is
    // called twice, the first reply carries 1 while `request_` is 2, so it is dropped.
    ImageLoader::loadImage(ImageCallback(*this, "BigPictureViewer::loaded", [this, id](const ImageRequestPtr& loaded) {
                               if (id == request_ && waiting_)
                                   onLoaded(loaded);
                           }),
                           request);
    rt::juggler().killDelayedCallsOf(*this);
    rt::juggler().delayedCall(LOAD_TIMEOUT, rt::Callback<>(*this, "BigPictureViewer::timeout", [this] { onTimeout(); }));
}

void BigPictureViewer::onTimeout()
{
    if (!waiting_)
        return;
    waiting_ = false;
    Preloader::hide();
    rt::log::warn("BigPictureViewer::onTimeout", "the picture did not come");
    AlertBox::toast(Label::label("error-load-data"));
}

void BigPictureViewer::onLoaded(const ImageRequestPtr& loaded)
{
    waiting_ = false;
    rt::juggler().killDelayedCallsOf(*this);
    Preloader::hide();
    if (!loaded || !loaded->bitmap || !loaded->bitmap->bitmapData())
        return;
    rt::Stage& stage = *AppStage::stage();
    // The clip outlives close(), so a second picture is injected into the existing clip instead of
    // building another.
    if (!picture_)
        picture_ = std::make_shared<Clip>(loaded->bitmap->bitmapData(), &stage);
    else if (!picture_->injectBitmapData(loaded->bitmap->bitmapData()))
        return;
    picture_->bmp()->setSmoothing(true);
    if (const ClipPtr layer = dimLayer()) {
        layer->setX(0);
        layer->setY(0);
        layer->setWidth(stage.fullScreenWidth());
        layer->setHeight(stage.fullScreenHeight());
        layer->setAlpha(1);
        layer->addToDisplayList(stage);
    }
    picture_->setScaleX(START_SCALE);
    picture_->setScaleY(START_SCALE);
    picture_->setAlpha(0);
    Clip::centerClip(*picture_);
    picture_->addToDisplayList(stage);
    rt::juggler().killTweensOf(*this);
    rt::TweenOptions grow;
    grow.ease = rt::Ease::StrongIn;
    // Only once grown: the release of the tap that opened it must not close it.
    grow.onComplete = rt::Callback<>(*this, "BigPictureViewer::grown", [this] {
        picture_->registerTouchType(rt::bind(this, &BigPictureViewer::onTap), GestureEvent::TAP_AND_UP);
    });
    // The target is a width, not a scale, so pictures of different sizes end equally wide.
    rt::juggler().tween(*this, GROW_TIME, {{"width", stage.fullScreenWidth() * SCREEN_PART}}, std::move(grow));
    rt::juggler().tween(*picture_, FADE_TIME, {{"alpha", 1}});
}

std::optional<double> BigPictureViewer::tweenValue(std::string_view property) const
{
    if (property == "width" && picture_)
        return picture_->width();
    return std::nullopt;
}

void BigPictureViewer::setTweenValue(std::string_view property, double value)
{
    if (property != "width" || !picture_)
        return;
    // Width divided by scale gives the unscaled width, so START_SCALE must not be 0. A picture 80
    // wide at scale 0.1 is 800 unscaled; a value of 400 then gives scale 0.5.
    const double scale = value / (picture_->width() / picture_->scaleX());
    picture_->setScaleX(scale);
    picture_->setScaleY(scale);
    Clip::centerClip(*picture_);
}

void BigPictureViewer::onTap(GestureData&)
{
    close();
}

ClipPtr BigPictureViewer::shown() const
{
    return picture_ && picture_->displayListIndex() >= 0 ? picture_ : nullptr;
}

void BigPictureViewer::close()
{
    // Stopped first, so that a picture closed while growing does not have its tap registered by
    // `onComplete` afterwards.
    rt::juggler().killTweensOf(*this);
    if (picture_) {
        rt::juggler().killTweensOf(*picture_);
        picture_->unregisterTouchType(rt::bind(this, &BigPictureViewer::onTap).key(), GestureEvent::TAP_AND_UP);
        picture_->removeFromDisplayList();
    }
    if (const ClipPtr layer = dimLayer())
        layer->removeFromDisplayList();
}

void BigPictureViewer::destroy()
{
    close();
    rt::juggler().killDelayedCallsOf(*this);
    if (waiting_)
        Preloader::hide();
    waiting_ = false;
    if (picture_)
        picture_->destroy();
    picture_.reset();
}
