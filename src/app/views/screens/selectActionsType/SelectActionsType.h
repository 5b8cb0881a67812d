#pragma once

#include "data/ServerReply.h"
#include "interfaces/CallbackData.h"
#include "views/screens/Screen.h"

#include <string>
#include <vector>

// The actions hub behind the side menu's actions entry: the actions by person (a
// rep's own), the actions by product, recording an action for a team member
// (managers only) and the export of the actions by e-mail, done here. Reports
// "ready", "showed", "hidded", "click_back", "click_by_delegue", "click_by_type" and
// "click_add_action".
class SelectActionsType : public Screen {
public:
    static constexpr const char* HEADER_SYMBOL = "SendMessageHeaderGraph";
    static constexpr const char* BUTTON1_SYMBOL = "Btn1SelectRankingV2Graph";
    static constexpr const char* BUTTON2_SYMBOL = "Btn2SelectRankingV2Graph";
    static constexpr const char* CLICK_BACK = "click_back";
    static constexpr const char* CLICK_BY_DELEGUE = "click_by_delegue";
    static constexpr const char* CLICK_BY_TYPE = "click_by_type";
    static constexpr const char* CLICK_ADD_ACTION = "click_add_action";

    SelectActionsType(int bgClip = -1, ComponentCallback callback = {});
    ~SelectActionsType() override;

    void show(const std::string& from = "") override;
    void hide(const std::string& to = "") override;
    void moveWith(double x, double y = 0) override;
    void destroy() override;

    // The parts exist while the screen is shown: built before the show, freed at the hide.
    const ClipPtr& header() const { return header_; }
    const ClipPtr& button1() const { return button1_; }
    const ClipPtr& button2() const { return button2_; }
    const ClipPtr& addButton() const { return add_; }
    const ClipPtr& exportButton() const { return export_; }

protected:
    std::vector<ClipPtr> parts() const override;
    std::vector<BuildPass> buildPasses() override;
    void releaseShowParts() override;
    void addTouchHandlers() override;

private:
    void buildHeaderAndActions();
    void buildButtons();
    ClipPtr makeSelector(const char* symbol, const std::string& number, const std::string& text) const;
    void onTap(GestureData& gesture);
    void confirmExport();
    void sendExport();
    void onExported(const ServerReply& reply);
    void report(const char* type);
    bool isRep() const;

    ComponentCallback callback_;
    ClipPtr header_, button1_, button2_, add_, export_;
};
