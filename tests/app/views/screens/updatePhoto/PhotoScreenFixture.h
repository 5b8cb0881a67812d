#pragma once

#include "harness/DashboardFixture.h"

#include "data/LocalDataManager.h"
#include "views/screens/dashboard/DCDashboard.h"
#include "views/screens/updatePhoto/UpdatePhoto.h"

#include "models/AppEdition.h"
#include "runtime/image/ImageCodec.h"
#include "runtime/standins/Camera.h"
#include "runtime/standins/PhotoLibrary.h"
#include "server/StandInServer.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

// The photo screen on the phone's stage against the stand-in server, Julie signed
// in, with the runtime's stand-in camera and photo library as test drivers. The
// screen is made by the test and driven directly (the routes come later).
class PhotoScreenFixture : public DashboardFixture {
protected:
    void SetUp() override
    {
        DashboardFixture::SetUp();
        server::StandInServerOptions options;
        options.dataDirectory = QString::fromStdString(folder("server"));
        server_ = std::make_unique<server::StandInServer>(options);
        ASSERT_NE(server_->start(), 0) << server_->errorString().toStdString();
        core().edition.overrideRootUrl(server_->rootUrl().toString().toStdString());
        user["user_token"] = "u-dc-julie";
        user["pict_token"] = "pict-u-dc-julie";
        User::setDatas(user);
        // Julie's signing value: the SHA-1 digest of her access code "DemoRep00001".
        LocalDataManager::setLocalData(LocalDataManager::ACCESS_TOKEN, "f365a20222e7c212e0c1f13e91a71c02c6b38800");
    }
    void TearDown() override
    {
        if (screen_)
            screen_->destroy();
        screen_.reset();
        server_.reset();
        DashboardFixture::TearDown();
    }

    rt::FolderCamera& camera() { return dynamic_cast<rt::FolderCamera&>(runtime().camera()); }
    rt::FolderPhotoLibrary& library() { return dynamic_cast<rt::FolderPhotoLibrary&>(runtime().photoLibrary()); }

    // A folder of this test's storage.
    std::string folder(const std::string& name)
    {
        const auto path = std::filesystem::path(runtime().storageDirectory()) / ("photo-test-" + name);
        std::filesystem::create_directories(path);
        return path.string();
    }
    // A picture file of one colour, or `bytes` as they are, that the library's user picks next.
    void libraryPicks(int width, int height, std::uint32_t colour = 0xFF3366AA)
    {
        libraryPicksFile(rt::encodePng(*rt::BitmapData::create(width, height, false, colour)), "picked.png");
    }
    void libraryPicksFile(const std::string& bytes, const std::string& name)
    {
        const std::string path = folder("library") + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        library().setChoice(rt::MediaItem{path});
    }

    // The screen made, ready, shown and at rest.
    UpdatePhoto& shown(const std::string& imageType = UpdatePhoto::IMAGE_TYPE_AVATAR)
    {
        screen_ = std::make_shared<UpdatePhoto>(FenrowClipPooler::SEND_MESSAGE_BG, recorder(calls));
        EXPECT_TRUE(stepUntil([this] { return has("ready"); }, 1000));
        screen_->setImageType(imageType);
        screen_->show(Screen::DIRECTION_RIGHT);
        EXPECT_TRUE(stepUntil([this] { return has("showed"); }, 2000));
        return *screen_;
    }

    // A tap at a point of the clip given as fractions of its size.
    void tapOn(const ClipPtr& clip, double fx = 0.5, double fy = 0.5)
    {
        ASSERT_TRUE(clip);
        tap(clip->x() + clip->width() * fx, clip->y() + clip->height() * fy);
        step(50);
    }
    // The first button of the alert box over the dim layer: box, text, then buttons.
    void tapAlertButton()
    {
        const int dim = dimLayer()->displayListIndex();
        ASSERT_GE(dim, 0);
        ASSERT_GT(stage().numChildren(), dim + 3);
        const rt::Rect button = stage().getChildAt(dim + 3)->getBounds(&stage());
        tap(button.x + button.width / 2, button.y + button.height / 2);
    }
    // Granted permissions, then the camera's live picture in the window.
    void openCamera(UpdatePhoto& screen)
    {
        camera().setPermission(rt::Permission::Granted);
        tapOn(screen.choice(), 0.75);
        ASSERT_TRUE(stepUntil([&] { return screen.image() != nullptr; }, 1000));
        step(200);
    }
    void openLibraryPicture(UpdatePhoto& screen, int width, int height)
    {
        library().setPermission(rt::Permission::Granted);
        libraryPicks(width, height);
        tapOn(screen.choice(), 0.25);
        ASSERT_TRUE(stepUntil([&] { return screen.image() != nullptr; }, 1000));
        step(100);
    }
    std::size_t count(const std::string& type) const
    {
        std::size_t n = 0;
        for (const CallbackData& call : calls)
            n += call.type == type ? 1 : 0;
        return n;
    }
    static bool onStage(const ClipPtr& clip) { return clip && clip->displayListParent() != nullptr; }

    std::unique_ptr<server::StandInServer> server_;
    std::shared_ptr<UpdatePhoto> screen_;
};
