/*
 * Runs the life of a dashboard: it paints art, buttons and avatar into one backdrop bitmap, slides
 * that bitmap in and out, and handles what happens on arrival. The build ends by asking for the
 * avatar, and the first avatar drawn, real or placeholder, marks the screen ready, without which
 * the slide-in is refused. Arrival then either forces the profile alert or registers the taps and
 * restarts the server poll. Painted pictures exist only as pixels in the backdrop, so later
 * changes to the avatar or the name repaint their own region instead of redrawing the art. The
 * static methods act on the current dashboard and do nothing when there is none.
 */
#include "views/screens/dashboard/Dashboard.h"

#include "data/LocalDataManager.h"
#include "data/ServerUpdate.h"
#include "data/User.h"
#include "models/AppEdition.h"
#include "models/Label.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/AppStage.h"
#include "utils/LocalDateTime.h"
#include "utils/Pastille.h"
#include "utils/ScaledArea.h"
#include "utils/ScaledPoint.h"
#include "utils/ShownText.h"
#include "views/alertBox/AlertBox.h"
#include "views/interstitiels/InterstitielManager.h"
#include "views/screens/dashboard/AppVersion.h"
#include "views/screens/dashboard/CircleSettings.h"
#include "views/screens/dashboard/PeriodMenu.h"
#include "views/screens/menu/Menu.h"
#include "views/screens/message/Badge.h"
#include "views/shared/DashboardPresence.h"
#include "views/shared/ShrinkToFit.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Log.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

// What shows in the avatar's ring while the user's picture cannot be had.
constexpr std::uint32_t kPlaceholderAvatar = 0xFFC9CDC8;

bool isChallengeResult(const std::string& type)
{
    // Matched letter for letter against the type in the announcement's answer, so the spelling has
    // to stay as it is.
    static constexpr std::array<const char*, 3> results{"go_challenge", "win_challenge", "loose_challenge"};
    for (const char* result : results)
        if (type == result)
            return true;
    return false;
}

// Areas such as `avatarArea` are in design units while `paint` takes stage pixels; this converts
// between them.
rt::Point stagePoint(double x, double y)
{
    return ScaledPoint::point(x, y);
}

}  // namespace

// The base is initialised before the members, so it gets its copy of the callback before the move
// empties the parameter.
Dashboard::Dashboard(int bgClip, ComponentCallback callback) : Screen(bgClip, callback), callback_(std::move(callback))
{
    if (background())
        presence_.emplace(background());
}

// Defined here because the header only forward-declares Badge and PeriodMenu, and `unique_ptr`
// needs the complete types to delete them.
Dashboard::~Dashboard() = default;

Dashboard* Dashboard::current()
{
    return SingleInstance<Dashboard>::existing();
}

bool Dashboard::atRest() const
{
    return DashboardPresence::atRest(background().get());
}

// ---- build

void Dashboard::build()
{
    makeBricks();
    badge_ = std::make_unique<Badge>(callback_);
}

// `makeBg` has to come first: the later steps paint into the backdrop it makes, and `paint`
// silently drops pictures while there is none. The avatar comes last because drawing it makes the
// screen ready. Without a backdrop clip no avatar is asked for, so the dashboard never becomes
// ready.
void Dashboard::makeBricks()
{
    if (!background()) {
        rt::log::warn("Dashboard::makeBricks", "no backdrop clip: the dashboard cannot be drawn");
        return;
    }
    makeBg();
    makeButtons();
    makeFigures();
    makePeriodMenu();
    requestAvatar();
}

void Dashboard::makeBackdrop(const rt::MovieClipPtr& art)
{
    const rt::Stage& screen = stage();
    const double scale = AppStage::scale();
    art->setScaleX(scale);
    art->setScaleY(scale);
    backdrop_ = rt::BitmapData::create(screen.fullScreenWidth(), screen.fullScreenHeight(), false, 0xFFFFFFFF);
    backdrop_->draw(*art, rt::Matrix::scaling(scale, scale));
    // The pool's clip is scaled for design-unit art; this bitmap is already in pixels.
    background()->setScaleX(1);
    background()->setScaleY(1);
    background()->injectBitmapData(backdrop_);
    background()->setMc(art);
    background()->setX(RIGHT());
    background()->setY(0);
}

