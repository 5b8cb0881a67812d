// The photo screen's output: the window's content cut to a 900-pixel square, encoded
// and uploaded, and the returned token handed on.
#include "views/screens/updatePhoto/UpdatePhoto.h"

#include "data/NetworkDataManager.h"
#include "data/PictureCache.h"
#include "data/User.h"
#include "models/Label.h"
#include "toolkit/system/AppStage.h"
#include "utils/Pastille.h"
#include "views/alertBox/AlertBox.h"
#include "views/preloader/Preloader.h"
#include "views/screens/dashboard/Dashboard.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Log.h"
#include "runtime/display/Bitmap.h"
#include "runtime/image/ImageCodec.h"

#include <cstdint>
#include <memory>

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
// PROFILE_UPDATED of a new avatar that the profile card has yet to report.
constexpr std::int32_t kAvatarNotReported = 2;

}  // namespace

void UpdatePhoto::takeSnapshot()
{
    if (!image_)
        return;
    for (const ClipPtr& clip : {header_, mask_, snapshot_, cancel_, validate_, rotation_})
        if (clip)
            clip->removeFromDisplayList();
    camera_.stopRefresh();  // the picture is cut as it stands now
    rt::juggler().killTweensOf(*image_);
    const double s = AppStage::scale();
    const double perPixel = static_cast<double>(OUTPUT_SIDE) / (PhotoFraming::WINDOW_SIDE * s);
    const double offsetX = (image_->x() - PhotoFraming::WINDOW_LEFT * s) * perPixel;
    const double offsetY = (image_->y() - PhotoFraming::WINDOW_LEFT * s) * perPixel;
    framing_.stop();
    image_->removeFromDisplayList();

    // Whatever part of the window the picture does not cover stays white.
    output_ = rt::BitmapData::create(OUTPUT_SIDE, OUTPUT_SIDE, false, kWhite);
    const auto picture = std::make_shared<rt::Bitmap>(image_->bmp()->bitmapData(), true);
    const rt::Matrix place = rt::Matrix::scaling(image_->scaleX() * perPixel, image_->scaleY() * perPixel)
                                 .followedBy(rt::Matrix::translation(offsetX, offsetY));
    output_->draw(*picture, place, true);
    if (imageType_ == IMAGE_TYPE_AVATAR)
        Dashboard::updateAvatar(Pastille::getPastille(std::make_shared<rt::Bitmap>(output_, true), AVATAR_SIDE, AVATAR_SIDE));
    rt::juggler().delayedCall(SEND_DELAY, rt::bind(this, &UpdatePhoto::encodeAndSend));
}

void UpdatePhoto::encodeAndSend()
{
    encoded_ = output_ ? rt::encodeJpeg(*output_, JPEG_QUALITY) : std::string();
    if (encoded_.empty()) {
        rt::log::error("UpdatePhoto::encodeAndSend", "the picture could not be encoded");
        if (imageType_ == IMAGE_TYPE_AVATAR)
            Dashboard::restoreAvatar();
        cleanScreen();
        AlertBox::toast(Label::label("error-send-data"));
        backSoon();
        return;
    }
    Preloader::show();
    NetworkDataManager::request(NetworkDataManager::POST, NetworkDataManager::IMAGE_POST,
                                rt::bind(this, &UpdatePhoto::imagePostedHandler), std::nullopt,
                                rt::Record{{"image_type", imageType_}}, PostParams::bytes(encoded_));
    rt::juggler().delayedCall(CLEAN_DELAY, rt::bind(this, &UpdatePhoto::cleanScreen));
}

void UpdatePhoto::cleanScreen()
{
    std::string().swap(encoded_);
    output_.reset();
    releaseCapture();
    for (const ClipPtr& clip : {header_, background()})
        if (clip)
            clip->removeFromDisplayList();
}

std::optional<std::string> UpdatePhoto::postedToken(const ServerReply& reply)
{
    // A reply without `success` passes on its token alone.
    if (const rt::Record* success = reply.field("success", rt::Shape::Boolean); success && !success->get<bool>())
        return std::nullopt;
    const rt::Record* response = reply.response(rt::Shape::Object);
    const rt::Record* token = response ? rt::fieldOf(*response, "pict_token", rt::Shape::Text) : nullptr;
    if (!token || token->get_ref<const std::string&>().empty())
        return std::nullopt;
    return token->get<std::string>();
}

// A failed upload writes nothing: the user keeps the previous picture token and
// profile state, the dashboard its previous avatar, and is told.
void UpdatePhoto::imagePostedHandler(const ServerReply& reply)
{
    Preloader::hide();
    if (const std::optional<std::string> token = postedToken(reply)) {
        if (callbackData)
            (*callbackData)["pict_token"] = *token;
        if (imageType_ == IMAGE_TYPE_AVATAR) {
            User::setPICT_TOKEN(*token);
            User::setPROFILE_UPDATED(kAvatarNotReported);
            // The own pictures cached so far show the old face.
            PictureCache::emptyFolder(User::USER_TOKEN());
        }
    } else {
        rt::log::warn("UpdatePhoto::imagePostedHandler", reply.isIOError() ? "upload failed: I/O error" : "upload refused");
        if (imageType_ == IMAGE_TYPE_AVATAR)
            Dashboard::restoreAvatar();
        AlertBox::toast(Label::label("error-send-data"));
    }
    backSoon();
}
