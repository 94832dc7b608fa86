// The rematch (offer, payment, ticket), the leagues notifications (with
// notifications switched on for the test) and the play menu's entry.
#include <gtest/gtest.h>

#include <string>

#include "competition/leagues/tests/LeaguesFeaturesFixture.h"
#include "game/base/data/KVTDealBase.h"

namespace LeaguesTest {
namespace {

using Rematch = LeaguesFeaturesFixture;

// Writes through the const pointer into the live participant, so the manager's next check sees the
// new points without a game being played.
void SetPoints(FeatureLeaguesManager& m, int points) {
    const_cast<TBX::Leagues::TBXLeaguesParticipantData*>(m.GetHumanPlayerParticipantData())
        ->currentPoints = points;
}

// Starts from a state that qualifies, then spoils one condition at a time and restores it before
// the next, so each refusal has a single cause.
TEST_F(Rematch, OfferedAfterALossWithPointsAndNeverAfterARematch) {
    auto m = Make(Ladder("AAAB"));
    auto& r = m->rematch();
    logic.leaguesDeal = true;
    r.lost = true;
    SetPoints(*m, 10);
    EXPECT_TRUE(r.IsCompletedGameEligibleForRematch());
    SetPoints(*m, 0);
    EXPECT_FALSE(r.IsCompletedGameEligibleForRematch());
    SetPoints(*m, 10);
    r.wasRematch = true;
    EXPECT_FALSE(r.IsCompletedGameEligibleForRematch());
    r.wasRematch = false;
    // The user stands at tier 0, so a requirement of 1 is just out of reach.
    r.firebaseAppRematchTierRequirement = 1;
    EXPECT_FALSE(r.IsCompletedGameEligibleForRematch());
    r.firebaseAppRematchTierRequirement = 0;
    logic.leaguesDeal = false;
    EXPECT_FALSE(r.IsCompletedGameEligibleForRematch());
}

TEST_F(Rematch, APaidRematchDropsTheResultAndItsDealShowsNoInterstitial) {
    auto m = Make(Ladder("AAAB"));
    auto& r = m->rematch();
    // Without the results on screen a rematch is refused and its callback is not run; started is
    // still 1 after the second, accepted call.
    r.resultsShowing = false;
    int started = 0;
    EXPECT_FALSE(r.Rematch([&] { ++started; }));
    r.resultsShowing = true;
    // Set so that the drop can be seen: accepting the rematch has to clear it.
    m->SetPendingLeaguesGameResults(true);
    // No ad manager: nothing to pay, the rematch goes ahead at once.
    EXPECT_TRUE(r.Rematch([&] { ++started; }));
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(m->pendingLeaguesGameResults());
    EXPECT_TRUE(r.hasFreeRematchTicket());
    // The ticket survives a restart and is used up by the next deal's ad decision.
    Restart(m);
    // Fetched through m again, because r was taken before the restart.
    ASSERT_TRUE(m->rematch().hasFreeRematchTicket());
    AnyDeal deal;
    std::string reason;
    // This question has a side effect: it spends the ticket. The same deal asked about again below
    // therefore gets its ad.
    EXPECT_FALSE(m->ShouldShowAdForDeal(deal, false, reason));
    EXPECT_EQ(reason, "RematchTicket");
    EXPECT_FALSE(m->rematch().hasFreeRematchTicket());
    EXPECT_TRUE(m->ShouldShowAdForDeal(deal, false, reason));
}

TEST_F(Rematch, RemoteValuesSwitchTheRematchAndItsPayment) {
    auto m = Make(Ladder("AAAB"));
    EXPECT_TRUE(m->isRematchCapabilityEnabled());
    auto& r = m->rematch();
    r.firebaseAppSupportsRematch = false;
    EXPECT_FALSE(m->isRematchCapabilityEnabled());
    // Switching the capability off also switches off the rewarded video that would pay for it.
    EXPECT_FALSE(r.shouldRematchShowRewardedVideo());
    // Without the capability the ticket is neither saved nor loaded.
    KVT::Common::KVTDictionaryStorage store;
    m->SaveMyData(store);
    EXPECT_FALSE(store.HasKey("RematchHasFreeTicket"));
}

// --- Notifications ------------------------------------------------------------------------

using Notifications = LeaguesFeaturesFixture;

TEST_F(Notifications, NoneAtTierZeroOrWithoutSupport) {
    auto m = Make(Ladder("AAAB"));
    // The same 150 points do give a notification at tier 1 in the next test, so the empty list
    // here is owed to the tier.
    SetPoints(*m, 150);
    EXPECT_TRUE(m->GetLocalNotificationsToSchedule().empty());  // tier 0
    // The tier is raised first, leaving the switched-off support as the one reason for the second
    // empty list.
    m->humanPlayerCurrentLeagueTier = 1;
    m->notifications = false;
    EXPECT_TRUE(m->GetLocalNotificationsToSchedule().empty());
}

TEST_F(Notifications, WithoutTheSmartSchedulerOneIsScheduledAtNineTomorrow) {
    // The clock stands at 20:00 on 10 March, so the 9:00 slot expected below falls on the 11th.
    SetLocal(2026, 3, 10, 20);
    auto m = Make(Ladder("AAAB"));
    m->humanPlayerCurrentLeagueTier = 1;
    SetPoints(*m, 150);  // 50 short of 200, less than first place's 100
    m->GetLastMatchResult().SetWinner(false, 1001);
    std::vector<KVT::Common::KVTNotification> all;
    // Both calls append to one vector, so their order fixes the positions checked below: next-tier
    // code 126 in front, lost-match code 128 at index 2. Of these four candidates one is
    // scheduled.
    m->CreateEligibleNextTierNotifications(all);
    m->CreateEligibleMatchResultsNotifications(all);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].requestCode, 126);
    EXPECT_EQ(all[0].notificationChannelID, "ComeBackNotificationChannelID");
    EXPECT_NE(all[0].body.find("50"), std::string::npos);
    EXPECT_EQ(all[2].requestCode, 128);
    const auto list = m->GetLocalNotificationsToSchedule();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].fireDate, KVT::System::DateTime(2026, 3, 11, 9, 0, 0));
    // Too far from the next tier, and a won match against an unknown rival: nothing.
    SetPoints(*m, 50);
    m->GetLastMatchResult().SetWinner(true, 4242);
    EXPECT_TRUE(m->GetLocalNotificationsToSchedule().empty());
    // Points stay at 50, 150 short of 200 and so more than a first place pays. The one
    // notification left must come from the win over a known rival, with code 127 where a loss had
    // 128.
    m->GetLastMatchResult().SetWinner(true, 1002);
    const auto won = m->GetLocalNotificationsToSchedule();
    ASSERT_EQ(won.size(), 1u);
    EXPECT_EQ(won[0].requestCode, 127);
}

TEST_F(Notifications, ThePlayMenuEntryForfeitsAnActiveLeaguesGameAndOpensTheHub) {
    auto m = Make(Ladder("AAAB"));
    // With no leagues deal running there is nothing to forfeit, but the hub still opens.
    m->OpenLeaguesFromPlayMenu();
    EXPECT_EQ(m->forfeits, 0);
    EXPECT_TRUE(m->recordingUI->showing);
    logic.leaguesDeal = true;
    m->OpenLeaguesFromPlayMenu();
    EXPECT_EQ(m->forfeits, 1);
}

TEST_F(Notifications, TheInfoPopupShowsOnceAfterThePointsAnimation) {
    auto m = Make(Ladder("AAAB"));
    // True means the popup was shown; the manager remembers it, so the second call answers false.
    EXPECT_TRUE(m->OnLeaguesHubPointsAnimationFinished());
    EXPECT_EQ(m->recordingUI->calls.back(), "InfoPopup");
    EXPECT_FALSE(m->OnLeaguesHubPointsAnimationFinished());
}

}  // namespace
}  // namespace LeaguesTest
