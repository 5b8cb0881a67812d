#pragma once

#include "data/ServerReply.h"
#include "interfaces/CallbackData.h"
#include "toolkit/gestureAPI/data/GestureData.h"
#include "views/list/ScrollRule.h"
#include "views/screens/Screen.h"
#include "views/screens/dashboard/PointsActionsMenu.h"
#include "views/screens/ranking/RankingList.h"
#include "views/screens/ranking/RankingSearchBar.h"

#include "runtime/core/Record.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/TextField.h"
#include "runtime/display/DisplayObjectContainer.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

// The engine of the two ranking screens: the header drawn into the shared pool clip
// RANKING_HEADER with its back zone, three mode buttons and four period tabs; the
// measure menu; the search or my-position bar; the rows (RankingList); the load of a
// ranking from the server, the slides, and the clean-up at hide and destroy. The two
// screens differ by their request, their title, their tabs, their bar rules and the
// steps from a reply to the rows at rest (`rowsArrived`).
//
// A ranking screen states those differences and calls `buildOnce` and `scheduleReady`
// in its constructor; its measure menu is a RankingMeasureMenu of its own; when its
// class's statics act on the last one built, it holds a SingleInstance LastBuilt
// claim as its last member and gives it up in `destroy`.
//
// The properties are set by the navigation before each show.
class RankingScreen : public Screen {
public:
    // The modes.
    static constexpr const char* SCORE = "score";
    static constexpr const char* RECORD = "record";
    static constexpr const char* MOYENNE = "moyenne";
    static constexpr std::array<const char*, 3> MODES{SCORE, RECORD, MOYENNE};

    static constexpr const char* CLICK_BACK = "click_back";
    static constexpr const char* HEADER_SYMBOL = "RankingHeaderGraph";
    static constexpr const char* BODY_SYMBOL = "RankingBodyBmpData";
    static constexpr std::array<const char*, 3> MODE_SYMBOLS{"BtnRankingScoreGraph", "BtnRankingRecordGraph",
                                                            "BtnRankingAverageGraph"};
    static constexpr std::array<const char*, 4> TAB_FIELDS{"semaine_txt", "mois_txt", "trimestre_txt", "annee_txt"};
    static constexpr const char* LOAD_ERROR_LABEL = "error-load-data";
    static constexpr const char* NO_CONTEXT_ERROR = "pas de contexte défini";

    // Design units.
    static constexpr std::array<double, 3> MODE_X{4, 110, 215};
    static constexpr double MODE_Y = 100;
    static constexpr double MODE_BAND_TOP = 100;
    static constexpr double PERIOD_BAND_TOP = 176;
    static constexpr double TAB_WIDTH = 160;
    static constexpr double BODY_Y = 250;
    static constexpr double BAR_Y = 303;
    static constexpr double BAR_Y_UNDER_BADGE = 407;
    static constexpr double USER_BADGE_Y = 250;
    static constexpr std::uint32_t TAB_ON = 0xFFFFFF;
    static constexpr std::uint32_t TAB_OFF = 0x3A4444;
    // Seconds.
    static constexpr double SHOW_AGAIN_DELAY = 0.1;
    static constexpr double BAR_DROP_TIME = 0.4;
    static constexpr double BADGE_FADE_TIME = 0.3;

    RankingScreen(ComponentCallback callback, RankingList::Style rowStyle);
    ~RankingScreen() override;

    // ---- set by the navigation
    std::string context;
    int level = 1;
    std::optional<std::string> teamToken;
    std::optional<std::string> circleToken;
    std::optional<std::string> destUserToken;
    std::string produitToken;
    std::string actionLabel;
    rt::Record userBadgeData = nullptr;
    rt::Record histo = rt::Record::array();

    // "left" slides in from the left, anything else from the right. Refused, with one
    // log line and the screen left as it was, while `context` is empty.
    void show(const std::string& from = "") override;
    // "right" slides out to the right and forgets the way back (`forgetDrillDown`);
    // anything else slides out to the left and keeps it.
    void hide(const std::string& to = "") override;
    void moveWith(double px, double py = 0) override;
    void destroy() override;

    const std::string& mode() const { return mode_; }
    // Makes `mode` current and shows its button selected; no reload.
    void selectMode(const std::string& mode);
    // Selects the mode under a stage x (thirds of the screen: score, record, average)
    // and reloads; nothing beyond the screen's edges.
    void selectModeUnder(double positionX);
    const std::string& period() const { return period_; }
    // The measure picked last, "" until one is.
    const std::string& measure() const { return measure_; }
    const RankingSearchState& search() const { return search_; }
    // True once the rows of the last reply are in place.
    bool listBuilt() const { return listBuilt_; }
    // True while the header, the buttons, the bar and the drags take touch.
    bool controlsOn() const { return controlsOn_; }

