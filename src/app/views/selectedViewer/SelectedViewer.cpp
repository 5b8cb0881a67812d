/*
 * Shows a scrolling list through one bitmap the size of the frame's window. updateViewer takes the
 * list, sizes extent_ and calls show; place positions the clips and hands the list top to the
 * scroller, whose moves come back through placed to redrawContent. extent_ is never put on the
 * display list: its y is the scroll state that the drawing reads. Taps and slides work only
 * between setActive(true) and setActive(false), and after destroy updateViewer, show, moveWith and
 * setActive do nothing.
 */
#include "views/selectedViewer/SelectedViewer.h"

#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/AppStage.h"
#include "views/list/ScrollRules.h"
#include "views/list/TapTolerance.h"

#include "runtime/symbols/SymbolLibrary.h"

#include <cmath>

namespace {

constexpr const char* TITLE = "title_txt";
constexpr const char* PLUS = "btnPlus_mc";
constexpr const char* WINDOW = "masque_mc";
// Together with lifeId() this identifies the tap registration, so setActive must use the same tag
// to add and to remove it.
constexpr const char* TAP_TAG = "SelectedViewer::onTap";

}  // namespace

SelectedViewer::SelectedViewer(ComponentCallback callback, double posX, double posY, const std::string& title,
                               double restOffset)
    : callback_(std::move(callback)), posX_(std::floor(posX)), posY_(std::floor(posY)), restOffset_(restOffset),
      scroller_(ScrollRules::selectedViewer(restOffset), this)
{
    rt::Stage& stage = AppStage::requireStage("SelectedViewer");
    auto symbol = rt::SymbolLibrary::instance().create(SYMBOL);
    symbol->text(TITLE)->setText(title);
    symbol->clip(PLUS)->setX(PLUS_X_FEW);
    const rt::MovieClipPtr window = symbol->clip(WINDOW);
    // Taken out before the frame is drawn, so the window's shape is not part of the frame's
    // picture; as a clip of its own it masks the content.
    symbol->removeChild(*window);
    window->setX(0);
    window->setY(0);
    window_ = Clip::getClipFromSymbol(window);
    frame_ = Clip::getClipFromSymbol(symbol);
    content_ = std::make_shared<Clip>(rt::BitmapData::create(static_cast<int>(window_->width()),
                                                             static_cast<int>(window_->height())),
                                      &stage);
    content_->bmp()->setMask(window_->bmp());
    extent_ = std::make_shared<Clip>(rt::BitmapData::create(1, 1), &stage);
    scroller_.setElements({extent_});
}

SelectedViewer::~SelectedViewer()
{
    destroy();
}

double SelectedViewer::x() const
{
    // Once the frame is gone, the last position set still answers.
    return frame_ ? frame_->x() : posX_;
}

double SelectedViewer::y() const
{
    return frame_ ? frame_->y() : posY_;
}

double SelectedViewer::width() const
{
    return frame_ ? frame_->width() : 0;
}

double SelectedViewer::height() const
{
    return frame_ ? frame_->height() : 0;
}

std::optional<rt::Rect> SelectedViewer::scrollFrame() const
{
    // The band across the viewer, from the frame's top. Its left edge is outside it and
    // its bottom inside, where a Rect holds the opposite.
    const double scale = AppStage::scale();
    const double top = y();
    // nextafter moves an edge by the smallest step a double allows: at scale 1 a touch at x = 30
    // is out and one just beyond it is in.
    const double left = std::nextafter(BAND_LEFT * scale, BAND_RIGHT * scale);
    const double bottom = std::nextafter(y() + height(), y() + height() + 1);
    return rt::Rect{left, top, BAND_RIGHT * scale - left, bottom - top};
}

// ---- the list

void SelectedViewer::updateViewer(rt::Record liste)
{
    if (destroyed_)
        return;
    // Null or anything else that is no array becomes an empty list, so that liste_ is an array
    // from here on.
    liste_ = liste.is_array() ? std::move(liste) : rt::Record::array();
    // With the threshold of 1 in FonctionSelectedViewer, an empty list puts the plus at 277 and a
    // single name puts it at 490.
    plusX_ = static_cast<int>(count()) >= plusThreshold() ? PLUS_X_MANY : PLUS_X_FEW;
    drawFrame();
    // Must precede show, which redraws: bitmaps cached by index for the old list would otherwise
    // appear under the new one. The extent's height is also set first, because the scroller
    // measures it. The zero offset in show brings the new list back to its top.
    listChanged();
    extent_->setHeight(contentHeight(count()) * AppStage::scale());
    show(0, posY_);
}

void SelectedViewer::drawFrame()
{
    frame_->mc()->clip(PLUS)->setX(plusX_);
    frame_->forceRender();
}

