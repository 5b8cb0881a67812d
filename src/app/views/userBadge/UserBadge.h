#pragma once

#include "data/ImageRequest.h"
#include "interfaces/CallbackData.h"
#include "toolkit/gestureAPI/data/GestureData.h"
#include "toolkit/utils/SingleInstance.h"
#include "views/userBadge/DropInBadge.h"

#include "runtime/core/Lifetime.h"
#include "runtime/core/Record.h"

// The card of the person a list belongs to, dropped in under the screen's header:
// circular picture, initial and surname, job title with team, group or circle, and
// motto. Once it has settled, a tap on it asks the owner to open that person's
// profile with {type "click_profil", user_token}.
class UserBadge : public rt::Trackable {
public:
    static constexpr const char* SECOND_INSTANCE_ERROR = "UserBadge existe déjà";
    static constexpr const char* SYMBOL = "UserBadgeGraph";
    static constexpr const char* CLICK_PROFIL = "click_profil";
    // The circular picture's side, in the symbol's own units.
    static constexpr int PICTURE_SIZE = 121;

    // Fails with SECOND_INSTANCE_ERROR while an instance exists.
    UserBadge() = default;

    // The instance, made when there is none.
    static UserBadge& userBadge() { return Single::instance(); }
    // The instance, or nullptr while none is made.
    static UserBadge* existing() { return Single::existing(); }
    // Forgets the instance: for the end of the runtime it draws on.
    static void dispose() { Single::dispose(); }

    // Drops in the badge of the person in `data` (a user row: user_token, pict_token,
    // firstname, lastname, role, poste, maxime, team_name, group_name, circle_name) at
    // `displayListIndex` of the stage (on top for -1), to `destY` design units (100
    // when negative). Nothing when user_token, pict_token, firstname or lastname is
    // missing or empty. While a badge is down it stays as it is, for the person it
    // was shown for: only its depth follows the call.
    static void show(rt::Record data, int displayListIndex = -1, double destY = -1);
    // Stops the taps, fades the badge out and destroys it; nothing while none is up.
    static void hide();

    const ComponentCallback& callback() const { return callback_; }
    void setCallback(ComponentCallback callback) { callback_ = std::move(callback); }
    // The badge's clip, or nullptr while none is built.
    const ClipPtr& clip() const { return badge_.clip(); }

private:
    using Single = SingleInstance<UserBadge>;

    void showPerson(rt::Record data, int displayListIndex, double destY);
    void writeTexts(const rt::Record& data);
    void requestPicture(const rt::Record& data);
    void onLanded();
    void onTap(GestureData& gesture);
    void onPicture(const ImageRequestPtr& request);

    DropInBadge badge_{SYMBOL};
    ComponentCallback callback_;
    ImageRequestPtr picture_;  // the picture asked for the badge that is up

    Single::Claim claim_{this};
};
