/*
 * Shows a message count and a sender's picture on a pooled clip that drops in at the bottom of the
 * screen and opens the inbox when tapped. A count that is accepted is written into an undrawn
 * symbol, painted from there into the clip's bitmap, and then displayed, at once or after a new
 * sender picture has loaded. Image and server replies change the symbol only, so a repaint must
 * follow before they are seen. The flag for the open inbox decides which counts pass, what a tap
 * does and whether the badge follows the list.
 */
#include "views/screens/message/Badge.h"

#include "data/ImageLoader.h"
#include "data/NetworkDataManager.h"
#include "data/User.h"
#include "display/clipPooler/FenrowClipPooler.h"
#include "models/UserRecord.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/AppStage.h"
#include "views/list/TapTolerance.h"
#include "views/screens/menu/Menu.h"
#include "views/shared/DashboardPresence.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Log.h"
#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"

#include <cmath>

namespace {

// The jump in of the first display: up to mid-screen, then a bounce onto the rest place.
constexpr double kJumpDelay = 0.2;
constexpr double kJumpSeconds = 0.2;
// Equals the jump's delay plus its duration, 0.2 + 0.2, so the landing takes over as the jump ends
// and the badge rests after 0.9 s.
constexpr double kLandDelay = 0.4;
constexpr double kLandSeconds = 0.5;
// The bounce of a changed count: up to 70 % of the screen height and back.
constexpr double kChangeHeight = 0.7;
constexpr double kChangeSeconds = 0.1;
// Must match the length of the rise before it: up until 0.1 s, then back down until 0.5 s.
constexpr double kChangeLandDelay = 0.1;
constexpr double kChangeLandSeconds = 0.4;
// Design units between the badge's centre and the inbox's list top while it rides it.
constexpr double kAboveList = 120;

std::int32_t wholeNumber(const std::string& text)
{
    return UserRecord(rt::Record{{"n", text}}).integer("n");
}

rt::Record& teamLeader()
{
    // One record for the whole program, not per badge: it outlives destroy() and is there for the
    // next instance.
    static rt::Record record;
    return record;
}

}  // namespace

Badge::Badge(ComponentCallback callback) : callback_(std::move(callback)), clip_(ClipPooler::clip(FenrowClipPooler::MESSAGE_BADGE))
{
    // Without a clip the symbol and bitmap stay null and counts are refused, but the team leader
    // is still requested below, since teamLeaderInfos() does not depend on the clip.
    if (!clip_) {
        rt::log::warn("Badge::Badge", "no clip at pool index " + std::to_string(FenrowClipPooler::MESSAGE_BADGE) + ": no badge");
    } else {
        symbol_ = rt::SymbolLibrary::instance().create(SYMBOL);
        symbol_->clip(PICTURE_HOLDER)->setMask(symbol_->clip(PICTURE_MASK));
        symbol_->text(COUNT_FIELD)->setText("0");
        const double scale = AppStage::scale();
        // Rounded up so that a partial last pixel is not cut off: 100.5 units at scale 1.5 give
        // 150.75, hence 151 pixels.
        bitmap_ = rt::BitmapData::create(static_cast<int>(std::ceil(symbol_->width() * scale)),
                                         static_cast<int>(std::ceil(symbol_->height() * scale)));
        clip_->injectBitmapData(bitmap_);
        const rt::Stage& stage = AppStage::requireStage("Badge::Badge");
        // Centres the clip: on a stage 640 wide, a clip of 100 rests at 270. moveWith() adds its
        // offset to this value.
        restX_ = stage.stageWidth() / 2 - clip_->width() / 2;
        clip_->setX(restX_);
        clip_->setY(screenHeight() + START_BELOW);
    }
    NetworkDataManager::request(NetworkDataManager::GET, NetworkDataManager::TEAM_LEADER,
                                rt::bind(this, &Badge::onTeamLeader), std::nullopt,
                                rt::Record{{"team_token", User::TEAM_TOKEN().value_or("")}, {"force", "true"}});
}

const rt::Record& Badge::teamLeaderInfos()
{
    return teamLeader();
}

// ---- counts

void Badge::setBadgeValue(const rt::Record& value, const rt::Trackable* sender)
{
    if (!acceptsCount(sender))
        return;
    // The count's bounce must not run over a dashboard counter's animation.
    if (DashboardPresence::counting()) {
        // The retry goes through the acceptance test again, as the inbox or dashboard may have
        // changed meanwhile. The sender is only compared by address, and close() cancels a waiting
        // retry.
        rt::juggler().delayedCall(COUNTER_RETRY_SECONDS, rt::Callback<>(*this, "Badge::retry", [this, value, sender] {
                                      setBadgeValue(value, sender);
                                  }));
        return;
    }
    showCount(value);
}

// A count refused here is dropped, not queued.
bool Badge::acceptsCount(const rt::Trackable* sender) const
{
    // While the inbox is open only its own counts pass.
    const bool fromInbox = messageList_ && sender == messageList_.get();
    return clip_ && !locked_ && (!listOpened_ || fromInbox) && DashboardPresence::atRest();
}