rt::MovieClipPtr Dashboard::footButton(const char* className, const std::string& labelKey)
{
    auto button = rt::SymbolLibrary::instance().create(className);
    if (auto plate = std::dynamic_pointer_cast<rt::MovieClip>(button->getChildByName("bg_mc")))
        plate->gotoAndStop(1);
    const auto text = button->text("texte_txt");
    text->setHtmlText(rt::upperCase(Label::label(labelKey)));
    // The gutter on both sides is not usable by text: a field 200 wide with a gutter of 2 holds a
    // line of at most 196.
    if (text->textWidth() > text->width() - 2 * rt::TextField::kGutter) {
        // Too long for one line: two lines, on the glyph's centre line as one would be.
        const double centre = text->y() + text->height() / 2;
        // Example: a field at y 10, 30 high, has its centre at 25; grown to 54 for two lines, it
        // moves to y -2 and the centre stays at 25.
        text->setMultiline(true);
        text->setWordWrap(true);
        text->setHeight(text->textHeight() + 2 * rt::TextField::kGutter);
        text->setY(centre - text->height() / 2);
    }
    shrinkToFit(*text, text->y());
    return button;
}

void Dashboard::makeButtons()
{
    const double scale = AppStage::scale();
    const double bottom = BOTTOM();
    auto paintButton = [&](const rt::MovieClipPtr& button, double designX) {
        if (!button)
            return rt::Rect{};
        // Rounded up so that a fractional size does not cut off the last column or row of the
        // drawing.
        const int width = static_cast<int>(std::ceil(button->width() * scale));
        const int height = static_cast<int>(std::ceil(button->height() * scale));
        auto picture = rt::BitmapData::create(width, height, true);
        if (!picture)
            return rt::Rect{};
        picture->draw(*button, rt::Matrix::scaling(scale, scale));
        // Whole pixels, as the picture is blended at this point. At scale 2 the second button
        // starts at x 660 and ends 40 pixels above the bottom. The returned area is therefore in
        // stage pixels too, and stays empty for a missing button.
        const rt::Point at{std::trunc(designX * scale), std::trunc(bottom - height - 20 * scale)};
        paint(picture, at);
        return rt::Rect{at.x, at.y, static_cast<double>(width), static_cast<double>(height)};
    };
    btnOneArea_ = paintButton(btnOne_, 30);
    btnTwoArea_ = paintButton(btnTwo_, 330);
}

void Dashboard::paint(const rt::BitmapDataPtr& picture, rt::Point at)
{
    // The Bitmap wrapper is a temporary, so an `artPainted` override must not keep a reference to
    // the picture it receives.
    if (picture)
        paint(rt::Bitmap(picture), at);
}

void Dashboard::paint(const rt::DisplayObject& picture, rt::Point at)
{
    if (!backdrop_)
        return;
    backdrop_->draw(picture, rt::Matrix::translation(at.x, at.y));
    artPainted(picture, at);
}

// Unlike `paint`, this does not call `artPainted`: a live figure is not part of the lasting art.
void Dashboard::blend(const rt::BitmapDataPtr& picture, rt::Point at)
{
    if (backdrop_ && picture)
        backdrop_->draw(rt::Bitmap(picture), rt::Matrix::translation(at.x, at.y));
}

// ---- the avatar and readiness

// The avatar service always answers, but a transfer can take long: the start-up does
// not wait past AVATAR_RETRY for it. Until a picture arrives a placeholder stands in
// the ring, and the service is asked again every AVATAR_RETRY seconds.
void Dashboard::requestAvatar()
{
    // The timer is set before the request because the answer cancels it; an answer given at once
    // would otherwise leave the timer running.
    rt::juggler().delayedCall(AVATAR_RETRY, rt::bind(this, &Dashboard::avatarTimedOut));
    User::getAvatar(rt::bind(this, &Dashboard::avatarReadyHandler));
}

void Dashboard::avatarTimedOut()
{
    if (!avatarLoaded_)
        drawAvatar(nullptr);
}

