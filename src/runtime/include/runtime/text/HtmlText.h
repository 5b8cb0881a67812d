#pragma once

#include "runtime/text/StyledText.h"

#include <string>
#include <string_view>

namespace rt {

// Reads the simple HTML that text fields show. Only these elements take effect:
// <b>, <i>, <u>, <br>, <p align="left|center|right|justify"> and
// <font color="#RRGGBB" size="N|+N|-N" face="Family">. Any other element is
// dropped and its text kept, except <script> and <style>, dropped with their
// content. Nothing is ever loaded: there is no image, link or style sheet. Line
// breaks of the source break lines too. Malformed markup never fails: what is not
// a tag reads as text.
StyledText parseHtmlText(std::string_view html, const TextFormat& base);

// Plain text as HTML that reads back to the same text.
std::string escapeHtml(std::string_view text);

}  // namespace rt
