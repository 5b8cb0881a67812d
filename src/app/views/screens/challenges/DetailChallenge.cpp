/*
 * Shows one challenge as a header and a scrolling column of blocks. The constructor takes the
 * symbols apart once; setData writes a record into them, and clips are drawn from them while the
 * screen is built, so a record can be set before or during a show. A redraw replaces a clip, hands
 * the new list to the scroller and lays the blocks out again. Portrait work hangs on an owner
 * renewed with the record, other delayed steps on the screen itself. Taps end in a callback to the
 * owner or in the deletion request.
 */
#include "views/screens/challenges/DetailChallenge.h"

#include "data/ImageLoader.h"
#include "data/NetworkDataManager.h"
#include "data/ServerUpdate.h"
#include "models/Label.h"
#include "data/User.h"
#include "toolkit/system/AppStage.h"
#include "utils/LocalDateTime.h"
#include "utils/Pastille.h"
#include "views/alertBox/AlertBox.h"
#include "views/calendar/Calendar.h"
#include "views/largeButton/LargeButton.h"
#include "views/list/HeaderBackZone.h"
#include "views/list/ScrollRules.h"
#include "views/preloader/Preloader.h"
#include "views/screens/challenges/ChallengePage.h"
#include "views/screens/menu/HomeButton.h"
#include "views/screens/menu/Menu.h"

#include "runtime/app/Runtime.h"
#include "runtime/core/Log.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/HtmlText.h"
#include "runtime/text/TextCase.h"

#include <algorithm>

namespace {

double units(double designUnits)
{
    return designUnits * AppStage::scale();
}

std::string role()
{
    // An absent role becomes an empty string, which matches none of the manager roles.
    return rt::lowerCase(User::ROLE().value_or(""));
}

// A named part of the parts symbol, on its own, at its own origin.
std::shared_ptr<rt::MovieClip> takePart(rt::MovieClip& parts, const char* name)
{
    auto part = parts.clip(name);
    // The shared pointer is fetched before the child is removed, so the part outlives its place in
    // the parts symbol. Its position is then zeroed, or the place it had in that symbol would
    // remain.
    parts.removeChild(*part);
    part->setX(0);
    part->setY(0);
    return part;
}

ClipPtr labelledButton(const char* symbolName, const std::string& label)
{
    const auto symbol = rt::SymbolLibrary::instance().create(symbolName);
    symbol->text("texte_txt")->setText(label);
    ClipPtr button = Clip::getClipFromSymbol(symbol);
    button->forceRender();
    return button;
}

std::string dateText(const rt::Record& challenge, const char* key)
{
    const std::optional<std::int64_t> ms = ChallengeRecord::wholeOf(challenge, key);
    // When wholeOf yields no number the text is empty, and the line in part three keeps its label
    // with nothing after the colon.
    return ms ? Calendar::dateString(LocalDateTime::fromEpochMs(*ms)) : std::string();
}

std::string paragraph(const std::string& html)
{
    return "<p>" + html + "</p>";
}

}  // namespace

// Prepares symbols and no clips; those wait for buildShowPart. The header carries the list's title
// until setData writes the record's own.
DetailChallenge::DetailChallenge(int, ComponentCallback callback)
    : Screen(-1, std::move(callback)), scroller_(ScrollRules::DETAIL_CHALLENGE, this)
{
    auto& symbols = rt::SymbolLibrary::instance();
    headerSymbol_ = symbols.create(HEADER_SYMBOL);
    headerSymbol_->text("title_txt")->setText(rt::upperCase(Label::label("liste-challenges-title")));
    const auto parts = symbols.create(PARTS_SYMBOL);
    partOneSymbol_ = takePart(*parts, "detailPartOneTl_mc");
    partTwoSymbol_ = takePart(*parts, "detailPartTwo_mc");
    partThreeSymbol_ = takePart(*parts, "detailPartThree_mc");
    separatorSymbol_ = takePart(*parts, "separator_mc");
    const std::string r = role();
    // Settled once from the role at construction: a later change of role does not alter which
    // buttons this screen makes.
    managerButtons_ = r == "tl" || r == "grp" || r == "ceo";
    scheduleReady();
}

