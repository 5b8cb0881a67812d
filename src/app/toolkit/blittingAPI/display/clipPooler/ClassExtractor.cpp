/*
 * Checks a symbol name against the library once, then hands out a small value holding that name,
 * from which instances are made on demand.
 */
#include "toolkit/blittingAPI/display/clipPooler/ClassExtractor.h"

#include "runtime/symbols/SymbolLibrary.h"

#include <stdexcept>

ClassExtractor::SymbolClass ClassExtractor::getClass(const std::string& className)
{
    if (!rt::SymbolLibrary::instance().has(className))
        throw std::out_of_range(className + " definition is not found in the library");
    return {className};
}

std::shared_ptr<rt::MovieClip> ClassExtractor::SymbolClass::create() const
{
    return rt::SymbolLibrary::instance().create(name);
}
