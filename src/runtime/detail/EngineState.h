#pragma once

// Internal to the runtime: the engine state a runtime owns. It is made with the
// runtime and goes with it, so a later runtime in the same process starts clean.

#include "detail/EnterFrameListeners.h"
#include "detail/TextEntryHost.h"
#include "runtime/symbols/SymbolLibrary.h"

#include <string>
#include <utility>

namespace rt::detail {

struct EngineState {
    explicit EngineState(std::string assetsDirectory) : symbols(std::move(assetsDirectory)) {}

    EnterFrameListeners enterFrameListeners;
    TextEntryHost textEntry;
    SymbolLibrary symbols;
};

// The running runtime's state, or nullptr while none runs.
EngineState* engine();

}  // namespace rt::detail
