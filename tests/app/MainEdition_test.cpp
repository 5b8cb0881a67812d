// The edition and its server address, as the build sets them.

#include "harness/AppCoreState.h"

#include "harness/RuntimeFixture.h"
#include "models/AppEdition.h"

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
    EXPECT_TRUE(AppEdition::CODE_NAME() == AppEdition::TOLVANE || AppEdition::CODE_NAME() == AppEdition::BRAMELOR)
        << AppEdition::CODE_NAME();
    AppCoreState core{""};  // the main edition at the build's address
    const std::string main = AppEdition::ROOT_URL();
    EXPECT_TRUE(main.starts_with("https://") || standInAddress(main)) << main;
    EXPECT_EQ(main.back(), '/');
    core.edition.setCodeName(AppEdition::BRAMELOR);
    EXPECT_TRUE(AppEdition::ROOT_URL().starts_with("http://")) << AppEdition::ROOT_URL();
    EXPECT_EQ(AppEdition::ROOT_URL().back(), '/');
}

}  // namespace
