/*
 * Puts the ranking figures into the symbol's text fields and copies the symbol, at stage scale,
 * into one bitmap that is made at the first drawing and reused. The constructor picks the layout
 * and fixed labels, then draws and reports once. Later figures go through the base's count, which
 * changes the members step by step and calls `draw` back. Once `destroy` has dropped the symbol,
 * `draw` returns at once.
 */
#include "views/screens/dashboard/DashboardRanking.h"

#include "data/User.h"
#include "models/Label.h"
#include "toolkit/system/AppStage.h"
#include "views/shared/ShrinkToFit.h"

#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

#include <cmath>

namespace {

constexpr int kNormalFrame = 1;
constexpr int kCompactFrame = 2;
constexpr double kNormalBase = 121;
constexpr double kCompactBase = 64;
constexpr double kMostOfScreen = 0.25;

}  // namespace

DashboardRanking::DashboardRanking(FigureBlockCallback callback, int position, int positionRatio, int record, int moyenne)
{
    callback_ = std::move(callback);
    _position = position;
    _positionRatio = positionRatio;
    _record = record;
    _moyenne = moyenne;
    period = User::PERIOD().value_or("");
    symbol_ = rt::SymbolLibrary::instance().create("RankingDashboardGraph");
    // Measured on the frame the symbol is created with, before any jump. At scale 0.5 a symbol 400
    // units high takes 200 pixels; on a screen 768 high the limit is 192, so the compact frame is
    // chosen.
    const bool compact = symbol_->height() * AppStage::scale() > kMostOfScreen * AppStage::requireStage("DashboardRanking").fullScreenHeight();
    symbol_->gotoAndStop(compact ? kCompactFrame : kNormalFrame);
    valueBase_ = compact ? kCompactBase : kNormalBase;
    symbol_->text("position_txt")->setText(rt::upperCase(Label::label("ranking-position")));
    symbol_->text("record_txt")->setText(rt::upperCase(Label::label("ranking-record")));
    symbol_->text("moyenne_txt")->setText(rt::upperCase(Label::label("ranking-moyenne")));
    // Must come last: `draw` needs the symbol and `valueBase_`, and the callback runs before the
    // constructor returns.
    drawAndReport();
}

DashboardRanking::~DashboardRanking() = default;

void DashboardRanking::update(FigureBlockCallback callback, int position, int positionRatio, int record, int moyenne)
{
    // The targets follow the order of `figures()`. When nothing changes, `countTo` returns before
    // storing the new callback, so the former one stays.
    countTo(std::move(callback), {position, positionRatio, record, moyenne});
}

void DashboardRanking::destroy()
{
    stopCounting();
    symbol_.reset();
    claim_.giveUp();
}

DashboardRanking::Figures DashboardRanking::figures()
{
    return {{"_position", &DashboardRanking::_position},
            {"_positionRatio", &DashboardRanking::_positionRatio},
            {"_record", &DashboardRanking::_record},
            {"_moyenne", &DashboardRanking::_moyenne}};
}

void DashboardRanking::draw()
{
    if (!symbol_)
        return;
    symbol_->text("positionValue_txt")->setText(std::to_string(_position));
    symbol_->text("positionRatioValue_txt")->setText("/" + std::to_string(_positionRatio));
    auto& record = *symbol_->text("recordValue_txt");
    record.setText(std::to_string(_record));
    shrinkToFit(record, valueBase_);
    auto& moyenne = *symbol_->text("moyenneValue_txt");
    moyenne.setText(std::to_string(_moyenne));
    shrinkToFit(moyenne, valueBase_);

    const double scale = AppStage::scale();
    // The size is rounded up so that a part pixel isn't cut off: 300.5 pixels wide gives 301.
    if (!bitmap_)
        bitmap_ = rt::BitmapData::create(static_cast<int>(std::ceil(symbol_->width() * scale)),
                                         static_cast<int>(std::ceil(symbol_->height() * scale)));
    // Cleared first, or the former digits would show through the transparent parts of the new
    // drawing.
    bitmap_->fillRect(bitmap_->rect(), 0);
    bitmap_->draw(*symbol_, rt::Matrix::scaling(scale, scale));
}
