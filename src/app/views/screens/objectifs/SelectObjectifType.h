#pragma once

#include "interfaces/CallbackData.h"
#include "toolkit/utils/SingleInstance.h"
#include "views/screens/Screen.h"

#include <string>
#include <vector>

// The choice between the objectives by team and by job function: a header and two
// numbered buttons. It reports the choice and keeps nothing from one show to the next.
class SelectObjectifType : public Screen {
public:
    static constexpr const char* SECOND_INSTANCE_ERROR = "SelectObjectifType already exists";
    static constexpr const char* CLICK_BACK = "click_back";
    static constexpr const char* CLICK_GENERAL = "click_general";
    static constexpr const char* CLICK_FONCTION = "click_fonction";
    static constexpr const char* GENERAL_SYMBOL = "Btn1SelectRankingV2Graph";
    static constexpr const char* FONCTION_SYMBOL = "Btn5SelectRankingV2Graph";

    // The screen manager passes -1 (no pooled background) and its callback.
    SelectObjectifType(int bgClip, ComponentCallback callback);
    ~SelectObjectifType() override;
    static SelectObjectifType* existing() { return SingleInstance<SelectObjectifType>::existing(); }

    // From "left" it enters from the left, else from the right.
    void show(const std::string& from = "") override;
    // To "left" it leaves to the left, else to the right.
    void hide(const std::string& to = "") override;
    void moveWith(double, double = 0) override {}
    // Frees every part and stops being the single instance.
    void destroy() override;

    const ClipPtr& header() const { return header_; }
    const ClipPtr& generalButton() const { return general_; }
    const ClipPtr& fonctionButton() const { return fonction_; }

protected:
    std::vector<ClipPtr> parts() const override;
    std::vector<BuildPass> buildPasses() override;
    void releaseShowParts() override;
    void addTouchHandlers() override;
    void showed() override;

private:
    void buildButtons();
    void onTap(GestureData& tap);

    ComponentCallback callback_;  // the base reports "ready", "showed" and "hidded" with the same
    ClipPtr header_;
    ClipPtr general_;
    ClipPtr fonction_;

    SingleInstance<SelectObjectifType>::Claim claim_{this};
};
