// What the screens and the game ask of the special opponent, and its local
// notifications.
#include "competition/leagues/specialopponent/tests/SpecialOpponentFixture.h"
#include "competition/services/TBXILeaguesGameLogic.h"
#include "game/base/services/KVTNotificationRequestCodes.h"

namespace SpecialOpponentTest {
namespace {

using TBX::Leagues::SpecialOpponentState;

// The single flag completed drives three answers: the game and the round count as in progress
// exactly while it is false. The defaults describe a finished leagues deal, so a test flips one
// field to put the same deal back in play.
struct LeaguesLogic : TBX::Leagues::TBXILeaguesGameLogic {
    bool IsLeaguesDeal() const override { return leaguesDeal; }
    void DealNewLeaguesGame() override {}
    void DealNewLeaguesRound() override {}
    bool DoesCurrentDealSupportLeaguesPoints() const override { return true; }
    bool IsGameInProgress() const override { return !completed; }
    bool IsRoundInProgress() const override { return !completed; }
    bool IsGameCompleted() const override { return completed; }
    bool leaguesDeal = true;
    bool completed = true;
};

// Ada carries one reward of each kind, due at 1, 2 and 3 wins, while Nov is given none here. Tests
// use Nov as the counterexample wherever the answer depends on rewards.
struct Queries : SpecialOpponentFixture {
    Queries() {
        ada = Opponent(100001, 3, 2026, "Ada");
        ada->specialOpponentRewards = {Hat("hat_a", 1), Emote("emote_a", 2), Boost(3)};
        nov = Opponent(100002, 11, 2024, "Nov");
        config->specialOpponentConfigurations = {ada, nov};
        Make();
    }
    // Keeps the list's order, so one comparison checks both which notifications came and their
    // sequence.
    std::vector<std::int32_t> Codes(const std::vector<KVT::Common::KVTNotification>& list) {
        std::vector<std::int32_t> codes;
        for (const auto& n : list) codes.push_back(n.requestCode);
        return codes;
    }
    std::shared_ptr<TBXSpecialOpponentDefinition> ada, nov;
};

// The badge goes 0, 1, 0: nothing before the hub has introduced the opponent, one once it has, and
// nothing again when the archive is marked as seen in the goals tab.
TEST_F(Queries, BeforeAnyMeetingTheGoalsScreenShowsTheCyclesOpponentWithoutABadge) {
    EXPECT_EQ(special().GetDefinitionToBeShownInGoalsScreen(), ada);
    EXPECT_EQ(special().GetGoalsScreenSpecialOpponentBadgeCount(), 0);
    EXPECT_EQ(special().repeatingSpecialOpponentMonthlyIndexes[2], 0);
    ASSERT_TRUE(OpenHub());
    EXPECT_EQ(special().GetGoalsScreenSpecialOpponentBadgeCount(), 1);
    special().GetActiveSpecialOpponentProgressArchive()->hasBeenSeenInGoalsTab = true;
    EXPECT_EQ(special().GetGoalsScreenSpecialOpponentBadgeCount(), 0);
}

TEST_F(Queries, TheBodyTextFollowsTheLockedCosmetics) {
    ASSERT_TRUE(OpenHub());
    // A null definition falls back to the active opponent, Ada. Both her hat and her emote are
    // locked here, and the emote takes precedence in the text.
    EXPECT_EQ(special().GetPopupBodyTextBasedOnSpecialOpponentRewards(nullptr),
              "Beat them to win a special emote.");
    store.unlocked = {"emote_a"};
    EXPECT_EQ(special().GetPopupBodyTextBasedOnSpecialOpponentRewards(ada.get()),
              "Beat them to win something new to wear.");
    // With both cosmetics owned only the boost is left, and a boost does not count as something to
    // win in this text.
    store.unlocked = {"emote_a", "hat_a"};
    EXPECT_EQ(special().GetPopupBodyTextBasedOnSpecialOpponentRewards(ada.get()),
              "Beat them for bragging rights!");
    EXPECT_EQ(special().GetPopupBodyTextBasedOnSpecialOpponentRewards(nov.get()), "");
}

TEST_F(Queries, TheRowOffersAPaidMatchAndShowsTheCooldownOnlyOutsideTheOpponentsGame) {
    EXPECT_EQ(special().GetSpecialOpponentStateForLeaderboardLineItem(),
              SpecialOpponentState::NOT_SUPPORTED);
    ASSERT_TRUE(OpenHub());
    // The result of this second opening is not checked; only the row's state afterwards matters.
    OpenHub();
    EXPECT_EQ(special().GetSpecialOpponentStateForLeaderboardLineItem(),
              SpecialOpponentState::DEFAULT);
    LeaguesLogic logic;
    leagues->SetLeaguesGameLogic(&logic);
    auto* archive = special().GetActiveSpecialOpponentProgressArchive();
    // One free game is used and both cooldown ends sit at the present moment. From here the row
    // turns on the RV games started since that free game: 0 gives READY_TO_CHALLENGE_RV, 1 gives
    // IN_COOLDOWN.
    archive->numberOfFreeGamesStartedThisDay = 1;
    archive->lastFreeGameCooldownStartThisDay = archive->lastFreeGameCooldownEndThisDay = clock.now;
    EXPECT_EQ(special().GetSpecialOpponentStateForLeaderboardLineItem(),
              SpecialOpponentState::READY_TO_CHALLENGE_RV);
    archive->numberOfRVGamesStartedSinceLastFreeGame = 1;
    EXPECT_EQ(special().GetSpecialOpponentStateForLeaderboardLineItem(),
              SpecialOpponentState::IN_COOLDOWN);
    // While that special-opponent game still runs, the row stays plain.
    logic.completed = false;
    // Ada's id among the dealt ids is what marks the deal as hers. The archive is unchanged since
    // the IN_COOLDOWN answer, so the running game alone turns the row back to DEFAULT.
    special().dealIds = {1, 100001};
    EXPECT_TRUE(special().IsCurrentDealSpecialOpponentGame());
    EXPECT_EQ(special().GetSpecialOpponentStateForLeaderboardLineItem(),
              SpecialOpponentState::DEFAULT);
    EXPECT_EQ(special().GetSpecialOpponentDefinitionFromCurrentDeal()->uniqueId, 100001);
    // The leagues hold a plain pointer to a local object, so it has to be detached before logic
    // goes out of scope.
    leagues->SetLeaguesGameLogic(nullptr);
}

// Both arguments are passed by reference and rewritten on success. For Nov, who has no emote
// reward, the call returns false and must leave the caller's values as they were.
TEST_F(Queries, TheOpponentsEmoteRewritesTheRequestOnlyWithAnEmote) {
    std::int32_t emote = 5;
    bool sound = false;
    EXPECT_TRUE(
        special().MakeEmoteRequestSpecialOpponentEmoteForSpecialOpponentId(emote, sound, 100001));
    EXPECT_EQ(emote, 1301);
    EXPECT_TRUE(sound);
    // Both values are put back first; otherwise the results of Ada's call would hide whether Nov's
    // call wrote anything.
    emote = 5;
    sound = false;
    EXPECT_FALSE(
        special().MakeEmoteRequestSpecialOpponentEmoteForSpecialOpponentId(emote, sound, 100002));
    EXPECT_EQ(emote, 5);
    EXPECT_FALSE(sound);
}

// The bound is midnight at the start of the 15th: 23:00 on 14 November 2024 still gives nobody,
// 00:00 on the 15th gives Nov. Ada counts from 15 March 2025 although she was built with 2026, so
// that argument alone does not give the date.
TEST_F(Queries, PreviouslyAvailableOpponentsCountFromTheFirstAvailabilityDate) {
    struct Case {
        DateTime now;
        std::vector<std::string> names;
    } cases[] = {
        {DateTime(2024, 11, 14, 23, 0, 0), {}},
        {DateTime(2024, 11, 15), {"Nov"}},
        {DateTime(2025, 3, 14), {"Nov"}},
        {DateTime(2025, 3, 15), {"Ada", "Nov"}},
    };
    for (const auto& c : cases) {
        SetNow(c.now);
        std::vector<std::string> names;
        for (const auto& d : special().GetAllPreviouslyAvailableSpecialOpponents())
            names.push_back(d->Name());
        // The order is checked too, and it is not by date: Ada comes before Nov, who was available
        // first.
        EXPECT_EQ(names, c.names);
    }
    // The clock still stands at the last case, when both opponents count. Ada's hat is the only
    // one between them; her emote and boost are left out.
    EXPECT_EQ(special().GetPreviouslyAvailableSpecialOpponentHats().size(), 1u);
}

// Before the 15th the date falls in the current month, after it in the next, and December rolls
// over into January of the following year. On the 15th itself nothing is offered, even at 8:00
// with noon still ahead.
TEST_F(Queries, TheAnnouncementNotificationFiresOnTheFifteenthAtNoon) {
    struct Case {
        DateTime now;
        std::optional<DateTime> fire;
    } cases[] = {
        {DateTime(2026, 3, 10, 8, 0, 0), DateTime(2026, 3, 15, 12, 0, 0)},
        {DateTime(2026, 3, 20, 8, 0, 0), DateTime(2026, 4, 15, 12, 0, 0)},
        {DateTime(2026, 3, 15, 8, 0, 0), std::nullopt},
        {DateTime(2026, 12, 20, 8, 0, 0), DateTime(2027, 1, 15, 12, 0, 0)},
    };
    for (const auto& c : cases) {
        SetNow(c.now);
        const auto list = special().CreateEligibleSpecialOpponentAnnouncementNotifications();
        // This has to be an ASSERT, since the lines below read list[0].
        ASSERT_EQ(list.size(), c.fire ? 1u : 0u);
        if (!c.fire) continue;
        EXPECT_EQ(list[0].fireDate.Ticks(), c.fire->Ticks());
        EXPECT_EQ(list[0].requestCode, 111);
        EXPECT_EQ(list[0].notificationChannelID, "LeaguesSpecialOpponentsNotificationChannelID");
    }
}

TEST_F(Queries, ProgressNotificationsFireTheDayBeforeTheOpponentLeaves) {
    ASSERT_TRUE(OpenHub());
    auto* archive = special().GetActiveSpecialOpponentProgressArchive();
    archive->lastMatchResult.SetWinner(false, -1);
    // Two wins of three leave the last reward open, and the match before was lost.
    archive->totalWins = 2;  // the last reward needs 3
    const auto list = special().CreateEligibleSpecialOpponentProgressNotifications();
    EXPECT_EQ(Codes(list), (std::vector<std::int32_t>{114, 112, 115, 116}));
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list[0].fireDate, DateTime(2026, 4, 14));
    // The day before the fire date it is still offered; on the day itself not.
    SetNow(DateTime(2026, 4, 13, 9, 0, 0));
    EXPECT_FALSE(special().CreateEligibleSpecialOpponentProgressNotifications().empty());
    SetNow(DateTime(2026, 4, 14, 9, 0, 0));
    EXPECT_TRUE(special().CreateEligibleSpecialOpponentProgressNotifications().empty());
}

TEST_F(Queries, WithoutSupportNoNotificationIsOfferedAndWithItOneReminderIsPicked) {
    ASSERT_TRUE(OpenHub());
    special().notifications = false;
    EXPECT_TRUE(special().GetLocalNotificationsToSchedule().empty());
    special().notifications = true;
    const auto list = special().GetLocalNotificationsToSchedule();
    // One announcement plus one reminder: the several progress notifications that can be eligible
    // at once are cut down to a single entry.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].requestCode, 111);
    // The reminder is identified by its fire date only, so this test does not fix which of the
    // candidates is picked.
    EXPECT_EQ(list[1].fireDate, DateTime(2026, 3, 21, 9, 0, 0));
}

}  // namespace
}  // namespace SpecialOpponentTest
