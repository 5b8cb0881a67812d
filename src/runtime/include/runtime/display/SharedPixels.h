#pragma once

#include "runtime/display/BitmapData.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace rt {

// One pixel buffer for art drawn alike: a buffer handed to `share` whose size and
// pixels equal those of one handed before, and still held, comes back as a clone of
// that one. The two show one pixel buffer until either is drawn into, which copies
// it for that one alone.
//
// Art of a symbol as the library made it is drawn once for each scale and size: the
// buffers of its first drawing are kept (weakly) under its key, and later instances
// get clones of them, without drawing, while they are held and unwritten.
//
// The running runtime owns one (`instance`).
class SharedPixels {
public:
    // An untouched symbol drawn at a scale, resized where width or height is not negative.
    struct SymbolArtKey {
        std::string className;
        double scale = 1;
        double width = -1;
        double height = -1;
        // Which of its caller's ways of drawing a symbol, where it has more than one.
        int variant = 0;
        auto operator<=>(const SymbolArtKey&) const = default;
    };

    // The running runtime's; fails when none runs. The runtime defines it.
    static SharedPixels& instance();

    // `fresh`, or a clone of an earlier buffer of the same pixels; nullptr stays nullptr.
    BitmapDataPtr share(BitmapDataPtr fresh);

    // Clones of the buffers kept under `key`, one a frame; none when nothing is kept,
    // one of them has gone or been written to since.
    std::vector<BitmapDataPtr> symbolArt(const SymbolArtKey& key) const;
    // Keeps `frames`, a symbol's first drawing, under `key`.
    void keepSymbolArt(SymbolArtKey key, const std::vector<BitmapDataPtr>& frames);

private:
    struct KeptFrame {
        std::weak_ptr<BitmapData> buffer;
        std::uint64_t writes = 0;  // its count of changes when kept
    };
    std::map<SymbolArtKey, std::vector<KeptFrame>> symbolArt_;
    std::size_t symbolSweepAt_ = 64;

    // Keyed by a hash of the size and pixels; weak, so that the art goes with its last holder.
    std::unordered_multimap<std::uint64_t, std::weak_ptr<BitmapData>> known_;
    std::size_t sweepAt_ = 64;
};

}  // namespace rt
