#include "toolkit/system/Platform.h"

#include "runtime/app/Runtime.h"
#include "runtime/services/AppServices.h"

#include <algorithm>
#include <cctype>

namespace {
std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
}  // namespace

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
    return lower(version()).find("and") != std::string::npos;
}

bool Platform::isDesktop()
{
    return !isAndroid() && lower(playerType()).find("desktop") != std::string::npos;
}
