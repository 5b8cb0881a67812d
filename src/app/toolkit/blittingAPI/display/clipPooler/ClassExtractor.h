#pragma once

#include "runtime/display/MovieClip.h"

#include <memory>
#include <string>

// Looks symbol classes up by name in the art library.
class ClassExtractor {
public:
    static constexpr const char* SECOND_INSTANCE_ERROR =
        "ClassExtractor already exists. Try ClassExtractor.classExtractor to get it";

    // A symbol class: makes new instances of itself.
    struct SymbolClass {
        std::string name;
        std::shared_ptr<rt::MovieClip> create() const;
    };

    // Made once per process; a second construction fails with SECOND_INSTANCE_ERROR.
    ClassExtractor();
    static ClassExtractor* classExtractor();
    // The class of that name; fails (std::out_of_range) when the library has none.
    static SymbolClass getClass(const std::string& className);
};
