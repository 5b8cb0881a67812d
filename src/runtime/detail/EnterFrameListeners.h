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
    // Sends "enterFrame" to every live listener, in the order they began listening.
    void broadcast();

private:
    std::vector<std::weak_ptr<DisplayObject>> objects_;
};

}  // namespace rt::detail
