/*
 * Turns display objects into bitmaps and plays them as the frames of one rt::Bitmap, bmp_. The
 * constructors that take a source fill bitmapDatas_, and showFrame() chooses the entry that bmp_
 * shows. Playback is a chain of one-shot juggler calls: renderHandler() moves one frame, books the
 * next call and dispatches ENTER_FRAME. A clip with singleBitmapData_ set has one buffer and does
 * not animate. Positions refer to the registration point refPoint_; once a rotation has stored a
 * pose in initMatrix_, moves and turns are worked out from that pose.
 */
#include "toolkit/blittingAPI/display/Clip.h"

#include "toolkit/blittingAPI/display/RowArt.h"

#include "toolkit/blittingAPI/destroy/Destroy.h"
#include "toolkit/blittingAPI/event/ClipEvent.h"
#include "toolkit/gestureAPI/Gesture.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/AppStage.h"
#include "toolkit/utils/RecordDrop.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Guard.h"
#include "runtime/display/SharedPixels.h"
#include "runtime/display/TextField.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

// getClipFromSymbol's drawing of a symbol (its current frame, in a holder), kept apart
// from a drawing of its frames.
constexpr int kWrappedDrawing = 1;

// Held weakly, so a clip does not keep the stage alive. The stage itself must be owned by a
// shared_ptr, or shared_from_this() throws.
std::weak_ptr<rt::Stage> weakStage(rt::Stage* stage)
{
    if (!stage)
        return {};
    return std::static_pointer_cast<rt::Stage>(stage->shared_from_this());
}

rt::BitmapPtr newBitmap()
{
    auto bmp = std::make_shared<rt::Bitmap>(nullptr, true);
    bmp->setPixelSnapping(true);
    return bmp;
}

// Stands in where there is nothing to draw or no bitmap could be made, so that a drawing still
// yields a buffer.
rt::BitmapDataPtr transparentPixel()
{
    return rt::BitmapData::create(1, 1);
}

// The art `draw` makes of a symbol. An untouched symbol draws like every other one of
// its kind: it is drawn once per key, and later ones take clones of that art.
std::vector<rt::BitmapDataPtr> symbolArt(bool untouched, rt::SharedPixels::SymbolArtKey key,
                                         const std::function<std::vector<rt::BitmapDataPtr>()>& draw)
{
    if (!untouched)
        return draw();
    rt::SharedPixels& shared = rt::SharedPixels::instance();
    // An empty result means the key is not kept yet, so art without frames would be drawn again
    // each time.
    if (std::vector<rt::BitmapDataPtr> kept = shared.symbolArt(key); !kept.empty())
        return kept;
    std::vector<rt::BitmapDataPtr> drawn = draw();
    shared.keepSymbolArt(std::move(key), drawn);
    return drawn;
}

}  // namespace

Clip::Clip(rt::Stage* stage) : stage_(weakStage(stage)), bmp_(newBitmap()) {}

Clip::Clip(const rt::DisplayObjectPtr& source, rt::Stage* stage, double scale, double w, double h)
    : stage_(weakStage(stage)), bmp_(newBitmap())
{
    if (!source) {
        return;  // an empty clip
    }
    // The movie clip test comes before the container test, so a symbol that is also a container
    // keeps all its frames instead of being drawn once.
    if (auto symbol = std::dynamic_pointer_cast<rt::MovieClip>(source)) {
        renderedObjectClassName_ = symbol->className();
        drawFrames(*symbol, scale, w, h);
    } else if (auto bitmap = std::dynamic_pointer_cast<rt::Bitmap>(source)) {
        renderedObjectClassName_ = "Bitmap";
        // A bitmap's pixels are used as they are; scale, w and h have no effect here.
        singleBitmapData_ = bitmap->bitmapData();
    } else if (source->asContainer()) {
        renderedObjectClassName_ = "Sprite";
        singleBitmapData_ = rt::SharedPixels::instance().share(getBitmapData(*source, scale, w, h));
    } else {
        throw std::invalid_argument(UNSUPPORTED_SOURCE_ERROR);
    }
    // A bitmap source without data leaves the frame list empty, and showFrame(0) then does
    // nothing.
    if (singleBitmapData_)
        bitmapDatas_ = {singleBitmapData_};
    showFrame(0);
}

Clip::Clip(rt::BitmapDataPtr source, rt::Stage* stage, rt::Record record)
    : data(std::move(record)), stage_(weakStage(stage)), bmp_(newBitmap())
{
    renderedObjectClassName_ = "BitmapData";
    singleBitmapData_ = std::move(source);
    bitmapDatas_ = {singleBitmapData_};
    showFrame(0);
}

