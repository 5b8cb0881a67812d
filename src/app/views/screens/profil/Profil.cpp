/*
 * Loads a member's record, paints it as a card and slides the card in once its picture has come or
 * has been given up. The first show() only starts a load; onInfos() keeps the reply, makes the
 * buttons, paints the page and asks for the small picture. Its arrival or its timeout leads to
 * pictureStepDone(), which marks the card loaded and calls show() again for the slide. The load
 * number load_ travels with the requests so that answers to an earlier load are dropped. Page taps
 * are matched against a table of zones, then open a dialog, a link or the big picture, or go to
 * the owner.
 */
#include "views/screens/profil/Profil.h"

#include "data/ImageLoader.h"
#include "data/NetworkDataManager.h"
#include "data/ServerUpdate.h"
#include "data/User.h"
#include "models/Label.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/AppStage.h"
#include "utils/Pastille.h"
#include "views/alertBox/AlertBox.h"
#include "views/alertBox/DimLayer.h"
#include "views/largeButton/LargeButton.h"
#include "views/list/HeaderBackZone.h"
#include "views/list/ScrollRules.h"
#include "views/list/TapTolerance.h"
#include "views/preloader/Preloader.h"
#include "views/screens/menu/HomeButton.h"
#include "views/screens/menu/Menu.h"
#include "views/screens/profil/ProfilRules.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Log.h"
#include "runtime/display/TextField.h"
#include "runtime/services/AppServices.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/HtmlText.h"
#include "runtime/text/TextCase.h"

#include <array>

namespace {

// The page's tap zones, design units, tried in this order.
enum class Zone { Motto, Avatar, PhoneIcon, SmsIcon, PhoneNumber, Email, Target, EmailMark, NameMark, PhoneMark };
struct ZoneArea {
    Zone zone;
    rt::Rect area;
};
// Order matters where zones overlap. Motto spans y 100 to 350 and Avatar starts at 345, so a tap
// at (300, 347) belongs to Motto.
constexpr std::array<ZoneArea, 10> kZones{{
    {Zone::Motto, {40, 100, 580, 250}},
    {Zone::Avatar, {200, 345, 260, 235}},
    {Zone::PhoneIcon, {48, 747, 57, 64}},
    {Zone::SmsIcon, {106, 747, 72, 64}},
    {Zone::PhoneNumber, {179, 747, 288, 64}},
    {Zone::Email, {106, 812, 360, 67}},
    {Zone::Target, {106, 950, 360, 67}},
    {Zone::EmailMark, {565, 820, 55, 55}},
    {Zone::NameMark, {565, 587, 55, 55}},
    {Zone::PhoneMark, {565, 749, 55, 55}},
}};

bool holds(const rt::Rect& area, double x, double y)
{
    // The right and bottom edges are excluded: PhoneIcon covers x from 48 up to but not including
    // 105.
    return x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
}

// Edit marks of the own card: avatar, motto, name, phone, e-mail.
constexpr std::array<rt::Point, 5> kPens{{{385, 507}, ProfilPage::MOTTO_PEN, {570, 592}, {570, 754}, {570, 825}}};

constexpr double kBigPictureShare = 0.95;  // of the screen width
constexpr double kBigPictureGrowTime = 0.5;
constexpr double kBigPictureFadeTime = 0.3;
constexpr double kBigPictureStartScale = 0.1;

// A load's id and direction, carried with its request and its picture.
std::uint64_t loadOf(const ImageRequest& request)
{
    // The pointer form of any_cast gives null for another type instead of throwing, so a missing
    // or wrongly typed id reads as 0. The field must be stored as exactly std::uint64_t, as load_
    // is.
    const auto found = request.fields.find("load");
    const auto* id = found == request.fields.end() ? nullptr : std::any_cast<std::uint64_t>(&found->second);
    return id ? *id : 0;
}

}  // namespace

// The base is initialised first and takes a copy of the callback; only then is the parameter moved
// into callback_. Swapping copy and move would hand the base an emptied one.
Profil::Profil(int bgClip, ComponentCallback callback)
    : Screen(bgClip, callback), callback_(std::move(callback)), scroller_(ScrollRules::PROFIL, this)
{
    header_ = Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create(HEADER));
    header_->setX(0);
    header_->setY(0);
    scheduleReady();
}

