#include "views/fonctionSelector/FonctionSelectorList.h"

#include "Main.h"
#include "data/ImageLoader.h"
#include "data/NetworkDataManager.h"
#include "models/Label.h"
#include "models/UserRow.h"
#include "toolkit/gestureAPI/Gesture.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/Garbage.h"
#include "views/alertBox/AlertBox.h"
#include "views/alertBox/DimLayer.h"
#include "views/list/ScrollRules.h"
#include "views/list/TapTolerance.h"
#include "views/preloader/Preloader.h"
#include "views/screens/addChallenge/AddChallenge.h"
#include "views/userSelector/SelectorParts.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Log.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

#include <algorithm>

namespace {

using namespace SelectorParts;

ClipPtr drawRow(const rt::Record& record, bool selected)
{
    auto symbol = rt::SymbolLibrary::instance().create(FonctionSelectorList::ROW_SYMBOL);
    symbol->gotoAndStop(selected ? 2 : 1);
    symbol->text("texte_txt")->setText(rt::upperCase(UserRow::text(record, FonctionRecord::FONCTION_NAME)));
    return Clip::getClipFromSymbol(symbol);
}

std::string tokenOf(const rt::Record& record)
{
    return UserRow::text(record, FonctionRecord::FONCTION_TOKEN);
}

}  // namespace

FonctionSelectorList::FonctionSelectorList(ComponentCallback callback, std::string title, std::string allLabel)
    : callback_(std::move(callback)), title_(std::move(title)), scroller_(ScrollRules::SELECTOR_LIST, this)
{
    correction_ = SelectorParts::correction(Main::requireStage("FonctionSelectorList").fullScreenHeight());
    auto parts = makePanel(title_, allLabel, correction_);
    panel_ = std::move(parts.panel);
    listArea_ = std::move(parts.listArea);
    for (const char* hidden : {SEARCH, LIST_TITLE, ARROW_BACK})
        panel_->mc()->clip(hidden)->setVisible(false);
    redrawPanel(*panel_, false);
}

FonctionSelectorList::~FonctionSelectorList()
{
    destroy();
}

std::optional<rt::Rect> FonctionSelectorList::scrollFrame() const
{
    return rt::Rect{listArea_->x(), listArea_->y(), listArea_->width(), listArea_->height()};
}

void FonctionSelectorList::putBack(Clip& row)
{
    if (rowsContainer_)
        row.addToDisplayList(*rowsContainer_);
}

// ---- show and hide

void FonctionSelectorList::show()
{
    if (destroyed_ || context.empty())
        return;
    doDissociateUsers_ = false;
    if (teamToken.empty() && circleToken.empty())
        return;
    rt::Stage& stage = Main::requireStage("FonctionSelectorList::show");
    rt::juggler().killDelayedCallsOf(*this);
    scroller_.setTopLimit(0);
    scroller_.setTopOfListPosition(0);
    DimLayer::raise();  // it leaves the stage at hide, whoever held it before
    if (!ok_)
        ok_ = makeOkButton(*listArea_);
    if (context == CONTEXT_CHALLENGE_PAR_FONCTION) {
        doDissociateUsers_ = AddChallenge::doDissociateUsers();
        toggle_ = makeToggle(*listArea_, doDissociateUsers_);
    } else {
        toggle_ = std::make_shared<Clip>(&stage);
    }
    for (const ClipPtr& clip : {panel_, ok_, toggle_}) {
        clip->setAlpha(0);
        clip->addToDisplayList(stage);
    }
    panel_->mc()->clip(ALL)->setVisible(true);
    panel_->mc()->clip(MAIN_TITLE)->setVisible(true);
    panel_->mc()->clip(ARROW_BACK)->setVisible(false);
    redrawPanel(*panel_, allTicked_);
    open_ = true;

    rt::TweenOptions options;
    options.delay = FADE_DELAY;
    options.onComplete = rt::Callback<>(*this, "FonctionSelectorList::opened", [this] { request(); });
    rt::juggler().tween(*panel_, FADE_TIME, {{"alpha", 1}}, std::move(options));
}