void Dashboard::avatarReadyHandler(const DynamicLoaderPtr& avatar)
{
    rt::juggler().killDelayedCallsTo(rt::bind(this, &Dashboard::avatarTimedOut).key());
    if (avatar) {
        drawAvatar(avatar);
        return;
    }
    // The placeholder is drawn only if nothing is in the ring yet, so a failed retry does not
    // repaint it.
    if (!avatarLoaded_)
        drawAvatar(nullptr);
    rt::juggler().delayedCall(AVATAR_RETRY, rt::bind(this, &Dashboard::requestAvatar));
}

// Cuts the picture round at the size of the ring, paints it and remembers it as the shown avatar.
// It can run more than once, for instance placeholder first and real picture later, but only the
// first run reports the screen ready.
void Dashboard::drawAvatar(const rt::DisplayObjectPtr& picture)
{
    const rt::DisplayObjectPtr shown =
        picture ? picture : std::make_shared<rt::Bitmap>(rt::BitmapData::create(2, 2, false, kPlaceholderAvatar));
    const rt::Rect area = avatarArea();
    const rt::BitmapPtr round = Pastille::getPastille(shown, static_cast<int>(area.width), static_cast<int>(area.height));
    paint(*round, stagePoint(area.x, area.y));
    shownAvatar_ = round;
    if (!avatarLoaded_)
        becomeReady();
}

void Dashboard::becomeReady()
{
    // Set before the ready signal, since `show` returns at once while this is false.
    avatarLoaded_ = true;
    scheduleReady();
}

// The picture comes cut round at the rep's size; a smaller place cuts it again.
void Dashboard::updateAvatar(const rt::BitmapPtr& bmp)
{
    Dashboard* dashboard = current();
    if (!dashboard || !bmp)
        return;
    const rt::Rect area = dashboard->avatarArea();
    const rt::BitmapPtr round =
        area.width == AVATAR_SIZE ? bmp : Pastille::getPastille(bmp, static_cast<int>(area.width), static_cast<int>(area.height));
    dashboard->paint(*round, stagePoint(area.x, area.y));
    // Keeps one step of undo: with A shown, painting B leaves B shown and A covered. Painting C
    // after that covers B, and A can no longer be restored.
    dashboard->coveredAvatar_ = std::exchange(dashboard->shownAvatar_, round);
}

// The covered avatar is given up after use, so a second call without a new `updateAvatar` does
// nothing.
void Dashboard::restoreAvatar()
{
    Dashboard* dashboard = current();
    if (!dashboard || !dashboard->coveredAvatar_)
        return;
    const rt::Rect area = dashboard->avatarArea();
    dashboard->paint(*dashboard->coveredAvatar_, stagePoint(area.x, area.y));
    dashboard->shownAvatar_ = std::move(dashboard->coveredAvatar_);
    dashboard->coveredAvatar_.reset();
}

std::string Dashboard::nameLine()
{
    // A missing name counts as empty, but the space between the two stays.
    return User::FIRSTNAME().value_or("") + " " + User::LASTNAME().value_or("");
}

void Dashboard::updateBackground()
{
    Dashboard* dashboard = current();
    if (!dashboard || !dashboard->backdrop_ || !dashboard->background()->mc())
        return;
    rt::MovieClip& art = *dashboard->background()->mc();
    if (auto name = art.text("nom_txt"))
        name->setText(nameLine());
    if (auto motto = art.text("maxime_txt"))
        motto->setText(ShownText::quotedMotto(User::MAXIME().value_or("")));
    const double scale = AppStage::scale();
    const rt::Rect area = ScaledArea::rectFromRect(dashboard->nameLineArea());
    // Only this region is redrawn, because the art holds neither the avatar nor the buttons
    // painted over it; a full redraw would erase them.
    auto region = rt::BitmapData::create(static_cast<int>(std::ceil(area.width)), static_cast<int>(std::ceil(area.height)),
                                         false, 0xFFFFFFFF);
    if (!region)
        return;
    // Scales as `makeBackdrop` does, then shifts the region's corner to the bitmap's origin. At
    // scale 2, design point (70, 580) goes to (140, 1160), and with an area starting there to (0,
    // 0).
    region->draw(art, rt::Matrix::scaling(scale, scale).followedBy(rt::Matrix::translation(-area.x, -area.y)));
    // The region is opaque, so copying it replaces the old letters instead of writing over them.
    dashboard->backdrop_->copyPixels(*region, region->rect(), {area.x, area.y});
}

