#pragma once

#include "harness/RuntimeFixture.h"

#include "toolkit/blittingAPI/display/Clip.h"
#include "toolkit/blittingAPI/display/clipPooler/ClipPooler.h"
#include "toolkit/gestureAPI/Gesture.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/AppStage.h"
#include "views/alertBox/AlertBox.h"

#include "runtime/symbols/SymbolLibrary.h"

#include <memory>
#include <optional>
#include <string>

// The app's stage, touch and a small pool for the shared views: a plain
// full-screen background at index 0, and the busy indicator's clip at 4 and the
// dim layer at 17 as the app's pool has them.
class ViewsFixture : public RuntimeFixture {
public:
    static constexpr int BACKGROUND = 0;
    static constexpr int PRELOADER = 4;
    static constexpr int OCCULTATION = 17;

    explicit ViewsFixture(int stageWidth = 640, int stageHeight = 1136) : RuntimeFixture(stageWidth, stageHeight) {}

protected:
    struct TestPool : ClipPooler {
        void makePool() override
        {
            pool().resize(OCCULTATION + 1);
            rt::Stage& stage = *AppStage::stage();
            pool()[BACKGROUND] = std::make_shared<Clip>(
                rt::BitmapData::create(stage.fullScreenWidth(), stage.fullScreenHeight(), true, 0xFF272C28), &stage);
            pool()[PRELOADER] = rendered("ZarnetPreloaderGraph");
            pool()[OCCULTATION] = rendered("OccultationGraph");
        }
        static ClipPtr rendered(const char* symbol)
        {
            auto clip = std::make_shared<Clip>(rt::SymbolLibrary::instance().create(symbol), AppStage::stage(), AppStage::scale());
            clip->stop();
            return clip;
        }
    };

    void SetUp() override
    {
        RuntimeFixture::SetUp();
        appStage.emplace(stage());
        Gesture::init(stage(), stage().fullScreenWidth(), stage().fullScreenHeight());
        Gesture::activate();
        pool_ = ClipPooler::create<TestPool>();
    }
    void TearDown() override
    {
        AlertBox::destroy();
        ClipPooler::destroy();
        pool_.reset();
        appStage.reset();
        RuntimeFixture::TearDown();
    }

    static ClipPtr dimLayer() { return ClipPooler::clip(OCCULTATION); }

    // A full-width opaque strip on top of the stage that counts its taps while the
    // caller keeps it.
    [[nodiscard]] ClipPtr tapCounter(int& taps, double y = 0, double height = 200)
    {
        auto clip = std::make_shared<Clip>(
            rt::BitmapData::create(stage().fullScreenWidth(), static_cast<int>(height), true, 0xFF3A4444), &stage());
        clip->addToDisplayList(stage());
        clip->setY(y);
        clip->registerTouchType(Clip::TouchCallback(owner_, "count" + std::to_string(++counters_),
                                                    [&taps](GestureData&) { ++taps; }),
                                GestureEvent::TAP_AND_UP);
        return clip;
    }

    // The index of a display object among the stage's children, or -1.
    int depthOf(const rt::DisplayObject& object) { return stage().getChildIndex(object); }

    rt::Trackable owner_;
    std::optional<AppStage> appStage;

private:
    std::shared_ptr<TestPool> pool_;
    int counters_ = 0;
};
