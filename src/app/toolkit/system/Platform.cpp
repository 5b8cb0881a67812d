/*
 * Answers platform questions from the version and player type texts that the runtime's services
 * give.
 */
#include "toolkit/system/Platform.h"

#include "runtime/app/Runtime.h"
#include "runtime/services/AppServices.h"
#include "runtime/text/TextCase.h"

std::string Platform::version()
{
    return rt::Runtime::current().services().runtimeVersion();
}

std::string Platform::playerType()
{
    return rt::Runtime::current().services().playerType();
}

bool Platform::isAndroid()
{
    return rt::lowerCase(version()).find("and") != std::string::npos;
}

bool Platform::isDesktop()
{
    // Android is ruled out first, so the two queries cannot both be true for the same texts.
    return !isAndroid() && rt::lowerCase(playerType()).find("desktop") != std::string::npos;
}
