#pragma once

#include "runtime/symbols/SymbolDefinition.h"

#include <string>

namespace rt {

// Reads a symbol drawn as SVG (the convention is in assets/README.md). Throws
// SymbolError naming `fileName` and the reason when the document is malformed or
// breaks the convention. Nothing outside the document is ever loaded.
SymbolDefinition readSvgSymbol(const std::string& className, const std::string& fileName, const std::string& document);

}  // namespace rt
