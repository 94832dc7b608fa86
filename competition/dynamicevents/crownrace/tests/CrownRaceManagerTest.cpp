/*
 * Checks how a crown race manager runs its weekly races, from the start and the award of crowns to
 * trophies, end popups, opting out, reminders, remote switches and saving. Most tests share a
 * fixture whose world holds the manager and the clock. The history is loaded first, then the clock
 * moves to nine o'clock on day 0, which leaves a race active. Moving the clock further lets rivals
 * climb, ends the race by day 6 and has the next one running on day 7. Tests write crowns and
 * flags straight into the race's archive and read the outcome from the archive, the log or the
 * manager's list of shown popups.
 */
#include <gtest/gtest.h>

#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionCompletedArchive.h"
#include "competition/dynamicevents/crownrace/tests/CrownRaceTestKind.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "meta/rewards/TBXAvatarTrophyReward.h"
#include "platform/remoteconfig/FirebaseRemoteConfig.h"

namespace TBX::DynamicEvent::PodiumCompetition::Testing {
namespace {

using KVT::Common::KVTDictionaryStorage;
using Bot = TBXPodiumCompetitionParticipantBot;

struct CrownRace : ::testing::Test {
    CrownRaceWorld world;
    // Bound to the manager inside world, so world has to stay declared before it: members are
    // initialised in declaration order.
    TestCrownManager& manager = *world.manager;
    KVTDictionaryStorage empty;

