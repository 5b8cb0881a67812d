/*
 * Keeps the open state and the selected measure of a drop-down, and renders them as one picture
 * inside a clip. The constructor, a tap and a close all end in update, which rereads the stars
 * setting, refreshes the texts and replaces the whole picture. After destroy the clip is null and
 * update returns at once.
 */
#include "views/screens/dashboard/TopMenu.h"

#include "data/User.h"
#include "models/Label.h"
#include "toolkit/system/AppStage.h"

#include "runtime/display/BitmapData.h"
#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

#include <cmath>

namespace {

constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFF;

}  // namespace

TopMenu::TopMenu()
{
    const double scale = AppStage::scale();
    symbol_ = rt::SymbolLibrary::instance().create("CeoTopMenuGraph");
    symbol_->gotoAndStop(1);
    symbol_->setScaleX(scale);
    symbol_->setScaleY(scale);
    // The scaled symbol sits in a plain container, so the container's size already includes the
    // stage scale and update can measure and draw it without a matrix.
    auto container = std::make_shared<rt::Sprite>();
    container->addChild(symbol_);
    container_ = container;

    txt1_ = rt::upperCase(Label::label("ceo-top-menu-btn1"));
    txt2_ = rt::upperCase(Label::label("ceo-top-menu-btn2"));
    clip_ = std::make_shared<Clip>(AppStage::stage());
    clip_->setMc(symbol_);
    clip_->setSpr(container_);
    clip_->offsetX = X * scale;
    clip_->setX(clip_->offsetX);
    clip_->setY(Y * scale);
    update();
}

std::string TopMenu::wireSuffix(int item)
{
    switch (item) {
    case SALES: return "actions";
    case POINTS: return "points";
    case STARS: return "groseilles";
    default: return "";
    }
}

std::string TopMenu::dashboardKey(int item)
{
    // Differs from wireSuffix for SALES alone, which is "sales" here and "actions" on the wire.
    switch (item) {
    case SALES: return "sales";
    case POINTS: return "points";
    case STARS: return "groseilles";
    default: return "";
    }
}

TopMenu::Tap TopMenu::tap(double designY)
{
    // A closed menu opens wherever the release fell; designY matters only once it is open.
    if (!isOpened_) {
        isOpened_ = true;
        update();
        return {Tap::Opened};
    }
    isOpened_ = false;
    if (designY <= CLOSED_LINE_BOTTOM) {
        update();
        return {Tap::Closed};
    }
    // Tested from the bottom up, and a release exactly on a bound belongs to the row above it: 209
    // gives SALES, 230 and 263 give POINTS, 264 gives STARS.
    selectedItem_ = designY > SECOND_ROW_BOTTOM ? STARS : designY > FIRST_ROW_BOTTOM ? POINTS : SALES;
    update();
    return {Tap::Chosen, selectedItem_};
}

void TopMenu::close()
{
    isOpened_ = false;
    update();
}

// The circle's settings may change while the dashboard lives: each redraw asks again.
void TopMenu::readStars()
{
    const bool stars = User::USE_GROSEILLES() != 0;
    txt3_ = stars ? rt::upperCase(Label::label("stars_tmpl")) : "";
    const auto third = symbol_->clip("selector_mc")->clip("third_mc");
    third->setVisible(stars);
    // Hidden children still count in a container's size: scaled to 0, the open
    // picture ends under the second row.
    third->setScaleX(stars ? 1 : 0);
    third->setScaleY(stars ? 1 : 0);
}

const std::string& TopMenu::textOf(int item) const
{
    // Any item other than SALES and STARS gets the points text.
    return item == SALES ? txt1_ : item == STARS ? txt3_ : txt2_;
}

void TopMenu::update()
{
    if (!clip_)
        return;
    // Goes first: it sets the third text used below and scales the third row, which changes the
    // container height measured further down.
    readStars();
    const auto selector = symbol_->clip("selector_mc");
    selector->setVisible(isOpened_);
    symbol_->text("selected_txt")->setText(textOf(selectedItem_));
    selector->text("text1_txt")->setText(txt1_);
    selector->text("text2_txt")->setText(txt2_);
    selector->clip("third_mc")->text("text3_txt")->setText(txt3_);

    // The closed height is a constant because the hidden selector would still count in the
    // container's height. At scale 2 the closed picture is 80 pixels high.
    const double height = isOpened_ ? container_->height() : CLOSED_HEIGHT * AppStage::scale();
    auto picture = rt::BitmapData::create(static_cast<int>(std::ceil(container_->width())),
                                          static_cast<int>(std::ceil(height)), false, kOpaqueWhite);
    picture->draw(*container_);
    clip_->injectBitmapData(std::move(picture));
}

void TopMenu::destroy()
{
    if (clip_) {
        clip_->destroy();
        clip_.reset();
    }
    symbol_.reset();
    container_.reset();
}
