/*
 * Makes bitmaps with equal pixels share one buffer, and remembers whole lists of frames under a
 * key. Both maps hold weak references, so an entry never keeps a bitmap alive, and every lookup
 * must lock it first. Callers get clones of what is held, not the held bitmap itself. Dead entries
 * are swept out only when a map reaches its threshold, which keeps the cost of adding low.
 */
#include "runtime/display/SharedPixels.h"

#include "display/BitmapDataAccess.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace rt {
namespace {

// Mixes the shape into the hash, because equal bytes can be different images: at 4 bytes a pixel,
// 2 x 8 and 4 x 4 both take 64 bytes.
std::uint64_t hashOf(const QImage& image, bool transparent)
{
    const std::string_view bytes(reinterpret_cast<const char*>(image.constBits()), static_cast<std::size_t>(image.sizeInBytes()));
    std::uint64_t hash = std::hash<std::string_view>{}(bytes);
    for (const std::uint64_t part : {std::uint64_t(image.width()), std::uint64_t(image.height()), std::uint64_t(transparent)})
        hash = (hash ^ part) * 0x100000001B3ull;
    return hash;
}

// Settles what an equal hash only suggests. Size and row length are compared before memcmp, so the
// one length passed fits both buffers.
bool samePixels(const BitmapData& a, const BitmapData& b)
{
    const QImage& x = detail::BitmapDataAccess::image(a);
    const QImage& y = detail::BitmapDataAccess::image(b);
    return a.transparent() == b.transparent() && x.size() == y.size() && x.format() == y.format() &&
           x.bytesPerLine() == y.bytesPerLine() &&
           (x.constBits() == y.constBits() || std::memcmp(x.constBits(), y.constBits(), x.sizeInBytes()) == 0);
}

}  // namespace

// Null and disposed bitmaps come back as they are and are not recorded.
BitmapDataPtr SharedPixels::share(BitmapDataPtr fresh)
{
    if (!fresh || fresh->disposed())
        return fresh;
    const std::uint64_t hash = hashOf(detail::BitmapDataAccess::image(*fresh), fresh->transparent());
    const auto [first, last] = known_.equal_range(hash);
    for (auto it = first; it != last; ++it) {
        const BitmapDataPtr held = it->second.lock();
        // A held buffer may have been drawn into since: only the same pixels share.
        if (held && !held->disposed() && samePixels(*held, *fresh))
            return held->clone();
    }
    // Buffers let go leave their entries behind: drop them once the map doubles.
    if (known_.size() >= sweepAt_) {
        std::erase_if(known_, [](const auto& entry) { return entry.second.expired(); });
        // With 50 entries left the next sweep comes at 100; with 10 left it comes at 64, the
        // least.
        sweepAt_ = std::max<std::size_t>(64, known_.size() * 2);
    }
    known_.emplace(hash, fresh);
    return fresh;
}

// All or nothing: one frame gone, disposed or written to since makes the result empty. Empty can
// only mean "not kept", as keepSymbolArt() refuses empty lists.
std::vector<BitmapDataPtr> SharedPixels::symbolArt(const SymbolArtKey& key) const
{
    const auto kept = symbolArt_.find(key);
    if (kept == symbolArt_.end())
        return {};
    std::vector<BitmapDataPtr> clones;
    clones.reserve(kept->second.size());
    for (const KeptFrame& frame : kept->second) {
        const BitmapDataPtr held = frame.buffer.lock();
        if (!held || held->disposed() || detail::BitmapDataAccess::writes(*held) != frame.writes)
            return {};
        clones.push_back(held->clone());
    }
    return clones;
}

void SharedPixels::keepSymbolArt(SymbolArtKey key, const std::vector<BitmapDataPtr>& frames)
{
    if (frames.empty() || std::find(frames.begin(), frames.end(), nullptr) != frames.end())
        return;
    std::vector<KeptFrame> kept;
    kept.reserve(frames.size());
    // The write count taken here is what symbolArt() compares later, which spares it a look at the
    // pixels.
    for (const BitmapDataPtr& frame : frames)
        kept.push_back({frame, detail::BitmapDataAccess::writes(*frame)});
    symbolArt_.insert_or_assign(std::move(key), std::move(kept));
    // Art with a frame let go leaves its entry behind: drop those once the map doubles.
    if (symbolArt_.size() >= symbolSweepAt_) {
        std::erase_if(symbolArt_, [](const auto& entry) {
            return std::any_of(entry.second.begin(), entry.second.end(),
                               [](const KeptFrame& frame) { return frame.buffer.expired(); });
        });
        symbolSweepAt_ = std::max<std::size_t>(64, symbolArt_.size() * 2);
    }
}

}  // namespace rt
