#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

struct XmlAttribute {
    std::string name;  // qualified, as written ("xml:lang", "id")
    std::string value;
};

// One element of a small XML tree: its name, attributes, character data and child
// elements. Character data is kept as one text per element (plain text and CDATA
// joined in document order); where it sat between the children is not kept.
// Namespace declarations are ordinary attributes named "xmlns" or "xmlns:<prefix>".
class XmlElement {
public:
    // `name` is qualified ("app:label"); its local name is the part after the colon.
    explicit XmlElement(std::string name, std::string namespaceUri = {});

    const std::string& name() const { return name_; }
    const std::string& localName() const { return localName_; }
    const std::string& namespaceUri() const { return namespaceUri_; }

    const std::vector<XmlAttribute>& attributes() const { return attributes_; }
    // The value of the attribute with that qualified name, or nothing.
    std::optional<std::string> attribute(std::string_view name) const;
    // Replaces the attribute's value, or appends it when it is not there.
    void setAttribute(std::string name, std::string value);

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    void appendText(std::string_view text) { text_.append(text); }

    const std::vector<XmlElement>& children() const { return children_; }
    std::vector<XmlElement>& children() { return children_; }
    // The first child with that qualified name, or nullptr. Pointers into the tree
    // stay valid until a child is added to or removed from the same element.
    const XmlElement* child(std::string_view name) const;
    XmlElement* child(std::string_view name);
    // Every child with that qualified name, in document order.
    std::vector<const XmlElement*> children(std::string_view name) const;
    // Appends `child` and gives the stored copy.
    XmlElement& appendChild(XmlElement child);

    // The element as well-formed XML: special characters escaped, and a namespace
    // declaration added where the element's namespace is not already in scope.
    std::string toString() const;

private:
    std::string name_;
    std::string localName_;
    std::string namespaceUri_;
    std::vector<XmlAttribute> attributes_;
    std::string text_;
    std::vector<XmlElement> children_;
};

}  // namespace rt
