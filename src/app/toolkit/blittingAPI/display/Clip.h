#pragma once

#include "toolkit/blittingAPI/interfaces/IClip.h"
#include "toolkit/gestureAPI/data/GestureData.h"

#include "runtime/core/Callback.h"
#include "runtime/core/Record.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"

#include <any>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class RowArt;

// The display unit of the app. A clip renders its source once, when it is made,
// into cached pixel buffers (every frame of a symbol, or one buffer), and stands in
// the display list only through its own bitmap object `bmp`, which shows one of
// them. Moving, layering, fading and frame changes never render again; screens
// that edit a symbol's texts repaint with `forceRender`. Clips whose renders come
// out alike (one symbol at one scale) share one pixel buffer until one of them is
// drawn into (`rt::SharedPixels`).
//
// A clip answers touch only where its own pixel is under the finger and nothing
// drawn above covers it (`mouseHit`).
class Clip : public IClip {
public:
    using TouchCallback = rt::Callback<GestureData&>;

    static constexpr const char* UNSUPPORTED_SOURCE_ERROR =
        "Clip : la source doit être un symbole à une ou plusieurs images (MovieClip), un objet Bitmap ou un BitmapData";

    // An empty clip: no frames; `bmp` shows nothing until the caller sets its buffer.
    explicit Clip(rt::Stage* stage = nullptr);
    // A symbol renders every frame; another container one buffer; a bitmap object its
    // buffer. Any other display object fails with UNSUPPORTED_SOURCE_ERROR.
    Clip(const rt::DisplayObjectPtr& source, rt::Stage* stage, double scale = 1, double w = -1, double h = -1);
    // The buffer itself becomes the single frame; the clip takes it over, and `record`
    // as its data (taken in here, so the default data is never made and dropped).
    Clip(rt::BitmapDataPtr source, rt::Stage* stage, rt::Record record = rt::Record::object());
    ~Clip() override;

    // The object rendered alone at `scale`, stretched to w and h when they are >= 0.
    // Too small (under 1 pixel a side) or too large gives a 1 x 1 transparent buffer.
    static rt::BitmapDataPtr getBitmapData(rt::DisplayObject& object, double scale = 1, double w = -1, double h = -1);
    // A symbol at the app scale, wrapped and rendered as a one-frame clip with `mc` and `spr` set.
    static std::shared_ptr<Clip> getClipFromSymbol(const std::shared_ptr<rt::MovieClip>& symbol);
    // A list row from a symbol whose scale and texts the caller has set: the symbol,
    // wrapped, is drawn into the row's one frame and kept as `mc` and `spr`, so that a
    // picture coming later redraws the row. `row` is new or showed a placeholder.
    // With `art`, the art the list's rows share comes from there.
    static void drawRowFromSymbol(Clip& row, const std::shared_ptr<rt::MovieClip>& symbol, RowArt* art = nullptr);
    static void centerClip(Clip& clip, double offsetX = 0, double offsetY = 0);
    static std::vector<rt::BitmapDataPtr> getBitmapsDatas(rt::MovieClip& symbol);

    // IClip
    std::shared_ptr<IClip> clone() const override;
    void play() override;
    void stop() override;
    void stopAtTheEnd() override;
    void stopAtFrame(int frame) override;
    void playFromFrame(int frame) override;
    void addToDisplayList(rt::DisplayObjectContainer& container, int index = -1) override;
    void removeFromDisplayList() override;
    void injectBitmapDatas(std::vector<rt::BitmapDataPtr> frames) override;
    bool injectBitmapData(rt::BitmapDataPtr bitmap, int frame = 1) override;
    void destroy() override;
    // Destroys the clip each holder keeps and empties the holder; empty ones are passed
    // over. How an owner frees the parts it keeps.
    static void destroyAll(std::initializer_list<std::shared_ptr<Clip>*> holders);
    rt::DisplayObjectPtr addChild(const rt::DisplayObjectPtr&) override { return nullptr; }
    rt::DisplayObjectPtr removeChild(const rt::DisplayObjectPtr&) override { return nullptr; }

    double x() const override;
    void setX(double v) override;
    double y() const override;
    void setY(double v) override;
    double width() const override { return bmp_->width(); }
    void setWidth(double v) override { bmp_->setWidth(v); }
    double height() const override { return bmp_->height(); }
    void setHeight(double v) override { bmp_->setHeight(v); }
    rt::Matrix matrix() const override { return bmp_->matrix(); }
    void setMatrix(const rt::Matrix& m) override { bmp_->setMatrix(m); }
    double rotation() const override;
    void setRotation(double degrees) override;
    double alpha() const override { return bmp_->alpha(); }
    void setAlpha(double v) override { bmp_->setAlpha(v); }
    double scaleX() const override { return bmp_->scaleX(); }
    void setScaleX(double v) override { bmp_->setScaleX(v); }
    double scaleY() const override { return bmp_->scaleY(); }
    void setScaleY(double v) override { bmp_->setScaleY(v); }

