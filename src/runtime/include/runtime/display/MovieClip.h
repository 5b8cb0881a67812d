#pragma once

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/TextField.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// An instance of an editor-drawn symbol: a container whose timeline children change
// with the frame shown. A child on several frames is one instance throughout: its
// text, visibility and own frame stay when the frame changes, and it takes the new
// frame's transform only where that differs from the old frame's. Children that code
// adds stay across frames.
class MovieClip : public DisplayObjectContainer {
public:
    // Where one frame puts one of the clip's timeline children.
    struct Placement {
        std::size_t instance;
        Matrix matrix;
    };
    using Frame = std::vector<Placement>;  // display order, bottom first
    using Timeline = std::vector<Frame>;

    // An empty clip of one frame.
    MovieClip();
    // A clip of the symbol `className` whose timeline places `instances`, shown at
    // frame 1. Throws std::invalid_argument when a placement names no instance.
    MovieClip(std::string className, std::vector<DisplayObjectPtr> instances, std::shared_ptr<const Timeline> timeline);

    const std::string& className() const { return className_; }
    int currentFrame() const { return frame_; }  // from 1
    int totalFrames() const { return static_cast<int>(timeline_->size()); }
    // Shows `frame`, clamped to 1..totalFrames().
    void gotoAndStop(int frame);

    // The child of that name on the current frame. Throw SymbolError, naming the
    // symbol and the child, when there is none or it is of another kind.
    DisplayObjectPtr child(std::string_view name) const;
    TextFieldPtr text(std::string_view name) const;
    std::shared_ptr<MovieClip> clip(std::string_view name) const;

private:
    void place(const Frame& frame, const Frame* previous);

    std::string className_;
    std::vector<DisplayObjectPtr> instances_;
    std::shared_ptr<const Timeline> timeline_;
    int frame_ = 1;
};

using MovieClipPtr = std::shared_ptr<MovieClip>;

}  // namespace rt
