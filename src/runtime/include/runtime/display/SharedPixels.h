#pragma once

#include "runtime/display/BitmapData.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace rt {

// One pixel buffer for art drawn alike: a buffer handed to `share` whose size and
// pixels equal those of one handed before, and still held, comes back as a clone of
// that one. The two show one pixel buffer until either is drawn into, which copies
// it for that one alone. The running runtime owns one (`instance`).
class SharedPixels {
public:
    // The running runtime's; fails when none runs. The runtime defines it.
    static SharedPixels& instance();

    // `fresh`, or a clone of an earlier buffer of the same pixels; nullptr stays nullptr.
    BitmapDataPtr share(BitmapDataPtr fresh);

private:
    // Keyed by a hash of the size and pixels; weak, so that the art goes with its last holder.
    std::unordered_multimap<std::uint64_t, std::weak_ptr<BitmapData>> known_;
    std::size_t sweepAt_ = 64;
};

}  // namespace rt
