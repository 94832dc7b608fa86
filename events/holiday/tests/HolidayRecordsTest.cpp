// The holiday records: instance storage with the "empty" challenge word and
// the defaults of absent keys, challenge overlaps, level texts, the deal
// objective's text form, storage and JSON, archives and their merge, the
// data asset's lookups and metadata, and the definition's hub theme.
#include <gtest/gtest.h>

#include "events/holiday/tests/HolidayFixture.h"

namespace KVT::Events::Holiday::Testing {
namespace {

using Status = KVTHolidayEventBadgeStatus;

class HolidayRecordsTest : public HolidayFixture {};

TEST_F(HolidayRecordsTest, ChallengeLevelsStoreEmptyAndAnAbsentKeyTakesTheManagersLevels) {
    remote.bools["saga_map_enable_challenge_levels"] = true;
    auto& m = Place(false);
    m.challengeLevelIndexes = {7, 9};
    auto definition = MakeDefinition(101);
    KVTHolidayEventInstance none(definition, m.InstanceDefaults());
    // An emptied list is stored as the word "empty", which lets loading tell "no challenge levels"
    // from a key that was never written.
    none.DisableChallengeLevels();
    Common::KVTDictionaryStorage store;
    none.SaveMyData(store);
    EXPECT_EQ(store.GetString("ChallengeLevels", "").value_or(""), "empty");

    // Answers every id with the same definition, so loading does not depend on which definitions
    // the manager holds.
    const auto lookup = [definition](std::int32_t) { return definition; };
    KVTHolidayEventInstance loaded(lookup, m.InstanceDefaults());
    loaded.LoadMyData(store);
    EXPECT_TRUE(loaded.challengeLevels().empty());

    // No key: the manager's current challenge levels; an empty decoration
    // text: the defaults even with badge levels stored.
    store.DeleteKey("ChallengeLevels");
    store.SetString("DecorationLevels", "");
    // Each key falls back by itself: the badge text is parsed to 2 and 4 while the decorations
    // beside it take their defaults.
    store.SetString("BadgeLevels", "2,4");
    KVTHolidayEventInstance fallback(lookup, m.InstanceDefaults());
    fallback.LoadMyData(store);
    EXPECT_EQ(fallback.challengeLevels(), (std::vector<std::int32_t>{7, 9}));
    EXPECT_EQ(fallback.decorationLevels(), (std::vector<std::int32_t>{5, 17, 27, 38, 47}));
    EXPECT_EQ(fallback.badgeLevels(), (std::vector<std::int32_t>{2, 4}));

    // Lists are the instance's own copies: disabling never empties the
    // manager's defaults.
    fallback.DisableChallengeLevels();
    EXPECT_EQ(m.challengeLevelIndexes, (std::vector<std::int32_t>{7, 9}));
    EXPECT_EQ(m.GetChallengeLevelsForNextEvent(), (std::vector<std::int32_t>{7, 9}));
}

TEST_F(HolidayRecordsTest, AChallengeOnABadgeOrDecorationIsNoneAndLogsEachTime) {
    KVTHolidayEventInstance e(MakeDefinition(101));
    // Of the challenge levels 3, 5 and 8, level 3 is also a badge level and 5 a decoration level,
    // so only 8 is left as a real challenge.
    e.HandleEventStarted(50, {3, 13}, {5}, {3, 5, 8}, {});
    EXPECT_FALSE(e.IsChallengeLevel(3));
    EXPECT_FALSE(e.IsChallengeLevel(3));
    EXPECT_FALSE(e.IsChallengeLevel(5));
    EXPECT_TRUE(e.IsChallengeLevel(8));
    EXPECT_FALSE(e.IsChallengeLevel(9));
    // Level 3 was asked twice and level 5 once, hence 2 and 1. The counts are read before
    // GetChallengeLevels(), so anything that call might log stays out of them.
    EXPECT_EQ(Count("Challenge level at Level 3 is set ot overlap a Badge node"), 2);
    EXPECT_EQ(Count("Challenge level at Level 5 is set to overlap a Decoration node"), 1);
    EXPECT_EQ(e.GetChallengeLevels(), (std::vector<std::int32_t>{8}));
}

TEST_F(HolidayRecordsTest, LevelTexts) {
    struct Case {
        std::string text;
        std::vector<std::int32_t> levels;
        int errors;
    };
    // In "3,x,,5" both the letter and the empty piece are reported and dropped, giving two errors,
    // while 3 and 5 keep their order. "-2" passes because parsing checks no range.
    const std::vector<Case> cases{
        {"empty", {}, 0}, {"3,13,25", {3, 13, 25}, 0}, {"3,x,,5", {3, 5}, 2}, {"-2", {-2}, 0}};
    for (const auto& c : cases) {
        // Cleared for each case so that the error count belongs to this text alone.
        log.errors.clear();
        EXPECT_EQ(KVTHolidayEventInstance::FormatListOfLevelsFromString(c.text), c.levels)
            << c.text;
        EXPECT_EQ(Count("Failed to parse level number "), c.errors) << c.text;
    }
    EXPECT_EQ(KVTHolidayEventInstance::FormatStringFromListOfLevels({}), "empty");
    EXPECT_EQ(KVTHolidayEventInstance::FormatStringFromListOfLevels({5, 17}), "5,17");
    // The weekly form keeps every piece, a bad one as 0.
    EXPECT_EQ(KVTHolidayEventsManager::FormatListOfLevelsFromString("3,x,,5", ','),
              (std::vector<std::int32_t>{3, 0, 0, 5}));
}

TEST_F(HolidayRecordsTest, ObjectiveTextEqualityStorageAndJson) {
    // The third argument, -1, leaves no trace in the text, while the fourth appears as "Y: 2".
    Objective o(4, 17, -1, 2, "");
    EXPECT_EQ(o.ToString(), "Goal ID: 17, Deal #4, Y: 2");
    EXPECT_EQ(o.objectiveInfo, Objective::Unknown);
    Objective flagged(o);
    flagged.objectiveInfo = Objective::Eased | Objective::Challenge;
    // Equality ignores the info flags, yet the copy constructor keeps them: Challenge is 8 and
    // Eased 4, so the copy holds 12.
    EXPECT_TRUE(flagged.Equals(o));
    Objective copy(flagged);
    EXPECT_EQ(copy.objectiveInfo, 12);
    EXPECT_TRUE(copy.HasInfo(Objective::Challenge));

    // Placed for its effects alone; the test never uses the reference itself.
    auto& m = Place(false);
    (void)m;
    Objective stored(1000, 1, 3, 4, "12");
    stored.objectiveInfo = Objective::Challenge;
    stored.RetrieveBackingGoal(false);
    ASSERT_NE(stored.backingGoal(), nullptr);
    Common::KVTDictionaryStorage store;
    stored.SaveMyData(store);
    EXPECT_EQ(store.GetInt("ObjectiveInfo", 0), 8);
    EXPECT_EQ(store.GetString("StatSolution", "").value_or(""), "12");
    // Loading has to find the backing goal by itself, since the test never calls
    // RetrieveBackingGoal() on this object.
    Objective loaded;
    loaded.LoadMyData(store);
    EXPECT_TRUE(loaded.Equals(stored));
    EXPECT_EQ(loaded.objectiveInfo, 8);
    EXPECT_NE(loaded.backingGoal(), nullptr);

    auto json = Objective::FromJsonText(
        R"({"dealNumber":77,"goalId":2,"statValue":1,"statSecondaryValue":-1,"objectiveInfo":2})");
    ASSERT_TRUE(json);
    EXPECT_EQ(json->dealNumber, 77);
    EXPECT_EQ(json->objectiveInfo, 2);
    // Empty text, a non-object, a wrong type, a fractional flag value and cut-off JSON each give
    // no objective at all, rather than one filled with defaults.
    for (const char* bad : {"", "[1]", "{\"dealNumber\":\"x\"}", "{\"objectiveInfo\":1.5}", "{"})
        EXPECT_FALSE(Objective::FromJsonText(bad)) << bad;
}

TEST_F(HolidayRecordsTest, ArchivesAreTheSameEventOnlyToTheTickAndMergeTheLegacyFlag) {
    // Builds an archive by way of an instance, as SetDataTyped() takes its values from one. The
    // definition is 101 throughout, so only the times can tell two archives apart.
    auto make = [](DateTime start, std::int32_t progress, bool legacy) {
        KVTHolidayEventInstance e(MakeDefinition(101));
        e.SetEventStartTime(start);
        e.SetEventEndTime(start.AddDays(7));
        e.SetEventProgress(progress);
        e.rewardsStatusTyped()->useLegacyTravelBadge = legacy;
        auto a = std::make_shared<KVTHolidayEventArchive>();
        a->SetDataTyped(e);
        return a;
    };
    KVTHolidayEventArchiveCollection local("HolidayEvents");
    local.AddOrUpdateEventArchive(make(DateTime(2024, 1, 7), 10, false));
    KVTHolidayEventArchiveCollection cloud("HolidayEvents");
    cloud.AddOrUpdateEventArchive(make(DateTime(2024, 1, 7), 4, true));
    // One second later than the local start, so it counts as a different event and is added
    // instead of merged.
    cloud.AddOrUpdateEventArchive(make(DateTime(2024, 1, 7, 0, 0, 1), 6, false));
    Common::KVTDictionaryStorage store;
    cloud.SaveMyData(store);
    local.MergeNewDataFromCloud(store, store);
    const auto& archives = local.GetEventArchivesTyped();
    ASSERT_EQ(archives.size(), 2u);
    // For the matching event the higher progress, 10 over 4, survives, but the legacy flag is
    // taken from the cloud copy. The merge therefore works field by field and does not pick one
    // whole archive.
    EXPECT_EQ(archives[0]->eventProgress, 10);
    EXPECT_TRUE(archives[0]->rewardsStatusTyped()->useLegacyTravelBadge);
    EXPECT_EQ(archives[1]->eventProgress, 6);
    // 10 + 6: the cloud's 4 for the shared event is not added on top.
    EXPECT_EQ(local.GetNumDealsCompleted(), 16);
}

TEST_F(HolidayRecordsTest, RewardsStatusStoresTheLegacyFlagAndClampsTheBadge) {
    KVTHolidayEventRewardsStatus s;
    s.badgeStatus = Status::FourthBadge;
    s.useLegacyTravelBadge = true;
    Common::KVTDictionaryStorage store;
    s.SaveMyData(store);
    KVTHolidayEventRewardsStatus loaded;
    loaded.LoadMyData(store);
    EXPECT_EQ(loaded.badgeStatus, Status::FourthBadge);
    EXPECT_TRUE(loaded.useLegacyTravelBadge);
    // 9 lies above the highest badge, so loading must bring it down to FifthBadge. The object held
    // FourthBadge before, so the result can only come from this load.
    store.SetInt("BadgeStatus", 9);
    loaded.LoadMyData(store);
    EXPECT_EQ(loaded.badgeStatus, Status::FifthBadge);
}

TEST_F(HolidayRecordsTest, DataLookupsFallBackAndReport) {
    KVTHolidayEventsData d;
    HolidayEventsSagaMapBadgeConfig first, fifth;
    first.badgeStatus = Status::FirstBadge;
    first.mapBadgeBorderSprite = "border1";
    first.mapBadgePathFillSprite = "fill1";
    fifth.badgeStatus = Status::FifthBadge;
    fifth.mapBadgeBorderSprite = "border5";
    fifth.mapBadgePathFillSprite = "fill5";
    fifth.badgeColor = Engine::Color(1, 0, 0, 1);
    fifth.badgeRecolorMode = Travel::BadgeRecolorMode::RecolorLocked;
    // Only the first and fifth badges are configured, so asking for the third exercises the
    // fallbacks. They differ: the path fill comes from the fifth entry, the border from the first.
    d.sagaMapBadgeNodeConfig.sagaMapBadgeConfigs = {first, fifth};
    EXPECT_EQ(d.GetBadgePathFillOutlineForStatus(Status::ThirdBadge), "fill5");
    EXPECT_EQ(d.GetBadgeBorderSpriteForStatus(Status::ThirdBadge), "border1");
    EXPECT_EQ(d.GetBadgeColorForStatus(Status::FifthBadge, true), Engine::Color(1, 0, 0, 1));
    // With RecolorLocked the configured colour is returned only when the second argument is true;
    // otherwise the result is plain white.
    EXPECT_EQ(d.GetBadgeColorForStatus(Status::FifthBadge, false), Engine::Color(1, 1, 1, 1));

    // One event entry without any deals: index 0 is valid but empty, so the maximum is 0 with a
    // log entry, while -1 and 1 fall outside the list and give null.
    d.allEventObjectives.resize(1);
    EXPECT_EQ(d.GetMaxObjectivesPerWeek(0), 0);
    EXPECT_EQ(Count("could not be found for deal type: 0."), 1);
    EXPECT_EQ(d.GetEventObjectives(-1), nullptr);
    EXPECT_EQ(d.GetEventObjectives(1), nullptr);
    EXPECT_EQ(d.GetAllDealObjectives(0), nullptr);
    EXPECT_TRUE(d.GetChallengeDealObjectives(0).empty());
    EXPECT_EQ(d.GetObjectiveGoalFromGoalID(-1), nullptr);
    EXPECT_EQ(d.GetMinObjectivesBetweenDuplicates(), 0);

    // Metadata: later texts move up when one is missing; bad lines skip.
    d.dealMetadataFilePaths = {std::string("12\tfirst\r\nx\tnot a deal\n13\n12\tagain\n"),
                               std::nullopt, std::string("7\tseven\tignored")};
    // The missing second text takes no slot, so the third one answers to deal type 1. In the first
    // text, "x" is no number, 13 has no text, and the second line for 12 is reported without
    // replacing "first".
    d.LoadDealMetadata();
    ASSERT_EQ(d.dealMetadata.size(), 2u);
    EXPECT_EQ(d.GetMetadata(12, 0), "first");
    EXPECT_FALSE(d.HasMetadata(13, 0));
    // Only the second column is kept; a third one is dropped.
    EXPECT_EQ(d.GetMetadata(7, 1), "seven");
    EXPECT_FALSE(d.HasMetadata(7, -1));
    // An unknown deal type gives empty text and a log entry instead of failing.
    EXPECT_EQ(d.GetMetadata(7, 2), "");
    EXPECT_EQ(Count("Deal metadata not found for deal number 7 and deal type 2"), 1);
    EXPECT_EQ(Count("has no text; skipped."), 1);
    EXPECT_EQ(Count("twice"), 1);
}

TEST_F(HolidayRecordsTest, DefinitionThemeAndDecorations) {
    auto d = MakeDefinition(101);
    // Without a map theme the definition still returns a hub theme, with a simple background
    // image.
    const auto plain = d->GetEventHubTheme();
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->backgroundImageSettings.backgroundImageType,
              KVTEventHubWidgetThemeDefinition::ImageType::Simple);
    KVTHolidayEventMapTheme theme;
    theme.mapBackgroundColor = Engine::Color(0.2f, 0.1f, 0, 1);
    theme.subheaderColor = Engine::Color(0, 0.5f, 0, 1);
    d->mapTheme = theme;
    const auto themed = d->GetEventHubTheme();
    // The header takes the map's background colour and the footer its subheader colour. The two
    // test colours differ, so a mix-up would show.
    EXPECT_EQ(themed->headerColor, theme.mapBackgroundColor);
    EXPECT_EQ(themed->footerColor, theme.subheaderColor);
    EXPECT_EQ(themed->backgroundImageSettings.backgroundImageType,
              KVTEventHubWidgetThemeDefinition::ImageType::Tiled);

    const auto& assets = d->holidayEventAssets();
    EXPECT_EQ(assets.GetDecorationRevealedSprites().size(), 5u);
    // Five sprites make 0 to 4 the valid indexes. 5 and -1 each return an empty name and log once,
    // which gives the count of 2.
    EXPECT_EQ(assets.GetRevealedDecorationByIndex(4), "holiday/decoration_101_4");
    EXPECT_EQ(assets.GetRevealedDecorationByIndex(5), "");
    EXPECT_EQ(assets.GetRevealedDecorationByIndex(-1), "");
    EXPECT_EQ(Count("Unable to load decoration revealed Sprite at index"), 2);
    // Unlike the decoration lookup, the bar icon getter throws, even for index 0.
    EXPECT_THROW((void)assets.GetEventHubBarIcon(0), std::logic_error);
}

}  // namespace
}  // namespace KVT::Events::Holiday::Testing
