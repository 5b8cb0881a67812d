/*
 * Fades a pooled clip in and out at the screen's centre and holds touch while it is up. The static
 * calls go to the one instance that owns the claim. show takes touch before its tween starts, and
 * hide gives it back before the fade-out has run.
 */
#include "views/preloader/Preloader.h"

#include "toolkit/gestureAPI/TouchLock.h"
#include "toolkit/system/Garbage.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Log.h"

namespace {

using Single = SingleInstance<Preloader>;

// The indicator's own hold on touch, whichever one holds it: others (an announcement
// being built) hold theirs.
constexpr char touchHold = 0;

void setTouch(bool on)
{
    if (on)
        TouchLock::release(&touchHold);
    else
        TouchLock::hold(&touchHold);
}

}  // namespace

// One built while another holds takes no pool clip, so that it touches nothing.
Preloader::Preloader(int bgClip) : Screen(Single::existing() ? -1 : bgClip)
{
    // The base is built before claim_, which is why the initialiser asks Single::existing() and
    // the claim itself can only be tested here.
    if (!claim_.holds())
        return;
    const ClipPtr& clip = background();
    if (!clip) {
        rt::log::warn("Preloader::Preloader", "no clip at pool index " + std::to_string(bgClip) + ": no indicator");
        claim_.giveUp();
        return;
    }
    clip->setFps(FPS);
    // With the reference point in the clip's middle, centre() can use half the screen size without
    // subtracting half the clip's.
    clip->setRefPoint({clip->width() / 2, clip->height() / 2});
    centre();
}

Preloader* Preloader::instance()
{
    return Single::existing();
}

void Preloader::show()
{
    if (Preloader* indicator = Single::existing())
        indicator->show("");
}

void Preloader::hide()
{
    if (Preloader* indicator = Single::existing())
        indicator->hide("");
}

void Preloader::centre()
{
    const ClipPtr& clip = background();
    clip->setX(RIGHT() / 2);
    clip->setY(BOTTOM() / 2);
}

void Preloader::show(const std::string&)
{
    const ClipPtr& clip = background();
    // Repeated shows end here, so a clip already up is not set back to scale 0.
    if (!clip || clip->displayListParent())
        return;
    setTouch(false);
    clip->setScaleX(0);
    clip->setScaleY(0);
    clip->setAlpha(0);
    centre();
    rt::TweenOptions options;
    // Centring again at each update lets the clip follow RIGHT() and BOTTOM() if they change
    // during the fade.
    options.onUpdate = rt::bind(this, &Preloader::centre);
    rt::juggler().tween(*clip, FADE_TIME, {{"alpha", 1}, {"scaleX", 1}, {"scaleY", 1}}, std::move(options));
    clip->addToDisplayList(stage());
    clip->play();
}

void Preloader::hide(const std::string&)
{
    setTouch(true);
    const ClipPtr& clip = background();
    if (!clip)
        return;
    rt::TweenOptions options;
    options.onUpdate = rt::bind(this, &Preloader::centre);
    // The lambda holds its own copy of the pointer, so it takes off this clip even if the
    // background has changed by then.
    options.onComplete = rt::Callback<>(*this, "Preloader::takeOff", [clip] { clip->removeFromDisplayList(); });
    rt::juggler().tween(*clip, FADE_TIME, {{"alpha", 0}, {"scaleX", 0}, {"scaleY", 0}}, std::move(options));
    clip->stop();
}

void Preloader::destroy()
{
    if (const ClipPtr clip = background()) {
        // The fades stop first, so that none goes on driving a destroyed clip.
        rt::juggler().killTweensOf(*clip);
        setTouch(true);  // an indicator torn down while up must not leave the app deaf
        clip->destroy();
        setBackground(nullptr);
    }
    claim_.giveUp();
    Screen::destroy();
    Garbage::clean();
}