// The header and the blocks are drawn from their symbols as the record filled them.
void DetailChallenge::buildBlocks()
{
    // On a fresh build there is no old clip to replace, so these redraws leave the scroller alone;
    // it gets the complete list once, at the end.
    redraw(header_, headerSymbol_);
    redraw(partOne_, partOneSymbol_);
    redraw(partTwo_, partTwoSymbol_);
    redraw(partThree_, partThreeSymbol_);
    redraw(separator_, separatorSymbol_);
    rankingButton_ = labelledButton(RANKING_BUTTON_SYMBOL, rt::upperCase(Label::label("challenge-classement-complet")));
    if (managerButtons_) {
        messageButton_ = LargeButton::make(rt::upperCase(Label::label("profil-send-message-button")));
        messageButton_->mc()->clip(LargeButton::BODY)->setAlpha(0.85);
        messageButton_->forceRender();
        deleteButton_ = labelledButton(DELETE_BUTTON_SYMBOL, rt::upperCase(Label::label("challenge-label-delete-challenge")));
    } else {
        // Empty clips instead of null pointers let blocks, layout and onTap use both buttons
        // without a test.
        messageButton_ = std::make_shared<Clip>(AppStage::stage());  // no button, and no room for one
        deleteButton_ = std::make_shared<Clip>(AppStage::stage());
    }
    sizeButtons();
    // The offsets are cleared before layout, which then gives the ranking button its centring
    // offset.
    for (const ClipPtr& clip : blocks())
        clip->offsetX = 0;
    header_->offsetX = 0;
    scroller_.setElements(blocks(), deleteButton_);
    layout();
}

DetailChallenge::~DetailChallenge() = default;

std::vector<ClipPtr> DetailChallenge::blocks() const
{
    // This is the order on screen from top to bottom: layout stacks by it and the scroller
    // receives it. The header is left out because it does not scroll with the blocks.
    return {partOne_, rankingButton_, partTwo_, partThree_, messageButton_, separator_, deleteButton_};
}

std::vector<ClipPtr> DetailChallenge::parts() const
{
    std::vector<ClipPtr> clips;
    if (background())
        clips.push_back(background());
    // header_ stands for the whole set, since buildBlocks makes the clips in one go. Without this
    // test the list would contain null blocks.
    if (!header_)
        return clips;  // the blocks are not built yet
    for (const ClipPtr& block : blocks())
        clips.push_back(block);
    clips.push_back(header_);
    return clips;
}

// ---- the record

void DetailChallenge::setData(ChallengeRecord::Shared challenge)
{
    record_ = std::move(challenge);
    portraits_ = std::make_unique<rt::Trackable>();  // the last record's portraits go into nothing
    // With no record an empty object stands in, so the same code runs and overwrites the texts of
    // the previous challenge.
    const rt::Record& shown = record_ ? *record_ : rt::Record::object();
    const RankingRowTap::Viewer viewer = RankingRowTap::Viewer::signedIn();
    // The rights are settled before the layout, because the buttons' size depends on these flags
    // and the size decides the room they take. onTap reads the same flags.
    messageOffered_ = managerButtons_ && ChallengeRecord::mayMessage(shown, viewer);
    deleteOffered_ = managerButtons_ && ChallengeRecord::mayDelete(shown, viewer);
    headerSymbol_->text("title_txt")->setText(rt::upperCase(ChallengeRecord::textOf(shown, "title")));
    // A hidden screen skips this: buildBlocks later draws the header from its symbol and sizes the
    // buttons itself.
    if (header_) {  // shown: drawn again at once
        header_->forceRender();
        sizeButtons();
    }
    fillPartOne();
    fillPartTwo();
    fillPartThree();
    layout();
    // The delayed call belongs to portraits_, so if another record arrives within the second, the
    // call for this one is dropped and its portraits are not requested.
    if (record_)
        rt::juggler().delayedCall(PORTRAITS_DELAY,
                                  rt::Callback<>(*portraits_, "DetailChallenge::portraits", [this] { requestPortraits(); }));
}

// A manager's button whose tap would not act takes neither room nor taps.
void DetailChallenge::sizeButtons()
{
    if (!managerButtons_)
        return;
    // Scale 0 brings the height to 0 while layout still adds the gaps: without the message button
    // the separator sits 30 + 0 + 30 = 60 units below part three.
    const double message = messageOffered_ ? 1 : 0;
    messageButton_->setScaleX(message);
    messageButton_->setScaleY(message);
    const double remove = deleteOffered_ ? 1 : 0;
    deleteButton_->setScaleX(remove);
    deleteButton_->setScaleY(remove);
}

