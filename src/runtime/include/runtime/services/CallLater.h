#pragma once

#include <functional>

namespace rt {

// Runs `fn` once from the application's event loop, after the event being handled
// now (so never inside the caller). False, and `fn` is dropped, when there is no
// application object yet. `fn` is responsible for checking that what it touches
// still lives (a Callback does that by itself).
bool callLater(std::function<void()> fn);

}  // namespace rt
