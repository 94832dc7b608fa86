// The hub manager through its public operations with test kinds: the
// registry and the questions over all kinds, the hub's list, the new-player
// window, the start-up prompt, the time-left texts, its stored values, the
// cloud merge, the account reset, restore links and the deep link.
#include <gtest/gtest.h>

#include "events/hub/tests/HubFixture.h"
#include "game/base/services/KVTIConversionValueAnalytics.h"

namespace KVT::Events::Testing {
namespace {

using LinkStatus = Common::KVTLinkManager::LinkStatus;

class HubManagerTest : public HubFixture {};

TEST_F(HubManagerTest, KindsRegisterOnceAtTheirFirstUpdateDrivenByTheHub) {
    auto kind = Place();
    EXPECT_TRUE(KVTEventsHubManager::IsFeatureAvailable());
    EXPECT_TRUE(Common::KVTIEventsHubManager::IsFeatureAvailable());
    Begin();
    ASSERT_EQ(hub.eventManagers().size(), 1u);
    // Begin has already registered the kind through its first update, so registering it by hand is
    // refused and the list stays at one.
    EXPECT_FALSE(hub.RegisterEventManager(*kind));
    EXPECT_EQ(hub.eventManagers().size(), 1u);
    // The hub's frames drive the kind's once-a-second check.
    clock.Set(DateTime(2026, 6, 15, 0, 0, 1));
    // Cleared so that front() below is the first thing the hub's frame makes the kind do, and not
    // a call left over from Begin.
    kind->calls.clear();
    hub.DoUpdate({0.2f, 1.5f});
    EXPECT_EQ(kind->calls.front(), "expired 12");
}

TEST_F(HubManagerTest, WithoutKindsEveryAnswerIsEmpty) {
    Begin();
    // A deal of an event type, so the negative answers below come from the absence of kinds and
    // not from a null or unrelated deal.
    TestDeal travel(Common::KVTDealBase::Type::TravelEvent);
    EXPECT_TRUE(hub.GetActiveEvents().empty());
    EXPECT_TRUE(hub.GetSortedListOfEventsForEventsHub().empty());
    EXPECT_FALSE(hub.IsPlayingEvent());
    EXPECT_FALSE(hub.IsDealAnEventDeal(&travel));
    EXPECT_EQ(hub.GetEventManagerForDeal(&travel), nullptr);
    EXPECT_FALSE(hub.ShouldBadgeRewardCollection());
    EXPECT_FALSE(hub.AttemptToShowStartupPrompt());
}

TEST_F(HubManagerTest, QueriesGatherEveryKindInRegistrationOrder) {
    auto first = Place();
    auto second = Place<SecondTestEventsManager>("Second");
    second->dealType = static_cast<int>(Common::KVTDealBase::Type::HolidayEvent);
    Begin();
    ASSERT_EQ(hub.GetActiveEvents().size(), 2u);
    EXPECT_EQ(hub.GetActiveEvents()[0], first->Active());
    EXPECT_EQ(hub.GetUpcomingEvents()[1], second->Upcoming());
    TestDeal holiday(Common::KVTDealBase::Type::HolidayEvent);
    // The first kind was registered earlier, so finding the second one shows that the deal's type
    // decides and not the order.
    EXPECT_EQ(hub.GetEventManagerForDeal(&holiday), second.get());
    EXPECT_EQ(hub.GetEventManagerForDeal(nullptr), nullptr);
    // The hub reads the deal through its service, so setting the pointer is enough. Asked without
    // an event, the hub answers for any kind; asked with one, it says yes just for the event of
    // the kind that the deal belongs to.
    deal = &holiday;
    EXPECT_TRUE(hub.IsPlayingEvent());
    EXPECT_TRUE(hub.IsPlayingEvent(second->Active().get()));
    EXPECT_FALSE(hub.IsPlayingEvent(first->Active().get()));
}

TEST_F(HubManagerTest, TheHubListPutsUnfinishedFirstThenEarliestEndThenOneUpcoming) {
    auto kind = Place();
    kind->queueUpcoming = false;
    Begin();
    const DateTime d = DateTime(2026, 6, 8);
    auto completed = kind->Make(0, d, d.AddDays(2));
    // This progress finishes the event. Its end, 10 June, is the earliest of the three, so its
    // place behind the other two can come only from being finished.
    completed->SetEventProgress(5);
    auto late = kind->Make(1, d, d.AddDays(6));
    auto early = kind->Make(2, d.AddDays(1), d.AddDays(4));
    kind->activeEvents = {completed, late, early};
    kind->upcomingEvents = {kind->Make(0, d.AddDays(9), d.AddDays(12)),
                            kind->Make(1, d.AddDays(8), d.AddDays(12))};
    auto list = hub.GetSortedListOfEventsForEventsHub();
    // Five events go in and four come out: of the two upcoming ones, the one starting on 16 June
    // is taken and the one starting on 17 June is left out. The chosen one stands second in the
    // kind's list, so its start decides and not its position.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0], early);
    EXPECT_EQ(list[1], late);
    EXPECT_EQ(list[2], completed);
    EXPECT_EQ(list[3], kind->upcomingEvents[1]);
}

// Lengths from 0 to 30 days are accepted, both ends included. A value outside is not clamped to
// the nearest bound but replaced by the default: 31 gives 7, not 30, and -1 gives 7, not 0.
TEST_F(HubManagerTest, TheRemoteWindowLengthIsBoundedAndRecomputedFromTheInstallDate) {
    struct Case {
        const char* remote;
        int days;
    } cases[] = {{nullptr, 7}, {"0", 0}, {"30", 30}, {"31", 7}, {"-1", 7}, {"12", 12}};
    for (const auto& c : cases) {
        remote.values.clear();
        if (c.remote) remote.values["eventSuppressionDays"] = c.remote;
        // Nothing is loaded before this, so the end of the window is compared with whatever
        // install date the hub holds; for "12" it must lie exactly 12 days after it.
        hub.OnRemoteConfigManagerValuesActivated();
        EXPECT_EQ(hub.firebaseEventsSuppressionDays(), c.days) << (c.remote ? c.remote : "none");
        EXPECT_EQ(hub.suppressFeaturesDate(),
                  hub.eventSuppressFeatureInstallDate().AddDays(c.days));
    }
}

TEST_F(HubManagerTest, NewPlayersAreSuppressedUntilTheWindowEndsOrTheyAttemptAnEvent) {
    // Set before Begin, so the hub sees a new player from its first update on.
    existingUser = false;
    Begin();  // installed now: a 7-day window
    EXPECT_TRUE(hub.ShouldSuppressEventPromptsForNewUsers());
    EXPECT_TRUE(hub.ShouldSuppressAllEventPopups());
    hub.MarkFirstEventEverHasBeenAttempted();
    // The clock has not moved and the 7-day window is still running, so it is the attempt alone
    // that frees the popups.
    EXPECT_FALSE(hub.ShouldSuppressAllEventPopups());
    existingUser = true;
    // Switching events off suppresses the popups whatever else holds, here for an existing player
    // who has already attempted an event.
    eventsEnabled = false;
    EXPECT_TRUE(hub.ShouldSuppressAllEventPopups());
}

TEST_F(HubManagerTest, RemovingTheLockoutEndsTheWindowUntilTheNextRemoteActivation) {
    existingUser = false;
    Begin();
    hub.RemoveEventLockoutForNewUsers();
    // The lockout is lifted by moving the window's end to now; the install date stays as it was,
    // which is why the activation below can open the window again.
    EXPECT_EQ(hub.suppressFeaturesDate(), clock.Now());
    EXPECT_TRUE(hub.hasEventEverBeenAttempted());
    hub.OnRemoteConfigManagerValuesActivated();
    // Recomputed from the untouched install date, which equals now because the clock has not moved
    // since Begin.
    EXPECT_EQ(hub.suppressFeaturesDate(), clock.Now().AddDays(7));
    EXPECT_FALSE(hub.ShouldSuppressAllEventPopups());  // the flag keeps prompts free
    // Eight days pass the end of the recomputed 7-day window, so this answer does not depend on
    // the attempt flag.
    clock.Advance(System::TimeSpan::FromDays(8));
    existingUser = true;
    EXPECT_FALSE(hub.ShouldSuppressEventPromptsForNewUsers());
}

TEST_F(HubManagerTest, ReducedPopupsNeedMoreThanThirtyDaysSinceInstall) {
    // Exactly 30 days is not enough; a single tick more turns the answer.
    installed = clock.Now().AddDays(-30);
    EXPECT_FALSE(hub.AreReducedPopupEnabled());
    installed = installed.AddTicks(-1);
    EXPECT_TRUE(hub.AreReducedPopupEnabled());
}

TEST_F(HubManagerTest, TheStartupPromptGoesToTheSoonestEndingUnsuppressedKind) {
    auto first = Place();
    auto second = Place<SecondTestEventsManager>("Second");
    Begin();
    // Equal ends: the shorter event comes first.
    const DateTime d = DateTime(2026, 6, 8);
    // Runs from 10 to 15 June. The first kind's event has the same end and that kind was
    // registered earlier, so if the tie were left to registration order the first kind would be
    // asked before this one.
    second->activeEvents = {second->Make(0, d.AddDays(2), d.AddDays(7))};
    first->calls.clear();
    second->calls.clear();
    second->startupPromptShows = true;
    EXPECT_TRUE(hub.AttemptToShowStartupPrompt());
    // The search stops at the kind that shows its prompt; the kinds after it are not even asked.
    EXPECT_TRUE(first->calls.empty());
    // A suppressed kind is skipped; one that shows nothing passes the turn.
    second->suppression().IncrementEventIgnoredCounter();
    second->suppression().IncrementEventIgnoredCounter();
    second->suppression().IncrementEventIgnoredCounter();
    // After three ignored prompts the second kind is suppressed: its list still holds just the
    // call from the first attempt. The first kind is now asked but shows nothing, so the whole
    // attempt returns false.
    EXPECT_FALSE(hub.AttemptToShowStartupPrompt());
    EXPECT_EQ(first->calls, std::vector<std::string>{"startup prompt"});
    EXPECT_EQ(second->calls, std::vector<std::string>{"startup prompt"});
}

TEST_F(HubManagerTest, TimeLeftTextsInTheCompactAndTheFullForm) {
    auto kind = Place();
    Begin();
    auto e = kind->Active();
    const DateTime end = e->GetEventEndTime();
    // The seconds are the time left until the end. The compact form shows the largest units that
    // fit, changing at 60, 3600 and 86400 seconds, and the full form shows both pairs. For example
    // 86400 + 3600 + 61 is 1 day, 1 hour, 1 minute and 1 second, which gives 1 1 twice.
    struct Case {
        long long seconds;
        bool label, compact;
        const char* text;
    } cases[] = {
        {59, false, true, "<S 59>"},
        {60, false, true, "<MS 1 0>"},
        {3599, false, true, "<MS 59 59>"},
        {3600, false, true, "<HM 1 0>"},
        {86399, false, true, "<HM 23 59>"},
        {86400, false, true, "<DH 1 0>"},
        {2 * 3600 + 5 * 60, false, true, "<HM 2 5>"},
        {86400 + 3600 + 61, false, false, "<DH 1 1> <MS 1 1>"},
        {2 * 86400 + 3 * 3600 + 4 * 60 + 5, true, false, "<TIME_LEFT> <DH 2 3> <MS 4 5>"},
        {0, true, false, "<DH 0 0> <MS 0 0>"},  // the end tick: not in progress, no label
        {-1, true, true, "<EVENT_TIMER_OUT_OF_TIME>"},
    };
    for (const auto& c : cases) {
        // The clock is set back from the end by the seconds left, so -1 puts it one second after
        // the end, where the out-of-time text replaces both forms.
        clock.Set(end.AddSeconds(static_cast<double>(-c.seconds)));
        EXPECT_EQ(hub.GetTimeLeftString(e.get(), c.label, c.compact), c.text) << c.seconds;
    }
    EXPECT_EQ(hub.GetTimeLeftString(nullptr, true, true), "");
}

TEST_F(HubManagerTest, ItsThreeValuesAreStoredAtTheTopLevelWithLoadDefaults) {
    Common::KVTDictionaryStorage empty;
    hub.LoadMyData(empty);
    EXPECT_EQ(hub.eventSuppressFeatureInstallDate(), clock.Now());
    EXPECT_EQ(hub.suppressFeaturesDate(), clock.Now().AddDays(7));
    EXPECT_FALSE(hub.hasEventEverBeenAttempted());
    hub.MarkFirstEventEverHasBeenAttempted();
    Common::KVTDictionaryStorage store;
    hub.SaveMyData(store);
    // The defaults passed to these reads differ from the expected values, so a key that was not
    // written fails the test.
    EXPECT_EQ(store.GetDateTime("eventSuppressInstallDate", DateTime()), clock.Now());
    EXPECT_EQ(store.GetDateTime("suppressFeaturesDate", DateTime()), clock.Now().AddDays(7));
    EXPECT_TRUE(store.GetBool("hasEventEverBeenAttempted", false));
    // Moving the clock separates a restored date from a default one: the stored install date is
    // now three days old, while a load default would be the new now.
    clock.Advance(System::TimeSpan::FromDays(3));
    hub.LoadMyData(store);
    EXPECT_EQ(hub.eventSuppressFeatureInstallDate(), clock.Now().AddDays(-3));
}

// A stored date of 0 or below names no moment the app wrote: loaded or merged
// from the cloud, it counts as absent instead of the year 1, which would end
// the new player's window at once.
TEST_F(HubManagerTest, StoredDatesOfZeroOrBelowAreAbsent) {
    for (std::int64_t stored : {std::int64_t{0}, std::int64_t{-1}, std::int64_t{-100000}}) {
        Common::KVTDictionaryStorage store;
        store.SetLong("eventSuppressInstallDate", stored);
        store.SetLong("suppressFeaturesDate", stored);
        hub.LoadMyData(store);
        EXPECT_EQ(hub.eventSuppressFeatureInstallDate(), clock.Now()) << stored;
        EXPECT_EQ(hub.suppressFeaturesDate(), clock.Now().AddDays(7)) << stored;

        Common::KVTDictionaryStorage previous;
        // The load above has already set both dates. The merge keeps the earlier window end, so a
        // stored 0 taken as a real date would win over the local one; it has to be ignored here as
        // well.
        hub.MergeNewDataFromCloud(store, previous);
        EXPECT_EQ(hub.eventSuppressFeatureInstallDate(), clock.Now()) << stored;
        EXPECT_EQ(hub.suppressFeaturesDate(), clock.Now().AddDays(7)) << stored;
    }
    // The window still ends seven days from now, so a new player is held back.
    existingUser = false;
    EXPECT_TRUE(hub.ShouldSuppressEventPromptsForNewUsers());
}

TEST_F(HubManagerTest, TheMergeKeepsTheEarlierWindowAndAnyAttempt) {
    Begin();
    const DateTime local = hub.suppressFeaturesDate();
    // The cloud's end is given in days from the local one. In the first case it is two days
    // earlier and replaces the local end. In the second it is three days later, so the end kept
    // from the first case stays.
    struct Case {
        int cloudDays;
        bool cloudAttempted;
        DateTime expected;
    } cases[] = {{-2, false, local.AddDays(-2)}, {3, true, local.AddDays(-2)}};
    for (const auto& c : cases) {
        Common::KVTDictionaryStorage cloud, previous;
        cloud.SetDateTime("suppressFeaturesDate", local.AddDays(c.cloudDays));
        cloud.SetBool("hasEventEverBeenAttempted", c.cloudAttempted);
        hub.MergeNewDataFromCloud(cloud, previous);
        EXPECT_EQ(hub.suppressFeaturesDate(), c.expected);
    }
    // The flag came with the second case, whose date was not taken: the two values are merged
    // independently of each other.
    EXPECT_TRUE(hub.hasEventEverBeenAttempted());
}

TEST_F(HubManagerTest, TheMergedInstallDateKeepsTheWindowAtTheNextRemoteActivation) {
    Begin();
    Common::KVTDictionaryStorage cloud, previous;
    const DateTime earlier = clock.Now().AddDays(-5);
    cloud.SetDateTime("eventSuppressInstallDate", earlier);
    cloud.SetDateTime("suppressFeaturesDate", earlier.AddDays(7));
    hub.MergeNewDataFromCloud(cloud, previous);
    // The activation recomputes the end from the install date. With the merged date, 5 June, it
    // gives 12 June again; had the merge left the local install date of 10 June, the window would
    // grow to 17 June.
    hub.OnRemoteConfigManagerValuesActivated();
    EXPECT_EQ(hub.suppressFeaturesDate(), earlier.AddDays(7));
}

TEST_F(HubManagerTest, TheAccountResetStartsANewWindowNow) {
    remote.values["eventSuppressionDays"] = "3";
    Begin();
    hub.MarkFirstEventEverHasBeenAttempted();
    // Far beyond the 3-day window set up by Begin, so the dates expected below can come only from
    // the reset: it starts at the new now, uses the remote length of 3 days and not the default of
    // 7, and forgets the attempt.
    clock.Advance(System::TimeSpan::FromDays(40));
    hub.ResetPlayerAccountData();
    EXPECT_EQ(hub.eventSuppressFeatureInstallDate(), clock.Now());
    EXPECT_EQ(hub.suppressFeaturesDate(), clock.Now().AddDays(3));
    EXPECT_FALSE(hub.hasEventEverBeenAttempted());
}

// A kind that also handles restore links. It notes that it was asked and accepts just those
// parameters that contain "restore", so a test can tell being reached from accepting.
struct RestoringKind : TestEventsManager, Common::KVTIMultiRestoreHandler {
    using TestEventsManager::TestEventsManager;
    bool HandleMultiRestoreParameters(const Parameters& p) override {
        asked = true;
        return p.count("restore") > 0;
    }
    bool asked = false;
};

TEST_F(HubManagerTest, RestoreLinksReachEveryKindUnderTheHub) {
    auto a = std::make_unique<RestoringKind>(AnchorMonday(), "A");
    // Begin is not called, so the kind has not had the first update that registers it; the link
    // must reach it through its place under the hub.
    hub.AddEventKindInScene(*a);
    EXPECT_TRUE(hub.HandleMultiRestoreParameters({{"restore", "1"}}));
    EXPECT_TRUE(a->asked);
    EXPECT_FALSE(hub.HandleMultiRestoreParameters({{"other", "1"}}));
}

TEST_F(HubManagerTest, TheDeepLinkWaitsOrCancelsByWhatIsOnTop) {
    LinkStatus allowed = LinkStatus::Handle;
    KVTEventsTopView top = KVTEventsTopView::None;
    int playMenuDismissed = 0;
    // These services refer to locals of the test, so each row of the table below changes the hub's
    // surroundings by plain assignment. The hub must not call them once the test body has ended.
    hub.services.canDeepLinkToView = [&] { return allowed; };
    hub.services.topmostView = [&] { return top; };
    hub.services.dismissPlayMenu = [&] { ++playMenuDismissed; };
    Common::KVTLinkManager::PendingLink link;
    const auto ctx = Common::KVTLinkManager::HandlingContext{};
    // The general permission comes first: Wait holds even with nothing on top. When links are
    // allowed, an event view cancels the link, another view makes it wait, and the play menu is
    // dismissed so that the link can be handled.
    struct Case {
        LinkStatus allowed;
        KVTEventsTopView top;
        LinkStatus expected;
    } cases[] = {
        {LinkStatus::Wait, KVTEventsTopView::None, LinkStatus::Wait},
        {LinkStatus::Handle, KVTEventsTopView::EventView, LinkStatus::Cancel},
        {LinkStatus::Handle, KVTEventsTopView::Other, LinkStatus::Wait},
        {LinkStatus::Handle, KVTEventsTopView::PlayMenu, LinkStatus::Handle},
    };
    for (const auto& c : cases) {
        allowed = c.allowed;
        top = c.top;
        EXPECT_EQ(hub.AttemptHandleLink(link, ctx), c.expected) << static_cast<int>(c.top);
    }
    // Four links were tried and one dismissal counted, so the rows that wait or cancel leave the
    // play menu alone.
    EXPECT_EQ(playMenuDismissed, 1);
}

TEST_F(HubManagerTest, RewardAnalyticsSumTheEarnedStatusValues) {
    struct Conversion : Common::KVTIConversionValueAnalytics {
        void LogEvent(Common::KVTConversionEventType type, std::int32_t value) override {
            logged.emplace_back(type, value);
        }
        // Records the same pair as LogEvent and drops the name, so the test does not depend on
        // which of the two the hub calls.
        void LogEventWithNameOverride(Common::KVTConversionEventType type, std::int32_t value,
                                      std::string_view) override {
            logged.emplace_back(type, value);
        }
        std::vector<std::pair<Common::KVTConversionEventType, std::int32_t>> logged;
    } conversion;
    auto kind = Place();
    Begin();
    // Logged with nothing earned: the hub still sends an event, with the value 0.
    hub.LogRewardEarnedAnalytics();
    static_cast<TestRewardsStatus*>(kind->Active()->GetRewardsStatus())->Earn(4);
    // An archived event on which nothing was earned joins the active one; the sum stays at the 4
    // earned above.
    kind->RecordEventArchive(*kind->Make(0, DateTime(2026, 5, 4), DateTime(2026, 5, 11)));
    hub.LogRewardEarnedAnalytics();
    ASSERT_EQ(conversion.logged.size(), 2u);
    EXPECT_EQ(conversion.logged[0].second, 0);
    EXPECT_EQ(conversion.logged[1].first, Common::KVTConversionEventType::EventsBadgeEarned);
    EXPECT_EQ(conversion.logged[1].second, 4);
    EXPECT_TRUE(hub.ShouldBadgeRewardCollection());
    // Clears the newly-earned marks, which are what the collection's badge depends on.
    hub.ResetBadgeNewlyEarnedIndicators();
    EXPECT_FALSE(hub.ShouldBadgeRewardCollection());
}

}  // namespace
}  // namespace KVT::Events::Testing
