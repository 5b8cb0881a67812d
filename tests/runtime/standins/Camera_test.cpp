/*
 * Checks rt::FolderCamera, which shows the pictures of a folder as a camera preview, or a moving
 * test pattern when the folder has none. Permission comes first: start() gives null until it is
 * granted, then hands out a bitmap that later frames are drawn into. The tests therefore compare
 * that live preview with copies taken by captureFrame() or clone(). The fixture's default frame
 * time of 60 seconds keeps the timer out of the way, so that frames change when a test calls
 * advanceFrame().
 */
#include "runtime/standins/Camera.h"

#include "runtime/image/ImageCodec.h"
#include "harness/SamePixels.h"
#include "harness/TestApplication.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

class CameraTest : public testing::Test {
protected:
    static void SetUpTestSuite() { rt::test::ensureApplication(); }

    // Asks for permission and waits for the answer.
    std::optional<bool> permission(rt::Camera& camera)
    {
        // Optional, so that no answer yet can be told from a refusal. If the wait runs out, the
        // caller gets nullopt.
        std::optional<bool> answer;
        camera.requestPermission(rt::Callback<bool>("answer", [&](bool granted) { answer = granted; }));
        EXPECT_FALSE(answer.has_value()) << "answered inside the call";
        rt::test::runUntil([&] { return answer.has_value(); });
        return answer;
    }

    // Writes a picture of one opaque colour, so the preview's centre pixel tells which picture is
    // shown, however its 20 by 10 pixels are fitted into 40 by 30.
    void writePicture(const std::string& name, std::uint32_t argb)
    {
        auto picture = rt::BitmapData::create(20, 10, false, argb);
        const std::string png = rt::encodePng(*picture);
        QFile file(folder.path() + "/" + QString::fromStdString(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(png.data(), static_cast<qint64>(png.size()));
    }

    rt::FolderCamera::Options options(double frameSeconds = 60) const
    {
        return {.folder = folder.path().toStdString(), .width = 40, .height = 30, .frameSeconds = frameSeconds};
    }

    QTemporaryDir folder;
};

TEST_F(CameraTest, PreviewNeedsPermission)
{
    rt::FolderCamera camera(options());
    EXPECT_EQ(camera.start(), nullptr) << "started before asking";
    // Sets what the next request will be told; the permission itself changes when that request is
    // answered.
    camera.setPermissionAnswer(false);
    EXPECT_EQ(permission(camera), false);
    EXPECT_EQ(camera.start(), nullptr);
    EXPECT_FALSE(camera.running());

    camera.setPermissionAnswer(true);
    EXPECT_EQ(permission(camera), true);
    const rt::BitmapDataPtr preview = camera.start();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(camera.start(), preview) << "a running camera keeps its preview";
    EXPECT_EQ(preview->width(), 40);
    EXPECT_EQ(preview->height(), 30);
}

TEST_F(CameraTest, PermissionStandsWhereTheLastAnswerLeftIt)
{
    rt::FolderCamera camera(options());
    EXPECT_EQ(camera.permission(), rt::Permission::Unknown);
    camera.setPermissionAnswer(false);
    permission(camera);
    EXPECT_EQ(camera.permission(), rt::Permission::Denied);
    camera.setPermissionAnswer(true);
    permission(camera);
    EXPECT_EQ(camera.permission(), rt::Permission::Granted);

    // Sets the permission directly, with no request, and so overrides the grant just given.
    camera.setPermission(rt::Permission::Denied);
    EXPECT_EQ(camera.start(), nullptr) << "started after the user refused";
}

TEST_F(CameraTest, OnlyListedDevicesCanBeSelected)
{
    rt::FolderCamera camera(options());
    EXPECT_EQ(camera.names(), (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(camera.selected(), "0") << "the first listed is the default";
    EXPECT_TRUE(camera.select("1"));
    EXPECT_FALSE(camera.select("front"));
    EXPECT_EQ(camera.selected(), "1");

    // "1" is not in the new list, so the selection falls back to the first name. With an empty
    // list nothing is selected.
    camera.setNames({"front", "back"});
    EXPECT_EQ(camera.selected(), "front") << "a device no longer listed is not kept";
    camera.setNames({});
    EXPECT_EQ(camera.selected(), "");
}

TEST_F(CameraTest, TestPatternMovesAndCapturesStayStill)
{
    rt::FolderCamera camera(options());
    permission(camera);
    const rt::BitmapDataPtr preview = camera.start();
    ASSERT_NE(preview, nullptr);
    const rt::BitmapDataPtr still = camera.captureFrame();
    ASSERT_NE(still, nullptr);
    // Equal at first, so the difference found below can only come from the preview moving on.
    ASSERT_TRUE(samePixels(*still, *preview));

    camera.advanceFrame();
    EXPECT_FALSE(samePixels(*still, *preview)) << "the preview did not change";
    const rt::BitmapDataPtr second = camera.captureFrame();
    camera.advanceFrame();
    // A second step must change the picture again, which a pattern that moved just once would not
    // do.
    EXPECT_FALSE(samePixels(*second, *preview));

    camera.stop();
    EXPECT_EQ(camera.captureFrame(), nullptr);
    // The test still holds the preview after stop(). It needs a copy to compare with, as the
    // bitmap would match itself even if drawn into.
    const rt::BitmapDataPtr last = preview->clone();
    camera.advanceFrame();
    EXPECT_TRUE(samePixels(*last, *preview)) << "a stopped camera still draws";
}

TEST_F(CameraTest, FolderPicturesAreShownInTurn)
{
    writePicture("b.png", 0xFF0000FF);
    writePicture("A.png", 0xFFFF0000);  // names sort without regard to case
    // Two files that must be passed over: one is no picture by its name, the other has a picture's
    // name but does not decode.
    QFile(folder.path() + "/notes.txt").open(QIODevice::WriteOnly);
    QFile broken(folder.path() + "/broken.jpg");
    broken.open(QIODevice::WriteOnly);
    broken.write("not a jpeg");
    broken.close();

    rt::FolderCamera camera(options());
    permission(camera);
    const rt::BitmapDataPtr preview = camera.start();
    ASSERT_NE(preview, nullptr);
    std::vector<std::uint32_t> centre;
    // The loop reads first and advances after, so the first entry is the frame start() drew. Three
    // reads of two pictures show the wrap back to A.png; "broken.jpg" sorts after "b.png" and
    // would otherwise take the third place.
    for (int frame = 0; frame < 3; ++frame, camera.advanceFrame())
        centre.push_back(preview->getPixel32(20, 15));
    EXPECT_EQ(centre, (std::vector<std::uint32_t>{0xFFFF0000, 0xFF0000FF, 0xFFFF0000}));
}

TEST_F(CameraTest, FrameTimerKeepsThePreviewLive)
{
    // At 10 ms a frame the timer has to change the preview well within the two seconds allowed;
    // the test does not call advanceFrame() itself.
    rt::FolderCamera camera(options(0.01));
    permission(camera);
    const rt::BitmapDataPtr preview = camera.start();
    ASSERT_NE(preview, nullptr);
    const rt::BitmapDataPtr first = preview->clone();
    EXPECT_TRUE(rt::test::runUntil([&] { return !samePixels(*first, *preview); }, 2s));
}

}  // namespace
