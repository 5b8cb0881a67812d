/*
 * Runs the centred layout on top of the frame in a fixed order: `start`, then the caller fills the
 * text fields, then `textFilled`, then one of the two show calls. From there the frame drives it,
 * through `pictureArrived` before the show step, `slideIn` at it, `slideOut` after the tap and
 * `partsReleased` at the end. A null `picture_` means that the run has no picture.
 */
#include "views/interstitiels/CentredInterstitiel.h"

#include <memory>

namespace {

constexpr double kPictureDelay = 1.0;

}  // namespace

ClipPtr CentredInterstitiel::start(ComponentCallback callback, const char* background, const char* textSymbol)
{
    // Must come first: it releases the previous run's parts, and would take the new background
    // with them if called later.
    begin(std::move(callback));
    setBackground(background);
    text_ = symbolPart(textSymbol);
    return text_;
}

void CentredInterstitiel::textFilled()
{
    // The width used for centring is that of the filled text, so the part is rendered again before
    // it is measured. It then waits just below the screen.
    text_->forceRender();
    text_->setX((screenWidth() - text_->width()) / 2);
    text_->setY(screenHeight());
    makeButton(std::nullopt);
}

void CentredInterstitiel::showWithPicture(const std::string& userToken, const std::string& pictToken)
{
    auto request = std::make_shared<ImageRequest>();
    request->user_token = userToken;
    request->pict_token = pictToken;
    request->size = ImageRequest::SMALL;
    awaitPicture(std::move(request));
    scheduleShow();
}

void CentredInterstitiel::showWithoutPicture()
{
    scheduleShow();
}

void CentredInterstitiel::pictureArrived(const ImageRequestPtr& request)
{
    picture_ = disc(request, PICTURE_UNITS * scale());
    // Without a disc the announcement still goes on; the slides skip the picture.
    if (!picture_)
        return;
    picture_->setX((screenWidth() - picture_->width()) / 2);
    picture_->setY(screenHeight());
    // Placed under the text, so the text is drawn over the disc where they meet.
    addPartUnder(picture_, text_);
}

void CentredInterstitiel::slideIn()
{
    if (picture_)
        slide(*picture_, SLIDE_TIME, {{"y", (screenHeight() - picture_->height()) / 2}}, kPictureDelay);
    slide(*text_, SLIDE_TIME, {{"y", TEXT_REST * screenHeight()}}, textDelay_);
}

void CentredInterstitiel::slideOut()
{
    slide(*text_, SLIDE_TIME, {{"y", screenHeight()}}, 0.1, rt::Ease::ExpoIn);
    if (picture_)
        slide(*picture_, SLIDE_TIME, {{"y", screenHeight()}}, 0.2, rt::Ease::ExpoIn);
}

// The frame has already destroyed these clips; only the handles are left to drop.
void CentredInterstitiel::partsReleased()
{
    picture_.reset();
    text_.reset();
}
