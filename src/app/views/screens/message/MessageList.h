#pragma once

#include "data/ServerReply.h"
#include "interfaces/CallbackData.h"
#include "toolkit/blittingAPI/display/Clip.h"
#include "toolkit/gestureAPI/data/GestureData.h"
#include "views/list/ListScroller.h"
#include "views/list/ScrollHost.h"
#include "views/screens/message/MessageDeletion.h"

#include "runtime/core/Callback.h"
#include "runtime/core/Lifetime.h"
#include "runtime/core/Record.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

class Badge;

// The inbox: an overlay that rises over the dashboard from the unread-messages badge.
// It lists the user's messages (at most MAX_ITEMS rows at a time, the others waiting),
// opens one at a time in place of its row, deletes a message on request and offers a
// reply, which it reports through the dashboard's callback as
// {type "click_liste_message_message", users: [the sender], reply_to: the message's
// token}. The message replied to stays until the reply is delivered; the compose
// screen deletes it then.
//
// The badge's count and height follow the rows: the inbox gives the badge its number
// of rows after every change and, once the rows are in, its list top.
class MessageList : public rt::Trackable, private ScrollHost {
public:
    static constexpr const char* BACKGROUND_SYMBOL = "TransparentScreenGraph";
    static constexpr const char* ROW_SYMBOL = "MessageItemGraph";
    static constexpr const char* OPEN_SYMBOL = "MessageViewGraph";
    static constexpr const char* BOTTOM_CAP_SYMBOL = "BottomListItemsGraph";
    static constexpr const char* CLICK_REPLY = "click_liste_message_message";
    static constexpr std::size_t MAX_ITEMS = 30;
    // Design units.
    static constexpr double REST_TOP = 260;
    static constexpr double OPEN_RISE = 100;
    static constexpr double ZONE_X = 520;
    static constexpr double DELETE_ZONE_BOTTOM = 150;
    static constexpr double REPLY_ZONE_TOP = 240;
    // Seconds.
    static constexpr double RISE_SECONDS = 0.4;
    static constexpr double LOAD_DELAY = 0.4;
    static constexpr double BUILD_DELAY = 0.2;
    static constexpr double SLIDE_IN_DELAY = 0.1;
    static constexpr double SLIDE_IN_SECONDS = 0.4;
    static constexpr double TAPPABLE_AFTER = 0.5;
    static constexpr double RESTACK_SECONDS = 0.2;
    static constexpr double STEP_AFTER_RESTACK = 0.3;
    static constexpr double CLOSE_AFTER_LAST = 0.2;

    // Takes the pool's top cap; the bottom cap is drawn at each load and freed at each
    // close. `callback` is the dashboard's navigation callback.
    MessageList(Badge& badge, ComponentCallback callback);
    ~MessageList() override;
    MessageList(const MessageList&) = delete;
    MessageList& operator=(const MessageList&) = delete;

    // Rises over the dashboard and loads the messages. `opened` is called once the rows
    // are built, `closed` once when the inbox closes. Nothing while it is open.
    void open(rt::Callback<> opened, rt::Callback<> closed);
    // Throws the rows away and sinks; a load or a row building still pending is
    // dropped, so a closed inbox stays closed. Nothing while closed or closing.
    void close();
    // Frees everything and lets go of the badge and the callbacks.
    void destroy();

    enum class State { Closed, Opening, Listing, Closing };
    State state() const { return state_; }
    // The rows and the open message, in list order.
    const std::vector<ClipPtr>& entries() const { return entries_; }
    // The records of the reply not yet shown as rows.
    std::size_t waiting() const { return waiting_.size(); }
    bool messageOpened() const { return messageOpened_; }
    const ClipPtr& backgroundClip() const { return background_; }
    // nullptr until the opening's load, and once closing.
    const ClipPtr& bottomCap() const { return bottomCap_; }
    double listTop() const { return scroller_.topOfListPosition(); }

private:
    void load();
    void onList(const ServerReply& reply, std::uint64_t opening);
    void buildRows();
    void onRowsIn();
    ClipPtr buildRow(const rt::Record& record, std::size_t number);
    ClipPtr buildOpenMessage(const Clip& row);
    void enableTapsLater(const ClipPtr& entry, void (MessageList::*handler)(GestureData&));

    void setTouchDownStops(bool on);
    void onTouchDown(GestureData& touch);
    void onRowTap(GestureData& tap);
    void onOpenMessageTap(GestureData& tap);
    // By value: each replaces or erases its entry in entries_.
    void openMessage(ClipPtr row);
    void deleteOpenMessage(ClipPtr message);
    void reply(ClipPtr message);

    void restack();
    void giveBadgeTheCount();
    void releaseEntries();
    void releaseBottomCap();
    void finishClosing();
    double stackHeight() const;

    // ScrollHost: the caps and the badge follow the list.
    void placed(double listTop) override;

    Badge* badge_;
    ComponentCallback callback_;
    rt::Callback<> opened_;
    rt::Callback<> closed_;
    ClipPtr topCap_;
    ClipPtr bottomCap_;
    ClipPtr background_;
    std::deque<rt::Record> waiting_;
    std::vector<ClipPtr> entries_;
    ListScroller scroller_;
    MessageDeletion deletion_;
    State state_ = State::Closed;
    // Each opening's number: a reply or a step of an earlier opening is dropped.
    std::uint64_t opening_ = 0;
    bool listComplete_ = false;
    bool messageOpened_ = false;
    bool loading_ = false;  // the busy indicator is up for the list
};
