// The leagues' stored keys and their order, load repairs, the grand-master
// migration, the cloud merge of points, the account reset and the tier
// restore links.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "competition/leagues/tests/LeaguesFeaturesFixture.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "platform/config/KVTAppConfiguration.h"

namespace LeaguesTest {
namespace {

using KVT::Common::KVTDictionaryStorage;
using Features = LeaguesFeaturesFixture;

// Records the keys written at the top level, in order (a prefixed object
// shows as its prefix).
class KeyOrder : public KVTDictionaryStorage {
public:
    // Each setter uses the comma operator to call Note before the base class stores the value, so
    // the key list grows in the order of the calls while the store still holds readable data.
    void SetBool(std::string_view k, bool v) override {
        Note(k), KVTDictionaryStorage::SetBool(k, v);
    }
    void SetInt(std::string_view k, std::int32_t v) override {
        Note(k), KVTDictionaryStorage::SetInt(k, v);
    }
    void SetLong(std::string_view k, std::int64_t v) override {
        Note(k), KVTDictionaryStorage::SetLong(k, v);
    }
    void SetString(std::string_view k, std::optional<std::string_view> v) override {
        Note(k), KVTDictionaryStorage::SetString(k, v);
    }
    void SetDateTime(std::string_view k, KVT::System::DateTime v) override {
        Note(k), KVTDictionaryStorage::SetDateTime(k, v);
    }
    void SaveMyDataWithPrefix(KVT::Common::KVTISaveable& o, std::string_view prefix) override {
        Note(prefix);
        // While the base class saves the nested object, a setter that re-enters this recorder
        // finds depth_ above 0 and adds no key. Without the counter, the object's own fields would
        // appear among the top-level keys.
        ++depth_;
        KVTDictionaryStorage::SaveMyDataWithPrefix(o, prefix);
        --depth_;
    }
    // In writing order, with repeats kept; At then finds the first occurrence.
    std::vector<std::string> keys;

private:
    void Note(std::string_view k) {
        if (depth_ == 0) keys.emplace_back(k);
    }
    int depth_ = 0;
};

// Returns the index of the first match. A missing key records a non-fatal failure and yields
// keys.size(), so in the order loop each later key that is present then fails its comparison too.
std::size_t At(const std::vector<std::string>& keys, std::string_view key) {
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key) return i;
    ADD_FAILURE() << "missing key " << key;
    return keys.size();
}

TEST_F(Features, SaveWritesTheKeyTableInOrderThenTheSubManagers) {
    auto m = Make(Ladder("AAB"));
    // The match result is set before the save so that there is one to write. 1003 is the id that
    // Ladder gives its third rival (1001 + 2).
    m->GetLastMatchResult().SetWinner(true, 1003);
    KeyOrder w;
    m->SaveMyData(w);
    const std::vector<std::string> order{"SelectedAlternateLeaguesStartingDealsTrackId",
                                         "CurrentTierIndex",
                                         "CurrentTierParticipantData_0",
                                         "CurrentLeaguesGamePlayerIDs_0",
                                         "BotsSeenByPlayerCount",
                                         "BotsPromotedAbovePlayerCount",
                                         "LeaguesStartingDealsIndex",
                                         "LeaguesHasCompletedTutorialGame",
                                         "LeaguesDailyBotProgressDate",
                                         "LeaguesWeeklyGrandMasterReplacementDate",
                                         "LeaguesGamesPlayedSinceLastDailyUpdate",
                                         "LeaguesPlayerHighestRatingEarned",
                                         "LeaguesAutoShowLeaguesInfoPopup",
                                         "LeaguesPendingResults",
                                         "GRANDMASTER_MIGRATION_KEY",
                                         "LEAGUES_LAST_MATCH_RESULTS_DID_WIN",
                                         "LeaguesHistoric_",
                                         "HasSuspendedGame",
                                         "RematchHasFreeTicket",
                                         "LEAGUES_SEASONS_NUMBER_OF_FUTURE_RESETS"};
    // HasSuspendedGame only with a store; this manager has none.
    std::size_t last = 0;
    for (const auto& key : order) {
        if (key == "HasSuspendedGame") continue;
        const std::size_t at = At(w.keys, key);
        // Checks relative order only, so other keys may stand in between. The comparison allows
        // equality because the first key can be at index 0, the starting value of last.
        EXPECT_GE(at, last) << key;
        last = at;
    }
    EXPECT_LT(At(w.keys, "SeasonsBadgeArchives"), At(w.keys, "KEY_LEAGUES_SEASONS_STARTING_TIER"));
}

TEST_F(Features, LoadRepairsDuplicatesAndAnInvalidNextGameList) {
    KVTDictionaryStorage store;
    auto m = Make(Ladder("AAB"));
    m->SaveMyData(store);
    // Copies the participant id of row 1 into row 2, so that the stored tier names one participant
    // twice. A row's keys are its indexed prefix followed directly by the field name.
    const std::int32_t second = store.GetInt("CurrentTierParticipantData_1ParticipantID", 0);
    store.SetInt("CurrentTierParticipantData_2ParticipantID", second);
    store.SetInt("CurrentLeaguesGamePlayerIDs_0", -1);
    // The capture starts after the first manager was made and saved, so the messages checked below
    // cannot come from that start.
    KVT::Testing::LogCapture log(KVT::Testing::LogCapture::ErrorText::WithoutPrefix);
    // The first manager is destroyed before the second is built, so the two never exist side by
    // side. The second then gets its ladder, is created and only after that loads the damaged
    // store.
    m.reset();
    m = std::make_unique<FeatureLeaguesManager>();
    m->leaguesConfiguration = Ladder("AAB");
    m->Create();
    m->LoadMyData(store);
    EXPECT_TRUE(log.Contains(
        "Participant was already in tier. Unable to add to sorted participant in tier."));
    EXPECT_TRUE(log.Contains("Loaded Active Player was invalid (-1)"));
    EXPECT_TRUE(log.Contains(
        "Leagues data was unplayable. Generating new participants for tier and next game."));
    const auto ids = Ids(m->GetSortedLeaguesParticipantsInTier());
    EXPECT_EQ(ids.size(), 10u);
    // The duplicate is dropped and not merely tolerated: the id occurs once, yet the tier is back
    // at ten rows and the next game at four players.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), second), 1);
    EXPECT_EQ(m->GetActiveLeaguesPlayersInCurrentGame().size(), 4u);
}

// Points of a cloud merge: local, previous cloud copy (-1: none), new cloud copy.
struct MergeCase {
    int local, previous, fresh, expected;
    // Selects a placement table whose last entry is -10, so that losing points is possible in that
    // ladder.
    bool negativePoints;
};

class CloudPoints : public Features, public ::testing::WithParamInterface<MergeCase> {};

// Saves the manager as if the user had the given points, then puts the old points back. The
// returned store therefore matches the manager in all it saves except what depends on the points,
// which lets a merge test vary that one value.
KVTDictionaryStorage CopyWithPoints(FeatureLeaguesManager& m, int points) {
    KVTDictionaryStorage store;
    const int before = m.GetPlayerCurrentPoints();
    auto* user =
        const_cast<TBX::Leagues::TBXLeaguesParticipantData*>(m.GetHumanPlayerParticipantData());
    user->currentPoints = points;
    m.SaveMyData(store);
    user->currentPoints = before;
    return store;
}

TEST_P(CloudPoints, MergeFollowsTheRules) {
    const MergeCase c = GetParam();
    auto ladder = Ladder("AAB");
    if (c.negativePoints) ladder.pointsForGamePlacement = {100, 60, 30, -10};
    auto m = Make(ladder);
    auto fresh = CopyWithPoints(*m, c.fresh);
    // A negative value stands for no earlier cloud copy and becomes an empty store, which is not
    // the same as a copy holding 0 points.
    auto previous = c.previous < 0 ? KVTDictionaryStorage{} : CopyWithPoints(*m, c.previous);
    // The local points are set last, after both copies were taken, so that they are what the merge
    // finds in the manager.
    const_cast<TBX::Leagues::TBXLeaguesParticipantData*>(m->GetHumanPlayerParticipantData())
        ->currentPoints = c.local;
    m->MergeNewDataFromCloud(fresh, previous);
    EXPECT_EQ(m->GetPlayerCurrentPoints(), c.expected);
    EXPECT_GE(m->GetPlayersTotalTierPoints(), c.expected);
    EXPECT_EQ(m->GetHumanPlayerCurrentLeagueTier(), 0);  // a merge never changes the tier
}

// With a previous copy, a cloud gain is added to the local points: 100 + (120 - 80) = 140, also
// where placements can cost points. If the cloud fell since the previous copy, the larger side
// stays: 150 to 120 gives max(100, 120) = 120, and 95 to 90 gives max(100, 90) = 100. In the cases
// without a previous copy, 60 and 90 give 90, where counting the missing copy as 0 would give 150.
INSTANTIATE_TEST_SUITE_P(
    Leagues, CloudPoints,
    ::testing::Values(MergeCase{100, 80, 120, 140, false}, MergeCase{100, 150, 120, 120, false},
                      MergeCase{100, 95, 90, 100, false}, MergeCase{100, 80, 120, 140, true},
                      // No previous copy: the larger side, not the sum.
                      MergeCase{60, -1, 90, 90, false}, MergeCase{90, -1, 60, 90, true}));

TEST_F(Features, EqualPointsLeaveRanksButMergeTheRest) {
    auto m = Make(Ladder("AAB"));
    auto* user =
        const_cast<TBX::Leagues::TBXLeaguesParticipantData*>(m->GetHumanPlayerParticipantData());
    user->currentPoints = 50;
    user->previousPoints = 20;
    auto fresh = CopyWithPoints(*m, 50);
    // These three values are changed only in the cloud copy. The flags must arrive, but the 900
    // must not: the points are equal, so the total stays at 50.
    fresh.SetInt("LeaguesPlayerHighestRatingEarned", 900);
    fresh.SetBool("LeaguesAutoShowLeaguesInfoPopup", false);
    fresh.SetBool("KEY_HAS_SEEN_FTUE_SEASONS_POPUP", true);
    KVTDictionaryStorage none;
    m->MergeNewDataFromCloud(fresh, none);
    EXPECT_EQ(user->previousPoints, 20);
    EXPECT_EQ(m->GetPlayersTotalTierPoints(), 50);
    EXPECT_FALSE(m->autoShowLeaguesInfoPopup);
    EXPECT_TRUE(m->seasons().hasSeenFTUESeasonsPopup);

    // A copy without participant data merges nothing, not even the seasons.
    auto n = Make(Ladder("AAB"));
    // The store holds two flags and no participant rows. Both differ from what the manager has, so
    // a merge that went on without the rows would show in the checks below.
    KVTDictionaryStorage empty;
    empty.SetBool("KEY_HAS_SEEN_FTUE_SEASONS_POPUP", true);
    empty.SetBool("LeaguesAutoShowLeaguesInfoPopup", false);
    n->MergeNewDataFromCloud(empty, none);
    EXPECT_FALSE(n->seasons().hasSeenFTUESeasonsPopup);
    EXPECT_TRUE(n->autoShowLeaguesInfoPopup);
}

TEST_F(Features, TheGrandMasterMigrationNeedsMoreThanNineteenTiers) {
    // The two sizes lie on either side of the limit: with 19 tiers the check stays pending and the
    // index stays at 19 as loaded, while with 22 tiers the migration runs during the load.
    for (const int tiers : {19, 22}) {
        SCOPED_TRACE(tiers);
        auto m = Make(Ladder(std::string(static_cast<std::size_t>(tiers), 'A')));
        KVTDictionaryStorage store;
        m->SaveMyData(store);
        store.SetInt("CurrentTierIndex", 19);
        // A store from before the migration (the first start above ran it).
        store.SetBool("GRANDMASTER_MIGRATION_KEY", true);
        // Thresholds are 100 * (i + 1): 2150 points pass tiers 19 and 20.
        for (int i = 0; i < 20; ++i) {
            const std::string key = "CurrentTierParticipantData_" + std::to_string(i);
            // The user's row is found by its flag, since its position is not fixed. The loop may
            // run past the last stored row, because an absent key reads as the default, false.
            if (store.GetBool(key + "IsHumanPlayer", false))
                store.SetInt(key + "CurrentPoints", 2150);
        }
        m.reset();
        m = std::make_unique<FeatureLeaguesManager>();
        m->leaguesConfiguration = Ladder(std::string(static_cast<std::size_t>(tiers), 'A'));
        m->Create();
        m->LoadMyData(store);
        EXPECT_EQ(m->NeedsGrandMasterMigrationCheck(), tiers <= 19);
        // In the ladder of 22, tier 19 needs 2000 points and tier 20 needs 2100, so 2150 passes
        // both. Tier 21 needs 2200, so the climb ends there.
        EXPECT_EQ(m->humanPlayerCurrentLeagueTier, tiers <= 19 ? 19 : 21);
    }
}

TEST_F(Features, AnAccountResetStartsAfreshAtTierZero) {
    auto m = Make(Ladder("AAB"));
    m->AttemptLeagueRestoreToTier(2);  // no salt needed for the direct restore
    m->GetLastMatchResult().SetWinner(false, 1002);
    m->rematch().TriggerRematch({});
    m->seasons().ChangeSeasons();
    // Proves that a season was running before the reset; otherwise the same check after it would
    // pass without the reset having done anything.
    ASSERT_TRUE(m->seasons().HasStartedASeason());
    m->ResetPlayerAccountData();
    EXPECT_EQ(m->GetHumanPlayerCurrentLeagueTier(), 0);
    EXPECT_EQ(m->GetPlayersTotalTierPoints(), 0);
    EXPECT_EQ(m->GetPlayerCurrentPoints(), 0);
    EXPECT_FALSE(m->GetLastMatchResult().HasMatch());
    EXPECT_FALSE(m->rematch().hasFreeRematchTicket());
    EXPECT_FALSE(m->seasons().HasStartedASeason());
    EXPECT_FALSE(m->NeedsGrandMasterMigrationCheck());
    EXPECT_TRUE(m->autoShowLeaguesInfoPopup);
    // The reset must also leave a playable state: a full tier of ten and four players for the next
    // game, not just cleared values.
    EXPECT_EQ(m->GetSortedLeaguesParticipantsInTier().size(), 10u);
    EXPECT_EQ(m->GetActiveLeaguesPlayersInCurrentGame().size(), 4u);
}

// --- Tier restore links -------------------------------------------------------------------

std::string Md5Sum(const std::string& text) {
    // The hash comes from the md5sum tool, independently of the manager's own calculation. printf
    // '%s' adds no newline, which would change the hash. The text stands in single quotes for the
    // shell, so it must not contain one itself.
    const std::string command = "printf '%s' '" + text + "' | md5sum";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[64];
        while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
        pclose(pipe);
    }
    // md5sum prints 32 hex digits and then a file name; only the digits are kept. If the pipe
    // could not be opened, the result is an empty string.
    return out.substr(0, 32);
}

