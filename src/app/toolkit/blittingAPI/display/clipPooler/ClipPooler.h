#pragma once

#include "toolkit/blittingAPI/display/Clip.h"
#include "toolkit/utils/SingleInstance.h"

#include "runtime/events/EventDispatcher.h"

#include <memory>
#include <vector>

// The pool of prebuilt clips that every screen shares, by index. An app subclass
// fills it in `makePool`; screens take clips from it and never destroy them.
class ClipPooler : public rt::EventDispatcher {
public:
    static constexpr const char* SECOND_INSTANCE_ERROR = "ClipPooler already exists. Use ClipPooler.clipPooler to get it !";
    static constexpr const char* NOT_OVERRIDDEN_ERROR = "Need to be overrided !";

    // Makes the pool object of class T (a subclass) and lets it fill the pool.
    // Fails with SECOND_INSTANCE_ERROR while one exists, before anything is built.
    template <class T>
    static std::shared_ptr<T> create()
    {
        auto pooler = std::make_shared<T>();
        pooler->makePool();
        return pooler;
    }

    // The pool object, or nullptr.
    static ClipPooler* clipPooler() { return SingleInstance<ClipPooler>::existing(); }
    // The clip at the index, or nullptr (out of range, or an index left empty).
    static ClipPtr clip(int clipIndex);
    // Replaces the clip at the index and destroys the old one; with `mapWithOldClip`
    // the new clip takes the old one's place in the display list, position, size
    // and alpha. Setting a clip to its own index changes nothing.
    static ClipPtr setClip(int clipIndex, ClipPtr clip, bool mapWithOldClip = true);
    // The entries themselves: subclasses write them in order.
    static std::vector<IClipPtr>& pool();
    // Empties the pool and forgets the pool object; it destroys no clip.
    static void destroy();

protected:
    virtual void makePool();

private:
    // Whoever made the pool object owns it, and may keep it after `destroy`.
    SingleInstance<ClipPooler>::Claim claim_{this};
};
