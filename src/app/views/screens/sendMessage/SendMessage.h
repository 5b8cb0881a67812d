#pragma once

#include "data/ServerReply.h"
#include "views/screens/Screen.h"
#include "views/screens/message/MessageDeletion.h"
#include "views/screens/sendMessage/MessageArea.h"
#include "views/selectedViewer/UserSelectedViewer.h"
#include "views/userSelector/UserSelectorList.h"

#include "runtime/core/Record.h"

#include <memory>
#include <string>

// The compose screen: recipients picked among the members the user may write to, a
// text of at most 250 characters, and message_post. It always slides in from the
// right and out to the right; the text and the recipients go at every hide, and so do
// the header, the strip and the text part, drawn again at the next show.
//
// Every message carries a client message id that all its attempts share, so that the
// server stores it once however many replies were lost. A failed attempt is sent
// again on its own, up to MAX_RESENDS times at growing intervals, before the user is
// asked whether to retry. A reply to an inbox message deletes that message once the
// reply is delivered.
//
// Reports "ready", "showed", "hidded" and "click_back" (the back zone, or
// BACK_AFTER_SENT seconds after a delivery).
class SendMessage : public Screen {
public:
    static constexpr const char* HEADER_SYMBOL = "SendMessageHeaderGraph";
    static constexpr const char* BACKGROUND_SYMBOL = "SendMessageBgBmpData";
    static constexpr const char* CLICK_BACK = "click_back";
    // Design units.
    static constexpr double AREA_Y = 120;
    static constexpr double STRIP_Y = 410;
    // Automatic resends of a failed message before the alert; the first waits
    // FIRST_RESEND_DELAY seconds, each later one twice the one before.
    static constexpr int MAX_RESENDS = 5;
    static constexpr double FIRST_RESEND_DELAY = 0.5;
    // Seconds.
    static constexpr double BACK_AFTER_SENT = 3;
    static constexpr double SENT_TOAST_SECONDS = 2;
    static constexpr double FOCUS_OUT_SECONDS = 0.2;

    // `bgClip` is not used.
    SendMessage(int bgClip, ComponentCallback callback);
    ~SendMessage() override;

    // Preset recipients ({user_token, pict_token} at least), taken at the next end of
    // the slide-in; set by the navigation before `show`.
    const rt::Record& usersList() const { return usersList_; }
    void setUsersList(rt::Record users) { usersList_ = std::move(users); }
    // The inbox message this one answers: deleted once the reply is delivered. Taken
    // with the preset recipients; set by the navigation from the inbox's "reply_to".
    const std::string& replyTo() const { return replyTo_; }
    void setReplyTo(std::string messageToken) { replyTo_ = std::move(messageToken); }

    // The direction is not used: in from the right, out to the right.
    void show(const std::string& from = "") override;
    void hide(const std::string& to = "") override;
    // Places the header `px` right of its place while shown.
    void moveWith(double px, double py = 0) override;
    void destroy() override;

    // The header, the text part and the strip: nullptr while hidden.
    const ClipPtr& header() const { return header_; }
    MessageArea* area() const { return area_.get(); }
    UserSelectedViewer* strip() const { return strip_.get(); }
    UserSelectorList& picker() const { return *picker_; }
    int sendingTries() const { return sendingTries_; }
    // The client message id of the message under way; empty before the first send.
    const std::string& clientMessageId() const { return clientMessageId_; }

protected:
    std::vector<ClipPtr> parts() const override { return {background(), header_}; }
    // The background and the header, then the strip, then the text part, built at each
    // show within the slide's delay.
    std::vector<BuildPass> buildPasses() override;
    void releaseShowParts() override;
    // The header, the background, the strip and the text at posX.
    void slideStep() override;
    void stackBuiltParts() override;

private:
    void onShown();
    void onHidden();
    void setHeaderTaps(bool on);
    void onHeaderTap(GestureData& tap);
    void onPart(const CallbackData& data);
    void openPicker();
    void takePicked(const rt::Record& list);
    void send();
    void attempt();
    void onPosted(const ServerReply& reply);
    void onDelivered();
    void onRetry(const CallbackData&);

    ClipPtr header_;
    std::unique_ptr<UserSelectedViewer> strip_;
    std::unique_ptr<UserSelectorList> picker_;
    std::unique_ptr<MessageArea> area_;
    MessageDeletion deletion_;
    rt::Record usersList_ = rt::Record::array();
    std::string replyTo_;
    std::string replyToShown_;  // the reply_to of the recipients shown now
    std::string clientMessageId_;
    int sendingTries_ = 0;
    bool attempting_ = false;
    bool destroyed_ = false;
};
