// The next event's map group from remote values: one value out of range sends
// the whole group to its defaults with a non-fatal report; the hour values
// are clamped.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "events/travel/KVTTravelMapRemoteGroup.h"
#include "foundations/tests/KVTLogCaptureForTests.h"

namespace KVT::Events::Travel {
namespace {

// The badge key is a pattern: {0} takes the badge's number, counted from 1, as the keys spelled
// out in the test below show.
const KVTTravelMapRemoteKeys kKeys{
    "travel_saga_map_total_number_of_nodes", "travel_saga_map_badge_{0}_level",
    "travel_saga_map_blocker_level_distance", "travel_saga_map_blocker_exclude_start_level"};

// `remote` holds just the keys a row sets; a key it omits reaches the loader as the default the
// loader asked with. `reported` is checked twice, against the loader's own flag and against the
// captured crash reports.
struct Case {
    const char* name;
    std::map<std::string, std::int32_t> remote;
    std::int32_t nodes;
    std::vector<std::int32_t> badges;
    KVTTravelMapGroup::Blocker blocker;
    bool reported;
};

TEST(TravelRemoteGroup, GroupIsAcceptedWholeOrFallsBackWhole) {
    using B = KVTTravelMapGroup::Blocker;
    // There is no key for a third badge: the last badge sits on the final level, so 40 nodes turn
    // 10, 20, 30 into 10, 20, 40.
    const std::string n = kKeys.numberOfNodesKey, b1 = "travel_saga_map_badge_1_level",
                      b2 = "travel_saga_map_badge_2_level", d = kKeys.blockerDistanceKey,
                      s = kKeys.blockerExcludeStartKey;
    // A rejected row must lose its valid values too: 12 nodes with badge 2 on level 13 comes back
    // as 30 nodes, not 12. Limits are tried at the edge: badge 2 at its default 20 collides with
    // the last of 20 nodes, and distance 30 fails on a 30-node map. Blocked levels start at 1 +
    // distance, so 9 lands on the badge at 10, while 4 gives 5, 9, 13, 17, 21 and misses 10, 20
    // and 30.
    const Case cases[] = {
        {"nothing remote: the default distance -1", {}, 30, {10, 20, 30}, B::None, false},
        {"zero nodes", {{n, 0}}, 30, {10, 20, 30}, B::Default, true},
        {"151 nodes", {{n, 151}}, 30, {10, 20, 30}, B::Default, true},
        {"40 nodes, last badge follows", {{n, 40}}, 40, {10, 20, 40}, B::None, false},
        {"badges not ascending", {{b1, 15}, {b2, 12}}, 30, {10, 20, 30}, B::Default, true},
        {"badge beyond the map", {{n, 12}, {b2, 13}}, 30, {10, 20, 30}, B::Default, true},
        {"badge on the last level", {{n, 20}}, 30, {10, 20, 30}, B::Default, true},
        {"no blocker keeps the rest", {{n, 40}, {d, -1}}, 40, {10, 20, 40}, B::None, false},
        {"distance 0", {{d, 0}, {s, 25}}, 30, {10, 20, 30}, B::Default, true},
        {"distance equal to the nodes", {{d, 30}, {s, 25}}, 30, {10, 20, 30}, B::Default, true},
        {"start beyond the map", {{d, 4}, {s, 31}}, 30, {10, 20, 30}, B::Default, true},
        {"blocker on a badge", {{d, 9}, {s, 25}}, 30, {10, 20, 30}, B::Default, true},
        {"blockers clear of badges", {{d, 4}, {s, 25}}, 30, {10, 20, 30}, B::Distance, false},
        // The map never blocks 29: its blocker skips out of 25..30 beyond the map.
        {"a badge inside the skipped range",
         {{b1, 10}, {b2, 29}, {d, 4}, {s, 25}},
         30,
         {10, 29, 30},
         B::Distance,
         false},
    };
    for (const auto& c : cases) {
        // A fresh capture per row keeps one row's report from counting for the next.
        KVT::Testing::LogCapture log;
        const auto read = [&](std::string_view key, std::int32_t def) {
            auto it = c.remote.find(std::string(key));
            return it == c.remote.end() ? def : it->second;
        };
        const auto g = LoadTravelMapRemoteGroup(read, kKeys, {}, TravelMapBlockedLevels);
        EXPECT_EQ(g.numberOfNodes, c.nodes) << c.name;
        EXPECT_EQ(g.badgeLevels, c.badges) << c.name;
        EXPECT_EQ(g.blocker, c.blocker) << c.name;
        EXPECT_EQ(g.usedDefaults, c.reported) << c.name;
        EXPECT_EQ(!log.crash->reports.empty(), c.reported) << c.name;
    }
}

TEST(TravelRemoteGroup, ReportsNameTheKeyAndValue) {
    KVT::Testing::LogCapture log;
    const auto read = [](std::string_view key, std::int32_t def) {
        return key == "travel_saga_map_blocker_level_distance"        ? 9
               : key == "travel_saga_map_blocker_exclude_start_level" ? 25
                                                                      : def;
    };
    const auto g = LoadTravelMapRemoteGroup(read, kKeys, {}, TravelMapBlockedLevels);
    EXPECT_TRUE(g.usedDefaults);
    // ASSERT rather than EXPECT, because the next check indexes the first report.
    ASSERT_EQ(log.crash->reports.size(), 1u);
    EXPECT_NE(log.crash->reports[0].message.find(
                  "\"travel_saga_map_blocker_level_distance : 9\" was already assigned to one of "
                  "the badges"),
              std::string::npos);
    EXPECT_EQ(TravelMapBlockedLevels(30, 4, 25), (std::vector<std::int32_t>{5, 9, 13, 17, 21}));
}

TEST(TravelRemoteGroup, HoursAreClamped) {
    EXPECT_EQ(ClampRemoteHours(0, 1, 48), 1);
    EXPECT_EQ(ClampRemoteHours(100, 1, 48), 48);
    // With 3 as the second argument the ceiling is 3 * 24 = 72, so 100 drops to 72, 10 rises to 24
    // and 30 passes unchanged.
    EXPECT_EQ(ClampEndingSoonHours(10, 3, 24), 24);
    EXPECT_EQ(ClampEndingSoonHours(100, 3, 24), 72);
    EXPECT_EQ(ClampEndingSoonHours(30, 3, 24), 30);
    // No active event: the default.
    EXPECT_EQ(ClampEndingSoonHours(30, 0, 24), 24);
}

}  // namespace
}  // namespace KVT::Events::Travel
