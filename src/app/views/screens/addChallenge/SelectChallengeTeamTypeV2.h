#pragma once

#include "interfaces/CallbackData.h"
#include "toolkit/utils/SingleInstance.h"
#include "views/screens/Screen.h"

#include <array>
#include <string>
#include <vector>

// The first step of a new challenge: who takes part. A numbered button per kind the
// manager may create (one team, all teams, between groups, by job function); each
// opens the creation form on a challenge of that kind.
class SelectChallengeTeamTypeV2 : public Screen {
public:
    static constexpr const char* SECOND_INSTANCE_ERROR = "SelectChallengeTeamTypeV2 already exists";
    static constexpr const char* CLICK_BACK = "click_back";
    static constexpr const char* HEADER_SYMBOL = "SendMessageHeaderGraph";
    static constexpr const char* BACKGROUND_SYMBOL = "SendMessageBgBmpData";
    // The four slots, top to bottom: their symbol, report and label.
    struct Slot {
        const char* symbol;
        const char* report;
        const char* label;
    };
    static constexpr std::array<Slot, 4> SLOTS{{
        {"Btn1SelectRankingV2Graph", "click_one_team", "add-challenge-one-team"},
        {"Btn2SelectRankingV2Graph", "click_inter_team", "add-challenge-all-teams"},
        {"Btn3SelectRankingV2Graph", "click_inter_grp", "add-challenge-inter-grp"},
        {"Btn4SelectRankingV2Graph", "click_par_fonction", "add-challenge-par-fonction"},
    }};
    // Design units: the buttons' area starts under the header.
    static constexpr double BUTTONS_TOP = 100;

    SelectChallengeTeamTypeV2(int bgClip, ComponentCallback callback);
    ~SelectChallengeTeamTypeV2() override;
    static SelectChallengeTeamTypeV2* existing() { return SingleInstance<SelectChallengeTeamTypeV2>::existing(); }

    // Which slots a role gets ("tl", "grp", "ceo"; `useGroup` the circle's setting), and
    // how many places the layout counts for it.
    static std::array<bool, 4> slotsOf(const std::string& role, int useGroup);
    static int placesOf(const std::string& role, int useGroup);

    // From "left" it enters from the left, else from the right.
    void show(const std::string& from = "") override;
    // To "left" it leaves to the left, else to the right.
    void hide(const std::string& to = "") override;
    void destroy() override;

    const ClipPtr& header() const { return header_; }
    // The four slots; a slot the role does not get is an empty clip.
    const std::array<ClipPtr, 4>& buttons() const { return buttons_; }

protected:
    std::vector<ClipPtr> parts() const override;
    std::optional<double> buildShowPart() override;
    void releaseShowParts() override;
    void addTouchHandlers() override;
    void showed() override;

private:
    void buildButtons();
    void onTap(GestureData& tap);

    ComponentCallback callback_;
    ClipPtr header_;
    std::array<ClipPtr, 4> buttons_;

    SingleInstance<SelectChallengeTeamTypeV2>::Claim claim_{this};
};
