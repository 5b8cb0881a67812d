#include "display/clipPooler/FenrowClipPooler.h"

#include "models/Label.h"
#include "toolkit/system/AppStage.h"
#include "toolkit/system/Garbage.h"

#include "runtime/app/Runtime.h"
#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

#include <algorithm>

namespace {

std::shared_ptr<rt::MovieClip> symbol(const char* className)
{
    return rt::SymbolLibrary::instance().create(className);
}

// A symbol whose text field `text1_txt` holds a label, kept editable (`mc`, `spr`).
ClipPtr editableSymbol(const char* className, const std::string& text)
{
    auto mc = symbol(className);
    mc->text("text1_txt")->setText(text);
    return Clip::getClipFromSymbol(mc);
}

ClipPtr emptyClip(double scale)
{
    auto clip = std::make_shared<Clip>(AppStage::stage());
    clip->setScaleX(scale);
    clip->setScaleY(scale);
    clip->stop();
    return clip;
}

}  // namespace

ClipPtr FenrowClipPooler::scaledSymbol(const char* className, double factor)
{
    const double scale = AppStage::scale() * reso() * factor;
    auto clip = std::make_shared<Clip>(symbol(className), AppStage::stage(), scale);
    clip->stop();
    return clip;
}

std::shared_ptr<FenrowClipPooler> FenrowClipPooler::create(ComponentCallback callback)
{
    auto pooler = std::make_shared<FenrowClipPooler>();
    pooler->callback_ = std::move(callback);
    pooler->makePool();
    return pooler;
}

FenrowClipPooler* FenrowClipPooler::instance()
{
    return dynamic_cast<FenrowClipPooler*>(clipPooler());
}

void FenrowClipPooler::makePool()
{
    rt::Stage& stage = *AppStage::stage();
    auto background = symbol("AppBackgroundGraph");
    background->setWidth(stage.fullScreenWidth());
    background->setHeight(stage.fullScreenHeight());
    auto holder = std::make_shared<rt::Sprite>();
    holder->addChild(background);
    auto appBackground = std::make_shared<Clip>(holder, &stage);
    pool().assign(1, appBackground);
    appBackground->addToDisplayList(stage, 0);
    Garbage::clean();
    rt::juggler().delayedCall(SECOND_STEP_DELAY, rt::bind(this, &FenrowClipPooler::buildSecondStep));
}

void FenrowClipPooler::write(int index, ClipPtr clip, bool listed)
{
    pool().resize(std::max<std::size_t>(pool().size(), index + 1));
    pool()[index] = clip;
    if (listed && clip) {
        clip->addToDisplayList(*AppStage::stage(), 0);
        removalList_.push_back(clip);
    }
}

void FenrowClipPooler::buildSecondStep()
{
    const double scale = AppStage::scale() * reso();
    write(NO_NETWORK, nullptr, false);
    // Made for an access screen that shows (makeAccessClips): a signed-in start never shows one.
    write(ACCESS_BG_SCREEN, nullptr, false);
    write(VALIDE_ACCESS_BUTTON, nullptr, false);
    write(PRELOADER, scaledSymbol("ZarnetPreloaderGraph"), true);
    write(ALERT_BOX_BG, nullptr, false);
    write(DASHBOARD, emptyClip(scale), false);
    write(MENU_BG, nullptr, false);  // the menu draws its panel while open
    write(MENU_OPEN_CLOSE_BUTTON, scaledSymbol("BtnMenuGraph"), true);
    Garbage::clean();
    write(MESSAGE_BADGE, emptyClip(1), true);
    write(MESSAGE_LIST_BG, nullptr, false);
    write(MESSAGE_VIEW_BG, nullptr, false);

    auto top = scaledSymbol("TopListItemsGraph");
    Clip::centerClip(*top);
    top->setRefPoint({0, top->height()});
    write(TOP_LIST_ITEMS, top, true);
    write(BOTTOM_LIST_ITEMS, nullptr, false);  // the inbox draws its bottom cap while open
    write(RANKING_BODY, nullptr, false);
    write(RANKING_HEADER, emptyClip(scale), true);
    Garbage::clean();

    auto addVenteSymbol = symbol("AddVenteBottomGraph");
    auto addVente = std::make_shared<Clip>(addVenteSymbol, AppStage::stage(), scale);
    addVente->stop();
    addVente->setMc(addVenteSymbol);
    write(ADD_VENTE_BOTTOM, addVente, true);
    // One flat colour, stretched to the screen by whoever shows it: a small buffer
    // shows the same pixels as a full-screen one.
    write(OCCULTATION, scaledSymbol("OccultationGraph", DIM_LAYER_FACTOR), true);
    for (int index = END_VENTE_BUTTON; index <= PARAM_CHALLENGE_01_BG; ++index)
        write(index, nullptr, false);
    Garbage::clean();
    for (int index = PARAM_CHALLENGE_02_BG; index <= DETAIL_CHALLENGE_BG; ++index)
        write(index, nullptr, false);
    write(INTERSTITIEL_CLOSE_CHALLENGE, nullptr, false);
    // The profile card draws its own page into this clip when it first loads.
    write(PROFIL_BG, emptyClip(scale), true);
    Garbage::clean();
    rt::juggler().delayedCall(END_DELAY, rt::bind(this, &FenrowClipPooler::endBuild));
}

ClipPtr FenrowClipPooler::accessBackground()
{
    return editableSymbol("AccessBackground", Label::label("access-txt1", "en"));
}

ClipPtr FenrowClipPooler::accessButton()
{
    return editableSymbol("ValiderAccessButton", rt::upperCase(Label::label("access-btn-txt1", "fr")));
}

void FenrowClipPooler::makeAccessClips()
{
    FenrowClipPooler* self = instance();
    if (!self || static_cast<int>(pool().size()) < SIZE)
        return;
    for (const auto& [index, clip] :
         {std::pair{ACCESS_BG_SCREEN, accessBackground()}, std::pair{VALIDE_ACCESS_BUTTON, accessButton()}}) {
        std::erase(self->removalList_, ClipPooler::clip(index));
        self->removalList_.push_back(clip);
        pool()[index] = clip;
    }
}

void FenrowClipPooler::endBuild()
{
    for (const auto& clip : removalList_) {
        clip->removeFromDisplayList();
        clip->setScaleX(clip->scaleX() / reso());
        clip->setScaleY(clip->scaleY() / reso());
    }
    callback_(CallbackData{"build"});
}

void FenrowClipPooler::destroyClips()
{
    // Cancels the build if it is still under way.
    rt::juggler().killDelayedCallsOf(*this);
    if (auto background = ClipPooler::clip(APP_BG))
        background->destroy();
    for (const auto& clip : removalList_)
        clip->destroy();
}

void FenrowClipPooler::destroy()
{
    FenrowClipPooler* self = instance();
    if (!self)
        return;
    self->destroyClips();
    rt::juggler().delayedCall(0.1, rt::bind(self, &FenrowClipPooler::emptyPool));
    rt::juggler().delayedCall(0.3, rt::bind(self, &FenrowClipPooler::reportDestroyed));
    Garbage::clean();
}

void FenrowClipPooler::dispose()
{
    if (FenrowClipPooler* self = instance())
        self->destroyClips();
    ClipPooler::destroy();
}

void FenrowClipPooler::emptyPool()
{
    ClipPooler::destroy();
}

void FenrowClipPooler::reportDestroyed()
{
    callback_(CallbackData{"destroyed"});
}
