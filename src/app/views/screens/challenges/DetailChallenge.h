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
#include "runtime/display/MovieClip.h"

#include <memory>
#include <string>
#include <vector>

// One challenge of the list, from its record alone: kind, title and objective, the
// participants of its level ranked in a grid of three columns, the products that
// count, the dates with the time left and the creator's infos; then the buttons to
// the full ranking, to a message to the participants and to the deletion. The blocks
// stack with their content's height and scroll together.
class DetailChallenge : public Screen, private ScrollHost {
public:
    static constexpr const char* SECOND_INSTANCE_ERROR = "DetailChallenge already exists";
    static constexpr const char* CLICK_BACK = "click_back";
    static constexpr const char* CLICK_CLASSEMENT = "click_classement";
    static constexpr const char* CLICK_MESSAGE = "click_message";
    static constexpr const char* CLICK_DELETE = "click_delete";
    static constexpr const char* HEADER_SYMBOL = "SendMessageHeaderGraph";
    static constexpr const char* PARTS_SYMBOL = "DetailChallengeGraph";
    static constexpr const char* CELL_SYMBOL = "PastilleChallengeGraph";
    static constexpr const char* RANKING_BUTTON_SYMBOL = "DetailChallengeBtnClassementCompletGraph";
    static constexpr const char* DELETE_BUTTON_SYMBOL = "LargeButtonDeleteGraph";
    static constexpr const char* BACKGROUND_SYMBOL = "DetailChallengeBackgroundBmpData";

    // Design units.
    static constexpr double FIRST_BLOCK_TOP = 140;
    static constexpr double BLOCKS_GAP = 30;
    static constexpr double CELL_X = 225, CELL_DX = 122, CELL_Y = 205, CELL_DY = 167;
    static constexpr int PORTRAIT_SIZE = 107;
    // Seconds.
    static constexpr double SLIDE_IN_WAIT = 0.4;
    static constexpr double PORTRAITS_DELAY = 1;
    static constexpr double DELETION_DELAY = 0.3;
    static constexpr double DELETED_REPORT_DELAY = 0.3;

    // The pool index is not used: the screen draws its own background.
    DetailChallenge(int bgClip, ComponentCallback callback);
    ~DetailChallenge() override;
    static DetailChallenge* existing() { return SingleInstance<DetailChallenge>::existing(); }

    // The challenge to show, the very record of the list's card (nullptr: none).
    void setData(ChallengeRecord::Shared challenge);
    const ChallengeRecord::Shared& data() const { return record_; }

    // Opens at the top of the detail, its slide 0.4 s after the call; "left" enters
    // from the left, anything else from the right.
    void show(const std::string& from = "") override;
    // The record stays for the next show, which draws the header and the blocks again.
    void hide(const std::string& to = "") override;
    void destroy() override;

    // The header and the blocks, while shown (from the end of the background's wait);
    // nullptr otherwise.
    const ClipPtr& header() const { return header_; }
    const ClipPtr& partOne() const { return partOne_; }
    const ClipPtr& partTwo() const { return partTwo_; }
    const ClipPtr& partThree() const { return partThree_; }
    const ClipPtr& rankingButton() const { return rankingButton_; }
    const ClipPtr& messageButton() const { return messageButton_; }
    const ClipPtr& separator() const { return separator_; }
    const ClipPtr& deleteButton() const { return deleteButton_; }
    // The grid's cells, best first.
    const std::vector<std::shared_ptr<rt::MovieClip>>& cells() const { return cells_; }
    // Whether the delete button is offered to the viewer for this record.
    bool deleteOffered() const { return deleteOffered_; }
    const ListScroller& scroller() const { return scroller_; }

protected:
    std::vector<ClipPtr> parts() const override;
    std::optional<double> buildShowPart() override;
    void releaseShowParts() override;
    void addTouchHandlers() override;
    void showed() override;

private:
    std::vector<ClipPtr> blocks() const;
    void buildBlocks();
    void sizeButtons();
    void fillPartOne();
    void fillPartTwo();
    void fillPartThree();
    // A part's clip made anew from its symbol, at the size its content has now.
    void redraw(ClipPtr& part, const std::shared_ptr<rt::MovieClip>& symbol);
    // The same for a part that exists: a hidden detail draws nothing.
    void repaint(ClipPtr& part, const std::shared_ptr<rt::MovieClip>& symbol);
    void layout();
    void requestPortraits();
    void onPortrait(const ImageRequestPtr& request);
    void onTap(GestureData& tap);
    void askDeletion();
    void deleteChallenge();
    void onDeleted(const ServerReply& reply);
    rt::Record participantsForMessage() const;

    // ScrollHost
    double startLine() const override;

    ChallengeRecord::Shared record_;
    ClipPtr header_;
    std::shared_ptr<rt::MovieClip> headerSymbol_, partOneSymbol_, partTwoSymbol_, partThreeSymbol_, separatorSymbol_;
    ClipPtr partOne_, rankingButton_, partTwo_, partThree_, messageButton_, separator_, deleteButton_;
    std::vector<std::shared_ptr<rt::MovieClip>> cells_;
    ListScroller scroller_;
    // Owns the portrait requests of one record: a new record drops the old ones.
    std::unique_ptr<rt::Trackable> portraits_ = std::make_unique<rt::Trackable>();
    bool managerButtons_ = false;
    bool messageOffered_ = false;
    bool deleteOffered_ = false;
    bool deleting_ = false;

    SingleInstance<DetailChallenge>::Claim claim_{this};
};
