#include "views/screens/menu/HomeButton.h"

#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/AppStage.h"

#include "runtime/events/EventTypes.h"
#include "runtime/input/Keys.h"

void HomeButton::show(const ClipPtr& cl)
{
    HomeButton& self = homeButton();
    // The stage refuses the same listener twice: one per stage, for its whole life.
    AppStage::requireStage("HomeButton::show").addEventListener(rt::events::KEY_DOWN, rt::bind(&self, &HomeButton::onKeyDown));
    if (cl)
        cl->registerTouchType(rt::bind(&self, &HomeButton::onHeaderTap), GestureEvent::TAP_AND_UP);
}

void HomeButton::hide(const ClipPtr&) {}

// Only the navigation keys lose their default (leaving the app, opening the system
// menu); keys meant for a text field or a form pass untouched.
void HomeButton::onKeyDown(rt::Event& event)
{
    const auto* key = dynamic_cast<const rt::KeyEvent*>(&event);
    if (key && (key->keyCode == rt::keys::BACK || key->keyCode == rt::keys::MENU))
        event.preventDefault();
}

void HomeButton::onHeaderTap(GestureData& data)
{
    const double scale = AppStage::scale();
    const rt::Stage& stage = AppStage::requireStage("HomeButton");
    if (data.actualTouchPositionX < stage.fullScreenWidth() - CORNER_WIDTH * scale ||
        data.actualTouchPositionY > CORNER_HEIGHT * scale)
        return;
    const ComponentCallback callback = callback_;
    callback(CallbackData{CLICK_HOME, this});
}
