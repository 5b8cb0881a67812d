/*
 * Value types for 2D geometry in doubles, with a rectangle's bottom at y + height. A Matrix
 * carries points and rectangles from one space to another: followedBy() chains two of them,
 * inverted() gives the way back, and mapRect() sends a Rect's corners through map(). The functions
 * leave their operands unchanged and return new values, so calls share no state.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace rt {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    double length() const { return std::hypot(x, y); }
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    // Compares the fields exactly, so two empty rectangles at different places are not equal; use
    // isEmpty() to ask about emptiness.
    bool operator==(const Rect&) const = default;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    // Right and bottom edges are outside, as for pixels.
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }

    // The smallest rectangle holding both; an empty rectangle adds nothing.
    Rect united(const Rect& o) const
    {
        // Without these tests an empty rectangle's position would still stretch the result: {}
        // united with {10, 10, 5, 5} would give {0, 0, 15, 15}.
        if (isEmpty())
            return o;
        if (o.isEmpty())
            return *this;
        const double l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }

    Rect intersected(const Rect& o) const
    {
        const double l = std::max(x, o.x), t = std::max(y, o.y);
        const double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        // Rectangles that only touch share nothing: {0, 0, 10, 10} and {10, 0, 5, 5} give l = r =
        // 10, hence the empty rectangle at the origin, never a negative size.
        if (r <= l || b <= t)
            return {};
        return {l, t, r - l, b - t};
    }
};

// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    bool operator==(const Matrix&) const = default;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Matrix rotationDegrees(double degrees)
    {
        const double r = degrees * M_PI / 180.0;
        return {std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0};
    }

    Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // This transform followed by `then`.
    Matrix followedBy(const Matrix& then) const
    {
        // Order matters: scaling(2, 2).followedBy(translation(10, 0)) takes x = 1 to 12, the
        // reverse order to 22.
        return {a * then.a + b * then.c,
                a * then.b + b * then.d,
                c * then.a + d * then.c,
                c * then.b + d * then.d,
                tx * then.a + ty * then.c + then.tx,
                tx * then.b + ty * then.d + then.ty};
    }

    double determinant() const { return a * d - b * c; }

    // The inverse; a singular matrix gives the zero transform.
    Matrix inverted() const
    {
        const double det = determinant();
        // A zero scale on either axis ends up here; dividing by it would give infinities or NaN.
        if (det == 0)
            return {0, 0, 0, 0, 0, 0};
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    // The bounding box of a rectangle's four mapped corners.
    Rect mapRect(const Rect& r) const
    {
        // Rotation can make any corner the extreme one: {0, 0, 10, 10} turned by 45 degrees spans
        // x from about -7.07 to 7.07 and y from 0 to 14.14.
        const Point p[4] = {map({r.x, r.y}), map({r.right(), r.y}), map({r.x, r.bottom()}), map({r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (const auto& q : p) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            rr = std::max(rr, q.x);
            bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
};

}  // namespace rt
