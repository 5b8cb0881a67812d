#include "models/AppEdition.h"

std::string AppEdition::CODE_NAME = CIRCLE_CODE_NAME;
bool AppEdition::DEBUG = false;

std::string AppEdition::ROOT_URL()
{
    if (!rootUrlOverride_.empty())
        return rootUrlOverride_;
    if (CODE_NAME == TOLVANE)
        return CIRCLE_MAIN_ROOT_URL;
    if (CODE_NAME == BRAMELOR)
        return CIRCLE_SIBLING_ROOT_URL;
    return "";
}
