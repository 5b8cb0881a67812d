#pragma once

#include "data/ServerReply.h"
#include "interfaces/CallbackData.h"
#include "views/screens/Screen.h"

#include <cstdint>
#include <string>
#include <vector>

// The settings screen of the head of the circle: a switch for the stars (the circle's
// secondary score unit) and a button to the job-function list. A flip shows at once
// and is stored and sent 0.2 s later; a refused or failed change is told by a toast
// and both the switch and the stored setting go back to the last accepted value.
// Reports "ready", "showed", "hidded", "click_back" and "add_fonction".
class Parametres : public Screen {
public:
    static constexpr const char* HEADER_SYMBOL = "SendMessageHeaderGraph";
    static constexpr const char* BACKGROUND_SYMBOL = "SendMessageBgBmpData";
    static constexpr const char* SWITCH_ROW_SYMBOL = "GroseillesParametresGraph";
    static constexpr const char* BUTTON_SYMBOL = "GreyButtonParamsGraph";
    static constexpr const char* CLICK_BACK = "click_back";
    static constexpr const char* ADD_FONCTION = "add_fonction";

    // Design units: the switch row's top, the gap above the button, the switch's tap zone.
    static constexpr double SWITCH_ROW_TOP = 120;
    static constexpr double BUTTON_GAP = 30;
    static constexpr double SWITCH_ZONE_WIDTH = 100;
    // Seconds from a flip to its storing and sending.
    static constexpr double SEND_DELAY = 0.2;
    static constexpr double VALUE_ALPHA_OFF = 0.5;

    // `bgClip` is -1: the screen takes no background from the pool.
    Parametres(int bgClip, ComponentCallback callback);

    // "left" slides in from the left, anything else from the right.
    void show(const std::string& from = "") override;
    // "left" slides out to the left, anything else to the right.
    void hide(const std::string& to = "") override;
    void destroy() override;

    // The switch's state: on when the circle counts stars.
    bool useGroseilles() const { return selected_; }
    // The header, the switch row and the job-function button while shown, else nullptr.
    const ClipPtr& header() const { return header_; }
    const ClipPtr& switchRow() const { return switchRow_; }
    const ClipPtr& fonctionButton() const { return fonctionButton_; }

protected:
    std::vector<ClipPtr> parts() const override;
    std::vector<BuildPass> buildPasses() override;
    void releaseShowParts() override;
    void addTouchHandlers() override;
    void showed() override;

private:
    void buildBackground();
    void buildHeader();
    void buildSwitchRow();
    void buildFonctionButton();
    void paintSwitch();
    void onHeaderTap(GestureData& tap);
    void onSwitchRowTap(GestureData& tap);
    void onFonctionButtonTap(GestureData& tap);
    // Flips the switch on screen; the change is stored and sent SEND_DELAY later.
    void setUseGroseilles();
    void valideParams();
    void onParamsReply(const ServerReply& reply, std::uint64_t request, std::int32_t sent);
    void restore(std::int32_t value);

    ClipPtr header_;
    ClipPtr switchRow_;
    ClipPtr fonctionButton_;
    bool selected_ = false;
    // The value the server last accepted, or the stored one before the first change
    // still unanswered; what a refusal puts back.
    std::int32_t accepted_ = 0;
    std::uint64_t lastRequest_ = 0;
    int unanswered_ = 0;
};
