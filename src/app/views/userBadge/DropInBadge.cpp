/*
 * Builds a badge's clip on demand, drops it in and fades it out. A drop starts from a clean state
 * whatever was under way, and a finished fade ends in the same release that the destructor uses.
 * After that release, the next call for the symbol builds a new clip.
 */
#include "views/userBadge/DropInBadge.h"

#include "toolkit/system/AppStage.h"

#include "runtime/app/Runtime.h"
#include "runtime/symbols/SymbolLibrary.h"

DropInBadge::DropInBadge(std::string symbol) : symbol_(std::move(symbol)) {}

DropInBadge::~DropInBadge()
{
    release();
}

rt::MovieClip& DropInBadge::symbol()
{
    if (!clip_)
        clip_ = Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create(symbol_));
    return *clip_->mc();
}

void DropInBadge::dropIn(double y, int displayListIndex, rt::Callback<> landed)
{
    // Called for its effect: it makes sure clip_ exists before the lines below dereference it.
    symbol();
    rt::Stage& stage = AppStage::requireStage("DropInBadge");
    rt::juggler().killTweensOf(*clip_);  // a drop or fade under way gives way to this one
    fading_ = false;
    clip_->forceRender();
    // An interrupted fade leaves the alpha somewhere between 1 and 0.
    clip_->setAlpha(1);
    clip_->setX((stage.stageWidth() - clip_->width()) / 2);
    // With its bottom at 0 the clip starts just above the screen, so isDown() is false until it
    // slides in.
    clip_->setBottom(0);
    clip_->addToDisplayList(stage, displayListIndex);

    rt::TweenOptions options;
    options.delay = DROP_DELAY;
    options.ease = rt::Ease::BackOut;
    options.onComplete = std::move(landed);
    rt::juggler().tween(*clip_, DROP_TIME, {{"y", y}}, std::move(options));
}

void DropInBadge::fadeOut()
{
    if (!clip_)
        return;
    fading_ = true;
    rt::TweenOptions options;
    options.onComplete = rt::bind(this, &DropInBadge::release);
    rt::juggler().tween(*clip_, FADE_TIME, {{"alpha", 0}}, std::move(options));
}

void DropInBadge::release()
{
    fading_ = false;
    if (!clip_)
        return;
    clip_->destroy();
    clip_.reset();
}
