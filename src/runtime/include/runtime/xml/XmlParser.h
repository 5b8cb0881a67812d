#pragma once

#include "runtime/xml/XmlElement.h"

#include <optional>
#include <string>
#include <string_view>

namespace rt {

struct XmlParseResult {
    std::optional<XmlElement> root;  // nothing when the text did not parse
    std::string error;               // "line L, column C: reason"; empty on success
};

// Parses one XML document (UTF-8 unless its declaration names another encoding).
// A document type declaration is refused outright, so no entity is ever declared,
// expanded or fetched; nesting deeper than 256 elements is refused too.
// Comments and processing instructions are dropped, and so are runs of character
// data that are only white space outside CDATA (the layout between elements).
XmlParseResult parseXml(std::string_view text);

}  // namespace rt