void DetailChallenge::fillPartOne()
{
    const rt::Record& challenge = record_ ? *record_ : rt::Record::object();
    const auto grid = partOneSymbol_->clip("containerPastilles_mc");
    // The grid and cells_ are emptied together. cells_ must keep the order of the participants,
    // since requestPortraits pairs the two by index.
    grid->removeChildren();
    cells_.clear();
    const std::optional<int> level = ChallengeRecord::levelOf(challenge);
    const std::string me = User::USER_TOKEN();
    if (const auto column = ChallengeRecord::countedColumn(level)) {
        const std::vector<const rt::Record*> people = ChallengeRecord::participants(challenge, *column);
        for (std::size_t i = 0; i < people.size(); ++i) {
            auto cell = rt::SymbolLibrary::instance().create(CELL_SYMBOL);
            // Three cells to a row, by integer division: the fifth person, i = 4, gets column 1
            // and row 1, so x = 225 + 122 = 347 and y = 205 + 167 = 372.
            cell->setX(CELL_X + CELL_DX * static_cast<double>(i % 3));
            cell->setY(CELL_Y + CELL_DY * static_cast<double>(i / 3));
            const auto badge = cell->clip("ranking_mc");
            // Frame 2 marks the viewer's own badge. The test for an empty token matters: without
            // it, a viewer with no token would match participants who have none either.
            badge->gotoAndStop(!me.empty() && ChallengeRecord::textOf(*people[i], "user_token") == me ? 2 : 1);
            badge->text("rank_txt")->setText(std::to_string(i + 1));
            badge->text("score_txt")->setText(ChallengeRecord::textOf(*people[i], "score"));
            grid->addChild(cell);
            cells_.push_back(cell);
        }
    }
    partOneSymbol_->text("title_txt")->setText(ChallengeRecord::objectiveText(challenge));
    // An empty string, not a null pointer, means that the level has no title; the field is then
    // cleared instead of looking up an empty key.
    const char* kind = ChallengeRecord::titleLabel(level);
    partOneSymbol_->text("team_type_txt")->setText(*kind ? Label::label(kind) : std::string());
    partOneSymbol_->text("subtitle_txt")->setText(rt::upperCase(ChallengeRecord::textOf(challenge, "title")));
    partOneSymbol_->text("participants_txt")->setText(rt::upperCase(Label::label("challenges-label-users")));
    repaint(partOne_, partOneSymbol_);
}

void DetailChallenge::fillPartTwo()
{
    const rt::Record& challenge = record_ ? *record_ : rt::Record::object();
    partTwoSymbol_->text("actions_txt")->setHtmlText(Label::label("add-challenge-actions-concernees"));
    std::string products;
    // The comma goes in front of a label once products holds text, so the list starts without one
    // even when the first label is empty.
    for (const rt::Record* product : rt::recordsOf(challenge, "produits"))
        products += (products.empty() ? "" : ", ") + ChallengeRecord::textOf(*product, "produit_label");
    partTwoSymbol_->text("actionsValue_txt")->setText(products);
    repaint(partTwo_, partTwoSymbol_);
}

void DetailChallenge::fillPartThree()
{
    const rt::Record& challenge = record_ ? *record_ : rt::Record::object();
    partThreeSymbol_->text("deadline_txt")->setText(rt::upperCase(Label::label("challenge-label-deadline")));
    partThreeSymbol_->text("infos_txt")->setText(rt::upperCase(Label::label("challenge-label-infos")));
    // The dates are escaped because this text is set as HTML, whereas the infos below go in
    // through setText.
    std::string dates = paragraph(Label::label("challenge-label-debut") + ": " + rt::escapeHtml(dateText(challenge, "date_debut")))
                        + paragraph(Label::label("challenge-label-fin") + ": " + rt::escapeHtml(dateText(challenge, "date_fin")));
    // Past its end a challenge says so, rather than counting down below zero.
    if (const auto left = ChallengeRecord::timeLeft(challenge, LocalDateTime::now().epochMs()))
        dates += paragraph(Label::label("challenge-label-il-reste") + ": " + std::to_string(left->count) + " "
                           + Label::label(left->inDays ? "challenges-label-jours" : "challenges-label-heures"));
    else
        dates += paragraph(Label::label("challenge-label-termine"));
    partThreeSymbol_->text("deadlineValue_txt")->setHtmlText(dates);
    partThreeSymbol_->text("infosValue_txt")->setText(ChallengeRecord::textOf(challenge, "infos"));
    repaint(partThree_, partThreeSymbol_);
}

