#pragma once

#include <initializer_list>
#include <string>
#include <vector>

// The gesture types the recogniser delivers, in order.
class FilterEvents {
public:
    // Every one of the 17 types.
    FilterEvents();
    // The given types that are gesture types, once each, in order. A first argument
    // that is the empty string makes a filter that passes nothing.
    FilterEvents(std::initializer_list<std::string> types);

    // Appends a gesture type not yet in the list; false otherwise.
    bool addTypeEvent(const std::string& type);
    // Removes a type that is in the list; false otherwise.
    bool removeTypeEvent(const std::string& type);

    bool passes(const std::string& type) const;
    const std::vector<std::string>& types() const { return types_; }

private:
    std::vector<std::string> types_;
};