void Clip::drawFrames(rt::MovieClip& symbol, double scale, double w, double h)
{
    // Scale and size are part of the key, since the same symbol drawn at another size needs other
    // pixels.
    bitmapDatas_ = symbolArt(symbol.pristine(), {symbol.className(), scale, w, h}, [&] {
        std::vector<rt::BitmapDataPtr> frames;
        for (int n = 1; n <= symbol.totalFrames(); ++n) {
            symbol.gotoAndStop(n);
            frames.push_back(rt::SharedPixels::instance().share(getBitmapData(symbol, scale, w, h)));
        }
        return frames;
    });
    symbol.gotoAndStop(symbol.totalFrames());  // where drawing its frames leaves it, drawn or not
}

Clip::~Clip()
{
    if (Gesture* g = Gesture::gesture())
        for (const auto& [type, callbacks] : registeredTouchTypes_)
            if (!callbacks.empty())
                g->unregisterTouchType(rt::bind(this, &Clip::gestureEventHandler).key(), type);
    dropRecord(data);
}

// Draws the object alone, at the given scale, by moving it into a temporary holder and then
// putting back its scale, parent and index. A negative w or h leaves that side to the scale;
// otherwise the size is set after the scale and decides that side. Sizes are cut to whole pixels,
// so 100.7 gives a 100 pixel wide bitmap.
rt::BitmapDataPtr Clip::getBitmapData(rt::DisplayObject& object, double scale, double w, double h)
{
    const double oldScaleX = object.scaleX(), oldScaleY = object.scaleY();
    rt::DisplayObjectContainer* oldParent = object.parent();
    // Has to be read before the holder takes the object, after which its old place is unknown.
    const int oldIndex = oldParent ? oldParent->getChildIndex(object) : -1;
    // Keeps the object alive between leaving the holder and returning to its parent.
    auto self = object.shared_from_this();

    auto holder = std::make_shared<rt::Sprite>();
    holder->addChild(self);
    object.setScaleX(scale);
    object.setScaleY(scale);
    if (w >= 0)
        object.setWidth(w);
    if (h >= 0)
        object.setHeight(h);

    rt::BitmapDataPtr result;
    if (holder->width() < 1 || holder->height() < 1) {
        result = transparentPixel();
    } else {
        result = rt::BitmapData::create(static_cast<int>(holder->width()), static_cast<int>(holder->height()));
        if (result)
            result->draw(*holder);
        else
            result = transparentPixel();
    }

    object.setScaleX(oldScaleX);
    object.setScaleY(oldScaleY);
    holder->removeChild(object);
    // The index is capped at the child count, so the object goes last if its old place no longer
    // exists.
    if (oldParent)
        oldParent->addChildAt(self, std::min(oldIndex, oldParent->numChildren()));
    return result;
}

// Gives a one-buffer clip showing the symbol at the stage scale. The scale is set on the symbol
// inside a container, so drawing the container includes it. The symbol must not be null.
std::shared_ptr<Clip> Clip::getClipFromSymbol(const std::shared_ptr<rt::MovieClip>& symbol)
{
    const bool untouched = symbol->pristine();  // before the scale below
    symbol->setScaleX(AppStage::scale());
    symbol->setScaleY(AppStage::scale());
    auto container = std::make_shared<rt::Sprite>();
    container->addChild(symbol);
    const auto art = symbolArt(untouched, {symbol->className(), AppStage::scale(), -1, -1, kWrappedDrawing}, [&] {
        return std::vector{rt::SharedPixels::instance().share(getBitmapData(*container))};
    });
    auto clip = std::make_shared<Clip>(art.front(), AppStage::stage());
    // Symbol and container are kept so that forceRender() can draw them again after the symbol has
    // changed.
    clip->mc_ = symbol;
    clip->spr_ = container;
    clip->renderedObjectClassName_ = symbol->className();
    clip->offsetX = 0;
    clip->offsetY = 0;
    return clip;
}

void Clip::drawRowFromSymbol(Clip& row, const std::shared_ptr<rt::MovieClip>& symbol, RowArt* art)
{
    auto holder = std::make_shared<rt::Sprite>();
    holder->addChild(symbol);
    // The drawing goes in as frame 1, which also works for an empty row because injectBitmapData()
    // makes that slot. Without a RowArt the holder is drawn directly.
    row.injectBitmapData(art ? art->paint(*holder, *symbol) : getBitmapData(*holder), 1);
    row.mc_ = symbol;
    row.spr_ = holder;
}

