#pragma once

#include "interfaces/CallbackData.h"
#include "toolkit/utils/SingleInstance.h"
#include "views/screens/Screen.h"
#include "views/screens/challenges/ChallengeRecord.h"
#include "views/screens/ranking/RankingList.h"
#include "views/screens/ranking/RankingSearchBar.h"

#include "runtime/core/Lifetime.h"
#include "runtime/display/MovieClip.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The full ranking of one challenge, from its record alone: one tab per participant
// level (group managers, team leaders, reps), at most 100 rows, a name search over the
// whole tab for managers and, for a rep, his place with the three before and after.
// The ranks shown are written into the record's entries (`position` and
// `real_position`), which the list and the detail share.
class ChallengeRanking : public Screen {
public:
    static constexpr const char* SECOND_INSTANCE_ERROR = "ChallengeRanking already exists";
    static constexpr const char* CLICK_BACK = "click_back";
    static constexpr const char* HEADER_SYMBOL = "ChallengeRankingHeaderGraph";
    static constexpr const char* BODY_SYMBOL = "RankingBodyBmpData";

    enum class Tab { GroupManagers, TeamLeaders, Reps };

    static constexpr std::size_t MOST_ROWS = 100;
    static constexpr std::size_t WINDOW_SIDE = 3;
    static constexpr std::uint32_t TAB_ON = 0xFFFFFF;
    static constexpr std::uint32_t TAB_OFF = 0x3A4444;
    // Design units.
    static constexpr double BODY_Y = 250;
    static constexpr double REST_TOP = 350;
    static constexpr double ENTRY_BELOW = 200;  // stage pixels under the screen's bottom
    // Seconds: the steps of a rebuild.
    static constexpr double LIST_DELAY = 0.3;
    static constexpr double ROWS_DELAY = 0.2;
    static constexpr double SLIDE_DELAY = 0.1;
    static constexpr double SLIDE_TIME = 1.2;
    static constexpr double CONTROLS_DELAY = 0.1;

    ChallengeRanking(int bgClip, ComponentCallback callback);
    ~ChallengeRanking() override;
    static ChallengeRanking* existing() { return SingleInstance<ChallengeRanking>::existing(); }

    // The challenge to rank: the detail's record itself. Set before every show.
    const ChallengeRecord::Shared& challengeData() const { return record_; }
    void setChallengeData(ChallengeRecord::Shared challenge) { record_ = std::move(challenge); }

    // "left" enters from the left, anything else from the right; without a record the
    // ranking is empty.
    void show(const std::string& from = "") override;
    // "right" (back) also forgets the record; "left" keeps it for the way back.
    void hide(const std::string& to = "") override;
    void moveWith(double px, double py = 0) override;
    void destroy() override;

    const std::optional<Tab>& tab() const { return tab_; }
    // Whether a level's tab is offered by the record's level.
    bool offers(Tab tab) const;
    const std::vector<rt::Record*>& wholeList() const { return whole_; }
    const RankingList* list() const { return list_.get(); }
    const RankingSearchBar* bar() const { return bar_.get(); }
    const RankingSearchState& search() const { return search_; }
    // While shown; nullptr otherwise.
    const ClipPtr& header() const { return header_; }
    bool controlsOn() const { return controlsOn_; }

protected:
    std::vector<ClipPtr> parts() const override;
    std::optional<double> buildShowPart() override;
    void releaseShowParts() override;
    void addTouchHandlers() override;
    void showed() override;

private:
    void makeHeader();
    void fillHeader();
    void chooseTab();
    void paintTabs();
    void makeBar();
    void putUpNewBar();
    void placeBar();
    void rebuild();
    void takeList();
    void buildRows();
    std::vector<rt::Record*> windowAround(const std::string& userToken) const;
    void search(const std::string& text);
    void onHeaderTap(GestureData& tap);
    void onBarTap(GestureData& tap);
    void selectTab(Tab tab);
    void resetSearch();
    CallbackData rowResult(const Clip& row, double designX) const;
    void later(double seconds, std::function<void()> step);
    // The header's and bar's taps with the list's drags, or the drags alone.
    void setControls(bool on);
    void setSliding(bool on);

    ChallengeRecord::Shared record_;
    std::shared_ptr<rt::MovieClip> headerSymbol_;
    ClipPtr header_;
    std::unique_ptr<RankingSearchBar> bar_;
    std::unique_ptr<RankingList> list_;
    RankingSearchState search_;
    // Kept across challenges: the next one opens on it when it offers it.
    std::optional<Tab> tab_;
    // The tab's participants in the record, in their order, and those that get rows.
    std::vector<rt::Record*> whole_;
    std::vector<rt::Record*> shown_;
    // Owns the delayed steps of a rebuild: a hide cancels them.
    std::unique_ptr<rt::Trackable> pending_ = std::make_unique<rt::Trackable>();
    bool controlsOn_ = false;
    bool hiding_ = false;

    SingleInstance<ChallengeRanking>::Claim claim_{this};
};