void DetailChallenge::repaint(ClipPtr& part, const std::shared_ptr<rt::MovieClip>& symbol)
{
    // For a hidden part nothing is lost: the symbol already holds the new content, and buildBlocks
    // draws it at the next show.
    if (part)
        redraw(part, symbol);
}

void DetailChallenge::redraw(ClipPtr& part, const std::shared_ptr<rt::MovieClip>& symbol)
{
    rt::DisplayObjectContainer* parent = nullptr;
    int index = -1;
    double x = 0, offsetX = 0, offsetY = 0;
    // The old clip's parent, depth and offsets are read before destroy, so that the new clip can
    // take exactly its place among its neighbours.
    if (part) {
        parent = part->displayListParent();
        index = part->displayListIndex();
        x = part->x();
        offsetX = part->offsetX;
        offsetY = part->offsetY;
        part->destroy();
    }
    // The symbol may still have a parent, and has to leave it before a new clip is made from it.
    if (rt::DisplayObjectContainer* holder = symbol->parent())
        holder->removeChild(*symbol);
    ClipPtr fresh = Clip::getClipFromSymbol(symbol);
    fresh->setX(x);
    fresh->offsetX = offsetX;
    fresh->offsetY = offsetY;
    // A clip that was not on display has no parent, and its replacement stays off the display too.
    if (parent)
        fresh->addToDisplayList(*parent, index);
    // The scroller holds the blocks: it follows the new clip.
    const bool held = part != nullptr;
    // part refers to the member itself, so blocks() below already returns the new clip. held had
    // to be read first, because after this line part is set whether or not there was an old clip.
    part = std::move(fresh);
    if (held) {
        scroller_.setElements(blocks(), deleteButton_);
        layout();
    }
}

// Each block 30 units under the one above, part one 140 below the list top; a button
// of no height keeps its gap.
void DetailChallenge::layout()
{
    // buildBlocks makes deleteButton_ last, so while it is null other blocks may be null as well.
    // show and setData can both get here before the build.
    if (!deleteButton_)
        return;  // still building
    // The constants are scaled, the heights are not, being in screen units already. With a scale
    // of 2 and a first block 400 high, the tops are 280 and 280 + 400 + 60 = 740.
    double top = units(FIRST_BLOCK_TOP);
    for (const ClipPtr& block : blocks()) {
        block->offsetY = top;
        top += block->height() + units(BLOCKS_GAP);
    }
    // Centred and rounded to a whole number: with RIGHT() at 640 and a width of 301, 169.5 becomes
    // 170. The width is read at each layout.
    rankingButton_->offsetX = std::round((RIGHT() - rankingButton_->width()) / 2);
    rankingButton_->setX(posX() + rankingButton_->offsetX);
    scroller_.doMooveItems();
}

// ---- portraits

void DetailChallenge::requestPortraits()
{
    // record_ needs no test: setData schedules this call only when there is a record, and setData
    // and destroy renew portraits_ in the same call that changes it.
    const rt::Record& challenge = *record_;
    const auto column = ChallengeRecord::countedColumn(ChallengeRecord::levelOf(challenge));
    if (!column)
        return;
    const std::vector<const rt::Record*> people = ChallengeRecord::participants(challenge, *column);
    // The participants are taken again from the same record, so index i names the person of cell
    // i. The second bound keeps the loop inside cells_ if the grid is shorter.
    for (std::size_t i = 0; i < people.size() && i < cells_.size(); ++i) {
        auto request = std::make_shared<ImageRequest>();
        request->user_token = ChallengeRecord::textOf(*people[i], "user_token");
        request->pict_token = ChallengeRecord::textOf(*people[i], "pict_token");
        request->size = ImageRequest::SMALL;
        // The raw pointer serves as an identity and does not keep the cell alive; onPortrait looks
        // it up in cells_ before touching the cell.
        request->fields["cell"] = cells_[i].get();
        ImageLoader::loadImage(ImageCallback(*portraits_, "DetailChallenge::portrait",
                                             [this](const ImageRequestPtr& r) { onPortrait(r); }),
                               std::move(request));
    }
}

