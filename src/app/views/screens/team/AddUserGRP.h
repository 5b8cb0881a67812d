#pragma once

#include "views/screens/team/ManagerForm.h"

#include <string>

// The form that creates a group manager with his group (user_newgrp): a new group, or
// the vacant group that `destGroupToken` and its placeholder `destUserToken` name.
class AddUserGRP : public ManagerForm {
public:
    static constexpr const char* BODY_SYMBOL = "ParamsAddGRPGraph";
    static constexpr const char* TITLE_LABEL = "team-new-resp-group";

    // `bgClip` is not used.
    AddUserGRP(int bgClip = -1, ComponentCallback callback = {});

    std::string destGroupToken;

protected:
    rt::Record freshRecord() const override;
    std::optional<std::string> check(const rt::Record& record) const override;
    std::optional<rt::Record> completed(const rt::Record& record) const override;
    std::string action() const override;
    void bodyBuilt(rt::MovieClip& body) override;
};
