// The shipped scenery set: read whole, dressing each element index the same
// way every time, masked elements left empty; bad ids are dropped.
#include <gtest/gtest.h>

#include "events/sagamap/KVTSagaMapSceneryReader.h"
#include "events/sagamap/tests/SagaMapFixture.h"

namespace KVT::SagaMap::Testing {
namespace {

TEST(SceneryReaderTest, TheShippedSetDressesElementsRepeatablyAndLeavesMaskedOnesEmpty) {
    const auto set = ReadScenerySet(ReadAsset("sagamap/weekly/scenery.json"));
    ASSERT_TRUE(set);
    ASSERT_EQ(set->group.holders.size(), 6u);
    ASSERT_EQ(set->group.definitions.size(), 2u);
    for (int element = 0; element < 12; ++element) {
        const auto a = ChooseScenery(set->group, set->config, element);
        EXPECT_EQ(a.pictures, ChooseScenery(set->group, set->config, element).pictures);
        int shown = 0;
        for (const auto& p : a.pictures) shown += p.has_value();
        if (element % 4 == 2)
            EXPECT_EQ(shown, 0) << element;
        else
            EXPECT_GT(shown, 0) << element;
    }
}

TEST(SceneryReaderTest, IdsPastTheHoldersAreDropped) {
    KVT::Testing::LogCapture log;
    const auto set = ReadScenerySet(
        R"({"holders": [{"holderType": 12, "secondaryRequired": [1, 7, -2]}, {}],
            "definitions": [{"primaryImageHolders": [0, 5]}]})");
    ASSERT_TRUE(set);
    EXPECT_EQ(set->group.holders[0].holderType, KVTImageHolderType::H);
    EXPECT_EQ(set->group.holders[0].secondaryRequired, (std::vector<int>{1}));
    EXPECT_EQ(set->group.definitions[0].primaryImageHolders, (std::vector<int>{0}));
    EXPECT_FALSE(ReadScenerySet("not json").has_value());
    EXPECT_TRUE(log.Contains("scenery set is not a JSON object"));
}

}  // namespace
}  // namespace KVT::SagaMap::Testing
