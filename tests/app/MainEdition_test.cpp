// The edition and its server address, as the build sets them.

#include "harness/AppCoreState.h"

#include "harness/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Editions = RuntimeFixture;

// The stand-in server listens on the loopback only.
bool standInAddress(const std::string& url)
{
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

TEST_F(Editions, TheMainEditionGoesOverHttpsUnlessTheBuildPointsAtTheStandIn)
{
    EXPECT_TRUE(Main::CODE_NAME == Main::TOLVANE || Main::CODE_NAME == Main::BRAMELOR) << Main::CODE_NAME;
    AppCoreState core{""};  // the main edition at the build's address
    const std::string main = Main::ROOT_URL();
    EXPECT_TRUE(main.starts_with("https://") || standInAddress(main)) << main;
    EXPECT_EQ(main.back(), '/');
    Main::CODE_NAME = Main::BRAMELOR;
    EXPECT_TRUE(Main::ROOT_URL().starts_with("http://")) << Main::ROOT_URL();
    EXPECT_EQ(Main::ROOT_URL().back(), '/');
}

}  // namespace
