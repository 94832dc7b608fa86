// The map configurations of the three kinds (special-node tables, lookups
// and defaults), the definitions asset read from JSON, and the scenery
// choice of the props definitions.
#include <gtest/gtest.h>

#include <string>

#include "events/map/KVTEventsHubSagaMapDefinitions.h"
#include "events/map/KVTEventsHubSagaMapKindConfigs.h"
#include "foundations/tests/KVTLogCaptureForTests.h"

namespace KVT::Events {
namespace {

using Type = KVTEventsHubSagaMapNodeType;

// The third argument says whether the starting level itself may answer. With badges at 5 and 10,
// asking from 5 gives 5 when it may and 10 when it may not; asking past the last match gives -1,
// never a wrap to the first.
TEST(MapConfigurationTest, TheNextNodeOfAKind) {
    KVTEventsHubSagaMapConfigData c(nullptr, nullptr, nullptr, nullptr, 30);
    c.specialNodeLocations = {{5, Type::Badge}, {10, Type::Badge}, {12, Type::TravelSouvenirBadge}};
    EXPECT_EQ(c.GetNextNodeOfType(5, Type::Badge, true), 5);
    EXPECT_EQ(c.GetNextNodeOfType(5, Type::Badge, false), 10);
    EXPECT_EQ(c.GetNextNodeOfType(10, Type::Badge, false), -1);
    EXPECT_EQ(c.GetNextNodeOfType(1, Type::TravelSouvenirBadge, true), 12);
    EXPECT_EQ(c.GetNextNodeOfType(1, Type::Decoration, true), -1);
    // A level without an entry in the table is a normal node, so the table holds just the
    // exceptions.
    EXPECT_EQ(c.NodeTypeForLevel(10), Type::Badge);
    EXPECT_EQ(c.NodeTypeForLevel(11), Type::Normal);
    // Levels may be wider than 32 bits: 2^40 has no entry and reads as Normal like every other
    // unlisted level.
    EXPECT_EQ(c.NodeTypeForLevel(1LL << 40), Type::Normal);
}

// The order of the two updates matters: the first fills the table from the badge and decoration
// records, and the second consults that table to see which levels are still free for challenges.
TEST(MapConfigurationTest, HolidayDecorationsWinOverBadgesAndChallengesTakeOnlyFreeLevels) {
    KVTHolidayEventsSagaMapConfigData c(nullptr, nullptr, nullptr, nullptr, 30);
    c.badgeNodeLevelConfigData[17] = {};
    c.badgeNodeLevelConfigData[20] = {};
    c.decorationNodeLevelConfigData[17] = {};
    KVT::Testing::LogCapture log(KVT::Testing::LogCapture::ErrorText::WithoutPrefix);
    c.UpdateSpecialNodeLocations();
    EXPECT_EQ(c.specialNodeLocations.at(17), Type::Decoration);
    // Level 17 is in both record tables and level 20 in one, so exactly one overlap is logged.
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(log.Contains(
        "There are overlapping badge and decoration nodes in this holiday event instance at "
        "level 17!"));
    // One level of each case: 17 is a decoration, 3 is free and 20 is a badge. A taken level keeps
    // its type and is logged, and the remaining levels of the list are still handled.
    const std::int32_t challenges[] = {17, 3, 20};
    c.UpdateChallengeNodeLocations(challenges);
    EXPECT_EQ(c.specialNodeLocations.at(17), Type::Decoration);
    EXPECT_EQ(c.specialNodeLocations.at(3), Type::Challenge);
    EXPECT_EQ(c.specialNodeLocations.at(20), Type::Badge);
    EXPECT_TRUE(log.Contains("Attempted to make Decoration node at level 17 a Challenge node"));
    EXPECT_TRUE(log.Contains("Attempted to make Badge node at level 20 a Challenge node"));
    // The refused challenge leaves the badge's record reachable at 20, while the challenge node at
    // 3 yields null, so callers must check the pointer.
    EXPECT_NE(c.GetBadgeNodeConfigIfAny(20), nullptr);
    EXPECT_EQ(c.GetBadgeNodeConfigIfAny(3), nullptr);
    // This kind has a seed of 999 even with no props definitions set; the travel kind starts from
    // 0.
    EXPECT_EQ(c.GetPropsPlacementSeed(), 999);
    EXPECT_EQ(c.GetPropsDefinitionsIfAny(), nullptr);
    EXPECT_EQ(c.GetSettingsEntryPoint(), "HolidaySagaMap");
}

TEST(MapConfigurationTest, TravelKindsMarkTheirBadgesAndStartWhite) {
    KVTTravelEventsSagaMapConfigData travel(nullptr, nullptr, nullptr, nullptr, 30);
    KVTTravelSouvenirEventsSagaMapConfigData souvenir(nullptr, nullptr, nullptr, nullptr, 30);
    EXPECT_EQ(travel.baseNodeConfigData.nodeBaseLockedColor, Engine::Color::White());
    EXPECT_EQ(souvenir.baseNodeConfigData.nodeBaseUnlockedColor, Engine::Color::White());
    EXPECT_EQ(travel.backgroundBaseColor, Engine::Color::White());
    EXPECT_EQ(travel.backgroundGradientColor, Engine::Color::White());
    EXPECT_EQ(travel.GetBlockerThemeIfAny(), nullptr);
    EXPECT_EQ(travel.GetPropsPlacementSeed(), 0);
    // The stale entry is planted by hand to show that the travel update replaces a type already in
    // the table, unlike the holiday challenge pass, which gives way to it.
    travel.specialNodeLocations[4] = Type::Decoration;
    travel.badgeNodeLevelConfigData[4] = {};
    souvenir.badgeNodeLevelConfigData[4] = {};
    travel.UpdateSpecialNodeLocations();
    souvenir.UpdateSpecialNodeLocations();
    EXPECT_EQ(travel.specialNodeLocations.at(4), Type::Badge);  // overwritten
    EXPECT_EQ(souvenir.specialNodeLocations.at(4), Type::TravelSouvenirBadge);
    EXPECT_EQ(souvenir.GetSettingsEntryPoint(), "TravelSagaMap");
    // The base configuration names no settings entry point, so the result is an empty optional
    // until a kind supplies its own.
    KVTEventsHubSagaMapConfigData base(nullptr, nullptr, nullptr, nullptr, 30);
    EXPECT_FALSE(base.GetSettingsEntryPoint().has_value());
}

// The text must open with the brace and nothing before it, because the number label test inserts
// its field at index 1. The start element has no props group, "L" has a valid one and "R" has a
// segment type that is out of range.
constexpr const char* kDefinitions = R"({
  "nodeButton": "node", "nodeButtonBadge": "badge", "nodeButtonChallenge": "challenge",
  "nodeTravelSouvenirBadge": "shop", "sagaMapCloudsPrefab": "clouds",
  "reducedNodeFontSizeLevelStart": 1000,
  "startingScrollElement": {"name": "Start", "distanceToNextElement": 4, "levelNodes": [[0, 0]]},
  "scrollElements": [
    {"name": "L", "distanceToNextElement": 4, "levelNodes": [[1, -1], [0, 0], [-1, 1]],
     "propsGroup": {"segmentType": 0, "zoneTypes": [1, 2], "offset": [2.5, 0]}},
    {"name": "R", "distanceToNextElement": 4, "levelNodes": [[-1, -1], [0, 0], [1, 1]],
     "propsGroup": {"segmentType": 7}}
  ]
})";

