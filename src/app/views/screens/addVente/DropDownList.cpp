/*
 * Drops a product catalogue out of a box and folds it away again. A reply enters through setList,
 * becomes rows in buildRows after a short delay, and a tap on the box then runs open or close,
 * while a tap on a row reports the product, closes the list and writes its label in the box. The
 * box has to be on show before rows are built, because they take their start position and scroll
 * limit from it. One row symbol is refilled for each row, and the box's symbol outlives its clip,
 * so its text survives a hide.
 */
#include "views/screens/addVente/DropDownList.h"

#include "data/User.h"
#include "models/Label.h"
#include "models/UserRecord.h"
#include "toolkit/gestureAPI/events/GestureEvent.h"
#include "toolkit/system/AppStage.h"
#include "views/alertBox/AlertBox.h"
#include "views/list/ScrollRules.h"
#include "views/list/TapTolerance.h"
#include "views/preloader/Preloader.h"

#include "runtime/app/Runtime.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"
#include "runtime/text/TextCase.h"

#include <cmath>

namespace {

// A field that yields no text reads as an empty string, so the result can go straight into a text
// field.
std::string textOf(const rt::Record& record, const char* key)
{
    return UserRecord(record).text(key).value_or("");
}

rt::Record placeholderProduct()
{
    return rt::Record{{"label", DropDownList::NO_PRODUCT}, {"points", 0},      {"description", ""},
                      {"tl_only", 0},                      {"groseilles", 0}, {"photo", 0},
                      {"produit_token", ""}};
}

rt::Stage& stage()
{
    return *AppStage::stage();
}

}  // namespace

// The box's symbol is made here and not in show(), so reset() and showPicked() can set its text
// before the first show.
DropDownList::DropDownList(ComponentCallback callback)
    : callback_(std::move(callback)), scroller_(ScrollRules::DROP_DOWN_LIST, this)
{
    boxSymbol_ = rt::SymbolLibrary::instance().create(BOX_SYMBOL);
    boxSymbol_->text("title_txt")->setText(rt::upperCase(Label::label("add-vente-select-product")));
    boxSymbol_->text("selected_product_txt")->setText(NO_PRODUCT);
}

DropDownList::~DropDownList() = default;

// ---- the box

std::string DropDownList::boxText() const
{
    return boxSymbol_ ? boxSymbol_->text("selected_product_txt")->text() : std::string();
}

void DropDownList::setBoxText(const std::string& text)
{
    if (!boxSymbol_)
        return;
    boxSymbol_->text("selected_product_txt")->setText(text);
    // The clip shows what was last rendered, so new text needs a redraw; while hidden, only the
    // symbol takes the text.
    if (box_)
        box_->forceRender();
}

void DropDownList::reset()
{
    setBoxText(NO_PRODUCT);
}

void DropDownList::showPicked(const rt::Record& product)
{
    setBoxText(rt::upperCase(textOf(product, "label")));
}

// The box is drawn at each show from its symbol, which keeps the text.
void DropDownList::show()
{
    if (!boxSymbol_)
        return;  // destroyed
    if (!box_) {
        if (rt::DisplayObjectContainer* holder = boxSymbol_->parent())
            holder->removeChild(*boxSymbol_);  // the wrapper of the last box
        box_ = Clip::getClipFromSymbol(boxSymbol_);
        box_->offsetX = 0;
        box_->setY(REST_Y * AppStage::scale());
    }
    // Starting off stage also keeps inPlace() false until moveWith brings the box to x = 0.
    box_->setX(stage().fullScreenWidth());
    box_->addToDisplayList(stage());
    box_->registerTouchType(rt::bind(this, &DropDownList::onBoxTap), GestureEvent::TAP_AND_UP);
}

void DropDownList::hide()
{
    // Pending calls go first: a waiting "opened" step would otherwise register sliding and set
    // opened_ after the rows are gone.
    rt::juggler().killDelayedCallsOf(*this);
    if (box_)
        box_->destroy();
    box_.reset();
    scroller_.stop();
    for (const ClipPtr& row : rows_) {
        rt::juggler().killTweensOf(*row);
        row->unregisterTouchType(rt::bind(this, &DropDownList::onRowTap).key(), GestureEvent::TAP_AND_UP);
        row->destroy();
    }
    rows_.clear();
    scroller_.setElements({});
    products_ = nullptr;
    opened_ = false;
}