void FonctionSelectorList::hide()
{
    const bool wasOpen = open_;
    open_ = false;
    ++generation_;
    if (rt::Runtime::exists()) {
        rt::juggler().killDelayedCallsOf(*this);
        for (const ClipPtr& clip : {panel_, ok_, toggle_})
            if (clip)
                rt::juggler().killTweensOf(*clip);
    }
    disarmTaps();
    scroller_.stop();
    closeInfos();
    context.clear();
    circleToken.clear();
    teamToken.clear();
    if (wasOpen) {
        DimLayer::remove();
        Preloader::hide();
    }
    for (const ClipPtr& clip : {panel_, ok_})
        if (clip)
            clip->removeFromDisplayList();
    if (toggle_) {
        toggle_->destroy();
        toggle_.reset();
    }
    for (const auto& row : rows_)
        row.clip->removeFromDisplayList();
    if (rowsContainer_) {
        if (rowsContainer_->parent())
            rowsContainer_->parent()->removeChild(*rowsContainer_);
        if (rowsMask_->parent())
            rowsMask_->parent()->removeChild(*rowsMask_);
        rowsContainer_.reset();
        rowsMask_.reset();
    }
}

void FonctionSelectorList::reset(bool resetSelectedUsers)
{
    setAllTicked(false);
    loaded_.clear();
    clearRows();
    scroller_.setTopOfListPosition(0);
    if (resetSelectedUsers)
        selection_.clear();
}

void FonctionSelectorList::destroy()
{
    if (destroyed_)
        return;
    hide();
    destroyed_ = true;
    clearRows();
    for (ClipPtr* clip : {&panel_, &listArea_, &ok_}) {
        if (*clip)
            (*clip)->destroy();
        clip->reset();
    }
    callback_ = {};
    loaded_.clear();
    selection_.clear();
    Garbage::clean();
}

// ---- loading

void FonctionSelectorList::request()
{
    const std::uint64_t generation = ++generation_;
    Preloader::show();
    NetworkDataManager::request(
        NetworkDataManager::GET, NetworkDataManager::FONCTION_LIST,
        NetworkDataManager::ReplyCallback(*this, "FonctionSelectorList::onReply",
                                          [this, generation](const ServerReply& reply) { onReply(reply, generation); }),
        std::nullopt, rt::Record{{"context", context}, {"circle_token", circleToken}});
}

void FonctionSelectorList::onReply(const ServerReply& reply, std::uint64_t generation)
{
    if (!open_ || generation != generation_)
        return;  // the selector closed, or opened again, since the request left
    Preloader::hide();
    const rt::Record* response = reply.isJson() ? reply.response() : nullptr;
    const rt::Record* fonctions = response ? rt::fieldOf(*response, "fonctions", rt::Shape::Array) : nullptr;
    if (!fonctions) {
        // Not a circle without functions: say so; OK hands back the selection as it was.
        rt::log::warn("FonctionSelectorList::onReply", "the list of job functions could not be read");
        AlertBox::toast(Label::label(LOAD_ERROR_LABEL), false);
        showOk();
        return;
    }
    loaded_.clear();
    for (const auto& entry : *fonctions) {
        if (!entry.is_object() || !FonctionRecord::isHeld(entry) || loaded_.size() == MAX_ROWS)
            continue;
        auto record = std::make_shared<rt::Record>(entry);
        if (selection_.contains(tokenOf(entry)))
            (*record)["selected"] = true;
        loaded_.push_back(std::move(record));
    }
    if (loaded_.empty()) {
        showOk();
        return;
    }
    rt::juggler().delayedCall(ROWS_DELAY, rt::Callback<>(*this, "FonctionSelectorList::rows", [this] {
        if (open_)
            buildRows();
    }));
}

void FonctionSelectorList::showOk()
{
    armTaps();
    ok_->setAlpha(1);
    ok_->setDisplayListIndex();
}

void FonctionSelectorList::buildRows()
{
    rt::Stage& stage = Main::requireStage("FonctionSelectorList::buildRows");
    if (!rowsContainer_) {
        rowsContainer_ = std::make_shared<rt::Sprite>();
        rowsMask_ = std::make_shared<rt::Bitmap>(listArea_->bmp()->bitmapData());
        rowsMask_->setX(listArea_->x());
        rowsMask_->setY(listArea_->y());
        stage.addChild(rowsMask_);
        stage.addChild(rowsContainer_);
        rowsContainer_->setMask(rowsMask_);
    }
    const double scale = Main::scale();
    double offset = listArea_->y();
    std::vector<ClipPtr> clips;
    for (const auto& record : loaded_) {
        (*record)["type"] = "item";
        Row row{record, drawRow(*record, record->value("selected", false)), record->value("selected", false)};
        row.clip->setX(LIST_X * scale);
        row.clip->offsetY = offset;
        offset += row.clip->height();
        clips.push_back(row.clip);
        rows_.push_back(std::move(row));
    }
    setAllTicked(std::all_of(rows_.begin(), rows_.end(), [](const Row& row) { return row.selected; }));
    scroller_.setElements(std::move(clips));
    scroller_.rest();
    for (const ClipPtr& clip : {ok_, toggle_}) {
        clip->setDisplayListIndex();
        SelectorParts::fadeIn(*clip);
    }
    armTaps();
}