TEST(MapConfigurationTest, TheDefinitionsReadTheCoreFormPlusTheirOwnFields) {
    KVT::Testing::LogCapture log;
    const auto d = KVTEventsHubSagaMapDefinitions::FromJson(kDefinitions);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(*d->TemplateForNodeType(Type::Challenge), "challenge");
    EXPECT_EQ(*d->TemplateForNodeType(Type::TravelSouvenirBadge), "shop");
    EXPECT_EQ(*d->TemplateForNodeType(Type::Normal), "node");
    // Base has no template and gives a null pointer, so a caller that can meet this type must not
    // dereference the result unchecked as the lines above do.
    EXPECT_EQ(d->TemplateForNodeType(Type::Base), nullptr);
    EXPECT_EQ(d->sagaMapCloudsPrefab, "clouds");
    // The reduced size begins at the start level itself: with a start of 1000, level 999 still has
    // 12 and level 1000 already has 9.
    EXPECT_FLOAT_EQ(d->FontSizeForLevel(999), 12.0f);
    EXPECT_FLOAT_EQ(d->FontSizeForLevel(1000), 9.0f);
    EXPECT_EQ(d->scroller.scrollElements.size(), 2u);
    EXPECT_TRUE(d->scroller.scroller.directionFromPassOffset);
    // There is one props group more than there are scroll elements, as the starting element takes
    // index 0. The group of scroll element i is therefore at i + 1: "L" at 1 and "R" at 2.
    ASSERT_EQ(d->propsGroups.size(), 3u);
    EXPECT_EQ(d->propsGroups[0].segmentType, KVTSagaMapSegmentType::NONE);
    EXPECT_EQ(d->propsGroups[1].segmentType, KVTSagaMapSegmentType::Left);
    EXPECT_EQ(d->propsGroups[1].zoneTypes,
              (std::vector<KVTSagaMapPropsZoneType>{KVTSagaMapPropsZoneType::ZoneB,
                                                    KVTSagaMapPropsZoneType::ZoneC}));
    EXPECT_FLOAT_EQ(d->propsGroups[1].offsetX, 2.5f);
    EXPECT_EQ(d->propsGroups[2].segmentType, KVTSagaMapSegmentType::NONE);  // 7 is refused
    EXPECT_TRUE(log.Contains("segment type 7"));
    // A root that is no object yields no definitions at all, whereas a bad value inside the
    // object, like the 7 above, costs just that value.
    EXPECT_FALSE(KVTEventsHubSagaMapDefinitions::FromJson("[1, 2]").has_value());
    EXPECT_FALSE(d->nodeNumberText.has_value()) << "no node number label unless asked for";
}

