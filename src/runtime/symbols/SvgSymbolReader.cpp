/*
 * Turns an SVG document into a SymbolDefinition: a list of children plus a timeline that places
 * them frame by frame. The text is first parsed into a Node tree; the canvas size and the shared
 * definitions are then read from it, because each piece of art is written out with both. After
 * that the tree is walked: unnamed art is merged into shapes, while texts, symbol references and
 * elements with an id become children, a named group being read recursively as a symbol of its
 * own. Input that breaks the rules ends the read with a SymbolError naming the file and line.
 */
#include "runtime/symbols/SvgSymbolReader.h"

#include "runtime/base/SymbolError.h"
#include "runtime/symbols/SvgTransform.h"

#include <QColor>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <map>
#include <set>

namespace rt {
namespace {

const QString kSvgNs = QStringLiteral("http://www.w3.org/2000/svg");
const QString kXlinkNs = QStringLiteral("http://www.w3.org/1999/xlink");
const QString kXmlNs = QStringLiteral("http://www.w3.org/XML/1998/namespace");

// The properties that structuring groups (the root, frames, named groups) hand down
// to what they hold, as SVG inheritance would.
const std::set<QString> kInheritedProperties = {
    "fill", "fill-opacity", "fill-rule", "stroke", "stroke-width", "stroke-opacity", "stroke-linecap",
    "stroke-linejoin", "stroke-miterlimit", "stroke-dasharray", "stroke-dashoffset", "color", "visibility",
    "font-family", "font-size", "font-weight", "font-style", "text-anchor", "text-align", "text-decoration",
    "letter-spacing"};

using Properties = std::map<QString, QString>;

// The parsed document: elements with their attributes, and text.
struct Node {
    QString name;  // local name; empty for text
    QString namespaceUri;
    QXmlStreamAttributes attributes;
    QString text;
    std::vector<Node> children;
    qint64 line = 0;

    bool isElement() const { return !name.isEmpty(); }
    // Foreign elements (an editor's own) and those that draw nothing.
    bool isIgnored() const
    {
        // Text nodes count as ignored too, which skips the whitespace between elements; code that
        // wants text must test isElement first. An element without a namespace is taken as SVG.
        return !isElement() || (!namespaceUri.isEmpty() && namespaceUri != kSvgNs) || name == u"metadata" ||
               name == u"title" || name == u"desc";
    }
    // The empty namespace keeps prefixed attributes apart, so an editor's own prefixed id is not
    // taken for the element's id. A missing attribute reads as an empty string.
    QString attribute(const QString& attributeName) const { return attributes.value(QString(), attributeName).toString(); }
    QString id() const { return attribute(QStringLiteral("id")); }
    // A style declaration, else the presentation attribute of that name.
    QString property(const QString& propertyName) const
    {
        const auto declarations = attribute(QStringLiteral("style")).split(u';', Qt::SkipEmptyParts);
        for (const auto& declaration : declarations) {
            // With style="fill:red; stroke : blue", asking for stroke trims both sides of the
            // colon and gives "blue". A declaration without a name before its colon is passed
            // over.
            const auto colon = declaration.indexOf(u':');
            if (colon > 0 && declaration.left(colon).trimmed() == propertyName)
                return declaration.mid(colon + 1).trimmed();
        }
        return attribute(propertyName);
    }
};

// Works on its own copy of the outer properties, so what one container sets does not reach its
// siblings. A property the container leaves out keeps the outer value.
Properties inheritedBy(const Node& container, Properties outer)
{
    for (const auto& name : kInheritedProperties)
        if (const QString value = container.property(name); !value.isEmpty())
            outer[name] = value;
    return outer;
}

// What a structuring container gives its content: the transform into the clip's
// space and the inherited properties.
struct Scope {
    Matrix transform;
    Properties style;
};

class Reader {
public:
    Reader(std::string className, std::string fileName) : className_(std::move(className)), fileName_(std::move(fileName)) {}

