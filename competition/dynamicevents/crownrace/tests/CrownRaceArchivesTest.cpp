/*
 * Checks the rules for a race's standings, its saved field, merges with cloud data and the history
 * statistics. The Field fixture generates a race with the player in slot 0 and rivals in slots 1
 * to 14; its tests set up crowns or other state by slot, then sort, save, load or merge and look
 * at the result. Slots stay fixed while ranks move, so rivals are addressed by slot. The
 * completed-race and ordinal tests build their own input.
 */
#include <gtest/gtest.h>

#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionCompletedArchive.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionEventDefinition.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionGameAccess.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionProgressArchive.h"
#include "foundations/storage/KVTDictionaryStorage.h"

namespace TBX::DynamicEvent::PodiumCompetition {
namespace {

using KVT::Common::KVTDictionaryStorage;
using KVT::System::DateTime;
using Archive = TBXPodiumCompetitionProgressArchive;
using Bot = TBXPodiumCompetitionParticipantBot;

const DateTime kStart(2026, 6, 15, 0, 0, 0);

struct Field : ::testing::Test {
    // Members are destroyed in reverse order, so the archive goes before the access it points to,
    // and the access before this random source. The fixed seed repeats the same draws on each run.
    KVT::Common::KVTRandom random{7};
    TBXPodiumCompetitionGameAccess access;
    Archive archive;
    void SetUp() override {
        access.random = &random;
        archive.access = &access;
        archive.GenerateParticipants(kStart, defaultScoreRanges());
    }
    // The cast is unchecked, so slot must be 1 to 14; slot 0 holds the player, who is not a Bot.
    Bot& BotAt(std::size_t slot) { return static_cast<Bot&>(*archive.participants[slot]); }
    // Changes the counts only; ranks stay until something sorts. The player's count sits on the
    // archive itself, the list fills slots from 1 and the rest become 0: SetCrowns(40, {40, 40,
    // 90}) gives slots 1 and 2 40 crowns, slot 3 90 and slots 4 to 14 none.
    void SetCrowns(int human, std::initializer_list<int> bots) {
        archive.collectionAmount = human;
        std::size_t slot = 1;
        for (int crowns : bots) BotAt(slot++).collectionAmount = crowns;
        for (; slot < archive.participants.size(); ++slot) BotAt(slot).collectionAmount = 0;
    }
};

TEST_F(Field, TheFieldIsThePlayerAndFourteenRivalsWithTheFirstBotsTrackerLast) {
    ASSERT_EQ(archive.participants.size(), 15u);
    EXPECT_TRUE(archive.participants[0]->IsHuman());
    EXPECT_EQ(archive.GetHumanParticipant(), archive.participants[0].get());
    EXPECT_EQ(archive.botRangeMaximum, 2500);  // no statistics: average 0
    // Slot 13 holds bot number 14's tracker, slot 14 bot number 1's (the lowest band).
    EXPECT_LT(BotAt(14).scoreTracker->scoreTarget, 2500 / 3 + 1);
    for (const auto& p : archive.participants) EXPECT_GE(p->rank, 1);
}

TEST_F(Field, StandingsPutMoreCrownsFirstAndBreakTiesByThePlayerAndTitles) {
    // A tie at zero puts every rival ahead of the player.
    SetCrowns(0, {});
    archive.GetSortedParticipants(true);
    EXPECT_EQ(archive.GetHumanParticipant()->rank, 15);
    // A tie at a positive count puts the player ahead of the tied rivals.
    SetCrowns(40, {40, 40, 90});
    archive.GetSortedParticipants(true);
    // The 90 crowns lead, then the player's 40 goes before the same count in slots 1 and 2, which
    // gives rank 2.
    EXPECT_EQ(BotAt(3).rank, 1);
    EXPECT_EQ(archive.GetHumanParticipant()->rank, 2);
    // Tied rivals go by their title text.
    BotAt(1).titleData = KVT::Progression::KVTTitleData{1, 1, "Zebra", "Zebra"};
    BotAt(2).titleData = KVT::Progression::KVTTitleData{2, 1, "Apple", "Apple"};
    archive.GetSortedParticipants(true);
    // The title decides here, as slot order would put slot 1 first.
    EXPECT_LT(BotAt(2).rank, BotAt(1).rank);
    // Without alwaysSort the ranks stay as last set.
    SetCrowns(0, {});
    archive.GetSortedParticipants(false);
    // A sort would now put the player at 15, so rank 2 shows that none ran, while the highest bot
    // score reads the new counts.
    EXPECT_EQ(archive.GetHumanParticipant()->rank, 2);
    EXPECT_EQ(archive.GetHighestBotScore(), 0);
}

TEST_F(Field, TheBannerGetsThePlayerWithItsNeighbours) {
    SetCrowns(100, {});  // first
    // No sort follows SetCrowns here, so the call has to rank the field itself. At either end the
    // window of three shifts rather than shrinks: the player is entry 0 when first, 1 in between
    // and 2 when last.
    auto three = archive.GetParticipantsAdjacentToHuman();
    ASSERT_EQ(three.size(), 3u);
    EXPECT_TRUE(three[0]->IsHuman());
    SetCrowns(0, {});  // last
    three = archive.GetParticipantsAdjacentToHuman();
    EXPECT_TRUE(three[2]->IsHuman());
    SetCrowns(50, {100, 100, 100, 20});
    three = archive.GetParticipantsAdjacentToHuman();
    EXPECT_TRUE(three[1]->IsHuman());
    EXPECT_EQ(three[1]->rank, 4);
    // This test records no viewed rank, and the index is then the last of the fifteen stands,
    // counted from 0.
    EXPECT_EQ(archive.GetHumanParticipant()->GetLastScreenViewedRankStandIndex(), 14);
}

TEST_F(Field, SaveAndLoadKeepTheFieldAndItsSlots) {
    SetCrowns(33, {10, 20, 30});
    archive.hasShownStartPopup = true;
    archive.GetHumanParticipant()->lastCollectionIncrement = 3;
    archive.GetSortedParticipants(true);
    KVTDictionaryStorage store;
    archive.SaveMyData(store);
    // The mark under a slot's key tells who sits there, H for the player and B for a rival. The
    // slot's other values add a suffix to that key, as in P_3TRACK_TARGET.
    EXPECT_EQ(store.GetString("P_0", "").value(), "H");
    EXPECT_EQ(store.GetString("P_14", "").value(), "B");
    EXPECT_TRUE(store.HasKey("P_3TRACK_TARGET"));

    Archive loaded;
    loaded.access = &access;
    loaded.LoadMyData(store);
    ASSERT_TRUE(loaded.HasCompleteField());
    EXPECT_TRUE(loaded.hasShownStartPopup);
    EXPECT_EQ(loaded.collectionAmount, 33);
    EXPECT_EQ(loaded.GetHumanParticipant()->lastCollectionIncrement, 3);
    EXPECT_EQ(static_cast<Bot&>(*loaded.participants[3]).collectionAmount, 30);
    EXPECT_EQ(static_cast<Bot&>(*loaded.participants[3]).scoreTracker->scoreTarget,
              BotAt(3).scoreTracker->scoreTarget);
    EXPECT_EQ(loaded.GetHumanParticipant()->rank, archive.GetHumanParticipant()->rank);
}

TEST_F(Field, ADamagedFieldLoadsEmpty) {
    // Loading is all or nothing: one bad slot mark empties the whole field, and the player lookup
    // then gives null. X is neither known mark; H is one, but not for a rival's slot.
    for (const auto& damage :
         {std::pair<const char*, const char*>{"P_7", "X"}, {"P_7", "H"}, {"P_14", ""}}) {
        KVTDictionaryStorage store;
        archive.SaveMyData(store);
        store.SetString(damage.first, std::string(damage.second));
        Archive loaded;
        loaded.LoadMyData(store);
        EXPECT_FALSE(loaded.HasCompleteField()) << damage.first;
        EXPECT_TRUE(loaded.participants.empty());
        EXPECT_EQ(loaded.GetHumanParticipant(), nullptr);
    }
}

TEST_F(Field, CrownMergeAddsTheCloudsNewCrowns) {
    struct Case {
        int local, cloud;
        std::optional<int> previous;
        int merged;
    };
    // The cloud's gain since the previous copy is added to the local count: 30 + (25 - 20) = 35.
    // Without a previous copy its full count is the gain, 30 + 25 = 55. In the last case the cloud
    // fell from 45 to 40, so nothing is gained, yet the result does not drop below the cloud's 40.
    for (const Case& c :
         {Case{30, 25, 20, 35}, Case{30, 25, std::nullopt, 55}, Case{5, 40, 45, 40}}) {
        Archive local, cloud, previous;
        local.collectionAmount = c.local;
        cloud.collectionAmount = c.cloud;
        if (c.previous) previous.collectionAmount = *c.previous;
        local.MergeNewDataFromCloud(cloud, c.previous ? &previous : nullptr);
        EXPECT_EQ(local.collectionAmount, c.merged);
    }
}

TEST_F(Field, FieldMergeKeepsLocalRivalsThatMatchAndTakesChangedOnes) {
    Archive cloud;
    cloud.access = &access;
    KVTDictionaryStorage store;
    archive.SaveMyData(store);
    cloud.LoadMyData(store);
    // Both sides come from the same save, so their trackers match until slot 5's target is
    // changed. Slot 2 differs in crowns alone.
    static_cast<Bot&>(*cloud.participants[2]).collectionAmount = 500;
    static_cast<Bot&>(*cloud.participants[5]).scoreTracker->scoreTarget += 1;  // another tracker
    // Set after the save, so the cloud's rival does not carry it; a 4 after the merge was taken
    // over from the local rival.
    BotAt(5).lastScreenViewedRank = 4;
    const auto* localTwo = archive.participants[2].get();
    archive.MergeNewDataFromCloud(cloud, nullptr);
    // A matching rival stays the same object and takes the cloud's crowns, while slot 5 now shares
    // the cloud archive's object.
    EXPECT_EQ(archive.participants[2].get(), localTwo);
    EXPECT_EQ(BotAt(2).collectionAmount, 500);
    EXPECT_EQ(archive.participants[5].get(), cloud.participants[5].get());
    EXPECT_EQ(BotAt(5).lastScreenViewedRank, 4);
}

TEST(CrownRaceCompleted, PlacementMergeTakesTheBetterRecordedPlace) {
    struct Case {
        int local, cloud, merged;
    };
    // A place of -1 means none recorded and loses to a real one, so a plain minimum would fail for
    // {-1, 4}. Between two real places the smaller wins.
    for (const Case& c : {Case{-1, 4, 4}, Case{4, 2, 2}, Case{2, 4, 2}, Case{4, -1, 4}}) {
        TBXPodiumCompetitionCompletedArchive local, cloud;
        local.finalPlacement = c.local;
        cloud.finalPlacement = c.cloud;
        local.collectionAmount = 3;
        cloud.collectionAmount = 9;
        local.MergeNewDataFromCloud(cloud);
        EXPECT_EQ(local.finalPlacement, c.merged) << c.local << " " << c.cloud;
        // The crowns of a finished race are not added up, which would give 12.
        EXPECT_EQ(local.collectionAmount, 9);
    }
}

std::vector<std::string> StatValues(std::initializer_list<int> placements) {
    TBXPodiumCompetitionHistoricArchive history(nullptr);
    int day = 0;
    for (int placement : placements) {
        // day is raised here, so the crowns below use the new value: 10 for the first race, 20 for
        // the second. The start times lie a week apart, so no two races share one.
        auto race =
            std::make_shared<TBXPodiumCompetitionCompletedArchive>(kStart.AddDays(7 * day++));
        race->finalPlacement = placement;
        race->collectionAmount = 10 * day;
        history.Put(race);
    }
    std::vector<std::string> values;
    for (const auto& line : history.GetStatList()) values.push_back(line.value);
    return values;
}

TEST(CrownRaceCompleted, StatisticsCountPodiumsStreaksAndMedals) {
    using V = std::vector<std::string>;
    // The values are races, podiums with their share, longest podium streak, first, second and
    // third places, and most crowns in a race. The streak of 3 is the 1, 3, 1 after the fifth
    // place; 50 is the last race's count, not the sum of 150.
    EXPECT_EQ(StatValues({2, 5, 1, 3, 1}), (V{"5", "4 (80%)", "3", "2", "1", "1", "50"}));
    EXPECT_EQ(StatValues({7, 8, 9}), (V{"3", "0 (0%)", "0", "0", "0", "0", "30"}));
    EXPECT_EQ(StatValues({}), (V{"0", "0 (0%)", "0", "0", "0", "0", "0"}));
    // No recorded placement counts as a bronze podium.
    EXPECT_EQ(StatValues({-1}), (V{"1", "1 (100%)", "1", "0", "0", "1", "10"}));
}

TEST(CrownRaceOrdinals, KeysFirstThenEnglishSuffixes) {
    EXPECT_EQ(TBXPodiumCompetitionEventDefinition::GetRankOrdinalString(1), "1st");
    EXPECT_EQ(TBXPodiumCompetitionEventDefinition::GetRankOrdinalString(12), "12th");
    // The last two digits come before the last one: 111 to 113 take "th" although they end in 1, 2
    // and 3, while 101 takes "st".
    const std::pair<int, const char*> fallback[] = {{16, "16th"},   {21, "21st"},   {22, "22nd"},
                                                    {23, "23rd"},   {111, "111th"}, {112, "112th"},
                                                    {113, "113th"}, {101, "101st"}};
    for (const auto& [rank, text] : fallback)
        EXPECT_EQ(TBXPodiumCompetitionEventDefinition::GetRankOrdinalString(rank), text);
}

}  // namespace
}  // namespace TBX::DynamicEvent::PodiumCompetition
