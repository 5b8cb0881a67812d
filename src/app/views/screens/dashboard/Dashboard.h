#pragma once

#include "interfaces/CallbackData.h"
#include "toolkit/blittingAPI/display/Clip.h"
#include "toolkit/gestureAPI/data/GestureData.h"
#include "toolkit/net/DynamicLoader.h"
#include "toolkit/utils/SingleInstance.h"
#include "views/screens/Screen.h"
#include "views/shared/DashboardPresence.h"

#include "runtime/base/Geometry.h"
#include "runtime/core/Record.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"

#include <memory>
#include <optional>
#include <string>

class Badge;
class PeriodMenu;

// The base of the role dashboards, the home screen of a signed-in user. It owns the
// one opaque backdrop (pool clip 6) into which the role's art, the two foot buttons
// and the round avatar are painted once; the arrival checks made at every slide-in
// (profile completion, obsolete app version); the circle settings feed; the hand-off
// of unread alerts to the announcements; the slides and following the side menu.
//
// A role class draws its art (`makeBg`), chooses its buttons (`makeButtons`), adds
// its feeds and clips, and runs `build()` at the end of its own constructor (virtual
// calls do not reach it from this one).
class Dashboard : public Screen {
public:
    static constexpr const char* FORCE_PROFIL_UPDATE = "force_profil_update";
    static constexpr const char* CLICK_LISTE_CHALLENGES = "click_liste_challenges";
    static constexpr const char* CLICK_AVATAR = "click_avatar";
    static constexpr const char* CLICK_SEND_MESSAGE = "click_send_message";

    // Seconds: between two asks for the avatar while none is drawn, and from an arrival
    // to its obsolete notice or forced-profile alert.
    static constexpr double AVATAR_RETRY = 5;
    static constexpr double ARRIVAL_STEP_DELAY = 1;
    static constexpr double SLIDE_IN_DELAY = 0.1;
    // A tap ending a drag of more than this many pixels to the right is a swipe.
    static constexpr double TAP_RIGHT_DRIFT = 10;
    // The rep's avatar, design units; the managers' is smaller (`avatarArea`).
    static constexpr double AVATAR_X = 220;
    static constexpr double AVATAR_Y = 375;
    static constexpr double AVATAR_SIZE = 200;

    Dashboard(int bgClip, ComponentCallback callback);
    ~Dashboard() override;

    // Slides in from the left for "left", from the right otherwise; nothing until the
    // avatar is drawn.
    void show(const std::string& from = "") override;
    // Always slides out to the left.
    void hide(const std::string& to = "") override;
    // Follows the side menu; nothing before the first arrival.
    void moveWith(double px, double py = 0) override;
    void destroy() override;

    // The unread-messages badge; nullptr for none.
    const Badge* badge() const { return badge_.get(); }
    // The period drop-down; nullptr for none.
    const PeriodMenu* periodMenu() const { return periodMenu_.get(); }