void DropDownList::moveWith(double x)
{
    if (box_)
        box_->setX(x + box_->offsetX);
    for (const ClipPtr& row : rows_)
        row->setX(x);
}

// Once boxSymbol_ is gone, show() and setBoxText() do nothing and boxText() is empty.
void DropDownList::destroy()
{
    hide();
    boxSymbol_.reset();
    rowSymbol_.reset();
    rowHolder_.reset();
    callback_ = {};
}

// ---- the catalogue

void DropDownList::setList(const ServerReply& reply)
{
    Preloader::hide();
    const rt::Record* response = reply.response();
    // On this path products_ and the rows stay as they are, no build is scheduled and "list_build"
    // is not reported.
    if (!response) {
        AlertBox::toast(Label::label("error-load-data"));
        return;
    }
    // The products may come as an array or as an object whose values are the products. With
    // neither, the list is empty and only the placeholder row gets built.
    const rt::Record* products = rt::fieldOf(*response, "produits", rt::Shape::Array);
    if (!products)
        products = rt::fieldOf(*response, "produits", rt::Shape::Object);
    products_ = products ? *products : rt::Record::array();
    rt::juggler().delayedCall(BUILD_DELAY, rt::Callback<>(*this, "DropDownList::build", [this] { buildRows(); }));
}

void DropDownList::buildRows()
{
    if (!box_)
        return;
    for (const ClipPtr& row : rows_)
        row->destroy();
    rows_.clear();
    if (!rowSymbol_) {
        rowSymbol_ = rt::SymbolLibrary::instance().create(ROW_SYMBOL);
        rowSymbol_->setScaleX(AppStage::scale());
        rowSymbol_->setScaleY(AppStage::scale());
        rowHolder_ = std::make_shared<rt::Sprite>();
        rowHolder_->addChild(rowSymbol_);
    }
    scroller_.setTopLimit(box_->bottom());
    // The placeholder has to be first, since makeRow treats index 0 as the placeholder.
    rows_.push_back(makeRow(placeholderProduct(), 0));
    // Entries that are not objects are skipped without a gap, because the index is the number of
    // rows so far: for {A, 5, B}, A gets index 1 and B index 2.
    for (const rt::Record& product : products_)
        if (product.is_object())
            rows_.push_back(makeRow(product, rows_.size()));
    scroller_.setElements(rows_);
    scroller_.setTopOfListPosition(box_->bottom());
    // Calls a copy, so the function stays alive even if the owner answers with destroy(), which
    // empties callback_.
    const ComponentCallback callback = callback_;
    callback(CallbackData{LIST_BUILD, nullptr});
}

// Sets each field in both its cases, because the symbol still holds the previous row's values.
void DropDownList::fillRow(const rt::Record& product, bool placeholder)
{
    const UserRecord fields(product);
    const auto label = rowSymbol_->text("label_txt");
    label->setText(rt::upperCase(textOf(product, "label")));
    rowSymbol_->text("points_txt")->setText(placeholder ? "" : textOf(product, "points") + Label::label("pointsabrev_tmpl"));
    rowSymbol_->text("description_txt")->setText(textOf(product, "description"));
    const bool stars = fields.integer("groseilles") != 0 && User::USE_GROSEILLES() != 0;
    rowSymbol_->text("groseilles_txt")->setText(stars ? textOf(product, "groseilles") + " " + Label::label("stars_tmpl") : "");
    const auto tlMark = rowSymbol_->child("s_mc");
    tlMark->setVisible(fields.integer("tl_only") != 0);
    // The mark follows the label's text, wherever that ends.
    tlMark->setX(label->x() + rt::TextField::kGutter + label->textWidth() + TL_MARK_GAP);
    rowSymbol_->child("photo_mc")->setAlpha(placeholder ? 0 : fields.integer("avec_photo") == 1 ? 1 : 0.1);
    rowSymbol_->child("sousmarin_mc")->setAlpha(placeholder ? 0 : fields.integer("pellum_product") == 1 ? 1 : 0);
}