    rt::DisplayObjectContainer* displayListParent() const override { return bmp_->parent(); }
    int displayListIndex() const override;
    void setDisplayListIndex(int index = -1);
    int totalFrames() const override { return static_cast<int>(bitmapDatas_.size()); }
    const std::vector<rt::BitmapDataPtr>& bitmapDatas() const override { return bitmapDatas_; }
    void setBitmapDatas(std::vector<rt::BitmapDataPtr> frames) override;
    const rt::BitmapPtr& bmp() const override { return bmp_; }
    bool overOccultation() const override { return overOccultation_; }
    void setOverOccultation(bool v) override { overOccultation_ = v; }
    bool mouseHit() const override;
    bool buttonMode() const override { return buttonMode_; }
    void setButtonMode(bool v) override { buttonMode_ = v; }
    int currentFrame() const override;
    int fps() const override { return fps_; }
    void setFps(int fps) override { fps_ = std::max(1, fps); }
    const rt::BitmapDataPtr& singleBitmapData() const override { return singleBitmapData_; }
    rt::Stage* stage() const override { return stage_.lock().get(); }
    const std::string& renderedObjectClassName() const override { return renderedObjectClassName_; }

    // Placement beyond the interface.
    double bottom() const { return y() + height(); }
    void setBottom(double v) { setY(v - height()); }
    double right() const { return x() + width(); }
    void setRight(double v) { setX(v - width()); }
    double mouseX() const { return bmp_->mouseX(); }
    double mouseY() const { return bmp_->mouseY(); }
    rt::Point refPoint() const { return refPoint_; }
    void setRefPoint(rt::Point p) { refPoint_ = p; }
    bool onStage() const { return onStage_; }
    bool isPlaying() const { return playing_; }

    // Kept for callers: the clip never reads them (not-a-number until assigned).
    double offsetX = std::numeric_limits<double>::quiet_NaN();
    double offsetY = std::numeric_limits<double>::quiet_NaN();
    // The caller's payload (a list row keeps its server record here).
    rt::Record data = rt::Record::object();

    // The caller's named fields: tokens, flags, positions, any value.
    template <class T>
    void setField(const std::string& name, T value) { fields_[name] = std::move(value); }
    // The field's value when it is there and of that type, else nullptr.
    template <class T>
    const T* field(const std::string& name) const
    {
        auto found = fields_.find(name);
        return found == fields_.end() ? nullptr : std::any_cast<T>(&found->second);
    }
    bool hasField(const std::string& name) const { return fields_.count(name) > 0; }

    // The editable symbol (`mc`) and the container that wraps it (`spr`).
    const std::shared_ptr<rt::MovieClip>& mc() const { return mc_; }
    void setMc(std::shared_ptr<rt::MovieClip> mc) { mc_ = std::move(mc); }
    const std::shared_ptr<rt::DisplayObjectContainer>& spr() const { return spr_; }
    void setSpr(std::shared_ptr<rt::DisplayObjectContainer> spr) { spr_ = std::move(spr); }
    // Repaints the shown buffer from `spr` (cleared first, same size); nothing
    // without `mc` and `spr`.
    void forceRender();

    // Touch: callbacks per gesture type, run only when this clip is hit.
    bool registerTouchType(TouchCallback callback, const std::string& touchType);
    bool unregisterTouchType(const rt::CallbackKey& callback, const std::string& touchType);
    std::size_t touchCallbackCount(const std::string& touchType) const;

    // Tweenable: x and y address the registration point.
    std::optional<double> tweenValue(std::string_view property) const override;
    void setTweenValue(std::string_view property, double value) override;

private:
    // Fills bitmapDatas_ with a buffer per frame of `symbol`, drawn at `scale` (and w x h).
    void drawFrames(rt::MovieClip& symbol, double scale, double w, double h);
    void showFrame(int index);
    void renderHandler();
    void scheduleStep();
    void isVisibleOnStage();
    void gestureEventHandler(GestureData& data);
    bool mouseHitting(rt::Point stagePoint) const;
    void placeWithPose(std::optional<double> x, std::optional<double> y);

    std::weak_ptr<rt::Stage> stage_;
    rt::BitmapPtr bmp_;
    std::vector<rt::BitmapDataPtr> bitmapDatas_;
    rt::BitmapDataPtr singleBitmapData_;
    int shownFrame_ = -1;  // index into bitmapDatas_, -1 for none of them
    bool playing_ = false;
    bool stopAtTheEnd_ = false;
    bool destroyed_ = false;
    int fps_ = 24;
    rt::Point refPoint_;
    bool onStage_ = false;
    std::string renderedObjectClassName_;
    std::shared_ptr<rt::MovieClip> mc_;
    std::shared_ptr<rt::DisplayObjectContainer> spr_;
    std::optional<rt::Matrix> initMatrix_;
    double rotation_ = 0;
    std::map<std::string, std::any> fields_;
    std::map<std::string, std::vector<TouchCallback>> registeredTouchTypes_;
    bool buttonMode_ = false;
    bool overOccultation_ = false;
};

using ClipPtr = std::shared_ptr<Clip>;
