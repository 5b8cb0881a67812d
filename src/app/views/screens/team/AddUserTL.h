#pragma once

#include "views/screens/team/ManagerForm.h"

#include <cstdint>
#include <string>
#include <vector>

// The form that creates a team leader with his team (user_newaatc): a new team, or
// the vacant team whose placeholder `destUserToken` names. Besides the person it takes
// one of the circle's first four periods, shown by its letters.
class AddUserTL : public ManagerForm {
public:
    static constexpr const char* BODY_SYMBOL = "ParamsAddTlGraph";
    static constexpr const char* TITLE_LABEL = "team-new-tl-button";
    static constexpr const char* PERIOD_BOX = "delayValue_mc";
    static constexpr std::uint32_t ORANGE = 0xE85002;
    static constexpr std::uint32_t BLACK = 0x000000;

    // `bgClip` is not used.
    AddUserTL(int bgClip = -1, ComponentCallback callback = {});

    // The circle's period codes the box offers, read at each opening.
    const std::vector<std::string>& periodCodes() const { return codes_; }

protected:
    rt::Record freshRecord() const override;
    std::optional<std::string> check(const rt::Record& record) const override;
    std::optional<rt::Record> completed(const rt::Record& record) const override;
    std::string action() const override;
    void editOwn(const MemberField& field, double fraction) override;
    void drawOwn(rt::MovieClip& body) const override;
    void bodyBuilt(rt::MovieClip& body) override;

private:
    std::vector<std::string> codes_;
};
