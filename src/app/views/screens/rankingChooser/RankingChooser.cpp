/*
 * Shows a page of numbered buttons, one for each choice offered, and reports the one tapped or a
 * tap on the header's back zone. The parts are built in two passes, the background with the header
 * and then the buttons, each guarded by a check that its parts are absent. Taps are matched to
 * reports by position, so the button and report lists must grow and empty together. Releasing the
 * parts resets what those checks read, which lets the passes build them again.
 */
#include "views/screens/rankingChooser/RankingChooser.h"

#include "data/ServerUpdate.h"
#include "models/Label.h"
#include "views/list/HeaderBackZone.h"
#include "views/list/TapTolerance.h"
#include "views/screens/menu/HomeButton.h"
#include "views/screens/menu/Menu.h"

#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

RankingChooser::RankingChooser(ComponentCallback callback, double buildPassDelay)
    : Screen(-1, callback), callback_(std::move(callback)), buildPassDelay_(buildPassDelay)
{
    scheduleReady();
}

void RankingChooser::show(const std::string& from)
{
    ServerUpdate::setPause(true);
    Menu::visible(false);
    slideIn(from);
}

void RankingChooser::hide(const std::string& to)
{
    // The header is absent until the first pass has run, so a hide before that has no home button
    // to remove.
    if (header_)
        HomeButton::hide(header_);
    slideOut(to == DIRECTION_LEFT ? DIRECTION_LEFT : DIRECTION_RIGHT);
}

void RankingChooser::showed()
{
    HomeButton::show(header_);
    Screen::showed();
}

// Before the passes have run, the first two entries are null and there are no buttons.
std::vector<ClipPtr> RankingChooser::parts() const
{
    std::vector<ClipPtr> clips{background(), header_};
    clips.insert(clips.end(), buttons_.begin(), buttons_.end());
    return clips;
}

std::vector<Screen::BuildPass> RankingChooser::buildPasses()
{
    // The background stands for the header too: both are built in this pass and released together.
    // An empty list of choices leaves the second condition true.
    return {{[this] { return !background(); },
             [this] {
                 auto page = Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create(BACKGROUND_SYMBOL));
                 const double width = RIGHT();
                 // Scales the height by the same ratio as the width, and comes first because it
                 // reads the old width. A page of 640 by 1000 on a screen 320 wide becomes 320 by
                 // 500; with the width set first the ratio would be 1.
                 page->setHeight(page->height() * width / page->width());
                 page->setWidth(width);
                 page->setY(0);
                 setBackground(std::move(page));
                 buildHeader();
             },
             buildPassDelay_},
            {[this] { return buttons_.empty(); }, [this] { buildButtons(); }, buildPassDelay_}};
}

void RankingChooser::buildHeader()
{
    const auto symbol = rt::SymbolLibrary::instance().create(HEADER_SYMBOL);
    symbol->text("title_txt")->setText(rt::upperCase(Label::label("ranking-title")));
    header_ = Clip::getClipFromSymbol(symbol);
    header_->setY(0);
}

void RankingChooser::buildButtons()
{
    const std::vector<Choice> offered = choices();
    for (std::size_t i = 0; i < offered.size(); ++i) {
        const auto symbol = rt::SymbolLibrary::instance().create(offered[i].symbol);
        symbol->text("nbr_txt")->setText(std::to_string(i + 1));
        symbol->text("text_txt")->setText(rt::upperCase(Label::label(offered[i].label)));
        auto button = Clip::getClipFromSymbol(symbol);
        buttons_.push_back(std::move(button));
        reports_.emplace_back(offered[i].report);
    }
    if (buttons_.empty())
        return;
    // Placed in a second loop because the tops depend on the final count. The first button's
    // height stands for all of them.
    const auto tops = buttonTops(buttons_.size(), buttons_.front()->height(), BOTTOM());
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setY(tops[i]);
}

// Can run again on parts already released: the list is then empty and both pointers are null.
void RankingChooser::releaseShowParts()
{
    for (const ClipPtr& button : buttons_)
        button->destroy();
    buttons_.clear();
    reports_.clear();
    if (header_) {
        header_->destroy();
        header_.reset();
    }
    if (background()) {
        background()->destroy();
        setBackground(nullptr);
    }
}

void RankingChooser::addTouchHandlers()
{
    const auto onTap = rt::bind(this, &RankingChooser::onTap);
    listenToTaps({header_}, onTap);
    listenToTaps(buttons_, onTap);
}

void RankingChooser::onTap(GestureData& gesture)
{
    if (!TapTolerance::STANDARD.accepts(gesture))
        return;
    std::string report;
    // A tap on the header outside its back zone leaves the report empty, so nothing is sent.
    if (gesture.target == header_.get()) {
        if (HeaderBackZone::STANDARD.contains(gesture, *header_))
            report = CLICK_BACK;
    } else {
        for (std::size_t i = 0; i < buttons_.size(); ++i)
            if (gesture.target == buttons_[i].get())
                report = reports_[i];
    }
    if (report.empty())
        return;
    // The call runs on a local copy, which stays valid even if the receiver destroys this screen.
    const ComponentCallback callback = callback_;
    callback(CallbackData{report, this});
}

// The parts go first, while the base class still holds the background that the release reads.
void RankingChooser::destroy()
{
    releaseShowParts();
    Screen::destroy();
}
