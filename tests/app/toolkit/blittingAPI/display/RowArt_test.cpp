// Rows painted over the art they share have the pixels of rows painted whole: texts,
// marks above them, a smaller rank, a new size, a filtered symbol.

#include "harness/RuntimeFixture.h"

#include "toolkit/blittingAPI/display/Clip.h"
#include "toolkit/blittingAPI/display/RowArt.h"

#include "runtime/base/ColorMatrix.h"
#include "runtime/display/TextField.h"
#include "runtime/symbols/SymbolLibrary.h"

#include <memory>
#include <string>

namespace {

// One case of the table below. The name appears in failure messages, and the flags pick the
// situations in which shared art can't simply be reused as it stands.
struct Row {
    const char* name;
    std::string person;
    std::string rank;
    double scale;
    bool deleteMark;   // drawn above the texts
    bool smallerRank;  // a text format change
    bool filtered;     // the symbol drawn as one layer
};

// The symbol's scale shows only when it is drawn from a parent, so the holder is what gets
// painted, and the symbol is kept to reach its children.
struct Held {
    rt::MovieClipPtr symbol;
    std::shared_ptr<rt::Sprite> holder;
};

Held rowOf(const Row& row)
{
    Held held{rt::SymbolLibrary::instance().create("RankingItemGraph"), std::make_shared<rt::Sprite>()};
    rt::MovieClip& symbol = *held.symbol;
    symbol.setScaleX(row.scale);
    symbol.setScaleY(row.scale);
    symbol.child("circleTL_mc")->setVisible(false);
    symbol.child("deleteButton_mc")->setVisible(row.deleteMark);
    symbol.text("name_txt")->setText(row.person);
    symbol.text("maxime_txt")->setText("Commercial - Lille");
    symbol.text("points_txt")->setText("1250");
    const auto rank = symbol.text("rank_txt");
    rank->setText(row.rank);
    if (row.smallerRank) {
        rt::TextFormat format = rank->defaultTextFormat();
        format.size *= 0.7;
        rank->setDefaultTextFormat(format);
        // The rank's text is already set, so it gets the new format as well as the default.
        rank->setTextFormat(format);
    }
    if (row.filtered)
        symbol.setFilters({rt::ColorMatrix::greyscale()});
    held.holder->addChild(held.symbol);
    return held;
}

class RowArtTest : public RuntimeFixture {};

TEST_F(RowArtTest, RowsPaintedOverTheSharedArtHaveThePixelsOfRowsPaintedWhole)
{
    // The order matters, because one RowArt serves the whole table: rows 2 to 4 meet art painted
    // at 1.5, row 5 changes the scale to 1, and the filtered row follows at that same scale, where
    // size alone wouldn't tell it apart.
    const Row rows[] = {
        {"the first row paints the art", "Julie Martin", "1", 1.5, false, false, false},
        {"another row reuses it", "Rep 4999", "5000", 1.5, false, false, false},
        {"a mark above the texts", "Marc Dupont", "2", 1.5, true, false, false},
        {"a smaller rank", "Anne Leroy", "123", 1.5, false, true, false},
        {"another size repaints it", "Julie Martin", "1", 1, false, false, false},
        {"a filtered symbol", "Julie Martin", "1", 1, false, false, true},
    };
    RowArt art;
    for (const Row& row : rows) {
        // Two equal rows are built so that what paint does to the children of one can't affect the
        // reference.
        Held over = rowOf(row);
        Held whole = rowOf(row);
        const rt::BitmapDataPtr painted = art.paint(*over.holder, *over.symbol);
        const rt::BitmapDataPtr expected = Clip::getBitmapData(*whole.holder);
        ASSERT_TRUE(painted) << row.name;
        EXPECT_TRUE(painted->differingArea(*expected).isEmpty()) << row.name;
        EXPECT_TRUE(over.symbol->child("cercleRanking_mc")->visible()) << row.name << ": every child shows again";
        // Visibility returns to what it was before painting: a hidden delete mark must stay
        // hidden.
        EXPECT_EQ(over.symbol->child("deleteButton_mc")->visible(), row.deleteMark) << row.name;
    }
}

}  // namespace
