#include "harness/WidgetsFixture.h"

#include "data/ServerUpdate.h"
#include "views/commentsViewer/CommentsViewer.h"

#include "runtime/display/Bitmap.h"

#include <string>

namespace {

class CommentsViewerTest : public WidgetsFixture {
protected:
    void TearDown() override
    {
        CommentsViewer::destroy();
        WidgetsFixture::TearDown();
    }

    // The panel is the one clip the viewer puts on top of the stage.
    rt::DisplayObject& panel() { return *stage().children().back(); }
    void quickTap(double x, double y)
    {
        press(x, y);
        step(50);
        release(x, y);
    }
};

// The destroyed viewer lives on to the end of its frame; a new one is made meanwhile.
TEST_F(CommentsViewerTest, ANewViewerOpensInTheFrameTheOldOneWasDestroyed)
{
    CommentsViewer::show("Livraison complète");
    CommentsViewer::destroy();
    ASSERT_NO_THROW(CommentsViewer::show("Retour client"));
    EXPECT_TRUE(CommentsViewer::isShowing());
    EXPECT_EQ(CommentsViewer::shownText()->text(), "Retour client");
}

TEST_F(CommentsViewerTest, OpensAlmostTransparentAndFadesInFrom02To04Seconds)
{
    CommentsViewer::show("Livraison complète");
    EXPECT_TRUE(CommentsViewer::isShowing());
    EXPECT_TRUE(ServerUpdate::pause());
    EXPECT_DOUBLE_EQ(panel().alpha(), CommentsViewer::START_ALPHA);
    EXPECT_DOUBLE_EQ(panel().width(), stage().fullScreenWidth());
    EXPECT_DOUBLE_EQ(panel().height(), stage().fullScreenHeight());
    step(190);
    EXPECT_DOUBLE_EQ(panel().alpha(), CommentsViewer::START_ALPHA);
    step(110);
    EXPECT_GT(panel().alpha(), CommentsViewer::START_ALPHA);
    EXPECT_LT(panel().alpha(), 1);
    step(120);
    EXPECT_DOUBLE_EQ(panel().alpha(), 1);
}

TEST_F(CommentsViewerTest, ATapClosesItASlideDoesNotAndTheListBelowTakesNoTap)
{
    int listTaps = 0;
    const ClipPtr list = tapCounter(listTaps, 0, stage().fullScreenHeight());
    CommentsViewer::show("Remise accordée pour la fidélité du client.");
    step(600);
    press(540, 900);
    step(20);
    move(540, 930);
    step(300);
    release(540, 930);
    EXPECT_TRUE(CommentsViewer::isShowing());

    tap(540, 900);
    EXPECT_FALSE(CommentsViewer::isShowing());
    EXPECT_EQ(listTaps, 0);
    tap(540, 900);
    EXPECT_EQ(listTaps, 1);

    CommentsViewer::show();  // the empty text: a bare panel, closed the same way
    step(600);
    tap(540, 900);
    EXPECT_FALSE(CommentsViewer::isShowing());
    EXPECT_EQ(listTaps, 1);
}

// Closed during its fade-in, the panel is left alone: nothing of it runs any more.
TEST_F(CommentsViewerTest, ClosingDuringTheFadeStopsIt)
{
    step(600);  // no double tap with the press below
    CommentsViewer::show("Un commentaire");
    rt::DisplayObject& shown = panel();
    step(100);
    quickTap(540, 900);
    ASSERT_FALSE(CommentsViewer::isShowing());
    step(600);
    EXPECT_DOUBLE_EQ(shown.alpha(), CommentsViewer::START_ALPHA);

    // Shown again while shown: the text changes and the fade starts over.
    CommentsViewer::show("Premier");
    step(500);
    ASSERT_DOUBLE_EQ(panel().alpha(), 1);
    CommentsViewer::show("Second");
    EXPECT_DOUBLE_EQ(panel().alpha(), CommentsViewer::START_ALPHA);
    step(500);
    EXPECT_DOUBLE_EQ(panel().alpha(), 1);
}

TEST_F(CommentsViewerTest, ALongDescriptionFullScreen)
{
    std::string text;
    for (int i = 0; i < 14; ++i)
        text += "Visite du client le matin, présentation de la gamme complète et commande de réassort pour la "
                "rentrée, le responsable souhaite un rappel avant la fin du mois. ";
    CommentsViewer::show(text);
    step(500);
    // A text taller than the screen shows its first screenful: the panel keeps the
    // screen's size, and the text ends with an ellipsis above the panel's foot.
    EXPECT_DOUBLE_EQ(panel().height(), stage().fullScreenHeight());
    const auto field = CommentsViewer::shownText();
    ASSERT_NE(field, nullptr);
    const std::string shown = field->text();
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "\xE2\x80\xA6") << "ends with an ellipsis";
    EXPECT_EQ(text.compare(0, shown.size() - 3, shown.substr(0, shown.size() - 3)), 0);
    EXPECT_LE((field->y() + field->height()) * scale(), stage().fullScreenHeight() - CommentsViewer::BOTTOM_MARGIN * scale());
    saveStage("comments-viewer");
}

}  // namespace