// The map camera's size comes from the playfield size of the screen's
// layout: the first entry that matches, else the last, blended between 4:3
// and 16:9; without a table the single size stands for every layout, and an
// entry that does not read is left out.
TEST(MapConfigurationTest, TheCameraSizeFollowsThePlayfieldSizeOfTheScreensLayout) {
    using L = ::KVT::UI::KVTLayout;
    const L tabletLandscape(L::LayoutDevices::Tablet, L::LayoutOrientations::Landscape,
                            static_cast<L::LayoutAspectRatios>(-1),
                            static_cast<L::LayoutPlatforms>(-1));
    L phonePortrait;
    phonePortrait.device = L::LayoutDevices::Phone;
    phonePortrait.orientation = L::LayoutOrientations::Portrait;
    KVT::Testing::LogCapture log;
    const auto flat = KVTEventsHubSagaMapDefinitions::FromJson(
        R"({"playfieldHorizontalSize": 0.5, "orthgraphicCameraSizingConstant": 10})");
    ASSERT_TRUE(flat.has_value());
    // The size is the playfield size times the sizing constant, 0.5 * 10 = 5, whatever the layout
    // and the screen.
    EXPECT_FLOAT_EQ(flat->GetOrthographicSize(tabletLandscape, 2048, 1536), 5.0f);
    EXPECT_FLOAT_EQ(flat->GetOrthographicSize(phonePortrait, 720, 1280), 5.0f);
    const auto table = KVTEventsHubSagaMapDefinitions::FromJson(R"({
      "playfieldHorizontalSize": 0.5, "orthgraphicCameraSizingConstant": 10,
      "playfieldSpacingValues": [
        {"device": 2, "orientation": 2, "minValue": 0.8, "maxValue": 0.8},
        {"device": "tablet", "minValue": 9, "maxValue": 9},
        {"device": 1, "minValue": 0.6, "maxValue": 0.9}]})");
    ASSERT_TRUE(table.has_value());
    // The entry whose device is a word is dropped and the two around it stay, so the tablet's 0.8
    // is first and the 0.6 to 0.9 entry is last.
    EXPECT_EQ(table->playfieldSpacingValues.playfieldHorizontalSize.size(), 2u);
    EXPECT_TRUE(log.Contains("does not read")) << log.All();
    // The layout picks the entry; width and height serve the blend alone. 1555.5556 / 1000 is
    // 1.5556, midway between 1.3333 and 1.7778, so the size is 0.75 * 10 = 7.5. The last row is
    // taller than wide yet keeps 8, since its entry's two values are equal.
    const struct {
        const L* layout;
        float width, height, size;
    } cases[] = {
        {&tabletLandscape, 2048, 1536, 8.0f},
        {&phonePortrait, 720, 1280, 6.0f},         // narrower than 4:3: the smallest
        {&phonePortrait, 1920, 1080, 9.0f},        // 16:9: the largest
        {&phonePortrait, 1555.5556f, 1000, 7.5f},  // half way in aspect
        {&tabletLandscape, 1024, 1536, 8.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(table->GetOrthographicSize(*c.layout, c.width, c.height), c.size, 1e-3f)
            << c.width << "x" << c.height;
    // No entry matches a tablet in portrait: the last entry stands.
    L tabletPortrait = tabletLandscape;
    tabletPortrait.orientation = L::LayoutOrientations::Portrait;
    // The first entry asks for landscape. The last one then applies with its own blend: 1536 /
    // 2048 = 0.75 is below 4:3, which gives the smallest value, 0.6 * 10 = 6.
    EXPECT_FLOAT_EQ(table->GetOrthographicSize(tabletPortrait, 1536, 2048), 6.0f);
}

// The nodes' own number label: where it stands, or none (logged) for a
// value that is no [x, y] pair.
TEST(MapConfigurationTest, TheNodesNumberLabelIsAnOffsetPairOrNone) {
    std::string text = kDefinitions;
    // Index 1 is just after the opening brace, and the inserted text ends in a comma so that the
    // JSON stays valid.
    text.insert(1, R"("nodeNumberText": [0.25, -0.9],)");
    const auto d = KVTEventsHubSagaMapDefinitions::FromJson(text);
    ASSERT_TRUE(d && d->nodeNumberText);
    EXPECT_FLOAT_EQ(d->nodeNumberText->x, 0.25f);
    EXPECT_FLOAT_EQ(d->nodeNumberText->y, -0.9f);
    // A pair that is too short, a value that is no array and a pair with a non-number: each loses
    // the label but not the definitions around it.
    for (const char* bad : {R"("nodeNumberText": [1],)", R"("nodeNumberText": "below",)",
                            R"("nodeNumberText": [1, "x"],)"}) {
        // A fresh capture in each round keeps the message of an earlier bad value from satisfying
        // the check for this one.
        KVT::Testing::LogCapture log;
        std::string wrong = kDefinitions;
        wrong.insert(1, bad);
        const auto w = KVTEventsHubSagaMapDefinitions::FromJson(wrong);
        ASSERT_TRUE(w.has_value()) << bad;
        EXPECT_FALSE(w->nodeNumberText.has_value()) << bad;
        EXPECT_TRUE(log.Contains("nodeNumberText")) << bad;
    }
}

// "tower" occurs only in the first and last level sets, so a result of "tower" shows which set
// answered. The first band's left and right lists for zone type 0 are identical, which lets the
// two sides be compared draw by draw.
constexpr const char* kProps = R"({
  "zones": [{"name": "trees", "props": [{"sprite": "tree", "x": 1}]},
            {"name": "house", "props": [{"sprite": "house"}]},
            {"name": "tower", "props": [{"sprite": "tower"}]}],
  "firstLevelPropSet": {"leftPropsSet": {"zoneDefinitions": [{"zoneType": 0, "zonePrefabs": [{"zone": "tower"}]}]}},
  "levelRangePropsSets": [
    {"startLevelIndex": 0,
     "leftPropsSet": {"zoneDefinitions": [{"zoneType": 0, "zonePrefabs": [{"zone": "trees", "weight": 1}, {"zone": "house", "weight": 3}]}]},
     "rightPropsSet": {"zoneDefinitions": [{"zoneType": 0, "zonePrefabs": [{"zone": "trees", "weight": 1}, {"zone": "house", "weight": 3}]},
                                          {"zoneType": 1, "zonePrefabs": []}]}},
    {"startLevelIndex": 10,
     "leftPropsSet": {"zoneDefinitions": [{"zoneType": 0, "zonePrefabs": [{"zone": "nowhere"}]}]}}
  ],
  "lastLevelPropSet": {"rightPropsSet": {"zoneDefinitions": [{"zoneType": 0, "zonePrefabs": [{"zone": "tower"}]}]}},
  "loopLevelIndex": 30, "nodesPerElement": 3
})";

