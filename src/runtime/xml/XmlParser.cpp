/*
 * Reads XML text into an element tree with Qt's stream reader and returns either the root or a
 * message with line and column. A start tag pushes an element on the path of open ones, text goes
 * to the innermost, and an end tag moves the finished element into its parent, or into the result
 * once the path is empty. Errors raised here end the loop just as Qt's own syntax errors do.
 */
#include "runtime/xml/XmlParser.h"

#include <QByteArray>
#include <QXmlStreamReader>

#include <vector>

namespace rt {
namespace {

// Also bounds the recursion when a parsed tree is written: level 256 is accepted, level 257
// refused.
constexpr std::size_t kMaxDepth = 256;

std::string toStd(QStringView s) { return s.toString().toStdString(); }

XmlElement startElement(const QXmlStreamReader& reader)
{
    XmlElement element(toStd(reader.qualifiedName()), toStd(reader.namespaceUri()));
    // Qt reports namespace declarations apart from the attributes. Stored as attributes, they are
    // written back by toString with their prefixes.
    for (const QXmlStreamNamespaceDeclaration& ns : reader.namespaceDeclarations()) {
        const std::string prefix = toStd(ns.prefix());
        element.setAttribute(prefix.empty() ? "xmlns" : "xmlns:" + prefix, toStd(ns.namespaceUri()));
    }
    for (const QXmlStreamAttribute& a : reader.attributes())
        element.setAttribute(toStd(a.qualifiedName()), toStd(a.value()));
    return element;
}

}  // namespace

XmlParseResult parseXml(std::string_view text)
{
    // Nothing is copied here, so the text must stay alive while the reader runs.
    const QByteArray bytes = QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size()));
    QXmlStreamReader reader(bytes);
    std::vector<XmlElement> open;  // the path from the root to the element being read
    std::optional<XmlElement> root;

    while (!reader.atEnd() && !reader.hasError()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            reader.raiseError(QStringLiteral("document type declarations are not accepted"));
            break;
        case QXmlStreamReader::EntityReference:
            reader.raiseError(QStringLiteral("entity references are not accepted"));
            break;
        case QXmlStreamReader::StartElement:
            if (open.size() == kMaxDepth) {
                reader.raiseError(QStringLiteral("elements nested too deeply"));
                break;
            }
            open.push_back(startElement(reader));
            break;
        case QXmlStreamReader::Characters:
            // Blank text between tags is dropped, but a blank CDATA section is kept.
            if (!open.empty() && (reader.isCDATA() || !reader.isWhitespace()))
                open.back().appendText(toStd(reader.text()));
            break;
        case QXmlStreamReader::EndElement: {
            // Qt reports an end tag only for an element it has started, so the path is not empty
            // here.
            XmlElement done = std::move(open.back());
            open.pop_back();
            if (open.empty())
                root = std::move(done);
            else
                open.back().appendChild(std::move(done));
            break;
        }
        default:
            break;  // declaration, comments, processing instructions
        }
    }
    if (reader.hasError()) {
        return {std::nullopt, "line " + std::to_string(reader.lineNumber()) + ", column " +
                                  std::to_string(reader.columnNumber()) + ": " + reader.errorString().toStdString()};
    }
    if (!root)
        return {std::nullopt, "no root element"};
    return {std::move(root), {}};
}

}  // namespace rt