    const RankingList* list() const { return list_.get(); }
    const RankingSearchBar* bar() const { return bar_.get(); }
    const PointsActionsMenu* measureMenu() const { return measureMenu_.get(); }
    const std::array<ClipPtr, 3>& modeButtons() const { return modeButtons_; }
    const rt::MovieClipPtr& headerSymbol() const { return headerSymbol_; }
    // The codes of the four tabs, "" for a tab without one.
    const std::array<std::string, 4>& tabCodes() const { return tabCodes_; }

protected:
    // The mode of the screen the statics act on, "score" without one.
    static std::string modeOf(const RankingScreen* screen);

    // ---- what the two screens differ by
    virtual std::string title() const = 0;
    // The period codes of the four tabs, left to right; "" for a tab without one.
    virtual std::array<std::string, 4> periodTabs() const = 0;
    // The measure menu of this show, its class's context set; nullptr for none.
    virtual std::unique_ptr<PointsActionsMenu> makeMeasureMenu() = 0;
    virtual std::optional<RankingSearchBar::Kind> barKind() const = 0;
    virtual const ScrollRule& scrollRule() const = 0;
    // The list top at rest, design units, at the show.
    virtual double restTop() const = 0;
    virtual std::string rankingAction() const = 0;
    virtual rt::Record rankingParams() const = 0;
    virtual std::string searchAction() const = 0;
    virtual rt::Record searchParams(const std::string& text) const = 0;
    // From a reply with a response to the rows at rest (`buildRows` on the way).
    virtual void rowsArrived(const rt::Record& response) = 0;
    // The report of a tap on `row`, `designX` from its left edge; empty type for none.
    virtual CallbackData rowResult(const Clip& row, double designX) const = 0;
    // After the slide-in, before the load.
    virtual void arrived() {}
    // A hide to the right: the drill-down state goes.
    virtual void forgetDrillDown();
    // Where a row coming into view enters the stage.
    virtual int rowEntryIndex() const;

    // What the measure menus report to.
    ComponentCallback measureCallback();
    // Seconds from a change of mode, period or measure to its load.
    virtual double changeDelay() const { return 0; }
    // The measure code the request and the row results carry.
    std::string measureCode() const;
    // Rows of the last reply's `rankingList`, starting below the screen.
    void buildRows();
    // The header, the buttons and the bar above the rows; the measure menu on top.
    void raiseControls();
    // The rows slide in from `fromPixels` to the rest top; the list counts as built at
    // the end and the controls come back `controlsDelay` after it.
    void slideRowsIn(double fromPixels, double seconds, double controlsDelay);
    // The bar drops to `designY` after `delay`.
    void dropBar(double designY, double delay);
    void showUserBadge(double designY);
    void setRestTop(double designUnits);
    // The draw of the own header symbol into the pool's header clip.
    void drawHeader();
    // Runs `fn` after `seconds` unless the screen has begun to hide or a newer load started.
    void later(double seconds, const char* tag, std::function<void()> fn);
    void report(const CallbackData& data) const;
    const ClipPtr& header() const { return header_; }
    // Stops the header taps and the drags, or starts them again.
    void setControls(bool on);
    // The mode buttons, the tabs (from `periodTabs`) and the header symbol, once: the
    // derived constructors call it.
    void buildOnce();
    // Destroys the rows and loads again after `delay` seconds (0: now).
    void reload(double delay = 0);

    void addTouchHandlers() override;
    void removeTouchHandlers() override;
    std::vector<ClipPtr> parts() const override;

private:
    void writeTitle(const std::string& text);
    void writeTabs();
    void load();
    void onReply(const ServerReply& reply, unsigned generation);
    void onHeaderTap(GestureData& gesture);
    void onMeasure(const CallbackData& data);
    void onRowTap(const Clip& row, double designX);
    void slideStep() override;
    void slidIn();
    void slidOut();
    void makeBar();
    void freeShowParts();
    bool inPlace() const;

    ComponentCallback callback_;
    RankingList::Style rowStyle_;
    rt::MovieClipPtr headerSymbol_;
    std::shared_ptr<rt::Sprite> headerWrapper_;
    ClipPtr header_;
    std::array<ClipPtr, 3> modeButtons_;
    std::array<std::string, 4> tabCodes_;
    rt::TextFormat titleFormat_;
    double titleY_ = 0;
    std::unique_ptr<PointsActionsMenu> measureMenu_;
    std::unique_ptr<RankingSearchBar> bar_;
    std::unique_ptr<RankingList> list_;
    RankingSearchState search_;
    // The last reply's `rankingList` until its rows are built.
    rt::Record arrivedEntries_ = rt::Record::object();

    std::string mode_ = SCORE;
    std::string period_;
    std::string measure_;
    double restTopPixels_ = 0;
    bool listBuilt_ = false;
    bool controlsOn_ = false;
    bool hiding_ = false;
    // Counts the loads: replies and steps of an older load do nothing.
    unsigned generation_ = 0;
};
