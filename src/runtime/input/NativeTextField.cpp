/*
 * Holds the state of an editable text field, lays its text out on demand and reports the areas to
 * repaint to the text entry host. Setters store a value and go through changed(), which marks the
 * layout stale or damages the view port; layout() then rebuilds the lines at the next call that
 * finds them stale. Typing and erasing work at a caret counted in UTF-16 units, and end in
 * edited(), the one place that dispatches a change event.
 */
#include "runtime/input/NativeTextField.h"

#include "input/TextEntryHost.h"
#include "runtime/events/EventTypes.h"
#include "runtime/text/StyledText.h"

#include <QList>
#include <QString>

#include <algorithm>

namespace rt {

NativeTextField::NativeTextField() = default;

// A field is in its runtime's host exactly while it is on the stage; a runtime that
// ends takes its fields off.
NativeTextField::~NativeTextField()
{
    if (onStage_)
        detail::TextEntryHost::instance().forget(*this);
}

// Puts the caret at the end and tells no listener, unlike an edit through type() or erase().
void NativeTextField::setText(std::string text)
{
    text_ = std::move(text);
    caret_ = static_cast<int>(QString::fromStdString(text_).size());
    changed(true);
}

void NativeTextField::setMultiline(bool on)
{
    if (on == multiline_)
        return;
    multiline_ = on;
    changed(true);
}

void NativeTextField::setDisplayAsPassword(bool on)
{
    if (on == displayAsPassword_)
        return;
    displayAsPassword_ = on;
    changed(true);
}

void NativeTextField::setFontFamily(std::string family)
{
    if (family == fontFamily_)
        return;
    fontFamily_ = std::move(family);
    changed(true);
}

void NativeTextField::setFontSize(double size)
{
    if (size == fontSize_)
        return;
    fontSize_ = size;
    changed(true);
}

void NativeTextField::setColor(std::uint32_t rgb)
{
    if (rgb == color_)
        return;
    color_ = rgb;
    changed(true);
}

void NativeTextField::setViewPort(Rect area)
{
    if (area == viewPort_)
        return;
    changed(false);  // where it was
    // Only a new width makes the lines stale; a plain move keeps the layout and repaints the old
    // and new areas.
    const bool wider = area.width != viewPort_.width;
    viewPort_ = area;
    changed(wider);
}

void NativeTextField::setVisible(bool on)
{
    if (on == visible_)
        return;
    // Damage is reported on both sides of the switch because changed() is silent for a hidden
    // field: this call covers hiding, the one after covers showing.
    changed(false);
    visible_ = on;
    changed(false);
    if (!on && hasFocus())
        detail::TextEntryHost::instance().setFocus(nullptr);
}

void NativeTextField::changed(bool relayout)
{
    // Staleness is recorded off the stage too, so a field set up beforehand lays out correctly
    // later.
    if (relayout)
        layoutStale_ = true;
    if (onStage_ && visible_)
        detail::TextEntryHost::instance().damage(viewPort_);
}

const TextLayout& NativeTextField::layout() const
{
    if (layoutStale_) {
        TextFormat format;
        format.font = fontFamily_;
        format.size = fontSize_;
        format.color = color_;
        // One bullet per UTF-16 unit keeps caret positions equal in the masked and the real text;
        // a character of two units shows two bullets.
        const std::string shown =
            displayAsPassword_ ? QString(QString::fromStdString(text_).size(), QChar(0x2022)).toStdString() : text_;
        StyledText styled = styledPlainText(shown, format);
        if (!multiline_)
            styled = joinedOnOneLine(styled);
        layout_.layOut(styled, multiline_ ? std::optional(innerWidth()) : std::nullopt);
        layoutStale_ = false;
    }
    return layout_;
}

void NativeTextField::assignToStage(bool on)
{
    if (on == onStage_)
        return;
    changed(false);
    onStage_ = on;
    changed(false);
    if (on)
        detail::TextEntryHost::instance().add(*this);
    else
        detail::TextEntryHost::instance().remove(*this);
}

void NativeTextField::focus()
{
    if (onStage_ && visible_)
        detail::TextEntryHost::instance().setFocus(this);
}

bool NativeTextField::hasFocus() const
{
    return onStage_ && detail::TextEntryHost::instance().focused() == this;
}

bool NativeTextField::type(std::string_view typed)
{
    QString incoming = QString::fromUtf8(typed.data(), static_cast<qsizetype>(typed.size()));
    // The pair goes first, otherwise "\r\n" would become two line breaks.
    incoming.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QString text = QString::fromStdString(text_);
    QString accepted;
    for (const char32_t c : incoming.toUcs4()) {
        const bool lineBreak = c == U'\n';
        // A line break depends on multiline alone and skips the restriction below; other control
        // characters, tab included, are dropped.
        if (lineBreak ? !multiline_ : (c < 0x20 || c == 0x7F))
            continue;
        if (!lineBreak && !restrict_.accepts(c))
            continue;
        const QString character = QString::fromUcs4(&c, 1);
        // The limit counts UTF-16 units, and 0 means none. With a limit of 5 and 4 units present,
        // an emoji (2 units) is skipped, yet a letter after it still fits.
        if (maxChars_ > 0 && text.size() + accepted.size() + character.size() > maxChars_)
            continue;
        accepted += character;
    }
    if (accepted.isEmpty())
        return false;
    caret_ = std::clamp(caret_, 0, static_cast<int>(text.size()));
    text.insert(caret_, accepted);
    caret_ += static_cast<int>(accepted.size());
    edited(text.toStdString());
    return true;
}

bool NativeTextField::erase(bool backward)
{
    QString text = QString::fromStdString(text_);
    caret_ = std::clamp(caret_, 0, static_cast<int>(text.size()));
    const int from = backward ? caret_ - 1 : caret_;
    if (from < 0 || from >= text.size())
        return false;
    // A character outside the basic plane is two units: erase both.
    int start = from, count = 1;
    if (text[from].isLowSurrogate() && from > 0 && text[from - 1].isHighSurrogate())
        start = from - 1, count = 2;
    else if (text[from].isHighSurrogate() && from + 1 < text.size() && text[from + 1].isLowSurrogate())
        count = 2;
    text.remove(start, count);
    // Erasing forward leaves the caret alone, since the following text moves up to it.
    if (backward)
        caret_ = start;
    edited(text.toStdString());
    return true;
}

void NativeTextField::edited(std::string text)
{
    text_ = std::move(text);
    // Text and caret are final before the event goes out, so a listener reads the new state.
    changed(true);
    Event change(events::CHANGE);
    dispatchEvent(change);
}

// The sign gives the direction; a surrogate pair counts as one step, and the caret stops at either
// end.
void NativeTextField::moveCaret(int codePoints)
{
    const QString text = QString::fromStdString(text_);
    int at = std::clamp(caret_, 0, static_cast<int>(text.size()));
    for (; codePoints > 0 && at < text.size(); --codePoints)
        at += text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
    for (; codePoints < 0 && at > 0; ++codePoints)
        at -= text[at - 1].isLowSurrogate() && at > 1 ? 2 : 1;
    caret_ = at;
    changed(false);
}

void NativeTextField::moveCaretTo(bool end)
{
    caret_ = end ? static_cast<int>(QString::fromStdString(text_).size()) : 0;
    changed(false);
}

}  // namespace rt
