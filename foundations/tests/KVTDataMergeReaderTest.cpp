/*
 * Checks how a value from a downloaded copy is merged into the local one, given the copy
 * downloaded before it as the point of comparison. Each test fills two dictionary storages, hands
 * their addresses to a reader and compares the merged result. The storages have to outlive the
 * reader, which reads them at each call.
 */
#include "foundations/storage/KVTDataMergeReader.h"

#include <gtest/gtest.h>

#include <limits>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/StorageTestSupport.h"

using KVT::Common::KVTDataMergeReader;
using KVT::Common::KVTDictionaryStorage;
using KVT::Common::MergeStrategy;

namespace {

class DataMergeReader : public StorageTest::StorageEnvironment {};

TEST_F(DataMergeReader, MergesEachStrategyAsItsRuleSays) {
    // One merge and its expected result. In the first row the cloud grew from 25 to 30, so Delta
    // adds those 5 to the local 12 and gives 17.
    struct Case {
        MergeStrategy strategy;
        int current;
        std::optional<int> newValue, prevValue;  // none: the copy lacks the key
        bool havePrev;
        int defaultPrev;
        int merged;
    } cases[] = {
        {MergeStrategy::Delta, 12, 30, 25, true, 0, 17},
        {MergeStrategy::Delta, 12, 30, std::nullopt, false, 0, 42},  // first merge: all growth
        {MergeStrategy::Delta, 12, 30, std::nullopt, true, 0, 42},   // previous copy lacks it
        {MergeStrategy::Selection, 2, 5, 5, true, 1, 2},             // the cloud did not change it
        {MergeStrategy::Selection, 2, 5, 3, true, 1, 5},
        {MergeStrategy::Selection, 2, 1, std::nullopt, false, 1, 2},  // default previous 1
        {MergeStrategy::None, 2, 5, 3, true, 0, 2},
        {MergeStrategy::Custom, 2, 5, 3, true, 0, 2},
        {MergeStrategy::Delta, 12, std::nullopt, 25, true, 0, 12},  // key missing from new
        {MergeStrategy::Selection, 12, std::nullopt, 25, true, 0, 12},
    };
    for (const auto& c : cases) {
        KVTDictionaryStorage newData, prevData;
        if (c.newValue) newData.SetInt("k", *c.newValue);
        if (c.prevValue) prevData.SetInt("k", *c.prevValue);
        // With havePrev false the reader gets no previous copy at all, which must merge like a
        // previous copy without the key: defaultPrev takes its place.
        KVTDataMergeReader reader(&newData, c.havePrev ? &prevData : nullptr);
        EXPECT_EQ(reader.GetMergedInt(c.strategy, c.current, "k", c.defaultPrev), c.merged)
            << static_cast<int>(c.strategy) << " " << c.current;
        // The same key is overwritten with the 64-bit kind and the existing reader must see it. A
        // missing previous value becomes a stored 0, which equals defaultPrev in the Delta rows.
        newData.SetLong("k", c.newValue.value_or(0));
        prevData.SetLong("k", c.prevValue.value_or(0));
        // Rows without a new value are left out, because the 0 just stored would count as real:
        // Delta would give 12 + 0 - 25 = -13 instead of 12.
        if (c.newValue) {
            EXPECT_EQ(reader.GetMergedLong(c.strategy, c.current, "k", c.defaultPrev), c.merged);
        }
    }
    KVTDataMergeReader none(nullptr, nullptr);
    EXPECT_EQ(none.GetMergedInt(MergeStrategy::Delta, 7, "k", 0), 7);
}

TEST_F(DataMergeReader, DeltaWrapsInTheValuesWidthAndFloatsMergeToo) {
    KVTDictionaryStorage newData, prevData;
    newData.SetInt("i", std::numeric_limits<std::int32_t>::max());
    prevData.SetInt("i", 0);
    newData.SetFloat("f", 2.5f);
    prevData.SetFloat("f", 1.0f);
    KVTDataMergeReader reader(&newData, &prevData);
    // 1 + 2147483647 - 0 passes the 32-bit maximum and wraps to the minimum instead of being
    // clamped.
    EXPECT_EQ(reader.GetMergedInt(MergeStrategy::Delta, 1, "i", 0),
              std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reader.GetMergedFloat(MergeStrategy::Delta, 1.0f, "f", 0), 2.5f);
    EXPECT_EQ(reader.GetMergedFloat(MergeStrategy::Selection, 9.0f, "f", 0), 2.5f);
}

TEST_F(DataMergeReader, BoolsMergeBySelectionAndOtherKindsReadAsZero) {
    struct Case {
        bool current, newValue, prevValue, merged;
    } cases[] = {
        {false, true, false, true}, {false, true, true, false}, {true, false, true, false}};
    for (const auto& c : cases) {
        KVTDictionaryStorage newData, prevData;
        newData.SetBool("b", c.newValue);
        prevData.SetBool("b", c.prevValue);
        EXPECT_EQ(KVTDataMergeReader(&newData, &prevData).GetMergedBool(c.current, "b", false),
                  c.merged);
    }
    // A value of another kind in the new copy: a logged error, merged as 0.
    KVTDictionaryStorage newData, prevData;
    newData.SetString("k", "text");
    prevData.SetInt("k", 4);
    // The text reads as 0, so the result is 10 + 0 - 4 = 6: the local value shrinks by the whole
    // previous amount.
    EXPECT_EQ(
        KVTDataMergeReader(&newData, &prevData).GetMergedInt(MergeStrategy::Delta, 10, "k", 0), 6);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(KVTDataMergeReader::GetSelectionMergeValue<std::string>("mine", "new", "old"), "new");
    EXPECT_EQ(KVTDataMergeReader::GetSelectionMergeValue<std::string>("mine", "same", "same"),
              "mine");
}

}  // namespace
