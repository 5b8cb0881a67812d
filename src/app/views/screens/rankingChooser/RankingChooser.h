#pragma once

#include "interfaces/CallbackData.h"
#include "toolkit/gestureAPI/data/GestureData.h"
#include "views/screens/Screen.h"

#include <string>
#include <vector>

// A menu of ranking kinds: numbered buttons under a header titled "ranking-title".
// A tap only reports the choice; the navigation opens what follows. The header is
// built once; the background and the buttons at each show, so that a change of the
// circle's settings shows at the next one.
class RankingChooser : public Screen {
public:
    static constexpr const char* HEADER_SYMBOL = "SendMessageHeaderGraph";
    static constexpr const char* BACKGROUND_SYMBOL = "SendMessageBgBmpData";
    static constexpr const char* CLICK_BACK = "click_back";
    // Design units: the header's height, above the buttons.
    static constexpr double HEADER_HEIGHT = 100;

    // One button: its symbol, label key and report.
    struct Choice {
        const char* symbol;
        const char* label;
        const char* report;
    };

    // A show waits `buildPassDelay` seconds after each part it had to build.
    RankingChooser(ComponentCallback callback, double buildPassDelay);

    // "left" slides in from the left, anything else from the right.
    void show(const std::string& from = "") override;
    // "left" slides out to the left, anything else to the right. Polling stays paused.
    void hide(const std::string& to = "") override;
    void destroy() override;

    // Built with the page and freed at the hide.
    const ClipPtr& header() const { return header_; }
    // The buttons shown, top first, and their reports.
    const std::vector<ClipPtr>& buttons() const { return buttons_; }
    const std::vector<std::string>& reports() const { return reports_; }

protected:
    // The choices offered now, top first.
    virtual std::vector<Choice> choices() const = 0;
    // The top of each of `count` buttons of height `h` (pixels) on a screen of height H.
    virtual std::vector<double> buttonTops(std::size_t count, double h, double H) const = 0;

    std::vector<ClipPtr> parts() const override;
    std::vector<BuildPass> buildPasses() override;
    void releaseShowParts() override;
    void addTouchHandlers() override;
    void showed() override;

private:
    void buildHeader();
    void buildButtons();
    void onTap(GestureData& gesture);

    ComponentCallback callback_;
    double buildPassDelay_;
    ClipPtr header_;
    std::vector<ClipPtr> buttons_;
    std::vector<std::string> reports_;
};
