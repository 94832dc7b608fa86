// An element's scenery: every new index gives back the zones placed before
// and places the index's own, the same ones each time; zones are lent by
// one pool per template, which groups share and which stop growing once
// every zone in use has come back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "events/map/KVTSagaMapPropsGroup.h"

namespace KVT::Events {
namespace {

using Side = KVTSagaMapSegmentType;
using Zone = KVTSagaMapPropsZoneType;

constexpr const char* kProps = R"({
  "zones": [{"name": "trees"}, {"name": "house"}, {"name": "tower"}],
  "levelRangePropsSets": [{"startLevelIndex": 0,
    "leftPropsSet": {"zoneDefinitions": [
      {"zoneType": 0, "zonePrefabs": [{"zone": "trees", "weight": 2}, {"zone": "house", "weight": 2}]},
      {"zoneType": 1, "zonePrefabs": [{"zone": "tower"}]}]},
    "rightPropsSet": {"zoneDefinitions": [
      {"zoneType": 0, "zonePrefabs": [{"zone": "trees"}]}]}}],
  "lastLevelPropSet": {}
})";

std::vector<std::string> Names(const KVTSagaMapPropsGroup& group) {
    std::vector<std::string> names;
    for (const auto* zone : group.zoneObjects) names.push_back(zone->zoneTemplate->name);
    return names;
}

struct Scenery {
    KVTSagaMapPropsDefinitions props = *KVTSagaMapPropsDefinitions::FromJson(kProps);
    KVTSagaMapPropsPools pools;

    KVTSagaMapPropsGroup Group(Side side) {
        KVTSagaMapPropsGroup group;
        group.segmentType = side;
        return group;
    }
    void Place(KVTSagaMapPropsGroup& group, std::int64_t index,
               const KVTSagaMapPropsDefinitions* definitions) {
        group.OnSegmentIndexChanged(definitions, &pools, 999, index, index * 3 + 1, 1000);
    }
    void Place(KVTSagaMapPropsGroup& group, std::int64_t index) { Place(group, index, &props); }
};

TEST(PropsGroupTest, AnIndexAlwaysWearsTheSameSceneryAndGivesItBackWhenItChanges) {
    Scenery s;
    auto group = s.Group(Side::Left);
    group.zoneTypes = {Zone::ZoneA, Zone::ZoneB, Zone::ZoneC};  // no ZoneC in the set
    std::vector<std::vector<std::string>> first;
    for (std::int64_t index = 1; index <= 12; ++index) {
        s.Place(group, index);
        ASSERT_EQ(group.zoneObjects.size(), 2u) << index;
        EXPECT_EQ(Names(group)[1], "tower");
        first.push_back(Names(group));
    }
    // Both zone A templates come up over the indices, by weight.
    EXPECT_NE(std::find_if(first.begin(), first.end(), [](auto& n) { return n[0] == "house"; }),
              first.end());
    EXPECT_NE(std::find_if(first.begin(), first.end(), [](auto& n) { return n[0] == "trees"; }),
              first.end());
    const std::size_t made = s.pools.CreatedCount();
    for (std::int64_t index = 1; index <= 12; ++index) {
        s.Place(group, index);
        EXPECT_EQ(Names(group), first[index - 1]) << index;
        for (const auto* zone : group.zoneObjects) {
            EXPECT_TRUE(zone->active);
            EXPECT_EQ(zone->name, "[Fetched]");
        }
    }
    EXPECT_EQ(s.pools.CreatedCount(), made);  // every zone came back before the next fetch
    EXPECT_LE(made, 3u);

    group.UpdatePropsZoneGuideObjectVisibility(true);
    for (const auto* zone : group.zoneObjects) EXPECT_TRUE(zone->guideObject);

    // No side, or no definitions: nothing is placed and what stood goes back.
    const auto placed = group.zoneObjects;
    s.Place(group, 1, nullptr);
    EXPECT_TRUE(group.zoneObjects.empty());
    for (const auto* zone : placed) {
        EXPECT_FALSE(zone->active);
        EXPECT_EQ(zone->name, "[Pooled]");
    }
    EXPECT_EQ(s.pools.WaitingCount(), s.pools.CreatedCount());
    s.Place(group, 1);
    group.segmentType = Side::NONE;
    s.Place(group, 2);
    EXPECT_TRUE(group.zoneObjects.empty());
    EXPECT_EQ(s.pools.WaitingCount(), s.pools.CreatedCount());
}

TEST(PropsGroupTest, GroupsShareOnePoolPerTemplateUnderOneContainer) {
    Scenery s;
    auto left = s.Group(Side::Left), right = s.Group(Side::Right), other = s.Group(Side::Right);
    left.zoneTypes = {Zone::ZoneB};  // tower
    s.Place(left, 1);
    s.Place(right, 1);
    s.Place(other, 2);
    // Two groups hold trees at once: the trees pool made two zones.
    ASSERT_EQ(Names(right), std::vector<std::string>{"trees"});
    ASSERT_EQ(Names(other), std::vector<std::string>{"trees"});
    EXPECT_NE(right.zoneObjects[0], other.zoneObjects[0]);
    EXPECT_EQ(s.pools.CreatedCount(), 3u);
    auto names = s.pools.PoolContainerNames();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "[Props Pools]");
    std::sort(names.begin() + 1, names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"[Props Pools]", "[Pool tower]", "[Pool trees]"}));
    // A zone given back is lent again rather than made anew.
    s.Place(other, 3, nullptr);
    s.Place(left, 5);
    left.zoneTypes = {Zone::ZoneA};
    left.segmentType = Side::Right;
    s.Place(left, 6);
    EXPECT_EQ(s.pools.CreatedCount(), 3u);
}

}  // namespace
}  // namespace KVT::Events