void Clip::centerClip(Clip& clip, double offsetX, double offsetY)
{
    const rt::Stage* stage = clip.stage();
    if (!stage)
        return;
    // On a stage 800 wide, a clip 200 wide with an offset of 10 gets x = 310. Without a stage the
    // clip stays where it is.
    clip.setX((stage->stageWidth() - clip.width()) * 0.5 + offsetX);
    clip.setY((stage->stageHeight() - clip.height()) * 0.5 + offsetY);
}

// Draws each frame anew, with no shared or kept art, and leaves the symbol on its last frame.
std::vector<rt::BitmapDataPtr> Clip::getBitmapsDatas(rt::MovieClip& symbol)
{
    std::vector<rt::BitmapDataPtr> frames;
    for (int n = 1; n <= symbol.totalFrames(); ++n) {
        symbol.gotoAndStop(n);
        frames.push_back(getBitmapData(symbol));
    }
    return frames;
}

// ---- frames and playback

void Clip::showFrame(int index)
{
    // Zero-based, unlike the public frame numbers. An index out of range is ignored and the
    // present picture stays.
    if (index < 0 || index >= totalFrames())
        return;
    shownFrame_ = index;
    if (bmp_->bitmapData() != bitmapDatas_[index])
        bmp_->setBitmapData(bitmapDatas_[index]);
    bmp_->setSmoothing(true);
}

int Clip::currentFrame() const
{
    const auto& shown = bmp_->bitmapData();
    // The remembered index settles lists that hold one buffer twice: with A, B, A on the third
    // entry this gives 3, where the search below would give 1 and playback would never reach the
    // end.
    if (shownFrame_ >= 0 && shownFrame_ < totalFrames() && bitmapDatas_[shownFrame_] == shown)
        return shownFrame_ + 1;
    auto it = std::find(bitmapDatas_.begin(), bitmapDatas_.end(), shown);
    // 0 means that the shown bitmap is not in the list, or that none is shown.
    return it == bitmapDatas_.end() || !shown ? 0 : static_cast<int>(it - bitmapDatas_.begin()) + 1;
}

void Clip::scheduleStep()
{
    // A single call, not a repeating one, so a changed fps_ applies from the next step; 25 frames
    // per second wait 0.04 s.
    rt::juggler().delayedCall(1.0 / fps_, rt::bind(this, &Clip::renderHandler));
}

void Clip::renderHandler()
{
    // Drops a step already pending, so a direct call cannot leave two chains running at once.
    rt::juggler().killDelayedCallsTo(rt::bind(this, &Clip::renderHandler).key());
    if (singleBitmapData_ || totalFrames() == 0)
        return;  // one buffer never changes frame
    if (playing_) {
        const int at = currentFrame() - 1;  // -1: before frame 1
        if (at == totalFrames() - 1) {
            // Checked one step after the last frame appeared, so that frame gets its full time and
            // stays on show. The request is used up here, and a later play() loops again.
            if (stopAtTheEnd_) {
                stopAtTheEnd_ = false;
                playing_ = false;
            } else {
                showFrame(0);
            }
        } else {
            showFrame(at + 1);
        }
    } else {
        showFrame(0);
    }
    // Booked before the event goes out, so a listener that calls stop() cancels this step too.
    if (playing_)
        scheduleStep();
    ClipEvent event(ClipEvent::ENTER_FRAME);
    dispatchEvent(event);
}

void Clip::play()
{
    if (playing_)
        return;
    // playing_ is still false here, so this shows frame 1 and books nothing: play() starts from
    // the beginning, while playFromFrame() starts where it is told.
    renderHandler();
    if (singleBitmapData_ || totalFrames() == 0)
        return;
    playing_ = true;
    scheduleStep();
}

void Clip::stop()
{
    playing_ = false;
    // The juggler is reached only while the runtime exists, which lets a clip be stopped during
    // shutdown.
    if (rt::Runtime::exists())
        rt::juggler().killDelayedCallsTo(rt::bind(this, &Clip::renderHandler).key());
}

void Clip::stopAtTheEnd()
{
    stopAtTheEnd_ = true;
}

void Clip::stopAtFrame(int frame)
{
    // Frames outside the range go to the nearest end: with 5 frames, 9 shows frame 5 and 0 shows
    // frame 1. The inner max keeps the clamp bounds in order for an empty clip.
    showFrame(std::clamp(frame, 1, std::max(1, totalFrames())) - 1);
    stop();
}

