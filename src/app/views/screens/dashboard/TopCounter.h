#pragma once

#include "views/screens/dashboard/FigureBlock.h"
#include "toolkit/utils/SingleInstance.h"

#include "runtime/display/MovieClip.h"

#include <memory>

// The rep dashboard's score counter: the score of the chosen period against the
// rep's record and objective, with the objective marker and the mountain gauge, drawn
// into one transparent bitmap that the owner blends into its backdrop. One instance
// at a time; it draws and reports once when made.
class TopCounter : public FigureBlock<TopCounter> {
public:
    static constexpr const char* SECOND_INSTANCE_ERROR = "TopCounter already exists. Try TopCounter.topCounter to get it";

    // Fails with SECOND_INSTANCE_ERROR while an instance exists.
    TopCounter(FigureBlockCallback callback, int record, int objectif, int score);
    ~TopCounter() override;
    TopCounter(const TopCounter&) = delete;
    TopCounter& operator=(const TopCounter&) = delete;

    // The instance, or nullptr.
    static TopCounter* topCounter() { return Single::existing(); }

    // Counts toward the figures; `callback` gets every drawing of that count.
    void update(FigureBlockCallback callback, int record = 0, int objectif = 0, int score = 0);
    // Drops the symbol and the bitmap, stops counting and stops being the instance.
    void destroy();

    // The objective's place on the gauge: objective / record, 1 at most, 0.5 when the
    // record is 0.
    static double objectiveRatio(int objectif, int record);

    // The symbol as drawn last (for tests); nullptr after `destroy`.
    const rt::MovieClipPtr& symbol() const { return symbol_; }

    // The figures shown now (public for the tweening engine).
    int _record = 0;
    int _objectif = 0;
    int _score = 0;

private:
    using Single = SingleInstance<TopCounter>;

    friend class FigureBlock<TopCounter>;
    static Figures figures();
    void draw() override;

    rt::MovieClipPtr symbol_;

    Single::Claim claim_{this};
};