    // The tree must outlive the whole read, since definitions_ holds pointers into it. readCanvas
    // and collectDefinitions have to come before readBody, because art() uses what they store.
    SymbolDefinition read(const std::string& document)
    {
        const Node root = parse(QByteArray::fromStdString(document));
        if (root.name != u"svg")
            fail(root.line, "the root element is <" + root.name.toStdString() + ">, not <svg>");
        readCanvas(root);
        collectDefinitions(root);
        return readBody(root, className_, inheritedBy(root, {}));
    }

private:
    // Does not return, which is why flag and autoSize can end on a call to it without a return
    // value.
    [[noreturn]] void fail(qint64 line, const std::string& reason) const
    {
        throw SymbolError("readSvgSymbol: " + fileName_ + ": line " + std::to_string(line) + ": " + reason);
    }

    // Keeps the elements still open on a stack. An element is moved into its parent when its end
    // tag comes, so for <svg><g/></svg> the stack grows to svg, g; then g goes into svg, and svg,
    // the last one out, becomes the root.
    Node parse(const QByteArray& bytes) const
    {
        QXmlStreamReader xml(bytes);
        std::vector<Node> open;
        Node root;
        while (!xml.atEnd()) {
            switch (xml.readNext()) {
            case QXmlStreamReader::StartElement:
                open.push_back({xml.name().toString(), xml.namespaceUri().toString(), xml.attributes(), {}, {}, xml.lineNumber()});
                break;
            case QXmlStreamReader::EndElement: {
                Node done = std::move(open.back());
                open.pop_back();
                if (open.empty())
                    root = std::move(done);
                else
                    open.back().children.push_back(std::move(done));
                break;
            }
            // Text outside the root element has no parent to go to and is dropped. Inside it,
            // whitespace is kept as well, since it can matter in a <text>.
            case QXmlStreamReader::Characters:
                if (!open.empty())
                    open.back().children.push_back({{}, {}, {}, xml.text().toString(), {}, xml.lineNumber()});
                break;
            case QXmlStreamReader::DTD:
                // Entities could pull in files or blow up in size: the art needs none.
                fail(xml.lineNumber(), "a document type declaration is not accepted");
            default:
                break;
            }
        }
        // atEnd is also true after an error, so malformed input leaves the loop early with an
        // incomplete root. This check must come before the root is used.
        if (xml.hasError())
            fail(xml.lineNumber(), xml.errorString().toStdString());
        return root;
    }

    double number(const QString& text, qint64 line, const std::string& what) const
    {
        QString digits = text.trimmed();
        if (digits.endsWith(u"px"))
            digits.chop(2);
        bool ok = false;
        const double value = digits.toDouble(&ok);
        if (!ok || !std::isfinite(value))
            fail(line, what + " '" + text.toStdString() + "' is not a number of design units");
        return value;
    }

    // Spaces and commas both separate, so "0,0 100 50" gives four values. Empty text gives an
    // empty list rather than an error, so callers check the count.
    std::vector<double> numbers(const QString& text, qint64 line, const std::string& what) const
    {
        std::vector<double> values;
        for (const auto& part : text.split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts))
            values.push_back(number(part, line, what));
        return values;
    }

    // Coordinates are design units: a viewBox, when there is one, must not rescale.
    void readCanvas(const Node& root)
    {
        const QString viewBox = root.attribute(QStringLiteral("viewBox"));
        const QString width = root.attribute(QStringLiteral("width")), height = root.attribute(QStringLiteral("height"));
        if (!width.isEmpty() && !height.isEmpty()) {
            width_ = number(width, root.line, "width");
            height_ = number(height, root.line, "height");
        }
        // With width 100 and height 50, the viewBox "0 0 100 50" passes, but "0 0 200 100" would
        // halve the art and is refused. When width or height is missing, the viewBox alone gives
        // the size.
        if (!viewBox.isEmpty()) {
            const auto box = numbers(viewBox, root.line, "viewBox");
            const bool sized = !width.isEmpty() && !height.isEmpty();
            if (box.size() != 4 || box[0] != 0 || box[1] != 0 || (sized && (box[2] != width_ || box[3] != height_)))
                fail(root.line, "the viewBox must be \"0 0 width height\", the symbol's size in design units");
            width_ = box[2];
            height_ = box[3];
        }
        // Catches the case where neither source gave a size, as both fields then still hold 0.
        if (width_ <= 0 || height_ <= 0)
            fail(root.line, "the <svg> element needs a width and a height in design units");
    }