void Badge::showCount(const rt::Record& value)
{
    const UserRecord read(value);
    // Read before the new number overwrites it. With "3" in the field and nbr 5, display() gets 3
    // and compares it with 5, which makes the badge bounce.
    const int previousCount = wholeNumber(symbol_->text(COUNT_FIELD)->text());
    value_ = read.integer("nbr");
    symbol_->text(COUNT_FIELD)->setText(std::to_string(value_));
    // Painted before any picture is requested, so the new number is in the bitmap even if the
    // picture never arrives.
    draw();

    const std::string sender = read.text("user_token").value_or("");
    const std::string pictToken = read.text("pict_token").value_or("");
    if (sender.empty() || pictToken == shownPictToken_) {
        display(previousCount);
        return;
    }
    // The badge comes in once the picture is there; a picture that fails never calls back.
    senderPicture_ = std::make_shared<ImageRequest>();
    senderPicture_->user_token = sender;
    senderPicture_->pict_token = pictToken;
    senderPicture_->size = ImageRequest::SMALL;
    // Must be stored as an int, because onSenderPicture() reads it back with any_cast<int>, which
    // throws on any other type.
    senderPicture_->fields["previousCount"] = previousCount;
    ImageLoader::loadImage(rt::bind(this, &Badge::onSenderPicture), senderPicture_);
}

void Badge::draw()
{
    const double scale = AppStage::scale();
    // Wiped first, because drawing goes over what is there and old digits would show through
    // around the new ones.
    bitmap_->fillRect(bitmap_->rect(), 0);
    bitmap_->draw(*symbol_, rt::Matrix::scaling(scale, scale));
}

void Badge::display(int previousCount)
{
    clip_->bmp()->setSmoothing(true);
    clip_->addToDisplayList(AppStage::requireStage("Badge::display"));
    clip_->registerTouchType(rt::bind(this, &Badge::onTap), GestureEvent::TAP_AND_UP);
    const double height = screenHeight();
    if (!showed_) {
        showed_ = true;
        tweenY(height / 2, kJumpSeconds, rt::Ease::ExpoOut, kJumpDelay);
        // Both tweens are queued together and are kept apart only by their delays.
        tweenY(restY(), kLandSeconds, rt::Ease::BounceOut, kLandDelay);
    } else if (value_ != previousCount && !listOpened_) {
        tweenY(kChangeHeight * height, kChangeSeconds, rt::Ease::ExpoOut, 0);
        tweenY(restY(), kChangeLandSeconds, rt::Ease::BounceOut, kChangeLandDelay);
    }
}

// Leaves running tweens alone, which lets display() chain two of them; callers that send the badge
// elsewhere kill its tweens first.
void Badge::tweenY(double y, double seconds, rt::Ease ease, double delay, rt::Callback<> onComplete)
{
    rt::TweenOptions options;
    options.ease = ease;
    options.delay = delay;
    options.onComplete = std::move(onComplete);
    rt::juggler().tween(*clip_, seconds, {{"y", y}}, std::move(options));
}

// ---- pictures

void Badge::putPicture(const ImageRequestPtr& request)
{
    const rt::BitmapPtr& picture = request->bitmap;
    picture->setSmoothing(true);
    // Forced to a square whatever the picture's proportions, in the symbol's own units; draw()
    // applies the app scale.
    picture->setWidth(PICTURE_SIZE);
    picture->setHeight(PICTURE_SIZE);
    const auto holder = symbol_->clip(PICTURE_HOLDER);
    holder->removeChildren();  // the newer picture covers the older one
    holder->addChild(picture);
}

void Badge::onSenderPicture(const ImageRequestPtr& request)
{
    // Comparing with the latest request drops a picture that a newer count has replaced or that
    // close() has given up.
    if (!request || request != senderPicture_ || !request->bitmap || !symbol_)
        return;
    senderPicture_.reset();
    putPicture(request);
    // Set only once a picture has arrived, so after a failure the next count from that sender
    // requests it again.
    shownPictToken_ = request->pict_token;
    draw();
    const auto found = request->fields.find("previousCount");
    const int previousCount = found == request->fields.end() ? 0 : std::any_cast<int>(found->second);
    rt::juggler().delayedCall(PICTURE_TO_DISPLAY_SECONDS, rt::Callback<>(*this, "Badge::displayAfterPicture", [this, previousCount] {
                                  if (clip_)
                                      display(previousCount);
                              }));
}

// ---- the team leader

void Badge::onTeamLeader(const ServerReply& reply)
{
    if (!reply.succeeded() || reply.isError()) {
        rt::log::warn("Badge::onTeamLeader", "team_leader failed; the team leader known so far stays");
        return;
    }
    const rt::Record* response = reply.response();
    const rt::Record* user = response ? rt::fieldOf(*response, "user", rt::Shape::Object) : nullptr;
    const UserRecord leader(user ? std::optional(*user) : std::nullopt);
    const std::string pictToken = leader.text("pict_token").value_or("");
    if (pictToken.empty()) {
        rt::log::debug("Badge::onTeamLeader", "the reply names no team leader picture; the team leader known so far stays");
        return;
    }
    // Stored before the picture is requested, so the leader's data is available even if the image
    // fails to load.
    teamLeader() = *user;
    auto request = std::make_shared<ImageRequest>();
    request->user_token = leader.text("user_token").value_or("");
    request->pict_token = pictToken;
    request->size = ImageRequest::SMALL;
    ImageLoader::loadImage(rt::bind(this, &Badge::onTeamLeaderPicture), request);
}