Profil::~Profil() = default;

// ---- the held reply

rt::Record& Profil::member()
{
    // Unchecked access: it relies on onInfos() having stored a reply, which happens only when
    // response.user is an object. Use memberText() where that is not certain.
    return reply_["response"]["user"];
}

const rt::Record& Profil::member() const
{
    return reply_["response"]["user"];
}

// Each level is checked on the way down, so a missing user, an unknown key or a nested object or
// array gives an empty text.
std::string Profil::memberText(const char* key) const
{
    const rt::Record* response = rt::fieldOf(reply_, "response", rt::Shape::Object);
    const rt::Record* user = response ? rt::fieldOf(*response, "user", rt::Shape::Object) : nullptr;
    if (!user)
        return "";
    const auto value = user->find(key);
    if (value == user->end() || value->is_object() || value->is_array())
        return "";
    return rt::toText(*value);
}

bool Profil::isOwnCard() const
{
    // Without the first test, an unset card token would match an equally empty token of the user
    // and pass for the own card.
    return !userToken.empty() && userToken == User::USER_TOKEN();
}

bool Profil::viewerIsRep() const
{
    return rt::lowerCase(User::ROLE().value_or("")) == "dc";
}

bool Profil::showsTarget() const
{
    // role_ was lower-cased in onInfos(), so it compares directly. The target shows only when the
    // card's role is "dc" and the viewer's is not.
    return !viewerIsRep() && role_ == "dc";
}

// ---- showing

void Profil::show(const std::string& from)
{
    ServerUpdate::setPause(true);
    Menu::visible(false);
    // Runs twice for one display: the first call loads and returns, the second, made by
    // pictureStepDone(), finds loaded_ set and slides.
    if (!loaded_) {
        load(from);
        return;
    }
    // Cleared at once, so the next time the card is shown it fetches the member again.
    loaded_ = false;
    placeForSlide();
    slideIn(from == DIRECTION_LEFT ? DIRECTION_LEFT : DIRECTION_RIGHT);
}

void Profil::load(const std::string& from)
{
    if (!background()) {
        rt::log::warn("Profil::load", "no page clip: the card cannot be drawn");
        return;
    }
    if (!page_)
        page_ = std::make_unique<ProfilPage>(*background());
    // Raised before the empty-token exit, so even a load that asks for nothing makes the answers
    // of the previous one stale.
    ++load_;
    page_->blank();
    setHeaderTitle("");
    if (userToken.empty())
        return;
    Preloader::show();
    // onInfos() reads these parameters by position, load number first and direction second, each
    // with its exact type; changing one side alone makes its any_cast throw.
    NetworkDataManager::request(NetworkDataManager::GET, NetworkDataManager::USER_INFOS, rt::bind(this, &Profil::onInfos),
                                CallbackParams{load_, from}, rt::Record{{"user_infos_token", userToken}});
}