// Installs a configuration with the salt before the test body makes its manager. The configuration
// is global, so the destructor puts an empty one in its place and later tests do not see the salt.
struct RestoreLinks : Features {
    RestoreLinks() {
        KVT::Platform::KVTAppConfiguration config;
        config.SetString(TBX::Leagues::TBXLeaguesManager::LEAGUES_RESTORE_MD5_SALT_SETTING, kSalt);
        KVT::Platform::KVTAppConfiguration::Install(config);
    }
    ~RestoreLinks() override {
        KVT::Platform::KVTAppConfiguration::Install(KVT::Platform::KVTAppConfiguration{});
    }
    static std::string Link(const std::string& tier, const std::string& hash) {
        return "rummy://launch?lrst=" + tier + "&lrsth=" + hash;
    }
    // The signature covers the tier text followed by the salt, in that order. Signed("2") hashes
    // "2" + kSalt but puts only the tier and the hash in the link.
    static std::string Signed(const std::string& tier) { return Link(tier, Md5Sum(tier + kSalt)); }
    static constexpr const char* kSalt = "0f1e2d3c4b5a69";
};

TEST_F(RestoreLinks, ASignedLinkRaisesTheTierAndStartsAGameWithoutAdOrIntro) {
    auto m = Make(Ladder("AAAB"));
    logic.leaguesDeal = true;
    m->AttemptRestoreFromUrl(Signed("2"));
    EXPECT_EQ(m->GetHumanPlayerCurrentLeagueTier(), 0);  // one frame later
    // The link is only accepted in the call above; the restore itself, with its new deal, happens
    // in the next frame.
    m->RunFrame();
    EXPECT_EQ(m->GetHumanPlayerCurrentLeagueTier(), 2);
    // The user enters tier 2 with the points that complete tier 1: 100 * (1 + 1) = 200.
    EXPECT_EQ(m->GetPlayerCurrentPoints(), 200);
    EXPECT_EQ(logic.cleaned, 1);
    EXPECT_EQ(logic.gamesDealt, 1);
    EXPECT_EQ(m->viewsDismissed, 1);
    EXPECT_TRUE(m->willDisableDealIntroAnimationDueToRestore);
    EXPECT_FALSE(m->autoShowLeaguesInfoPopup);
    EXPECT_EQ(m->GetSortedLeaguesParticipantsInTier().size(), 10u);
    // The next deal's interstitial is skipped once, with the restore as the reason.
    EXPECT_TRUE(m->willDisableNextAdDueToRestore);
    const AnyDeal deal;
    std::string reason;
    EXPECT_FALSE(m->ShouldShowAdForDeal(deal, false, reason));
    EXPECT_EQ(reason, "RecentRestore");
    // The first call used up the skip. The reason still holds its old text here, so only the
    // returned value is checked.
    EXPECT_TRUE(m->ShouldShowAdForDeal(deal, false, reason));
}