// ---- taps

void FonctionSelectorList::armTaps()
{
    if (tapsArmed_ || !open_)
        return;
    if (Gesture* gesture = Gesture::gesture())
        gesture->registerTouchType(rt::bind(this, &FonctionSelectorList::onTap), GestureEvent::TAP_AND_UP);
    tapsArmed_ = true;
    if (!rows_.empty())
        scroller_.registerSlidingEvents();
}

void FonctionSelectorList::disarmTaps()
{
    if (Gesture* gesture = Gesture::gesture())
        gesture->unregisterTouchType(rt::bind(this, &FonctionSelectorList::onTap).key(), GestureEvent::TAP_AND_UP);
    tapsArmed_ = false;
    scroller_.unregisterSlidingEvents();
}

void FonctionSelectorList::onTap(GestureData& tap)
{
    if (!open_)
        return;
    if (infos_ && infos_->mouseHit()) {
        closeInfos();
        return;
    }
    if (!TapTolerance::STANDARD.accepts(tap))
        return;
    const rt::Point touch = tap.actualTouchPosition;
    const double scale = Main::scale();
    if (toggle_ && toggle_->mc() && toggle_->mouseHit()) {
        if (touch.x > TOGGLE_FLIP_X * scale) {
            doDissociateUsers_ = !doDissociateUsers_;
            setToggle(*toggle_, doDissociateUsers_);
        } else if (touch.x < TOGGLE_INFO_X * scale) {
            closeInfos();
            infos_ = SelectorParts::openInfos();
        }
        return;
    }
    if (ok_->mouseHit()) {
        confirm();
        return;
    }
    if (touch.y > listArea_->y() && touch.y < listArea_->y() + listArea_->height()) {
        for (auto& row : rows_)
            if (row.clip->displayListParent() && row.clip->mouseHit()) {
                tickRow(row);
                return;
            }
        return;
    }
    if (touch.y > panel_->y() && touch.y < panel_->y() + BAND_HEIGHT * scale &&
        touch.x > panel_->x() + panel_->width() - BAND_CORNER * scale)
        tickAll();
}

void FonctionSelectorList::setRowSelected(Row& row, bool on)
{
    row.selected = on;
    if (on)
        (*row.record)["selected"] = true;
    else
        row.record->erase("selected");
    row.clip->mc()->gotoAndStop(on ? 2 : 1);
    row.clip->forceRender();
}

void FonctionSelectorList::tickRow(Row& row)
{
    const std::string token = tokenOf(*row.record);
    if (!row.selected) {
        setRowSelected(row, true);
        selection_.add(token, row.record);  // an empty token is never chosen
        if (std::all_of(rows_.begin(), rows_.end(), [](const Row& r) { return r.selected; }))
            setAllTicked(true);
        return;
    }
    setRowSelected(row, false);
    setAllTicked(false);
    selection_.remove(token);
}

void FonctionSelectorList::tickAll()
{
    const bool on = !allTicked_;
    for (auto& row : rows_) {
        setRowSelected(row, on);
        if (on)
            selection_.add(tokenOf(*row.record), row.record);
    }
    // Unticking empties the whole selection, functions the list does not show included.
    if (!on)
        selection_.clear();
    setAllTicked(on);
}

void FonctionSelectorList::setAllTicked(bool on)
{
    allTicked_ = on;
    if (panel_)
        redrawPanel(*panel_, on);
}

void FonctionSelectorList::confirm()
{
    ImageLoader::reset();
    const rt::Record list = selection_.list();
    clearRows();
    loaded_.clear();
    disarmTaps();
    const ComponentCallback callback = callback_;  // the host hides the selector from it
    CallbackData data{CLICK_OK};
    data.fields["list"] = list;
    callback(data);
}

void FonctionSelectorList::closeInfos()
{
    if (!infos_)
        return;
    infos_->destroy();
    infos_.reset();
}

void FonctionSelectorList::clearRows()
{
    for (const auto& row : rows_)
        row.clip->destroy();
    rows_.clear();
    scroller_.setElements({});
}
