#pragma once

// Internal to the runtime: the one Qt application object of the process.

namespace rt::detail {

// Creates the process's QGuiApplication when there is none: offscreen unless a
// window is wanted. Qt allows one per process, so it lives until exit.
void ensureQtApplication(bool window);

}  // namespace rt::detail