void SelectedViewer::redrawContent()
{
    if (!content_ || !content_->bmp()->bitmapData())
        return;
    rt::BitmapData& window = *content_->bmp()->bitmapData();
    // Cleared first, or the items of the previous scroll position would show through between the
    // new ones.
    window.fillRect(window.rect(), 0);
    const double scale = AppStage::scale();
    // The content's top-left relative to the window's, as the scroll now stands.
    const double originX = (CONTENT_X - WINDOW_X) * scale;
    // At scale 1 with the viewer at 100, the window starts at 152. An extent at 163 gives 11;
    // scrolled up by 50 it gives -39, and a first item 45 high still shows its last 6 pixels.
    const double originY = extent_->y() - (posY_ + WINDOW_Y * scale);
    for (std::size_t i = 0; i < count(); ++i) {
        const rt::Point place = itemPlace(i);
        // floor also rounds down above the window, where the values are negative: -0.5 becomes -1,
        // while a cast would give 0.
        const double top = std::floor(originY + place.y * scale);
        if (top + itemHeight() * scale < 0 || top > window.height())
            continue;  // out of the window: not drawn
        // An item without a picture leaves its place blank. The loop visits the whole list, but
        // bitmaps are asked for only when their item is in view.
        if (const rt::BitmapDataPtr item = itemBitmap(i))
            window.copyPixels(*item, item->rect(), {std::floor(originX + place.x * scale), top});
    }
}

// ---- placing

void SelectedViewer::place(double px, double py, double scrollOffset)
{
    const double scale = AppStage::scale();
    posX_ = std::floor(px);
    posY_ = std::floor(py);
    frame_->setX(posX_);
    frame_->setY(posY_);
    window_->setX(posX_ + WINDOW_X * scale);
    window_->setY(posY_ + WINDOW_Y * scale);
    content_->setX(window_->x());
    content_->setY(window_->y());
    // The offset, the limit and the list top must all be set before doMooveItems applies them.
    // scrollOffset is in pixels from the viewer's top: 0 is at rest and negative is scrolled up.
    extent_->offsetY = restOffset_ * scale;
    scroller_.setTopLimit(posY_);
    scroller_.setTopOfListPosition(posY_ + scrollOffset);
    scroller_.doMooveItems();
}

void SelectedViewer::show(double px, double py, ClipPtr clipRef)
{
    if (destroyed_)
        return;
    rt::Stage& stage = AppStage::requireStage("SelectedViewer::show");
    // A call without a clip, such as the one in updateViewer, keeps the earlier reference and so
    // the same depth.
    if (clipRef)
        reference_ = std::move(clipRef);
    place(px, py, 0);
    // The content takes the reference clip's depth, the frame lies under it, the window under the frame.
    hidded();  // out first, so that the depths below are read with none of the three in
    const int depth = reference_ && reference_->displayListParent() == &stage ? reference_->displayListIndex() : -1;
    content_->addToDisplayList(stage, depth);
    // Each insertion pushes the clips from that index up by one, so the index is read again each
    // time. With content at 5, the frame goes in at 5 and the window at 5 after it, leaving window
    // 5, frame 6, content 7.
    const int contentDepth = content_->displayListIndex();
    frame_->addToDisplayList(stage, contentDepth);
    window_->addToDisplayList(stage, frame_->displayListIndex());
}

void SelectedViewer::moveWith(double px, double py)
{
    if (destroyed_)
        return;
    // The scroll is worked out from the old posY_ before place replaces it: a list top of 70 on a
    // viewer at 100 is -30, and after a move to 300 the top is 270.
    place(px, py, std::floor(scroller_.topOfListPosition() - posY_));
}

void SelectedViewer::placed(double)
{
    redrawContent();
}

void SelectedViewer::hidded()
{
    // The clips may be null, as this can also be called after destroy.
    for (const ClipPtr& clip : {frame_, window_, content_})
        if (clip)
            clip->removeFromDisplayList();
}

void SelectedViewer::destroy()
{
    if (destroyed_)
        return;
    // Must come before destroyed_ is set, since setActive returns early after that and would leave
    // the tap and the slides registered.
    setActive(false);
    scroller_.stop();
    hidded();
    destroyed_ = true;
    Clip::destroyAll({&frame_, &window_, &content_, &extent_});
    callback_ = {};
    liste_ = rt::Record::array();
    reference_.reset();
}

// ---- taps and slides

void SelectedViewer::setActive(bool on)
{
    // A repeated call with the same state is ignored, so nothing is registered twice.
    if (destroyed_ || active_ == on)
        return;
    active_ = on;
    if (on) {
        frame_->registerTouchType(Clip::TouchCallback(*this, TAP_TAG, [this](GestureData& tap) { onTap(tap); }),
                                  GestureEvent::TAP_AND_UP);
        scroller_.registerSlidingEvents();
    } else {
        frame_->unregisterTouchType({lifeId(), TAP_TAG}, GestureEvent::TAP_AND_UP);
        scroller_.unregisterSlidingEvents();
    }
}

void SelectedViewer::onTap(GestureData& tap)
{
    if (!active_ || !TapTolerance::STANDARD.accepts(tap))
        return;
    const double scale = AppStage::scale();
    const double plusHeight = frame_->mc()->clip(PLUS)->height();
    const double x = tap.actualTouchPosition.x;
    if (x >= plusX_ * scale && x <= (plusX_ + plusHeight) * scale) {
        // A copy, because the host may destroy the viewer from inside the call, and destroy clears
        // callback_.
        const ComponentCallback callback = callback_;
        callback(CallbackData{CLICK_PLUS_BUTTON});
    }
}