    void collectDefinitions(const Node& node)
    {
        for (const auto& child : node.children) {
            if (child.isIgnored())
                continue;
            if (child.name == u"defs" || child.name == u"style")
                definitions_.push_back(&child);
            else
                collectDefinitions(child);
        }
    }

    // Gives the element's own transform only; callers join it to the outer one with followedBy,
    // own transform first.
    Matrix transformOf(const Node& node) const
    {
        const QString text = node.attribute(QStringLiteral("transform"));
        const auto matrix = parseSvgTransform(text.toStdString());
        if (!matrix)
            fail(node.line, "the transform '" + text.toStdString() + "' does not parse");
        return *matrix;
    }

    // A display object moves, scales and rotates; it cannot skew.
    Matrix placement(const Matrix& m, const Node& node) const
    {
        // The axes (a, b) and (c, d) stay perpendicular under moving, scaling and rotating, so
        // their dot product must be near zero. A skewX(45) has a=1, b=0, c=1, d=1 and a dot
        // product of 1, so it fails. Multiplying the tolerance by the squared scale makes the test
        // equally strict for large and small matrices.
        const double scale = std::max({std::abs(m.a), std::abs(m.b), std::abs(m.c), std::abs(m.d), 1e-9});
        if (std::abs(m.a * m.c + m.b * m.d) > 1e-6 * scale * scale)
            fail(node.line, "<" + node.name.toStdString() + "> '" + node.id().toStdString() +
                                "' is skewed; a child of a symbol can only move, scale and rotate");
        return m;
    }

    // A missing opacity means fully opaque. Numbers out of range are clamped, so 1.5 becomes 1,
    // but text that is not a number fails.
    double alphaOf(const Node& node) const
    {
        const QString opacity = node.property(QStringLiteral("opacity"));
        return opacity.isEmpty() ? 1.0 : std::clamp(number(opacity, node.line, "opacity"), 0.0, 1.0);
    }

    // withTransform affects the top node only: it is false when the node's transform already sits
    // in its placement and would otherwise apply twice. Nodes further down keep theirs.
    void writeNode(QXmlStreamWriter& out, const Node& node, bool withTransform) const
    {
        // Must come before the isIgnored test, which is true for text as well and would drop it.
        if (!node.isElement()) {
            out.writeCharacters(node.text);
            return;
        }
        if (node.isIgnored())
            return;
        // Written in the SVG namespace whatever the source had, so elements that came without a
        // namespace still count as SVG in the new document.
        out.writeStartElement(kSvgNs, node.name);
        for (const auto& attribute : node.attributes) {
            // Attributes in an editor's own namespaces are left out; plain, xlink and xml ones are
            // kept, the last for xml:space.
            const auto ns = attribute.namespaceUri();
            const bool known = ns.isEmpty() || ns == kXlinkNs || ns == kXmlNs;
            if (known && (withTransform || attribute.qualifiedName() != u"transform"))
                out.writeAttribute(attribute);
        }
        for (const auto& child : node.children)
            if (child.name != u"defs" && child.name != u"style")  // every piece of art has them all already
                writeNode(out, child, true);
        out.writeEndElement();
    }

