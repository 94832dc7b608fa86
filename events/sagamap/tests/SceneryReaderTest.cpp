// The shipped scenery: every element template has a group of its own
// holders, dressing each element index the same way every time with
// pictures that exist, masked elements left bare; bad ids are dropped.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>

#include "events/sagamap/KVTSagaMapSceneryReader.h"
#include "events/sagamap/tests/SagaMapFixture.h"

namespace KVT::SagaMap::Testing {
namespace {

// Runs each shipped template through twelve element indices, dressing every index twice in a row
// and comparing the two results holder by holder.
TEST(SceneryReaderTest, TheShippedSceneryDressesElementsRepeatablyAndLeavesMaskedOnesBare) {
    const auto definitions = ShippedDefinitions();
    ASSERT_TRUE(definitions.imageHolderConfiguration);
    // The starting element is stored apart from the repeating ones, so it is added by hand. The
    // pointers refer into definitions, which must not change during the loop.
    std::vector<const KVTSagaMapElementTemplate*> templates{&definitions.startingScrollElement};
    for (const auto& t : definitions.scrollElements) templates.push_back(&t);
    for (const auto* t : templates) {
        ASSERT_TRUE(t->scenery) << t->metrics.name;
        auto group = ReadImageHolderGroup(*t->scenery, definitions.imageHolderConfiguration);
        ASSERT_EQ(group.holders.size(), 6u);
        ASSERT_EQ(group.imageHolderDefinitions.size(), 2u);
        // Twelve indices cover three full rounds of the four-step pattern checked below.
        for (int element = 0; element < 12; ++element) {
            group.Randomize(element);
            std::vector<std::string> first;
            int shown = 0;
            for (const auto& h : group.holders) {
                // A hidden holder is noted as "-", so the comparison catches a change of
                // visibility as well as a change of picture, and ignores a leftover sprite on a
                // hidden holder.
                first.push_back(h->visible ? h->sprite : "-");
                if (!h->visible) continue;
                ++shown;
                EXPECT_TRUE(
                    std::filesystem::exists(std::string(RUMMY_SOURCE_DIR) + "/assets/" + h->sprite))
                    << h->sprite;
            }
            // Indices 2, 6 and 10 must show nothing, and each other index at least one picture;
            // the equality checks both directions.
            EXPECT_EQ(shown == 0, element % 4 == 2) << element;
            // The second call works on a group that is already dressed, so leftovers from the
            // first must not influence the outcome.
            group.Randomize(element);
            for (std::size_t i = 0; i < first.size(); ++i)
                EXPECT_EQ(first[i], group.holders[i]->visible ? group.holders[i]->sprite : "-");
        }
    }
}

TEST(SceneryReaderTest, IdsPastTheHoldersAreDropped) {
    KVT::Testing::LogCapture log;
    const auto group = ReadImageHolderGroup(nlohmann::json::parse(R"({
        "holders": [{"holderType": 12, "secondaryRequired": [1, 7, -2]}, {}],
        "definitions": [{"primaryImageHolders": [0, 5]}]})"),
                                            nullptr);
    // The empty object still counts as a holder and keeps its place. With two holders the valid
    // ids are 0 and 1, so [1, 7, -2] shrinks to holder 1 and [0, 5] to holder 0.
    ASSERT_EQ(group.holders.size(), 2u);
    EXPECT_EQ(group.holders[0]->holderType, SagaMapImageHolderType::H);
    EXPECT_EQ(group.holders[0]->secondaryImageHoldersRequired,
              (std::vector<KVTSagaMapImageHolder*>{group.holders[1].get()}));
    EXPECT_EQ(group.imageHolderDefinitions[0].primaryImageHolders,
              (std::vector<KVTSagaMapImageHolder*>{group.holders[0].get()}));
    // A JSON value of the wrong kind gives an empty group and a logged error instead of an
    // exception.
    EXPECT_TRUE(ReadImageHolderGroup(nlohmann::json("not an object"), nullptr).holders.empty());
    EXPECT_TRUE(log.Contains("scenery group is not a JSON object"));
}

}  // namespace
}  // namespace KVT::SagaMap::Testing
