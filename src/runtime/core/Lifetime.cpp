#include "runtime/core/Lifetime.h"

#include <atomic>

namespace rt {

std::uint64_t nextLifeId()
{
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

Trackable::Trackable() : id_(nextLifeId()) {}

Trackable::Trackable(const Trackable&) : Trackable() {}

Trackable& Trackable::operator=(const Trackable&)
{
    return *this;  // an object keeps its own life when assigned to
}

Trackable::~Trackable() = default;

LifeRef Trackable::life() const
{
    if (!life_ && !ended_)
        life_ = std::make_shared<const Life>(Life{id_});
    return life_;
}

void Trackable::endLife()
{
    life_.reset();
    ended_ = true;
}

}  // namespace rt