    // Art as a document of its own: the symbol's definitions, then the nodes inside
    // a group that carries what they inherit. Nullptr when it draws nothing.
    std::shared_ptr<const VectorArt> art(const std::vector<const Node*>& nodes, const Properties& style, bool withTransform) const
    {
        QString document;
        QXmlStreamWriter out(&document);
        // Both namespaces are declared before the first element so that they land on <svg> and the
        // writer need not invent prefixes further down.
        out.writeDefaultNamespace(kSvgNs);
        out.writeNamespace(kXlinkNs, QStringLiteral("xlink"));
        out.writeStartElement(kSvgNs, QStringLiteral("svg"));
        out.writeAttribute(QStringLiteral("width"), QString::number(width_));
        out.writeAttribute(QStringLiteral("height"), QString::number(height_));
        for (const Node* definition : definitions_)
            writeNode(out, *definition, true);
        out.writeStartElement(kSvgNs, QStringLiteral("g"));
        // The inherited values go on the wrapping group as one style, such as
        // "fill:red;stroke-width:2". Being on a parent, they give way to what a node sets for
        // itself.
        QStringList declarations;
        for (const auto& [name, value] : style)
            declarations << name + u':' + value;
        if (!declarations.isEmpty())
            out.writeAttribute(QStringLiteral("style"), declarations.join(u';'));
        for (const Node* node : nodes)
            writeNode(out, *node, withTransform);
        // Closes the group and the <svg>, which are both still open here.
        out.writeEndDocument();

        std::string error;
        auto result = VectorArt::fromSvg(document.toStdString(), &error);
        // The error is reported at the first node, so nodes must not be empty; both callers see to
        // that.
        if (!result)
            fail(nodes.front()->line, "the art does not draw: " + error);
        return result->bounds().isEmpty() ? nullptr : result;
    }

    // What readItems gathers for one symbol before its timeline is built. Each entry puts one
    // child on one frame, its placement naming the child by index in definition.children; named
    // finds that index by the child's name. lastFrame starts at 1, so a symbol without frame
    // groups still has one frame.
    struct Body {
        struct Entry {
            int frame;  // 0: every frame
            MovieClip::Placement placement;
            qint64 line;
        };
        SymbolDefinition definition;
        std::vector<Entry> entries;
        std::map<std::string, std::size_t> named;
        int lastFrame = 1;
    };

    // The children of the root or of a named group, as a symbol of their own.
    std::shared_ptr<const SymbolDefinition> readBodyShared(const Node& container, std::string className, Properties style)
    {
        return std::make_shared<const SymbolDefinition>(readBody(container, std::move(className), std::move(style)));
    }

    SymbolDefinition readBody(const Node& container, std::string className, Properties style)
    {
        Body body;
        body.definition.className = std::move(className);
        // Starts from the identity matrix, so a named group's content is held in the group's own
        // space; readChild puts the group's transform into its placement instead.
        readItems(container, {Matrix(), std::move(style)}, 0, body);
        // Has to run before the timeline is built, because the timeline takes copies of the
        // placements.
        fitAutoSizedFields(body);
        auto timeline = std::make_shared<MovieClip::Timeline>(body.lastFrame);
        // Entries are in document order, so each frame keeps the drawing order of the file. With a
        // background on frame 0, an icon on frame 2 and lastFrame 3, frames 1 and 3 hold the
        // background and frame 2 holds background, then icon.
        for (int frame = 1; frame <= body.lastFrame; ++frame)
            for (const auto& entry : body.entries)
                if (entry.frame == 0 || entry.frame == frame)
                    (*timeline)[frame - 1].push_back(entry.placement);
        body.definition.timeline = std::move(timeline);
        // A member of a local is not moved on return by itself; without std::move the definition
        // would be copied.
        return std::move(body.definition);
    }

    // An auto-sized field moves when it fits itself to its text (keeping its right
    // edge, say). Fitting here puts the moved box into every placement, so the
    // timeline keeps the field where the art shows it.
    static void fitAutoSizedFields(Body& body)
    {
        // The new sizes wait here until the placements have been probed. A field on several frames
        // has one entry for each, and every probe must start from the same original box.
        std::map<std::size_t, Rect> fitted;
        for (auto& entry : body.entries) {
            const auto* field = std::get_if<TextFieldDefinition>(&body.definition.children[entry.placement.instance].content);
            if (!field || field->autoSize == TextAutoSize::None)
                continue;
            const TextFieldPtr probe = field->make(entry.placement.matrix);
            entry.placement.matrix = probe->matrix();
            fitted[entry.placement.instance] = probe->contentBounds();
        }
        for (const auto& [instance, box] : fitted) {
            auto& field = std::get<TextFieldDefinition>(body.definition.children[instance].content);
            field.width = box.width;
            field.height = box.height;
        }
    }

