/*
 * Drives the tournament manager through simulated days and checks which tournament is active,
 * finished or removed, and what is counted, offered, announced and saved on the way. Each test
 * builds its own TourneyWorld, opens a tournament by moving the clock to 13:00 of the first day,
 * and mostly reports game results through Play. Later clock moves then take that tournament out of
 * the active slot, through the finished one, and make room for the next. The flag
 * isViewingCompletionOfEventThisSession holds this back, so tests clear it by hand where no screen
 * does it. Rewards are counted by placement: slot 0 for a win, the higher slots for losses.
 */
#include <gtest/gtest.h>

#include "competition/dynamicevents/tournament/tests/TimedTourneyTestKind.h"
#include "competition/leagues/TBXLeaguesParticipantDefinition.h"
#include "game/base/services/KVTNotificationRequestCodes.h"

namespace TBX::DynamicEvent::TimedTourney::Testing {
namespace {

// Counts from midnight of 10 June 2026, the first tournament's start, so Day(1, 2) is 02:00 on the
// 11th. A negative d gives an earlier day: Day(-1) is the 9th.
DateTime Day(int d, int hour = 0) {
    return DateTime(2026, 6, 10, 0, 0, 0).AddDays(d).AddHours(hour);
}

// Enters the day's tournament and plays its games.
void Play(TourneyWorld& world, std::initializer_list<bool> games) {
    // Entering comes first, since the results that follow belong to the entered tournament. With
    // {true, true} the person wins the qualifier and the final, with {true} the final is still
    // open, and with {false} the qualifier is lost.
    world.active()->AttemptToStartNewTournamentGame();
    for (bool won : games) world.manager->OnTimedTourneyGameCompleted(won);
}

TEST(TimedTourneyManager, ANewTournamentOpensOnlyAfterThePreviousLeftTheFinishedSlot) {
    TourneyWorld world;
    world.At(Day(0, 13));
    const auto first = world.active();
    Play(world, {true, true});
    // Stands in for the screen having shown the result. With the flag cleared, the next clock move
    // takes the won tournament to the finished slot.
    first->isViewingCompletionOfEventThisSession = false;
    world.At(Day(0, 14));
    EXPECT_EQ(world.finished(), first);
    EXPECT_FALSE(world.active());
    EXPECT_TRUE(first->progressArchive().needsToSeeStatsInFlow);
    // Its end passed, but the screen still shows its result: it stays.
    first->isViewingCompletionOfEventThisSession = true;
    world.At(Day(1, 2));
    EXPECT_EQ(world.finished(), first);
    EXPECT_FALSE(world.active());
    first->isViewingCompletionOfEventThisSession = false;
    // Nothing but the flag and one hour differ from the step before, so it was the flag that kept
    // the old tournament in place and the new one from opening.
    world.At(Day(1, 3));
    EXPECT_FALSE(world.finished());
    ASSERT_TRUE(world.active());
    EXPECT_EQ(world.active()->progressArchive().scheduledStartDate, Day(1));
    EXPECT_EQ(world.manager->collectedRewardsPerPlacement, (std::array<std::int32_t, 3>{1, 0, 0}));
    EXPECT_EQ(world.manager->lastRewardPlacement, 0);
    // The completion is kept as midnight of the tournament's day, not as the 13:00 at which it was
    // won or the hour of the next day at which it was removed.
    EXPECT_EQ(world.manager->mostRecentTournamentCompletion, Day(0));
}

TEST(TimedTourneyManager, AnUnfinishedEnteredTournamentExpiresWithItsPopupDue) {
    TourneyWorld world;
    world.At(Day(0, 13));
    const auto first = world.active();
    // One win leaves the final unplayed, so the tournament is entered but has no result when its
    // end comes.
    Play(world, {true});
    first->isViewingCompletionOfEventThisSession = false;
    // Offline past its end, before the end was ever seen: it waits.
    world.events.serverTime.trusted = false;
    world.At(Day(1, 1));
    EXPECT_EQ(world.active(), first);
    EXPECT_FALSE(world.manager->needsToShowExpirationPopup);
    // Online: finished and, its end being past, removed on the same frame,
    // counted as a lost final; the next tournament opens.
    world.events.serverTime.trusted = true;
    world.At(Day(1, 2));
    EXPECT_TRUE(world.manager->needsToShowExpirationPopup);
    EXPECT_FALSE(world.finished());
    EXPECT_EQ(world.manager->collectedRewardsPerPlacement, (std::array<std::int32_t, 3>{0, 1, 0}));
    ASSERT_TRUE(world.active());
    EXPECT_NE(world.active(), first);
}

// The leagues screens ask, at each question, the focused tournament of the
// manager registered then: its final's winners, the person when the person
// won it; no one while no manager is registered.
TEST(TimedTourneyManager, TheRegisteredWinnersAreThoseOfTheFocusedTournament) {
    using TBX::Leagues::TBXLeaguesParticipantDefinition;
    // The reference is taken once, before a manager exists, and is used through both rounds below.
    // The same object must therefore answer for whichever manager is registered at the time of the
    // question.
    const auto& winners = TBXTimedTourneyManager::RegisteredTournamentWinners();
    const TBXLeaguesParticipantDefinition user(
        TBXLeaguesParticipantDefinition::HUMAN_PLAYER_UNIQUE_ID, "YOU");
    EXPECT_FALSE(winners.IsACurrentTournamentWinner(user)) << "no manager registered";
    for (const bool wonFinal : {true, false}) {
        TourneyWorld world;
        world.At(Day(0, 13));
        EXPECT_FALSE(winners.IsACurrentTournamentWinner(user)) << "nothing played yet";
        Play(world, {true, wonFinal});
        EXPECT_EQ(winners.IsACurrentTournamentWinner(user), wonFinal);
        // The last stage's first match is the final. Its two sides are known after both games,
        // whether the person won or lost it.
        const auto& final = world.active()->progressArchive().allStages.back()[0];
        int bots = 0;
        // Pairs each side of the final with the answer expected for its players, so bots on the
        // winning side must be winners and those on the losing side must not.
        for (const auto& [teams, won] :
             {std::pair{final.GetWinningTeams(), true}, std::pair{final.GetLosingTeams(), false}})
            for (const auto& team : teams)
                for (const auto& player : *team)
                    if (player && !player->IsHumanPlayer()) {
                        ++bots;
                        EXPECT_EQ(winners.IsACurrentTournamentWinner(*player), won)
                            << player->uniqueId;
                    }
        // Guards against an empty pass: with no bots in the final, the loop above would have
        // checked nothing.
        EXPECT_GT(bots, 0);
    }
    EXPECT_FALSE(winners.IsACurrentTournamentWinner(user)) << "the manager is gone";
}

TEST(TimedTourneyManager, RestoreParametersOnlyRaiseCounts) {
    struct Case {
        std::string value;
        bool used;
        int count;
    };
    // Starting from a count of 2, "3" is the one value that raises it. An equal, lower or negative
    // number, a text and a fraction are all reported as unused and leave the 2 in place.
    const Case cases[] = {{"3", true, 3},   {"2", false, 2}, {"0", false, 2},
                          {"-4", false, 2}, {"x", false, 2}, {"2.5", false, 2}};
    TourneyWorld world;
    world.manager->collectedRewardsPerPlacement = {2, 2, 2};
    for (const auto& c : cases) {
        // Set back for each case, since the first one leaves a 3 that would change what the
        // following values are compared with.
        world.manager->collectedRewardsPerPlacement[1] = 2;
        EXPECT_EQ(
            world.events.collection.HandleMultiRestoreParameters({{"tbx_tourn_award1", c.value}}),
            c.used)
            << c.value;
        EXPECT_EQ(world.manager->collectedRewardsPerPlacement[1], c.count) << c.value;
    }
    // An unreadable value does not stop the rest: slot 0 keeps its 2, slot 2 rises to 7, and the
    // call reports true because one parameter was used.
    EXPECT_TRUE(world.manager->HandleMultiRestoreParameters(
        {{"tbx_tourn_award0", "bad"}, {"tbx_tourn_award2", "7"}}));
    EXPECT_EQ(world.manager->collectedRewardsPerPlacement, (std::array<std::int32_t, 3>{2, 2, 7}));
}

TEST(TimedTourneyManager, CountsAndDifficultyFollowTheFocusedTournament) {
    TourneyWorld world;
    // No tournament has opened yet, so there is nothing in focus to adjust the difficulty for.
    EXPECT_EQ(world.manager->GetDifficultyTierAdjustment(2), 0);
    world.manager->collectedRewardsPerPlacement = {1, 2, 3};
    world.At(Day(0, 13));
    EXPECT_EQ(world.manager->GetDifficultyTierAdjustment(2), 1);
    EXPECT_EQ(world.manager->GetDifficultyTierAdjustment(4), 0);  // never above the last tier
    Play(world, {true});
    EXPECT_EQ(world.manager->GetDifficultyTierAdjustment(1), 2);
    // Losses are slots 1 and 2 together, 2 + 3 = 5. The tournament in focus adds nothing yet, as
    // its final is still open.
    EXPECT_EQ(world.manager->GetNumberOfTournamentLosses(), 5);
    EXPECT_EQ(world.manager->GetSummationOfRewardsAtIndex(0), 1);
    // The sum runs from slot 0 up to the index: 1 + 2 = 3, plus one for the focused tournament,
    // which counts here even before its final is played.
    EXPECT_EQ(world.manager->GetSummationOfRewardsAtIndex(1), 4);  // the focused one at placement 1
    world.manager->OnTimedTourneyGameCompleted(false);
    // The lost final now counts before it is stored in a slot: 2 + 3 + 1 = 6.
    EXPECT_EQ(world.manager->GetNumberOfTournamentLosses(), 6);
    EXPECT_EQ(world.manager->GetNumberOfTournamentWins(), 1);
    // An index past the last slot sums all of them: 1 + 2 + 3, plus the focused tournament, makes
    // 7.
    EXPECT_EQ(world.manager->GetSummationOfRewardsAtIndex(9), 7);

    KVT::Common::KVTPlayerData data;
    world.manager->PopulatePlayerData(data);
    EXPECT_EQ(std::get<std::int32_t>(data.at("stat_total_tournament_won")), 1);
    EXPECT_EQ(std::get<std::int32_t>(data.at("stat_total_tournament_loss")), 6);
    EXPECT_TRUE(data.count("parameter_tournament_difficulty"));
    // Outside a tournament game the points pass unchanged.
    EXPECT_EQ(world.manager->GetTournamentPoints(0, -5), -5);
}

TEST(TimedTourneyManager, TheAnnouncementIsOfferedAtMostThreeTimesDaysApart) {
    {
        TourneyWorld world;
        world.At(Day(0, 13));
        int continued = 0;
        // Clears announcementShown before asking, so a true afterwards comes from this very offer.
        // The result tells whether the collection made use of the hub's opening.
        auto offer = [&](DateTime when) {
            world.events.serverTime.now = when;
            world.manager->announcementShown = false;
            return world.events.collection.AttemptToDoDynamicEventActionsWhileLeaguesHubIsOpen(
                [&] { ++continued; }, {}, 0);
        };
        EXPECT_TRUE(offer(Day(0, 14)));
        EXPECT_TRUE(world.manager->announcementShown);
        // Choosing to try later must run the continuation the hub passed in, or the hub's own flow
        // would stop here. It also turns on the play menu's badge.
        world.manager->tryLater();
        EXPECT_EQ(continued, 1);
        EXPECT_TRUE(world.manager->isBadgingPlayMenuForReEngagement);
        EXPECT_FALSE(offer(Day(3, 14)));  // exactly three days: not yet
        // The wait is measured from the last offer made, at Day(0, 14), and must be more than 72
        // hours: 73 have passed here. The next offer, at Day(7), comes 81 hours after this one.
        EXPECT_TRUE(offer(Day(3, 15)));
        EXPECT_TRUE(offer(Day(7)));
        EXPECT_FALSE(offer(Day(20)));  // three offers made
        EXPECT_EQ(world.manager->numTimesStartPopupAutoShown, 3);
    }
    // A person who has already seen the tournament's screen gets no announcement, even with no
    // offer made before.
    TourneyWorld viewed;
    viewed.At(Day(0, 13));
    viewed.manager->MarkEventHubViewed();
    EXPECT_FALSE(
        viewed.events.collection.AttemptToDoDynamicEventActionsWhileLeaguesHubIsOpen({}, {}, 0));
}

TEST(TimedTourneyManager, TheNextTournamentReminderFiresAtNineTheNextDay) {
    struct Case {
        std::initializer_list<bool> games;
        KVT::Common::KVTRequestCodes code;
    };
    const Case cases[] = {
        {{true, true}, KVT::Common::KVTRequestCodes::TimedTourneyStartedPreviouslyWon},
        {{false}, KVT::Common::KVTRequestCodes::TimedTourneyStartedPreviouslyLost}};
    for (const auto& c : cases) {
        TourneyWorld world;
        world.At(Day(0, 13));
        Play(world, c.games);
        // Without this the played tournament would stay where it is, and the two clock moves below
        // could not finish and remove it.
        world.active()->isViewingCompletionOfEventThisSession = false;
        world.At(Day(0, 14));
        world.At(Day(1, 1));  // counted and removed; the next one opens
        // At 20:00 the nine o'clock of the same day has passed, so the reminder falls on Day(2,
        // 9).
        world.events.serverTime.now = Day(1, 20);
        const auto notifications = world.events.collection.GetLocalNotificationsToSchedule();
        ASSERT_EQ(notifications.size(), 1u);
        EXPECT_EQ(notifications[0].requestCode, static_cast<std::int32_t>(c.code));
        EXPECT_EQ(notifications[0].notificationChannelID, "DynamicEventsNotificationChannelID");
        EXPECT_EQ(notifications[0].fireDate, Day(2, 9));
    }
    // A tournament is open here too, but none was completed before, and the two reminder codes are
    // for a previous win or loss.
    TourneyWorld never;
    never.At(Day(0, 13));
    EXPECT_TRUE(never.events.collection.GetLocalNotificationsToSchedule().empty());
}

TEST(TimedTourneyManager, StateSurvivesSavingUnderTheTournamentsPrefix) {
    // Outlives the first world, so the second one can take its state from nowhere but this
    // storage.
    KVT::Common::KVTDictionaryStorage store;
    {
        TourneyWorld world;
        world.At(Day(0, 13));
        Play(world, {true});
        world.manager->numTimesStartPopupAutoShown = 2;
        world.manager->collectedRewardsPerPlacement = {4, 5, 6};
        world.events.collection.SaveMyData(store);
        // The default passed to each of these reads differs from the value expected, so a key that
        // was not written fails the check instead of passing by its default.
        EXPECT_EQ(store.GetInt("TBXEVENT_TTO_NUM_1", 0), 5);
        EXPECT_EQ(store.GetInt("TBXEVENT_TTO_LAST_PLACEMENT", 0), -1);
        EXPECT_EQ(store.GetInt("TBXEVENT_TTO_ACTIVE_Q_PAR_0_0_0", 0), 1);
        EXPECT_EQ(store.GetInt("TBXEVENT_TTO_CURRENT_DAILY_RESET_HOUR", -5), 0);
    }
    TourneyWorld other;
    other.events.collection.LoadMyData(store);
    EXPECT_EQ(other.manager->numTimesStartPopupAutoShown, 2);
    EXPECT_EQ(other.manager->collectedRewardsPerPlacement, (std::array<std::int32_t, 3>{4, 5, 6}));
    ASSERT_TRUE(other.active());
    // The tournament in progress comes back with its won qualifier, straight from loading and
    // without a clock move.
    EXPECT_EQ(other.active()->progressArchive().numberOfStagesWon, 1);
    other.manager->ResetPlayerAccountData();
    EXPECT_FALSE(other.active());
}

TEST(TimedTourneyManager, TheNewTournamentToastIsForThoseWhoPlayedTodayOrYesterday) {
    struct Case {
        const char* name;
        int lastCompletionDay;  // -100: never
        bool viewed, toastShown, badging, expected;
    };
    // Each case after the first changes one field of it, so a different answer can be put down to
    // that field alone.
    const Case cases[] = {
        {"finished yesterday", -1, false, false, false, true},
        {"finished today", 0, false, false, false, true},
        {"finished two days ago", -2, false, false, false, false},
        {"never finished one", -100, false, false, false, false},
        {"already opened the screen", -1, true, false, false, false},
        {"already saw the toast", -1, false, true, false, false},
        {"play buttons already badged", -1, false, false, true, false},
    };
    for (const auto& c : cases) {
        TourneyWorld world;
        world.At(Day(0, 13));
        // The marker -100 leaves the completion date as the manager was built with, which is the
        // state of someone who has not finished a tournament.
        if (c.lastCompletionDay > -100)
            world.manager->mostRecentTournamentCompletion = Day(c.lastCompletionDay);
        auto& archive = world.active()->progressArchive();
        archive.hasViewedEventHub = c.viewed;
        archive.didShowAvailableToast = c.toastShown;
        world.manager->isBadgingPlayMenuForReEngagement = c.badging;
        EXPECT_EQ(world.manager->ShouldShowNewTTOAvailableToast(), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace TBX::DynamicEvent::TimedTourney::Testing
