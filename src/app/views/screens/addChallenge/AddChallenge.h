#pragma once

#include "data/ServerReply.h"
#include "interfaces/CallbackData.h"
#include "toolkit/gestureAPI/data/GestureData.h"
#include "views/list/ListScroller.h"
#include "views/list/ScrollHost.h"
#include "views/screens/Screen.h"
#include "views/screens/addChallenge/ChallengeDraft.h"

#include "runtime/core/Record.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Calendar;
class FonctionSelectorList;
class SelectedViewer;
class UserSelectorList;

// The new challenge's form, hub of the creation wizard: the title, the objective (the
// objective step's answer, set by the navigation), the start and end dates from the
// calendar, the participants from the picker of the kind, the information text and
// the products (the product step's answer). Validate runs the checks, asks for
// confirmation and posts `challenge_post`; once the server has taken the challenge the
// creation toast ends in "click_back_new". A refused or lost post says so and keeps
// the form as it was.
//
// A show without direction starts a new challenge; a show "left" (back from the
// objective or product step) keeps everything, the participants and the picker's
// choices included. Any other hide than "left" drops the participants.
//
// Reports "ready", "showed", "hidded", "click_back", "objectifs" and "click_back_new".
class AddChallenge : public Screen, private ScrollHost {
public:
    static constexpr const char* CLICK_BACK = "click_back";
    static constexpr const char* OBJECTIFS = "objectifs";
    static constexpr const char* CLICK_BACK_NEW = "click_back_new";

    static constexpr const char* HEADER_SYMBOL = "SendMessageHeaderGraph";
    static constexpr const char* BACKGROUND_SYMBOL = "Challenge01BmpData";
    static constexpr const char* FIELDS_SYMBOL = "ParamChallengeGraph";

    static constexpr const char* CREATED_LABEL = "toast-create-challenge";
    static constexpr const char* NOT_CREATED_LABEL = "error-send-data";

    // Design units.
    static constexpr double HEADER_HEIGHT = 100, PANEL_Y = 595, BUTTON_GAP = 30;
    static constexpr double TITLE_HEIGHT = 75, INFOS_HEIGHT = 200;
    static constexpr int TITLE_MAX = 40, INFOS_MAX = 300;
    // Seconds.
    static constexpr double TOAST_SECONDS = 2, PICKER_UNLOCK_DELAY = 0.2, DIALOG_UNLOCK_DELAY = 0.3;
    static constexpr double CANCEL_UNLOCK_DELAY = 0.3;

    // `bgClip` is not used: the form draws its own page.
    explicit AddChallenge(int bgClip = -1, ComponentCallback callback = {});
    ~AddChallenge() override;

    // Set by the navigation.
    std::string teamType;
    std::int64_t points = 0, actions = 0, groseilles = 0;
    std::vector<std::string> selectedProducts;
    std::string circleToken, teamToken, destUserToken;

    const std::string& context() const { return context_; }
    // Redraws the objective at once, shown or not.
    void setContext(std::string context);

    // "left" keeps what was entered; any other direction starts a new challenge.
    void show(const std::string& from = "") override;
    // "left" keeps the participants; any other direction drops them.
    void hide(const std::string& to = "") override;
    void moveWith(double px, double py = 0) override;
    void destroy() override;

    // The dissociate choice the last confirmed list set; the pickers preset their toggle from it.
    static bool doDissociateUsers() { return doDissociateUsers_; }
    static void setDoDissociateUsers(bool on) { doDissociateUsers_ = on; }

    // The form's state as the checks read it.
    ChallengeDraft draft() const;

    // What tests may look at. While shown; nullptr otherwise.
    const ClipPtr& header() const { return header_; }
    const ClipPtr& fields() const { return fields_; }
    const ClipPtr& validateButton() const { return button_; }
    SelectedViewer* panel() const { return panel_.get(); }
    UserSelectorList* userPicker() const { return userPicker_.get(); }
    FonctionSelectorList* fonctionPicker() const { return fonctionPicker_.get(); }
    Calendar& calendar() const { return *calendar_; }
    const ListScroller& scroller() const { return scroller_; }
    bool locked() const { return !tapsOn(); }

protected:
    std::vector<ClipPtr> parts() const override;
    std::vector<BuildPass> buildPasses() override;
    void releaseShowParts() override;
    void slideStep() override;
    void showed() override;
    void addTouchHandlers() override;
    void removeTouchHandlers() override;

private:
    bool byFonction() const { return teamType == "par_fonction"; }
    void startNewChallenge();
    void redraw();
    // The scroller moves the fields block and the button, from the list top.
    void restFields();
    std::string objectiveSummary() const;
    void placePanel(double x);

    void lock();
    void unlock();
    void unlockAfter(double seconds);

    void onTap(GestureData& tap);
    void openCalendar(bool start);
    void onCalendar(const CallbackData& data);
    void openDialog(bool title);
    void onDialog(const CallbackData& data);

    void onPanel(const CallbackData& data);
    void openPicker();
    void onPicked(const CallbackData& data);
    void clearParticipants();
    void freeParticipants();

    void validate();
    void onConfirm(const CallbackData& data);
    void onCancel(const CallbackData& data);
    void onPosted(const ServerReply& reply);

    // ScrollHost: a slide pressed on the header does not scroll; one in the panel's frame
    // scrolls the panel.
    double startLine() const override;
    bool nestedViewerTakes(rt::Point press) const override;
    void placed(double listTop) override;

    ComponentCallback callback_;
    std::string context_;
    std::string title_, infos_;
    std::optional<std::int64_t> dateDebut_, dateFin_;
    ClipPtr header_, fields_, button_;
    std::shared_ptr<rt::MovieClip> fieldsSymbol_;
    std::unique_ptr<SelectedViewer> panel_;
    std::string panelKind_;  // the kind the panel was made for
    std::unique_ptr<UserSelectorList> userPicker_;
    std::unique_ptr<FonctionSelectorList> fonctionPicker_;
    std::unique_ptr<Calendar> calendar_;
    ListScroller scroller_;
    bool showStarted_ = false;  // a show under way, its build restarts included
    bool keepParticipants_ = false;  // the hide under way is to the left
    bool posting_ = false;
    bool destroyed_ = false;

    static inline bool doDissociateUsers_ = false;
};
