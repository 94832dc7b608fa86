// Cans, tiers and the garden through the manager: the award of a won deal,
// spending and engagement, completing gardens tier by tier, the play
// button's text, the archives' counts, and the event's badge numbers.
#include <gtest/gtest.h>

#include "events/royalgarden/KVTRoyalGardenEventRewardsStatus.h"
#include "events/royalgarden/KVTRoyalGardenMiniGame.h"
#include "events/royalgarden/tests/RoyalGardenFixture.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "meta/minigames/KVTMiniGameManager.h"

namespace KVT::Events::RoyalGarden::Testing {
namespace {

using Deal = Common::KVTDealBase::Type;

// Loading and saving do nothing, so no mini-game state passes through storage. The tests that open
// the garden screen create one first and keep it until they end.
class TestMiniGameManager : public MiniGames::KVTMiniGameManager {
public:
    void LoadMyData(Common::KVTIStorageReader&) override {}
    void SaveMyData(Common::KVTIStorageWriter&) override {}
};

class GardenCansAndTiersTest : public RoyalGardenFixture {
protected:
    // Waters every cell of the active garden.
    static void WaterAll(KVTRoyalGardenEventsManager& m) {
        // This changes the manager's live board directly and covers cells without a piece too. It
        // reports no win, so a test has to call OnBoardWonImmediate itself.
        auto& b = *m.gardenGameData();
        b.revealedSpots.FillArrayWithValue(true);
    }
};

TEST_F(GardenCansAndTiersTest, AWonDealGivesTheDealsCansTwiceAllPending) {
    auto& m = Started();
    deal.emplace(Deal::Random);
    EXPECT_EQ(m.GetWateringCansAwardedForDeal(nullptr), 3);  // any deal
    m.OnDealComplete();
    // The event starts with 5 cans, and the deal's 3 are given twice: 5 + 2 * 3 = 11. Only the 6
    // new ones are pending.
    EXPECT_EQ(m.GetCurrentWateringCanCount(), 11);
    EXPECT_EQ(m.NumberOfAwardedWateringCansPending(), 6);
    EXPECT_TRUE(m.IsAwardedWateringCansPending());
    m.ClearWateringCansPendingNotification();
    EXPECT_FALSE(m.IsAwardedWateringCansPending());
    manager->activeEvents.clear();
    m.OnDealComplete();  // no event: nothing
    EXPECT_EQ(m.GetNumExtraWateringCansToAward(), 0);
}

TEST_F(GardenCansAndTiersTest, EventDealsAreTheKindsOwnDealTypes) {
    auto& m = Started();
    struct Case {
        Deal type;
        bool eventDeal;
    };
    for (const Case c :
         {Case{Deal::Random, true}, Case{Deal::Winning, true}, Case{Deal::Daily, true},
          Case{Deal::Tutorial, true}, Case{Deal::Numbered, true}, Case{Deal::Multi, false},
          Case{Deal::WeeklyEvent, false}}) {
        // Replaces the current deal, which IsPlayingEventDeal then reads; Multi and WeeklyEvent
        // are the two kinds here that do not count.
        deal.emplace(c.type);
        EXPECT_EQ(m.IsPlayingEventDeal(), c.eventDeal) << static_cast<int>(c.type);
    }
}

TEST_F(GardenCansAndTiersTest, SpendingResetsThePromptSuppressionOnceEightCansWereEarned) {
    hub.emplace();
    hub->reducedPopups = true;  // engagement is tracked
    auto& m = Started();
    m.suppression()->SetDoNotShowEventPromptsChecked(true);
    m.OnWateringCanSpent();  // 5 cans earned: not yet
    EXPECT_TRUE(m.suppression()->doNotShowEventPromptsChecked());
    // Brings the cans earned to 5 + 3 = 8. The suppression is lifted by the next spending.
    m.AddWateringCans(3);
    m.OnWateringCanSpent();
    EXPECT_FALSE(m.suppression()->doNotShowEventPromptsChecked());
    // Both spendings count, including the first one, which came too early to lift the suppression.
    EXPECT_EQ(m.activeEvent()->totalCansUsedCurrentEvent, 2);
    EXPECT_EQ(m.activeEvent()->cansUsedCurrentTier, 2);
    EXPECT_FALSE(m.IsUserEngagedInEvent());  // engagement needs 8 used
}

TEST_F(GardenCansAndTiersTest, GardensCompleteTierByTierUntilTheEventIsComplete) {
    hub.emplace();
    auto& m = Started();
    TestMiniGameManager minigames;
    EXPECT_TRUE(m.gardenGameData()->AreAllPiecesRevealed());  // an empty board
    // Showing the screen is what puts a real garden on the board, so the size and validity checks
    // have to come after it.
    m.ShowRoyalGardenScreen("EventHub");
    EXPECT_TRUE(m.IsRoyalGardenGameInProgress());
    EXPECT_TRUE(m.gardenGameData()->IsValid());
    EXPECT_EQ(m.gardenGameData()->gridWidth, 6);  // the first tier's size
    EXPECT_EQ(EventNames().back(), "ViewedRoyalGardenScreen");
    EXPECT_EQ(analytics.events.back().parameters.at("parameter_screen_entry_point"), "EventHub");
    // Each pass finishes one garden in two steps. OnBoardWonImmediate already records the status
    // and sends the analytics event, and after OnBoardWonAnimationComplete the next pass can water
    // the following garden.
    for (int tier = 0; tier < 3; ++tier) {
        EXPECT_EQ(m.currentTierIndex(), tier);
        m.activeEvent()->cansUsedCurrentTier = 4;
        WaterAll(m);
        // The text changes as soon as the pieces are revealed, before the win has been recorded.
        EXPECT_EQ(m.GetGardenUIPlayButtonText(), "<PUZZLE_EVENTS_COLLECT>");
        m.OnBoardWonImmediate();
        // Tiers count from 0 while the status counts finished gardens, so finishing tier 0 gives
        // status 1, the first garden.
        EXPECT_EQ(m.activeEvent()->gardenStatus(),
                  static_cast<KVTRoyalGardenEventGardenStatus>(tier + 1));
        EXPECT_EQ(analytics.events.back().name, "CompletedRoyalGardenTier");
        EXPECT_EQ(
            analytics.events.back().parameters.at("parameter_royal_garden_currency_used_per_tier"),
            "4");
        m.OnBoardWonAnimationComplete();
    }
    EXPECT_TRUE(m.completedAllTiers());
    EXPECT_TRUE(m.activeEvent()->IsEventCompleted());
    EXPECT_FLOAT_EQ(m.activeEvent()->GetEventProgressPercentage(), 1.0f);
    EXPECT_EQ(m.activeEvent()->completedGardensGameData.size(), 3u);
    EXPECT_EQ(m.activeEvent()->completedGardensGameData[1]->gridWidth, 4);  // the level tier
    EXPECT_EQ(m.activeEvent()->GetCurrentGardenData(), m.gardenGameData());
    // The two badges part ways at the end: the hub's is 0, while the playfield button still shows
    // 5, as many as the starting cans, which this test does not spend.
    EXPECT_EQ(m.activeEvent()->GetEventHubBadgeNumber(), 0);
    EXPECT_EQ(m.activeEvent()->GetPlayfieldButtonBadgeNumber(), 5);
    EXPECT_EQ(m.GetNumGardensCompleted(), 3);
    // Gardens are added up, but rewards count once for an event, so three gardens give one reward.
    EXPECT_EQ(m.GetNumRewardsEarned(), 1);
    m.OnTierCompleted();  // nothing beyond the last tier
    // The index rests at 3, one past the last tier's index of 2, and a further completion must not
    // move it.
    EXPECT_EQ(m.currentTierIndex(), 3);
    m.DismissRoyalGardenScreen(true);
    EXPECT_FALSE(m.IsRoyalGardenGameInProgress());
    EXPECT_EQ(hub->calls.back(), "show hub instantly");
}

TEST_F(GardenCansAndTiersTest, ThePlayButtonReadsCollectThenContinueThenNewDeal) {
    auto& m = Started();
    m.PrepareToShow();
    deal.emplace(Deal::Random);
    gameInProgress = true;
    // The deal stays set for both checks and no garden is waiting to be collected, so the
    // game-in-progress flag alone switches the text.
    EXPECT_EQ(m.GetGardenUIPlayButtonText(), "<CONTINUE>");
    gameInProgress = false;
    EXPECT_EQ(m.GetGardenUIPlayButtonText(), "<NEW_DEAL>");
}

TEST_F(GardenCansAndTiersTest, ArchivesOfTheSameDefinitionAndYearsAreOneEventRankedByGardens) {
    auto& m = Started();
    auto& archives = *m.royalGardenEventArchiveCollection();
    // Progress and garden status are passed separately so that a case can have a high tier index
    // and still no finished garden.
    auto make = [&](DateTime start, KVTRoyalGardenEventGardenStatus status, int progress) {
        auto e = std::make_shared<KVTRoyalGardenEventInstance>(definitions->eventDefinitions[0]);
        e->SetEventStartTime(start);
        e->SetEventEndTime(start.AddDays(7));
        e->currentTierIndex = progress;
        e->rewardsStatus()->gardenStatus = status;
        auto a = archives.CreatEventArchive();
        a->SetDataTyped(*e);
        return a;
    };
    using G = KVTRoyalGardenEventGardenStatus;
    // The result is true when the archive was added or replaced an older one, and false when the
    // stored one was kept.
    EXPECT_TRUE(archives.AddOrUpdateEventArchive(make(DateTime(2026, 3, 2), G::FirstGarden, 1)));
    // Other times in the same years: the same event; fewer gardens do not replace it.
    EXPECT_FALSE(archives.AddOrUpdateEventArchive(make(DateTime(2026, 4, 6), G::NONE, 3)));
    // Three gardens beat the stored one, so the entry is replaced and the list still holds a
    // single event. The refused archive before it also had progress 3, which shows that the status
    // decides and not the tier index.
    EXPECT_TRUE(archives.AddOrUpdateEventArchive(make(DateTime(2026, 4, 6), G::ThirdGarden, 3)));
    EXPECT_EQ(archives.GetEventArchivesTyped().size(), 1u);
    EXPECT_EQ(archives.GetNumGardensCompleted(), 3);
    // Another year makes this a separate event, so the totals become 3 + 2 = 5 gardens and one
    // reward for each of the two events.
    EXPECT_TRUE(archives.AddOrUpdateEventArchive(make(DateTime(2027, 3, 1), G::SecondGarden, 2)));
    EXPECT_EQ(m.GetNumGardensCompleted(), 5);
    EXPECT_EQ(m.GetNumRewardsEarned(), 2);
}

TEST_F(GardenCansAndTiersTest, AnExpiringEventIsArchivedWithItsTierAndClosesTheGarden) {
    hub.emplace();
    auto& m = Started();
    TestMiniGameManager minigames;
    m.ShowRoyalGardenScreen("EventHub");
    WaterAll(m);
    // The animation's completion is left out on purpose: a garden won just before the event ends
    // must reach the archive without it.
    m.OnBoardWonImmediate();
    // One second past midnight on 15 June, seven days after the event's start on 8 June, so this
    // tick finds the event over.
    Tick(m, DateTime(2026, 6, 15, 0, 0, 1));
    EXPECT_FALSE(m.IsRoyalGardenGameInProgress());
    EXPECT_EQ(calls.back(), "after game UI");
    const auto& list = m.royalGardenEventArchiveCollection()->GetEventArchivesTyped();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->eventProgress, 1);
    EXPECT_EQ(list[0]->rewardsStatusTyped()->gardenStatus,
              KVTRoyalGardenEventGardenStatus::FirstGarden);
}

TEST_F(GardenCansAndTiersTest, PlayerDataNamesTheActiveEvent) {
    auto& m = Started();
    std::map<std::string, std::string, std::less<>> data;
    m.PopulatePlayerData(data);
    EXPECT_EQ(data.at("parameter_royal_garden_start_date"), "2026-06-08");
    // The tier is reported counting from 1, so index 0 reads "1", and the values are all text. The
    // 5 earned are the starting cans.
    EXPECT_EQ(data.at("parameter_royal_garden_tier"), "1");
    EXPECT_EQ(data.at("stat_royal_garden_currency_earned"), "5");
}

// The status's stored keys are what earlier saves hold: the garden status as
// an integer and the unseen-badge mark; no status means no reward.
TEST(GardenRewardsStatus, StoresItsGardenStatusAndUnseenMarkUnderTheirKeys) {
    KVTRoyalGardenEventRewardsStatus status;
    EXPECT_FALSE(status.IsRewardEarned());
    status.gardenStatus = KVTRoyalGardenEventGardenStatus::ThirdGarden;
    status.SetNewlyEarned(true);
    Common::KVTDictionaryStorage store;
    status.SaveMyData(store);
    EXPECT_EQ(store.GetInt("GardenStatus", 0), 3);
    EXPECT_TRUE(store.GetBool("NewlyEarnedBadge", false));
    // A fresh status starts without a reward, so the values checked below can only come from the
    // store.
    KVTRoyalGardenEventRewardsStatus loaded;
    loaded.LoadMyData(store);
    EXPECT_TRUE(loaded.IsRewardEarned());
    EXPECT_TRUE(loaded.IsNewlyEarned());
    EXPECT_EQ(loaded.GetCurrentRewardStatusValue(), 3);
}

// A damaged save's garden status beyond the gardens loads as the nearest one,
// with a log line.
TEST(GardenRewardsStatus, AStoredStatusBeyondTheGardensLoadsAsTheNearestWithALogLine) {
    // 4 is the first value past the third garden and the next is the largest 32-bit integer; both
    // come down to 3, while -1 comes up to 0.
    const struct { std::int32_t stored, loaded; } cases[] = {{4, 3}, {2147483647, 3}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Common::KVTDictionaryStorage store;
        store.SetInt("GardenStatus", c.stored);
        // Created anew in each pass and before the load, so a line logged for an earlier case
        // cannot satisfy the check on the key's name.
        KVT::Testing::LogCapture log;
        KVTRoyalGardenEventRewardsStatus loaded;
        loaded.LoadMyData(store);
        EXPECT_EQ(loaded.GetCurrentRewardStatusValue(), c.loaded);
        EXPECT_NE(log.All().find("\"GardenStatus\""), std::string::npos) << log.All();
    }
}

}  // namespace
}  // namespace KVT::Events::RoyalGarden::Testing