// ---- slides

void Dashboard::show(const std::string& from)
{
    if (!avatarLoaded_ || !background())
        return;
    setTweenValue("posX", offStageX(directionOf(from)));
    background()->offsetX = 0;
    background()->setY(0);
    background()->addToDisplayList(stage());
    if (periodMenu_)
        periodMenu_->show();
    // Places the backdrop and menu at the starting point now, as the slide itself begins only
    // after its delay.
    slideStep();
    slideTo(0, {.delay = SLIDE_IN_DELAY}, rt::bind(this, &Dashboard::showed));
}

void Dashboard::slideStep()
{
    if (background())
        background()->setX(posX());
    if (periodMenu_)
        periodMenu_->moveWith(posX());
}

void Dashboard::hide(const std::string&)
{
    // Mirrors `runArrivalChecks`, which registers the events only for a completed profile.
    if (User::PROFILE_UPDATED() >= 1)
        unregisterEvents();
    Menu::visible(false);
    slideTo(offStageX(Direction::Left), {}, rt::bind(this, &Dashboard::hidded));
}

void Dashboard::hidded()
{
    // Hidden only at the end of the slide, so that the menu leaves together with the backdrop.
    if (periodMenu_)
        periodMenu_->hide();
    Screen::hidded();
}

void Dashboard::moveWith(double px, double)
{
    if (!arrived_)
        return;
    // Moves the clips directly and leaves `posX()` unchanged, so the next `slideStep` puts them
    // back at the slide's own position.
    if (background())
        background()->setX(px);
    if (periodMenu_)
        periodMenu_->moveWith(px);
}

// ---- arrival

void Dashboard::showed()
{
    // Set before the checks, because they force a poll and `receivingAlerts` drops alerts while
    // this is false.
    arrived_ = true;
    Menu::visible(true);
    runArrivalChecks();
    Screen::showed();
}

void Dashboard::runArrivalChecks()
{
    // An incomplete profile ends the checks here: no tap handler is registered, the poll is paused
    // and the badge locked until the alert shows.
    if (User::PROFILE_UPDATED() < 1) {
        ServerUpdate::setPause(true);
        if (badge_)
            badge_->lock();
        rt::juggler().delayedCall(ARRIVAL_STEP_DELAY, rt::bind(this, &Dashboard::forceProfileAlert));
        return;
    }
    // Registered before the forced poll, so that its answer finds the listeners in place.
    registerEvents();
    ServerUpdate::force();
    if (badge_)
        badge_->unlock();
    if (appVersion::isObsolete(AppEdition::VERSION(), User::CURRENT_VERSION())) {
        ServerUpdate::setPause(true);
        if (badge_)
            badge_->lock();
        rt::juggler().delayedCall(ARRIVAL_STEP_DELAY, rt::bind(this, &Dashboard::noticeObsoleteVersion));
    }
}

void Dashboard::noticeObsoleteVersion()
{
    const auto stored = LocalDataManager::getLocalData(LocalDataManager::LAST_OBSOLETE_NOTIFIED);
    // A stored value that is not a string counts as no earlier notice.
    const std::optional<std::string> last =
        stored && stored->is_string() ? std::optional(stored->get<std::string>()) : std::nullopt;
    const std::int64_t now = LocalDateTime::now().epochMs();
    if (!appVersion::noticeIsDue(now, last)) {
        // Even with no notice to show, the pause and the badge lock taken on arrival must be
        // released.
        endObsoleteStep();
        return;
    }
    // Noted before the alert opens, so the notice counts as given even if it is not confirmed.
    LocalDataManager::setLocalData(LocalDataManager::LAST_OBSOLETE_NOTIFIED, std::to_string(now));
    AlertBox::alertTwoButtons(Label::label("version-obsolete"), "OK", "",
                              ComponentCallback(*this, "Dashboard::obsoleteConfirmed", [this](const CallbackData&) {
                                  endObsoleteStep();
                              }));
}

