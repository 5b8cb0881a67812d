#include "runtime/display/Shape.h"

#include "base/PaintContext.h"

#include <QImage>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace rt {

struct VectorArt::Impl {
    // Drawing changes the renderer's state (its animation clock), not the art.
    mutable QSvgRenderer renderer;
    QRectF userSpace;  // the viewBox, drawn onto itself
};

VectorArt::VectorArt(std::unique_ptr<Impl> impl, Rect bounds) : impl_(std::move(impl)), bounds_(bounds) {}

VectorArt::~VectorArt() = default;

std::shared_ptr<const VectorArt> VectorArt::fromSvg(std::string_view svg, std::string* error)
{
    const QByteArray bytes(svg.data(), static_cast<qsizetype>(svg.size()));
    // The renderer says nothing of why a document fails; the XML reader does. It
    // also turns away what could reach outside: entities and linked pictures.
    QXmlStreamReader check(bytes);
    while (!check.atEnd()) {
        const auto token = check.readNext();
        if (token == QXmlStreamReader::DTD) {
            check.raiseError(QStringLiteral("a document type declaration is not accepted"));
        } else if (token == QXmlStreamReader::StartElement && check.name() == u"image") {
            const auto href = check.attributes().hasAttribute(QStringLiteral("href"))
                                  ? check.attributes().value(QStringLiteral("href"))
                                  : check.attributes().value(QStringLiteral("http://www.w3.org/1999/xlink"), QStringLiteral("href"));
            if (!href.trimmed().startsWith(u"data:"))
                check.raiseError(QStringLiteral("an <image> must hold its picture (a data: address)"));
        }
    }
    if (check.hasError()) {
        if (error)
            *error = "line " + std::to_string(check.lineNumber()) + ": " + check.errorString().toStdString();
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    if (!impl->renderer.load(bytes)) {
        if (error)
            *error = "not an SVG document";
        return nullptr;
    }
    impl->userSpace = impl->renderer.viewBoxF();
    const QRectF drawn = impl->renderer.boundsOnElement(QString());  // no id: the whole document
    const Rect bounds{drawn.x(), drawn.y(), drawn.width(), drawn.height()};
    return std::shared_ptr<const VectorArt>(new VectorArt(std::move(impl), bounds));
}

void VectorArt::paint(detail::PaintContext& ctx) const
{
    impl_->renderer.render(&ctx.painter(), impl_->userSpace);
}

bool VectorArt::covers(Point point) const
{
    if (!bounds_.contains(point))
        return false;
    // Draw the one pixel centred on the point and look at its alpha.
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    pixel.fill(Qt::transparent);
    {
        QPainter painter(&pixel);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.translate(0.5 - point.x, 0.5 - point.y);
        impl_->renderer.render(&painter, impl_->userSpace);
    }
    return qAlpha(pixel.pixel(0, 0)) > 0;
}

void Shape::paintContent(detail::PaintContext& ctx) const
{
    if (art_)
        art_->paint(ctx);
}

bool Shape::hitContent(Point local) const
{
    return art_ && art_->covers(local);
}

Rect Shape::contentBounds() const
{
    return art_ ? art_->bounds() : Rect{};
}

}  // namespace rt