void Clip::playFromFrame(int frame)
{
    showFrame(std::clamp(frame, 1, std::max(1, totalFrames())) - 1);
    // A clip already playing only jumps; its pending step goes on from the new frame.
    if (playing_ || singleBitmapData_ || totalFrames() == 0)
        return;
    playing_ = true;
    scheduleStep();
}

void Clip::setBitmapDatas(std::vector<rt::BitmapDataPtr> frames)
{
    bitmapDatas_ = std::move(frames);
    // The old index means nothing in the new list. The old picture stays on show until a frame is
    // chosen, which injectBitmapDatas() does at once.
    shownFrame_ = -1;
}

void Clip::injectBitmapDatas(std::vector<rt::BitmapDataPtr> frames)
{
    setBitmapDatas(std::move(frames));
    showFrame(0);
}

bool Clip::injectBitmapData(rt::BitmapDataPtr bitmap, int frame)
{
    // A one-buffer clip replaces its buffer whatever the frame number is; other clips accept 1 to
    // totalFrames().
    if (singleBitmapData_) {
        singleBitmapData_ = bitmap;
        bitmapDatas_ = {bitmap};
        showFrame(0);
        return true;
    }
    if (bitmapDatas_.empty())
        bitmapDatas_.push_back(nullptr);
    if (frame < 1 || frame > totalFrames())
        return false;
    bitmapDatas_[frame - 1] = std::move(bitmap);
    bmp_->setBitmapData(nullptr);  // force the switch
    showFrame(frame - 1);
    return true;
}

void Clip::forceRender()
{
    if (!mc_ || !spr_)
        return;
    const auto& shown = bmp_->bitmapData();
    if (!shown)
        return;
    rt::guarded("Clip::forceRender", [&] {
        // Cleared first, because drawing blends over what is there and the old picture would show
        // through. The redraw happens in the shown buffer itself, so bmp_ needs no new bitmap.
        shown->fillRect(shown->rect(), 0);
        shown->draw(*spr_);
    });
}

// Copies the list of buffers, not their pixels. Position, rotation, data and the source symbol
// stay behind, so forceRender() does nothing on the copy.
std::shared_ptr<IClip> Clip::clone() const
{
    auto copy = std::make_shared<Clip>(stage());
    copy->bitmapDatas_ = bitmapDatas_;
    copy->singleBitmapData_ = singleBitmapData_;
    copy->refPoint_ = refPoint_;
    copy->fps_ = fps_;
    copy->buttonMode_ = buttonMode_;
    copy->renderedObjectClassName_ = renderedObjectClassName_;
    // currentFrame() gives 0 when no listed frame is shown; the max turns that into the first
    // frame.
    copy->showFrame(std::max(0, currentFrame() - 1));
    return copy;
}

void Clip::destroyAll(std::initializer_list<ClipPtr*> holders)
{
    for (ClipPtr* holder : holders) {
        if (*holder)
            (*holder)->destroy();
        holder->reset();
    }
}

void Clip::destroy()
{
    if (destroyed_)
        return;
    // Set before the teardown, so a second call, even one made from inside it, returns at once.
    destroyed_ = true;
    stop();
    // Nothing scheduled on a destroyed clip may run: its fades and moves end here.
    if (rt::Runtime::exists()) {
        rt::juggler().killTweensOf(*this);
        rt::juggler().killTweensOf(*bmp_);
        rt::juggler().killDelayedCallsOf(*this);
    }
    Destroy::doIt(*this);
    // Takes the bitmap out of its parent as well as dropping its subscriptions.
    Destroy::doIt(*bmp_);
    // The shown bitmap can be outside the list, for instance after setBitmapDatas() without a new
    // frame, and then needs its own dispose below.
    const auto shown = bmp_->bitmapData();
    for (auto& frame : bitmapDatas_)
        if (frame)
            frame->dispose();
    if (shown && std::find(bitmapDatas_.begin(), bitmapDatas_.end(), shown) == bitmapDatas_.end())
        shown->dispose();
    bmp_->setBitmapData(nullptr);
    mc_.reset();
    spr_.reset();
    initMatrix_.reset();
}

// ---- placement

double Clip::x() const
{
    // The position is that of the registration point: a bitmap at 100 with a point at 10 and a
    // scale of 2 gives 120, and setX(120) puts the bitmap back at 100.
    return bmp_->x() + refPoint_.x * bmp_->scaleX();
}

double Clip::y() const
{
    return bmp_->y() + refPoint_.y * bmp_->scaleY();
}