// Drawn into the badge at the next count.
void Badge::onTeamLeaderPicture(const ImageRequestPtr& request)
{
    if (request && request->bitmap && symbol_)
        putPicture(request);
}

// ---- taps, place and end

void Badge::onTap(GestureData& tap)
{
    if (locked_ || !TapTolerance::STRAIGHT_TO_CURRENT.accepts(tap))
        return;
    if (listOpened_)
        messageList_->close();
    else
        openInbox();
}

void Badge::openInbox()
{
    listOpened_ = true;
    rt::juggler().killTweensOf(*clip_);
    // Puts the badge's centre on the inbox top: with a scaled top of 200 and a height of 80, y
    // becomes 160.
    tweenY(INBOX_TOP * AppStage::scale() - clip_->height() / 2, INBOX_MOVE_SECONDS, rt::Ease::ExpoOut, 0);
    if (!messageList_)
        messageList_ = std::make_unique<MessageList>(*this, callback_);
    messageList_->open(rt::bind(this, &Badge::onInboxOpened), rt::bind(this, &Badge::onInboxClosed));
    Menu::visible(false);
    // Added again after the list has been opened so that the badge lies above it; onInboxOpened()
    // repeats this once the opening is done.
    clip_->addToDisplayList(AppStage::requireStage("Badge::openInbox"));
}

void Badge::onInboxOpened()
{
    if (clip_)
        clip_->addToDisplayList(AppStage::requireStage("Badge::onInboxOpened"));
}

void Badge::onInboxClosed()
{
    // Cleared only here, not when the close begins, so counts from outside the inbox stay refused
    // until it reports that it has closed.
    listOpened_ = false;
    if (!clip_)
        return;
    Menu::visible(true);
    double target = restY();
    // With nothing left to read, the badge goes below the screen and stops taking taps; display()
    // registers them again at the next count.
    if (value_ == 0) {
        clip_->unregisterTouchType(rt::bind(this, &Badge::onTap).key(), GestureEvent::TAP_AND_UP);
        target = screenHeight() + clip_->height();
    }
    rt::juggler().killTweensOf(*clip_);
    tweenY(target, INBOX_MOVE_SECONDS, rt::Ease::ExpoOut, 0);
    clip_->addToDisplayList(AppStage::requireStage("Badge::onInboxClosed"));
}

// The first value is an offset from the centred place, the second the list's absolute top. At
// scale 1, a top of 300 and a height of 80 give y = 140, so the centre is 120 above the list.
void Badge::moveWith(double px, double py)
{
    if (!clip_)
        return;
    clip_->setX(restX_ + px);
    if (listOpened_)
        clip_->setY(py - kAboveList * AppStage::scale() - clip_->height() / 2);
}

void Badge::close()
{
    if (listOpened_)
        messageList_->close();
    value_ = 0;
    senderPicture_.reset();
    if (!clip_)
        return;
    // The symbol is not repainted, so the badge slides out with its old number, while the next
    // count is compared with 0.
    symbol_->text(COUNT_FIELD)->setText("0");
    clip_->unregisterTouchType(rt::bind(this, &Badge::onTap).key(), GestureEvent::TAP_AND_UP);
    // A closed badge stays away until the next accepted count: nothing under way may
    // bring it back.
    rt::juggler().killDelayedCallsOf(*this);
    rt::juggler().killTweensOf(*clip_);
    tweenY(screenHeight(), CLOSE_SECONDS, rt::kDefaultEase, 0, rt::Callback<>(*this, "Badge::offList", [this] {
               if (clip_)
                   clip_->removeFromDisplayList();
           }));
}

void Badge::destroy()
{
    // The juggler belongs to the runtime, which may already be gone when the badge is torn down.
    if (rt::Runtime::exists())
        rt::juggler().killDelayedCallsOf(*this);
    if (messageList_) {
        messageList_->destroy();
        messageList_.reset();
    }
    if (clip_) {
        clip_->unregisterTouchType(rt::bind(this, &Badge::onTap).key(), GestureEvent::TAP_AND_UP);
        clip_->removeFromDisplayList();
        clip_->destroy();
        // The null clip, like the null symbol below, is what late callbacks test before they touch
        // anything.
        clip_.reset();
    }
    symbol_.reset();
    bitmap_.reset();
    senderPicture_.reset();
    locked_ = false;
    listOpened_ = false;
    callback_ = {};
}

double Badge::screenHeight() const
{
    return AppStage::stage() ? AppStage::stage()->fullScreenHeight() : 0;
}

// Needs a clip, so callers check for one first. The margin is subtracted in pixels, without the
// app scale.
double Badge::restY() const
{
    return screenHeight() - clip_->height() - REST_MARGIN;
}
