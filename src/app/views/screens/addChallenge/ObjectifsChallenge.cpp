/*
 * Shows the objective kinds as a column of options above the number rows, and reports the chosen
 * kind and numbers to the owner through a callback. buildShowPart() builds the clips and
 * releaseShowParts() drops them, while the header lives from the constructor to destroy(). The
 * rules on what may be chosen or entered sit in choice_; this class paints its state and turns its
 * refusals into toasts. A tap on a number row opens the entry dialog, whose answer comes back
 * through onEntry(). Positions link the lists: options_ follows choice_.kinds(), and numbers_
 * follows kRows.
 */
#include "views/screens/addChallenge/ObjectifsChallenge.h"

#include "data/ServerUpdate.h"
#include "models/Label.h"
#include "data/User.h"
#include "toolkit/system/AppStage.h"
#include "views/alertBox/AlertBox.h"
#include "views/inputText/InputText.h"
#include "views/list/HeaderBackZone.h"
#include "views/list/TapTolerance.h"
#include "views/screens/challenges/ChallengePage.h"
#include "views/screens/menu/HomeButton.h"
#include "views/screens/menu/Menu.h"

#include "runtime/app/Runtime.h"
#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

#include <cmath>

namespace {

using Number = ObjectiveChoice::Number;

double units(double designUnits)
{
    return designUnits * AppStage::scale();
}

// A kind that matches none of the tests gets the max-points caption.
const char* captionOf(const std::string& kind)
{
    if (kind == ObjectiveChoice::MAX_GROSEILLES)
        return "challenge-objectifs-max-groseilles";
    if (kind == ObjectiveChoice::MAX_ACTIONS)
        return "challenge-objectifs-max-actions";
    if (kind == ObjectiveChoice::SCORE_TO)
        return "challenge-objectifs-score-to";
    if (kind == ObjectiveChoice::FIRST_TO)
        return "challenge-objectifs-first-to";
    return "challenge-objectifs-max-points";
}

// The number rows top to bottom, with their titles.
constexpr Number kRows[] = {Number::Points, Number::Actions, Number::Groseilles};
// Same order as kRows and as the Number values, because build() indexes it by row and askNumber()
// by the enum value.
constexpr const char* kRowTitles[] = {"challenge-objectifs-points", "challenge-objectifs-actions", "stars_tmpl"};

ClipPtr symbolClip(const char* name, const char* field, const std::string& text)
{
    const auto symbol = rt::SymbolLibrary::instance().create(name);
    symbol->text(field)->setText(text);
    ClipPtr clip = Clip::getClipFromSymbol(symbol);
    clip->forceRender();
    return clip;
}

}  // namespace

ObjectifsChallenge::ObjectifsChallenge(int, ComponentCallback callback)
    : Screen(-1, callback), callback_(std::move(callback)), choice_(User::USE_GROSEILLES() != 0)
{
    header_ = symbolClip(HEADER_SYMBOL, "title_txt", rt::upperCase(Label::label("challenge-objectifs")));
    scheduleReady();
}

ObjectifsChallenge::~ObjectifsChallenge() = default;

// Null clips are skipped, so this also works before build() and after releaseShowParts(), when
// only the header is left.
std::vector<ClipPtr> ObjectifsChallenge::parts() const
{
    std::vector<ClipPtr> clips;
    for (const ClipPtr& clip : {background(), panel_})
        if (clip)
            clips.push_back(clip);
    clips.insert(clips.end(), options_.begin(), options_.end());
    clips.insert(clips.end(), numbers_.begin(), numbers_.end());
    for (const ClipPtr& clip : {ok_, header_})
        if (clip)
            clips.push_back(clip);
    return clips;
}

void ObjectifsChallenge::show(const std::string& from)
{
    ServerUpdate::setPause(true);
    Menu::visible(false);
    // Replaced rather than reset, so that the star setting is read anew; build() takes its kinds
    // and its star row from this object.
    choice_ = ObjectiveChoice(User::USE_GROSEILLES() != 0);
    slideIn(from == DIRECTION_LEFT ? DIRECTION_LEFT : DIRECTION_RIGHT);
}

