#pragma once

#include <optional>
#include <string_view>

namespace rt {

// An object whose numeric properties tweens can drive, by name ("x", "alpha").
class Tweenable {
public:
    virtual ~Tweenable() = default;
    // The property's value, or nothing when the object has no such property.
    virtual std::optional<double> tweenValue(std::string_view property) const = 0;
    virtual void setTweenValue(std::string_view property, double value) = 0;
};

}  // namespace rt
