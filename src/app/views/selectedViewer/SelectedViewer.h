#pragma once

#include "interfaces/CallbackData.h"
#include "toolkit/blittingAPI/display/Clip.h"
#include "toolkit/gestureAPI/data/GestureData.h"
#include "views/list/ListScroller.h"
#include "views/list/ScrollHost.h"

#include "runtime/core/Lifetime.h"
#include "runtime/display/BitmapData.h"

#include <string>

// The in-form panel that shows what a multi-selector chose, with a plus button that
// asks the host to open the selector ({type "click_plus_button"}). Its content
// scrolls inside the frame's window when it is taller; the host moves the viewer
// with its own slides and leaves it the slides that start in its band.
//
// However long the list, the content is one window-sized bitmap into which only the
// items the window shows are drawn, at every move: 400 people cost what 8 do.
// `UserSelectedViewer` and `FonctionSelectedViewer` say what an item is.
class SelectedViewer : public rt::Trackable, public ScrollHost {
public:
    static constexpr const char* SYMBOL = "UserSelectedViewerGraph";
    static constexpr const char* CLICK_PLUS_BUTTON = "click_plus_button";
    // Design units.
    static constexpr double PLUS_X_FEW = 277, PLUS_X_MANY = 490;
    static constexpr double WINDOW_X = 28, WINDOW_Y = 52, CONTENT_X = 50, CONTENT_WIDTH = 420;
    static constexpr double BAND_LEFT = 30, BAND_RIGHT = 610, BOTTOM_ROWS = 110;

    ~SelectedViewer() override;
    SelectedViewer(const SelectedViewer&) = delete;
    SelectedViewer& operator=(const SelectedViewer&) = delete;

    // Shows these records (null counts as none) and keeps the very array.
    void updateViewer(rt::Record liste = nullptr);
    void show(double px, double py, ClipPtr clipRef = nullptr);
    void showed() { setActive(true); }
    void moveWith(double px, double py);
    void hide() { setActive(false); }
    void hidded();
    void lock() { setActive(false); }
    void unlock() { setActive(true); }
    void destroy();

    const rt::Record& liste() const { return liste_; }
    double x() const;
    double y() const;
    double width() const;
    double height() const;
    // The content's drawing: as large as the window whatever the list.
    const ClipPtr& content() const { return content_; }
    double plusButtonX() const { return plusX_; }
    bool active() const { return active_; }

    // ScrollHost.
    std::optional<rt::Rect> scrollFrame() const override;
    void placed(double listTop) override;

protected:
    // `restOffset`: design units from the frame's top to the content's top at rest.
    SelectedViewer(ComponentCallback callback, double posX, double posY, const std::string& title, double restOffset);

    // The member's layout, in design units.
    virtual int plusThreshold() const = 0;
    virtual double contentHeight(std::size_t count) const = 0;
    // The item's top-left in the content and its height.
    virtual rt::Point itemPlace(std::size_t index) const = 0;
    virtual double itemHeight() const = 0;
    // The item's picture, or nothing while it has none (a picture still loading).
    virtual rt::BitmapDataPtr itemBitmap(std::size_t index) = 0;
    // A new list: forget what was drawn for the old one and start on the new one.
    virtual void listChanged() = 0;
    // Draws the items in view again.
    void redrawContent();
    std::size_t count() const { return liste_.is_array() ? liste_.size() : 0; }

private:
    void drawFrame();
    void setActive(bool on);
    void onTap(GestureData& tap);
    void place(double px, double py, double scrollOffset);

    ComponentCallback callback_;
    double posX_ = 0, posY_ = 0;
    double restOffset_;
    rt::Record liste_ = rt::Record::array();
    ClipPtr frame_;
    ClipPtr window_;
    ClipPtr content_;
    // What the scroller moves: a one-pixel bitmap stretched to the whole content's height.
    ClipPtr extent_;
    ClipPtr reference_;
    ListScroller scroller_;
    double plusX_ = PLUS_X_FEW;
    bool active_ = false;
    bool destroyed_ = false;
};
