#include "harness/RuntimeFixture.h"
#include "runtime/display/Shape.h"
#include "runtime/events/EventTypes.h"
#include "runtime/input/NativeTextField.h"
#include "runtime/symbols/SymbolLibrary.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

// A runtime that ends leaves no engine state behind: the next one in the process
// starts clean, whatever objects of the first the app still holds.
using RuntimeRestart = RuntimeFixture;

TEST_F(RuntimeRestart, TheNextRuntimeSendsNoFrameToAListenerOfTheFirst)
{
    rt::Trackable owner;
    int frames = 0;
    auto shape = std::make_shared<rt::Shape>();
    shape->addEventListener(rt::events::ENTER_FRAME, rt::Listener(owner, "count", [&](rt::Event&) { ++frames; }));
    step(100);
    ASSERT_GT(frames, 0);

    restartRuntime();
    const int heardBefore = frames;
    step(100);
    EXPECT_EQ(frames, heardBefore);
}

TEST_F(RuntimeRestart, TheNextRuntimeHasNoTextFieldOfTheFirst)
{
    rt::NativeTextField field;
    field.setViewPort({10, 10, 200, 40});
    field.assignToStage(true);
    field.focus();
    runtime().typeText("abc");
    ASSERT_EQ(field.text(), "abc");

    restartRuntime();
    EXPECT_FALSE(field.onStage());
    EXPECT_FALSE(field.hasFocus());
    runtime().typeText("d");
    EXPECT_EQ(field.text(), "abc");
    // A press where the field lay reaches the new stage.
    rt::Trackable owner;
    int presses = 0;
    stage().addEventListener(rt::events::MOUSE_DOWN, rt::Listener(owner, "press", [&](rt::Event&) { ++presses; }));
    press(50, 20);
    EXPECT_EQ(presses, 1);
}

TEST_F(RuntimeRestart, TheNextRuntimeReadsNoSymbolTheFirstCached)
{
    const fs::path art = fs::path(storageDirectory()) / "art";
    fs::create_directories(art);
    fs::copy_file(fs::path(CIRCLE_SYMBOL_FIXTURES) / "Badge.svg", art / "Badge.svg");
    options_.assetsDirectory = art.string();
    restartRuntime();
    ASSERT_NE(rt::SymbolLibrary::instance().create("Badge"), nullptr);
    fs::remove(art / "Badge.svg");
    ASSERT_TRUE(rt::SymbolLibrary::instance().has("Badge"));  // read once, kept

    restartRuntime();
    EXPECT_FALSE(rt::SymbolLibrary::instance().has("Badge"));
    EXPECT_THROW(rt::SymbolLibrary::instance().create("Badge"), rt::SymbolError);
}

// The app's gesture recogniser listens to the stage's presses and releases.
TEST_F(RuntimeRestart, TheNextStageHasNoPointerListenerOfTheFirst)
{
    rt::Trackable recogniser;
    int heard = 0;
    for (const char* type : {rt::events::MOUSE_DOWN, rt::events::MOUSE_UP})
        stage().addEventListener(type, rt::Listener(recogniser, type, [&](rt::Event&) { ++heard; }));

    restartRuntime();
    EXPECT_FALSE(stage().hasEventListener(rt::events::MOUSE_DOWN));
    EXPECT_FALSE(stage().hasEventListener(rt::events::MOUSE_UP));
    press(10, 10);
    release(10, 10);
    EXPECT_EQ(heard, 0);
}

// The storage folder is the app's folder in the per-user data folder, named by the
// app; a storage folder given outright wins.
TEST_F(RuntimeFixture, TheStorageFolderFollowsTheAppsName)
{
    const std::string dataHome = storageDirectory() + "/data";
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::string savedDataHome = saved ? saved : "";
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    const std::string given = runtime().storageDirectory();
    options_.storageDirectory.clear();
    for (const char* name : {"tolvane", "revivizuze"}) {
        options_.appName = name;
        restartRuntime();
        EXPECT_EQ(runtime().storageDirectory(), dataHome + "/" + name);
    }
    options_.appName.clear();
    EXPECT_THROW(restartRuntime(), std::invalid_argument);
    options_.storageDirectory = given;
    restartRuntime();
    EXPECT_EQ(runtime().storageDirectory(), given);
    if (saved)
        setenv("XDG_DATA_HOME", savedDataHome.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

}  // namespace
