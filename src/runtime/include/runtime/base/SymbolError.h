#pragma once

#include <stdexcept>

namespace rt {

// A symbol that cannot be made, or a child that a symbol lacks. The message names
// the symbol and what is wrong: the missing class, the malformed file and why,
// the missing child or the kind it has.
class SymbolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace rt
