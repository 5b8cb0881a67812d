#include "models/AppEdition.h"

AppEdition::AppEdition() : codeName_(CIRCLE_CODE_NAME) {}

std::string AppEdition::CODE_NAME()
{
    const AppEdition* edition = current();
    return edition ? edition->codeName_ : CIRCLE_CODE_NAME;
}

bool AppEdition::DEBUG()
{
    const AppEdition* edition = current();
    return edition && edition->debug_;
}

std::string AppEdition::ROOT_URL()
{
    const AppEdition* edition = current();
    if (edition && !edition->rootUrlOverride_.empty())
        return edition->rootUrlOverride_;
    const std::string codeName = CODE_NAME();
    if (codeName == TOLVANE)
        return CIRCLE_MAIN_ROOT_URL;
    if (codeName == BRAMELOR)
        return CIRCLE_SIBLING_ROOT_URL;
    return "";
}

std::string AppEdition::VERSION()
{
    const AppEdition* edition = current();
    return edition ? edition->version_ : std::string();
}

bool AppEdition::takeSigninAtStart()
{
    AppEdition* edition = current();
    return edition && std::exchange(edition->signinAtStart_, false);
}
