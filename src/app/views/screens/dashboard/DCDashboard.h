#pragma once

#include "views/screens/dashboard/Dashboard.h"
#include "views/screens/dashboard/FigureBlock.h"

#include <memory>
#include <vector>

class DashboardRanking;
class TopCounter;

// The sales rep's dashboard: the live score counter of the chosen period with the
// rep's record and objective, the avatar with name and job title, the stars line, the
// ranking strip, the period menu and the two foot buttons, fed by the poll every 10 s
// while shown. Taps open the rep's profile, the add-action form, the message form
// and the ranking in one of three modes.
class DCDashboard : public Dashboard {
public:
    static constexpr const char* CLICK_ADD_VENTE = "click_add_vente";
    static constexpr const char* CLICK_POSITION = "click_position";
    static constexpr const char* CLICK_RECORD = "click_record";
    static constexpr const char* CLICK_MOYENNE = "click_moyenne";

    // Design units: where the counter is blended, where the strip's band starts, the
    // stars line's place right of the slide and its height, a circle's tap radius.
    static constexpr double COUNTER_X = 70;
    static constexpr double COUNTER_Y = 20;
    static constexpr double STRIP_BAND_TOP = 655;
    static constexpr double STARS_X = 25;
    static constexpr double STARS_Y = 500;
    static constexpr double CIRCLE_RADIUS = 50;

    DCDashboard(int bgClip, ComponentCallback callback);
    ~DCDashboard() override;

    // True while the rep's dashboard exists and stands at rest on screen.
    static bool isShowed();

    void show(const std::string& from = "") override;
    void hide(const std::string& to = "") override;
    void moveWith(double px, double py = 0) override;
    void destroy() override;

    // The three tap circles over the strip, stage pixels: position, record, average.
    const std::vector<rt::Point>& circles() const { return circles_; }
    // The stars line's clip; nullptr after `destroy`.
    const ClipPtr& starsClip() const { return btnDevis_; }
    // Where the strip is drawn, pixels from the top; 0 before its first drawing.
    double stripTop() const { return stripTop_; }

protected:
    void makeBg() override;
    void makeButtons() override;
    void makeFigures() override;
    void makePeriodMenu() override;
    void registerEvents() override;
    void unregisterEvents() override;
    void slideStep() override;
    void tapped(rt::Point at) override;
    void artPainted(const rt::DisplayObject& picture, rt::Point at) override;
    rt::Rect nameLineArea() const override { return {70, 580, 500, 45}; }
    std::vector<ClipPtr> parts() const override { return {btnDevis_}; }

private:
    void receivingBoardDatas(const rt::Record& board);
    void receivingMessages(const rt::Record& value);
    void scoreCounterUpdated(const FigureBlockReport& report);
    void rankingUpdated(const FigureBlockReport& report);
    // Blends `area` of a block's drawing into the backdrop at `at`.
    void blendPart(const rt::BitmapData& drawn, const rt::Rect& area, rt::Point at);
    void periodChanged(const CallbackData& data);
    void writeStarsLine(const struct StarsLine& line);
    rt::Record boardParams() const;
    void placeStars(double x);

    std::unique_ptr<TopCounter> scoreCounter_;
    std::unique_ptr<DashboardRanking> ranking_;
    // The backdrop under the counter as the art drew it: the counter's bitmap is
    // transparent, so each drawing goes over a clean copy, never over the last one.
    rt::BitmapDataPtr counterUnderlay_;
    // The counter as last blended, so that the next drawing blends only what changed.
    rt::BitmapDataPtr counterShown_;
    // The strip as last blended, for the same reason.
    rt::BitmapDataPtr stripShown_;
    ClipPtr btnDevis_;
    std::vector<rt::Point> circles_;
    double stripTop_ = 0;
};
