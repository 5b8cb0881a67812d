/*
 * Paints the profile card by drawing library symbols, once their text fields are filled, into one
 * bitmap that the pooled clip displays. Callers give places in design units, and the drawing
 * helpers turn them into pixels with the stage scale. Nothing painted can be moved or removed
 * afterwards, so a change first clears its area, in white or with a piece of the blank background,
 * and then draws the symbol again. The cleared areas can overlap other elements, which makes the
 * order of the paint calls matter.
 */
#include "views/screens/profil/ProfilPage.h"

#include "toolkit/system/AppStage.h"
#include "utils/Pastille.h"
#include "utils/ScaledArea.h"
#include "utils/ShownText.h"

#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"

#include <cmath>

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFF;
// The details block's two areas that hold text, cleared before it is drawn again;
// the second ends at the card's bottom edge (1022), not below it.
constexpr rt::Rect kNameArea{48, 580, 520, 60};
constexpr rt::Rect kDetailsArea{178, 705, 370, 317};
constexpr double kPageWidth = 640;

rt::MovieClipPtr symbol(const char* className)
{
    return rt::SymbolLibrary::instance().create(className);
}

void setText(rt::MovieClip& symbol, const char* field, const std::string& text)
{
    // A symbol without the named field is left as it is, with no error.
    if (auto textField = symbol.text(field))
        textField->setText(text);
}

}  // namespace

ProfilPage::ProfilPage(Clip& clip)
    : background_(symbol(BACKGROUND)), motto_(symbol(MOTTO)), details_(symbol(DETAILS)), target_(symbol(TARGET)),
      pen_(symbol(PEN))
{
    const double scale = AppStage::scale();
    // Sizes are rounded up so that a fractional last row or column is kept: 640 units at scale
    // 1.33 make 851.2, hence 852 pixels.
    bitmap_ = rt::BitmapData::create(static_cast<int>(std::ceil(background_->width() * scale)),
                                     static_cast<int>(std::ceil(background_->height() * scale)), false, kWhite);
    // The pool's clip is scaled for design-unit art; this bitmap is already in pixels.
    clip.setScaleX(1);
    clip.setScaleY(1);
    // The bitmap is injected only once; later paints draw into this same bitmap.
    clip.injectBitmapData(bitmap_);
    blank();
}

double ProfilPage::height() const
{
    return bitmap_ ? bitmap_->height() : 0;
}

void ProfilPage::draw(rt::MovieClip& art, rt::Point at)
{
    const double scale = AppStage::scale();
    // Scaling comes first, and the offset is added already in pixels: at scale 1.5 the point (560,
    // 135) lands on (840, 202.5). With the two steps swapped the offset would be scaled twice.
    bitmap_->draw(art, rt::Matrix::scaling(scale, scale).followedBy(rt::Matrix::translation(at.x * scale, at.y * scale)));
}

void ProfilPage::fillWhite(const rt::Rect& designArea)
{
    bitmap_->fillRect(ScaledArea::rectFromRect(designArea), kWhite);
}

void ProfilPage::repaintBlank(const rt::Rect& designArea)
{
    const double scale = AppStage::scale();
    const rt::Rect area = ScaledArea::rectFromRect(designArea);
    auto region = rt::BitmapData::create(static_cast<int>(std::ceil(area.width)), static_cast<int>(std::ceil(area.height)),
                                         false, kWhite);
    if (!region)
        return;
    // The background is shifted so that the area's corner falls on the scratch bitmap's origin,
    // and the bitmap's edges cut off the rest. For an area at pixel (80, 200), that background
    // pixel goes to (0, 0) and is copied back to (80, 200).
    region->draw(*background_, rt::Matrix::scaling(scale, scale).followedBy(rt::Matrix::translation(-area.x, -area.y)));
    bitmap_->copyPixels(*region, region->rect(), {area.x, area.y});
}

void ProfilPage::blank()
{
    // This also wipes the avatar, the texts and the pens, so they all have to be painted again
    // afterwards.
    bitmap_->fillRect(bitmap_->rect(), kWhite);
    draw(*background_, {0, 0});
}

void ProfilPage::paintMotto(const std::string& motto)
{
    // The zone ends at y 350, just above the avatar's top at 355, so clearing it for a new motto
    // leaves the picture alone.
    repaintBlank(MOTTO_ZONE);
    setText(*motto_, "maxime_txt", ShownText::quotedMotto(motto));
    draw(*motto_, {0, MOTTO_Y});
}

void ProfilPage::paintDetails(const Details& details)
{
    fillWhite(kNameArea);
    // This area runs from y 705 to 1022 and crosses the target band (940 to 1015), so a target box
    // has to be painted after the details, not before.
    fillWhite(kDetailsArea);
    setText(*details_, "nomAvatar_txt", details.name);
    if (auto jobTitle = details_->text("posteAvatar_txt"))
        jobTitle->setHtmlText(details.jobTitleHtml);
    setText(*details_, "tel_txt", details.tel);
    setText(*details_, "email_txt", details.email);
    setText(*details_, "record_txt", details.record);
    draw(*details_, {0, DETAILS_Y});
}

void ProfilPage::paintTarget(const std::string& text)
{
    // The band goes back to the blank page (white on the card, the dark page beside
    // it), so that a former box leaves nothing behind.
    repaintBlank({0, TARGET_Y, kPageWidth, TARGET_HEIGHT});
    setText(*target_, "target_txt", text);
    draw(*target_, {0, TARGET_Y});
}

bool ProfilPage::paintAvatar(const rt::DisplayObjectPtr& picture)
{
    if (!picture)
        return false;
    const rt::BitmapPtr round =
        Pastille::getPastille(picture, static_cast<int>(AVATAR_SIZE), static_cast<int>(AVATAR_SIZE));
    if (!round || !round->bitmapData())
        return false;
    const double scale = AppStage::scale();
    // Only the position is scaled; the picture is drawn at the size `getPastille` returned.
    bitmap_->draw(*round, rt::Matrix::translation(AVATAR_X * scale, AVATAR_Y * scale));
    return true;
}

void ProfilPage::paintPen(rt::Point at)
{
    // Nothing is cleared first, so a pen goes on after the area under it has been painted.
    draw(*pen_, at);
}