std::optional<double> ObjectifsChallenge::buildShowPart()
{
    // The background doubles as the mark that everything is built: the first call builds it all in
    // one step, and the next one ends the building.
    if (background())
        return std::nullopt;
    build();
    return BUILD_STEP_DELAY;
}

// The page, the panel, the options, the number rows (transparent until a kind to reach
// is chosen) and OK, stacked from the panel's top.
void ObjectifsChallenge::build()
{
    ClipPtr page = ChallengePage::background(BACKGROUND_SYMBOL);
    page->setY(units(BACKGROUND_Y));
    setBackground(std::move(page));
    panel_ = Clip::getClipFromSymbol(rt::SymbolLibrary::instance().create(PANEL_SYMBOL));
    panel_->setY(units(PANEL_Y));
    double y = units(PANEL_Y + OPTIONS_INSET);
    // options_ must keep the order of kinds(), since paintOptions() and onTap() pair the two by
    // index.
    for (const std::string& kind : choice_.kinds()) {
        options_.push_back(symbolClip(OPTION_SYMBOL, "text_txt", Label::label(captionOf(kind))));
        options_.back()->setY(y);
        y += options_.back()->height();
    }
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        // Stars come last in kRows, so leaving them out does not shift the other rows: numbers_[i]
        // still belongs to kRows[i]. A row that can be skipped must stay at the end.
        if (kRows[i] == Number::Groseilles && !choice_.offersStars())
            continue;
        ClipPtr row = symbolClip(NUMBER_SYMBOL, "title_txt", rt::upperCase(Label::label(kRowTitles[i])));
        row->mc()->text("value_txt")->setText("");
        row->forceRender();
        row->setY(y);
        // Transparent, but present and listening to taps; onTap() therefore asks numbersOpen()
        // before it opens the dialog.
        row->setAlpha(0);
        y += row->height();
        numbers_.push_back(std::move(row));
    }
    ok_ = symbolClip(OK_SYMBOL, "texte_txt", "OK");
    // Centred: with RIGHT() at 640 and a width of 201, 219.5 rounds to 220.
    ok_->offsetX = std::round((RIGHT() - ok_->width()) / 2);
    ok_->setY(y + units(OK_GAP));
    paintOptions();
}

void ObjectifsChallenge::showed()
{
    Screen::showed();  // the taps of every part; "showed"
    HomeButton::show(header_);
}

// ---- choosing

void ObjectifsChallenge::paintOptions()
{
    const std::vector<std::string> kinds = choice_.kinds();
    for (std::size_t i = 0; i < options_.size(); ++i) {
        // Frame 2 marks the chosen kind. While none is chosen, kind() is empty and all options
        // stay on frame 1.
        options_[i]->mc()->gotoAndStop(kinds[i] == choice_.kind() ? 2 : 1);
        options_[i]->forceRender();
    }
}

void ObjectifsChallenge::fadeNumbers(bool in)
{
    for (const ClipPtr& row : numbers_) {
        // A fade still running would otherwise go on driving alpha against the new one when kinds
        // are switched quickly.
        rt::juggler().killTweensOf(*row);
        rt::juggler().tween(*row, FADE_TIME, {{"alpha", in ? 1.0 : 0.0}});
    }
}

void ObjectifsChallenge::askNumber(std::size_t row)
{
    InputText::setInputText(Label::label(kRowTitles[static_cast<std::size_t>(kRows[row])]), ENTRY_HEIGHT, false, "", true);
    // The row index travels with the dialog and is read back in onEntry() to know which number was
    // typed.
    InputText::show(ComponentCallback(*this, "ObjectifsChallenge::entry", [this](const CallbackData& d) { onEntry(d); }),
                    rt::Record{{"row", row}});
}

