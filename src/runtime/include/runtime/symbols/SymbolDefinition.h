#pragma once

#include "runtime/base/TextFormat.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rt {

// Symbol classes are named like identifiers: letters, digits and '_', not a digit
// first. The name is also the file's, so nothing else may pass.
bool isSymbolClassName(std::string_view name);

// A text field as the art draws it; its position is the placement's. An auto-sized
// field's box and placements are already fitted to its default text.
struct TextFieldDefinition : TextFieldSetup {
    // A field as defined, placed by `placement` before it fits itself to its text.
    TextFieldPtr make(const Matrix& placement = {}) const;
};

// An instance of another symbol, made from its own file.
struct SymbolReference {
    std::string className;
};

struct SymbolDefinition;

// One timeline child of a symbol: vector art, a text field, another symbol, or a
// group drawn inside this symbol (a clip of its own).
struct ChildDefinition {
    std::string name;  // empty for unnamed art
    double alpha = 1;
    std::variant<std::shared_ptr<const VectorArt>, TextFieldDefinition, SymbolReference, std::shared_ptr<const SymbolDefinition>>
        content;
};

// What a symbol's art says: the children its instances make, one each, and where
// each frame places them. Read once per class and shared by its instances.
struct SymbolDefinition {
    std::string className;
    std::vector<ChildDefinition> children;
    std::shared_ptr<const MovieClip::Timeline> timeline;
};

}  // namespace rt
