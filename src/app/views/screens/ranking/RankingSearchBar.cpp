/*
 * Drives the bar that moves a ranking to one person and back to the top. A tap either toggles the
 * user's own position, focuses the field, clears the person in force or sends a search through the
 * host. A search reply opens the SearchWindow, and a pick there writes the person's token to the
 * shared state before asking for a reload. The native field is built on first use and must be
 * moved, locked and taken off the stage alongside the bar.
 */
#include "views/screens/ranking/RankingSearchBar.h"

#include "data/User.h"
#include "models/Label.h"
#include "toolkit/system/AppStage.h"
#include "views/alertBox/AlertBox.h"
#include "views/searchWindow/SearchWindow.h"

#include "runtime/core/Log.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "runtime/events/EventTypes.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

// The state is held by reference, so it must outlive the bar. A criteria left by an earlier bar
// makes this one start selected, hence reading it before the first draw.
RankingSearchBar::RankingSearchBar(Kind kind, RankingSearchState& state, Host host)
    : kind_(kind), state_(state), host_(std::move(host))
{
    const auto symbol = rt::SymbolLibrary::instance().create(kind == Kind::Search ? SEARCH_SYMBOL : MY_POSITION_SYMBOL);
    clip_ = Clip::getClipFromSymbol(symbol);
    selected_ = state_.personInForce();
    redraw();
}

// The SearchWindow is reached through statics and reports to this object, so it is closed before
// the bar goes.
RankingSearchBar::~RankingSearchBar()
{
    disposeField();
    if (SearchWindow::searchWindow())
        SearchWindow::hide();
    clip_->destroy();
}

void RankingSearchBar::redraw()
{
    const auto& symbol = clip_->mc();
    if (kind_ == Kind::Search) {
        symbol->text("search_txt")->setText(rt::upperCase(Label::label("message-area-searchfield")));
        symbol->gotoAndStop(selected_ ? 2 : 1);
    } else {
        // The label names what the next tap leads to, not what is shown now: while selected it
        // offers the top.
        symbol->text("texte_txt")->setText(rt::upperCase(Label::label(selected_ ? "ranking-top" : "ranking-my-position")));
    }
    clip_->forceRender();
}

void RankingSearchBar::tapped(const GestureData& tap)
{
    if (kind_ == Kind::MyPosition) {
        selected_ = !selected_;
        state_.criteria = selected_ ? User::USER_TOKEN() : RankingSearchState::NONE;
        redraw();
        host_.reload(RELOAD_AFTER_CLEAR);
        return;
    }
    // Back to design units, counted from the bar's left edge. With a scale of 2 and the bar at x
    // 0, a touch at 1000 gives 500 and focuses the field; one at 1200 gives 600, past 545, and
    // clears or searches.
    const double designX = (tap.actualTouchPositionX - clip_->x()) / AppStage::scale();
    if (designX <= RIGHT_END) {
        if (!field_)
            makeField();
        field_->focus();
        return;
    }
    if (selected_) {
        state_.reset();
        if (field_)
            field_->setText("");
        lock(false);
        selected_ = false;
        redraw();
        host_.reload(RELOAD_AFTER_CLEAR);
        return;
    }
    if (!field_ || field_->text().size() < SHORTEST_SEARCH)
        return;
    // Kept in the state so that a field built later can show it again. The criteria stays
    // unchanged until a person is picked.
    state_.text = rt::lowerCase(field_->text());
    host_.search(state_.text);
}

void RankingSearchBar::searchReplied(const rt::Record& reply)
{
    const rt::Record* response = rt::fieldOf(reply, "response", rt::Shape::Object);
    const rt::Record* users = response ? rt::fieldOf(*response, "users", rt::Shape::Array) : nullptr;
    const bool succeeded = rt::fieldOf(reply, "success", rt::Shape::Boolean) && reply["success"].get<bool>();
    // The field leaves the stage before the toast or the window appears; the end of the toast, a
    // step back and a pick each return it.
    fieldOff();
    // A missing or non-boolean `success`, a missing list and an empty one all end in the same
    // toast.
    if (!succeeded || !users || users->empty()) {
        AlertBox::toast(Label::label(NO_RESULT_LABEL), false,
                        ComponentCallback(*this, "RankingSearchBar::toastEnded", [this](const CallbackData&) { fieldBack(); }));
        return;
    }
    host_.dragging(false);
    SearchWindow::show(rt::bind(this, &RankingSearchBar::onWindow), *users);
}

void RankingSearchBar::onWindow(const CallbackData& data)
{
    if (data.type == SearchWindow::CLICK_BACK) {
        host_.dragging(true);
        SearchWindow::hide();
        fieldBack();
        lock(false);
        return;
    }
    if (data.type != SearchWindow::CLICK_ITEM)
        return;
    const rt::Record* picked = rt::fieldOf(data.fields, "data", rt::Shape::Object);
    const rt::Record* token = picked ? rt::fieldOf(*picked, "user_token", rt::Shape::Text) : nullptr;
    // Leaves before anything changes: the window stays open and the old criteria holds.
    if (!token) {
        rt::log::warn("RankingSearchBar::onWindow", "the person picked has no user token");
        return;
    }
    state_.criteria = token->get<std::string>();
    SearchWindow::hide();
    fieldBack();
    lock(true);
    selected_ = true;
    redraw();
    host_.reload(RELOAD_AFTER_PICK);
}

void RankingSearchBar::makeField()
{
    const double scale = AppStage::scale();
    field_ = std::make_unique<rt::NativeTextField>();
    field_->setColor(TEXT_COLOR);
    field_->setFontFamily(FONT);
    field_->setFontSize(FONT_SIZE * scale);
    field_->setMaxChars(MAX_CHARS);
    field_->setRestrict(RESTRICT);
    field_->setAutoCapitalize(rt::AutoCapitalize::None);
    field_->setAutoCorrect(false);
    // With a person in force the field returns with the searched text, and the lock below makes it
    // read-only.
    field_->setText(state_.personInForce() ? state_.text : "");
    field_->addEventListener(rt::events::CHANGE, rt::Listener(*this, "RankingSearchBar::change",
                                                              [this](rt::Event& event) { onFieldChange(event); }));
    followBar();
    field_->assignToStage(true);
    lock(state_.personInForce());
}

// Takes its copy of the text at the moment of locking, so the field must already hold the text to
// keep.
void RankingSearchBar::lock(bool on)
{
    locked_ = on;
    lockedText_ = on && field_ ? field_->text() : std::string();
}

// A locked field is read-only: an edit puts the text it held back.
void RankingSearchBar::onFieldChange(rt::Event&)
{
    if (locked_ && field_ && field_->text() != lockedText_)
        field_->setText(lockedText_);
}

// The viewport is in stage pixels: with a scale of 2 and the bar at y 100, the field's top is 100
// + 10.9 * 2 = 121.8.
void RankingSearchBar::followBar()
{
    if (!field_)
        return;
    const double scale = AppStage::scale();
    field_->setViewPort({clip_->x() + FIELD_X * scale, clip_->y() + FIELD_DY * scale, FIELD_W * scale, FIELD_H * scale});
}

void RankingSearchBar::fieldOff()
{
    if (field_)
        field_->assignToStage(false);
}

void RankingSearchBar::fieldBack()
{
    if (field_)
        field_->assignToStage(true);
}

void RankingSearchBar::disposeField()
{
    if (!field_)
        return;
    field_->setText("");
    field_->setVisible(false);
    field_->assignToStage(false);
    field_.reset();
}
