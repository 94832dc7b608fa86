// The travel records: stored keys of an instance and its archive, the
// archive merge and sameness, the badge pictures and colours, level lists,
// and the deal objective with its solution codec.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "events/travel/KVTTravelEventArchive.h"
#include "events/travel/KVTTravelEventDealObjective.h"
#include "events/travel/KVTTravelSolutionCodec.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "platform/crypto/KVTCrypto.h"

namespace KVT::Events::Travel {
namespace {

using System::DateTime;
using Status = KVTTravelEventBadgeStatus;

// The two sprite names differ, so a check on a returned name shows which picture was chosen.
// Everything else keeps the definition's own defaults.
std::shared_ptr<KVTTravelEventDefinition> Definition(int id) {
    auto d = std::make_shared<KVTTravelEventDefinition>();
    d->_definitionId = id;
    d->_travelEventAssets._badgeSprite = "badge";
    d->_travelEventAssets._grayscaleBadgeSprite = "badge_grey";
    return d;
}

// Builds the archive through a live instance, so dates, reward status and completion arrive by way
// of SetDataTyped. Progress and completion are set apart, which lets a test make a completed
// archive whose progress is still low.
std::shared_ptr<KVTTravelEventArchive> Archive(int id, DateTime start, int progress, Status status,
                                               bool newly, bool completed = false) {
    auto instance = std::make_shared<KVTTravelEventInstance>(Definition(id));
    instance->SetEventStartTime(start);
    instance->SetEventEndTime(start.AddDays(3));
    // A completed instance must stand at its last level when SetDataTyped reads it. The requested
    // progress is written into the archive only afterwards: with progress 4 and completed true,
    // the archive counts as completed yet reports 4.
    instance->SetEventProgress(completed ? instance->numberOfNodes : progress);
    instance->rewardsStatusTyped()->badgeStatus = status;
    instance->rewardsStatusTyped()->newlyEarnedBadge = newly;
    auto a = std::make_shared<KVTTravelEventArchive>();
    a->SetDataTyped(*instance);
    a->eventProgress = progress;
    return a;
}

// Saves a started instance under a list prefix and loads it into a second one. The saved values
// differ from the constructor's 30 levels and 10, 20, 30, so a value that failed to load would
// show up as a default.
TEST(TravelRecords, InstanceKeysRoundTripUnderTheListPrefixes) {
    KVTTravelEventInstance e(Definition(7), {30, {10, 20, 30}});
    e.SetEventStartTime(DateTime(2024, 1, 9));
    e.SetEventEndTime(DateTime(2024, 1, 12));
    KVTSagaMapBlockerDefinition blocker;
    blocker.blockerLevelsDistance = 6;
    // Starting the event replaces the constructor's layout: 40 levels instead of 30, with badges
    // at 5, 15 and 40.
    e.HandleEventStarted(40, {5, 15, 40}, blocker);
    e.SetEventProgress(12);
    e.MarkEventEndingSoonPopupSeen();
    e.rewardsStatusTyped()->badgeStatus = Status::FirstBadge;
    Common::KVTDictionaryStorage store;
    store.SaveMyDataWithPrefix(e, "TravelEventsActive_0");
    EXPECT_EQ(store.GetString("TravelEventsActive_0BadgeLevels", "").value_or(""), "5,15,40");
    // Nested keys are joined from the list prefix, then "Reward_", then the field name. The
    // fallback of -1 is no valid status, so reading 1 proves the key was written.
    EXPECT_EQ(store.GetInt("TravelEventsActive_0Reward_BadgeStatus", -1), 1);
    EXPECT_TRUE(store.GetBool("TravelEventsActive_0HasShownEventEndingSoonPopup", false));

    // This instance is given a lookup from id to definition instead of a definition, and the same
    // starting defaults as the saved one had before its start.
    KVTTravelEventInstance loaded([](int id) { return Definition(id); }, {30, {10, 20, 30}});
    store.LoadMyDataWithPrefix(loaded, "TravelEventsActive_0");
    EXPECT_EQ(loaded.GetNumberOfLevelsInEvent(), 40);
    EXPECT_EQ(loaded.badgeLevels(), (std::vector<std::int32_t>{5, 15, 40}));
    EXPECT_EQ(loaded.blockerDefinition.blockerLevelsDistance, 6);
    EXPECT_EQ(loaded.GetEventProgress(), 12);
    EXPECT_TRUE(loaded.HasSeenEventEndingSoonPopup());
    EXPECT_EQ(loaded.rewardsStatusTyped()->badgeStatus, Status::FirstBadge);
    // Resetting progress also clears the popup flag and the earned badge, so nothing of the
    // earlier run carries over.
    loaded.ResetEventProgress();
    EXPECT_FALSE(loaded.HasSeenEventEndingSoonPopup());
    EXPECT_EQ(loaded.rewardsStatusTyped()->badgeStatus, Status::NONE);
}

TEST(TravelRecords, BadgeLevelsLoadDefaultsWhenEmptyAndDropPiecesAtNoLevel) {
    const struct {
        const char* stored;
        std::vector<std::int32_t> levels;
    } cases[] = {{"", {10, 20, 30}},
                 {"10,20,30", {10, 20, 30}},
                 // Pieces that name no level of the 30 are dropped.
                 {"10,,x", {10}},
                 {"0,5,31,-4,30,2147483647", {5, 30}}};
    for (const auto& c : cases) {
        Common::KVTDictionaryStorage store;
        // The level count sets the range the badge levels are checked against, here 1 to 30 with
        // both ends allowed. In the last row 0, 31, -4 and 2147483647 fall outside, leaving 5 and
        // 30.
        store.SetInt("NumberOfNodes", 30);
        store.SetString("BadgeLevels", std::string_view(c.stored));
        KVTTravelEventInstance e([](int id) { return Definition(id); }, {30, {10, 20, 30}});
        Testing::LogCapture log;
        e.LoadMyData(store);
        EXPECT_EQ(e.badgeLevels(), c.levels) << c.stored;
        // The two rows with bad pieces are the ones expected to log. Both report level 0: in
        // "10,,x" the empty piece and the x are read as 0, and the last row holds a literal 0. The
        // size test picks out that last row, the only one that loads two levels.
        const bool dropped = std::string_view(c.stored) == "10,,x" || c.levels.size() == 2;
        EXPECT_EQ(log.All().find("Stored badge level 0 is outside the levels 1 to 30") !=
                      std::string::npos,
                  dropped)
            << c.stored << ": " << log.All();
    }
}

// A damaged save's level count, progress and badge status load within their
// ranges, each with a log line naming its key.
TEST(TravelRecords, StoredCountsProgressAndBadgesOutOfRangeLoadClampedWithALogLine) {
    // The largest 32-bit value checks that clamping copes with the extreme as well as with a value
    // one past the limit.
    constexpr std::int32_t big = std::numeric_limits<std::int32_t>::max();
    struct Stored {
        std::int32_t nodes, progress, badge, archiveProgress;
    };
    // Each damaged row has a single value out of range, so the logged key can be traced to that
    // field. Progress is limited by the row's own level count: 31 of 30 loads as 30. Badge status
    // is held between 0 and 3, so 99 becomes 3 and -2 becomes 0.
    const struct {
        Stored stored;
        Stored loaded;
        const char* logged;  // the key named in the log; null for none
    } cases[] = {
        {{40, 12, 1, 7}, {40, 12, 1, 7}, nullptr},
        {{big, 0, 0, 0}, {TRAVEL_MAX_MAP_NODES, 0, 0, 0}, "\"NumberOfNodes\""},
        {{151, 0, 0, 0}, {150, 0, 0, 0}, "\"NumberOfNodes\""},
        {{150, 0, 0, 0}, {150, 0, 0, 0}, nullptr},
        {{0, 0, 0, 0}, {1, 0, 0, 0}, "\"NumberOfNodes\""},
        {{-5, 0, 0, 0}, {1, 0, 0, 0}, "\"NumberOfNodes\""},
        {{30, 31, 0, 0}, {30, 30, 0, 0}, "\"EventProgress\""},
        {{30, -1, 0, 0}, {30, 0, 0, 0}, "\"EventProgress\""},
        {{30, 0, 99, 0}, {30, 0, 3, 0}, "\"BadgeStatus\""},
        {{30, 0, -2, 0}, {30, 0, 0, 0}, "\"BadgeStatus\""},
        {{30, 0, 0, big}, {30, 0, 0, MAX_STORED_NUMBER_OF_NODES}, "\"EventProgress\""},
        {{30, 0, 0, -1}, {30, 0, 0, 0}, "\"EventProgress\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.logged ? c.logged : "in range");
        Common::KVTDictionaryStorage instanceStore;
        instanceStore.SetInt("NumberOfNodes", c.stored.nodes);
        instanceStore.SetInt("EventProgress", c.stored.progress);
        instanceStore.SetInt("Reward_BadgeStatus", c.stored.badge);
        // The archive uses the same "EventProgress" key as the instance, hence a separate store.
        // No level count is stored beside it, and its progress is capped by
        // MAX_STORED_NUMBER_OF_NODES instead.
        Common::KVTDictionaryStorage archiveStore;
        archiveStore.SetInt("EventProgress", c.stored.archiveProgress);
        // Capture starts before both loads, so a line from either the instance or the archive is
        // seen.
        Testing::LogCapture log;
        KVTTravelEventInstance e([](int id) { return Definition(id); }, {30, {10, 20, 30}});
        e.LoadMyData(instanceStore);
        KVTTravelEventArchive a;
        a.LoadMyData(archiveStore);
        EXPECT_EQ(e.GetNumberOfLevelsInEvent(), c.loaded.nodes);
        EXPECT_EQ(e.GetEventProgress(), c.loaded.progress);
        EXPECT_EQ(e.rewardsStatusTyped()->GetCurrentRewardStatusValue(), c.loaded.badge);
        EXPECT_EQ(a.eventProgress, c.loaded.archiveProgress);
        if (c.logged)
            EXPECT_NE(log.All().find(c.logged), std::string::npos) << log.All();
        else
            EXPECT_EQ(log.All().find("Stored value"), std::string::npos) << log.All();
    }
}

// The date within the year does not matter: 2 January and 20 December 2024 match under id 3, while
// 7 January 2025 does not, and neither does id 4 on the same start date.
TEST(TravelRecords, ArchivesOfOneEventMatchByIdAndYears) {
    KVTTravelEventArchiveCollection c("TravelEvents");
    const auto jan = Archive(3, DateTime(2024, 1, 2), 1, Status::NONE, false);
    const auto dec = Archive(3, DateTime(2024, 12, 20), 1, Status::NONE, false);
    const auto nextYear = Archive(3, DateTime(2025, 1, 7), 1, Status::NONE, false);
    const auto other = Archive(4, DateTime(2024, 1, 2), 1, Status::NONE, false);
    EXPECT_TRUE(c.IsSameEventArchive(*jan, *dec));
    EXPECT_FALSE(c.IsSameEventArchive(*jan, *nextYear));
    EXPECT_FALSE(c.IsSameEventArchive(*jan, *other));
    // The framework's add keeps the one with more progress.
    EXPECT_TRUE(c.AddOrUpdateEventArchive(jan));
    // Equal progress is no improvement, so the add returns false and the stored archive stays.
    EXPECT_FALSE(
        c.AddOrUpdateEventArchive(Archive(3, DateTime(2024, 1, 2), 1, Status::NONE, false)));
    EXPECT_TRUE(
        c.AddOrUpdateEventArchive(Archive(3, DateTime(2024, 1, 2), 5, Status::NONE, false)));
    EXPECT_TRUE(c.AddOrUpdateEventArchive(other));
    // Progress 5 replaced the earlier 1 instead of joining it, and event 4 adds 1, giving 6. Had
    // duplicates been kept, the sum would be higher.
    EXPECT_EQ(c.GetNumDealsCompleted(), 6);
}

// Progress and badge status each take the higher side independently: local 8 with FirstBadge
// against cloud 4 with SecondBadge gives 8 with SecondBadge. The newly earned flag is not a plain
// "or", since a cloud flag that is off clears a local one that is on.
TEST(TravelRecords, ArchiveMergeTakesTheBetterOfEachField) {
    const struct {
        const char* name;
        int localProgress, cloudProgress;
        Status localStatus, cloudStatus;
        bool localNew, cloudNew, cloudCompleted;
        int progress;
        Status status;
        bool newly, completed;
    } cases[] = {
        {"higher badge, less progress", 8, 4, Status::FirstBadge, Status::SecondBadge, true, true,
         false, 8, Status::SecondBadge, true, false},
        {"cloud flag off clears the local one", 8, 4, Status::FirstBadge, Status::FirstBadge, true,
         false, false, 8, Status::FirstBadge, false, false},
        {"more cloud progress takes its flag", 4, 9, Status::NONE, Status::NONE, false, true, false,
         9, Status::NONE, true, false},
        {"completed cloud completes", 4, 4, Status::NONE, Status::NONE, false, false, true, 4,
         Status::NONE, false, true},
    };
    for (const auto& c : cases) {
        auto local = Archive(1, DateTime(2024, 3, 5), c.localProgress, c.localStatus, c.localNew);
        auto cloud = Archive(1, DateTime(2024, 3, 5), c.cloudProgress, c.cloudStatus, c.cloudNew,
                             c.cloudCompleted);
        // The merge changes the local archive in place, so the results are read from it.
        // Completion can come from the cloud even when progress is equal.
        local->MergeNewDataFromCloud(*cloud);
        EXPECT_EQ(local->eventProgress, c.progress) << c.name;
        EXPECT_EQ(local->rewardsStatusTyped()->badgeStatus, c.status) << c.name;
        EXPECT_EQ(local->rewardsStatusTyped()->newlyEarnedBadge, c.newly) << c.name;
        EXPECT_EQ(local->eventCompleted(), c.completed) << c.name;
    }
}

TEST(TravelRecords, CollectionMergeFoldsMatchesAndAppendsTheRest) {
    KVTTravelEventArchiveCollection local("TravelEvents");
    local.AddOrUpdateEventArchive(Archive(1, DateTime(2024, 3, 5), 3, Status::NONE, false));
    KVTTravelEventArchiveCollection cloud("TravelEvents");
    cloud.AddOrUpdateEventArchive(Archive(1, DateTime(2024, 3, 5), 7, Status::FirstBadge, true));
    cloud.AddOrUpdateEventArchive(Archive(2, DateTime(2024, 3, 12), 2, Status::NONE, false));
    // The merge takes stored data, not a collection, so the cloud side is saved first. The
    // previous data stays empty.
    Common::KVTDictionaryStorage cloudData, previous;
    cloud.SaveMyData(cloudData);
    EXPECT_EQ(cloudData.GetInt("TravelEventsNumArchives", 0), 2);
    EXPECT_EQ(cloudData.GetInt("TravelEventsArchive_0EventProgress", 0), 7);
    // Archives keep their reward under "Rewards_", while an instance uses "Reward_". The two
    // spellings are part of the saved format, and changing either would stop existing saves from
    // being read.
    EXPECT_EQ(cloudData.GetInt("TravelEventsArchive_0Rewards_BadgeStatus", 0), 1);
    local.MergeNewDataFromCloud(cloudData, previous);
    // Event 1 is in both collections and is folded into its existing place. Event 2 is only in the
    // cloud and is appended, so the completed deals are 7 + 2 = 9.
    ASSERT_EQ(local.GetEventArchivesTyped().size(), 2u);
    EXPECT_EQ(local.GetEventArchivesTyped()[0]->eventProgress, 7);
    EXPECT_EQ(local.GetNumDealsCompleted(), 9);
    EXPECT_EQ(local.GetNumRewardsEarned(), 1);
}

TEST(TravelRecords, BadgePicturesAndColoursByStatus) {
    const auto d = Definition(1);
    const auto& assets = d->travelEventAssets();
    for (Status s : {Status::NONE, Status::FirstBadge, Status::SecondBadge})
        EXPECT_EQ(assets.GetBadgeSpriteForStatus(s), "badge_grey");
    // Only the last badge shows the coloured picture; the statuses before it stay grey.
    EXPECT_EQ(assets.GetBadgeSpriteForStatus(Status::ThirdBadge), "badge");
    KVTTravelEventAssets noGrey = assets;
    noGrey._grayscaleBadgeSprite.clear();
    // Without a grey picture the coloured one is used, even when no badge is earned.
    EXPECT_EQ(noGrey.GetBadgeSpriteForStatus(Status::NONE), "badge");
    EXPECT_EQ(assets.eventHubLockedOverlay(), assets.eventHubIconShadow());
    EXPECT_THROW(assets.GetEventHubBarIcon(0), std::logic_error);

    KVTTravelEventsSagaMapBadgeNodeConfig config;
    TravelEventsSagaMapBadgeConfig first;
    first.badgeStatus = Status::FirstBadge;
    first.mapBadgeBorderSprite = "border1";
    first.badgeColor = Engine::Color(1, 0, 0, 1);
    first.badgeRecolorMode = BadgeRecolorMode::RecolorLocked;
    first.shouldRecolorBorder = true;
    config.sagaMapBadgeConfigs.push_back(first);
    KVT::Testing::LogCapture log{KVT::Testing::LogCapture::ErrorText::WithoutPrefix};
    // Only FirstBadge is configured. An unconfigured status logs an error but still gets the
    // configured border, so the map has something to draw.
    EXPECT_EQ(config.GetBadgeBorderSpriteForStatus(Status::SecondBadge), "border1");
    EXPECT_TRUE(log.Contains("Badge Config could not be found for badge status: SecondBadge."));
    // Under RecolorLocked the configured red applies when the second argument is true, and white
    // when it is false. A status with no configuration is white even with true.
    EXPECT_EQ(config.GetBadgeColorForStatus(Status::FirstBadge, true), Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(config.GetBadgeColorForStatus(Status::FirstBadge, false), Engine::Color(1, 1, 1, 1));
    EXPECT_EQ(config.GetBadgeColorForStatus(Status::SecondBadge, true), Engine::Color(1, 1, 1, 1));

    // The reward definition reads the node configuration for travel statuses only.
    KVTTravelEventBadgeRewardDefinition reward;
    // The configuration is captured by reference, so it must outlive the reward definition that
    // calls this.
    reward.badgeNodeConfig = [&config] { return &config; };
    KVTTravelEventRewardsStatus status;
    status.badgeStatus = Status::FirstBadge;
    EXPECT_EQ(reward.GetBadgeSprite(d.get(), &status), "badge_grey");
    EXPECT_EQ(reward.GetBadgeBorderSprite(d.get(), &status), "border1");
    EXPECT_EQ(reward.GetBadgeBorderColor(d.get(), &status), Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(reward.GetBadgeSprite(d.get(), nullptr), "");
}

TEST(TravelRecords, DealObjectiveEqualityAndCodec) {
    KVTTravelEventDealObjective a(12, 3, "[1,2,3]");
    EXPECT_EQ(a.name, "Goal ID: 3, Deal #12");
    // The solution text counts in equality: the same deal and goal with a shorter solution is a
    // different objective.
    EXPECT_FALSE(a.Equals(KVTTravelEventDealObjective(12, 3, "[1,2]")));
    EXPECT_TRUE(a.Equals(KVTTravelEventDealObjective(12, 3, "[1,2,3]")));

    KVTTravelEventDealObjective b = a;
    EXPECT_TRUE(b.CompressSolutionString());
    const std::string compressed = b.solutionStringValue;
    // A second compression returns false and leaves the text alone. Compressing twice would leave
    // text that a single decompression could not restore.
    EXPECT_FALSE(b.CompressSolutionString());
    EXPECT_EQ(b.solutionStringValue, compressed);
    // A copy of a compressed objective holds the plain text.
    const KVTTravelEventDealObjective copy = b;
    // Copying unpacks the copy only. The source stays compressed, which is why decompressing it
    // below still returns true.
    EXPECT_FALSE(copy.isSolutionStringCompressed);
    EXPECT_EQ(copy.solutionStringValue, "[1,2,3]");
    EXPECT_TRUE(b.DecompressSolutionString());
    EXPECT_EQ(b.solutionStringValue, "[1,2,3]");
    EXPECT_FALSE(b.DecompressSolutionString());
}

TEST(TravelRecords, CodecRefusesBadInputWithinItsBound) {
    KVT::Testing::LogCapture log;
    // The refusals cover each stage in turn: text that is not base64, valid base64 that is not
    // gzip, and a valid stream whose output is too long.
    EXPECT_FALSE(DecompressSolutionText("not base64 !!"));
    EXPECT_FALSE(DecompressSolutionText(Platform::Base64Encode("plain, not gzip")));
    // A small stream that inflates past the bound.
    const std::string big(MAX_SOLUTION_BYTES + 1, 'a');
    // One byte over the limit is enough for refusal. Repeated letters compress to very little, so
    // the bound has to apply to the inflated size, not to the input.
    EXPECT_FALSE(DecompressSolutionText(CompressSolutionText(big)));
    EXPECT_EQ(DecompressSolutionText(CompressSolutionText("x")).value_or(""), "x");
    // Each of the three refusals logs one error, and the successful round trip logs none.
    EXPECT_EQ(log.errors.size(), 3u);

    // A refused text leaves the objective as it was.
    KVTTravelEventDealObjective o(1, 1, "garbage");
    // The flag is set by hand so that decompression is really attempted. Without it the call would
    // return false just because the text is not marked as compressed, and the codec's refusal
    // would go untested.
    o.isSolutionStringCompressed = true;
    EXPECT_FALSE(o.DecompressSolutionString());
    EXPECT_TRUE(o.isSolutionStringCompressed);
    EXPECT_EQ(o.solutionStringValue, "garbage");
}

}  // namespace
}  // namespace KVT::Events::Travel
