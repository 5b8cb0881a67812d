#pragma once

#include "toolkit/system/AppStage.h"

#include "runtime/app/Runtime.h"

#include <memory>

namespace bench {

inline constexpr int PHONE_WIDTH = 1080, PHONE_HEIGHT = 1920;

// One runtime on a phone-sized stage for the whole benchmark run, made at the first
// call with the app's stage on it.
inline rt::Runtime& phoneRuntime()
{
    static std::unique_ptr<rt::Runtime> runtime = [] {
        rt::RuntimeOptions options;
        options.appName = "circle-bench";
        options.stageWidth = PHONE_WIDTH;
        options.stageHeight = PHONE_HEIGHT;
        return std::make_unique<rt::Runtime>(options);
    }();
    static AppStage appStage(runtime->stage());  // made after the runtime, so gone before it
    return *runtime;
}

}  // namespace bench
