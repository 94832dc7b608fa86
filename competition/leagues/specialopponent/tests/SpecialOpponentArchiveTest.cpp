// A special opponent's progress archive: the game day, cooldowns, matches,
// opting out, the next reward, the stored record and the cloud merge.
#include "competition/leagues/specialopponent/tests/SpecialOpponentFixture.h"

namespace SpecialOpponentTest {
namespace {

// Gives each test a new archive for opponent 100001, whose track holds an emote at 1 win and
// boosts at 2 and 3 wins. The limit of two free matches and the reset at hour 0 are what the dates
// and counts below rest on.
struct Archive : SpecialOpponentFixture {
    Archive() {
        opponent = Opponent(100001, 3, 2026, "Ada");
        opponent->specialOpponentRewards = {Emote("emote_a", 1), Boost(2), Boost(3)};
        config->specialOpponentConfigurations = {opponent};
        config->maxNumberOfFreeGamesPerDay = 2;
        config->firstGameOfTheDayResetHour = 0;
        Make();
        archive = opponent->MakeProgressArchive(special());
    }
    // A free match dealt at `dealt` and ended at `ended`.
    void PlayFreeMatch(DateTime dealt, DateTime ended) {
        // The clock has to be set before each call, because the archive stamps the deal and the
        // end with the time it finds then.
        SetNow(dealt);
        archive->OnSpecialOpponentGameDealt();
        SetNow(ended);
        archive->OnSpecialOpponentGameLost();
    }
    std::shared_ptr<TBXSpecialOpponentDefinition> opponent;
    std::unique_ptr<TBXSpecialOpponentProgressArchive> archive;
};

TEST_F(Archive, ACooldownEndsAtTheDayResetWhenThatComesFirst) {
    SetNow(DateTime(2026, 3, 20, 8, 0, 0));
    ASSERT_TRUE(archive->AttemptToResetForNextDay());
    EXPECT_TRUE(archive->IsEligibleForAFreeGame());
    PlayFreeMatch(DateTime(2026, 3, 20, 22, 0, 0), DateTime(2026, 3, 20, 22, 30, 0));
    // The cooldown lasts four hours here, so a match ended at 22:30 would wait until 02:30; the
    // midnight reset comes earlier and wins.
    EXPECT_EQ(archive->CalculateCooldownResetDateTime(), DateTime(2026, 3, 21));
    EXPECT_FALSE(archive->IsEligibleForAFreeGame());
    // The cooldown holds back only the free match; an RV challenge can still be requested
    // meanwhile.
    EXPECT_TRUE(archive->IsEligibleToRequestAnRVChallenge());

    // Earlier in the day the cooldown's hours count.
    SetNow(DateTime(2026, 3, 21, 0, 0, 0));
    ASSERT_TRUE(archive->AttemptToResetForNextDay());
    // The first call has already moved the archive to this game day, so a second one at the same
    // time has nothing to reset.
    EXPECT_FALSE(archive->AttemptToResetForNextDay());
    PlayFreeMatch(DateTime(2026, 3, 21, 9, 0, 0), DateTime(2026, 3, 21, 9, 30, 0));
    // 09:30 plus four hours is 13:30, well before the next midnight, so the cooldown decides.
    EXPECT_EQ(archive->CalculateCooldownResetDateTime(), DateTime(2026, 3, 21, 13, 30, 0));
    SetNow(DateTime(2026, 3, 21, 13, 30, 0));
    // The end of the cooldown is inclusive: at exactly 13:30 the match is available again.
    EXPECT_TRUE(archive->IsEligibleForAFreeGame());
    // After the day's second free match, the day reset.
    PlayFreeMatch(DateTime(2026, 3, 21, 14, 0, 0), DateTime(2026, 3, 21, 14, 20, 0));
    // Both of the day's two free matches are used, so there is no cooldown left to wait for and
    // the result is MaxValue.
    EXPECT_EQ(archive->CalculateCooldownResetDateTime(), DateTime::MaxValue());
    EXPECT_EQ(special().GetNextSpecialOpponentCooldownDate(), DateTime());  // no active archive
}

TEST_F(Archive, AnUnfinishedFreeMatchBlocksAndWithoutTrustedTimeTheCooldownCountsFromTheDeal) {
    SetNow(DateTime(2026, 3, 20, 8, 0, 0));
    archive->AttemptToResetForNextDay();
    archive->OnSpecialOpponentGameDealt();
    // A match that was dealt but not ended has no end to count from, so the date is MaxValue and
    // the cooldown can't expire.
    EXPECT_EQ(archive->CalculateCooldownResetDateTime(), DateTime::MaxValue());
    EXPECT_FALSE(archive->HasCooldownExpired());
    // Trust is withdrawn between the deal and the end, so only the deal at 08:00 has a trusted
    // time.
    clock.trusted = false;
    SetNow(DateTime(2026, 3, 20, 9, 0, 0));
    archive->OnSpecialOpponentGameWon();
    // The win comes at 09:00, but the end is stamped with the deal's 08:00, and the four hours
    // therefore finish at 12:00 instead of 13:00.
    EXPECT_EQ(archive->lastFreeGameCooldownEndThisDay, DateTime(2026, 3, 20, 8, 0, 0));
    EXPECT_EQ(archive->CalculateCooldownResetDateTime(), DateTime(2026, 3, 20, 12, 0, 0));
}

TEST_F(Archive, ARematchCountsAWinButUsesNoFreeMatchAndStartsNoCooldown) {
    special().rematch = true;
    archive->OnSpecialOpponentGameDealt();
    archive->OnSpecialOpponentGameWon();
    EXPECT_EQ(archive->totalWins, 1);
    EXPECT_EQ(archive->numberOfFreeGamesStartedThisDay, 0);
    // A default DateTime stands for a cooldown that never started.
    EXPECT_EQ(archive->lastFreeGameCooldownStartThisDay, DateTime());
    EXPECT_TRUE(archive->lastMatchResult.WasWinner());
}

TEST_F(Archive, OptingOutGivesUpAPaidMatchOrUsesTheFreeOne) {
    // With the ticket and the challenge flag set, the first opt-out clears both and leaves the
    // free match count at 0.
    archive->hasFreeAdTicket = archive->isNextMatchAnRVChallenge = true;
    archive->ProcessOptOutOfSpecialOpponentMatch();
    EXPECT_FALSE(archive->hasFreeAdTicket);
    EXPECT_FALSE(archive->isNextMatchAnRVChallenge);
    EXPECT_EQ(archive->numberOfFreeGamesStartedThisDay, 0);
    SetNow(DateTime(2026, 3, 20, 10, 0, 0));
    // No paid match is pending any more, so the same call now spends a free match. Start and end
    // get the same time, as if the match were dealt and ended at once.
    archive->ProcessOptOutOfSpecialOpponentMatch();
    EXPECT_EQ(archive->numberOfFreeGamesStartedThisDay, 1);
    EXPECT_EQ(archive->lastFreeGameCooldownStartThisDay, DateTime(2026, 3, 20, 10, 0, 0));
    EXPECT_EQ(archive->lastFreeGameCooldownEndThisDay, DateTime(2026, 3, 20, 10, 0, 0));
}

// A cosmetic counts as granted when the store has it unlocked, a consumable by its place in
// totalConsumablesGranted. With ready true the next reward is returned only once its wins are
// reached; with false the wins are ignored.
TEST_F(Archive, TheNextRewardSkipsGrantedOnesAndWaitsForItsWins) {
    struct Case {
        bool emoteUnlocked;
        int granted, wins;
        bool ready;
        int expected;  // position in the track, -1 for none
    } cases[] = {
        {true, 1, 3, true, 2},  {false, 0, 0, true, -1}, {false, 0, 0, false, 0},
        {true, 0, 1, true, -1}, {true, 0, 2, true, 1},   {true, 2, 9, false, -1},
    };
    for (const auto& c : cases) {
        // The store is shared by all cases, so an emote unlocked in one would leak into the next
        // without this.
        store.unlocked.clear();
        if (c.emoteUnlocked) store.unlocked.insert("emote_a");
        archive->totalConsumablesGranted = c.granted;
        archive->totalWins = c.wins;
        const auto next = archive->GetNextLockedReward(c.ready);
        const auto expected =
            c.expected < 0 ? nullptr : opponent->specialOpponentRewards[std::size_t(c.expected)];
        EXPECT_EQ(next, expected) << c.granted << " granted, " << c.wins << " wins";
    }
}

TEST_F(Archive, TheRecordIsStoredUnderItsPrefixAndReadBack) {
    const std::string at = "LEAGUES_SPECIAL_OPPONENT_PROGRESS_ARCHIVE_100001_";
    KVT::Common::KVTDictionaryStorage empty;
    empty.SaveMyDataWithPrefix(*archive, at);
    // An unset match result and an unset date write no key at all, whereas counts are written even
    // when 0. The default of -1 below tells a stored 0 from a missing key.
    EXPECT_FALSE(empty.HasKey(at + "SO_LAST_MATCH_RESULTS_DID_WIN"));
    EXPECT_FALSE(empty.HasKey(at + "STARTED_FOR_USER_DATE"));
    EXPECT_EQ(empty.GetInt(at + "NUMBER_COSMETICS_EARNED", -1), 0);

    archive->startedForUserDate = DateTime(2026, 3, 16, 10, 0, 0);
    archive->startedForUserVersion = "1.2.3";
    archive->totalWins = 2;
    archive->selectedRewardsTrack = "B";
    archive->cosmeticsPreviouslyEarnedForThisOpponent = {"x", "y"};
    archive->lastMatchResult.SetWinner(true, -1);
    archive->hasFreeAdTicket = true;
    KVT::Common::KVTDictionaryStorage saved;
    saved.SaveMyDataWithPrefix(*archive, at);
    EXPECT_TRUE(saved.GetBool(at + "SO_LAST_MATCH_RESULTS_DID_WIN", false));
    // Cosmetic keys count from 0, so KEY_1 holds the second entry, "y".
    EXPECT_EQ(saved.GetString(at + "KEY_1_COSMETIC_ID", std::string()), std::string("y"));
    EXPECT_TRUE(saved.GetBool(at + "HAS_RV_TICKET", false));

    auto loaded = opponent->MakeProgressArchive(special());
    saved.LoadMyDataWithPrefix(*loaded, at);
    EXPECT_EQ(loaded->startedForUserDate, archive->startedForUserDate);
    EXPECT_EQ(loaded->startedForUserVersion, "1.2.3");
    EXPECT_EQ(loaded->totalWins, 2);
    EXPECT_EQ(loaded->selectedRewardsTrack, "B");
    // This field was never set before saving, so it has to come back empty and not pick up the
    // selected track's "B".
    EXPECT_EQ(loaded->lastKnownRewardTrackID, "");
    EXPECT_EQ(loaded->cosmeticsPreviouslyEarnedForThisOpponent,
              (std::vector<std::string>{"x", "y"}));
    EXPECT_TRUE(loaded->lastMatchResult.WasWinner());

    // Counts out of bounds are refused, negative numbers read as 0.
    saved.SetInt(at + "NUMBER_COSMETICS_EARNED", 1 << 30);
    saved.SetInt(at + "TOTAL_WINS", -4);
    auto bad = opponent->MakeProgressArchive(special());
    saved.LoadMyDataWithPrefix(*bad, at);
    EXPECT_TRUE(bad->cosmeticsPreviouslyEarnedForThisOpponent.empty());
    EXPECT_EQ(bad->totalWins, 0);
}

TEST_F(Archive, TheMergeAddsTheCloudsGainsAndNeverGoesBelowZero) {
    auto fresh = opponent->MakeProgressArchive(special());
    auto old = opponent->MakeProgressArchive(special());
    archive->totalWins = 4;
    fresh->totalWins = 5;
    old->totalWins = 3;
    fresh->startedForUserVersion = "1.10.0";
    archive->startedForUserVersion = "1.9.2";
    fresh->hasBeenSeenInGoalsTab = true;
    fresh->cosmeticsPreviouslyEarnedForThisOpponent = {"a"};
    archive->MergeNewDataFromCloud(*fresh, old.get());
    // The cloud's gain over its base is added to the local count: 4 + (5 - 3) = 6.
    EXPECT_EQ(archive->totalWins, 6);
    // The newer version is kept, compared by number: 10 is above 9, although "1.10.0" sorts before
    // "1.9.2" as plain text.
    EXPECT_EQ(archive->startedForUserVersion, "1.10.0");
    EXPECT_TRUE(archive->hasBeenSeenInGoalsTab);
    EXPECT_EQ(archive->cosmeticsPreviouslyEarnedForThisOpponent, (std::vector<std::string>{"a"}));

    // A cloud copy that lost wins against its base never takes the count below 0.
    archive->totalWins = 1;
    fresh->totalWins = 0;
    old->totalWins = 7;
    archive->MergeNewDataFromCloud(*fresh, old.get());
    // 1 + (0 - 7) would be -6, so the result is held at 0.
    EXPECT_EQ(archive->totalWins, 0);
    // Granted consumables stay within the track's rewards; no base reads as 0.
    fresh->totalConsumablesGranted = 10;
    archive->MergeNewDataFromCloud(*fresh, nullptr);
    // Without a base the whole 10 counts as gain on top of the local 0, and the cap is the track's
    // length of 3, emote included.
    EXPECT_EQ(archive->totalConsumablesGranted, 3);
}

}  // namespace
}  // namespace SpecialOpponentTest
