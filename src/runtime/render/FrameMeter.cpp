/*
 * Turns two snapshots of running frame counters into one line of text about the frames between
 * them; the later snapshot goes first.
 */
#include "runtime/render/FrameMeter.h"

#include <cstdio>

namespace rt {

std::string describeFrames(const FrameMeter& now, const FrameMeter& before)
{
    const auto composed = now.composedFrames - before.composedFrames;
    const auto skipped = now.skippedFrames - before.skippedFrames;
    char line[200];
    // Compose time is counted in nanoseconds, so dividing by 1e6 gives milliseconds: 2500000
    // prints as 2.50. Text longer than the buffer is cut.
    std::snprintf(line, sizeof line, "%lld frames: %lld composed (%lld whole stage), %lld skipped; %lld pixels; %.2f ms composing",
                  static_cast<long long>(composed + skipped), static_cast<long long>(composed),
                  static_cast<long long>(now.wholeStageFrames - before.wholeStageFrames), static_cast<long long>(skipped),
                  static_cast<long long>(now.totalComposedPixels - before.totalComposedPixels),
                  static_cast<double>(now.totalComposeNs - before.totalComposeNs) / 1e6);
    return line;
}

}  // namespace rt
