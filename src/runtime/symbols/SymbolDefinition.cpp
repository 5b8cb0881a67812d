/*
 * Checks that a symbol class name is a plain word that does not start with a digit, and builds
 * text fields from their definitions.
 */
#include "runtime/symbols/SymbolDefinition.h"

#include <algorithm>
#include <cctype>

namespace rt {

bool isSymbolClassName(std::string_view name)
{
    auto word = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    return !name.empty() && !std::isdigit(static_cast<unsigned char>(name[0])) && std::all_of(name.begin(), name.end(), word);
}

TextFieldPtr TextFieldDefinition::make(const Matrix& placement) const
{
    return std::make_shared<TextField>(*this, placement);
}

}  // namespace rt
