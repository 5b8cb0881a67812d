/*
 * Prepares the stage and the gesture recogniser, then shows a background and a panel whose title
 * counts the taps it receives.
 */
#include "WelcomeDemo.h"

#include "Main.h"
#include "toolkit/gestureAPI/Gesture.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"

#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"

#include <string>

namespace {
constexpr std::uint32_t kAppBackground = 0x272C28;
}

WelcomeDemo::WelcomeDemo(rt::Stage& stage)
{
    stage.setColor(kAppBackground);
    Main::setStage(&stage);
    Gesture::init(stage, stage.fullScreenWidth(), stage.fullScreenHeight());

    background_ = Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create("AppBackgroundGraph"));
    // Added before the panel, so that the panel is drawn on top.
    background_->addToDisplayList(stage);
    panel_ = Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create("WelcomeGraph"));
    panel_->mc()->text("title_txt")->setText("TOLVANE");
    panel_->forceRender();
    panel_->addToDisplayList(stage);
    Clip::centerClip(*panel_);
    panel_->registerTouchType(rt::bind(this, &WelcomeDemo::onTap), GestureEvent::TAP_AND_UP);
}

void WelcomeDemo::onTap(GestureData&)
{
    // The count goes up before it is shown, so the first tap gives "TAPS: 1"; the panel is then
    // rendered again with the new title.
    panel_->mc()->text("title_txt")->setText("TAPS: " + std::to_string(++taps_));
    panel_->forceRender();
}