void Clip::setX(double v)
{
    if (initMatrix_)
        placeWithPose(v, std::nullopt);
    else
        bmp_->setX(v - refPoint_.x * bmp_->scaleX());
    isVisibleOnStage();
}

void Clip::setY(double v)
{
    if (initMatrix_)
        placeWithPose(std::nullopt, v);
    else
        bmp_->setY(v - refPoint_.y * bmp_->scaleY());
    isVisibleOnStage();
}

double Clip::rotation() const
{
    return initMatrix_ ? rotation_ : bmp_->rotation();
}

// With a registration point, rotation turns the first pose about that point so the
// point stays in place.
void Clip::setRotation(double degrees)
{
    if (refPoint_ == rt::Point{}) {
        bmp_->setRotation(degrees);
        return;
    }
    // Without a stored pose there is no turn to undo, so 0 needs no work.
    if (!initMatrix_ && degrees == 0)
        return;
    // Stored once and used for each later turn, so angles do not add up: 30 and then 50 gives 50.
    if (!initMatrix_)
        initMatrix_ = bmp_->matrix();
    rotation_ = degrees;
    placeWithPose(std::nullopt, std::nullopt);
}

// Moves the stored pose so that the registration point lands on the wanted place, then turns it
// there. A missing coordinate keeps its present value. With a point at (10, 0) and a pose shifted
// by 5, the pivot is (15, 0); asking for x = 20 shifts the pose to 10 and turns about (20, 0).
void Clip::placeWithPose(std::optional<double> x, std::optional<double> y)
{
    rt::Matrix pose = *initMatrix_;
    const rt::Point pivot = pose.map(refPoint_);
    const rt::Point wanted{x.value_or(pivot.x), y.value_or(pivot.y)};
    pose.tx += wanted.x - pivot.x;
    pose.ty += wanted.y - pivot.y;
    // The unturned pose is what gets stored, or the rotation would be applied again on the next
    // call.
    if (x || y)
        initMatrix_ = pose;
    const rt::Matrix turn = rt::Matrix::translation(-wanted.x, -wanted.y)
                                .followedBy(rt::Matrix::rotationDegrees(rotation_))
                                .followedBy(rt::Matrix::translation(wanted.x, wanted.y));
    bmp_->setMatrix(pose.followedBy(turn));
}

void Clip::addToDisplayList(rt::DisplayObjectContainer& container, int index)
{
    // An index outside the present children, such as -1, adds the bitmap on top.
    if (index >= 0 && index < container.numChildren()) {
        if (bmp_->parent() == &container)
            container.setChildIndex(*bmp_, index);
        else
            container.addChildAt(bmp_, index);
    } else {
        container.addChild(bmp_);
    }
    isVisibleOnStage();
}

void Clip::removeFromDisplayList()
{
    if (auto* parent = bmp_->parent())
        parent->removeChild(*bmp_);
}

int Clip::displayListIndex() const
{
    const auto* parent = bmp_->parent();
    return parent ? parent->getChildIndex(*bmp_) : -1;
}

void Clip::setDisplayListIndex(int index)
{
    auto* parent = bmp_->parent();
    if (parent && index >= 0 && index < parent->numChildren())
        parent->setChildIndex(*bmp_, index);
}

// Hides the bitmap when its box lies wholly outside the stage; a box that just touches an edge
// stays visible. Moves and addToDisplayList() call this, since the answer depends on both position
// and parent.
void Clip::isVisibleOnStage()
{
    // The parent first: finding the stage costs a cast, and a list's rows are mostly off it.
    const rt::Stage* stage = bmp_->parent() ? bmp_->stage() : nullptr;
    bool visible = false;
    if (stage) {
        const double bx = bmp_->x(), by = bmp_->y(), w = bmp_->width(), h = bmp_->height();
        visible = !(by > stage->stageHeight() || bx > stage->stageWidth() || by + h < 0 || bx + w < 0);
    }
    bmp_->setVisible(visible);
    onStage_ = visible;
}

std::optional<double> Clip::tweenValue(std::string_view property) const
{
    if (property == "x") return x();
    if (property == "y") return y();
    if (property == "rotation") return rotation();
    return bmp_->tweenValue(property);
}

void Clip::setTweenValue(std::string_view property, double value)
{
    // These names go through the clip's own setters, so a tween respects the registration point
    // and updates visibility. tweenValue() reads them the same way, which keeps start and end
    // values in one coordinate system.
    if (property == "x") setX(value);
    else if (property == "y") setY(value);
    else if (property == "rotation") setRotation(value);
    else bmp_->setTweenValue(property, value);
}
