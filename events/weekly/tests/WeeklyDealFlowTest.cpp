// The deal flow of the weekly events: the objective index by week, the
// remote replacement, retry then ease, the win and the saga map's nodes.
#include "events/framework/tests/EventFrameworkFixture.h"
#include "events/framework/tests/FlippingGame.h"
#include "events/weekly/tests/WeeklyFixture.h"
#include "game/base/KVTCard.h"
#include "game/base/data/KVTCardVocabulary.h"
#include "game/base/services/KVTIGameLogicBase.h"
#include "game/base/services/KVTIGameManagerBase.h"
#include "game/base/tests/recorders/RecordingUIManager.h"

namespace KVT::Events::WeeklyTesting {
namespace {

// MakeData gives entry i of the catalogue the value i, so these tests read a level's catalogue
// index straight from its statValue.
class WeeklyDealFlow : public WeeklyFixture {
protected:
    // The catalogue entries of the event starting on `sunday`.
    std::vector<int> LevelsOfWeek(DateTime sunday) {
        // The manager takes the event's week from its next refresh, seven days after the starting
        // Sunday, so moving this one field moves the week; the clock stays where it is.
        manager.nextEventRefreshTime = sunday.AddDays(7);
        std::vector<int> entries;
        for (int i = 0; i < 10; ++i) entries.push_back(manager.GetDealObjective(i)->statValue);
        return entries;
    }
    static std::vector<int> Range(int from) {
        std::vector<int> r;
        for (int i = 0; i < 10; ++i) r.push_back(from + i);
        return r;
    }
    Events::Testing::TestDeal weeklyDeal{Common::KVTDealBase::Type::WeeklyEvent};
};

// A week owns ten consecutive entries: the first Sunday of a year has index 0, and 11 February
// 2024, the sixth Sunday, has index 5 and so starts at entry 50.
TEST_F(WeeklyDealFlow, EachWeekReadsItsStretchOfTheCatalogue) {
    Begin();
    EXPECT_EQ(LevelsOfWeek(DateTime(2022, 1, 2)), Range(0));    // week 0 of 2022
    EXPECT_EQ(LevelsOfWeek(DateTime(2023, 1, 1)), Range(0));    // (0 + 530) mod 530
    EXPECT_EQ(LevelsOfWeek(DateTime(2024, 2, 11)), Range(50));  // week index 5 of 2024
}

TEST_F(WeeklyDealFlow, TheIndexWrapsInsideACatalogueOfAnyLength) {
    // With 515 entries the base index 510 leaves five entries before the end, so the wrap has to
    // apply to each level and not only to the week's base.
    data->allEventObjectives[0]->allDealObjectives.resize(515);
    Begin();
    // Week index 51 of 2022: base 510, levels 510..514 then 0..4.
    const auto levels = LevelsOfWeek(DateTime(2022, 12, 25));
    EXPECT_EQ(levels, (std::vector<int>{510, 511, 512, 513, 514, 0, 1, 2, 3, 4}));
    EXPECT_FALSE(log.Contains("invalid deal objective index"));
}

// Both dates lie in the week from 28 December 2025 to 3 January 2026. The level index must follow
// the event's Sunday; taken from the year of the clock it would jump at New Year and the player
// would meet other deals after a restart.
TEST_F(WeeklyDealFlow, ARestartInTheNewYearWeekKeepsTheObjectives) {
    manager.clock = DateTime(2025, 12, 30, 9, 0, 0);  // the event of Sunday 28 December
    Begin();
    const auto before = manager.currentDealObjective->dealNumber;
    auto store = Saved();
    // Besides the data and a later clock, the second manager gets only the saved store, as a new
    // run of the app would.
    TestWeeklyEventsManager restarted;
    restarted.weeklyEventsData = data;
    restarted.clock = DateTime(2026, 1, 2, 9, 0, 0);
    restarted.LoadMyData(store);
    restarted.DoFirstUpdate();
    EXPECT_EQ(restarted.nextEventRefreshTime, DateTime(2026, 1, 4));
    EXPECT_EQ(restarted.GetDealObjective(0)->dealNumber, before);
    EXPECT_EQ(restarted.GetDealObjective(1)->dealNumber, before + 1);
}

TEST_F(WeeklyDealFlow, TheAdParamsReplaceAnObjectiveOnlyWhenItDiffers) {
    Begin();
    const auto original = *manager.GetDealObjective(0);
    // Both keys end in the number of the deal to be replaced, here 1010, the first level of the
    // week of 9 January 2022.
    const std::string jsonKey = "replaceObjectiveDealJSON_" + std::to_string(original.dealNumber);
    const std::string numberKey =
        "replaceObjectiveDealNumber_" + std::to_string(original.dealNumber);
    // Starts as true so that the first check proves the call itself writes false when the
    // replacement equals the original.
    bool found = true;
    ads.adParams[jsonKey] = original.ToJson().dump();
    EXPECT_TRUE(manager.ReplaceDealObjectiveIfNeeded(original, found).Equals(original));
    EXPECT_FALSE(found);
    ads.adParams[jsonKey] = R"({"dealNumber": 77, "goalId": 17})";
    auto replaced = manager.ReplaceDealObjectiveIfNeeded(original, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(replaced.dealNumber, 77);
    EXPECT_EQ(replaced.statValue, 0);  // absent: the value of a new record
    ads.adParams[jsonKey] = "{not json";
    EXPECT_TRUE(manager.ReplaceDealObjectiveIfNeeded(original, found).Equals(original));
    EXPECT_FALSE(found);
    EXPECT_TRUE(log.Contains("Attempted to parse invalid deal objective from adparams"));
    // With the JSON gone the number key decides: -1 and the deal's own number count as no
    // replacement, while 4242 changes the deal number.
    ads.adParams.erase(jsonKey);
    for (const auto& [text, expectFound] : std::vector<std::pair<std::string, bool>>{
             {"-1", false}, {std::to_string(original.dealNumber), false}, {"4242", true}}) {
        ads.adParams[numberKey] = text;
        auto copy = manager.ReplaceDealObjectiveIfNeeded(original, found);
        EXPECT_EQ(found, expectFound) << text;
        EXPECT_EQ(copy.dealNumber, expectFound ? 4242 : original.dealNumber);
        EXPECT_EQ(copy.backingGoal(), nullptr);
    }
}

TEST_F(WeeklyDealFlow, ACardTurnedFaceUpInAnEventDealReachesTheObjectiveGoal) {
    Events::Testing::FlippingGame game;
    Begin();
    deal = &weeklyDeal;
    manager.OnWeeklyEventGameDealt();
    auto& stat = static_cast<TestStat&>(*manager.currentDealObjective->backingGoal()->stats[0]);
    Common::KVTCard up, down;
    down.SetSideShownDataOnly(Card::KVTCardSide::Back);
    game.onCardFlipped.Trigger(&up);
    game.onCardFlipped.Trigger(&down);
    EXPECT_EQ(stat.revealed, (std::vector<const Card::KVTICard*>{&up})) << "face up only";
    // A flip counts only while an event deal is in play, so the same face-up card now leaves the
    // list at one entry.
    deal = nullptr;  // no event deal
    game.onCardFlipped.Trigger(&up);
    EXPECT_EQ(stat.revealed.size(), 1u);
}

TEST(WeeklyHeaderLabel, TheSuitIsDrawnFromTheGoldSheet) {
    EXPECT_EQ(KVTWeeklyEventsManager::FormatSuitToHeaderLabel(Card::KVTCardSuit::Hearts),
              "<sprite=\"FontSuitsGold\" name=\"Hearts\">");
}

// The first failure replays the same deal; the second swaps in an easy one and sets the replay
// count back to 0, so the eased level starts with a retry of its own.
TEST_F(WeeklyDealFlow, AFailedLevelIsRetriedThenEased) {
    Begin();
    deal = &weeklyDeal;
    manager.OnWeeklyEventGameDealt();
    const int level = manager.currentDealObjective->dealNumber;
    EXPECT_FALSE(manager.WillNextDealEase());
    manager.ReplayOrEaseDealObjective();
    EXPECT_EQ(calls, std::vector<std::string>{"replay"});
    EXPECT_EQ(manager.currentDealObjective->dealNumber, level);
    EXPECT_TRUE(manager.WillNextDealEase());
    manager.ReplayOrEaseDealObjective();
    EXPECT_EQ(calls.back(), "deal");
    EXPECT_GE(manager.currentDealObjective->dealNumber, 9000);  // an easy deal
    EXPECT_EQ(manager.numReplaysOfCurrentObjective, 0);
    ASSERT_NE(manager.currentDealObjective->backingGoal(), nullptr);
    EXPECT_EQ(manager.currentDealObjective->backingGoal()->currentGoalState(),
              Goals::GoalState::InProgress);
}

TEST_F(WeeklyDealFlow, WithoutAnObjectiveInPlayTheDealIsReplayedAsRandom) {
    Begin();
    manager.currentDealObjective.reset();
    manager.ReplayOrEaseDealObjective();
    EXPECT_EQ(calls, std::vector<std::string>{"random"});
}

TEST_F(WeeklyDealFlow, AnEasyListOfUsedDealsStillGivesAnEasyObjective) {
    // Every easy deal is a level of the week of 9 January 2022 (entries 10..19).
    for (auto& easy : data->allEventObjectives[0]->easyDealObjectives) easy.dealNumber = 1010;
    Begin();
    auto easy = manager.GetEasyDealObjective();
    ASSERT_TRUE(easy);
    EXPECT_EQ(easy->dealNumber, 1010);
    EXPECT_TRUE(log.Contains(
        "No unique easy deals found! Make sure the objective lists contain unique deals."));
}

TEST_F(WeeklyDealFlow, WinningTheLastLevelArchivesACompletedWeek) {
    // Set before Begin, which reads the remote values and sizes the event: two nodes, with a badge
    // due after the first win and another after the second.
    remote.values = {{"saga_map_number_of_nodes", 2}};
    manager.dealsToBadgeStatus = {1, 2};
    Begin();
    ASSERT_EQ(manager.dealsInCurrentEvent, 2);
    std::vector<std::pair<int, int>> conversions;
    manager.services.logConversionValue = [&](int e, int v) { conversions.emplace_back(e, v); };
    manager.eventStarted = true;
    manager.OnDealComplete();
    EXPECT_EQ(manager.GetCurrDealObjectiveIndex(), 0);  // the won level's objective is awarded
    // OnDealComplete leaves the index alone; this call moves on to the second level, which the
    // next win then completes.
    manager.AssignNextDealObjective();
    manager.OnDealComplete();
    EXPECT_TRUE(manager.eventCompleted());
    const auto& weeks = manager.archives.weekArchives;
    ASSERT_EQ(weeks.size(), 1u);
    // Two nodes lead no further than the second badge here, so completion is kept as a flag of its
    // own and cannot be read off the badge.
    EXPECT_TRUE(weeks[0].hasBeenCompleted);
    EXPECT_EQ(weeks[0].eventType, KVTWeeklyEventType::HOLIDAY);
    EXPECT_EQ(weeks[0].badgeEarnedStatus, KVTWeeklyEventBadgeStatus::SecondBadge);
    EXPECT_EQ(weeks[0].endDate, DateTime(2022, 1, 15, 23, 59, 59));
    EXPECT_GT(manager.paceOfPrevEvent, 0.0f);
    EXPECT_EQ(conversions.back(), (std::pair<int, int>{10, 2}));
    EXPECT_EQ(manager.GetCurrentBadgeStatus(), KVTWeeklyEventBadgeStatus::SecondBadge);
    // The play button now leads back to the play menu.
    manager.PlayNextLevelOnSagaMap(false);
    EXPECT_TRUE(std::find(calls.begin(), calls.end(), "deal") == calls.end());
}

TEST_F(WeeklyDealFlow, EachLevelSetUpShowsTheWeeksBadgeOnTheInGameButton) {
    int badges = 0;
    // Hooked up before Begin, because the first update already sets up a level and counts once.
    manager.services.updatePlayfieldButtonBadge = [&] { ++badges; };
    Begin();
    EXPECT_EQ(badges, 1) << "the week's first level";
    manager.eventStarted = true;
    manager.OnDealComplete();
    manager.AssignNextDealObjective();
    EXPECT_EQ(badges, 2) << "the next level";
    manager.currentDealObjective.reset();
    manager.InitializeUIForCurrentDealObjective();
    EXPECT_EQ(badges, 2) << "no objective, no set-up";
}

TEST_F(WeeklyDealFlow, OnlyTheHighestUnlockedNodePlays) {
    Begin();
    // A fresh event has only node 1 unlocked; node 3 is still ahead and its click is dropped
    // without a deal.
    manager.OnSagaMapNodeClicked(3);
    EXPECT_TRUE(calls.empty());
    manager.OnSagaMapNodeClicked(1);
    EXPECT_EQ(calls, std::vector<std::string>{"deal"});
}

TEST_F(WeeklyDealFlow, EvaluationLosesAFailedObjectiveAndOffersTheSoftFailBox) {
    Begin();
    deal = &weeklyDeal;
    manager.services.isGameInProgress = [] { return true; };
    KVT::Testing::RecordingUIManager ui;
    // The loseGame hook writes into the UI manager's own list, so one sequence shows the order of
    // the box and the loss.
    std::vector<std::string>& boxes = ui.calls;
    manager.services.loseGame = [&] { boxes.push_back("lost"); };
    auto* stat =
        static_cast<TestStat*>(manager.currentDealObjective->backingGoal()->stats[0].get());
    // Not achievable but not failed yet: the player is offered the box and the game is not lost,
    // whereas a failed stat loses it.
    stat->achievable = false;
    // Not while another view is on top.
    bool viewOnTop = true;
    manager.services.isAnyViewOnTop = [&] { return viewOnTop; };
    Frame();
    EXPECT_TRUE(boxes.empty());
    viewOnTop = false;
    Frame();
    EXPECT_EQ(boxes, std::vector<std::string>{"ShowWeeklyEventSoftFailPopup"});
    stat->failed = true;
    Frame();
    EXPECT_EQ(boxes.back(), "lost");
    EXPECT_FALSE(manager.ShouldAutoCompleteForCurrDealObjective());
}

TEST_F(WeeklyDealFlow, TimeLeftTexts) {
    Events::Testing::KeyTexts texts;
    Begin();
    // The first values sit one second below the minute, the hour and the day, where the format
    // changes. 90061 is 1 day, 1 hour, 1 minute and 1 second: the button shows days and hours
    // only, the long form adds minutes and seconds.
    struct Case {
        float seconds;
        bool button;
        std::string text;
    } cases[] = {
        {59, true, "<S 59>"},
        {3599, true, "<MS 59 59>"},
        {86399, true, "<HM 23 59>"},
        {90000, true, "<DH 1 1>"},
        {90061, false, "<DH 1 1> <MS 1 1>"},
        {-1, true, "<EVENT_TIMER_OUT_OF_TIME>"},
    };
    for (const auto& c : cases) {
        manager.approxSecondsToRefreshTime = c.seconds;
        EXPECT_EQ(manager.GetTimeLeftString(false, c.button), c.text);
    }
    manager.approxSecondsToRefreshTime = 59;
    EXPECT_EQ(manager.GetTimeLeftString(true, true), "<TIME_LEFT> <S 59>");
    manager.approxSecondsToRefreshTime = -5;
    EXPECT_EQ(manager.GetTimeLeftString(true, true), "<EVENT_TIMER_OUT_OF_TIME>");
}

}  // namespace
}  // namespace KVT::Events::WeeklyTesting