// A number that does not fit is refused with the score's toast, and nothing changes.
void ObjectifsChallenge::onEntry(const CallbackData& data)
{
    const rt::Record* row = rt::fieldOf(data.fields, "row", rt::Shape::Number);
    const rt::Record* text = rt::fieldOf(data.fields, "text", rt::Shape::Text);
    if (!row || !text)
        return;  // cancelled
    const auto index = row->get<std::size_t>();
    // The rows may have been released while the dialog was open, which leaves numbers_ empty.
    if (index >= numbers_.size())
        return;
    if (!choice_.enter(kRows[index], text->get<std::string>())) {
        AlertBox::toast(Label::label(ObjectiveChoice::NO_TARGET_LABEL), true);
        return;
    }
    // The mark tells a typed 0 from a number zeroed by enter(), which have the same value. Points
    // 500 followed by actions 20 leaves the points row blank and shows "20" under actions; an
    // empty entry shows "0" in its own row.
    for (const ClipPtr& number : numbers_)
        number->setField<bool>("typed", false);
    numbers_[index]->setField<bool>("typed", true);
    for (std::size_t i = 0; i < numbers_.size(); ++i) {
        // A row may have no such field, so it is tested before it is dereferenced.
        const bool typed = numbers_[i]->field<bool>("typed") && *numbers_[i]->field<bool>("typed");
        numbers_[i]->mc()->text("value_txt")->setText(typed ? std::to_string(choice_.value(kRows[i])) : "");
        numbers_[i]->forceRender();
    }
}

void ObjectifsChallenge::validate()
{
    const std::string failure = choice_.failure();
    if (!failure.empty()) {
        AlertBox::toast(Label::label(failure), true);
        return;
    }
    // The result is taken before the callback runs, because hide() resets choice_.
    CallbackData ok{CLICK_OK, this, choice_.result()};
    // The local copy also stays callable if the owner goes as far as destroy(), which clears
    // callback_.
    const ComponentCallback callback = callback_;  // the owner hides this screen
    callback(ok);
}

// ---- taps

void ObjectifsChallenge::addTouchHandlers()
{
    const auto onTap = rt::bind(this, &ObjectifsChallenge::onTap);
    listenToTaps(options_, onTap);
    listenToTaps(numbers_, onTap);
    listenToTaps({ok_, header_}, onTap);
}

void ObjectifsChallenge::onTap(GestureData& tap)
{
    if (!TapTolerance::STANDARD.accepts(tap))
        return;
    if (tap.target == header_.get()) {
        if (HeaderBackZone::STANDARD.contains(tap, *header_)) {
            const ComponentCallback callback = callback_;
            callback(CallbackData{CLICK_BACK, this});
        }
        // A header tap outside the back zone ends here and does nothing.
        return;
    }
    if (tap.target == ok_.get()) {
        validate();
        return;
    }
    const std::vector<std::string> kinds = choice_.kinds();
    for (std::size_t i = 0; i < options_.size(); ++i)
        if (tap.target == options_[i].get()) {
            // Only the kind changes, so a number entered for "score_to" still holds after a switch
            // to "first_to".
            choice_.choose(kinds[i]);
            paintOptions();
            fadeNumbers(choice_.numbersOpen());
            return;
        }
    for (std::size_t i = 0; i < numbers_.size(); ++i)
        if (tap.target == numbers_[i].get()) {
            if (choice_.numbersOpen())
                askNumber(i);
            return;
        }
}

// ---- hiding

void ObjectifsChallenge::hide(const std::string& to)
{
    choice_.reset();
    slideOut(to == DIRECTION_LEFT ? DIRECTION_LEFT : DIRECTION_RIGHT);
}

void ObjectifsChallenge::releaseShowParts()
{
    // Puts the screen back to its state before build(): with the background gone, buildShowPart()
    // will build again.
    choice_.reset();
    // parts() returns its own list of pointers, so the members can be cleared after the loop. The
    // header is spared because the constructor alone creates it.
    for (const ClipPtr& clip : parts())
        if (clip != header_) {
            // A number row may still be fading, and its tween must not outlive the clip.
            rt::juggler().killTweensOf(*clip);
            clip->destroy();
        }
    options_.clear();
    numbers_.clear();
    panel_.reset();
    ok_.reset();
    setBackground(nullptr);
}

void ObjectifsChallenge::destroy()
{
    // Taps stop before the clips they listen to are destroyed, and the header goes after
    // releaseShowParts(), which still lists it.
    stopTaps();
    releaseShowParts();
    header_->destroy();
    callback_ = {};
    claim_.giveUp();
    Screen::destroy();
}
