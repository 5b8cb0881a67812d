#pragma once

#include <cstdint>
#include <string>

namespace rt {

// Figures of the frames the runtime shows in its window. A frame in which nothing
// on the stage changed composes nothing and shows the last image again.
struct FrameMeter {
    std::int64_t composedFrames = 0;
    std::int64_t skippedFrames = 0;       // nothing had changed
    std::int64_t wholeStageFrames = 0;    // composed frames that drew every pixel
    std::int64_t lastComposeNs = 0;       // time composing the last composed frame
    std::int64_t totalComposeNs = 0;      // over all composed frames
    std::int64_t lastComposedPixels = 0;  // stage pixels the last composed frame drew
    std::int64_t totalComposedPixels = 0; // over all composed frames
};

// One line on the frames between two readings of a meter: how many ran, composed
// and skipped, the pixels drawn and the time spent composing.
std::string describeFrames(const FrameMeter& now, const FrameMeter& before);

}  // namespace rt
