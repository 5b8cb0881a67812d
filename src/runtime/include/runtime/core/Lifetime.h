#pragma once

#include <cstdint>
#include <memory>

namespace rt {

// The liveness marker of one object. Registries and scheduled work hold a weak
// reference to it and skip their entry once it has expired; `id` is never reused,
// so it can key a registry where a raw address could be recycled.
struct Life {
    std::uint64_t id;
};

using LifeRef = std::weak_ptr<const Life>;

// Base of every object that callbacks, listeners, tweens or delayed calls may name
// as their owner. The life ends with the object, or earlier through `endLife()`
// (an object that is "destroyed" while something may still hold it).
class Trackable {
public:
    Trackable();
    // A copy is another object: it gets a life of its own.
    Trackable(const Trackable&);
    Trackable& operator=(const Trackable&);
    virtual ~Trackable();

    // Empty (expired) once the life has ended.
    LifeRef life() const;
    std::uint64_t lifeId() const { return id_; }
    bool alive() const { return !ended_; }

protected:
    // Expires every callback, listener, tween and delayed call owned by this object.
    void endLife();

private:
    // Made when first asked for: most objects (a list's rows) never hand it out, and
    // those cost no heap block.
    mutable std::shared_ptr<const Life> life_;
    std::uint64_t id_;
    bool ended_ = false;
};

// Ids for owners that are not Trackable (free functions, tests): never expire.
std::uint64_t nextLifeId();

}  // namespace rt
