#pragma once

#include "runtime/core/Lifetime.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace rt {

// What makes two callbacks "the same function": the owner's life id and a tag that
// names the function within its owner. `std::function` cannot be compared, so every
// registry that refuses duplicates or removes "by function" compares keys instead.
struct CallbackKey {
    std::uint64_t owner = 0;
    std::string tag;

    bool operator==(const CallbackKey&) const = default;
};

// A callable with an identity and an owner. Calling it once the owner's life has
// ended does nothing: work scheduled by an object that is gone is skipped, never run
// against freed memory.
template <class... Args>
class Callback {
public:
    using Function = std::function<void(Args...)>;

    Callback() = default;

    // A lambda (or any callable) owned by `owner` and named by `tag` within it.
    Callback(const Trackable& owner, std::string tag, Function fn)
        : key_{owner.lifeId(), std::move(tag)}, life_(owner.life()), owned_(true), fn_(std::move(fn))
    {
    }

    // A callable without an owner: it never expires. `tag` must be unique program-wide.
    Callback(std::string tag, Function fn) : key_{0, std::move(tag)}, fn_(std::move(fn)) {}

    const CallbackKey& key() const { return key_; }
    const LifeRef& ownerLife() const { return life_; }

    // True while there is something to call and its owner lives.
    bool callable() const { return fn_ && (!owned_ || !life_.expired()); }
    explicit operator bool() const { return static_cast<bool>(fn_); }

    void operator()(Args... args) const
    {
        if (callable())
            fn_(std::forward<Args>(args)...);
    }

    bool operator==(const Callback& other) const { return key_ == other.key_; }

private:
    CallbackKey key_;
    LifeRef life_;
    bool owned_ = false;
    Function fn_;
};

namespace detail {
template <class Method>
std::string methodTag(Method method)
{
    std::string tag("method:");
    tag.append(reinterpret_cast<const char*>(&method), sizeof(method));
    return tag;
}
}  // namespace detail

// A member function of a Trackable owner; two binds of the same owner and method are equal.
template <class Owner, class Class, class... Args>
    requires std::derived_from<Owner, Class> && std::derived_from<Owner, Trackable>
Callback<Args...> bind(Owner* owner, void (Class::*method)(Args...))
{
    return Callback<Args...>(*owner, detail::methodTag(method),
                             [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); });
}

}  // namespace rt
