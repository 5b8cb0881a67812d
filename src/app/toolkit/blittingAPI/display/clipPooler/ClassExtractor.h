#pragma once

#include "toolkit/utils/SingleInstance.h"

#include "runtime/display/MovieClip.h"

#include <memory>
#include <string>

// Looks symbol classes up by name in the art library.
class ClassExtractor {
public:
    // Made once per process, and kept, by whoever needs it; a second one fails with this.
    static constexpr const char* SECOND_INSTANCE_ERROR =
        "ClassExtractor already exists. Try ClassExtractor.classExtractor to get it";

    // A symbol class: makes new instances of itself.
    struct SymbolClass {
        std::string name;
        std::shared_ptr<rt::MovieClip> create() const;
    };

    // The instance, or nullptr.
    static ClassExtractor* classExtractor() { return SingleInstance<ClassExtractor>::existing(); }
    // The class of that name; fails (std::out_of_range) when the library has none.
    static SymbolClass getClass(const std::string& className);

private:
    SingleInstance<ClassExtractor>::Claim claim_{this};
};