void Dashboard::endObsoleteStep()
{
    ServerUpdate::setPause(false);
    ServerUpdate::force();
    if (badge_)
        badge_->unlock();
}

void Dashboard::forceProfileAlert()
{
    AlertBox::alertTwoButtons(Label::label("access-force-profil"), "OK", "",
                              ComponentCallback(*this, "Dashboard::profileConfirmed", [this](const CallbackData&) {
                                  // The handler may destroy this dashboard, which clears
                                  // `callback_`; the local copy lives until the call returns.
                                  const ComponentCallback callback = callback_;
                                  callback(CallbackData{FORCE_PROFIL_UPDATE});
                              }));
}

// ---- feeds

void Dashboard::registerEvents()
{
    if (background())
        background()->registerTouchType(rt::bind(this, &Dashboard::tapAndUpHandler), GestureEvent::TAP_AND_UP);
}

void Dashboard::unregisterEvents()
{
    // The binding is built anew here, so its key must match the one made in `registerEvents`;
    // object and method have to be the same in both.
    if (background())
        background()->unregisterTouchType(rt::bind(this, &Dashboard::tapAndUpHandler).key(), GestureEvent::TAP_AND_UP);
}

void Dashboard::receivingDatasParams(const rt::Record& settings)
{
    storeCircleSettings(settings);
}

void Dashboard::receivingAlerts(const rt::Record& alerts)
{
    // Of a list of several alerts, only the first is handed on.
    if (!arrived_ || !alerts.is_array() || alerts.empty())
        return;
    // The announcements answer every alert they take, so the badge is unlocked again.
    if (badge_)
        badge_->lock();
    InterstitielManager::show(rt::bind(this, &Dashboard::alertResult), alerts.front());
}

void Dashboard::alertResult(const CallbackData& result)
{
    // Unlocked for every result, and before `send`, which may end this dashboard's life.
    if (badge_)
        badge_->unlock();
    if (isChallengeResult(result.type) && challengeResultsOpenTheList())
        send(CLICK_LISTE_CHALLENGES);
}

// ---- taps

void Dashboard::tapAndUpHandler(GestureData& data)
{
    const bool resting = atRest();
    // Only drift to the right counts: 10 pixels still pass as a tap, 11 do not, and a negative
    // distance passes.
    const bool drifted = data.horizontalTotalDistance > TAP_RIGHT_DRIFT;
    const bool onBackdrop = data.target == background().get();
    const bool menuOpen = periodMenu_ && periodMenu_->isOpened();
    if (!resting || drifted || !onBackdrop || menuOpen || !data.finalTouchPosition)
        return;
    tapped(*data.finalTouchPosition);
}

void Dashboard::send(const std::string& type, rt::Record fields) const
{
    const ComponentCallback callback = callback_;  // the manager may hide or destroy this meanwhile
    callback(CallbackData{type, this, std::move(fields)});
}

// ---- teardown

void Dashboard::destroy()
{
    // Runs whatever the last arrival did, so overrides of `unregisterEvents` must cope with events
    // that were not registered.
    if (background())
        unregisterEvents();
    callback_ = {};
    avatarLoaded_ = false;
    shownAvatar_.reset();
    coveredAvatar_.reset();
    btnOne_.reset();
    btnTwo_.reset();
    btnOneArea_ = {};
    btnTwoArea_ = {};
    if (badge_) {
        badge_->destroy();
        badge_.reset();
    }
    backdrop_.reset();
    if (background())
        background()->removeFromDisplayList();
    presence_.reset();
    // From here on `current()` no longer returns this dashboard, so the static methods cannot
    // reach its released parts.
    claim_.giveUp();
    if (periodMenu_) {
        periodMenu_->destroy();
        periodMenu_.reset();
    }
    arrived_ = false;
    // Last, because the steps above still use the base's `background()`.
    Screen::destroy();
}
