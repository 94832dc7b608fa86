// The special-opponent manager: remote values, the announcement and the
// rotation, the leaderboard and the next match, leaving, storage and the
// cloud merge.
#include "competition/leagues/specialopponent/tests/SpecialOpponentFixture.h"

namespace SpecialOpponentTest {
namespace {

using TBX::Leagues::TBXSpecialOpponentManager;

// Both opponents are authored for 2026, in March and April. With the fixture's clock at 20 March,
// Ada is chosen by her year and the rotation plays no part. She has one cosmetic and one boost, so
// both ways of recording a granted reward matter before she counts as finished.
struct Manager : SpecialOpponentFixture {
    Manager() {
        ada = Opponent(100001, 3, 2026, "Ada");
        ada->specialOpponentRewards = {Emote("emote_a", 1), Boost(2)};
        bea = Opponent(100002, 4, 2026, "Bea");
        bea->specialOpponentRewards = {Hat("hat_b", 1)};
        config->specialOpponentConfigurations = {ada, bea};
    }
    std::shared_ptr<TBXSpecialOpponentDefinition> ada, bea;
};

TEST_F(Manager, RemoteCooldownHoursAreClamped) {
    // The accepted range is 0 to 12 hours: -3 rises to 0, 30 drops to 12 and 7 stays. With no
    // remote value the default of 4 applies.
    struct Case {
        std::optional<int> remote;
        int hours;
    } cases[] = {{-3, 0}, {30, 12}, {std::nullopt, 4}, {7, 7}};
    for (const auto& c : cases) {
        // New leagues for each case, so the value of the case before is gone; the one without a
        // remote value depends on that.
        Make();
        if (c.remote) leagues->remoteInts["leagues_special_opponent_cooldown_hours"] = *c.remote;
        special().LoadFirebaseRemoteCallback(false);
        EXPECT_EQ(special().numberOfHoursBetweenMatchCooldown(), c.hours);
        // The configuration does not keep the hours itself but asks the running leagues, which is
        // why the answer changes once they are gone.
        EXPECT_EQ(config->numberHoursToWaitUntilNextSpecialOpponentMatch(), c.hours);
    }
    // Without the leagues there is no cooldown to wait for.
    leagues.reset();
    EXPECT_EQ(config->numberHoursToWaitUntilNextSpecialOpponentMatch(), 0);
}

TEST_F(Manager, TheAnnouncementPutsTheCyclesOpponentOnTheLeaderboardAndShowsItsPopup) {
    Make();
    // One opening of the hub does the whole sequence: it picks the opponent of the cycle, puts its
    // row on the leaderboard, starts its archive and shows the popup.
    EXPECT_TRUE(OpenHub());
    EXPECT_EQ(special().ActiveSpecialOpponentUniqueId(), 100001);
    EXPECT_EQ(SpecialRows(), 1);
    EXPECT_EQ(ui().calls.back(), "Arrived:Ada");
    // The hub's chain goes on exactly once. Without the call the hub would stop at the popup, and
    // with two its later steps would run twice.
    EXPECT_EQ(hubContinued, 1);
    const auto* archive = special().GetActiveSpecialOpponentProgressArchive();
    ASSERT_NE(archive, nullptr);
    EXPECT_EQ(archive->startedForUserDate, clock.now);
    EXPECT_EQ(archive->startedForUserVersion, "1.4.0");
    // Not yet seen in the goals tab: the goals button's badge is refreshed.
    EXPECT_EQ(leagues->goalsBadgeRefreshes, 1);
    // The roster's definitions find the opponent (a save keeps its row).
    EXPECT_NE(leagues->FindParticipantDefinitionFromConfig(100001), nullptr);
    // Once per cycle.
    EXPECT_FALSE(special().AttemptToAnnounceNewSpecialOpponent({}, 0));
}

TEST_F(Manager, NothingIsAnnouncedRemovedOrRolledOverWithoutTrustedTime) {
    Make();
    clock.trusted = false;
    EXPECT_FALSE(OpenHub());
    EXPECT_EQ(special().ActiveSpecialOpponentUniqueId(), 0);
    clock.trusted = true;
    ASSERT_TRUE(OpenHub());
    auto* archive = special().GetActiveSpecialOpponentProgressArchive();
    // Nine wins are more than either of Ada's rewards asks for, so nothing is left to be won.
    archive->totalWins = 9;
    store.unlocked = {"emote_a"};
    archive->totalConsumablesGranted = 1;  // every reward granted: it would leave
    // A marker for the daily roll-over, which would change this count.
    archive->numberOfFreeGamesStartedThisDay = 2;
    clock.trusted = false;
    // With trusted time, the same call on a fully rewarded opponent makes it leave, as the test of
    // the remote switch shows. Here the missing trust alone holds it back.
    special().AttemptToDoSpecialOpponentActionsBeforeOpeningHub({});
    EXPECT_EQ(special().ActiveSpecialOpponentUniqueId(), 100001);
    EXPECT_EQ(archive->numberOfFreeGamesStartedThisDay, 2);
    // The manager asks for the time, at most every few minutes.
    clock.enoughTimePassed = false;
    // Time is still untrusted here, but the last request counts as too recent, so no new one goes
    // out.
    special().DoUpdate({});
    EXPECT_EQ(clock.fetches, 0);
    clock.enoughTimePassed = true;
    special().DoUpdate({});
    EXPECT_EQ(clock.fetches, 1);
    EXPECT_EQ(clock.lastAskedMinutes, 5.0f);
}

TEST_F(Manager, TheRepeatIndexMovesOnWithTheChoiceEvenWhenNoPlaceIsFound) {
    // Neither opponent is authored for 2026, so the rotation decides between them in the order of
    // this list.
    config->specialOpponentConfigurations = {Opponent(100003, 3, 2024, "Old"),
                                             Opponent(100004, 3, 2025, "Older")};
    Make();
    // No row within reach of the user: the announcement fails, the index has
    // moved on all the same, so the next try takes the month's next opponent.
    auto rows = leagues->sortedParticipantsInTier;
    // Leaves the user alone in the tier. The rows were copied just before, so that they can be put
    // back for the second attempt.
    leagues->sortedParticipantsInTier = {leagues->humanPlayerParticipantData};
    EXPECT_FALSE(OpenHub());
    EXPECT_EQ(special().ActiveSpecialOpponentUniqueId(), 0);
    EXPECT_EQ(special().repeatingSpecialOpponentMonthlyIndexes[2], 1);
    leagues->sortedParticipantsInTier = rows;
    EXPECT_TRUE(OpenHub());
    EXPECT_EQ(special().ActiveSpecialOpponentUniqueId(), 100004);
    // The failed attempt read 0, chose 100003 and stored 1. The second read 1, chose 100004 and
    // stored 2, so 100003 lost its turn without ever being shown.
    EXPECT_EQ(special().repeatingSpecialOpponentMonthlyIndexes[2], 2);
}

TEST_F(Manager, WithTheSwitchOffTheActiveOpponentPlaysOnButNoNewOneComes) {
    Make();
    ASSERT_TRUE(OpenHub());
    leagues->remoteBools["leagues_special_opponent_enabled"] = false;
    special().LoadFirebaseRemoteCallback(false);
    // An active opponent keeps the feature on by itself. Only after it has left does the switch
    // alone decide, as the same check further down shows.
    EXPECT_TRUE(leagues->isSpecialOpponentCapabilityEnabled());
    // It hands out its last reward and leaves; nothing follows this cycle.
    auto* archive = special().GetActiveSpecialOpponentProgressArchive();
    // Together with the one consumable below, this makes up both of Ada's rewards and gives her
    // the reason to leave.
    store.unlocked = {"emote_a"};
    archive->totalConsumablesGranted = 1;
    special().AttemptToDoSpecialOpponentActionsBeforeOpeningHub({});
    EXPECT_EQ(special().ActiveSpecialOpponentUniqueId(), 0);
    EXPECT_EQ(SpecialRows(), 0);
    EXPECT_FALSE(leagues->isSpecialOpponentCapabilityEnabled());
    leagues->remoteBools["leagues_special_opponent_enabled"] = true;
    special().LoadFirebaseRemoteCallback(false);
    // The switch is on again, but 14 April still belongs to the March cycle, and that one has had
    // its opponent. A second after midnight on the 15th the April cycle has begun and Bea may
    // come.
    SetNow(DateTime(2026, 4, 14, 12, 0, 0));
    EXPECT_FALSE(OpenHub());
    SetNow(DateTime(2026, 4, 15, 0, 0, 1));
    EXPECT_TRUE(OpenHub());
    EXPECT_EQ(special().ActiveSpecialOpponentUniqueId(), 100002);
}

TEST_F(Manager, AFreeMatchBringsTheOpponentIntoTheNextGameAtItsSeat) {
    Make();
    ASSERT_TRUE(OpenHub());
    // The announcement draws a new next match; the next hub step seats the opponent.
    EXPECT_FALSE(special().IsSpecialOpponentInActiveLeaguesPlayers());
    // False although the opponent takes its seat in this call: the result tells of an
    // announcement, not of the seating.
    EXPECT_FALSE(OpenHub());
    ASSERT_TRUE(special().IsSpecialOpponentInActiveLeaguesPlayers());
    EXPECT_TRUE(leagues->activeLeaguesPlayers[1]->participantDefinition->uniqueId == 100001);
    // A used-up day: no free match, one bought with a video instead.
    auto* archive = special().GetActiveSpecialOpponentProgressArchive();
    // Takes the opponent out of the match that was just prepared, so that the checks below see
    // whether it comes back and by which way.
    special().AttemptToRemoveSpecialOpponentFromNextLeaguesMatch();
    // The used-up day is written straight into the archive instead of being played out: two games
    // started, and a cooldown that begins and ends at the present moment.
    archive->numberOfFreeGamesStartedThisDay = 2;
    archive->lastFreeGameCooldownStartThisDay = archive->lastFreeGameCooldownEndThisDay = clock.now;
    EXPECT_FALSE(special().AttemptToAddSpecialOpponentToNextLeaguesMatch());
    // The refusal of a free match is not the end: the leaderboard row now offers the match for a
    // video.
    EXPECT_EQ(special().GetSpecialOpponentStateForLeaderboardLineItem(),
              TBX::Leagues::SpecialOpponentState::READY_TO_CHALLENGE_RV);
    special().AttemptToPlayRVForPaidSpecialOpponentMatchAndDistributeTicket();  // no ads: free
    EXPECT_TRUE(special().IsSpecialOpponentInActiveLeaguesPlayers());
    EXPECT_EQ(ui().calls.back(), "Row");
    // Its ticket spares the next deal's interstitial once.
    EXPECT_TRUE(special().ConsumeFreeAdTicket());
    EXPECT_FALSE(special().ConsumeFreeAdTicket());
    // Dealt, the paid match counts; the next one needs a new day.
    special().OnLeaguesGameDealt();
    // The paid match is booked when the cards are dealt, not when the video is over. With one paid
    // game since the last free one, the offer closes.
    EXPECT_EQ(archive->numberOfRVGamesStartedSinceLastFreeGame, 1);
    EXPECT_FALSE(archive->IsEligibleToRequestAnRVChallenge());
}

TEST_F(Manager, GamesAgainstTheOpponentAreDecidedByItsOwnRule) {
    Make();
    ASSERT_TRUE(OpenHub());
    // The first opening only announces. This second one puts the opponent into the match, without
    // which there would be no game against it to decide.
    OpenHub();
    ASSERT_TRUE(special().IsSpecialOpponentInActiveLeaguesPlayers());
    auto* archive = special().GetActiveSpecialOpponentProgressArchive();
    // The two results are set against each other on purpose: the leagues game is lost and the
    // opponent beaten, then the other way round. Only the first may add a win.
    special().playerWins = true;
    leagues->OnLeaguesGameLost();  // lost the leagues game, beat the opponent
    EXPECT_EQ(archive->totalWins, 1);
    special().playerWins = false;
    leagues->OnLeaguesGameWon();
    EXPECT_EQ(archive->totalWins, 1);
    EXPECT_FALSE(archive->lastMatchResult.WasWinner());
    // A loss is recorded as well. HasMatch tells a lost match from no match at all, which
    // WasWinner alone could not.
    EXPECT_TRUE(archive->lastMatchResult.HasMatch());
}

TEST_F(Manager, SavedAndLoadedTheArchivesActiveIdAndRotationComeBack) {
    Make();
    ASSERT_TRUE(OpenHub());
    // Slot 4 is May. The March announcement has no part in it, so the 3 can only come back by way
    // of the storage.
    special().repeatingSpecialOpponentMonthlyIndexes[4] = 3;
    special().GetActiveSpecialOpponentProgressArchive()->totalWins = 2;
    special().needsToSeeBoostFTUE = false;
    KVT::Common::KVTDictionaryStorage saved;
    leagues->SaveMyData(saved);
    // This flag says that there is an archive for the id. Its fields are stored under the same key
    // with an underscore and their own names added.
    EXPECT_TRUE(saved.GetBool("LEAGUES_SPECIAL_OPPONENT_PROGRESS_ARCHIVE_100001", false));
    EXPECT_EQ(saved.GetInt("RepeatingSpecialOpponentIndex_4", 0), 3);
    Make(&saved);
    EXPECT_EQ(special().ActiveSpecialOpponentUniqueId(), 100001);
    EXPECT_EQ(special().GetActiveSpecialOpponentProgressArchive()->totalWins, 2);
    EXPECT_EQ(special().repeatingSpecialOpponentMonthlyIndexes[4], 3);
    EXPECT_FALSE(special().needsToSeeBoostFTUE);
    // Loading restores the row from the save; a second one would mean that the opponent had been
    // placed again.
    EXPECT_EQ(SpecialRows(), 1);
    // An active id without an archive (its opponent left the configuration) is cleared.
    config = std::make_shared<TBXSpecialOpponentSystemConfiguration>();
    // A new configuration starts from its defaults, so the tier requirement has to be lifted
    // again.
    config->minimumLeaguesTierRequirement = 0;
    config->specialOpponentConfigurations = {bea};
    Make(&saved);
    EXPECT_EQ(special().ActiveSpecialOpponentUniqueId(), 0);
    EXPECT_TRUE(special().archives().empty());
}

TEST_F(Manager, TheCloudsArchiveOfALaterAppearanceReplacesAnEqualOneMergesAnOlderOneIsIgnored) {
    Make();
    ASSERT_TRUE(OpenHub());
    auto* local = special().GetActiveSpecialOpponentProgressArchive();
    local->totalWins = 1;
    KVT::Common::KVTDictionaryStorage base;
    // The snapshot is the common starting point of both sides, taken after the local win was set.
    // The merge can then tell what each side has gained since.
    leagues->special->SaveMyData(base);
    // Builds a cloud copy with the keys that the manager itself writes: the flag for the archive,
    // its fields under the longer prefix, and the rotation slot for March.
    const auto cloudWith = [&](DateTime started, int wins) {
        auto copy = ada->MakeProgressArchive(special());
        copy->startedForUserDate = started;
        copy->totalWins = wins;
        KVT::Common::KVTDictionaryStorage cloud;
        cloud.SetBool("LEAGUES_SPECIAL_OPPONENT_PROGRESS_ARCHIVE_100001", true);
        cloud.SaveMyDataWithPrefix(*copy, "LEAGUES_SPECIAL_OPPONENT_PROGRESS_ARCHIVE_100001_");
        cloud.SetInt("RepeatingSpecialOpponentIndex_2", 2);
        return cloud;
    };
    // The cloud's archive starts on 17 March and the local one on the 20th, yet they count as
    // equal because both belong to the March 2026 appearance. Against the snapshot the local side
    // gained nothing and the cloud three wins, so 1 becomes 4.
    auto equal = cloudWith(DateTime(2026, 3, 17), 4);
    special().MergeNewDataFromCloud(equal, base);
    EXPECT_EQ(special().GetActiveSpecialOpponentProgressArchive()->totalWins, 4);  // 1 + 4 - 1
    // Ada was chosen by her year, which left the local slot at 0, so this 2 comes from the cloud.
    EXPECT_EQ(special().repeatingSpecialOpponentMonthlyIndexes[2], 2);
    EXPECT_FALSE(special().needsToSeeBoostFTUE);  // missing in the copy

    // An appearance of a year earlier changes nothing, even with more wins: 4 stays and not 9.
    auto older = cloudWith(DateTime(2025, 3, 17), 9);
    KVT::Common::KVTDictionaryStorage none;
    special().MergeNewDataFromCloud(older, none);
    EXPECT_EQ(special().GetActiveSpecialOpponentProgressArchive()->totalWins, 4);
    auto later = cloudWith(DateTime(2027, 3, 17), 8);
    special().MergeNewDataFromCloud(later, none);
    // A later appearance starts its own count, so its 8 wins replace the 4 and are not added to
    // them. The archive is fetched anew for each check instead of reusing the earlier pointer, as
    // a merge may put another object in its place.
    EXPECT_EQ(special().GetActiveSpecialOpponentProgressArchive()->totalWins, 8);
}

TEST_F(Manager, ACloudActiveOpponentWinsOnlyWhenStillRunningAndStartedLater) {
    Make();
    ASSERT_TRUE(OpenHub());
    // Like the helper of the test before, but the cloud also names its opponent, Bea, as the
    // active one. Two different opponents then compete for the single active place.
    const auto cloudActive = [&](DateTime started) {
        auto copy = bea->MakeProgressArchive(special());
        copy->startedForUserDate = started;
        KVT::Common::KVTDictionaryStorage cloud;
        cloud.SetInt("LEAGUES_SPECIAL_OPPONENT_ACTIVE_UNIQUE_ID", 100002);
        cloud.SetBool("LEAGUES_SPECIAL_OPPONENT_PROGRESS_ARCHIVE_100002", true);
        cloud.SaveMyDataWithPrefix(*copy, "LEAGUES_SPECIAL_OPPONENT_PROGRESS_ARCHIVE_100002_");
        return cloud;
    };
    KVT::Common::KVTDictionaryStorage none;
    // Ada started on 20 March at noon, so a start on the 1st loses and she stays active.
    auto earlier = cloudActive(DateTime(2026, 3, 1));
    special().MergeNewDataFromCloud(earlier, none);
    EXPECT_EQ(special().ActiveSpecialOpponentUniqueId(), 100001);
    // Drops whatever archive of Bea the first merge left, so that the second cloud copy does not
    // meet an older one of the same opponent.
    special().specialOpponentProgressArchivesById.erase(100002);
    // One hour after Ada's start is enough: the full time counts, not only the day.
    auto later = cloudActive(DateTime(2026, 3, 20, 13, 0, 0));
    special().MergeNewDataFromCloud(later, none);
    EXPECT_EQ(special().ActiveSpecialOpponentUniqueId(), 100002);
}

TEST_F(Manager, AnAccountResetForgetsEverything) {
    Make();
    ASSERT_TRUE(OpenHub());
    special().ResetPlayerAccountData();
    EXPECT_EQ(special().ActiveSpecialOpponentUniqueId(), 0);
    EXPECT_TRUE(special().archives().empty());
    // The flag is back to true, as for a new player; together with the id of 0 and the empty
    // archives, nothing of the old progress is left to be saved again.
    EXPECT_TRUE(special().needsToSeeBoostFTUE);
}

}  // namespace
}  // namespace SpecialOpponentTest
