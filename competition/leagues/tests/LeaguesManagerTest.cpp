// The leagues manager over small ladders: the first roster, queries that
// clamp, ranking a game's players, applying a result, promotion over
// several tiers, next-game opponents near the user's rank, seats that cannot
// be filled, offline progression, the bots of a game, and the stored keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include "competition/leagues/tests/LeaguesManagerFixture.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "game/base/tests/recorders/RecordingConversionValueAnalytics.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"

namespace {

using namespace LeaguesTest;
using TBX::Leagues::RequestedBotRequirements;
using TBX::Leagues::TBXLeaguesManager;
using Leagues = LeaguesManagerFixture;

// Two managers with the same ladder and seed must end up with the same rivals in the same order
// and the same seats. The first is gone before the second is made, so nothing can be passed on
// between them.
TEST_F(Leagues, TheFirstStartBuildsAFullRosterAndTheNextGameFromASeed) {
    std::vector<std::int32_t> first, firstPlayers;
    {
        auto m = Make(Ladder("AAABBC"), 11);
        const auto& roster = m->GetSortedLeaguesParticipantsInTier();
        // The ten rows include the user, which the count of human players right after it confirms.
        ASSERT_EQ(roster.size(), 10u);
        EXPECT_EQ(std::count_if(roster.begin(), roster.end(),
                                [](const auto& r) { return r->isHumanPlayer; }),
                  1);
        EXPECT_EQ(m->GetActiveLeaguesPlayersInCurrentGame().size(), 4u);
        EXPECT_TRUE(m->GetActiveLeaguesPlayer(0)->isHumanPlayer);
        // A game has seats 0 to 3. A seat outside that range, above or below, gives null.
        EXPECT_EQ(m->GetActiveLeaguesPlayer(4), nullptr);
        EXPECT_EQ(m->GetActiveLeaguesPlayer(-1), nullptr);
        std::set<std::int32_t> ids;
        // The set refuses an id it already holds, so a rival listed twice fails here.
        for (const auto& r : roster) EXPECT_TRUE(ids.insert(r->UniqueId()).second);
        for (std::size_t i = 0; i < roster.size(); ++i)
            EXPECT_EQ(roster[i]->currentRankInTier, static_cast<int>(i + 1));
        first = Ids(roster);
        firstPlayers = Ids(m->GetActiveLeaguesPlayersInCurrentGame());
    }
    auto again = Make(Ladder("AAABBC"), 11);
    EXPECT_EQ(Ids(again->GetSortedLeaguesParticipantsInTier()), first);
    EXPECT_EQ(Ids(again->GetActiveLeaguesPlayersInCurrentGame()), firstPlayers);
}

// Setting a tier past the ladder keeps the raw 9 in the field, while the queries answer for the
// last tier, 2. In this ladder a tier's threshold is 100 times its number counted from one, so
// tier 2 asks for 300.
TEST_F(Leagues, QueriesClampAStoredTierPastTheLadder) {
    auto m = Make(Ladder("AAB"));
    m->SetHumanPlayerCurrentLeagueTier(9);
    EXPECT_EQ(m->humanPlayerCurrentLeagueTier, 9);
    EXPECT_EQ(m->GetHumanPlayerCurrentLeagueTier(), 2);
    EXPECT_EQ(m->GetRequiredProgressForNextTier(), 300);
    EXPECT_EQ(m->GetCurrentLeagueTierName(), "Tier 2");
    m->SetHumanPlayerCurrentLeagueTier(1);
    // The points needed to reach a tier are the threshold of the tier before it: none for the
    // first and 200 for tier 2.
    EXPECT_EQ(m->GetPointsRequiredToReachTier(0), 0);
    EXPECT_EQ(m->GetPointsRequiredToReachTier(2), 200);
    // The query hands out a read-only view. The cast lets the test put points in place without
    // playing games.
    auto& user =
        const_cast<TBX::Leagues::TBXLeaguesParticipantData&>(*m->GetHumanPlayerParticipantData());
    user.currentPoints = 500;
    // At tier 1 the threshold is 200, so 500 points are capped at 1 and 50 points give 50 / 200 =
    // 0.25.
    EXPECT_FLOAT_EQ(m->GetPercentageProgressForNextTier(), 1.0f);
    user.currentPoints = 50;
    EXPECT_FLOAT_EQ(m->GetPercentageProgressForNextTier(), 0.25f);
    // A threshold of zero must give no progress instead of a division by zero.
    m->leaguesConfiguration._baseTierDefinitions[1]->_pointsToCompleteTier = 0;
    EXPECT_FLOAT_EQ(m->GetPercentageProgressForNextTier(), 0.0f);
    const int highest = m->GetPlayersTotalTierPoints();
    // The highest points only ever rise, so a negative change leaves them as they are.
    m->UpdateTotalTierPointsAchieved(-40);
    EXPECT_EQ(m->GetPlayersTotalTierPoints(), highest);
}

// The hub's line about the next tier tells the points the person still
// needs, never fewer than none, and at the top tier that there is none.
TEST_F(Leagues, TheNextTierLineTellsThePointsStillNeeded) {
    struct Case {
        int tier, threshold, points;
        const char* line;
    };
    // The rows cover the gap (450 - 210 = 240), the singular at exactly 1, the stop at 0 when the
    // points pass the threshold, the thousands separator, and the top tier, where the threshold of
    // 300 plays no part.
    const Case cases[] = {
        {1, 450, 210, "240 points to the next tier"},
        {1, 450, 0, "450 points to the next tier"},
        {1, 450, 449, "1 point to the next tier"},
        {1, 450, 450, "0 points to the next tier"},
        {1, 450, 600, "0 points to the next tier"},
        {1, 2500, 210, "2,290 points to the next tier"},
        {2, 300, 100, "You are at the top of the leagues"},
    };
    for (const auto& c : cases) {
        // A fresh manager for each row keeps the threshold, texts and points of one row out of the
        // next.
        auto m = Make(Ladder("AAB"));
        m->leaguesConfiguration.hubNextTierRequiredPointsText =
            "{0:plural:one=# point|other=# points} to the next tier";
        m->leaguesConfiguration.hubNextTierFinalTierText = "You are at the top of the leagues";
        m->SetHumanPlayerCurrentLeagueTier(c.tier);
        m->leaguesConfiguration._baseTierDefinitions[c.tier]->_pointsToCompleteTier = c.threshold;
        const_cast<TBX::Leagues::TBXLeaguesParticipantData&>(*m->GetHumanPlayerParticipantData())
            .currentPoints = c.points;
        EXPECT_EQ(m->GetProgressForNextTierFormattedText(), c.line)
            << "tier " << c.tier << ", " << c.points << " of " << c.threshold;
    }
}

// Rivals that reach the tier's threshold leave the roster for the next tier,
// and the hub's line names them, highest first, until the person leaves
// the hub; a new roster starts with none to name.
TEST_F(Leagues, RivalsThatMoveUpAreNamedUntilThePersonLeavesTheHub) {
    auto m = Make(Ladder("AAABBC"));
    const auto& roster = m->GetSortedLeaguesParticipantsInTier();
    EXPECT_EQ(m->GetRivalsMovedUpText(), "");
    // The names are copied as text because the promotion below takes these rivals out of the
    // roster.
    std::vector<std::string> rivals;
    for (const auto& r : roster)
        if (!r->isHumanPlayer) rivals.push_back(r->participantDefinition->GetName());
    ASSERT_GE(rivals.size(), 2u);
    const std::int32_t threshold = m->GetRequiredProgressForNextTier();
    for (const auto& r : roster) {
        const std::string name = r->isHumanPlayer ? "" : r->participantDefinition->GetName();
        // The first rival is put 5 points above the second, which fixes the order of the names.
        // The second stands exactly on the threshold, which already counts as reaching it.
        if (name == rivals[0]) r->currentPoints = threshold + 5;
        if (name == rivals[1]) r->currentPoints = threshold;
    }
    // The points were written directly, so the ranks are out of date until this runs; it therefore
    // comes before the promotion.
    m->UpdateRanking();
    m->PromoteBots();
    EXPECT_EQ(m->GetRivalsMovedUpSinceHubLeft(), (std::vector<std::string>{rivals[0], rivals[1]}));
    EXPECT_EQ(m->GetRivalsMovedUpText(),
              rivals[0] + ", " + rivals[1] + " moved up to the next tier.");
    for (const auto& r : m->GetSortedLeaguesParticipantsInTier()) {
        if (!r->isHumanPlayer) {
            EXPECT_NE(r->participantDefinition->GetName(), rivals[0]);
        }
    }
    // Refreshing the points and ranks stands for leaving the hub, and it empties the list of
    // names.
    m->RefreshPointsAndRanks();
    EXPECT_EQ(m->GetRivalsMovedUpText(), "");

    // Moves up just one more rival, so the list holds a name again when the new roster is built
    // and the check that it is emptied means something.
    for (const auto& r : m->GetSortedLeaguesParticipantsInTier())
        if (!r->isHumanPlayer) {
            r->currentPoints = threshold;
            break;
        }
    m->UpdateRanking();
    m->PromoteBots();
    ASSERT_EQ(m->GetRivalsMovedUpSinceHubLeft().size(), 1u);
    m->GenerateNewActiveParticipantsForTierPromotion(false);
    EXPECT_TRUE(m->GetRivalsMovedUpSinceHubLeft().empty());
}

// The user has id 1 and seat 0. With 50 against 50 the user comes before seat 1, while rivals with
// equal scores keep their seat order.
TEST_F(Leagues, AGamesRankingFavoursTheUserOnTiesAndSeatOrderAmongRivals) {
    auto m = Make(Ladder("AB"));
    const auto& seats = m->GetActiveLeaguesPlayersInCurrentGame();
    ASSERT_EQ(seats.size(), 4u);
    auto ranked = m->GetRankedLeaguesPlayersByTotalScores({50, 50, 10, 10});
    EXPECT_EQ(Ids(ranked), (std::vector<std::int32_t>{1, seats[1]->UniqueId(), seats[2]->UniqueId(),
                                                      seats[3]->UniqueId()}));
    ranked = m->GetRankedLeaguesPlayersByTotalScores({0, 30, 30, 30});
    EXPECT_EQ(ranked[0]->UniqueId(), seats[1]->UniqueId());
    EXPECT_EQ(ranked[3]->UniqueId(), 1);
    // The same scores with the rule turned round: the user's 0 is now the best score and moves
    // from last to first.
    m->leaguesConfiguration.doesLowestScoreWin = true;
    ranked = m->GetRankedLeaguesPlayersByTotalScores({0, 30, 30, 30});
    EXPECT_EQ(ranked[0]->UniqueId(), 1);
    // The points shown on the results before they are applied.
    m->leaguesConfiguration.doesLowestScoreWin = false;
    // The 90 of seat 2 is the highest score and earns first place's 100. The 10 of seat 0 is
    // third, behind 90 and 20, and earns 30.
    EXPECT_EQ(m->GetPointsForPlayer(2, {10, 20, 90, 5}), 100);
    EXPECT_EQ(m->GetPointsForPlayer(0, {10, 20, 90, 5}), 30);
}

TEST_F(Leagues, ApplyingAResultPaysEveryPlayerAndNeverLeavesNegativePoints) {
    auto m = Make(Ladder("AB"));
    m->leaguesConfiguration.pointsForGamePlacement = {100, 60, 30, -10};
    // Copied, not referenced, so the checks below still reach the players of this game even if the
    // manager seats new ones while it applies the result.
    const auto seats = m->GetActiveLeaguesPlayersInCurrentGame();
    seats[3]->currentPoints = 4;
    const int second = seats[1]->currentPoints;
    // Without this flag the next call does nothing. Applying the result clears it, which is what
    // keeps a result from being paid twice.
    m->SetPendingLeaguesGameResults(true);
    m->ProcessPendingLeaguesResultsIfNeeded({90, 60, 30, 0});
    EXPECT_FALSE(m->pendingLeaguesGameResults());
    EXPECT_EQ(m->GetHumanPlayerParticipantData()->currentPoints, 100);
    EXPECT_EQ(m->GetHumanPlayerParticipantData()->GetPendingPoints(), 100);
    EXPECT_EQ(seats[1]->currentPoints, second + 60);
    EXPECT_EQ(seats[1]->previousPoints, second);
    // The last place costs 10 and the rival has 4, so the points stop at 0 instead of -6. The
    // points before the game and the full -10 are still kept for display.
    EXPECT_EQ(seats[3]->currentPoints, 0);
    EXPECT_EQ(seats[3]->previousPoints, 4);
    EXPECT_EQ(seats[3]->pointsReceivedInLastGame, -10);
    const auto& roster = m->GetSortedLeaguesParticipantsInTier();
    // The comparison is strict, so rivals with equal points may stand in either order and only a
    // real rise further down the list fails.
    EXPECT_TRUE(std::is_sorted(roster.begin(), roster.end(), [](const auto& a, const auto& b) {
        return a->currentPoints > b->currentPoints;
    }));
    EXPECT_EQ(m->GetPlayersTotalTierPoints(), 100);
    EXPECT_EQ(m->saves, 1);
    // Applied once: a second call without a pending result changes nothing.
    m->ProcessPendingLeaguesResultsIfNeeded({90, 60, 30, 0});
    EXPECT_EQ(m->GetHumanPlayerParticipantData()->currentPoints, 100);
    // The game's end opens the hub in the end-of-game mode with its animation.
    m->OnEndGameFlowFinishedForLeaguesDeal();
    EXPECT_EQ(m->recordingUI->calls.back(), "HubAnimation");
}

// The award of one placement: the points added, the previous points the
// gain is counted from, the last game's points, and never fewer than none.
TEST_F(Leagues, APlacementsAwardKeepsItsGainAndNeverLeavesNegativePoints) {
    struct Case {
        bool human;
        int points, placement, current, total;
    };
    // A user with 25 points in last place drops to 15 and one with 4 stops at 0, and neither
    // changes the highest points. A user with 40 in second place gains 60 in both, while a rival's
    // 100 leaves the user's highest points alone.
    const Case cases[] = {
        {true, 0, 0, 100, 100}, {true, 40, 1, 100, 60}, {true, 4, 3, 0, 0},
        {true, 25, 3, 15, 0},   {false, 4, 3, 0, 0},    {false, 30, 0, 130, 0},
    };
    for (const auto& c : cases) {
        auto m = Make(Ladder("AB"));
        m->leaguesConfiguration.pointsForGamePlacement = {100, 60, 30, -10};
        // Picks the user's own entry or the rival in seat 1. Both are references into the manager,
        // so the award below shows up in `entry`.
        auto& entry = c.human ? const_cast<TBX::Leagues::TBXLeaguesParticipantData&>(
                                    *m->GetHumanPlayerParticipantData())
                              : *m->GetActiveLeaguesPlayersInCurrentGame()[1];
        entry.currentPoints = c.points;
        // The highest points are compared as a difference, so the check does not depend on what
        // the manager started with.
        const int totalBefore = m->GetPlayersTotalTierPoints();
        m->AssignPointsToParticipantByPlacement(entry, c.placement);
        const int award = m->leaguesConfiguration.pointsForGamePlacement[c.placement];
        const auto label = testing::Message() << (c.human ? "user" : "rival") << " at " << c.points
                                              << ", placement " << c.placement;
        EXPECT_EQ(entry.currentPoints, c.current) << label;
        // The gain counts from the points before the game, a clamped loss too.
        EXPECT_EQ(entry.previousPoints, c.points) << label;
        EXPECT_EQ(entry.pointsReceivedInLastGame, award) << label;
        // Only the user's gains raise their highest points.
        EXPECT_EQ(m->GetPlayersTotalTierPoints() - totalBefore, c.total) << label;
    }
}

TEST_F(Leagues, AnEmptyPlayersArrayAppliesNoPointsAndLogs) {
    auto m = Make(Ladder("AB"));
    KVT::Testing::LogCapture log(KVT::Testing::LogCapture::ErrorText::WithoutPrefix);
    const auto before = Ids(m->GetSortedLeaguesParticipantsInTier());
    // Called directly, past the pending flag, so the guard against an empty score list is tested
    // on its own: no points, the same order of rows and a message in the log.
    m->UpdateLeaguesPointsForGameResult({});
    EXPECT_EQ(m->GetHumanPlayerParticipantData()->currentPoints, 0);
    EXPECT_EQ(Ids(m->GetSortedLeaguesParticipantsInTier()), before);
    EXPECT_TRUE(log.Contains("without players"));
}

TEST_F(Leagues, PointsPastTwoThresholdsPromoteTwoTiersWithANewRoster) {
    // Registers itself as the shared analytics instance on construction and takes itself out on
    // destruction. It is declared before the manager and so outlives it.
    struct Analytics : KVT::Platform::RecordingAnalyticsManager {
        Analytics() { SetInstance(this); }
        ~Analytics() override { SetInstance(nullptr); }
    } analytics;
    KVT::Testing::RecordingConversionValueAnalytics conversions;
    auto m = Make(Ladder("AAABBC"));
    auto& user =
        const_cast<TBX::Leagues::TBXLeaguesParticipantData&>(*m->GetHumanPlayerParticipantData());
    // 250 points pass the thresholds of tier 0 (100) and tier 1 (200) but not that of tier 2
    // (300), so the promotion must stop after two steps.
    user.AddPoints(250, true, 250);
    ASSERT_TRUE(user.ShouldPromote());
    bool done = false;
    m->CheckForMissedPromotionFlow([&](bool promoted) { done = promoted; });
    EXPECT_TRUE(done);
    EXPECT_EQ(m->GetHumanPlayerCurrentLeagueTier(), 2);
    // Each tier reached is its conversion milestone, under the tier's title.
    using Type = KVT::Common::KVTConversionEventType;
    EXPECT_EQ(conversions.events,
              (std::vector<std::pair<Type, std::int32_t>>{{Type::LeaguesTierReached, 1},
                                                          {Type::LeaguesTierReached, 2}}));
    EXPECT_EQ(conversions.names, (std::vector<std::string>{"Tier_1", "Tier_2"}));
    // Points are kept across tiers and do not start again from zero, which is why one result can
    // pass several thresholds.
    EXPECT_EQ(user.currentPoints, 250);
    EXPECT_EQ(m->GetSortedLeaguesParticipantsInTier().size(), 10u);
    EXPECT_EQ(m->GetActiveLeaguesPlayersInCurrentGame().size(), 4u);
    EXPECT_NE(std::find(m->recordingUI->calls.begin(), m->recordingUI->calls.end(), "Promoted"),
              m->recordingUI->calls.end());
    // Rivals of the new tier start between its start and its threshold.
    for (const auto& r : m->GetSortedLeaguesParticipantsInTier()) {
        // Rivals marked as promoting are left out of the range check. The others are allowed 10
        // points of slack on either side of the tier's span from 200 to 300.
        if (r->isHumanPlayer || r->isPromoting) continue;
        EXPECT_GE(r->currentPoints, 200 - 10);
        EXPECT_LE(r->currentPoints, 300 + 10);
    }
}

// The single B tier forms the final category of this ladder, so its roster has 20 rows instead of
// the 10 of the tiers below.
TEST_F(Leagues, AFinalCategoryTierHoldsTwentyRivalsAndTheTopNeverPromotes) {
    auto m = Make(Ladder("AAB"));
    m->SetHumanPlayerCurrentLeagueTier(2);
    EXPECT_EQ(m->NUM_PARTICIPANTS_IN_LEAGUE_TIER(), 20);
    EXPECT_EQ(m->NUM_PROMOTED_BOTS_ADDED(), 8);
    // Setting the tier does not rebuild the roster by itself. This call does, and only then does
    // the number of rows match the new tier.
    m->GenerateNewActiveParticipantsForTierPromotion(true);
    EXPECT_EQ(m->GetSortedLeaguesParticipantsInTier().size(), 20u);
    auto& user =
        const_cast<TBX::Leagues::TBXLeaguesParticipantData&>(*m->GetHumanPlayerParticipantData());
    // Far above the last threshold, yet there is no tier to move to, so the question must be
    // answered with no.
    user.currentPoints = 100000;
    EXPECT_FALSE(user.ShouldPromote());
}

TEST_F(Leagues, NextGameOpponentsComeFromNearTheUsersRank) {
    auto m = Make(Ladder("AAAAAB"));
    // Tiers 0 to 3: a user ranked 1st draws ranks 2 to 6 first.
    for (int attempt = 0; attempt < 10; ++attempt) {
        auto& roster = const_cast<TBX::Leagues::TBXILeaguesManager::ParticipantList&>(
            m->GetSortedLeaguesParticipantsInTier());
        for (std::size_t i = 0; i < roster.size(); ++i)
            roster[i]->currentPoints = roster[i]->isHumanPlayer ? 500 : 100 - static_cast<int>(i);
        m->UpdateRanking();
        ASSERT_EQ(m->GetHumanPlayerParticipantData()->currentRankInTier, 1);
        m->GenerateNewNextMatchParticipants();
        for (const auto& p : m->GetLeaguesOpponentsInCurrentGame()) {
            EXPECT_GE(p->currentRankInTier, 2);
            EXPECT_LE(p->currentRankInTier, 6);
        }
    }
    // Tier 4 and above: every matchable rival is ideal.
    m->SetHumanPlayerCurrentLeagueTier(4);
    for (const auto& r : m->GetSortedLeaguesParticipantsInTier())
        EXPECT_TRUE(m->IsIdealPlayerForNextGame(*r));
}

// The small ladder has too few rivals for four seats. The user and two opponents remain, so code
// that walks the seats finds a shorter list and no null in it.
TEST_F(Leagues, SeatsThatCannotBeFilledAreDroppedNotLeftEmpty) {
    auto m = Make(Ladder("AB", 2));
    // The capture starts after the manager is made, so the message has to come from the drawing of
    // seats that follows.
    KVT::Testing::LogCapture log(KVT::Testing::LogCapture::ErrorText::WithoutPrefix);
    m->GenerateNewNextMatchParticipants();
    const auto& players = m->GetActiveLeaguesPlayersInCurrentGame();
    EXPECT_EQ(players.size(), 3u);
    for (const auto& p : players) EXPECT_NE(p, nullptr);
    EXPECT_TRUE(log.Contains("Ran out of players while assigning the new leagues game."));
}

TEST_F(Leagues, OfflineProgressionRunsOncePerDayAfterAGame) {
    auto m = Make(Ladder("AAABBC"));
    m->leaguesConfiguration._baseTierDefinitions[0]->_botDailyProgressionGamesModifier = 1.9f;
    m->leaguesConfiguration._baseTierDefinitions[0]->_botDailyProgressionGamesMax = 5;
    m->MarkTutorialAsCompleted();
    m->lastDailyBotProgressDateTime = KVT::Common::KVTDateTime::Today();
    m->numGamesPlayedSinceLastDailyBotProgression = 3;
    // The rows are sorted by id, so a mere change of order does not count as a difference. Changed
    // points or a replaced rival do.
    const auto total = [&] {
        std::vector<std::pair<std::int32_t, int>> rows;
        for (const auto& r : m->GetSortedLeaguesParticipantsInTier())
            rows.push_back({r->UniqueId(), r->currentPoints});
        std::sort(rows.begin(), rows.end());
        return rows;
    };
    // The games played are kept as long as the day is the same. They are used up and set to zero
    // when the first update of a later day runs the simulation.
    const auto before = total();
    m->UpdateDailyBotProgressIfNeeded();  // the same day: nothing
    EXPECT_EQ(total(), before);
    EXPECT_EQ(m->numGamesPlayedSinceLastDailyBotProgression, 3);
    SetDay(2026, 3, 11);
    m->UpdateDailyBotProgressIfNeeded();
    // Modifier 1.9 truncates to 1: three simulated games of 200 points each
    // (rivals who reach the threshold leave and are replaced).
    EXPECT_EQ(m->numGamesPlayedSinceLastDailyBotProgression, 0);
    EXPECT_EQ(m->lastDailyBotProgressDateTime.Date(), KVT::Common::KVTDateTime::Today().Date());
    EXPECT_NE(total(), before);
    EXPECT_EQ(m->GetSortedLeaguesParticipantsInTier().size(), 10u);
    // A day without a game keeps the old date.
    SetDay(2026, 3, 12);
    // The counter is still at zero from the day before, so nothing is simulated and the stored
    // date stays at 11 March.
    m->UpdateDailyBotProgressIfNeeded();
    EXPECT_NE(m->lastDailyBotProgressDateTime.Date(), KVT::Common::KVTDateTime::Today().Date());
}

// The number of games simulated on a new day: the games the person played
// times the tier's modifier (truncated), at least one and at most the
// tier's cap. Every simulated game pays each of its rivals one point here,
// so the rivals' gain counts the games.
TEST_F(Leagues, OfflineProgressionSimulatesTheGamesPlayedTimesTheModifierUpToTheCap) {
    struct Case {
        int played;
        float modifier;
        int cap, games;
    };
    // The modifier is cut to a whole number before it is multiplied: 2 games at 2.5 give 2 x 2 = 4
    // and not 5. 3 x 2 = 6 and 10 x 1 = 10 are both held at the cap of 5, and a modifier of 0.5
    // becomes 0 but still gives the minimum of one game.
    const Case cases[] = {
        {3, 1.9f, 5, 3},  {2, 2.5f, 5, 4}, {3, 2.0f, 5, 5},
        {10, 1.0f, 5, 5}, {1, 0.5f, 5, 1}, {1, 1.0f, 5, 1},
    };
    for (const auto& c : cases) {
        // The row before ended on 11 March, so the clock goes back for the new manager to see the
        // change of day again.
        SetDay(2026, 3, 10);
        auto m = Make(Ladder("AAABBC"));
        auto& tier = *m->leaguesConfiguration._baseTierDefinitions[0];
        tier._botDailyProgressionGamesModifier = c.modifier;
        tier._botDailyProgressionGamesMax = c.cap;
        // No rival reaches the threshold, so none leaves the roster.
        tier._pointsToCompleteTier = 100000;
        m->leaguesConfiguration.pointsForGamePlacement = {1, 1, 1, 1};
        m->MarkTutorialAsCompleted();
        m->lastDailyBotProgressDateTime = KVT::Common::KVTDateTime::Today();
        m->numGamesPlayedSinceLastDailyBotProgression = c.played;
        // Only rivals are added up, because the user takes no part in simulated games.
        const auto rivalsPoints = [&] {
            int sum = 0;
            for (const auto& r : m->GetSortedLeaguesParticipantsInTier())
                if (!r->isHumanPlayer) sum += r->currentPoints;
            return sum;
        };
        const int before = rivalsPoints();
        SetDay(2026, 3, 11);
        m->UpdateDailyBotProgressIfNeeded();
        const int seats = m->leaguesConfiguration.NUM_PLAYERS_PER_LEAGUE_GAME();
        // Each simulated game fills all its seats with rivals at one point each, so the first row
        // expects 3 x 4 = 12 points.
        EXPECT_EQ(rivalsPoints() - before, c.games * seats)
            << c.played << " games played, modifier " << c.modifier << ", cap " << c.cap;
    }
}

// Standing among the first ranks of the top tier shields the user from being overtaken by
// simulated games: a new day with games played leaves every row's points as they were.
TEST_F(Leagues, AtTheTopTierAUserRankedFourthSeesNoSimulatedGames) {
    auto m = Make(Ladder("AB"));
    m->SetHumanPlayerCurrentLeagueTier(1);
    m->GenerateNewActiveParticipantsForTierPromotion(true);
    m->MarkTutorialAsCompleted();
    auto& roster = const_cast<TBX::Leagues::TBXILeaguesManager::ParticipantList&>(
        m->GetSortedLeaguesParticipantsInTier());
    // The rows get 1000, 990, 980, 970 and so on, and the user then gets 975, which falls between
    // the third and fourth of these. The rank is asserted below because it depends on which row
    // the user had.
    for (std::size_t i = 0; i < roster.size(); ++i)
        roster[i]->currentPoints = 1000 - 10 * static_cast<int>(i);
    auto& user =
        const_cast<TBX::Leagues::TBXLeaguesParticipantData&>(*m->GetHumanPlayerParticipantData());
    user.currentPoints = 975;
    m->UpdateRanking();
    ASSERT_EQ(user.currentRankInTier, 4);
    const auto points = [&] {
        std::vector<int> p;
        for (const auto& r : m->GetSortedLeaguesParticipantsInTier()) p.push_back(r->currentPoints);
        return p;
    };
    const auto before = points();
    m->numGamesPlayedSinceLastDailyBotProgression = 2;
    // An earlier date makes this a new day, so it is the rank and not the date that stops the
    // simulation. The games played are still set back to zero.
    m->lastDailyBotProgressDateTime = KVT::System::DateTime(2026, 3, 1);
    m->UpdateDailyBotProgressIfNeeded();
    EXPECT_EQ(points(), before);
    EXPECT_EQ(m->numGamesPlayedSinceLastDailyBotProgression, 0);
}

TEST_F(Leagues, TheBotsOfAGameFollowTheLevelAndTheRemoteTrack) {
    auto m = Make(Ladder("AAB"));
    // With dynamic difficulty off the level is simply the user's tier, so each expected pool can
    // be read off the tier number.
    m->dynamicDifficulty = false;
    m->SetHumanPlayerCurrentLeagueTier(2);
    // The number passed in counts all players. The user takes one seat, so a game for four needs
    // three bots.
    auto bots = m->GetBotsForNewGame(4, {});
    ASSERT_EQ(bots.size(), 3u);
    for (const auto& b : bots) EXPECT_EQ(NameOf(b), "tier2");
    // A game that asks for novices draws from the lowest tier, whatever tier the user is in.
    bots = m->GetBotsForNewGame(3, {RequestedBotRequirements::BotSource::FORCE_NOVICE});
    ASSERT_EQ(bots.size(), 2u);
    EXPECT_EQ(NameOf(bots[0]), "tier0");
    // A remote track: its own pool for a level it has, the tier's for one it lacks.
    m->leaguesConfiguration.alternateLeaguesTierBotParameters = {
        {"gentle", {{Pool({"g0"})}, {Pool({"g1"})}}}};
    // The track has pools for levels 0 and 1 only. Tier 1 therefore gets the track's g1, while
    // tier 2 falls back to the ladder's own pool, as does a track name that is not in the table.
    m->firebaseAppAlternateBotTrackId = "gentle";
    m->SetHumanPlayerCurrentLeagueTier(1);
    EXPECT_EQ(NameOf(m->GetBotsForNewGame(2, {})[0]), "g1");
    m->SetHumanPlayerCurrentLeagueTier(2);
    EXPECT_EQ(NameOf(m->GetBotsForNewGame(2, {})[0]), "tier2");
    m->firebaseAppAlternateBotTrackId = "unknown";
    EXPECT_EQ(NameOf(m->GetBotsForNewGame(2, {})[0]), "tier2");
}

// A level above the tiers plays against the last tier's pool; the pools
// authored above the top serve only when that pool is empty.
TEST_F(Leagues, ALevelAboveTheTiersTakesTheLastTiersPoolBeforeThePoolsAboveTheTop) {
    auto m = Make(Ladder("AAB"));
    m->dynamicDifficulty = false;
    m->SetHumanPlayerCurrentLeagueTier(2);
    // The tiers take levels 0 to 2, so these pools stand for levels 3 and 4.
    m->leaguesConfiguration.beyondHighestTierBotParameters = {{Pool({"above0"})},
                                                              {Pool({"above1"})}};
    // From tier 2, an extra 2 leads to level 4. That picks tier2 while the last tier has bots, and
    // above1 once its pool has been cleared.
    EXPECT_EQ(NameOf(m->GetRandomBotParameters(1, {}, 2).at(0)), "tier2");
    m->leaguesConfiguration._baseTierDefinitions.back()->botsParameters.clear();
    EXPECT_EQ(NameOf(m->GetRandomBotParameters(1, {}, 2).at(0)), "above1");
}

// Follows dynamic difficulty through the manager and not the difficulty class alone: the losses
// are passed on, the level falls from 8 + 1 to 4 + 1, and the bots are really drawn from the pool
// of that level.
TEST_F(Leagues, TwoLossesBringBotsFromTheCategoryBelow) {
    auto m = Make(Ladder("AAAABBBBCCCC"));
    m->SetHumanPlayerCurrentLeagueTier(9);
    EXPECT_EQ(m->GetCurrentBotDifficultyLevel({}), 9);
    m->OnLeaguesGameLost();
    m->OnLeaguesGameLost();
    EXPECT_EQ(m->GetCurrentBotDifficultyLevel({}), 5);
    EXPECT_EQ(NameOf(m->GetBotsForNewGame(2, {})[0]), "tier5");
    // The last match against a regular rival is recorded.
    EXPECT_TRUE(m->GetLastMatchResult().hasMatch);
    EXPECT_FALSE(m->GetLastMatchResult().WasWinner());
}

TEST_F(Leagues, TheWeightedPickFallsBackWhenASeatCannotBeWeighted) {
    auto m = Make(Ladder("A"));
    m->firebaseBotWeightingEnabled = true;
    auto pool = Pool({"x", "y"});
    // Both sets may sit in seat 0 with weight 10 and neither in seat 1, where the weight is 0.
    // Seat 1 cannot be filled by weight, so the whole weighted pick gives no value and not a
    // half-filled list.
    for (auto& set : pool) {
        auto* s = const_cast<TBX::Bots::TBXBotParametersScriptableObject*>(set.get());
        s->_weight = 10;
        s->seatWeights.Add({0, 10});
        s->seatWeights.Add({1, 0});
    }
    EXPECT_FALSE(m->GetRandomBotParametersWithWeights(pool, 2).has_value());
    // The ordinary call hides that failure: it goes on to a pick that does not need the seat
    // weights and still returns a bot for each seat.
    const auto bots = m->GetRandomBotParameters(pool, 2);
    ASSERT_EQ(bots.size(), 2u);
    EXPECT_NE(bots[0], nullptr);
    // With a seat each, every seat gets its own set.
    auto* y = const_cast<TBX::Bots::TBXBotParametersScriptableObject*>(pool[1].get());
    y->seatWeights.Clear();
    y->seatWeights.Add({1, 10});
    auto* x = const_cast<TBX::Bots::TBXBotParametersScriptableObject*>(pool[0].get());
    x->seatWeights.Clear();
    x->seatWeights.Add({0, 10});
    // Now x can only take seat 0 and y only seat 1, so the outcome is certain although the pick is
    // random.
    const auto weighted = m->GetRandomBotParametersWithWeights(pool, 2);
    ASSERT_TRUE(weighted.has_value());
    EXPECT_EQ(NameOf((*weighted)[0]), "x");
    EXPECT_EQ(NameOf((*weighted)[1]), "y");
}

// Saves one manager, loads a second from the same store, then damages a single row and loads a
// third. The store is declared outside the blocks because it has to outlive the first two
// managers.
TEST_F(Leagues, TheRosterRoundTripsThroughTheStoreAndBadRowsAreRepaired) {
    KVT::Common::KVTDictionaryStorage store;
    std::vector<std::int32_t> roster, players;
    {
        auto m = Make(Ladder("AAB"));
        m->SetPendingLeaguesGameResults(true);
        m->SaveMyData(store);
        roster = Ids(m->GetSortedLeaguesParticipantsInTier());
        players = Ids(m->GetActiveLeaguesPlayersInCurrentGame());
    }
    EXPECT_EQ(store.GetInt("CurrentTierIndex", -1), 0);
    EXPECT_TRUE(store.HasKey("CurrentTierParticipantData_0ParticipantID"));
    {
        // Built by hand because Make would load an empty store. This manager is also not seeded,
        // so the equal rosters can only come from the stored rows.
        auto m = std::make_unique<TestLeaguesManager>();
        m->leaguesConfiguration = Ladder("AAB");
        m->Create();
        m->LoadMyData(store);
        EXPECT_EQ(Ids(m->GetSortedLeaguesParticipantsInTier()), roster);
        EXPECT_EQ(Ids(m->GetActiveLeaguesPlayersInCurrentGame()), players);
        EXPECT_TRUE(m->pendingLeaguesGameResults());
    }
    // An unknown rival id is dropped with its message and the roster refilled.
    store.SetInt("CurrentTierParticipantData_3ParticipantID", 4242);
    KVT::Testing::LogCapture log(KVT::Testing::LogCapture::ErrorText::WithoutPrefix);
    auto m = std::make_unique<TestLeaguesManager>();
    m->leaguesConfiguration = Ladder("AAB");
    m->Create();
    m->LoadMyData(store);
    EXPECT_TRUE(
        log.Contains("Participant was unusable. Unable to add to sorted participant in tier."));
    // The dropped row is replaced, so the roster is back at its full ten and does not stay at
    // nine.
    EXPECT_EQ(m->GetSortedLeaguesParticipantsInTier().size(), 10u);
    for (const auto& r : m->GetSortedLeaguesParticipantsInTier()) EXPECT_NE(r->UniqueId(), 4242);
}

// Plays the game's real ladder from the first tier to the last, with the user winning every game,
// and checks the roster and the seats after each one.
TEST_F(Leagues, ClimbingTheAuthoredLadderNeverRepeatsARivalInARoster) {
    // A file that cannot be read leaves the text empty. The assertion after the parse then ends
    // the test with the parser's message.
    std::ifstream in(std::string(RUMMY_SOURCE_DIR) + "/assets/leagues/LeaguesConfiguration.json");
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = TBX::Leagues::TBXLeaguesConfigurationReader::Parse(text.str(), NamedResolver());
    ASSERT_TRUE(parsed.configuration.has_value()) << parsed.error;
    auto m = Make(std::move(*parsed.configuration), 3);
    const auto tiers = static_cast<int>(m->leaguesConfiguration.baseTierDefinitions().size());
    int games = 0;
    // The limit of 2000 games keeps a climb that gets stuck from running forever. The check of the
    // final tier after the loop then fails.
    while (m->GetHumanPlayerCurrentLeagueTier() < tiers - 1 && games < 2000) {
        ++games;
        m->SetPendingLeaguesGameResults(true);
        m->ProcessPendingLeaguesResultsIfNeeded({100, 50, 20, 0});
        // No callback is passed, as only the promotion itself matters here. It runs after every
        // game, so the roster checked below already belongs to the tier just reached.
        m->CheckForMissedPromotionFlow({});
        const auto& roster = m->GetSortedLeaguesParticipantsInTier();
        // The expected size is asked anew each time because it depends on the tier.
        ASSERT_EQ(static_cast<int>(roster.size()), m->NUM_PARTICIPANTS_IN_LEAGUE_TIER()) << games;
        std::set<std::int32_t> ids;
        for (const auto& r : roster) ASSERT_TRUE(ids.insert(r->UniqueId()).second) << games;
        const auto& players = m->GetActiveLeaguesPlayersInCurrentGame();
        ASSERT_EQ(players.size(), 4u) << games;
        std::set<std::int32_t> seated;
        // One condition covers both faults: an empty seat and a player who sits in two seats.
        for (const auto& p : players) ASSERT_TRUE(p && seated.insert(p->UniqueId()).second);
    }
    EXPECT_EQ(m->GetHumanPlayerCurrentLeagueTier(), tiers - 1);
}

}  // namespace

