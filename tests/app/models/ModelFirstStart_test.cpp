// The registry gets its defaults once per process, so the first start has a test
// program of its own.
#include "harness/AppCoreState.h"
#include "harness/UidShape.h"

#include "harness/RuntimeFixture.h"

#include <gtest/gtest.h>

namespace {

class FirstStart : public RuntimeFixture {};

TEST_F(FirstStart, RegistryDefaultsAndTheFreshIdentifierIsStored)
{
    EXPECT_EQ(Model::getInfos(Model::LANGUAGE), rt::Record("en"));
    EXPECT_EQ(Model::getInfos(Model::HAS_NETWORK), rt::Record(true));
    EXPECT_EQ(Model::getInfos(Model::LABELS_CHECKSUM), rt::Record("..."));
    const auto fresh = Model::getInfos(Model::UNIQUE_ID);
    ASSERT_TRUE(fresh && fresh->is_string());
    EXPECT_TRUE(hasUidShape(fresh->get<std::string>())) << *fresh;

    AppCoreState core;
    EXPECT_EQ(LocalDataManager::getLocalData(LocalDataManager::UNIQUE_ID), fresh);
    EXPECT_EQ(Model::getInfos(Model::UNIQUE_ID), fresh);
}

}  // namespace
