#pragma once

#include "data/ImageRequest.h"
#include "data/ServerReply.h"
#include "interfaces/CallbackData.h"
#include "toolkit/utils/SingleInstance.h"
#include "views/list/ListScroller.h"
#include "views/list/ScrollHost.h"
#include "views/screens/Screen.h"
#include "views/screens/challenges/ChallengeRecord.h"

#include "runtime/core/Lifetime.h"

#include <memory>
#include <string>
#include <vector>

// The challenges that concern the signed-in user, one card each in the server's
// order: objective and kind, title, outcome badge, participant count, each level's
// leader with score and portrait, and the dates. A card opens its challenge's detail,
// a leader's portrait his profile card, and the add button (managers) the wizard.
//
// The cards survive a hide to the left, so that coming back from a deeper screen needs
// no request; a hide to the right drops them, and "left_new" reloads.
class ListeChallenges : public Screen, private ScrollHost {
public:
    static constexpr const char* SECOND_INSTANCE_ERROR = "ListeChallenges already exists";
    static constexpr const char* LEFT_NEW = "left_new";
    static constexpr const char* CLICK_BACK = "click_back";
    static constexpr const char* CLICK_ITEM_PROFIL = "click_item_profil";
    static constexpr const char* CLICK_DETAILS_CHALLENGE = "click_details_challenge";
    static constexpr const char* CLICK_ADD_CHALLENGE = "click_add_challenge";
    static constexpr const char* HEADER_SYMBOL = "SendMessageHeaderGraph";
    static constexpr const char* BACKGROUND_SYMBOL = "SendMessageBgBmpData";

    // Design units.
    static constexpr double ADD_TOP = 120;
    static constexpr double CARDS_GAP = 30;
    // The portrait zone of a card lies below this, counted from the card's top; its
    // columns end at these x, counted from the screen's left edge.
    static constexpr double PORTRAIT_ZONE_TOP = 355;
    static constexpr double REPS_COLUMN_END = 212;
    static constexpr double TEAM_LEADERS_COLUMN_END = 430;
    static constexpr int PORTRAIT_SIZE = 125;
    // Seconds.
    static constexpr double CARDS_DELAY = 0.6;
    static constexpr double TAPS_DELAY = 1.4;
    static constexpr double SCROLL_AFTER_TAPS = 0.2;
    static constexpr double RISE_DELAY = 1.2;
    static constexpr double RISE_TIME = 0.4;

    // The pool index is not used: the screen draws its own background.
    ListeChallenges(int bgClip, ComponentCallback callback);
    ~ListeChallenges() override;
    static ListeChallenges* existing() { return SingleInstance<ListeChallenges>::existing(); }

    // "left" and "left_new" enter from the left, anything else from the right;
    // "left_new" drops the cards first, so the list loads again.
    void show(const std::string& from = "") override;
    // "left" keeps the cards, anything else drops them at the end of the slide.
    void hide(const std::string& to = "") override;
    void destroy() override;

    // The cards, and their records in the same order (shared with the detail).
    const std::vector<ClipPtr>& cards() const { return cards_; }
    const std::vector<ChallengeRecord::Shared>& records() const { return records_; }
    // The record of the card last opened, the very one the detail shows.
    const ChallengeRecord::Shared& opened() const { return opened_; }
    const ClipPtr& header() const { return header_; }
    const ClipPtr& addButton() const { return add_; }
    const ListScroller& scroller() const { return scroller_; }

protected:
    std::vector<ClipPtr> parts() const override;
    std::optional<double> buildShowPart() override;
    void releaseShowParts() override;
    void addTouchHandlers() override;
    void showed() override;

private:
    bool isManager() const;
    void load();
    void onReply(const ServerReply& reply);
    void makeItems(const rt::Record& challenges);
    void requestPortraits(const ClipPtr& card, const rt::Record& challenge);
    void onPortrait(const ImageRequestPtr& request);
    void releaseCards();
    void onTap(GestureData& tap);
    void tapOnCard(const Clip& card, std::size_t index, const GestureData& tap);
    void later(double seconds, std::function<void()> step);
    void cancelPending();
    double firstCardTop() const;

    // ScrollHost
    double startLine() const override;
    void putBack(Clip& card) override;

    ClipPtr header_;
    ClipPtr add_;
    std::vector<ClipPtr> cards_;
    std::vector<ChallengeRecord::Shared> records_;
    ChallengeRecord::Shared opened_;
    ListScroller scroller_;
    // Owns the delayed steps of a load: a hide or a new load cancels them all.
    std::unique_ptr<rt::Trackable> pending_ = std::make_unique<rt::Trackable>();
    std::string hidingTo_;
    bool loading_ = false;
    std::uint64_t loadId_ = 0;

    SingleInstance<ListeChallenges>::Claim claim_{this};
};