    void SetUp() override {
        world.events.collection.LoadMyData(empty);  // makes the history
        // Comes after loading, so that the history already exists when the clock first makes a
        // race active.
        world.At(Day(0, 9));
        ASSERT_TRUE(manager.active());
    }
    // Dereferences the active race without a check. Between races, such as at Day(6, 1), there is
    // none, and tests then have to go through finished().
    TestRace& race() { return *manager.active(); }
    TBXPodiumCompetitionProgressArchive& archive() { return race().progressArchive(); }
    // The number of trophies decides how many places are rewarded: with one trophy only first
    // place wins, and the list index goes into the key, so first place gets "trophy0".
    void GiveTrophies(int count) {
        for (int i = 0; i < count; ++i) {
            auto trophy = std::make_shared<Rewards::TBXAvatarTrophyReward>();
            trophy->_rewardKey = "trophy" + std::to_string(i);
            manager.GetPodiumEventDefinition()->topXTrophies.push_back(trophy);
        }
    }
    // Every rival at the crowns, the player at its own.
    void Standings(int player, int rivals) {
        // The player's crowns live in the archive itself, not in its participant entry, which is
        // why they are set here and the loop below handles the bots alone.
        archive().collectionAmount = player;
        for (auto& p : archive().participants)
            if (auto* bot = dynamic_cast<Bot*>(p.get())) {
                bot->collectionAmount = rivals;
                bot->scoreTracker.reset();  // keep them where they are
            }
        // Sorts again after the crowns were written, so that ranks read later follow the new
        // amounts and not the old order.
        archive().GetSortedParticipants(true);
    }
};

TEST_F(CrownRace, ARaceStartsWithAFullFieldInItsWeeklyWindow) {
    // The clock stands at nine o'clock when the race becomes active, yet its start is midnight of
    // day 0: the window comes from the schedule, not from the moment of activation.
    EXPECT_EQ(archive().scheduledStartDate, Day(0));
    EXPECT_EQ(archive().scheduledEndDate, Day(6));
    EXPECT_TRUE(archive().HasCompleteField());
    EXPECT_FALSE(archive().hasShownStartPopup);
    EXPECT_EQ(manager.GetEventTypeId(), "CTC");
}

TEST_F(CrownRace, CrownsNeverDropBelowZeroAndTheRawIncrementIsKept) {
    race().AwardPointsForMetObjective(5);
    EXPECT_EQ(archive().collectionAmount, 5);
    // 5 - 10 would be -5. The total stops at 0, while the participant's last increment stays at
    // the full -10.
    race().AwardPointsForMetObjective(-10);
    EXPECT_EQ(archive().collectionAmount, 0);
    EXPECT_EQ(archive().GetHumanParticipant()->lastCollectionIncrement, -10);
}

TEST_F(CrownRace, CrownsForARaceThatIsNotActiveAreRefused) {
    KVT::Testing::LogCapture log;
    // Built by hand on the same manager and definition but never made its active race, so it can
    // pass through both refusals in turn: first without participants, then with them but still not
    // active.
    TestRace stray(&manager, manager.GetPodiumEventDefinition(), &manager.schedule());
    stray.AwardPointsForMetObjective(3);
    EXPECT_TRUE(
        log.Contains("Trying to award points for an event that has not finished initializing."));
    // Filling the field removes the first reason for refusal, so the second call gets as far as
    // the check for the active race.
    stray.progressArchive().GenerateParticipants(Day(0), defaultScoreRanges());
    stray.AwardPointsForMetObjective(3);
    EXPECT_TRUE(log.Contains("Trying to award points for a non active event."));
    EXPECT_EQ(stray.progressArchive().collectionAmount, 0);
}

TEST_F(CrownRace, RivalsUpdateAtMostOnceAMinuteOfServerTime) {
    const auto first = race().lastBotRequestTimestamp;
    EXPECT_EQ(first, Day(0, 9).Ticks());
    world.At(Day(0, 9).AddSeconds(30));
    EXPECT_EQ(race().lastBotRequestTimestamp, first);
    // Exactly 60 seconds after the first update is enough, while the 30 seconds before were not:
    // the limit is inclusive.
    world.At(Day(0, 9).AddSeconds(60));
    EXPECT_EQ(race().lastBotRequestTimestamp, Day(0, 9).AddSeconds(60).Ticks());
    // Untrusted time runs no updates.
    world.events.serverTime.trusted = false;
    // Nearly three hours have passed, so the one minute limit would allow an update; the unchanged
    // timestamp is due to the untrusted time alone.
    world.At(Day(0, 12));
    EXPECT_EQ(race().lastBotRequestTimestamp, Day(0, 9).AddSeconds(60).Ticks());
}

TEST_F(CrownRace, RivalsClimbOverTheRaceAndOnlyUpwards) {
    std::vector<int> before;
    // Samples every 12 hours from 12 to 132, eleven in all, and stops short of hour 144, when the
    // race ends and archive() would have no active race to read.
    for (int hour = 12; hour < 6 * 24; hour += 12) {
        world.At(Day(0, hour));
        int total = 0;
        // The player counts as 0, so the sum holds rivals' crowns only. The check is on the sum,
        // not on each rival by itself.
        for (auto& p : archive().participants) total += p->IsHuman() ? 0 : p->GetCollectionAmount();
        if (!before.empty()) {
            EXPECT_GE(total, before.back());
        }
        before.push_back(total);
    }
    EXPECT_GT(before.back(), 0);
}

TEST_F(CrownRace, ATrophyNeedsARewardedPlacementAndAnUnlockedReward) {
    GiveTrophies(1);
    Standings(0, 10);  // last
    // One trophy rewards first place only, and the player is last, so the placement alone already
    // rules the reward out.
    EXPECT_EQ(race().GiveEventRewardIfQualified(Day(6)), nullptr);
    Standings(50, 10);  // first, but no rewards manager to unlock it: no reward
    KVT::Testing::LogCapture log;
    EXPECT_EQ(race().GiveEventRewardIfQualified(Day(6)), nullptr);
    EXPECT_TRUE(log.Contains("Game does not support unlockable rewards"));
    {
        // Makes unlocking possible for as long as this block lasts. Once it is destroyed, the same
        // winning placement yields no trophy again, which the popup check below relies on.
        TrophyStore store(Day(6));
        const auto trophy = race().GiveEventRewardIfQualified(Day(6));
        ASSERT_TRUE(trophy);
        EXPECT_EQ(trophy->rewardKey(), "trophy0");
        EXPECT_TRUE(store.rewards->IsRewardUnlocked("trophy0"));
    }
    // The end popup is then the loss popup.
    race().ShowEventResultsPopup(race().GiveEventRewardIfQualified(Day(6)), nullptr);
    // The number is the placement: the player is first, but without an unlocked trophy the popup
    // is still the one for a loss.
    EXPECT_EQ(manager.shown.back(), "lost:1");
}

TEST_F(CrownRace, ATrophyExpiresAtTheEarliestOfItsLifeAndTheNextRacesEnd) {
    // Next race ends Sunday 28 June; seven days after 21 June is 28 June too,
    // three days keeps the trophy's own life.
    manager.GetPodiumEventDefinition()->maxDaysToKeepAvatarTrophy = 3;
    // Day 6 plus 3 days is day 9, earlier than the next race's end on day 13, so the trophy's own
    // life decides.
    EXPECT_EQ(race().GetRewardExpiry(Day(6)), Day(9).ToUniversalTime());
    manager.GetPodiumEventDefinition()->maxDaysToKeepAvatarTrophy = 30;
    // Day 6 plus 30 days would be day 36, so here the next race's end on day 13 is the earlier
    // limit.
    EXPECT_EQ(race().GetRewardExpiry(Day(6)), Day(13).ToUniversalTime());
}

TEST_F(CrownRace, WithoutAnActiveRaceTheFirstViewGivesTheEndPopupAfterTheScreen) {
    GiveTrophies(3);
    Standings(0, 10);
    world.At(Day(6, 1));  // Sunday: the race ended, no new race
    ASSERT_TRUE(manager.finished());
    ASSERT_FALSE(manager.active());
    // Starts as false so that the true expected below must have been written by the call.
    bool firstTime = false;
    auto popup =
        manager.OnWillViewFinishedEvent(manager.finishedEventOfKind(), Day(6, 1), firstTime);
    EXPECT_TRUE(firstTime);
    ASSERT_TRUE(popup);
    bool closed = false;
    // The call hands back the popup as a function instead of showing it, so the caller can run it
    // after the screen. Its argument runs when the popup's button is pressed, not when the popup
    // appears.
    popup([&closed] { closed = true; });
    // With 0 crowns against 10 for each rival the player is last of fifteen, outside the three
    // rewarded places.
    EXPECT_EQ(manager.shown, (std::vector<std::string>{"lost:15"}));
    manager.finished()->lastButton();
    EXPECT_TRUE(closed);
    // The history holds the completed race with its placement.
    const auto& history = manager.GetHistory()->completedArchives;
    ASSERT_EQ(history.size(), 1u);
    const auto* done =
        dynamic_cast<TBXPodiumCompetitionCompletedArchive*>(history.begin()->second.get());
    EXPECT_EQ(done->finalPlacement, 15);
}

// Uses its own worlds instead of the fixture, because each of the two outcomes needs a fresh race,
// here joined late on day 5.
TEST(CrownRaceNextWeek, WithAnActiveRaceOnlyAWonTrophyShowsAnEndPopup) {
    for (bool won : {false, true}) {
        CrownRaceWorld other;
        KVTDictionaryStorage empty;
        auto& m = *other.manager;
        other.events.collection.LoadMyData(empty);
        other.At(Day(5, 9));
        auto& a = m.active()->progressArchive();
        // Far above what the rivals hold, so the player ranks first; with 0 it ranks fifteenth.
        a.collectionAmount = won ? 99999 : 0;
        for (auto& p : a.participants)
            if (auto* bot = dynamic_cast<Bot*>(p.get())) bot->scoreTracker.reset();
        a.GetSortedParticipants(true);
        auto trophy = std::make_shared<Rewards::TBXAvatarTrophyReward>();
        trophy->_rewardKey = "trophy0";
        m.GetPodiumEventDefinition()->topXTrophies.push_back(trophy);
        // Has to exist before the end popup is asked for, or the winning pass could not unlock its
        // trophy and would look like the losing one.
        TrophyStore store(Day(7, 1));
        // The clock goes through day 6 first, where the race is finished, and only then to day 7,
        // where the next race is active beside the finished one.
        other.At(Day(6, 1));
        ASSERT_TRUE(m.finished());
        // A race of the next week is already active.
        other.At(Day(7, 1));
        ASSERT_TRUE(m.active());
        auto& done = m.finished()->progressArchive();
        EXPECT_FALSE(TBXDynamicEventProgressArchiveBase::IsSet(done.viewedFinishedEvent));
        EXPECT_EQ(done.GetHumanParticipant()->rank, won ? 1 : 15);
        // Starts as true, the opposite of what is expected, so the call must set it to false when
        // another race is active.
        bool firstTime = true;
        auto popup = m.OnWillViewFinishedEvent(m.finishedEventOfKind(), Day(7, 1), firstTime);
        EXPECT_FALSE(firstTime);
        EXPECT_EQ(static_cast<bool>(popup), won);
        EXPECT_FALSE(m.finished());  // removed on the first view
    }
}

TEST_F(CrownRace, OptingOutNeedsThreeIgnoredRacesAndViewingAgainEngagesTheNewest) {
    auto* history = manager.GetHistory();
    // Each archive is dated whole weeks before the current race. The start date orders the
    // history, so a higher week number means an older race.
    auto add = [history](int week, bool engaged) {
        auto race = std::make_shared<TBXPodiumCompetitionCompletedArchive>(Day(-7 * week));
        race->engagedWithEvent = engaged;
        history->Put(race);
    };
    add(1, false);
    add(2, false);
    manager.AttemptToOptOutOfViewingEventsIfNeeded();
    EXPECT_TRUE(manager.AreEventsViewable());
    // The newest three are now weeks 1, 2 and 3. Week 3 was engaged with, so the ignored week 4
    // does not help towards opting out.
    add(3, true);
    add(4, false);  // oldest of four; the newest three decide
    manager.AttemptToOptOutOfViewingEventsIfNeeded();
    EXPECT_TRUE(manager.AreEventsViewable());
    history->completedArchives.begin()->second->engagedWithEvent = false;
    // Uses the same start date as the engaged week 3 and takes its place, so the newest three
    // races are now all ignored.
    add(3, false);
    // A visit to the hub in the running race is enough to hold off opting out, even with three
    // ignored races behind it.
    archive().hasViewedEventHub = true;
    manager.AttemptToOptOutOfViewingEventsIfNeeded();
    EXPECT_TRUE(manager.AreEventsViewable());
    archive().hasViewedEventHub = false;
    manager.AttemptToOptOutOfViewingEventsIfNeeded();
    EXPECT_FALSE(manager.AreEventsViewable());
    manager.SetEventsViewable(true);
    // Marking the newest race as engaged breaks the run of three; without it the next attempt
    // would opt the player out again at once.
    EXPECT_TRUE(history->completedArchives.rbegin()->second->engagedWithEvent);
    manager.AttemptToOptOutOfViewingEventsIfNeeded();
    EXPECT_TRUE(manager.AreEventsViewable());
}

TEST_F(CrownRace, RemindersGoToTheNextStartAndTheFinalDayIsAlwaysHandedOn) {
    struct Case {
        DateTime now;
        std::vector<std::pair<int, DateTime>> expected;
    };
    const Case cases[] = {
        {Day(0, 9), {{104, Day(0, 10)}, {105, Day(5, 10)}}},
        {Day(2, 0), {{104, Day(7, 10)}, {105, Day(5, 10)}}},
        // Past the final day's reminder: the service drops it, not the race.
        {Day(5, 11), {{104, Day(7, 10)}, {105, Day(5, 10)}}},
    };
    for (const auto& c : cases) {
        // Sets the clock directly instead of through world.At, so no update runs and the same race
        // answers all cases.
        world.events.serverTime.now = c.now;
        std::vector<KVT::Common::KVTNotification> list;
        race().GetEventNotifications(list);
        // Has to stop the test on a mismatch, as the loop below indexes both lists. Code 104 is
        // the next start and 105 the final day: on day 2 the start at day 0 has passed, so 104
        // moves a week on to day 7.
        ASSERT_EQ(list.size(), c.expected.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(list[i].requestCode, c.expected[i].first);
            EXPECT_EQ(list[i].fireDate, c.expected[i].second);
            EXPECT_EQ(list[i].notificationChannelID, "DynamicEventsNotificationChannelID");
        }
    }
}

TEST_F(CrownRace, TheStartPopupIsOfferedOnceDuringPlay) {
    EXPECT_TRUE(manager.AttemptToDoDynamicEventActionsOnPlayerTurn());
    EXPECT_EQ(manager.shown, (std::vector<std::string>{"start+later"}));
    EXPECT_TRUE(archive().hasShownStartPopup);
    // The flag set by the first offer blocks the second.
    EXPECT_FALSE(manager.AttemptToDoDynamicEventActionsOnPlayerTurn());
    // Switched off remotely: never.
    archive().hasShownStartPopup = false;
    // The shown flag was just cleared, so the refusal can come only from this switch.
    manager.firebaseAppDynamicEventsAutoStartScreen = false;
    EXPECT_FALSE(manager.AttemptToDoDynamicEventActionsOnPlayerTurn());
}

// Answers from a map and falls back to the caller's default for absent keys, so a test lists just
// the switches it wants to change. The transparent comparator lets find take a string_view without
// building a string.
struct FakeRemote : Libraries::FirebaseRemoteConfig {
    std::map<std::string, std::string, std::less<>> values;
    std::string GetRemoteConfigValueString(std::string_view key,
                                           std::string_view d) const override {
        auto it = values.find(key);
        return it == values.end() ? std::string(d) : it->second;
    }
    bool GetRemoteConfigValueBool(std::string_view key, bool d) const override {
        auto it = values.find(key);
        // Only the exact text "true" counts as true; any other stored value reads as false.
        return it == values.end() ? d : it->second == "true";
    }
    std::int32_t GetRemoteConfigValueInt(std::string_view, std::int32_t d) const override {
        return d;
    }
};

TEST_F(CrownRace, RemoteSwitchesAndTheRangeOverrideAreRead) {
    FakeRemote remote;
    remote.values = {{"special_events_enabled", "false"},
                     {"special_events_start_screen_try_later", "false"},
                     {"special_events_ctc_bot_range_override", "5&0&100"}};
    Libraries::FirebaseRemoteConfig::SetInstance(&remote);
    manager.LoadFirebaseRemoteCallback(false);
    // The manager has to have copied its settings by now, since remote is a local and is detached
    // before the checks.
    Libraries::FirebaseRemoteConfig::SetInstance(nullptr);
    EXPECT_FALSE(manager.isUserEligibleToExperiencePodiumCompetition());
    EXPECT_FALSE(manager.IsUserEligibleToActivateANewEventOfType());
    // This switch has no entry in the map, so it keeps its default of true beside the two that
    // were turned off.
    EXPECT_TRUE(manager.isUserShownStartPopupDuringGameplay());
    EXPECT_FALSE(manager.isUserShownStartPopupWithTryLater());
    ASSERT_EQ(manager.GetScoreRanges().size(), 1u);
    // The last part of "5&0&100" becomes the upper end of the single range, which replaces the
    // whole default list.
    EXPECT_EQ(manager.GetScoreRanges()[0].rangeMax, 100);
}

TEST_F(CrownRace, ADamagedSavedFieldIsRegeneratedFromTheScheduledStart) {
    archive().collectionAmount = 12;
    KVTDictionaryStorage store;
    manager.SaveMyData(store);
    // Spoils one of the saved participants. That is enough to have the whole field made anew, not
    // just this entry.
    store.SetString("ACTIVE_P_4", std::string("?"));
    KVT::Testing::LogCapture log;
    TestCrownManager other(MakeCrownSchedule());
    // Set before loading because regenerating the field draws on it. It is borrowed from the
    // fixture's world, which outlives this manager.
    other.gameAccess.random = &world.random;
    other.LoadMyData(store);
    ASSERT_TRUE(other.active());
    EXPECT_TRUE(log.Contains("Regenerating participants, missing certain participants"));
    const auto& loaded = other.active()->progressArchive();
    EXPECT_TRUE(loaded.HasCompleteField());
    // The player's crowns survive although the field is new, while the rivals begin again at 0.
    EXPECT_EQ(loaded.collectionAmount, 12);
    for (const auto& p : loaded.participants)
        if (!p->IsHuman()) {
            EXPECT_EQ(p->GetCollectionAmount(), 0);
        }
}

TEST_F(CrownRace, RoundEndAnalyticsAddTheStandingWithoutOverwriting) {
    race().AwardPointsForMetObjective(4);
    // The key is filled beforehand to show that an existing value wins over the race's own 4
    // crowns, while absent keys are added.
    TBXAnalyticsParameters parameters{{"parameter_crown", "kept"}};
    race().AddRoundEndAnalyticsParametersToDictionary(parameters);
    EXPECT_EQ(parameters["parameter_crown"], "kept");
    EXPECT_EQ(parameters["parameter_crown_position"],
              std::to_string(archive().GetHumanParticipant()->rank));
    EXPECT_EQ(parameters["parameter_opponent_highest_crown_score_range"], "2500");
}

TEST_F(CrownRace, StatisticsEntriesAreAHeaderAndAHistoryLink) {
    std::vector<TBXDynamicEventArchiveStatLine> entries;
    std::string opened;
    // Takes the place of the real history page and records the entry point it is given.
    manager.uiAccess.showHistoryPage = [&opened](const auto&, const std::string& entry) {
        opened = entry;
    };
    manager.AddStatisticsEntriesIfAny(entries);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].id, "TBXEventCTCHistoryHeader");
    EXPECT_EQ(entries[1].id, "TBXEventCTCHistory");
    // Calling an empty std::function throws, so the link's action is checked before it is run.
    ASSERT_TRUE(entries[1].action);
    entries[1].action();
    EXPECT_EQ(opened, "Statistics");
}

}  // namespace
}  // namespace TBX::DynamicEvent::PodiumCompetition::Testing