    // "3" gives 3; "0", "1.5" and an empty value fail. Frame 0 has to stay out of reach of the
    // document because it stands for every frame in an entry.
    int frameNumber(const Node& group) const
    {
        bool ok = false;
        const int frame = group.attribute(QStringLiteral("data-frame")).trimmed().toInt(&ok);
        if (!ok || frame < 1)
            fail(group.line, "data-frame must be a frame number from 1");
        return frame;
    }

    // Walks one container, with frame 0 for content shown on every frame. A frame group is not a
    // child itself: its items are read into the same body with its transform and style added to
    // the scope. Other items are merged as art or passed to readChild.
    void readItems(const Node& container, const Scope& scope, int frame, Body& body)
    {
        std::vector<const Node*> pendingArt;  // unnamed art in a row becomes one shape
        auto flushArt = [&] {
            if (pendingArt.empty())
                return;
            // The nodes keep their own transforms inside the art, so the placement holds only the
            // scope's. Alpha is 1 because any opacity is still in the markup. Art that draws
            // nothing is left out without an error.
            if (auto shape = art(pendingArt, scope.style, true))
                add(body, {{}, 1, std::move(shape)}, placement(scope.transform, *pendingArt.front()), frame, *pendingArt.front());
            pendingArt.clear();
        };
        for (const auto& node : container.children) {
            if (node.isIgnored() || node.name == u"defs" || node.name == u"style")
                continue;
            const bool frameGroup = node.name == u"g" && node.attributes.hasAttribute(QStringLiteral("data-frame"));
            const bool symbol = node.name == u"g" && node.attributes.hasAttribute(QStringLiteral("data-symbol"));
            // Applies within one body only. A named group inside a frame group is read by readBody
            // from frame 0 again, so it may have frames of its own.
            if (frameGroup && frame != 0)
                fail(node.line, "a frame group inside a frame group");
            // A plain group without an id is art as a whole: elements with an id inside it are
            // drawn but do not become children. Text and symbol references become children even
            // without an id.
            if (!frameGroup && !symbol && node.name != u"text" && node.id().isEmpty()) {
                pendingArt.push_back(&node);
                continue;
            }
            // Closes the run of art before the next item so that drawing order is kept: rect,
            // circle, a named group and a path give a shape of the first two, the group, then a
            // second shape.
            flushArt();
            if (frameGroup) {
                const int number = frameNumber(node);
                body.lastFrame = std::max(body.lastFrame, number);
                readItems(node, {transformOf(node).followedBy(scope.transform), inheritedBy(node, scope.style)}, number, body);
            } else {
                readChild(node, scope, frame, body);
            }
        }
        // Art at the end of the container has no later item to flush it.
        flushArt();
    }

    // Makes one child from a text, a symbol reference, a named group or a named piece of art.
    // data-symbol must be tested before the plain group, since both are <g> elements.
    void readChild(const Node& node, const Scope& scope, int frame, Body& body)
    {
        const std::string name = node.id().toStdString();
        const Matrix own = transformOf(node).followedBy(scope.transform);
        if (node.name == u"text") {
            // The field starts at the corner of its box, which lies in the element's own space, so
            // the move to that corner comes first. With data-box "5 5 100 20" and scale(2), the
            // field's origin lands at 10, 10.
            auto [field, box] = textField(node, scope.style);
            add(body, {name, alphaOf(node), std::move(field)}, placement(Matrix::translation(box.x, box.y).followedBy(own), node),
                frame, node);
        } else if (node.name == u"g" && node.attributes.hasAttribute(QStringLiteral("data-symbol"))) {
            // Only the form of the name is checked; the reference is stored by name and not looked
            // up here.
            const std::string referenced = node.attribute(QStringLiteral("data-symbol")).trimmed().toStdString();
            if (!isSymbolClassName(referenced))
                fail(node.line, "data-symbol '" + referenced + "' is not a symbol class name");
            add(body, {name, alphaOf(node), SymbolReference{referenced}}, placement(own, node), frame, node);
        } else if (node.name == u"g") {
            // A group "title" in the symbol "Menu" is read as "Menu.title". Its own opacity goes
            // to alphaOf because the group element itself is not written into any art.
            auto group = readBodyShared(node, body.definition.className + "." + name, inheritedBy(node, scope.style));
            add(body, {name, alphaOf(node), std::move(group)}, placement(own, node), frame, node);
        } else {
            // The node's transform is left out of the art because the placement carries it. Its
            // opacity stays in the markup, so alpha must be 1 or it would apply twice. Unlike
            // unnamed art, a named child that draws nothing is an error, as its name would be
            // lost.
            auto shape = art({&node}, scope.style, false);
            if (!shape)
                fail(node.line, "'" + name + "' draws nothing");
            add(body, {name, 1, std::move(shape)}, placement(own, node), frame, node);
        }
    }

