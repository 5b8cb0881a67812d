/*
 * Keeps at most one panel, held as the screen's background, and brings it in line with the model's
 * flag whenever show runs.
 */
#include "views/network/NoNetwork.h"

#include "models/Model.h"

#include "runtime/symbols/SymbolLibrary.h"

namespace {

bool offline()
{
    const auto flag = Model::getInfos(Model::HAS_NETWORK);
    // A missing or non-boolean flag counts as online.
    return flag && flag->is_boolean() && !flag->get<bool>();
}

}  // namespace

NoNetwork::NoNetwork(int bgClip) : Screen(bgClip) {}

void NoNetwork::show(const std::string&)
{
    if (!offline()) {
        removePanel();
        return;
    }
    if (!background()) {
        ClipPtr panel = Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create(SYMBOL));
        // The space left over is halved: with RIGHT() at 1000, a panel 400 wide gets x 300.
        panel->setX((RIGHT() - panel->width()) / 2);
        panel->setY((BOTTOM() - panel->height()) / 2);
        setBackground(std::move(panel));
    }
    background()->addToDisplayList(stage());
}

void NoNetwork::hide(const std::string&)
{
    removePanel();
}

void NoNetwork::destroy()
{
    removePanel();
    Screen::destroy();
}

void NoNetwork::removePanel()
{
    // This copy of the pointer keeps the panel alive until the background is cleared.
    if (const ClipPtr panel = background()) {
        panel->destroy();
        setBackground(nullptr);
    }
}
