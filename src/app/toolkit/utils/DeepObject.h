#pragma once

#include "runtime/core/Record.h"

#include <string>

// Dumps records as indented text for debug traces.
class DeepObject {
public:
    // "" for no object; one line for a text or number; otherwise a block that lists
    // every field, nested records and arrays indented in place.
    static std::string parse(const rt::Record* object = nullptr, const std::string& name = "initial object");
    static std::string parseAndTrace(const rt::Record& object, const std::string& name = "initial object");

    std::string parse(const rt::Record& object, const std::string& name = "initial object") const
    {
        return DeepObject::parse(&object, name);
    }
};
