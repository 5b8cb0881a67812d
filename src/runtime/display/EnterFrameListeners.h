#pragma once

// Internal to the runtime: the display objects that listen to "enterFrame".

#include <memory>
#include <vector>

namespace rt {
class DisplayObject;
}

namespace rt::detail {

class EnterFrameListeners {
public:
    void add(std::weak_ptr<DisplayObject> object);
    // Whether a live object listens still; the others are forgotten.
    bool anyListening();
    // Sends "enterFrame" to every live listener, in the order they began listening.
    void broadcast();

private:
    std::vector<std::weak_ptr<DisplayObject>> objects_;
};

// The running runtime's, or nullptr while none runs. The runtime, which owns them,
// defines it.
EnterFrameListeners* runningEnterFrameListeners();

}  // namespace rt::detail