    // A named child on several frames is one instance, made from its first frame.
    void add(Body& body, ChildDefinition child, const Matrix& matrix, int frame, const Node& node) const
    {
        auto& children = body.definition.children;
        // An index equal to the size means a new child. Unnamed children keep it and so get a new
        // instance each time.
        std::size_t index = children.size();
        if (!child.name.empty()) {
            if (auto found = body.named.find(child.name); found != body.named.end()) {
                index = found->second;
                if (children[index].content.index() != child.content.index())
                    fail(node.line, "'" + child.name + "' is " + kindName(children[index]) + " on one frame and " +
                                        kindName(child) + " on another");
                // Frame 0 clashes with any other frame, since it covers them all: "ball" on frames
                // 1 and 2 is accepted, but "ball" on frame 0 and frame 2 is not.
                for (const auto& entry : body.entries)
                    if (entry.placement.instance == index && (entry.frame == frame || entry.frame == 0 || frame == 0))
                        fail(node.line, "two children named '" + child.name + "' on one frame (the other at line " +
                                            std::to_string(entry.line) + ")");
            } else {
                body.named.emplace(child.name, index);
            }
        }
        // For a name seen before, the new content is dropped and only its matrix is used: "ball"
        // at x 0 on frame 1 and x 50 on frame 2 gives one child with two placements.
        if (index == children.size())
            children.push_back(std::move(child));
        body.entries.push_back({frame, {index, matrix}, node.line});
    }

    static std::string kindName(const ChildDefinition& child)
    {
        // The order must match the alternatives of the content variant, and a new alternative
        // needs an entry here, or the index runs past the array.
        static const char* names[] = {"a shape", "a text field", "a symbol", "a group"};
        return names[child.content.index()];
    }

    // Returns the field with its box; the size is already in the field, and the caller uses the
    // box for its position. Properties that are not set leave the defaults of TextFormat.
    std::pair<TextFieldDefinition, Rect> textField(const Node& node, const Properties& outer) const
    {
        const QString boxText = node.attribute(QStringLiteral("data-box"));
        const auto box = numbers(boxText, node.line, "data-box");
        if (box.size() != 4 || box[2] < 0 || box[3] < 0)
            fail(node.line, "a <text> needs data-box=\"x y width height\"");
        const Properties style = inheritedBy(node, outer);
        auto value = [&](const char* name) {
            const auto found = style.find(QString::fromLatin1(name));
            return found == style.end() ? QString() : found->second;
        };

        TextFieldDefinition field;
        field.width = box[2];
        field.height = box[3];
        TextFormat& format = field.format;
        // Takes the first family of the list without quotes: "'Open Sans', sans-serif" gives Open
        // Sans. Splitting an empty string still yields one empty part, so first() has something to
        // return.
        if (const QString family = value("font-family").split(u',').first().trimmed().remove(u'\'').remove(u'"');
            !family.isEmpty())
            format.font = family.toStdString();
        if (const QString size = value("font-size"); !size.isEmpty())
            format.size = number(size, node.line, "font-size");
        const QString weight = value("font-weight");
        // Words such as "normal" convert to 0 and so are not bold; "700" is.
        format.bold = weight == u"bold" || weight == u"bolder" || weight.toInt() >= 600;
        format.italic = value("font-style") == u"italic" || value("font-style") == u"oblique";
        format.underline = value("text-decoration").contains(u"underline");
        // A missing fill or "none" is no valid colour and leaves the default. The mask removes the
        // alpha byte that rgb() puts on top, so #ff8000 becomes 0xFF8000.
        if (const QColor color(value("fill")); color.isValid())
            format.color = color.rgb() & 0xFFFFFFu;
        if (const QString spacing = value("letter-spacing"); !spacing.isEmpty() && spacing != u"normal")
            format.letterSpacing = number(spacing, node.line, "letter-spacing");
        // text-align wins over text-anchor when both are set, and a name that is not known falls
        // back to left.
        const QString align = value("text-align").isEmpty() ? value("text-anchor") : value("text-align");
        format.align = textAlignNamed(align.toStdString()).value_or(TextAlign::Left);
        if (const QString leading = node.attribute(QStringLiteral("data-leading")); !leading.isEmpty())
            format.leading = number(leading, node.line, "data-leading");

        field.multiline = flag(node, "data-multiline");
        field.wordWrap = flag(node, "data-wordwrap");
        field.autoSize = autoSize(node);
        field.text = textContent(node);
        return {field, Rect{box[0], box[1], box[2], box[3]}};
    }