// A portrait that cannot be drawn leaves its cell empty; the others still come.
void DetailChallenge::onPortrait(const ImageRequestPtr& request)
{
    // The pointer form of any_cast gives null for a missing field or another type instead of
    // throwing. A null request takes the same way and ends as a cell not found.
    rt::MovieClip* const* asked = request ? std::any_cast<rt::MovieClip*>(&request->fields["cell"]) : nullptr;
    const auto cell = asked ? std::find_if(cells_.begin(), cells_.end(), [&](const auto& c) { return c.get() == *asked; })
                            : cells_.end();
    // The order counts: a null request has already failed the first test, so request is
    // dereferenced only when it exists.
    if (cell == cells_.end() || !request->bitmap)
        return;
    const rt::BitmapPtr round = Pastille::getPastille(request->bitmap, PORTRAIT_SIZE, PORTRAIT_SIZE, false);
    const auto holder = (*cell)->clip("ranking_mc")->clip("clipVide_mc");
    if (!round || !round->bitmapData() || !holder)
        return;
    holder->removeChildren();
    holder->addChild(round);
    // On a hidden detail this draws nothing, but the portrait stays in the symbol and appears with
    // the next build.
    repaint(partOne_, partOneSymbol_);
}

// ---- showing

void DetailChallenge::show(const std::string& from)
{
    ServerUpdate::setPause(true);
    Menu::visible(false);
    scroller_.setTopLimit(0);
    scroller_.setTopOfListPosition(0);
    layout();
    slideIn(from == DIRECTION_LEFT ? DIRECTION_LEFT : DIRECTION_RIGHT);
}

std::optional<double> DetailChallenge::buildShowPart()
{
    // One piece per call: the background, then the header and blocks. A number is the wait in
    // seconds before the next piece, and nullopt says that nothing is left to build.
    if (!background()) {
        setBackground(ChallengePage::background(BACKGROUND_SYMBOL));
        // With the slide's own wait, the detail starts moving 0.4 s after the call.
        return SLIDE_IN_WAIT - SLIDE_IN_DELAY;
    }
    if (header_)
        return std::nullopt;
    buildBlocks();
    return 0;
}

void DetailChallenge::showed()
{
    Screen::showed();  // taps of the header and the buttons; "showed"
    HomeButton::show(header_);
    // Dragging the list starts only now that the screen has arrived; hide and the deletion switch
    // it off again.
    scroller_.registerSlidingEvents();
}

double DetailChallenge::startLine() const
{
    // The list starts at the header's lower edge; 0 covers the time when there is no header.
    return header_ ? header_->y() + header_->height() : 0;
}

// ---- taps

void DetailChallenge::addTouchHandlers()
{
    // redraw carries no touch handler over to the new clip. That works because the clips listed
    // here are not redrawn while shown: setData and onPortrait replace only parts one to three.
    listenToTaps({header_, rankingButton_, messageButton_, deleteButton_}, rt::bind(this, &DetailChallenge::onTap));
}

void DetailChallenge::onTap(GestureData& tap)
{
    if (!accepts(tap))
        return;
    // A tap on the header outside the back zone matches none of the branches below and does
    // nothing.
    if (tap.target == header_.get() && HeaderBackZone::HIT.contains(tap, *header_)) {
        scroller_.unregisterSlidingEvents();
        notifyOwner(CLICK_BACK);
    } else if (tap.target == deleteButton_.get()) {
        // The right is tested again here, so the tap follows the current record whatever the
        // button's size.
        if (deleteOffered())
            askDeletion();
    } else if (tap.target == messageButton_.get()) {
        if (messageOffered_) {
            scroller_.unregisterSlidingEvents();
            notifyOwner(CallbackData{CLICK_MESSAGE, nullptr, {{"users", participantsForMessage()}}});
        }
    } else if (tap.target == rankingButton_.get() && record_) {
        notifyOwner(CallbackData{CLICK_CLASSEMENT, nullptr, {{"data", *record_}}});
    }
}