namespace {

// A mini hub showing when the hub's step chain runs is dismissed with the
// hub, and the chain ends there: no later step and no continuation runs.
TEST_F(Leagues, AMiniHubShowingEndsTheHubsStepChainWithTheHub) {
    auto m = Make(Ladder("AAB"));
    auto& ui = *m->recordingUI;
    ui.showing = true;
    ui.miniHubShowing = true;
    int continued = 0;
    // True means that the manager has taken over this step, so the hub must not go on by itself.
    // The continuation is dropped and not put off, which the count of 0 confirms.
    EXPECT_TRUE(m->OnLeaguesHubWaitingForPlayersAnimationFinished([&] { ++continued; }, {}));
    EXPECT_EQ(ui.calls.back(), "MiniHubDismissed");
    EXPECT_FALSE(ui.miniHubShowing);
    EXPECT_FALSE(ui.showing) << "the hub stays";
    EXPECT_EQ(continued, 0);
    // Without it, nothing takes the step here and the hub goes on by itself.
    ui.showing = true;
    // The flag of the mini hub was cleared by the dismissal above, so only the main hub has to be
    // shown again for the opposite case.
    EXPECT_FALSE(m->OnLeaguesHubWaitingForPlayersAnimationFinished([&] { ++continued; }, {}));
    EXPECT_TRUE(ui.showing);
}

// The stored daily progression date: the "never" date the manager writes
// before its first league game, and a day it wrote, are read as they are;
// a date no build writes (the first day of year 1 with the local-time bit,
// as a stored -2^63 decodes) is named and brought to the earliest date kept.
TEST_F(Leagues, AStoredProgressDateOutOfWhatTheGameWritesIsResetWithItsLine) {
    const KVT::System::DateTime day(2026, 3, 10);
    struct Case {
        const char* name;
        std::int64_t stored;
        KVT::System::DateTime expected;
        bool named;
    };
    // The last column tells whether the load must log the value. Only the third row is reset, to
    // the first day of 2000; the zero of the first row is a legal value and must pass without a
    // message.
    const Case cases[] = {
        {"never", 0, KVT::System::DateTime{}, false},
        {"a day it wrote", day.ToBinary(), day, false},
        {"-2^63", std::numeric_limits<std::int64_t>::min(), KVT::System::DateTime(2000, 1, 1),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KVT::Common::KVTDictionaryStorage store;
        store.SetLong(std::string(TBX::Leagues::TBXLeaguesManager::KEY_DAILY_PROGRESS_DATE),
                      c.stored);
        // The capture has to exist before the load, because the message is written while the
        // stored date is read.
        KVT::Testing::LogCapture log;
        auto m = std::make_unique<TestLeaguesManager>();
        m->leaguesConfiguration = Ladder("AAB");
        m->Create();
        m->LoadMyData(store);
        // Ticks are compared, so only the moment counts and not whether the date is marked as
        // local or UTC.
        EXPECT_EQ(m->lastDailyBotProgressDateTime.Ticks(), c.expected.Ticks());
        EXPECT_EQ(log.Contains("Stored value \"LeaguesDailyBotProgressDate\""), c.named)
            << log.All();
    }
}

}  // namespace