    bool flag(const Node& node, const char* name) const
    {
        const QString value = node.attribute(QString::fromLatin1(name)).trimmed();
        if (value.isEmpty() || value == u"false")
            return false;
        if (value == u"true")
            return true;
        fail(node.line, std::string(name) + " must be true or false");
    }

    TextAutoSize autoSize(const Node& node) const
    {
        const QString value = node.attribute(QStringLiteral("data-autosize")).trimmed();
        if (value.isEmpty() || value == u"none")
            return TextAutoSize::None;
        if (value == u"left")
            return TextAutoSize::Left;
        if (value == u"center")
            return TextAutoSize::Center;
        if (value == u"right")
            return TextAutoSize::Right;
        fail(node.line, "data-autosize must be none, left, center or right");
    }

    // The default text: whitespace collapsed as SVG shows it, unless preserved; a
    // <tspan> placed on its own (x, y or dy, as editors write lines) starts a line.
    static std::string textContent(const Node& text)
    {
        const bool preserve = text.attributes.value(kXmlNs, QStringLiteral("space")) == u"preserve";
        QStringList lines{QString()};
        // A lambda cannot name itself, so it is passed in as self to go down into nested <tspan>
        // elements. Elements of other kinds are skipped with their text.
        auto walk = [&](auto&& self, const Node& node) -> void {
            for (const auto& child : node.children) {
                if (!child.isElement()) {
                    lines.back() += child.text;
                } else if (child.name == u"tspan") {
                    const bool ownLine = child.attributes.hasAttribute(QStringLiteral("x")) ||
                                         child.attributes.hasAttribute(QStringLiteral("y")) ||
                                         child.attributes.hasAttribute(QStringLiteral("dy"));
                    // A line that holds only whitespace so far is reused, so the first placed
                    // <tspan> does not leave a blank line above it. Two <tspan> elements with an
                    // x, "One" and "Two", give "One\nTwo".
                    if (ownLine && !lines.back().trimmed().isEmpty())
                        lines.append(QString());
                    self(self, child);
                }
            }
        };
        walk(walk, text);
        // Done once the lines are complete, as collapsing each piece would lose the space between
        // "One " and a following <tspan>.
        if (!preserve)
            for (auto& line : lines)
                line = line.simplified();
        return lines.join(u'\n').toStdString();
    }

    std::string className_;
    std::string fileName_;
    // Both stay 0 until readCanvas sets them, then go on the <svg> of each art document.
    double width_ = 0;
    double height_ = 0;
    std::vector<const Node*> definitions_;  // <defs> and <style>, carried into every piece of art
};

}  // namespace

// Uses a new Reader for each call, since definitions_ only grows. fileName appears only in error
// messages; className names the result and begins the names of its groups.
SymbolDefinition readSvgSymbol(const std::string& className, const std::string& fileName, const std::string& document)
{
    return Reader(className, fileName).read(document);
}

}  // namespace rt
