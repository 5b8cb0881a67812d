#pragma once

#include <string>

// What the screen manager and the side menu ask of every full-screen view.
class IScreen {
public:
    virtual ~IScreen() = default;

    // Brings the screen in from `from` ("right", "left" or the empty text).
    virtual void show(const std::string& from = "") = 0;
    // Takes the screen out towards `to` ("right", "left" or the empty text).
    virtual void hide(const std::string& to = "") = 0;
    // Places the screen's visible parts at horizontal offset `x`.
    virtual void moveWith(double x, double y = 0) = 0;
    // "showing", "visible", "hidding", "hidded", or the empty text before the first transition.
    virtual const std::string& status() const = 0;
};
