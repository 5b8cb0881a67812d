#pragma once

#include "runtime/core/Lifetime.h"

// A second subscriber identity for its owner: subscriptions made under it are
// listed apart and survive the removal of the owner's own.
class EventManagerProxy : public rt::Trackable {
public:
    explicit EventManagerProxy(const rt::Trackable& owner) : owner_(&owner) {}
    const rt::Trackable* subscriber() const { return owner_; }

private:
    const rt::Trackable* owner_;
};