rt::Record DetailChallenge::participantsForMessage() const
{
    rt::Record users = rt::Record::array();
    if (!record_)
        return users;
    // The same column as in the grid, so the message goes to the people shown there. No record, or
    // a level without a counted column, gives an empty array.
    if (const auto column = ChallengeRecord::countedColumn(ChallengeRecord::levelOf(*record_)))
        for (const rt::Record* person : ChallengeRecord::participants(*record_, *column))
            users.push_back(*person);
    return users;
}

// ---- deletion

void DetailChallenge::askDeletion()
{
    // Cancel carries an empty callback. Only the second button leads on, through a delay of 0.3
    // seconds, to deleteChallenge.
    AlertBox::alertTwoButtons(Label::label("challenge-alert-delete-challenge"),
                              rt::upperCase(Label::label("generic-button-cancel")),
                              rt::upperCase(Label::label("generic-button-valide")), {},
                              ComponentCallback(*this, "DetailChallenge::confirmed", [this](const CallbackData&) {
                                  rt::juggler().delayedCall(DELETION_DELAY, rt::Callback<>(*this, "DetailChallenge::delete",
                                                                                          [this] { deleteChallenge(); }));
                              }));
}

void DetailChallenge::deleteChallenge()
{
    // setData may have cleared the record during the delay, and a second confirmation may arrive
    // while a request is running; both end here.
    if (!record_ || deleting_)
        return;
    // Set before the request goes out, because onDeleted ignores a reply that finds this flag
    // false.
    deleting_ = true;
    // Taps and scrolling come back only after a refusal. After a success they stay off while the
    // toast runs and the owner is told.
    setTapsOn(false);
    scroller_.unregisterSlidingEvents();
    Preloader::show();
    NetworkDataManager::request(NetworkDataManager::DELETE, NetworkDataManager::CHALLENGE_DELETE,
                                rt::bind(this, &DetailChallenge::onDeleted), std::nullopt,
                                rt::Record{{"challenge_token", ChallengeRecord::textOf(*record_, "challenge_token")}});
}

// A refused deletion keeps the challenge on screen and says so.
void DetailChallenge::onDeleted(const ServerReply& reply)
{
    if (!deleting_)
        return;
    deleting_ = false;
    Preloader::hide();
    if (!reply.succeeded()) {
        rt::log::warn("DetailChallenge::onDeleted", "challenge_delete failed: the challenge stays");
        AlertBox::toast(Label::label("challenge-delete-failed"), true);
        setTapsOn(true);
        scroller_.registerSlidingEvents();
        return;
    }
    // CLICK_DELETE goes out 0.3 seconds after the toast calls back, not on the reply itself.
    AlertBox::toast(Label::label("deleted-challenge-alert"), false,
                    ComponentCallback(*this, "DetailChallenge::deletedToast", [this](const CallbackData&) {
                        rt::juggler().delayedCall(DELETED_REPORT_DELAY,
                                                  rt::Callback<>(*this, "DetailChallenge::deleted",
                                                                 [this] { notifyOwner(CLICK_DELETE); }));
                    }));
}

// ---- hiding

void DetailChallenge::hide(const std::string& to)
{
    // stop ends a movement under way and the next call prevents a new one; both precede the slide,
    // so the list does not move the blocks while they leave.
    scroller_.stop();
    scroller_.unregisterSlidingEvents();
    slideOut(to == DIRECTION_LEFT ? DIRECTION_LEFT : DIRECTION_RIGHT);
}

void DetailChallenge::releaseShowParts()
{
    // The scroller lets go of the clips before they are destroyed. The symbols and the record
    // stay, which is what the next build draws from.
    scroller_.setElements({});
    // The members' addresses are passed so that the pointers themselves are cleared: buildShowPart
    // and layout take null to mean not built.
    Clip::destroyAll(
        {&header_, &partOne_, &rankingButton_, &partTwo_, &partThree_, &messageButton_, &separator_, &deleteButton_});
    if (const ClipPtr& bg = background())
        bg->destroy();
    setBackground(nullptr);
}

void DetailChallenge::destroy()
{
    // The taps are stopped first, while the clips they are registered on still exist.
    stopTaps();
    releaseShowParts();
    scroller_.stop();
    scroller_.unregisterSlidingEvents();
    // Replacing the owner drops the pending portrait call and late replies before cells_ and
    // record_ go.
    portraits_ = std::make_unique<rt::Trackable>();
    cells_.clear();
    record_.reset();
    claim_.giveUp();
    Screen::destroy();
}