    // The dashboard last made, until its destroy.
    static Dashboard* current();
    // True while the dashboard is a `Role` and stands at rest on screen: behind each
    // role's `isShowed`.
    template <class Role>
    static bool isShowedAs()
    {
        const Dashboard* dashboard = dynamic_cast<const Role*>(current());
        return dashboard && dashboard->atRest();
    }
    // Paints the user's new avatar (already round, 200 design units) over the old one.
    static void updateAvatar(const rt::BitmapPtr& bmp);
    // Paints back the avatar that the last `updateAvatar` covered: the new one was not saved.
    static void restoreAvatar();
    // Redraws the name line of the backdrop after the user's name or motto changed.
    static void updateBackground();
    // The foot buttons' symbols, as drawn into the backdrop (null before the build).
    const rt::MovieClipPtr& buttonOne() const { return btnOne_; }
    const rt::MovieClipPtr& buttonTwo() const { return btnTwo_; }

protected:
    // The build and then the message badge: the role's constructor calls it last.
    void build();
    // Art, buttons, the figures' parts, period menu, then the avatar.
    void makeBricks();
    // Draws the role's art into a new backdrop standing off-screen to the right.
    virtual void makeBg() = 0;
    // Paints `btnOne_` and `btnTwo_` into the backdrop at 30 and 330 design units,
    // 20 above the bottom, and keeps their areas.
    virtual void makeButtons();
    // A foot button: the symbol with its plate (if any) at frame 1 and the label
    // upper-cased, on two lines where one is too short for it (a word wider than the
    // art's room makes the font smaller).
    static rt::MovieClipPtr footButton(const char* className, const std::string& labelKey);
    // The parts that show the figures: the rep's counter and strip, the managers'
    // board, measure menu and histogram.
    virtual void makeFigures() {}
    virtual void makePeriodMenu() = 0;
    // The round avatar at its place, then "ready"; see `requestAvatar`.
    void avatarReadyHandler(const DynamicLoaderPtr& avatar);
    // Where the avatar stands, design units (a square).
    virtual rt::Rect avatarArea() const { return {AVATAR_X, AVATAR_Y, AVATAR_SIZE, AVATAR_SIZE}; }
    // Registers the feeds and the backdrop's tap handler, and removes them.
    virtual void registerEvents();
    virtual void unregisterEvents();
    // One step of a slide: the backdrop and the period menu at `posX()`.
    void slideStep() override;
    // The backdrop's release handler. The rep's filter: at rest, at most
    // TAP_RIGHT_DRIFT to the right, on the backdrop itself, the period menu closed;
    // then `tapped`.
    virtual void tapAndUpHandler(GestureData& data);
    // A tap that passed the filter, at the point where the finger lifted (stage pixels).
    virtual void tapped(rt::Point) {}
    // The region of the art that `updateBackground` redraws, design units.
    virtual rt::Rect nameLineArea() const = 0;

    void showed() override;
    void hidded() override;

    // Whether an announcement's challenge result opens the challenge list.
    virtual bool challengeResultsOpenTheList() const { return true; }
    // The feeds every role shares.
    void receivingDatasParams(const rt::Record& settings);
    void receivingAlerts(const rt::Record& alerts);

    // Paints art that stays (buttons, the avatar; stage pixels) into the backdrop with
    // its top-left at `at`, and tells `artPainted`.
    void paint(const rt::BitmapDataPtr& picture, rt::Point at);
    void paint(const rt::DisplayObject& picture, rt::Point at);
    virtual void artPainted(const rt::DisplayObject&, rt::Point) {}
    // Blends a live drawing (a counting figure) into the backdrop.
    void blend(const rt::BitmapDataPtr& picture, rt::Point at);
    // Makes the backdrop's bitmap: `art` scaled by the design scale over white, the
    // size of the screen. The symbol stays attached for `updateBackground`.
    void makeBackdrop(const rt::MovieClipPtr& art);
    // The name line of the art: first name, a space, last name.
    static std::string nameLine();
    // The backdrop's bitmap; nullptr before `makeBackdrop`.
    const rt::BitmapDataPtr& backdrop() const { return backdrop_; }
    // Sends {type} to the screen manager, with `fields`.
    void send(const std::string& type, rt::Record fields = rt::Record::object()) const;

    // The screen manager's handler, which the badge also reports to.
    const ComponentCallback& callback() const { return callback_; }
    // The backdrop stands exactly at x 0.
    bool atRest() const;
    // True once the dashboard has arrived at least once (until `destroy`).
    bool hasArrived() const { return arrived_; }
    bool avatarLoaded() const { return avatarLoaded_; }

    rt::MovieClipPtr btnOne_;
    rt::MovieClipPtr btnTwo_;
    rt::Rect btnOneArea_;
    rt::Rect btnTwoArea_;
    std::unique_ptr<PeriodMenu> periodMenu_;
    std::unique_ptr<Badge> badge_;

private:
    void requestAvatar();
    void avatarTimedOut();
    void drawAvatar(const rt::DisplayObjectPtr& picture);
    void becomeReady();
    void runArrivalChecks();
    void noticeObsoleteVersion();
    void endObsoleteStep();
    void forceProfileAlert();
    void alertResult(const CallbackData& result);

    ComponentCallback callback_;
    rt::BitmapDataPtr backdrop_;
    // The round avatar painted last, and the one it covered (until it is saved or not).
    rt::BitmapPtr shownAvatar_;
    rt::BitmapPtr coveredAvatar_;
    bool avatarLoaded_ = false;
    bool arrived_ = false;
    // The presence of the backdrop; none without one.
    std::optional<DashboardPresence> presence_;
    SingleInstance<Dashboard>::LastBuilt claim_{this};
};