void Profil::onInfos(const ServerReply& reply)
{
    std::string from = DIRECTION_RIGHT;  // an I/O error carries no direction
    if (reply.callbackParams && reply.callbackParams->size() == 2) {
        if (std::any_cast<std::uint64_t>((*reply.callbackParams)[0]) != load_)
            return;  // a later load is under way
        from = std::any_cast<std::string>((*reply.callbackParams)[1]);
    }
    Preloader::hide();
    const rt::Record* response = reply.response();
    const rt::Record* user = response ? rt::fieldOf(*response, "user", rt::Shape::Object) : nullptr;
    if (reply.isError() || !user) {
        rt::log::warn("Profil::onInfos", "user_infos failed; the card offers to try again");
        // reply_ is not touched on this path; only a reply with a user object replaces it.
        openLoadError(from);
        return;
    }
    // Must come before the memberText() calls, which read reply_. The record is copied, so `user`
    // still points into the unchanged reply for the lines below.
    reply_ = reply.record;
    from_ = from;
    role_ = rt::lowerCase(memberText("role"));
    const rt::Record* team = rt::fieldOf(*user, "team_token", rt::Shape::Text);
    const rt::Record* group = rt::fieldOf(*user, "group_token", rt::Shape::Text);
    // A missing token stays nullopt, which keeps "no team" distinct from a team whose token is
    // empty.
    teamToken_ = team ? std::optional(team->get<std::string>()) : std::nullopt;
    groupToken_ = group ? std::optional(group->get<std::string>()) : std::nullopt;
    makeButtons();
    paintCard();

    auto picture = std::make_shared<ImageRequest>();
    picture->user_token = memberText("user_token");
    picture->pict_token = memberText("pict_token");
    picture->size = ImageRequest::SMALL;
    picture->fields["load"] = load_;
    // The timeout is set before the picture is asked for. If the loader answered at once,
    // onSmallPicture() would otherwise find no pending timeout, take the card for already shown
    // and never finish the picture step.
    rt::juggler().delayedCall(SMALL_PICTURE_WAIT, rt::bind(this, &Profil::smallPictureMissing));
    ImageLoader::loadImage(rt::bind(this, &Profil::onSmallPicture), picture);
}

void Profil::openLoadError(const std::string& from)
{
    // Both buttons are dropped so that parts() does not hand out one made for an earlier card.
    // Retry loads again with the same direction of entry.
    messageButton_.reset();
    logoutButton_.reset();
    AlertBox::alertTwoButtons(Label::label("error-load-data"), Label::label("generic-button-retry"),
                              Label::label("generic-button-cancel"),
                              ComponentCallback(*this, "Profil::retryLoad", [this, from](const CallbackData&) { load(from); }),
                              ComponentCallback(*this, "Profil::cancelLoad",
                                                [this](const CallbackData&) { send(CLICK_BACK); }));
    // The card is the current screen while the user chooses.
    notifyOwner(SHOWED);
}

// One button suits the card and the other is an empty clip, so both pointers are set after a load.
// On another member's card the message button can be empty as well, when the rules on role, team
// and group do not let the viewer write.
void Profil::makeButtons()
{
    auto empty = [] { return std::make_shared<Clip>(AppStage::stage()); };
    if (isOwnCard()) {
        logoutButton_ = LargeButton::make(rt::upperCase(Label::label("profil-btn-logout")), false);
        messageButton_ = empty();
        return;
    }
    const profilRules::Member viewer{User::ROLE().value_or(""), User::TEAM_TOKEN(), User::GROUP_TOKEN()};
    const bool writes = profilRules::showsMessageButton(viewer, {role_, teamToken_, groupToken_});
    messageButton_ = writes ? LargeButton::make(rt::upperCase(Label::label("profil-send-message-button")), false) : empty();
    logoutButton_ = empty();
}

void Profil::setHeaderTitle(const std::string& title)
{
    if (!header_ || !header_->mc())
        return;
    header_->mc()->text("title_txt")->setText(title);
    header_->forceRender();
}

void Profil::paintCard()
{
    setHeaderTitle(rt::upperCase(memberText("firstname") + " " + memberText("lastname")));
    page_->paintMotto(memberText("maxime"));
    paintDetails();
    if (showsTarget())
        paintTargetBox();
}

void Profil::paintDetails()
{
    const std::string secondLine = profilRules::jobTitleSecondLine(member());
    // Each line is escaped before they are joined, so the break is the only markup. "A & B" with
    // the second line "Nord" becomes "A &amp; B<br>Nord".
    std::string jobTitle = rt::escapeHtml(memberText("poste"));
    if (!secondLine.empty())
        jobTitle += "<br>" + rt::escapeHtml(secondLine);
    page_->paintDetails({memberText("firstname") + " " + memberText("lastname"), jobTitle,
                         profilRules::formatTel(memberText("tel")), memberText("email"),
                         profilRules::recordFigure(reply_["response"], role_) + Label::label("pointsabrev_tmpl")});
}

void Profil::paintTargetBox()
{
    page_->paintTarget(memberText("objectif") + Label::label("pointsabrev_tmpl"));
}

