#pragma once

#include "views/screens/Screen.h"

#include <string>

// The offline panel: one panel of the symbol `NoNetworkGraph` at the centre of
// the screen while the model's "hasNetwork" is false. It takes no touch of its
// own; its pixels cover the clips below it.
class NoNetwork : public Screen {
public:
    static constexpr const char* SYMBOL = "NoNetworkGraph";

    explicit NoNetwork(int bgClip = -1);

    // With "hasNetwork" false (the value itself, not a missing one): makes the
    // panel if there is none and puts it on top of the stage. Otherwise removes it.
    void show(const std::string& from = "") override;
    // Removes and frees the panel, if any.
    void hide(const std::string& to = "") override;
    // Removes the panel, then tears the screen down.
    void destroy() override;

private:
    void removePanel();
};
