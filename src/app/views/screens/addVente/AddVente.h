#pragma once

#include "data/ServerReply.h"
#include "interfaces/CallbackData.h"
#include "utils/LocalDateTime.h"
#include "views/screens/Screen.h"
#include "views/screens/addVente/DropDownList.h"

#include "runtime/core/Record.h"

#include <memory>
#include <string>
#include <vector>

class Calendar;

// The screen on which a user records a sales action: one product of the team's
// catalogue, a quantity, a discount where the product allows one, a comment, a photo
// (required by some products) and the date. Validation computes the line's totals
// and posts the action (vente_post); a reply that says success resets the form and
// reports "click_back", a failure keeps the line on the form with a toast.
//
// Reports "ready", "showed", "hidded", "click_back" and {type "click_photo",
// selectedProduct} (no target) for the photo screen, which writes the uploaded
// picture's token into `lineInProgress()` itself.
class AddVente : public Screen {
public:
    static constexpr const char* HEADER_SYMBOL = "SendMessageHeaderGraph";
    static constexpr const char* DATE_SYMBOL = "AddVenteDateSelectorGraph";
    static constexpr const char* BODY_SYMBOL = "AddVenteBodyGraph";
    static constexpr const char* QUANTITY_SYMBOL = "BtnQuantiteGraph";
    static constexpr const char* PHOTO_SYMBOL = "BtnPhotoProductGraph";
    static constexpr const char* COMMENT_SYMBOL = "AddVenteDescriptionGraph";
    static constexpr const char* CLICK_BACK = "click_back";
    static constexpr const char* CLICK_PHOTO = "click_photo";

    // Photo button frames.
    static constexpr int PHOTO_OPTIONAL = 1;
    static constexpr int PHOTO_REQUIRED = 2;
    static constexpr int PHOTO_TAKEN = 3;
    static constexpr double DIMMED = 0.2;

    // Seconds from validation to the end of the form's taps, and from there to the request.
    static constexpr double TAPS_OFF_DELAY = 0.3;
    static constexpr double SEND_DELAY = 0.1;

    // `bgClip` is the pool index of the form's bottom part (16).
    AddVente(int bgClip, ComponentCallback callback);
    ~AddVente() override;

    void show(const std::string& from = "") override;
    void hide(const std::string& to = "") override;
    void moveWith(double x, double y = 0) override;
    void destroy() override;

    // The rep for whom the action is recorded; empty means the signed-in user.
    std::string seller;
    // The team sent with the catalogue and the action; empty means the user's own.
    // Emptied by every hide but one towards "left".
    std::string team_token;

    // The line being filled, or nullptr; the photo screen writes `pict_token` into it.
    const std::shared_ptr<rt::Record>& lineInProgress() const { return line_; }
    const LocalDateTime& actionDate() const { return actionDate_; }

    // The form's parts, while shown; nullptr otherwise.
    const ClipPtr& header() const { return header_; }
    const ClipPtr& dateSelector() const { return dateSelector_; }
    const ClipPtr& quantityButton() const { return quantity_; }
    const ClipPtr& discountButton() const { return discount_; }
    const ClipPtr& photoButton() const { return photo_; }
    const ClipPtr& commentField() const { return comment_; }
    const ClipPtr& validateButton() const { return validate_; }
    DropDownList& dropDown() { return *dropDown_; }
    Calendar& calendar() { return *calendar_; }
    // Whether the validate button is on the stage.
    bool validateShown() const;

protected:
    std::vector<ClipPtr> parts() const override;
    // The form, its body the size of most of the screen, exists only while shown.
    std::vector<BuildPass> buildPasses() override;
    void releaseShowParts() override;
    void addTouchHandlers() override;
    void showed() override;
    void hidded() override;

private:
    void buildForm();
    ClipPtr symbolClip(const char* symbol) const;
    void setText(const ClipPtr& part, const char* field, const std::string& text) const;
    void showDate();
    void showLine();
    void clearLine();
    void onTap(GestureData& gesture);
    void onDropDown(const CallbackData& data);
    void onCalendar(const CallbackData& data);
    void onEntry(const CallbackData& data);
    void pick(const rt::Record& product);
    // The validate button on the stage, just above the body.
    void putValidateOn();
    void validate();
    void send();
    void onSent(const ServerReply& reply);
    void requestCatalogue();

    ComponentCallback callback_;
    ClipPtr header_, dateSelector_, body_, quantity_, discount_, photo_, comment_, validate_;
    std::unique_ptr<DropDownList> dropDown_;
    std::unique_ptr<Calendar> calendar_;
    std::shared_ptr<rt::Record> line_;
    std::vector<rt::Record> pendingLines_;
    // Taken at validation, so that a hide before the request leaves changes nothing.
    std::string pendingSeller_, pendingTeam_;
    // The action's id for the server, the same for every attempt of one line for one
    // rep and team, so that a line sent again after a lost reply is stored once.
    std::string clientActionId_;
    LocalDateTime actionDate_;
};