void Profil::paintPens()
{
    for (const rt::Point& at : kPens)
        page_->paintPen(at);
}

void Profil::onSmallPicture(const ImageRequestPtr& request)
{
    // A null request returns without stopping the timeout, so smallPictureMissing() still brings
    // the card in.
    if (!request || loadOf(*request) != load_ || !page_)
        return;
    // The number of calls killed tells who came first. Zero means the timeout has already finished
    // the step; finishing it again would set loaded_ once more and slide the card in a second
    // time.
    const bool waiting = rt::juggler().killDelayedCallsTo(rt::bind(this, &Profil::smallPictureMissing).key()) > 0;
    // A picture late for its slide is still painted in.
    if (!request->bitmap || !page_->paintAvatar(request->bitmap))
        rt::log::info("Profil::onSmallPicture", "the picture cannot be drawn; the card shows without it");
    if (waiting)
        pictureStepDone();
}

void Profil::smallPictureMissing()
{
    rt::log::info("Profil::smallPictureMissing", "no picture came; the card shows without it");
    pictureStepDone();
}

void Profil::pictureStepDone()
{
    // Must be set before the delayed show(), which would otherwise start another load, and so on
    // without end.
    loaded_ = true;
    if (isOwnCard())
        paintPens();
    const std::string from = from_;
    rt::juggler().delayedCall(SHOW_AGAIN_DELAY, rt::Callback<>(*this, "Profil::showLoaded", [this, from] { show(from); }));
}

// ---- the slide and the scrolling

std::vector<ClipPtr> Profil::parts() const
{
    std::vector<ClipPtr> clips;
    if (background())
        clips.push_back(background());
    // Only the button that suits this card takes part; its counterpart is an empty clip.
    if (const ClipPtr& button = isOwnCard() ? logoutButton_ : messageButton_)
        clips.push_back(button);
    if (header_)
        clips.push_back(header_);
    return clips;
}

void Profil::placeForSlide()
{
    const double scale = AppStage::scale();
    background()->offsetX = 0;
    background()->offsetY = 0;
    if (header_) {
        header_->offsetX = 0;
        header_->setY(0);
    }
    // The page and the buttons scroll together. The header is left out of the list, so it keeps
    // its place while they move.
    std::vector<ClipPtr> moved{background()};
    for (const ClipPtr& button : {messageButton_, logoutButton_}) {
        if (!button)
            continue;
        button->offsetX = 0;
        // Only the message button can move down, to leave room for the target box; the logout
        // button keeps the upper place.
        const bool belowTarget = button == messageButton_ && showsTarget();
        button->offsetY = (belowTarget ? BUTTON_Y_BELOW_TARGET : BUTTON_Y) * scale;
        moved.push_back(button);
    }
    scroller_.setElements(moved, background());
    scroller_.setTopLimit(0);
    scroller_.rest();
}

bool Profil::buttonReachesBottom() const
{
    for (const ClipPtr& button : {messageButton_, logoutButton_})
        if (button && button->height() > 0 && button->offsetY + button->height() >= BOTTOM())
            return true;
    return false;
}

double Profil::startLine() const
{
    return header_ ? header_->bottom() : 0;
}

void Profil::showed()
{
    // Decided before the base's showed(), since addTouchHandlers() reads it to choose whether the
    // page can be dragged.
    scrolling_ = buttonReachesBottom();
    runProfileUpdateStep();
    Screen::showed();
}

void Profil::hide(const std::string& to)
{
    // A big picture asked for and not come yet stays away, and so does its busy indicator.
    bigPictureWanted_ = false;
    // A killed timeout means the indicator raised by openBigPicture() is still up. Without that
    // test, a hide could take down an indicator that belongs to another request.
    if (rt::juggler().killDelayedCallsTo(rt::bind(this, &Profil::bigPictureTimedOut).key()) > 0)
        Preloader::hide();
    slideOut(to == DIRECTION_LEFT ? DIRECTION_LEFT : DIRECTION_RIGHT);
}

