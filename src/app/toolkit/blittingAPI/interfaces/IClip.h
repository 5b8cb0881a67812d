/*
 * Describes a clip as a list of pixel buffers shown one at a time through a single bitmap object,
 * with playback, placement and a touch test around it. The pool stores clips by this type, and the
 * event and tween bases let a clip send events and be animated by property name.
 */
#pragma once

#include "runtime/anim/Tweenable.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/base/Geometry.h"
#include "runtime/display/Stage.h"

#include <memory>
#include <string>
#include <vector>

// The element type of the clip pool; `Clip` is its only implementation.
class IClip : public rt::EventDispatcher, public rt::Tweenable {
public:
    ~IClip() override = default;

    virtual std::shared_ptr<IClip> clone() const = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual void stopAtTheEnd() = 0;
    // Frames count from 1, while bitmapDatas() is indexed from 0.
    virtual void stopAtFrame(int frame) = 0;
    virtual void playFromFrame(int frame) = 0;
    virtual void addToDisplayList(rt::DisplayObjectContainer& container, int index = -1) = 0;
    virtual void removeFromDisplayList() = 0;
    virtual void injectBitmapDatas(std::vector<rt::BitmapDataPtr> frames) = 0;
    virtual bool injectBitmapData(rt::BitmapDataPtr data, int frame = 1) = 0;
    // ClipPooler::setClip takes a clip off the display list before it calls this.
    virtual void destroy() = 0;
    // A clip holds no children of its own: both refuse and give nothing back.
    virtual rt::DisplayObjectPtr addChild(const rt::DisplayObjectPtr& child) = 0;
    virtual rt::DisplayObjectPtr removeChild(const rt::DisplayObjectPtr& child) = 0;

    virtual double x() const = 0;
    virtual void setX(double v) = 0;
    virtual double y() const = 0;
    virtual void setY(double v) = 0;
    virtual double width() const = 0;
    virtual void setWidth(double v) = 0;
    virtual double height() const = 0;
    virtual void setHeight(double v) = 0;
    virtual rt::Matrix matrix() const = 0;
    virtual void setMatrix(const rt::Matrix& m) = 0;
    virtual double rotation() const = 0;
    virtual void setRotation(double degrees) = 0;
    virtual double alpha() const = 0;
    virtual void setAlpha(double v) = 0;
    virtual double scaleX() const = 0;
    virtual void setScaleX(double v) = 0;
    virtual double scaleY() const = 0;
    virtual void setScaleY(double v) = 0;

    // Not owned, and null while the clip is in no container; setClip tests for that before it
    // reuses the place.
    virtual rt::DisplayObjectContainer* displayListParent() const = 0;
    virtual int displayListIndex() const = 0;
    virtual int totalFrames() const = 0;
    // Clip returns a reference to its own vector, so copy it before a call that replaces the
    // frames.
    virtual const std::vector<rt::BitmapDataPtr>& bitmapDatas() const = 0;
    virtual void setBitmapDatas(std::vector<rt::BitmapDataPtr> frames) = 0;
    virtual const rt::BitmapPtr& bmp() const = 0;
    virtual bool overOccultation() const = 0;
    virtual void setOverOccultation(bool v) = 0;
    // Takes no point: Clip reads the stage's pointer at the moment of the call.
    virtual bool mouseHit() const = 0;
    virtual bool buttonMode() const = 0;
    virtual void setButtonMode(bool v) = 0;
    virtual int currentFrame() const = 0;
    virtual int fps() const = 0;
    // Clip raises values below 1 to 1, so 0 or -5 gives one frame per second.
    virtual void setFps(int fps) = 0;
    virtual const rt::BitmapDataPtr& singleBitmapData() const = 0;
    // Clip keeps its stage weakly, so this turns null once the stage is gone.
    virtual rt::Stage* stage() const = 0;
    virtual const std::string& renderedObjectClassName() const = 0;
};

using IClipPtr = std::shared_ptr<IClip>;
