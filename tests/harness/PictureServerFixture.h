#pragma once

#include "harness/AppCoreState.h"
#include "harness/LogCapture.h"

#include "data/ImageLoader.h"
#include "data/User.h"

#include "harness/ServerRuntimeFixture.h"
#include "runtime/files/PrivateStorage.h"

#include <memory>
#include <string>

// The stand-in server with Julie signed in, for the picture loaders. The log is kept,
// so a test can count the pictures asked of the server.
class PictureServerFixture : public ServerRuntimeFixture {
protected:
    void SetUp() override
    {
        ServerRuntimeFixture::SetUp();
        core_ = std::make_unique<AppCoreState>(rootUrl());
        User::setDatas({{"user_token", "u-dc-julie"}, {"pict_token", "pict-julie"}, {"language", "fr"}});
        // Julie's signing value: the SHA-1 digest of her access code "DemoRep00001".
        LocalDataManager::setLocalData(LocalDataManager::ACCESS_TOKEN, "f365a20222e7c212e0c1f13e91a71c02c6b38800");
    }
    void TearDown() override
    {
        core_.reset();
        ServerRuntimeFixture::TearDown();
    }

    rt::PrivateStorage& files() { return runtime().storage(); }
    // Pictures asked of the server so far.
    int fetches() const { return log.count("image_small sent"); }

    LogCapture log;

private:
    std::unique_ptr<AppCoreState> core_;
};
