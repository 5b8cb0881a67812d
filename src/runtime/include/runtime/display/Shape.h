#pragma once

#include "runtime/display/DisplayObject.h"

#include <memory>
#include <string>
#include <string_view>

namespace rt {

// Vector art read once from an SVG document, drawn in the document's own user
// units whatever its width, height or viewBox say. Shapes that show the same art
// share one.
class VectorArt {
public:
    // The art of `svg`, or nullptr when it does not parse (the reason goes to
    // `error` when given). No external file is ever loaded.
    static std::shared_ptr<const VectorArt> fromSvg(std::string_view svg, std::string* error = nullptr);
    ~VectorArt();
    VectorArt(const VectorArt&) = delete;
    VectorArt& operator=(const VectorArt&) = delete;

    // The drawn area, strokes included.
    Rect bounds() const { return bounds_; }
    // True when the art draws a non-transparent pixel around `point`.
    bool covers(Point point) const;
    void paint(detail::PaintContext& ctx) const;

private:
    struct Impl;
    VectorArt(std::unique_ptr<Impl> impl, Rect bounds);
    std::unique_ptr<Impl> impl_;
    Rect bounds_;
};

// A display object that shows vector art.
class Shape : public DisplayObject {
public:
    explicit Shape(std::shared_ptr<const VectorArt> art = nullptr) : art_(std::move(art)) {}

    const std::shared_ptr<const VectorArt>& art() const { return art_; }
    void setArt(std::shared_ptr<const VectorArt> art) { change(art_, art); }

    void paintContent(detail::PaintContext& ctx) const override;
    // Hits where the art draws, not on the transparent parts of its bounds.
    bool hitContent(Point local) const override;
    Rect contentBounds() const override;

private:
    std::shared_ptr<const VectorArt> art_;
};

using ShapePtr = std::shared_ptr<Shape>;

}  // namespace rt
