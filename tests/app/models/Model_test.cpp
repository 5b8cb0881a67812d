/*
 * Checks who may write to Model's registry and what its identifiers look like. A write passes a
 * namespace whose URI must be the application's; otherwise setInfos throws and the key stays
 * unset.
 */
#include "harness/AppCoreState.h"
#include "harness/UidShape.h"

#include "models/AppEdition.h"
#include "models/Model.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace {

// An empty `ns` stands for a write made without a namespace.
struct RefusedWrite {
    const char* name;
    std::optional<Namespace> ns;
};

class ModelRefusesWrite : public ::testing::TestWithParam<RefusedWrite> {};

TEST_P(ModelRefusesWrite, FailsWithItsMessageAndStoresNothing)
{
    // The registry is shared by the whole process, so each case writes under a key of its own.
    const std::string key = std::string("refused-") + GetParam().name;
    try {
        Model::setInfos(key, "x", GetParam().ns);
        FAIL() << "the write went through";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), Model::NAMESPACE_ERROR);
    }
    EXPECT_FALSE(Model::getInfos(key).has_value());
}

INSTANTIATE_TEST_SUITE_P(Namespaces, ModelRefusesWrite,
                         ::testing::Values(RefusedWrite{"none", std::nullopt},
                                           RefusedWrite{"otherUri", Namespace{"application", "http://elsewhere.test/app"}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Model, AcceptsTheAppUriWhateverThePrefix)
{
    // Only the URI is compared: an unfamiliar prefix passes here, while "application" with another
    // URI is refused above.
    EXPECT_TRUE(Model::setInfos("accepted", 42, Namespace{"other-prefix", AppEdition::APPLICATION_NAMESPACE}));
    EXPECT_EQ(Model::getInfos("accepted"), rt::Record(42));
}

TEST(Model, UidIsFreshGroupedLowerCaseHex)
{
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string id = Model::uid();
        EXPECT_TRUE(hasUidShape(id)) << id;
        seen.insert(id);
    }
    // The set drops duplicates, so a full 100 means no identifier came twice.
    EXPECT_EQ(seen.size(), 100u);
}

}  // namespace
