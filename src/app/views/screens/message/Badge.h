#pragma once

#include "data/ImageRequest.h"
#include "data/ServerReply.h"
#include "interfaces/CallbackData.h"
#include "toolkit/blittingAPI/display/Clip.h"
#include "toolkit/gestureAPI/data/GestureData.h"
#include "views/screens/message/MessageList.h"

#include "runtime/anim/Easing.h"
#include "runtime/core/Callback.h"
#include "runtime/core/Lifetime.h"
#include "runtime/core/Record.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"

#include <memory>
#include <optional>
#include <string>

// The unread-messages pastille of the dashboards: a disc at the bottom centre that
// shows the unread count with the picture of the latest sender (or of the user's
// team leader), jumps in at its first count and bounces when the count changes.
//
// Its dashboard makes it once, hands it the poll's "unread_messages" values, locks
// it while an announcement or a blocking notice is under way, moves it with its
// slide and closes it when it hides. The badge draws into pool clip 9
// (MESSAGE_BADGE); `destroy` frees it.
class Badge : public rt::Trackable {
public:
    static constexpr const char* SYMBOL = "PastilleMessageGraph";
    static constexpr const char* COUNT_FIELD = "texte_compte_txt";
    static constexpr const char* PICTURE_HOLDER = "container_mc";
    static constexpr const char* PICTURE_MASK = "masque_mc";
    // The picture's side in the holder, design units.
    static constexpr double PICTURE_SIZE = 120;
    // Pixels between the badge at rest and the screen's bottom edge.
    static constexpr double REST_MARGIN = 8;
    // Pixels below the screen's bottom edge where the badge waits for its first count.
    static constexpr double START_BELOW = 10;
    // Seconds of the badge's moves as the inbox opens and closes.
    static constexpr double INBOX_MOVE_SECONDS = 0.4;
    // Design units: the badge's centre while the inbox opens.
    static constexpr double INBOX_TOP = 140;
    // Seconds between two tries of a count that came while a dashboard counter counts.
    static constexpr double COUNTER_RETRY_SECONDS = 1;
    static constexpr double PICTURE_TO_DISPLAY_SECONDS = 0.1;
    static constexpr double CLOSE_SECONDS = 0.01;

    // Takes pool clip MESSAGE_BADGE and gives it a transparent bitmap of the symbol's
    // size, placed below the screen and not shown, and asks the server for the user's
    // team leader. `callback` is the dashboard's navigation callback, for the inbox.
    // Without that pool clip the badge logs one line and shows nothing.
    explicit Badge(ComponentCallback callback);

    // Shows the count of a BadgeValue {nbr, user_token, pict_token}, with the picture
    // of user_token when it names a sender. Dropped while locked, while the inbox is
    // open (but the inbox's own) and while no dashboard stands at rest on screen; tried again every
    // COUNTER_RETRY_SECONDS while a dashboard counter counts.
    // `sender` is the caller, compared and never read.
    void setBadgeValue(const rt::Record& value, const rt::Trackable* sender);

    // While locked, counts and taps are ignored.
    void lock() { locked_ = true; }
    void unlock() { locked_ = false; }
    bool locked() const { return locked_; }

    // Places the badge `px` pixels right of its rest place. `py` (the inbox's list
    // top) is followed only while the inbox is open.
    void moveWith(double px, double py = 0);
    // Closes the inbox when it is open; then count 0, taps off; the badge drops below
    // the screen and leaves the display list until the next accepted count. Counts
    // waiting for a counter and a sender's picture still on its way are dropped.
    void close();
    // Frees the symbol, the clip and the inbox and clears the lock; a second call
    // does nothing.
    void destroy();

    // The `user` of the last team_leader reply that named a picture, or null. It
    // outlives every badge.
    static const rt::Record& teamLeaderInfos();

    // The badge's clip; nullptr after `destroy`.
    const ClipPtr& clip() const { return clip_; }
    // The symbol as drawn last; nullptr after `destroy`.
    const std::shared_ptr<rt::MovieClip>& symbol() const { return symbol_; }
    // The count last accepted.
    int value() const { return value_; }
    // The inbox, built at the first tap; nullptr before.
    MessageList* messageList() const { return messageList_.get(); }
    bool listOpened() const { return listOpened_; }

private:
    bool acceptsCount(const rt::Trackable* sender) const;
    void showCount(const rt::Record& value);
    void draw();
    void display(int previousCount);
    void tweenY(double y, double seconds, rt::Ease ease, double delay, rt::Callback<> onComplete = {});
    void putPicture(const ImageRequestPtr& request);

    void onTeamLeader(const ServerReply& reply);
    void onTeamLeaderPicture(const ImageRequestPtr& request);
    void onSenderPicture(const ImageRequestPtr& request);
    void onTap(GestureData& tap);
    void openInbox();
    void onInboxOpened();
    void onInboxClosed();

    double restY() const;
    double screenHeight() const;

    ComponentCallback callback_;  // handed to the inbox
    ClipPtr clip_;
    std::shared_ptr<rt::MovieClip> symbol_;
    rt::BitmapDataPtr bitmap_;
    double restX_ = 0;
    bool showed_ = false;
    std::optional<std::string> shownPictToken_;
    ImageRequestPtr senderPicture_;  // the sender's picture on its way, if any
    int value_ = 0;
    bool locked_ = false;
    bool listOpened_ = false;
    std::unique_ptr<MessageList> messageList_;
};
