/*
 * Runs a drop-down menu from two pictures of one symbol, the closed band and the whole open list,
 * switching between them by frame. build asks the virtual methods for place, labels and row codes,
 * draws both pictures and puts the menu on the stage. From then on releases drive it: one opens
 * the list, and the next is turned from a height into a row's code. A chosen code updates the band
 * and goes to the owner, and opened_ falls back a little later. Text written into the symbol
 * appears in the pictures only after a redraw.
 */
#include "views/screens/dashboard/PeriodMenu.h"

#include "data/User.h"
#include "models/Label.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/AppStage.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Log.h"
#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

#include <cmath>

namespace {

// Frame numbers count from 1, in the order build hands the pictures to the clip: closed first,
// then open.
constexpr int kClosedFrame = 1;
constexpr int kOpenFrame = 2;

rt::Stage& stage()
{
    return AppStage::requireStage("PeriodMenu");
}

}  // namespace

PeriodMenu::PeriodMenu(ComponentCallback callback, bool makeMC) : callback_(std::move(callback))
{
    // Virtual calls made during this constructor reach this class's own versions, so a derived
    // class that left `makeMC` true would be built with this menu's symbol, labels and rows.
    if (makeMC)
        build();
}

PeriodMenu::~PeriodMenu() = default;

std::string PeriodMenu::period() const
{
    rt::log::warn("PeriodMenu::period", NO_PERIOD_ERROR);
    return "";
}

void PeriodMenu::setPeriod(const std::string&)
{
    rt::log::warn("PeriodMenu::setPeriod", NO_PERIOD_ERROR);
}

// ---- the rep's period menu

PeriodMenu::Shape PeriodMenu::shape() const
{
    // The first row's top, 535, is 496 + 39: it is a height on the stage, not inside the symbol,
    // so it has to change along with y or the band height.
    return {"PeriodMenuGraph", 370, 496, 39, 535, 4};
}

std::map<std::string, std::string> PeriodMenu::labelTable() const
{
    static const std::map<std::string, const char*> keys{
        {"s", "menu-period-semaine"},         {"m", "menu-period-mois"},     {"t", "menu-period-trimestre"},
        {"q", "menu-period-quadrimestre"},    {"se", "menu-period-semestre"}, {"a", "menu-period-annee"},
    };
    // Only the label keys are static; the labels themselves are looked up on each call.
    std::map<std::string, std::string> table;
    for (const auto& [code, key] : keys)
        table[code] = rt::upperCase(Label::label(key));
    return table;
}

std::string PeriodMenu::selectedCode() const
{
    return User::PERIOD().value_or("");
}

std::vector<std::string> PeriodMenu::rowCodes() const
{
    return circlePeriods(4);
}

std::vector<std::string> PeriodMenu::circlePeriods(std::size_t count)
{
    // Works on a copy, so the cut leaves the user's own list whole. With a count of 4, six codes
    // become four, while two stay two and the remaining rows are left blank.
    std::vector<std::string> codes = User::PERIOD_CODES();
    if (codes.size() > count)
        codes.resize(count);
    return codes;
}

std::string PeriodMenu::labelOf(const std::string& code) const
{
    const auto found = labels_.find(code);
    return found == labels_.end() ? "" : found->second;
}

// ---- building

void PeriodMenu::build()
{
    // Shape and labels come first, because the texts, pictures and place below all read them.
    shape_ = shape();
    labels_ = labelTable();
    const double scale = AppStage::scale();
    symbol_ = rt::SymbolLibrary::instance().create(shape_.symbol);
    symbol_->text("selected_txt")->setText(labelOf(selectedCode()));
    writeRows();
    symbol_->setScaleX(scale);
    symbol_->setScaleY(scale);
    // The scale is set on the symbol inside the wrapper, so measuring and drawing the wrapper
    // takes it into account.
    wrapper_ = std::make_shared<rt::Sprite>();
    wrapper_->addChild(symbol_);

    // Sizes are rounded up so that no part of a pixel is cut off: a band of 39 at scale 1.5 is
    // 58.5 and gets 59.
    const int width = static_cast<int>(std::ceil(wrapper_->width()));
    closed_ = rt::BitmapData::create(width, static_cast<int>(std::ceil(shape_.bandHeight * scale)));
    open_ = rt::BitmapData::create(width, static_cast<int>(std::ceil(wrapper_->height())));
    redraw(closed_);
    redraw(open_);
    clip_ = std::make_shared<Clip>(AppStage::stage());
    clip_->setMc(symbol_);
    clip_->setSpr(wrapper_);
    clip_->injectBitmapDatas({closed_, open_});
    clip_->stopAtFrame(kClosedFrame);

    clip_->offsetX = shape_.x * scale;
    clip_->setY(shape_.y * scale);
    clip_->setX(clip_->offsetX + stage().stageWidth());
    show();
}

