/*
 * Draws one selector row from a library symbol and keeps its tick and picture up to date. make()
 * fills in the fields and draws at once. release() drops just the drawing, so a later redraw() can
 * rebuild it from the record, look, tick and offset still on the row.
 */
#include "views/userSelector/UserSelectorRow.h"

#include "toolkit/system/AppStage.h"
#include "utils/Pastille.h"

#include "runtime/symbols/SymbolLibrary.h"

namespace {

constexpr const char* TEXT = "texte_txt";
constexpr const char* POSTE = "poste_txt";
constexpr const char* MAXIME = "maxime_txt";
constexpr const char* TICK_BOX = "selector_mc";
constexpr const char* ORANGE_LINE = "orange_line_mc";

// A role of TL or GRP adds the name of what the person heads: poste "Lead" with team "North" gives
// "Lead - North". Other roles show the bare poste.
std::string posteOf(const rt::Record& record)
{
    using UserRow::text;
    const std::string role = text(record, UserRow::ROLE);
    const std::string poste = text(record, UserRow::POSTE);
    if (role == "TL")
        return poste + " - " + text(record, UserRow::TEAM_NAME);
    if (role == "GRP")
        return poste + " - " + text(record, UserRow::GROUP_NAME);
    return poste;
}

}  // namespace

UserSelectorRowPtr UserSelectorRow::make(Kind kind, UserRowPtr record, Look look, bool selected)
{
    auto row = std::make_shared<UserSelectorRow>();
    row->kind = kind;
    row->record = std::move(record);
    row->look = std::move(look);
    row->selected = selected;
    row->redraw();
    return row;
}

void UserSelectorRow::redraw()
{
    // A live row keeps its clip, so calling this twice never makes a second drawing.
    if (clip)
        return;
    const bool person = kind == Kind::Person;
    auto symbol = rt::SymbolLibrary::instance().create(person ? PERSON_SYMBOL : HEADER_SYMBOL);
    // The frame comes from the stored tick, so a row ticked while it had no clip comes back
    // ticked.
    symbol->gotoAndStop(selected ? 2 : 1);
    if (person) {
        const rt::Record& r = *record;
        symbol->text(TEXT)->setText(UserRow::text(r, UserRow::FIRSTNAME) + " " + UserRow::text(r, UserRow::LASTNAME));
        symbol->text(POSTE)->setText(posteOf(r));
        symbol->text(MAXIME)->setText(UserRow::text(r, UserRow::MAXIME));
        symbol->clip(TICK_BOX)->setVisible(look.tickBox);
        symbol->child(ORANGE_LINE)->setVisible(look.orangeLine);
    } else {
        symbol->text(TEXT)->setText(look.title);
    }
    clip = Clip::getClipFromSymbol(symbol);
    clip->setX(LIST_X * AppStage::scale());
    clip->offsetY = offsetY;
    // The new drawing has no badge yet, so its picture has to be asked for again.
    pictureAsked = false;
}

void UserSelectorRow::release()
{
    if (!clip)
        return;
    clip->destroy();
    clip.reset();
}

void UserSelectorRow::setSelected(bool on)
{
    // Stored before the clip is checked, so a row without a drawing still remembers its tick.
    selected = on;
    if (!clip || !clip->mc())
        return;
    clip->mc()->gotoAndStop(on ? 2 : 1);
    clip->forceRender();
}

void UserSelectorRow::setPicture(const rt::BitmapPtr& picture)
{
    // A picture that arrives after release() is dropped here.
    if (!clip || !clip->spr() || !picture)
        return;
    const double scale = AppStage::scale();
    const rt::BitmapPtr badge = Pastille::getPastille(picture, static_cast<int>(BADGE_SIZE), static_cast<int>(BADGE_SIZE));
    badge->setX(BADGE_X * scale);
    badge->setY(BADGE_Y * scale);
    clip->spr()->addChild(badge);
    clip->forceRender();
}