void Profil::addTouchHandlers()
{
    if (header_)
        HomeButton::show(header_);
    listenToTaps({header_}, rt::bind(this, &Profil::onHeaderTap));
    listenToTaps({background()}, rt::bind(this, &Profil::onPageTap));
    listenToTaps({messageButton_}, rt::bind(this, &Profil::onMessageTap));
    listenToTaps({logoutButton_}, rt::bind(this, &Profil::onLogoutTap));
    if (scrolling_)
        scroller_.registerSlidingEvents();
}

void Profil::removeTouchHandlers()
{
    scroller_.stop();
}

// ---- taps

void Profil::onHeaderTap(GestureData& data)
{
    if (header_ && TapTolerance::STANDARD.accepts(data) && HeaderBackZone::STANDARD.contains(data, *header_))
        leaveWithCompletionCheck();
}

void Profil::onPageTap(GestureData& data)
{
    if (!TapTolerance::STANDARD.accepts(data) || !page_)
        return;
    const rt::Point at = data.finalTouchPosition.value_or(data.actualTouchPosition);
    const double scale = AppStage::scale();
    // Turns screen pixels into the design units of the zone table; the page's position carries the
    // scrolling. At scale 0.5 with the page at (0, -100), a tap at (295, 200) becomes (590, 600),
    // which lies in NameMark.
    const double x = (at.x - background()->x()) / scale;
    const double y = (at.y - background()->y()) / scale;
    const bool own = isOwnCard();
    // The edit marks for name, phone and e-mail also need the session's role to equal the role in
    // the loaded record, not just the same token.
    const bool ownMarks = own && rt::lowerCase(User::ROLE().value_or("")) == role_;
    for (const ZoneArea& zone : kZones) {
        if (!holds(zone.area, x, y))
            continue;
        switch (zone.zone) {
        case Zone::Motto:
            if (own)
                openMottoDialog();
            break;
        case Zone::Avatar:
            if (own) {
                // The page stops scrolling before the owner is told, because the owner may hide or
                // destroy the card during the call.
                scroller_.stop();
                send(CLICK_PHOTO);
            } else {
                openBigPicture();
            }
            break;
        case Zone::PhoneIcon:
        case Zone::PhoneNumber:
            openLink(profilRules::telLink(memberText("tel")));
            break;
        case Zone::SmsIcon:
            openLink(profilRules::smsLink(memberText("tel")));
            break;
        case Zone::Email:
            openLink(profilRules::mailtoLink(memberText("email")));
            break;
        case Zone::Target:
            if (!own && showsTarget())
                openObjectifDialog();
            break;
        case Zone::EmailMark:
            if (ownMarks)
                openEmailDialog();
            break;
        case Zone::NameMark:
            if (ownMarks)
                openNameChoice();
            break;
        case Zone::PhoneMark:
            if (ownMarks)
                openPhoneDialog();
            break;
        }
        // The first zone that holds the point ends the search even if it did nothing. On another
        // member's card, a tap in the motto's strip over the avatar therefore does not open the
        // picture.
        return;
    }
}

void Profil::openLink(const std::string& link) const
{
    rt::Runtime::current().services().openUrl(link);
}

void Profil::onMessageTap(GestureData& data)
{
    if (!TapTolerance::STANDARD.accepts(data))
        return;
    scroller_.stop();
    // The receiver gets a list of users, here with the whole member record as its single entry.
    send(CLICK_MESSAGE, {{"users", rt::Record::array({member()})}});
}

void Profil::onLogoutTap(GestureData& data)
{
    if (TapTolerance::STANDARD.accepts(data))
        askLogout();
}

void Profil::send(const std::string& type, rt::Record fields) const
{
    const ComponentCallback callback = callback_;  // the manager may hide or destroy this meanwhile
    callback(CallbackData{type, this, std::move(fields)});
}

// ---- the big picture

void Profil::openBigPicture()
{
    bigPictureWanted_ = true;
    // Set before the load, like the small picture's timeout, so that an immediate answer finds it
    // pending and takes the indicator down.
    rt::juggler().delayedCall(BIG_PICTURE_TIMEOUT, rt::bind(this, &Profil::bigPictureTimedOut));
    Preloader::show();
    auto picture = std::make_shared<ImageRequest>();
    picture->user_token = memberText("user_token");
    picture->pict_token = memberText("pict_token");
    picture->size = ImageRequest::BIG;
    picture->fields["load"] = load_;
    ImageLoader::loadImage(rt::bind(this, &Profil::onBigPicture), picture);
}

