/*
 * Routes a window's keys, presses and painting to the text fields registered here. The list holds
 * plain pointers in the order the fields were added: painting walks it forwards and hit testing
 * backwards, so the last one added is both drawn on top and pressed first. Focus moves through
 * setFocus, which dispatches the events, while clear and forget drop it silently. Damage gathers
 * in one rectangle until it is taken.
 */
#include "input/TextEntryHost.h"

#include "base/PaintContext.h"
#include "runtime/events/EventTypes.h"
#include "runtime/input/NativeTextField.h"
#include "runtime/text/TextLayout.h"

#include <QList>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <utility>

namespace rt::detail {

bool TextEntryHost::keyPressed(int qtKey, const std::string& text)
{
    NativeTextField* field = focused_;
    if (!field)
        return false;
    // Editing keys are matched before the text is looked at, since the text they carry may be a
    // control character such as "\b".
    switch (qtKey) {
    case Qt::Key_Backspace: field->erase(true); return true;
    case Qt::Key_Delete: field->erase(false); return true;
    case Qt::Key_Left: field->moveCaret(-1); return true;
    case Qt::Key_Right: field->moveCaret(1); return true;
    case Qt::Key_Home: field->moveCaretTo(false); return true;
    case Qt::Key_End: field->moveCaretTo(true); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!field->multiline())
            return false;  // the app hears Return from a single-line field
        field->type("\n");
        return true;
    default: break;
    }
    // UCS-4 makes a character outside the basic plane one code point rather than two surrogates,
    // which isPrint would reject. One printable code point is enough for the whole text to be
    // typed.
    const auto typed = QString::fromStdString(text).toUcs4();
    const bool printable = std::any_of(typed.begin(), typed.end(), [](char32_t c) { return QChar::isPrint(c); });
    if (!printable)
        return false;
    field->type(text);
    return true;
}

bool TextEntryHost::pointerPressed(Point stagePoint)
{
    const auto hit = std::find_if(fields_.rbegin(), fields_.rend(), [&](const NativeTextField* field) {
        return field->visible() && field->viewPort().contains(stagePoint);
    });
    if (hit == fields_.rend()) {
        setFocus(nullptr);
        return false;
    }
    setFocus(*hit);
    return true;
}

void TextEntryHost::paintField(QPainter& painter, const NativeTextField& field) const
{
    const Rect area = field.viewPort();
    if (area.isEmpty())
        return;
    const TextLayout& layout = field.layout();
    const bool focused = &field == focused_;
    const double padding = NativeTextField::kPadding;
    const double innerWidth = field.innerWidth();
    const double innerHeight = std::max(0.0, area.height - 2 * padding);
    const Rect caretAt = layout.caretRect(field.caret(), innerWidth);

    // The focused field scrolls to keep its caret in view, the others show their
    // start; a single line sits in the middle.
    const double scrollX = focused && !field.multiline() ? std::max(0.0, caretAt.x - innerWidth + 1) : 0;
    // A caret bottom at 130 in an inner height of 100 scrolls by 30, which puts the caret's line
    // at the lower inner edge.
    const double scrollY = focused && field.multiline() ? std::max(0.0, caretAt.bottom() - innerHeight) : 0;
    const double top = field.multiline() ? area.y + padding : area.y + (area.height - layout.height()) / 2;
    // With an inner width of 100 and a caret at x 120, scrollX is 21, so the caret lands at 99 and
    // keeps one pixel to show in.
    const Point origin{area.x + padding - scrollX, top - scrollY};

    painter.save();
    // Intersecting narrows a clip the painter already has instead of replacing it, so drawing
    // stays within the caller's area too.
    painter.setClipRect(QRectF(area.x, area.y, area.width, area.height), Qt::IntersectClip);
    PaintContext ctx(painter);
    layout.paint(ctx, origin, innerWidth);
    if (focused) {
        // A font size of 32 gives a caret 2 wide; sizes under 16 stay at 1.
        const double caretWidth = std::max(1.0, field.fontSize() / 16);
        painter.fillRect(QRectF(origin.x + caretAt.x, origin.y + caretAt.y, caretWidth, caretAt.height),
                         QColor::fromRgb(field.color() | 0xFF000000u));
    }
    painter.restore();
}

void TextEntryHost::paintOverlay(QPainter& painter) const
{
    for (const NativeTextField* field : fields_)
        if (field->visible())
            paintField(painter, *field);
}

std::vector<Rect> TextEntryHost::shownAreas() const
{
    std::vector<Rect> areas;
    for (const NativeTextField* field : fields_)
        if (field->visible())
            areas.push_back(field->viewPort());
    return areas;
}

void TextEntryHost::damage(const Rect& area)
{
    damage_ = damage_.united(area);
}

Rect TextEntryHost::takeDamage()
{
    return std::exchange(damage_, Rect{});
}

void TextEntryHost::typeText(const std::string& text)
{
    if (focused_)
        focused_->type(text);
}

void TextEntryHost::clearFocus()
{
    setFocus(nullptr);
}

void TextEntryHost::clear()
{
    // Focus is dropped directly, not through setFocus, so no listener runs while the list is being
    // emptied.
    focused_ = nullptr;
    damage_ = {};
    for (NativeTextField* field : fields_)
        field->onStage_ = false;
    fields_.clear();
}

void TextEntryHost::add(NativeTextField& field)
{
    // A field added again keeps its place in the order and is not drawn twice.
    if (std::find(fields_.begin(), fields_.end(), &field) == fields_.end())
        fields_.push_back(&field);
}

void TextEntryHost::remove(NativeTextField& field)
{
    // "focusOut" goes out while the field is still registered. The caller must have taken the
    // field off the stage first, or it stays in the list.
    if (focused_ == &field)
        setFocus(nullptr);
    if (!field.onStage())  // a "focusOut" listener may have put it back
        forget(field);
}

void TextEntryHost::forget(NativeTextField& field)
{
    if (focused_ == &field)
        focused_ = nullptr;
    fields_.erase(std::remove(fields_.begin(), fields_.end(), &field), fields_.end());
}

void TextEntryHost::setFocus(NativeTextField* field)
{
    if (field == focused_)
        return;
    NativeTextField* previous = focused_;
    // Set before anything is dispatched, so a listener that asks for the focus, or moves it again,
    // starts from the new state.
    focused_ = field;
    // The caret leaves one field and shows in the other.
    if (previous)
        previous->changed(false);
    if (field)
        field->changed(false);
    // Taken before "focusOut" goes out, because afterwards the field may no longer exist; the
    // check below compares its address and this token without touching the field itself.
    const LifeRef next = field ? field->life() : LifeRef();
    if (previous) {
        Event out(events::FOCUS_OUT);
        previous->dispatchEvent(out);
    }
    // A "focusOut" listener may have moved the focus again or destroyed the field.
    if (field && focused_ == field && !next.expired()) {
        Event in(events::FOCUS_IN);
        field->dispatchEvent(in);
    }
}

}  // namespace rt::detail
