#pragma once

#include "harness/AppFixture.h"

#include "interfaces/CallbackData.h"
#include "toolkit/system/AppStage.h"

#include "runtime/core/Lifetime.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// The signed-in app against the stand-in server, with the objectives screen of the
// test made anew on a callback that keeps every record.
template <class ObjectifsScreen>
class ObjectifsScreenFixture : public AppFixture {
protected:
    ObjectifsScreenFixture() { destroyAtTearDown(screen); }

    // Signs in with `code` and replaces the app's instance of the screen by one of the test's.
    void signInAndMakeScreen(const std::string& code)
    {
        signInToDashboard(code);
        if (auto* made = ObjectifsScreen::existing())
            made->destroy();
        screen = std::make_shared<ObjectifsScreen>(-1, ComponentCallback(owner_, "test", [this](const CallbackData& d) {
                                                       calls.push_back(d.type);
                                                   }));
        ASSERT_TRUE(stepUntil([this] { return called("ready"); }, 1000));
        calls.clear();
    }
    bool called(const std::string& type) const { return std::find(calls.begin(), calls.end(), type) != calls.end(); }
    static double u(double designUnits) { return designUnits * AppStage::scale(); }

    std::shared_ptr<ObjectifsScreen> screen;
    std::vector<std::string> calls;
    rt::Trackable owner_;
};