void PeriodMenu::writeRows()
{
    // Kept as written, so that codeAt answers with the codes the user actually sees.
    codes_ = rowCodes();
    const auto selector = symbol_->clip("selector_mc");
    for (int row = 0; row < shape_.rows; ++row) {
        const auto index = static_cast<std::size_t>(row);
        // Row 0 fills text1_txt. Rows past the end of the codes are blanked, which also wipes the
        // text of an earlier, longer list.
        selector->text("text" + std::to_string(row + 1) + "_txt")->setText(index < codes_.size() ? labelOf(codes_[index]) : "");
    }
}

void PeriodMenu::redraw(const rt::BitmapDataPtr& picture) const
{
    if (!picture || !wrapper_)
        return;
    // Cleared first, or the new text would be drawn over the old. The closed picture is only as
    // tall as the band, so the same drawing is cropped to it.
    picture->fillRect(picture->rect(), 0);
    picture->draw(*wrapper_);
}

// ---- on the stage

void PeriodMenu::show()
{
    if (!clip_)
        return;
    clip_->addToDisplayList(stage());
    clip_->registerTouchType(rt::bind(this, &PeriodMenu::tapAndUpHandler), GestureEvent::TAP_AND_UP);
}

void PeriodMenu::moveWith(double x)
{
    if (clip_)
        clip_->setX(std::trunc(x) + clip_->offsetX);
}

void PeriodMenu::hide()
{
    if (!clip_)
        return;
    clip_->removeFromDisplayList();
    clip_->unregisterTouchType(rt::bind(this, &PeriodMenu::tapAndUpHandler).key(), GestureEvent::TAP_AND_UP);
}

void PeriodMenu::destroy()
{
    // Drops a pending setClose before the members it belongs with are released.
    rt::juggler().killDelayedCallsOf(*this);
    if (clip_) {
        // Takes the touch registration off while the clip still exists.
        hide();
        clip_->destroy();  // disposes both pictures, its frames
        clip_.reset();
    }
    closed_.reset();
    open_.reset();
    symbol_.reset();
    wrapper_.reset();
    callback_ = {};
    labels_.clear();
    opened_ = false;
}

// ---- taps

// The band a release falls in: above a and at most b takes y in (a, b]; the last
// band reaches the open picture's bottom.
std::string PeriodMenu::codeAt(double designY) const
{
    if (designY <= shape_.firstRowTop)
        return "";
    // With the first row at 535 and rows of 54, y 589 gives band 0 and y 590 band 1; y 800 would
    // give 4 and is held to the last row, 3. The test above keeps the band from going negative,
    // which the unsigned cast needs.
    const int band = static_cast<int>(std::ceil((designY - shape_.firstRowTop) / ROW_HEIGHT)) - 1;
    const auto row = static_cast<std::size_t>(std::min(band, shape_.rows - 1));
    if (row >= codes_.size() || !labels_.contains(codes_[row]))
        return "";  // an empty row chooses nothing
    return codes_[row];
}

void PeriodMenu::tapAndUpHandler(GestureData& data)
{
    if (opened_) {
        // A release outside the filled rows gives "", which closes the list without reporting
        // anything.
        close(codeAt(std::trunc(data.actualTouchPositionY) / AppStage::scale()));
        return;
    }
    // Only the open picture is redrawn, since the rows lie below the closed band.
    if (rereadsRows()) {
        writeRows();
        redraw(open_);
    }
    open();
}

void PeriodMenu::open()
{
    clip_->stopAtFrame(kOpenFrame);
    // Added again to bring the open list above whatever was put on the stage since.
    clip_->addToDisplayList(stage());
    opened_ = true;
}

void PeriodMenu::close(const std::string& period)
{
    if (!period.empty()) {
        // The choice is stored and both pictures are redrawn before the owner hears of it, so the
        // owner finds the menu already up to date.
        chosen(period);
        symbol_->text("selected_txt")->setText(labelOf(period));
        redraw(closed_);
        redraw(open_);
        const ComponentCallback callback = callback_;  // the owner may destroy this menu meanwhile
        callback(CallbackData{"", nullptr, rt::Record{{"period", period}}});
        // An empty clip means destroy ran inside the callback, so there is no frame to set and no
        // delay to start.
        if (!clip_)
            return;
    }
    clip_->stopAtFrame(kClosedFrame);
    const rt::Callback<> later = rt::bind(this, &PeriodMenu::setClose);
    // A later close restarts the delay: with closes at 0 s and 0.06 s, the menu counts as open
    // until 0.16 s.
    rt::juggler().killDelayedCallsTo(later.key());
    rt::juggler().delayedCall(CLOSE_DELAY, later);
}

void PeriodMenu::setClose()
{
    opened_ = false;
}