ClipPtr DropDownList::makeRow(const rt::Record& product, std::size_t index)
{
    // The shared symbol must be filled before the clip is made from its holder.
    fillRow(product, index == 0);
    auto row = std::make_shared<Clip>(rowHolder_, AppStage::stage());
    row->data = product;
    row->offsetX = 0;
    // The offset is the row's distance below the box's bottom once open: with rows 60 high, index
    // 2 gets 120. Until then the row waits at the box's own position.
    row->offsetY = static_cast<double>(index) * row->height();
    row->setX(box_->x());
    row->setY(box_->y());
    return row;
}

// ---- opening and closing

void DropDownList::onBoxTap(GestureData& gesture)
{
    if (!TapTolerance::STANDARD.accepts(gesture))
        return;
    if (opened_)
        close();
    else
        open();
}

void DropDownList::open()
{
    scroller_.setTopOfListPosition(box_->bottom());
    for (const ClipPtr& row : rows_) {
        row->addToDisplayList(stage(), box_->displayListIndex());
        row->registerTouchType(rt::bind(this, &DropDownList::onRowTap), GestureEvent::TAP_AND_UP);
        // A fold still running would pull the row back up and take it off the stage when it
        // completes.
        rt::juggler().killTweensOf(*row);
        rt::juggler().tween(*row, ROW_MOVE_TIME, {{"y", box_->bottom() + row->offsetY}});
    }
    // The 0.4 s outlast the 0.3 s row movement, so sliding and closing become possible only after
    // the rows have arrived.
    rt::juggler().delayedCall(OPENED_FLAG_DELAY, rt::Callback<>(*this, "DropDownList::opened", [this] {
                                  scroller_.registerSlidingEvents();
                                  opened_ = true;
                              }));
}

void DropDownList::close()
{
    if (!opened_)
        return;
    scroller_.stop();
    // With no rows there is nothing to fold, and rows_.back() below needs at least one.
    if (rows_.empty()) {
        opened_ = false;
        return;
    }
    // The rows all rise by the last row's whole-number y, wherever scrolling left them. With rows
    // at 200.5, 260.5 and 320.5 the rise is 320, and they end at -119.5, -59.5 and 0.5.
    const double rise = std::trunc(rows_.back()->y());
    for (const ClipPtr& row : rows_) {
        rt::juggler().killTweensOf(*row);
        rt::TweenOptions options;
        // A weak pointer, so the tween's callback does not keep a row alive that hide() or a
        // rebuild has dropped meanwhile.
        const std::weak_ptr<Clip> moved = row;
        options.onComplete = rt::Callback<>(*this, "DropDownList::folded", [this, moved] {
            if (const ClipPtr live = moved.lock()) {
                live->removeFromDisplayList();
                live->unregisterTouchType(rt::bind(this, &DropDownList::onRowTap).key(), GestureEvent::TAP_AND_UP);
            }
        });
        rt::juggler().tween(*row, ROW_MOVE_TIME, {{"y", row->y() - rise}}, std::move(options));
    }
    rt::juggler().delayedCall(OPENED_FLAG_DELAY,
                              rt::Callback<>(*this, "DropDownList::closed", [this] { opened_ = false; }));
}

void DropDownList::onRowTap(GestureData& gesture)
{
    if (!TapTolerance::VERTICAL.accepts(gesture))
        return;
    for (const ClipPtr& row : rows_)
        if (gesture.target == row.get()) {
            // Copied before the report, because the owner may hide the list in its callback and so
            // destroy the row.
            const rt::Record product = row->data;
            scroller_.stop();
            const ComponentCallback callback = callback_;
            callback(CallbackData{CLICK_ITEM, nullptr, rt::Record{{"item_data", product}}});
            // If the callback has hidden the list, opened_ is already false and this returns at
            // once. The label is written after the report, so it replaces any text the owner set
            // in the box meanwhile.
            close();
            showPicked(product);
            return;
        }
}

bool DropDownList::inPlace() const
{
    return box_ && box_->x() == 0;
}