// The champions manager's tier restore ends as a restore link does: the
// leagues game starts at once, without an interstitial or the deal's intro.
TEST_F(RestoreLinks, AChampionsTierRestoreStartsAGameWithoutAdOrIntro) {
    auto m = Make(Ladder("AAAB"));
    logic.leaguesDeal = true;
    // Unlike a link, this restore needs no hash and takes effect within the call, so no frame is
    // run before the checks.
    m->RestoreChampionsTier(2);
    EXPECT_EQ(m->GetHumanPlayerCurrentLeagueTier(), 2);
    EXPECT_EQ(logic.cleaned, 1);
    EXPECT_EQ(logic.gamesDealt, 1);
    EXPECT_EQ(m->viewsDismissed, 1);
    EXPECT_TRUE(m->willDisableDealIntroAnimationDueToRestore);
    EXPECT_TRUE(m->willDisableNextAdDueToRestore);
}

TEST_F(RestoreLinks, BadLinksChangeNothingAndSayWhy) {
    struct Case {
        std::string link, message;
    };
    // The signed cases carry a matching hash, so they get past the hash check and fail on the tier
    // itself. "two" is no number and 99999999999 does not fit 32 bits, so both are reported as -1.
    // 9 is read correctly but lies outside the four tiers, 0 to 3. An empty message means that no
    // log text is checked for that case.
    const Case cases[] = {
        {Link("2", "00000000000000000000000000000000"),
         "Leagues restore hash code does not match. Leagues restore tier = 2, restore hash = "
         "00000000000000000000000000000000."},
        {Signed("two"), "Skipping Leagues Restore: Tier restore index invalid. Restore tier = -1."},
        {Signed("9"), "Skipping Leagues Restore: Tier restore index invalid. Restore tier = 9."},
        {Signed("99999999999"),
         "Skipping Leagues Restore: Tier restore index invalid. Restore tier = -1."},
        {Link("2", ""), ""},
        {Signed("0"), ""},  // at or below the current tier
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        auto m = Make(Ladder("AAAB"));
        KVT::Testing::LogCapture log(KVT::Testing::LogCapture::ErrorText::WithoutPrefix);
        m->AttemptRestoreFromUrl(c.link);
        // Gives a wrongly accepted link the frame it would need to take effect. Without it, the
        // tier would still be 0 and the checks would prove nothing.
        m->RunFrame();
        EXPECT_EQ(m->GetHumanPlayerCurrentLeagueTier(), 0);
        EXPECT_EQ(logic.gamesDealt, 0);
        if (!c.message.empty()) {
            EXPECT_TRUE(log.Contains(c.message));
        }
    }
}

