#pragma once

#include <string>

// What the app asks about the device's platform; each query reads the runtime anew.
class Platform {
public:
    static bool isAndroid();
    static bool isDesktop();
    static std::string version();
    static std::string playerType();
};