void Profil::bigPictureTimedOut()
{
    // Only the indicator goes. bigPictureWanted_ stays set, so a picture that comes after the
    // timeout still opens unless the card was hidden.
    Preloader::hide();
}

void Profil::onBigPicture(const ImageRequestPtr& request)
{
    if (rt::juggler().killDelayedCallsTo(rt::bind(this, &Profil::bigPictureTimedOut).key()) > 0)
        Preloader::hide();
    // Drops a picture when the card was hidden since, when it belongs to an earlier load, when it
    // has no bitmap, or when one is already open, as after two quick taps on the avatar.
    if (!bigPictureWanted_ || !request || loadOf(*request) != load_ || !request->bitmap || bigPicture_)
        return;
    // With a screen 640 wide the side is 640 * 0.95 = 608, cut to whole pixels for the call below.
    const double side = RIGHT() * kBigPictureShare;
    const rt::BitmapPtr round =
        Pastille::getPastille(request->bitmap, static_cast<int>(side), static_cast<int>(side), false);
    if (!round || !round->bitmapData())
        return;
    bigPicture_ = std::make_shared<Clip>(round->bitmapData(), AppStage::stage());
    // The returned index is kept because DimLayer::giveBack() needs it when the picture is closed.
    oldIndex_ = DimLayer::raise();
    bigPicture_->addToDisplayList(stage());
    bigPicture_->setAlpha(0);
    // Scaling changes the picture's extent, so it is centred again at each step of the growth. The
    // null test covers an update after the picture was released.
    auto centre = rt::Callback<>(*this, "Profil::centreBigPicture", [this] {
        if (bigPicture_)
            Clip::centerClip(*bigPicture_);
    });
    bigPicture_->setScaleX(kBigPictureStartScale);
    bigPicture_->setScaleY(kBigPictureStartScale);
    // Centres the picture at its starting scale, before the first tween update does so.
    centre();
    rt::TweenOptions grow;
    grow.ease = rt::Ease::StrongIn;
    grow.onUpdate = centre;
    rt::juggler().tween(*bigPicture_, kBigPictureGrowTime, {{"scaleX", 1}, {"scaleY", 1}}, std::move(grow));
    // The fade takes 0.3 s and the growth 0.5 s, so the picture is fully opaque before it reaches
    // full size.
    rt::juggler().tween(*bigPicture_, kBigPictureFadeTime, {{"alpha", 1}});
    bigPicture_->registerTouchType(rt::bind(this, &Profil::onBigPictureTap), GestureEvent::TAP_AND_UP);
}

void Profil::onBigPictureTap(GestureData&)
{
    if (!bigPicture_)
        return;
    // The tweens work on the clip itself, so they end before it is destroyed. The tap is
    // unregistered while the clip still exists, with the key of the same binding that registered
    // it.
    rt::juggler().killTweensOf(*bigPicture_);
    bigPicture_->unregisterTouchType(rt::bind(this, &Profil::onBigPictureTap).key(), GestureEvent::TAP_AND_UP);
    bigPicture_->destroy();
    bigPicture_.reset();
    DimLayer::giveBack(oldIndex_);
}

// ---- teardown

void Profil::destroy()
{
    // First of all, so that no picture timeout or delayed show() runs on a card whose parts are
    // being freed.
    rt::juggler().killDelayedCallsOf(*this);
    if (bigPicture_) {
        rt::juggler().killTweensOf(*bigPicture_);
        bigPicture_->destroy();
        bigPicture_.reset();
    }
    // Taps stop while the header, page and buttons they listen on still exist.
    stopTaps();
    Screen::destroy();
    Clip::destroyAll({&messageButton_, &logoutButton_, &header_});
    page_.reset();
    reply_ = nullptr;
    loaded_ = false;
    callback_ = {};
}