TEST_F(RestoreLinks, ALinkBeforeStartUpIsHeldAndAppliedOnce) {
    auto m = Make(Ladder("AAAB"));
    // Puts the manager back into the state before its start-up has finished, so the link must be
    // kept and not applied.
    m->initialized = false;
    m->AttemptRestoreFromUrl(Signed("1"));
    EXPECT_EQ(m->GetHumanPlayerCurrentLeagueTier(), 0);
    // Applies the held link within the call, without waiting for a frame.
    m->AttemptPendingRestore();
    EXPECT_EQ(m->GetHumanPlayerCurrentLeagueTier(), 1);
    EXPECT_TRUE(m->pendingLeaguesRestoreCode.empty());
    EXPECT_TRUE(m->pendingLeaguesRestoreHash.empty());
    // Played down again, the held link does not come back.
    m->ResetPlayerAccountData();
    // The reset to tier 0 matters: at tier 1, a link that was still held would raise nothing, and
    // its second use would go unnoticed.
    m->AttemptPendingRestore();
    EXPECT_EQ(m->GetHumanPlayerCurrentLeagueTier(), 0);
}

TEST_F(RestoreLinks, WithoutASaltNoLinkIsTrusted) {
    // Replaces the salted configuration that the fixture's constructor installed.
    KVT::Platform::KVTAppConfiguration::Install(KVT::Platform::KVTAppConfiguration{});
    auto m = Make(Ladder("AAAB"));
    KVT::Testing::LogCapture log(KVT::Testing::LogCapture::ErrorText::WithoutPrefix);
    // This is the hash that would match if a missing salt were treated as an empty one, so the
    // refusal must come from the missing setting and not from a mismatch.
    m->AttemptRestoreFromUrl(Link("1", Md5Sum("1")));
    m->RunFrame();
    EXPECT_EQ(m->GetHumanPlayerCurrentLeagueTier(), 0);
    EXPECT_TRUE(log.Contains("Leagues restore refused: no restore salt is configured."));
}

}  // namespace
}  // namespace LeaguesTest

#include <type_traits>

#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/TBXLeaguesRematchManager.h"
#include "competition/leagues/TBXLeaguesSeasonsManager.h"

namespace {

// The game manager finds a manager's cloud merge by a cast to the cloud
// contract; a manager that names the contract twice (directly and through the
// resettable one) makes that cast ambiguous, and the merge never reaches it.
TEST(LeaguesCloudContract, EachManagerIsReachedByTheCastToTheCloudContract) {
    using KVT::Common::KVTICloudSaveable;
    // A pointer conversion to an ambiguous base is ill-formed, which makes the trait false. A
    // doubled contract therefore stops the build, and the test has nothing left to check when it
    // runs.
    static_assert(std::is_convertible_v<TBX::Leagues::TBXLeaguesManager*, KVTICloudSaveable*>);
    static_assert(
        std::is_convertible_v<TBX::Leagues::TBXLeaguesRematchManager*, KVTICloudSaveable*>);
    static_assert(
        std::is_convertible_v<TBX::Leagues::TBXLeaguesSeasonsManager*, KVTICloudSaveable*>);
    SUCCEED();
}

}  // namespace
