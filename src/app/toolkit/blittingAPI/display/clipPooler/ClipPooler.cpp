/*
 * Keeps the shared clips in one process-wide list behind static methods, which work whether or not
 * a pool object exists. Entries are IClip pointers, cast back to Clip on the way out.
 */
#include "toolkit/blittingAPI/display/clipPooler/ClipPooler.h"

#include <stdexcept>

namespace {
std::vector<IClipPtr>& entries()
{
    static std::vector<IClipPtr> pool;
    return pool;
}
}  // namespace

void ClipPooler::makePool()
{
    throw std::logic_error(NOT_OVERRIDDEN_ERROR);
}

std::vector<IClipPtr>& ClipPooler::pool()
{
    return entries();
}

ClipPtr ClipPooler::clip(int clipIndex)
{
    auto& pool = entries();
    if (clipIndex < 0 || clipIndex >= static_cast<int>(pool.size()))
        return nullptr;
    return std::dynamic_pointer_cast<Clip>(pool[clipIndex]);
}

ClipPtr ClipPooler::setClip(int clipIndex, ClipPtr clip, bool mapWithOldClip)
{
    auto& pool = entries();
    if (clipIndex < 0)
        return nullptr;
    // Growing leaves empty entries between: index 5 in a pool of 3 makes 6 entries, with 3 and 4
    // null.
    if (clipIndex >= static_cast<int>(pool.size()))
        pool.resize(clipIndex + 1);
    ClipPtr old = std::dynamic_pointer_cast<Clip>(pool[clipIndex]);
    if (old == clip)
        return clip;
    if (old) {
        // Place and pose are read before the old clip is removed and destroyed, since the new clip
        // needs them afterwards.
        rt::DisplayObjectContainer* parent = old->displayListParent();
        const int index = old->displayListIndex();
        const double x = old->x(), y = old->y(), w = old->width(), h = old->height(), a = old->alpha();
        old->removeFromDisplayList();
        old->destroy();
        if (mapWithOldClip && clip) {
            if (parent)
                clip->addToDisplayList(*parent, index);
            clip->setX(x);
            clip->setY(y);
            clip->setWidth(w);
            clip->setHeight(h);
            clip->setAlpha(a);
        }
    }
    pool[clipIndex] = clip;
    return clip;
}

void ClipPooler::destroy()
{
    entries() = {};
    // Giving up the claim frees the single-instance place even while the owner still holds the old
    // pool object.
    if (ClipPooler* pooler = clipPooler())
        pooler->claim_.giveUp();
}
