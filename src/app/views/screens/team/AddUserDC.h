#pragma once

#include "views/screens/team/MemberForm.h"

#include <memory>

class RollingList;

// The form that creates a rep in the team of the member list it was opened from
// (user_newatc). The job title is one of the circle's job functions, picked from a
// rolling list.
class AddUserDC : public MemberForm {
public:
    static constexpr const char* BODY_SYMBOL = "ParamsAddDcGraph";
    static constexpr const char* TITLE_LABEL = "team-add-dc-button";

    // `bgClip` is not used.
    AddUserDC(int bgClip = -1, ComponentCallback callback = {});
    ~AddUserDC() override;

    void destroy() override;

    RollingList& jobFunctions() { return *jobFunctions_; }

protected:
    rt::Record freshRecord() const override;
    std::optional<std::string> check(const rt::Record& record) const override;
    std::optional<rt::Record> completed(const rt::Record& record) const override;
    std::string action() const override;
    bool mayOpen() const override;
    void clearTokens() override;
    void editOwn(const MemberField& field, double fraction) override;

private:
    void onFonctions(const ServerReply& reply);
    void onJobFunction(const CallbackData& data);

    std::unique_ptr<RollingList> jobFunctions_;
};
