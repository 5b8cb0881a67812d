#pragma once

#include "toolkit/blittingAPI/blit/BlitShape.h"
#include "toolkit/blittingAPI/interfaces/IBlitScreen.h"

#include "runtime/base/Geometry.h"
#include "runtime/display/BitmapData.h"
#include "runtime/events/EventDispatcher.h"

#include <memory>
#include <optional>
#include <vector>

class GestureData;

// An animation of the blit renderer: its frames are shapes, and while it plays each
// render draws the next one (1, 2, ..., n, 1, ...). While it is on a blit screen it
// passes the recogniser's presses, releases, taps, double taps and slides on to its
// own listeners as GestureEvents, when the press lies on one of its drawn pixels.
// Make it with std::make_shared.
class BlitShapeClip : public rt::EventDispatcher, public std::enable_shared_from_this<BlitShapeClip> {
public:
    explicit BlitShapeClip(rt::Point positionRenderPoint = {});
    ~BlitShapeClip() override;

    // A clip at the shape's position that holds the shape.
    static std::shared_ptr<BlitShapeClip> getClip(const BlitShapePtr& shape);

    // Takes the shape's size in any case; false when the shape is there already, else
    // appends it as the last frame.
    bool addBlitShape(const BlitShapePtr& shape);
    bool removeBlitShape(const BlitShapePtr& shape);
    // Takes the first shape off the group and gives it (nullptr when empty).
    BlitShapePtr shift();
    // Appends the shape to the group.
    void push(BlitShapePtr shape);

    // Draws the current frame at the clip's place; playing, it moves on to the next.
    void render(rt::BitmapData& canvas);
    // Every shape drawn again from its sheet.
    void update();
    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }

    // The frame number of the first shape; 0 when the clip holds none.
    int actualFrame() const;
    BlitShapePtr actualFrameBlitShape() const;

    // Whether the stage point lies on the first shape placed at the clip's x and y
    // (right and bottom edges outside); unless `useTransparentPixel` is false, a fully
    // transparent pixel there counts too. False for a clip without shapes.
    bool hits(rt::Point point, bool useTransparentPixel = true) const;

    IBlitScreen* parent() const { return parent_; }
    // A screen while the clip has none: it joins that screen. None while it has one:
    // it leaves its screen. Anything else is ignored.
    void setParent(IBlitScreen* screen);
    // Called by a screen when it takes the clip in or lets it go.
    void joined(IBlitScreen& screen);
    void left();

    // The placement of every shape's cache bitmap: a 2D transform, since the runtime
    // draws without depth.
    const std::optional<rt::Matrix>& matrix3D() const { return matrix3D_; }
    void setMatrix3D(const std::optional<rt::Matrix>& matrix);

    int x() const { return static_cast<int>(position_.x); }
    int y() const { return static_cast<int>(position_.y); }
    void setX(int x) { position_.x = x; }
    void setY(int y) { position_.y = y; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<BlitShapePtr>& group() const { return group_; }
    rt::Point positionRenderPoint() const { return position_; }
    void setPositionRenderPoint(rt::Point point) { position_ = point; }

private:
    void listenToGestures(bool on);
    void onGesture(const char* type, GestureData& data);

    bool playing_ = true;
    rt::Point position_;
    int width_ = 0;
    int height_ = 0;
    IBlitScreen* parent_ = nullptr;
    std::optional<rt::Matrix> matrix3D_;
    std::vector<BlitShapePtr> group_;
};

using BlitShapeClipPtr = std::shared_ptr<BlitShapeClip>;
