#pragma once

#include "data/ImageRequest.h"
#include "data/ServerReply.h"
#include "interfaces/CallbackData.h"
#include "views/list/ListScroller.h"
#include "views/list/ScrollHost.h"
#include "views/screens/Screen.h"
#include "views/screens/profil/ProfilPage.h"

#include "runtime/core/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// The profile card of one member of the circle: name, motto, round photo, job title,
// phone, e-mail, record and, for a manager looking at a rep, the rep's objective, all
// painted into the one page bitmap of the pooled background (ProfilPage). Every show
// loads the member again (`user_infos`).
//
// The own card (`userToken` is the signed-in user's) carries the edit marks and the
// logout button; another member's card offers call, SMS and mail links, a big view
// of the photo and, when the viewer's role allows it, a message button. Edits show at
// once; a change the server refuses or that is lost is put back with a toast.
//
// Reports {type, target: this}: "ready", "showed", "hidded", "click_back",
// "click_photo" and "click_message" with `users` [the member's record].
class Profil : public Screen, private ScrollHost {
public:
    static constexpr const char* CLICK_BACK = "click_back";
    static constexpr const char* CLICK_MESSAGE = "click_message";
    static constexpr const char* CLICK_PHOTO = "click_photo";
    static constexpr const char* HEADER = "SendMessageHeaderGraph";

    // Dialog tags: the parameter record's `target`.
    static constexpr const char* SET_MAXIME = "set_maxime";
    static constexpr const char* SET_EMAIL = "set_email";
    static constexpr const char* SET_FIRSTNAME = "set_firstname";
    static constexpr const char* SET_LASTNAME = "set_lastname";
    static constexpr const char* SET_PHONE = "set_phone";
    static constexpr const char* SET_OBJECTIF = "set_objectif";

    static constexpr int MAXIME_MAX_CHARS = 100;
    // An objective longer than this overflows its box and the server's figures.
    static constexpr int OBJECTIF_MAX_DIGITS = 9;
    // Seconds. The picture loader never answers a failed download: the card comes on
    // screen without the avatar after SMALL_PICTURE_WAIT.
    static constexpr double SMALL_PICTURE_WAIT = 5;
    static constexpr double BIG_PICTURE_TIMEOUT = 20;
    static constexpr double SHOW_AGAIN_DELAY = 0.1;
    static constexpr double TOAST_DELAY = 0.3;
    // Design units.
    static constexpr double BUTTON_Y = 1000;
    static constexpr double BUTTON_Y_BELOW_TARGET = 1055;
    // Told in French whatever the user's language.
    static constexpr const char* PHOTO_REMINDER =
        "Vous devriez ajouter votre photo<br>et personnaliser<br>votre message d'accueil.";

    // `bgClip` is the pool index of the page (31); "ready" comes 0.2 s later.
    Profil(int bgClip, ComponentCallback callback);
    ~Profil() override;

    // The member to show; the signed-in user's own token makes the own card.
    std::string userToken;

    // "left" enters from the left, anything else from the right.
    void show(const std::string& from = "") override;
    // "left" leaves to the left, anything else to the right.
    void hide(const std::string& to = "") override;
    // Frees the card's clips and forgets the held reply.
    void destroy() override;

    // The held user_infos reply (null before the first load).
    const rt::Record& heldReply() const { return reply_; }
    bool isOwnCard() const;
    const ClipPtr& header() const { return header_; }
    // Empty clips on a card where they do not apply; nullptr before a load.
    const ClipPtr& messageButton() const { return messageButton_; }
    const ClipPtr& logoutButton() const { return logoutButton_; }
    // The round big picture while it is up, else nullptr.
    const ClipPtr& bigPicture() const { return bigPicture_; }

protected:
    std::vector<ClipPtr> parts() const override;
    void addTouchHandlers() override;
    void removeTouchHandlers() override;
    void showed() override;

private:
    // ---- loading and painting (Profil.cpp)
    void load(const std::string& from);
    void onInfos(const ServerReply& reply);
    void openLoadError(const std::string& from);
    void makeButtons();
    void paintCard();
    void paintDetails();
    void paintTargetBox();
    void paintPens();
    void setHeaderTitle(const std::string& title);
    void onSmallPicture(const ImageRequestPtr& request);
    void smallPictureMissing();
    void pictureStepDone();
    void placeForSlide();
    bool buttonReachesBottom() const;
    // ---- taps and links
    void onHeaderTap(GestureData& data);
    void onPageTap(GestureData& data);
    void onMessageTap(GestureData& data);
    void onLogoutTap(GestureData& data);
    void openLink(const std::string& link) const;
    void openBigPicture();
    void onBigPicture(const ImageRequestPtr& request);
    void bigPictureTimedOut();
    void onBigPictureTap(GestureData& data);
    void send(const std::string& type, rt::Record fields = rt::Record::object()) const;

    // ---- edits, completion and logout (ProfilEdits.cpp)
    void openMottoDialog();
    void openNameChoice();
    void openNameDialog(const char* tag, const std::string& label, const char* field);
    void openPhoneDialog();
    void openEmailDialog();
    void openObjectifDialog();
    void onDialog(const CallbackData& result);
    // Writes the value on the card, into the held reply and, for an own field, into the
    // user record.
    void applyEdit(const std::string& tag, const std::string& value);
    // The value an edit would replace, as `applyEdit` takes it back.
    std::string currentValue(const std::string& tag) const;
    // Writes an own field's value into the user record (the phone as bare digits).
    static void writeOwnRecord(const std::string& tag, const std::string& value);
    static bool isOwnField(const std::string& tag);
    // What a change request needs to be put back when it fails.
    struct SentEdit {
        std::string tag;
        std::string shown;     // the card's value after the edit
        std::string previous;  // the card's value before it
        std::string memberToken;
    };
    // Validates a cleaned value, shows it and sends it.
    void commitEdit(const std::string& tag, const std::string& value);
    void sendEdit(const std::string& tag, const std::string& value, const SentEdit& sent);
    void onEditReply(const ServerReply& reply, const SentEdit& sent);
    void sendProfileCompleted() const;
    void refuseEmpty() const;
    void leaveWithCompletionCheck();
    void runProfileUpdateStep();
    void askLogout();
    void logout();

    // The shown member's record in the held reply.
    rt::Record& member();
    const rt::Record& member() const;
    std::string memberText(const char* key) const;
    bool viewerIsRep() const;
    bool showsTarget() const;

    // ScrollHost: a slide starting on the header is not the card's.
    double startLine() const override;

    ComponentCallback callback_;
    rt::Record reply_;
    std::string role_;
    std::optional<std::string> teamToken_;
    std::optional<std::string> groupToken_;
    bool loaded_ = false;
    std::string from_;
    std::uint64_t load_ = 0;  // counts loads: answers of an older one are dropped
    ClipPtr header_;
    ClipPtr messageButton_;
    ClipPtr logoutButton_;
    ClipPtr bigPicture_;
    bool bigPictureWanted_ = false;  // from a tap on the avatar to the card's hide
    std::unique_ptr<ProfilPage> page_;
    ListScroller scroller_;
    bool scrolling_ = false;
    int oldIndex_ = -1;  // the dim layer's depth under the big picture
};
