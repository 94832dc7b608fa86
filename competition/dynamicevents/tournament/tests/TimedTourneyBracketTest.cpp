/*
 * Plays whole tournaments without a screen: a test sets the clock, reports game results to the
 * manager and reads the progress archive. In the archive allStages[0] holds the qualifier matches
 * and allStages[1] the finals; a match is a list of teams and a team a list of seats. The user
 * sits in the first seat of the first match, which is why the index 0 recurs. The bracket is drawn
 * when the clock is moved, so each test sets up its world and calls At before it asks for
 * active().
 */
#include <gtest/gtest.h>

#include <set>

#include "competition/dynamicevents/tournament/tests/TimedTourneyTestKind.h"
#include "competition/leagues/TBXSpecialOpponentLeaguesParticipantDefinition.h"

namespace TBX::DynamicEvent::TimedTourney::Testing {
namespace {

using Archive = TBXTimedTourneyProgressArchive;

// Counts from a fixed midnight, so results do not depend on the machine's clock: Day(0, 13) is
// 13:00 on the first day and Day(1, 1) is 01:00 on the next.
DateTime Day(int d, int hour = 0) {
    return DateTime(2026, 6, 10, 0, 0, 0).AddDays(d).AddHours(hour);
}

// Reads the qualifier stage only. A player seated twice makes the set smaller than the number of
// seats, and empty seats all share the single entry -1.
std::set<std::int32_t> SeatIds(const Archive& archive) {
    std::set<std::int32_t> ids;
    for (const auto& match : archive.allStages[0])
        for (const auto& team : match)
            for (const auto& player : *team) ids.insert(player ? player->uniqueId : -1);
    return ids;
}

TEST(TimedTourneyBracket, TheDrawSeatsTheUserAndRivalsAndDecidesTheOtherMatches) {
    struct Case {
        int matches;
        std::size_t finalMatches;
        std::size_t finalMatchesFilled;  // decided at the draw: all but the user's
    };
    // There are half as many finals as qualifier matches, rounded down: 3 give 1 and 8 give 4. The
    // user's final stays open, so of those 4 the draw decides 3.
    for (const Case c : {Case{2, 1, 0}, Case{3, 1, 0}, Case{4, 2, 1}, Case{8, 4, 3}}) {
        TourneyWorld world(c.matches, 40);
        world.At(Day(0, 13));
        auto tournament = world.active();
        ASSERT_TRUE(tournament) << c.matches;
        auto& archive = tournament->progressArchive();
        EXPECT_TRUE(archive.didGenerate);
        ASSERT_EQ(archive.allStages.size(), 2u);
        ASSERT_EQ(archive.allStages[0].size(), static_cast<std::size_t>(c.matches));
        const auto ids = SeatIds(archive);
        EXPECT_EQ(ids.size(), static_cast<std::size_t>(c.matches * 2))
            << "every seat a different player";
        // The user has id 1, and the next check finds the human player in the first seat.
        EXPECT_TRUE(ids.count(1));
        EXPECT_TRUE((*archive.allStages[0][0][0])[0]->IsHumanPlayer());
        EXPECT_FALSE(archive.allStages[0][0].IsComplete());
        // Starts at 1 because match 0 waits for the user's own game.
        for (int m = 1; m < c.matches; ++m)
            EXPECT_EQ(archive.allStages[0][m].winningTeamIndexes.size(), 1u);
        ASSERT_EQ(archive.allStages[1].size(), c.finalMatches);
        EXPECT_TRUE(archive.allStages[1][0].empty());
        std::size_t filled = 0;
        for (std::size_t m = 1; m < c.finalMatches; ++m) {
            const auto& final = archive.allStages[1][m];
            EXPECT_EQ(final.size(), 2u);
            filled += final.IsComplete() ? 1 : 0;
            // Rival finals are decided at the draw: their winners already won the tournament.
            for (const auto& team : final.GetWinningTeams())
                EXPECT_TRUE(archive.IsTournamentWinner(*(*team)[0]));
            for (const auto& team : final.GetLosingTeams())
                EXPECT_FALSE(archive.IsTournamentWinner(*(*team)[0]));
        }
        EXPECT_EQ(filled, c.finalMatchesFilled);
        EXPECT_FALSE(archive.IsTournamentWinner(*(*archive.allStages[0][0][0])[0]));
        // No placement is projected before the user has entered a game; once one is started the
        // projection begins at 2.
        EXPECT_EQ(archive.GetProjectedAwardPlacement(), -1);
    }
}

// The special opponent joins the ladder in both cases. With a ladder of 3 it would be the fourth
// player, so a draw that counted it would not forfeit.
TEST(TimedTourneyBracket, TooFewRivalsForfeitAndTheSpecialOpponentIsNeverSeated) {
    struct Case {
        int ladder;  // the user and the rivals
        bool forfeited;
    };
    // Two qualifier matches of two single-seat teams need three rivals.
    for (const Case c : {Case{4, false}, Case{3, true}}) {
        TourneyWorld world(2, c.ladder);
        auto special =
            std::make_shared<TBX::Leagues::TBXSpecialOpponentLeaguesParticipantDefinition>(
                900, "Special");
        // Added before the clock moves, since moving it triggers the draw.
        world.leagues.participants.push_back(
            std::make_shared<TBX::Leagues::TBXLeaguesParticipantData>(special));
        world.At(Day(0, 13));
        ASSERT_TRUE(world.active());
        const auto& archive = world.active()->progressArchive();
        EXPECT_EQ(archive.didForfeitTournament, c.forfeited) << c.ladder;
        EXPECT_EQ(archive.IsCompleted(), c.forfeited);
        EXPECT_EQ(archive.didGenerate, !c.forfeited);
        if (!c.forfeited) {
            EXPECT_FALSE(SeatIds(archive).count(900));
        }
        EXPECT_EQ(archive.GetProjectedAwardPlacement(), -1);
    }
}

TEST(TimedTourneyBracket, TheUsersGamesMoveThroughQualifierAndFinal) {
    // The placement falls as the user advances: 2 in the qualifier, 1 after winning it and 0 after
    // the final. A loss keeps the value reached, so a win and then a loss ends at 1.
    struct Case {
        std::vector<bool> games;
        bool completed, winner;
        int placement;
    };
    const Case cases[] = {
        {{}, false, false, 2},         {{true}, false, false, 1},       {{false}, true, false, 2},
        {{true, true}, true, true, 0}, {{true, false}, true, false, 1},
    };
    for (const auto& c : cases) {
        TourneyWorld world;
        world.At(Day(0, 13));
        auto tournament = world.active();
        // Enters the tournament first; without this the projected placement would stay at -1.
        tournament->AttemptToStartNewTournamentGame();
        EXPECT_EQ(tournament->started, 1);
        auto& archive = tournament->progressArchive();
        for (bool won : c.games) world.manager->OnTimedTourneyGameCompleted(won);
        EXPECT_EQ(archive.IsCompleted(), c.completed);
        EXPECT_EQ(archive.IsTournamentWinner(), c.winner);
        EXPECT_EQ(archive.GetProjectedAwardPlacement(), c.placement);
        EXPECT_EQ(world.manager->GetNumberOfTournamentWins(), c.winner ? 1 : 0);
        if (c.games == std::vector<bool>{true}) {
            // The final holds the user's team and the winner of match 1.
            const auto& final = archive.allStages[1][0];
            ASSERT_EQ(final.size(), 2u);
            // The final holds the same team objects as the qualifier, not new ones built from the
            // same players.
            EXPECT_EQ(final[0], archive.allStages[0][0][0]);
            EXPECT_EQ(final[1], archive.allStages[0][1].GetWinningTeams()[0]);
            EXPECT_EQ(archive.GetInProgressOrNextMatch(), &archive.allStages[1][0]);
        }
        if (c.completed) {
            EXPECT_EQ(archive.GetInProgressOrNextMatch(), nullptr);
            // Every match has its winner once the user is out.
            for (const auto& stage : archive.allStages)
                for (const auto& match : stage) EXPECT_TRUE(match.IsComplete());
        }
    }
}

TEST(TimedTourneyBracket, ABracketRoundTripsThroughItsKeysAndFollowsTheDefinitionsShape) {
    TourneyWorld world(4, 20);
    world.At(Day(0, 13));
    auto tournament = world.active();
    tournament->AttemptToStartNewTournamentGame();
    world.manager->OnTimedTourneyGameCompleted(true);
    auto& archive = tournament->progressArchive();
    archive.lastGameEntryPoint = "Play Menu";
    KVT::Common::KVTDictionaryStorage store;
    archive.SaveMyData(store);
    // The default of -5 is a value the archive would not store, so a missing key fails the check
    // instead of passing by chance.
    EXPECT_EQ(store.GetInt("Q_PAR_0_0_0", -5), 1);
    EXPECT_EQ(store.GetInt("M_WIN_0_0_0", -5), 0);
    EXPECT_TRUE(store.GetBool("DID_GEN", false));
    EXPECT_EQ(store.GetInt("NUM_STAGES_WON", -5), 1);

    auto reloaded = world.manager->CreateRunner("daily_tournament");
    reloaded->LoadMyData(store);
    const auto& copy = reloaded->progressArchive();
    EXPECT_EQ(SeatIds(copy), SeatIds(archive));
    for (std::size_t s = 0; s < 2; ++s)
        for (std::size_t m = 0; m < archive.allStages[s].size(); ++m)
            EXPECT_EQ(copy.allStages[s][m].winningTeamIndexes,
                      archive.allStages[s][m].winningTeamIndexes);
    EXPECT_EQ(copy.allStages[1][0].size(), 2u);
    EXPECT_EQ(copy.lastGameEntryPoint, "Play Menu");

    // A seat of a rival no longer configured loads empty; a smaller shape
    // ignores the keys outside it.
    store.SetInt("Q_PAR_1_0_0", 99999);
    // The definition is changed before the runner is created, as the shape comes from it and not
    // from the stored keys: 2 qualifier matches leave 1 final.
    world.definition().matches = 2;
    auto smaller = world.manager->CreateRunner("daily_tournament");
    smaller->LoadMyData(store);
    ASSERT_EQ(smaller->progressArchive().allStages[0].size(), 2u);
    EXPECT_EQ((*smaller->progressArchive().allStages[0][1][0])[0], nullptr);
    EXPECT_EQ(smaller->progressArchive().allStages[1].size(), 1u);

    // Without "DID_GEN" no bracket follows.
    KVT::Common::KVTDictionaryStorage flagsOnly;
    // The counters load on their own, even when no bracket does.
    flagsOnly.SetInt("NUM_STAGES_COMPLETED", 1);
    auto empty = world.manager->CreateRunner("daily_tournament");
    empty->LoadMyData(flagsOnly);
    EXPECT_TRUE(empty->progressArchive().allStages.empty());
    EXPECT_EQ(empty->progressArchive().numberOfStagesCompleted, 1);
}

// A retry replaces the bracket inside the same tournament object and can be had once: the second
// loss finds the retry used up.
TEST(TimedTourneyBracket, ARewardedRetryDrawsANewBracketOnce) {
    TourneyWorld world(2, 30);
    world.manager->rvReplay = true;
    world.At(Day(0, 13));
    auto tournament = world.active();
    tournament->AttemptToStartNewTournamentGame();
    EXPECT_FALSE(tournament->IsEligibleToStartARVReplay());  // not lost yet
    world.manager->OnTimedTourneyGameCompleted(false);
    EXPECT_TRUE(tournament->IsEligibleToStartARVReplay());
    int completions = 0;
    tournament->ActivateRVReplay([&] { ++completions; });  // no ads manager: rewarded at once
    EXPECT_EQ(completions, 1);
    const auto& archive = tournament->progressArchive();
    EXPECT_EQ(archive.numberOfRetries, 1);
    EXPECT_FALSE(archive.IsCompleted());
    // The new bracket keeps what the user has already done and seen, so entering and the toast are
    // not treated as new.
    EXPECT_TRUE(archive.didEnterAnyTournamentGame);
    EXPECT_TRUE(archive.didShowAvailableToast);
    EXPECT_EQ(world.active(), tournament);
    world.manager->OnTimedTourneyGameCompleted(false);
    EXPECT_FALSE(tournament->IsEligibleToStartARVReplay());
    tournament->ActivateRVReplay([&] { ++completions; });
    // A refused retry does not call its completion, so the count stays at 1.
    EXPECT_EQ(completions, 1);
}

TEST(TimedTourneyBracket, AForfeitedMatchIsALostStageAndAForfeitBeforeAnyGameCountsNothing) {
    TourneyWorld world;
    world.At(Day(0, 13));
    auto tournament = world.active();
    // No game was started before this call, which is why the placement stays at -1 although a
    // stage counts as completed.
    tournament->ForfeitCurrentMatch();
    const auto& archive = tournament->progressArchive();
    EXPECT_TRUE(archive.IsCompleted());
    EXPECT_EQ(archive.numberOfStagesCompleted, 1);
    EXPECT_EQ(archive.GetProjectedAwardPlacement(), -1);
    // Completed: it moves to the finished slot at the next update, and is
    // removed at its end without counting a placement.
    world.At(Day(0, 14));
    // Moving the clock runs the update that shifts the tournament to its finished slot; the
    // forfeit alone does not do it.
    EXPECT_EQ(world.finished(), tournament);
    world.At(Day(1, 1));
    EXPECT_FALSE(world.finished());
    EXPECT_EQ(world.manager->lastRewardPlacement, -1);
    EXPECT_EQ(world.manager->collectedRewardsPerPlacement, (std::array<std::int32_t, 3>{0, 0, 0}));
}

}  // namespace
}  // namespace TBX::DynamicEvent::TimedTourney::Testing
