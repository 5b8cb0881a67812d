/*
 * Keeps a tree of elements with their attributes and text, and writes it as XML with no whitespace
 * added. toString starts with no prefixes in scope and write goes down the tree, adding a
 * namespace declaration where an element needs one that its ancestors and its own attributes do
 * not give. An element's text is written before its children, so the order of mixed content is not
 * kept. Lookups compare the full name, prefix included.
 */
#include "runtime/xml/XmlElement.h"

#include <algorithm>
#include <map>
#include <utility>

namespace rt {
namespace {

using Scope = std::map<std::string, std::string, std::less<>>;  // prefix -> namespace URI

void appendEscaped(std::string& out, std::string_view text, bool inAttribute)
{
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;  // also keeps "]]>" out of the text
        case '"': out += inAttribute ? "&quot;" : "\""; break;
        // A parser turns raw line breaks and tabs of an attribute into spaces.
        case '\n': out += inAttribute ? "&#10;" : "\n"; break;
        // Escaped in text as well, since a parser turns a raw carriage return into a line feed.
        case '\r': out += "&#13;"; break;
        case '\t': out += inAttribute ? "&#9;" : "\t"; break;
        // The comparison is unsigned because bytes of UTF-8 letters start at 0x80; as negative
        // chars they would be dropped.
        default:
            // XML 1.0 cannot carry the other control characters at all, even escaped.
            if (static_cast<unsigned char>(c) >= 0x20)
                out += c;
        }
    }
}

void appendAttribute(std::string& out, std::string_view name, std::string_view value)
{
    out.append(" ").append(name).append("=\"");
    appendEscaped(out, value, true);
    out += '"';
}

std::string_view prefixOf(std::string_view qualifiedName)
{
    const std::size_t colon = qualifiedName.find(':');
    return colon == std::string_view::npos ? std::string_view{} : qualifiedName.substr(0, colon);
}

// The scope is a copy, so declarations made here reach the children but not the siblings that
// follow.
void write(const XmlElement& element, std::string& out, Scope scope)
{
    out.append("<").append(element.name());
    for (const XmlAttribute& a : element.attributes()) {
        appendAttribute(out, a.name, a.value);
        if (a.name == "xmlns")
            scope[""] = a.value;
        else if (a.name.starts_with("xmlns:"))
            scope[a.name.substr(6)] = a.value;
    }
    const std::string prefix(prefixOf(element.name()));
    const auto declared = scope.find(prefix);
    const std::string_view inScope = declared == scope.end() ? std::string_view{} : std::string_view(declared->second);
    // Under a parent with xmlns="u", a child without prefix or namespace gets xmlns="" to undo the
    // inherited default. XML 1.0 has no such way to unbind a prefix, so a prefixed element with an
    // empty namespace gets no declaration.
    if (inScope != element.namespaceUri() && !(!prefix.empty() && element.namespaceUri().empty())) {
        appendAttribute(out, prefix.empty() ? "xmlns" : "xmlns:" + prefix, element.namespaceUri());
        scope[prefix] = element.namespaceUri();
    }
    if (element.text().empty() && element.children().empty()) {
        out += "/>";
        return;
    }
    out += '>';
    appendEscaped(out, element.text(), false);
    for (const XmlElement& child : element.children())
        write(child, out, scope);
    out.append("</").append(element.name()).append(">");
}

}  // namespace

XmlElement::XmlElement(std::string name, std::string namespaceUri)
    : name_(std::move(name)), namespaceUri_(std::move(namespaceUri))
{
    // "p:item" gives the local name "item"; a name without a colon is its own local name.
    const std::size_t colon = name_.find(':');
    localName_ = colon == std::string::npos ? name_ : name_.substr(colon + 1);
}

std::optional<std::string> XmlElement::attribute(std::string_view name) const
{
    for (const XmlAttribute& a : attributes_)
        if (a.name == name)
            return a.value;
    return std::nullopt;
}

void XmlElement::setAttribute(std::string name, std::string value)
{
    // An attribute that exists keeps its place in the output and takes the new value.
    auto found = std::find_if(attributes_.begin(), attributes_.end(), [&](const XmlAttribute& a) { return a.name == name; });
    if (found != attributes_.end())
        found->value = std::move(value);
    else
        attributes_.push_back({std::move(name), std::move(value)});
}

// Searches direct children only and returns the first match, or null. The pointer refers to the
// element held in children_, not to a copy.
const XmlElement* XmlElement::child(std::string_view name) const
{
    auto found = std::find_if(children_.begin(), children_.end(), [&](const XmlElement& c) { return c.name_ == name; });
    return found == children_.end() ? nullptr : &*found;
}

XmlElement* XmlElement::child(std::string_view name)
{
    return const_cast<XmlElement*>(std::as_const(*this).child(name));
}

std::vector<const XmlElement*> XmlElement::children(std::string_view name) const
{
    std::vector<const XmlElement*> out;
    for (const XmlElement& c : children_)
        if (c.name_ == name)
            out.push_back(&c);
    return out;
}

XmlElement& XmlElement::appendChild(XmlElement child)
{
    children_.push_back(std::move(child));
    return children_.back();
}

std::string XmlElement::toString() const
{
    std::string out;
    write(*this, out, Scope{});
    return out;
}

}  // namespace rt
