/*
 * Builds and runs the dashboard of a user's own score and ranking, feeds it from the server poll
 * and reports taps to its owner. A board delivery updates the counter and the ranking strip, which
 * draw into bitmaps of their own and report back; the callbacks then blend just the changed part
 * into the backdrop. For that, each block keeps a copy of its last drawing, and the counter also a
 * clean copy of the art beneath it. The board feed is registered under the current period, so that
 * period may change only between unregistering and registering.
 */
#include "views/screens/dashboard/DCDashboard.h"

#include "data/ServerUpdate.h"
#include "data/User.h"
#include "models/Label.h"
#include "models/UserRecord.h"
#include "toolkit/system/AppStage.h"
#include "utils/ScaledArea.h"
#include "utils/ScaledPoint.h"
#include "views/screens/dashboard/DashboardRanking.h"
#include "views/screens/dashboard/PeriodMenu.h"
#include "views/screens/dashboard/RepBoard.h"
#include "views/screens/dashboard/TopCounter.h"
#include "views/screens/message/Badge.h"

#include "runtime/core/Log.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/HtmlText.h"
#include "runtime/text/TextCase.h"

#include <cmath>

namespace {

rt::MovieClipPtr symbol(const char* className)
{
    return rt::SymbolLibrary::instance().create(className);
}

// The tap circles over the strip, design units: a screen taller than 1.6 times its
// width has its strip lower.
std::vector<rt::Point> circleCentres(double ratio)
{
    if (ratio <= 1.6)
        return {{105, 720}, {325, 710}, {535, 720}};
    return {{105, 750}, {330, 740}, {530, 735}};
}

double distance(rt::Point a, rt::Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The part of `drawn` that differs from `shown`, its copy as last blended (all of it
// when there is none yet), and `shown` brought up to date with that part alone: a
// clone would share the pixels, and the block's next drawing would copy them all.
rt::Rect takeChanges(const rt::BitmapData& drawn, rt::BitmapDataPtr& shown)
{
    // With no copy yet, or after a change of size, the whole area is returned, even if the new
    // copy could not be created: the block is then blended whole instead of being lost.
    if (!shown || shown->width() != drawn.width() || shown->height() != drawn.height()) {
        shown = rt::BitmapData::create(drawn.width(), drawn.height());
        if (shown)
            shown->copyPixels(drawn, drawn.rect(), {0, 0});
        return drawn.rect();
    }
    const rt::Rect changed = drawn.differingArea(*shown);
    if (!changed.isEmpty())
        shown->copyPixels(drawn, changed, {changed.x, changed.y});
    return changed;
}

}  // namespace

DCDashboard::DCDashboard(int bgClip, ComponentCallback callback) : Dashboard(bgClip, std::move(callback))
{
    build();
}

DCDashboard::~DCDashboard() = default;

bool DCDashboard::isShowed()
{
    return isShowedAs<DCDashboard>();
}

// ---- build

void DCDashboard::makeBg()
{
    const rt::Stage& screen = stage();
    // The cast keeps the fraction: 1136 by 640 gives 1.775, where whole-number division would give
    // 1.
    const double ratio = static_cast<double>(screen.fullScreenHeight()) / screen.fullScreenWidth();
    // Converted once to stage points, the unit taps arrive in. Their order must match the message
    // types listed in tapped.
    for (const rt::Point& centre : circleCentres(ratio))
        circles_.push_back(ScaledPoint::pointFromPoint(centre));
    auto art = symbol("DashboardDcGraph");
    if (auto name = art->text("nom_txt"))
        name->setText(nameLine());
    // The field reads its text as HTML, so characters such as an ampersand in the user's text have
    // to be escaped.
    if (auto title = art->text("titre_txt"))
        title->setHtmlText(rt::escapeHtml(User::POSTE().value_or("")));
    makeBackdrop(art);
}

void DCDashboard::makeButtons()
{
    btnOne_ = footButton("BtnAddVentesGraph", "btn-add-ventes");
    btnTwo_ = footButton("BtnMesChallengesGraph", "btn-add-message");
    // Holds the stars line. It is a clip of its own, not part of the backdrop, so show, slideStep
    // and moveWith each have to place it.
    btnDevis_ = Clip::getClipFromSymbol(symbol("BtnGroseillesGraph"));
    writeStarsLine(StarsLine::of(std::nullopt, User::USE_GROSEILLES()));
    Dashboard::makeButtons();
}

void DCDashboard::makeFigures()
{
    // The counter starts from the stored user's figures, so it has values before the first
    // delivery; the ranking starts from zeros.
    const UserRecord user(User::DATA());
    scoreCounter_ = std::make_unique<TopCounter>(rt::bind(this, &DCDashboard::scoreCounterUpdated), user.integer("record"),
                                                 user.integer("objectif"), user.integer("score"));
    ranking_ = std::make_unique<DashboardRanking>(rt::bind(this, &DCDashboard::rankingUpdated), 0, 0, 0, 0);
}

void DCDashboard::makePeriodMenu()
{
    periodMenu_ = std::make_unique<PeriodMenu>(rt::bind(this, &DCDashboard::periodChanged));
}

// ---- drawing into the backdrop

void DCDashboard::scoreCounterUpdated(const FigureBlockReport& report)
{
    const rt::BitmapDataPtr& backdrop = this->backdrop();
    if (!backdrop || !report.bmpData)
        return;
    const rt::Point at = ScaledPoint::point(COUNTER_X, COUNTER_Y);
    const rt::Rect area{at.x, at.y, static_cast<double>(report.bmpData->width()), static_cast<double>(report.bmpData->height())};
    // Taken once, before the counter is first blended: a later copy would already contain its
    // digits.
    if (!counterUnderlay_) {
        counterUnderlay_ = rt::BitmapData::create(report.bmpData->width(), report.bmpData->height(), false);
        if (counterUnderlay_)
            counterUnderlay_->copyPixels(*backdrop, area, {0, 0});
    }
    // A counting step changes a few digits and the gauge's edge: only the part that
    // differs from the last drawing is put back clean and blended again.
    const rt::Rect changed = takeChanges(*report.bmpData, counterShown_);
    if (changed.isEmpty())
        return;
    // The changed area is counted from the block's corner: a change at x 40 in a block placed at
    // 100 lands at 140.
    const rt::Point partAt{at.x + changed.x, at.y + changed.y};
    // The clean pixels go back first, or the old digits would show through the transparent parts
    // of the new ones.
    if (counterUnderlay_)
        backdrop->copyPixels(*counterUnderlay_, changed, partAt);
    blendPart(*report.bmpData, changed, partAt);
}

// The avatar's ring reaches under the counter: the clean copy takes it too.
void DCDashboard::artPainted(const rt::DisplayObject& picture, rt::Point at)
{
    stripShown_.reset();  // the art may have gone over the strip: the next drawing blends whole
    if (!counterUnderlay_)
        return;
    counterShown_.reset();  // the clean copy changed: the next drawing blends whole
    // The picture is drawn relative to the copy's own corner: one at x 30 with the counter at 100
    // is shifted by -70, and only what overlaps the counter lands in the copy.
    const rt::Point origin = ScaledPoint::point(COUNTER_X, COUNTER_Y);
    counterUnderlay_->draw(picture, rt::Matrix::translation(at.x - origin.x, at.y - origin.y));
}

void DCDashboard::rankingUpdated(const FigureBlockReport& report)
{
    const rt::BitmapDataPtr& backdrop = this->backdrop();
    if (!backdrop || !report.bmpData)
        return;
    const double height = report.bmpData->height();
    // Below 1 means not placed yet. The first drawing fixes the strip's place for good, so
    // btnOneArea_ must be known by then and later drawings should keep the same height.
    if (stripTop_ < 1) {
        const double top = STRIP_BAND_TOP * AppStage::scale();
        const double bottom = 0.95 * BOTTOM() - btnOneArea_.height;
        // Centres the strip in its band: from 500 to 700, a height of 100 starts at 550. The cut
        // to a whole pixel keeps the white fill and the blend on the same rows.
        stripTop_ = std::trunc(top + (bottom - top) / 2 - height / 2);
    }
    // As with the counter, only the part that differs from the last drawing is put
    // back white and blended again.
    const rt::Rect changed = takeChanges(*report.bmpData, stripShown_);
    if (changed.isEmpty())
        return;
    // The strip starts at the backdrop's left edge, so x needs no offset.
    const rt::Point partAt{changed.x, stripTop_ + changed.y};
    // The ground here is plain white, so a fill does the work of the counter's clean copy.
    backdrop->fillRect({partAt.x, partAt.y, changed.width, changed.height}, 0xFFFFFFFF);
    blendPart(*report.bmpData, changed, partAt);
}

void DCDashboard::blendPart(const rt::BitmapData& drawn, const rt::Rect& area, rt::Point at)
{
    // Callers return early on an empty area, so the size is not zero here.
    auto part = rt::BitmapData::create(static_cast<int>(area.width), static_cast<int>(area.height));
    if (part) {
        part->copyPixels(drawn, area, {0, 0});
        blend(part, at);
    }
}

void DCDashboard::writeStarsLine(const StarsLine& line)
{
    if (!btnDevis_ || !btnDevis_->mc())
        return;
    if (auto text = btnDevis_->mc()->text("groseilles_txt"))
        text->setText(line.text);
    btnDevis_->mc()->setVisible(line.visible);
    btnDevis_->forceRender();
}

// ---- feeds

rt::Record DCDashboard::boardParams() const
{
    // Registering, unregistering and changing the period all build their parameters here, so that
    // they name the same feed.
    return {{"period", ranking_ ? ranking_->period : ""}};
}

void DCDashboard::registerEvents()
{
    Dashboard::registerEvents();
    const rt::Record circle{{"circle_token", User::CIRCLE_TOKEN().value_or("")}};
    ServerUpdate::register_(rt::bind(this, &DCDashboard::receivingBoardDatas), ServerUpdate::DC_BOARD, boardParams());
    ServerUpdate::register_(rt::bind(this, &DCDashboard::receivingMessages), ServerUpdate::UNREAD_MESSAGES, circle);
    ServerUpdate::register_(rt::bind(this, &DCDashboard::receivingAlerts), ServerUpdate::UNREAD_ALERTS, circle);
    ServerUpdate::register_(rt::bind(this, &DCDashboard::receivingDatasParams), ServerUpdate::PARAMETRES, circle);
}

void DCDashboard::unregisterEvents()
{
    Dashboard::unregisterEvents();
    // The parameters are read from ranking_ again, so its period must still be the one registered.
    ServerUpdate::unregister(rt::bind(this, &DCDashboard::receivingBoardDatas), ServerUpdate::DC_BOARD, boardParams());
    ServerUpdate::unregister(rt::bind(this, &DCDashboard::receivingMessages), ServerUpdate::UNREAD_MESSAGES);
    ServerUpdate::unregister(rt::bind(this, &DCDashboard::receivingAlerts), ServerUpdate::UNREAD_ALERTS);
    ServerUpdate::unregister(rt::bind(this, &DCDashboard::receivingDatasParams), ServerUpdate::PARAMETRES);
}

void DCDashboard::receivingBoardDatas(const rt::Record& delivery)
{
    // Sliding in from the right or pushed aside by the side menu: the next poll brings it again.
    if (!background() || background()->x() > 1)
        return;
    const RepBoard board = RepBoard::read(delivery);
    // The callback is passed along with the figures; the redrawn block comes back through it, and
    // that is where the backdrop changes.
    if (scoreCounter_)
        scoreCounter_->update(rt::bind(this, &DCDashboard::scoreCounterUpdated), board.record, board.objectif, board.score);
    if (ranking_)
        ranking_->update(rt::bind(this, &DCDashboard::rankingUpdated), board.position, board.positionRatio,
                         board.statsRecord, board.moyenne);
    writeStarsLine(StarsLine::of(board.groseilles, User::USE_GROSEILLES()));
}

void DCDashboard::receivingMessages(const rt::Record& value)
{
    // A count that is missing or unreadable reads as 0 and, like 0 itself, does not reach the
    // badge.
    if (!hasArrived() || !badge_ || UserRecord(value).integer("nbr") == 0)
        return;
    badge_->setBadgeValue(value, this);
}

void DCDashboard::periodChanged(const CallbackData& data)
{
    // Only a text passes this lookup, which makes the conversion to a string below valid.
    const rt::Record* code = rt::fieldOf(data.fields, "period", rt::Shape::Text);
    if (!code || !ranking_)
        return;
    // The order matters: going from "j" to "m", the feed must be dropped while boardParams still
    // says "j", and registered once it says "m". Forcing the poll comes last, so that it covers
    // the new feed.
    ServerUpdate::unregister(rt::bind(this, &DCDashboard::receivingBoardDatas), ServerUpdate::DC_BOARD, boardParams());
    ranking_->period = code->get<std::string>();
    ServerUpdate::register_(rt::bind(this, &DCDashboard::receivingBoardDatas), ServerUpdate::DC_BOARD, boardParams());
    ServerUpdate::force();
}

// ---- slides and the side menu

void DCDashboard::placeStars(double x)
{
    if (!btnDevis_)
        return;
    // x is already in stage pixels; only the design offsets are scaled.
    btnDevis_->setX(x + STARS_X * AppStage::scale());
    btnDevis_->setY(STARS_Y * AppStage::scale());
}

void DCDashboard::show(const std::string& from)
{
    Dashboard::show(from);
    if (!avatarLoaded() || !btnDevis_)
        return;
    // Placed before it joins the display list, so that it does not appear where an earlier slide
    // left it.
    placeStars(posX());
    btnDevis_->addToDisplayList(stage());
}

void DCDashboard::slideStep()
{
    // The base moves first, and the stars button then follows to the new position.
    Dashboard::slideStep();
    placeStars(posX());
}

void DCDashboard::hide(const std::string& to)
{
    if (badge_)
        badge_->close();
    Dashboard::hide(to);
}

void DCDashboard::moveWith(double px, double py)
{
    // During the slide in, the slide alone sets the position.
    if (!hasArrived())
        return;
    if (badge_)
        badge_->moveWith(px);
    placeStars(px);
    Dashboard::moveWith(px, py);
}

// ---- taps

void DCDashboard::tapped(rt::Point at)
{
    const double scale = AppStage::scale();
    // The areas are tested in turn and each hit returns, so one tap sends at most one message even
    // where areas overlap.
    const rt::Rect avatar = ScaledArea::rectFromRect(avatarArea());
    if (avatar.contains(at)) {
        send(CLICK_AVATAR);
        return;
    }
    if (btnOneArea_.contains(at)) {
        send(CLICK_ADD_VENTE, {{"team_token", User::TEAM_TOKEN().value_or("")}});
        return;
    }
    if (btnTwoArea_.contains(at)) {
        send(CLICK_SEND_MESSAGE);
        return;
    }
    // Left, middle and right circle, in the order of circleCentres. The index comes from circles_,
    // which must hold no more than these three entries.
    static constexpr const char* circleTypes[] = {CLICK_POSITION, CLICK_RECORD, CLICK_MOYENNE};
    for (std::size_t i = 0; i < circles_.size(); ++i)
        if (distance(at, circles_[i]) <= CIRCLE_RADIUS * scale) {
            send(circleTypes[i]);
            return;
        }
}

// ---- teardown

void DCDashboard::destroy()
{
    // The drawing blocks go before the base teardown, so that neither can report into a backdrop
    // being taken down. Clearing each pointer also lets a second call pass, and satisfies the null
    // tests elsewhere.
    if (scoreCounter_) {
        scoreCounter_->destroy();
        scoreCounter_.reset();
    }
    if (ranking_) {
        ranking_->destroy();
        ranking_.reset();
    }
    if (btnDevis_) {
        btnDevis_->destroy();
        btnDevis_.reset();
    }
    counterUnderlay_.reset();
    counterShown_.reset();
    stripShown_.reset();
    Dashboard::destroy();
}