TEST(MapConfigurationTest, PropsComeFromTheBandTheSideAndASharedSeed) {
    KVT::Testing::LogCapture log;
    const auto d = KVTSagaMapPropsDefinitions::FromJson(kProps);
    ASSERT_TRUE(d.has_value());
    // An entry naming an unknown zone is logged and dropped while the rest is still read; the band
    // starting at 10 stays, with an empty list.
    EXPECT_TRUE(log.Contains("\"nowhere\" names no zone template"));
    using Side = KVTSagaMapSegmentType;
    using Zone = KVTSagaMapPropsZoneType;
    // The seed is fixed at 999, so results differ only by the arguments passed here. "none" stands
    // for the null pointer that the lookup returns when there is nothing to place.
    const auto name = [&](Side side, Zone zone, std::int64_t section, std::int64_t first,
                          std::int64_t levels) -> std::string {
        const auto* z = d->GetZoneObjectForZoneType(side, zone, 999, section, first, levels);
        return z ? z->name : "none";
    };
    EXPECT_EQ(name(Side::Left, Zone::ZoneA, 1, 1, 30), "tower");  // the first level's set
    EXPECT_EQ(name(Side::Right, Zone::ZoneA, 1, 1, 30), "none");  // it has no right side
    // With three nodes per element, the element starting at 28 covers 28 to 30 and so holds the
    // map's last level.
    EXPECT_EQ(name(Side::Right, Zone::ZoneA, 10, 28, 30), "tower");
    // Level 13 lies in the band that starts at 10. Its emptied list gives nothing, and the lookup
    // does not fall back to the first band, which does have a left list for this zone.
    EXPECT_EQ(name(Side::Left, Zone::ZoneA, 4, 13, 30), "none");  // its list lost its entry
    EXPECT_EQ(name(Side::NONE, Zone::ZoneA, 2, 4, 30), "none");
    EXPECT_EQ(name(Side::Right, Zone::ZoneB, 2, 4, 30), "none");  // an empty list
    EXPECT_EQ(name(Side::Right, Zone::ZoneC, 2, 4, 30), "none");  // no such slot
    // Elements 3 and 4 draw with one seed: the left and right lists, alike,
    // pick alike; the same element always picks the same.
    for (std::int64_t section = 1; section < 40; section += 2) {
        // Levels loop at 30: section 1 gives 34, which comes round to 4, below the second band's
        // start at 10.
        const std::int64_t first = 4 + 30 * section;  // always in the first band
        // The step of two pairs 1 with 2, 3 with 4 and so on. Both calls pass the same first
        // level, so just the side and the section differ between them.
        EXPECT_EQ(name(Side::Right, Zone::ZoneA, section, first, 1000),
                  name(Side::Left, Zone::ZoneA, section + 1, first, 1000))
            << section;
        EXPECT_EQ(name(Side::Left, Zone::ZoneA, section, first, 1000),
                  name(Side::Left, Zone::ZoneA, section, first, 1000));
    }
    EXPECT_FALSE(KVTSagaMapPropsDefinitions::FromJson("not json").has_value());
}

