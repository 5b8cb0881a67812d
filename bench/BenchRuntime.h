#pragma once

#include "toolkit/system/AppStage.h"

#include "runtime/app/Runtime.h"

#include <memory>

namespace bench {

inline constexpr int PHONE_WIDTH = 1080, PHONE_HEIGHT = 1920;

// One runtime on a phone-sized stage for the whole benchmark run, made at the first
// call and set as the app's stage.
inline rt::Runtime& phoneRuntime()
{
    static std::unique_ptr<rt::Runtime> runtime = [] {
        rt::RuntimeOptions options;
        options.appName = "circle-bench";
        options.stageWidth = PHONE_WIDTH;
        options.stageHeight = PHONE_HEIGHT;
        auto r = std::make_unique<rt::Runtime>(options);
        AppStage::setStage(&r->stage());
        return r;
    }();
    return *runtime;
}

}  // namespace bench
