/*
 * Draws a score, a record and an objective into a symbol, then copies that symbol into a bitmap at
 * stage scale. The constructor fills the figures, prepares the symbol and draws once; update hands
 * new targets to the counting base, which reaches the three public figures through the table of
 * member pointers. Each drawing works from the figures as they stand at that moment, so marker,
 * line and gauge move along with the count.
 */
#include "views/screens/dashboard/TopCounter.h"

#include "models/Label.h"
#include "toolkit/system/AppStage.h"
#include "views/shared/ShrinkToFit.h"

#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

#include <cmath>
#include <string>

namespace {

constexpr double kScoreBase = 242;  // the score field's top, design units
constexpr int kLineAtOrBelow = 1;
constexpr int kLineAbove = 2;

}  // namespace

TopCounter::TopCounter(FigureBlockCallback callback, int record, int objectif, int score)
{
    callback_ = std::move(callback);
    _record = record;
    _objectif = objectif;
    _score = score;
    symbol_ = rt::SymbolLibrary::instance().create("TopCounterGraph");
    symbol_->text("recordLabel_txt")->setText(rt::upperCase(Label::label("top-counter-record")));
    symbol_->clip("objectifBloc_mc")->text("objectifLabel_txt")->setText(rt::upperCase(Label::label("top-counter-objectif")));
    // The gauge is filled through this mask: draw changes the mask's vertical scale and leaves the
    // mountain alone.
    symbol_->clip("montagneOrange_mc")->setMask(symbol_->clip("masqueMontagneOrange_mc"));
    // Comes last because drawing needs both the figures and the finished symbol.
    drawAndReport();
}

TopCounter::~TopCounter() = default;

void TopCounter::update(FigureBlockCallback callback, int record, int objectif, int score)
{
    countTo(std::move(callback), {record, objectif, score});
}

void TopCounter::destroy()
{
    stopCounting();
    symbol_.reset();
    claim_.giveUp();
}

double TopCounter::objectiveRatio(int objectif, int record)
{
    // Divided as doubles, so a record of 0 gives infinity or NaN, caught below, and not an integer
    // division by zero. 50 over 200 gives 0.25; 300 over 200 is cut to 1.
    const double ratio = static_cast<double>(objectif) / record;
    if (!std::isfinite(ratio))
        return 0.5;
    return std::min(ratio, 1.0);
}

TopCounter::Figures TopCounter::figures()
{
    return {{"_record", &TopCounter::_record}, {"_objectif", &TopCounter::_objectif}, {"_score", &TopCounter::_score}};
}

void TopCounter::draw()
{
    if (!symbol_)
        return;
    const double ratio = objectiveRatio(_objectif, _record);
    const auto marker = symbol_->clip("objectifBloc_mc");
    const auto line = symbol_->clip("ligne_mc");
    // Ratio 0 puts the marker at (138, 240), 0.5 at (178, 156.5) and 1 at (218, 73): it moves
    // right as it climbs.
    marker->setX(80 * ratio + 138);
    marker->setY(240 - 167 * ratio);
    line->setY(marker->y());
    // A score equal to the objective still gets the at-or-below frame.
    line->gotoAndStop(_score > _objectif ? kLineAbove : kLineAtOrBelow);

    marker->text("objectifCount_txt")->setText(std::to_string(_objectif));
    symbol_->text("recordCount_txt")->setText(std::to_string(_record));
    auto& score = *symbol_->text("score_txt");
    score.setText(std::to_string(_score));
    shrinkToFit(score, kScoreBase);

    // Score over record has no value while the record is 0: the gauge stays empty.
    symbol_->clip("masqueMontagneOrange_mc")->setScaleY(_record == 0 ? 0 : static_cast<double>(_score) / _record);

    // Made at the first drawing and reused by the later ones; sizes are rounded up so that a
    // fractional last pixel is not cut off.
    if (!bitmap_)
        bitmap_ = rt::BitmapData::create(static_cast<int>(std::ceil(symbol_->width() * AppStage::scale())),
                                         static_cast<int>(std::ceil(symbol_->height() * AppStage::scale())));
    // Cleared first: the digits of a wider previous figure would show through.
    bitmap_->fillRect(bitmap_->rect(), 0);
    bitmap_->draw(*symbol_, rt::Matrix::scaling(AppStage::scale(), AppStage::scale()));
}