// The draw sums a slot's weights in 32 bits: an entry that would carry the
// sum past that is refused, so the slot still draws instead of throwing.
TEST(MapConfigurationTest, AWeightThatWouldOverflowTheSlotsSumIsLeftOut) {
    // 2147483000 + 648 is 2147483648, one more than a signed 32-bit integer holds, while
    // 2147483000 + 647 is exactly its maximum, 2147483647. The two "house" entries thus stand on
    // either side of the limit.
    KVT::Testing::LogCapture log;
    const auto d = KVTSagaMapPropsDefinitions::FromJson(R"({
      "zones": [{"name": "trees"}, {"name": "house"}],
      "levelRangePropsSets": [{"startLevelIndex": 0, "leftPropsSet": {"zoneDefinitions": [
        {"zoneType": 0, "zonePrefabs": [{"zone": "trees", "weight": 2147483000},
                                        {"zone": "house", "weight": 648},
                                        {"zone": "house", "weight": 647}]}]}}]})");
    ASSERT_TRUE(d.has_value());
    const auto& list = d->levelRangePropsSets[0].leftPropsSet->zoneDefinitions[0].zonePrefabs;
    // A refused entry adds nothing to the sum and does not end the list, so the later 647 still
    // fits and moves up to index 1.
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[1].weight(), 647);
    EXPECT_TRUE(log.Contains("weighs 648")) << log.All();
    // Changing the section varies the draw under the same seed; the single band starts at 0, so
    // first level 4 falls in it each time.
    for (std::int64_t section = 0; section < 8; ++section)
        EXPECT_NO_THROW(d->GetZoneObjectForZoneType(
            KVTSagaMapSegmentType::Left, KVTSagaMapPropsZoneType::ZoneA, 999, section, 4, 100));
}

}  // namespace
}  // namespace KVT::Events
