/*
 * Shows one text over the whole screen, fades it in and closes on a tap. The static calls work on
 * a single instance: show makes it when needed, while hide, isShowing and shownText only look for
 * an existing one. open builds the panel the first time and refills it after that; close empties
 * the text and takes the panel off the stage but keeps it for the next open.
 */
#include "views/commentsViewer/CommentsViewer.h"

#include "data/ServerUpdate.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/AppStage.h"
#include "toolkit/system/Garbage.h"
#include "views/list/TapTolerance.h"
#include "views/textFieldTool/CutWithEllipsis.h"

#include "runtime/app/Runtime.h"
#include "runtime/symbols/SymbolLibrary.h"


namespace {

CommentsViewer* current()
{
    return SingleInstance<CommentsViewer>::existing();
}

constexpr const char* TAP_TAG = "CommentsViewer::tap";

}  // namespace

CommentsViewer& CommentsViewer::commentsViewer()
{
    return SingleInstance<CommentsViewer>::instance();
}

void CommentsViewer::show(const std::string& txt)
{
    commentsViewer().open(txt);
}

void CommentsViewer::hide()
{
    if (current())
        current()->close();
}

void CommentsViewer::destroy()
{
    // Let go at once, so that a new viewer can be made while this one ends.
    std::shared_ptr<CommentsViewer> self = SingleInstance<CommentsViewer>::release();
    if (self) {
        // Closing needs the panel, to unregister its tap and stop its fade, so it comes before the
        // panel is destroyed.
        self->close();
        if (self->panel_)
            self->panel_->destroy();
        // Handing the object over keeps it alive for any method of it still running further up the
        // call stack.
        if (rt::Runtime::exists())
            rt::Runtime::current().releaseLater(std::move(self));
    }
    Garbage::clean();
}

rt::TextFieldPtr CommentsViewer::shownText()
{
    return current() && current()->panel_ ? current()->panel_->mc()->text(TEXT) : nullptr;
}

bool CommentsViewer::isShowing()
{
    return current() && current()->panel_ && current()->panel_->displayListParent();
}

void CommentsViewer::buildPanel()
{
    const double scale = AppStage::scale();
    const rt::Stage& stage = AppStage::requireStage("CommentsViewer::show");
    auto symbol = rt::SymbolLibrary::instance().create(SYMBOL);
    const rt::DisplayObjectPtr background = symbol->child(BACKGROUND);
    // The art is in design units, so screen pixels are divided by the scale: 1280 at scale 2
    // becomes 640.
    background->setWidth(stage.fullScreenWidth() / scale);
    background->setHeight(stage.fullScreenHeight() / scale);
    const auto text = symbol->text(TEXT);
    text->setText("");
    text->setAutoSize(rt::TextAutoSize::Left);
    // The bitmap is made once, at the screen's size, and kept.
    panel_ = Clip::getClipFromSymbol(symbol);
}

void CommentsViewer::open(const std::string& txt)
{
    ServerUpdate::setPause(true);
    if (!panel_)
        buildPanel();
    // The panel is one screen high: a longer text ends with an ellipsis above its foot.
    const auto text = panel_->mc()->text(TEXT);
    const double screenHeight = AppStage::requireStage("CommentsViewer::show").fullScreenHeight() / AppStage::scale();
    cutWithEllipsis(*text, txt, screenHeight - BOTTOM_MARGIN - text->y());
    panel_->forceRender();

    // A show during an earlier fade would otherwise have that fade still changing the alpha set
    // next.
    rt::juggler().killTweensOf(*panel_);
    panel_->setAlpha(START_ALPHA);
    panel_->setX(0);
    panel_->setY(0);
    panel_->addToDisplayList(AppStage::requireStage("CommentsViewer::show"));
    panel_->registerTouchType(Clip::TouchCallback(*this, TAP_TAG, [this](GestureData& tap) { onTap(tap); }),
                              GestureEvent::TAP_AND_UP);
    rt::TweenOptions fade;
    fade.delay = FADE_DELAY;
    rt::juggler().tween(*panel_, FADE_TIME, {{"alpha", 1}}, std::move(fade));
}

void CommentsViewer::onTap(GestureData& tap)
{
    if (TapTolerance::STANDARD.accepts(tap))
        close();
}

void CommentsViewer::close()
{
    if (!panel_)
        return;
    // Has to name the same owner and tag that open registered, or the tap would stay in place.
    panel_->unregisterTouchType({lifeId(), TAP_TAG}, GestureEvent::TAP_AND_UP);
    panel_->mc()->text(TEXT)->setText("");
    if (rt::Runtime::exists())
        rt::juggler().killTweensOf(*panel_);
    panel_->removeFromDisplayList();
}
