/*
 * Turns an SVG transform list such as "translate(10 5) scale(2)" into one Matrix. The parser walks
 * the text one call at a time: it finds the next pair of parentheses, reads the numbers between
 * them, and has the name in front turned into a matrix that is folded into the result. A single
 * bad name, number or argument count rejects the whole list, while blank text yields a
 * default-constructed Matrix.
 */
#include "runtime/symbols/SvgTransform.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace rt {
namespace {

bool isSeparator(char c)
{
    return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r';
}

// Separators are optional where a number ends by itself: "10-5" reads as 10 and -5. Empty text
// gives an empty list, which step() then rejects by its count.
std::optional<std::vector<double>> numbersIn(std::string_view text)
{
    std::vector<double> values;
    std::size_t at = 0;
    while (at < text.size()) {
        if (isSeparator(text[at])) {
            ++at;
            continue;
        }
        double value = 0;
        auto [end, ec] = std::from_chars(text.data() + at, text.data() + text.size(), value);
        if (ec != std::errc() || !std::isfinite(value))
            return std::nullopt;
        values.push_back(value);
        at = static_cast<std::size_t>(end - text.data());
    }
    return values;
}

std::optional<Matrix> step(std::string_view name, const std::vector<double>& v)
{
    const std::size_t n = v.size();
    if (name == "matrix" && n == 6)
        return Matrix{v[0], v[1], v[2], v[3], v[4], v[5]};
    if (name == "translate" && (n == 1 || n == 2))
        return Matrix::translation(v[0], n == 2 ? v[1] : 0);
    if (name == "scale" && (n == 1 || n == 2))
        return Matrix::scaling(v[0], n == 2 ? v[1] : v[0]);
    if (name == "rotate" && (n == 1 || n == 3)) {
        const Matrix turn = Matrix::rotationDegrees(v[0]);
        if (n == 1)
            return turn;
        // Moves the centre to the origin, turns, and moves it back, so with rotate(90 10 0) the
        // point (10, 0) stays where it is.
        return Matrix::translation(-v[1], -v[2]).followedBy(turn).followedBy(Matrix::translation(v[1], v[2]));
    }
    if ((name == "skewX" || name == "skewY") && n == 1) {
        const double t = std::tan(v[0] * M_PI / 180.0);
        return name == "skewX" ? Matrix{1, 0, t, 1, 0, 0} : Matrix{1, t, 0, 1, 0, 0};
    }
    return std::nullopt;
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isSeparator(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSeparator(s.back()))
        s.remove_suffix(1);
    return s;
}

}  // namespace

std::optional<Matrix> parseSvgTransform(std::string_view text)
{
    Matrix result;
    std::size_t at = 0;
    while (!trimmed(text.substr(at)).empty()) {
        const std::size_t open = text.find('(', at), close = text.find(')', at);
        if (open == std::string_view::npos || close == std::string_view::npos || close < open)
            return std::nullopt;
        const auto values = numbersIn(text.substr(open + 1, close - open - 1));
        const auto matrix = values ? step(trimmed(text.substr(at, open - at)), *values) : std::nullopt;
        if (!matrix)
            return std::nullopt;
        // The rightmost step applies first: "translate(...) scale(...)" scales, then moves.
        result = matrix->followedBy(result);
        at = close + 1;
    }
    return result;
}

}  // namespace rt
