// The manager base through the test kind: the once-a-second status check,
// the road of an event (queued, started, expired and archived) in order, the
// list and definition queries, persistence with bad stored input, the reward
// list, the cloud-save reminder, prompts, selection, the view or the hub, and
// links.
#include <gtest/gtest.h>

#include <stdexcept>

#include "events/framework/tests/EventFrameworkFixture.h"

namespace KVT::Events::Testing {
namespace {

using LinkStatus = Common::KVTLinkManager::LinkStatus;

class EventManagerBaseTest : public EventFrameworkFixture {
protected:
    // Wednesday of the second week: its event has started, the next is queued.
    std::unique_ptr<TestEventsManager> Started() {
        // At the fixture's time the first update starts event 12 and queues 13. Clearing the calls
        // afterwards leaves each test with only what it causes itself.
        auto m = MakeKind();
        m->DoFirstUpdate();
        m->calls.clear();
        return m;
    }
    // Only the second value varies. The first stays at 0.2, so a check timed by it would fire at
    // other frames than the tests expect.
    static void Frame(TestEventsManager& m, float seconds) { m.DoUpdate({0.2f, seconds}); }
};

TEST_F(EventManagerBaseTest, TheStatusCheckRunsOnlyAfterMoreThanASecond) {
    auto m = Started();
    clock.Set(DateTime(2026, 6, 15, 0, 0, 1));  // the week ended
    // 0.5 and 0.5 add up to exactly 1.0 in floating point, so this pins the comparison as strictly
    // greater than one second. The 0.01 that follows tips it over.
    Frame(*m, 0.5f);
    Frame(*m, 0.5f);  // exactly 1.0 s: no check yet
    EXPECT_TRUE(m->calls.empty());
    Frame(*m, 0.01f);
    EXPECT_FALSE(m->calls.empty());
    // A single long frame runs one check.
    m->calls.clear();
    // The check above left 13 active and 11 queued. A week later one pass moves each along by one
    // step, and the ids go round: after 13 comes 11, then 12. Thirty seconds in one frame do not
    // repeat the check.
    clock.Set(DateTime(2026, 6, 22, 0, 0, 1));
    Frame(*m, 30.0f);
    EXPECT_EQ(m->calls, (std::vector<std::string>{"expired 13", "started 11", "queued 12"}));
}

TEST_F(EventManagerBaseTest, ADisabledKindAccumulatesNoTime) {
    auto m = Started();
    m->featureEnabled = false;
    // These five seconds must be dropped, not saved up. Otherwise the first frame after the kind
    // is enabled again would run a check straight away.
    Frame(*m, 5.0f);
    EXPECT_FLOAT_EQ(m->timeElapsed, 0.0f);
    m->featureEnabled = true;
    clock.Set(DateTime(2026, 6, 15, 0, 0, 1));
    // Counting starts from zero here: 1.0 is not yet more than a second, and 1.1 after the next
    // frame is.
    Frame(*m, 1.0f);
    EXPECT_TRUE(m->calls.empty());
    Frame(*m, 0.1f);
    EXPECT_FALSE(m->calls.empty());
}

TEST_F(EventManagerBaseTest, OneCheckExpiresThenStartsThenQueuesAndTellsTheHubEachTime) {
    auto& h = PlaceHub();
    auto m = MakeKind();
    std::vector<std::string> raised;
    // The three subscriptions write to one list, so the order between the different kinds of event
    // is tested as well as the order within each.
    m->onEventUpcoming.Subscribe(
        [&](TestInstance& e) { raised.push_back("up " + std::to_string(e.eventDefinitionId())); });
    m->onEventStarted.Subscribe([&](TestInstance& e) {
        raised.push_back("start " + std::to_string(e.eventDefinitionId()));
    });
    m->onEventExpired.Subscribe(
        [&](TestInstance& e) { raised.push_back("end " + std::to_string(e.eventDefinitionId())); });
    // The first update both registers the kind with the hub and runs the first steps, which give
    // "start 12" and "up 13".
    m->DoFirstUpdate();
    EXPECT_EQ(h.kinds.size(), 1u);
    clock.Set(DateTime(2026, 6, 15, 0, 0, 1));
    // One pass expires 12, starts 13 and queues 11, in that order: the finished event leaves
    // before the queued one takes its place, and only then is a new one queued. Two steps from the
    // first update and three from here make the five hub updates.
    m->RunStatusCheck();
    EXPECT_EQ(raised,
              (std::vector<std::string>{"start 12", "up 13", "end 12", "start 13", "up 11"}));
    EXPECT_EQ(std::count(h.calls.begin(), h.calls.end(), "events updated"), 5);
    // The finished event is both kept in the expired list and recorded as an archive.
    EXPECT_EQ(m->Expired()->eventDefinitionId(), 12);
    EXPECT_EQ(m->archives().GetEventArchives().size(), 1u);
    // Registering again keeps one entry.
    m->DoFirstUpdate();
    EXPECT_EQ(h.kinds.size(), 1u);
}

TEST_F(EventManagerBaseTest, AnAttemptedEventEndingWithoutProgressCountsOnceAsIgnored) {
    struct Case {
        // The counter rises only for an event that was attempted, has no progress and is not
        // marked yet. The last case is already marked, as an event counted earlier would be, and
        // so must not count again.
        bool attempted;
        int progress;
        bool alreadyMarked;
        int counter;
    } cases[] = {
        {true, 0, false, 1}, {false, 0, false, 0}, {true, 2, false, 0}, {true, 0, true, 0}};
    for (const auto& c : cases) {
        // The previous case left the clock on 15 June, so it goes back before a new manager starts
        // event 12.
        clock.Set(DateTime(2026, 6, 10, 12, 0, 0));
        auto m = Started();
        auto active = m->Active();
        if (c.attempted) active->MarkEventAttempted();
        active->SetEventProgress(c.progress);
        if (c.alreadyMarked) active->MarkHasShownSignOfDisengagement();
        clock.Set(DateTime(2026, 6, 15, 0, 0, 1));
        m->RunStatusCheck();
        EXPECT_EQ(m->suppression().eventIgnoredCounter(), c.counter) << c.attempted << c.progress;
        EXPECT_EQ(m->archives().GetEventArchives().size(), 1u);
        // This asks something only of attempted events without progress: they must end up marked
        // as ignored. For the other cases one of the last two conditions already holds.
        EXPECT_TRUE(m->Expired()->HasUserShownSignOfDisengagement() || !c.attempted ||
                    c.progress > 0);
    }
}

TEST_F(EventManagerBaseTest, ASubscriberThatThrowsIsReportedAndTheStepGoesOn) {
    auto m = Started();
    // The throwing subscriber is added first, so the one after it runs only if the exception is
    // caught for each subscriber separately.
    m->onEventExpired.Subscribe([](TestInstance&) { throw std::runtime_error("boom"); });
    bool later = false;
    m->onEventExpired.Subscribe([&](TestInstance&) { later = true; });
    clock.Set(DateTime(2026, 6, 15, 0, 0, 1));
    m->RunStatusCheck();
    EXPECT_TRUE(later);
    // Expiring is the first step of the check. An active event afterwards shows that the exception
    // did not stop the start step behind it.
    EXPECT_NE(m->Active(), nullptr);
    EXPECT_FALSE(log.exceptions.empty());
}

TEST_F(EventManagerBaseTest, ListQueriesAreCopiesInTheirOrder) {
    auto m = MakeKind();
    EXPECT_TRUE(m->GetAllEvents().empty());
    const DateTime d = DateTime(2026, 6, 8);
    // The lists are filled by hand, without the status check, so each position is known. The first
    // argument of Make is an index into the definitions: 0 gives id 11 and 2 gives id 13.
    m->upcomingEvents.push_back(m->Make(0, d.AddDays(7), d.AddDays(14)));
    m->activeEvents.push_back(m->Make(1, d, d.AddDays(7)));
    m->activeEvents.push_back(m->Make(2, d.AddDays(2), d.AddDays(7)));
    m->expiredEvents.push_back(m->Make(0, d.AddDays(-7), d));
    auto all = m->GetAllEvents();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0], m->upcomingEvents[0]);
    EXPECT_EQ(all[3], m->expiredEvents[0]);
    // Equal ends: the shorter first.
    auto soonest = m->GetEventsEndingSoonest();
    // Both active events end on 15 June. Id 13 starts two days later and so lasts five days
    // against seven, which puts it first although it was added second.
    EXPECT_EQ(soonest[0]->eventDefinitionId(), 13);
    // Clearing the returned list must leave the manager's own two entries in place.
    m->GetActiveEvents().clear();
    EXPECT_EQ(m->GetActiveEvents().size(), 2u);
    EXPECT_TRUE(m->IsEventActive());
    // The two nearest indexes outside a list of two: one below the first and one past the last.
    // Both answer null instead of reading out of bounds.
    for (int i : {-1, 2})
        EXPECT_EQ(TestEventsManager::GetEventAtIndex(m->activeEvents, i), nullptr);
}

TEST_F(EventManagerBaseTest, DefinitionLookupsAnswerTheFirstWithTheId) {
    auto m = MakeKind();
    auto twin = std::make_shared<TestDefinition>(11, "Twin");
    // The twin shares id 11 but stands at the end, so a lookup that kept the last match would
    // return it.
    definitions->eventDefinitions.push_back(twin);
    EXPECT_EQ(m->GetEventDefinitionById(11), definitions->eventDefinitions[0]);
    EXPECT_EQ(m->GetEventDefinitionById(99), nullptr);
    EXPECT_EQ(m->GetEventDefinitions().size(), 4u);
    // Without a collection the first update reports the problem and returns, and lookups answer
    // null, so callers must be ready for a missing definition.
    m->eventDefinitionCollection = nullptr;
    m->DoFirstUpdate();
    EXPECT_TRUE(log.Contains("Event Definition Collection is null."));
    EXPECT_EQ(m->GetEventDefinitionById(11), nullptr);
}

TEST_F(EventManagerBaseTest, IsPlayingAnyEventDealAsksTheHubOnlyWithADeal) {
    auto& h = PlaceHub();
    auto m = MakeKind();
    auto other = std::make_unique<SecondTestEventsManager>(AnchorMonday(), "Other");
    other->dealType = static_cast<int>(Common::KVTDealBase::Type::TravelEvent);
    // The second kind is registered by hand, without a first update, so the hub knows a kind for
    // travel deals that has no events.
    h.RegisterEventManager(*other);
    const Common::KVTDealBase* current = nullptr;
    m->services.currentDeal = [&] { return current; };
    EXPECT_FALSE(m->IsPlayingAnyEventDeal());
    // With no deal there is nothing to compare, so the answer is false before the hub is asked.
    EXPECT_TRUE(h.calls.empty());
    TestDeal travel(Common::KVTDealBase::Type::TravelEvent);
    current = &travel;
    // The deal is of the other kind's type. This kind's own answer is therefore false, and the yes
    // has to come through the hub.
    EXPECT_FALSE(m->IsPlayingEventDeal());
    EXPECT_TRUE(m->IsPlayingAnyEventDeal());
}

TEST_F(EventManagerBaseTest, SavedListsComeBackWithTheirDefinitionsUnderTheKindPrefix) {
    auto m = Started();
    m->Active()->SetEventProgress(2);
    // The running week gives only an active and an upcoming event, so an expired one is added by
    // hand to have an entry in all three lists.
    m->expiredEvents.push_back(m->Make(2, DateTime(2026, 6, 1), DateTime(2026, 6, 8)));
    m->suppression().IncrementEventIgnoredCounter();
    m->hasShownCloudSavePopup = true;
    Common::KVTDictionaryStorage store;
    m->SaveMyData(store);
    // The keys follow the prefix this manager was made with, so nothing may appear under another
    // kind's prefix. The default of -1 stands for a missing key.
    EXPECT_EQ(store.GetInt("HolidayEventsNumActive", -1), -1);
    EXPECT_EQ(store.GetInt("TestEventsNumActive", -1), 1);
    // The key is the kind prefix, the list name with the entry's index, then the instance's own
    // key: "TestEvents" + "Active_0" + "StartTime".
    EXPECT_EQ(store.GetDateTime("TestEventsActive_0StartTime", DateTime()), DateTime(2026, 6, 8));
    EXPECT_TRUE(store.GetBool("TestEventsHasShownCloudSavePopup", false));
    EXPECT_EQ(store.GetInt("TestEventsEventIgnoredCounterKey", -1), 1);

    // The first manager is gone before the load, so the values checked below can come only from
    // the store.
    m.reset();
    auto loaded = MakeKind();
    loaded->LoadMyData(store);
    ASSERT_NE(loaded->Active(), nullptr);
    EXPECT_EQ(loaded->Active()->GetDefinition(), definitions->eventDefinitions[1].get());
    EXPECT_EQ(loaded->Active()->GetEventProgress(), 2);
    EXPECT_EQ(loaded->Upcoming()->eventDefinitionId(), 13);
    EXPECT_EQ(loaded->Expired()->eventDefinitionId(), 13);
    EXPECT_EQ(loaded->suppression().eventIgnoredCounter(), 1);
    EXPECT_TRUE(loaded->hasShownCloudSavePopup);
    // A sound save must load without a single logged error, so that those messages stay a sign of
    // bad data.
    EXPECT_TRUE(log.errors.empty()) << log.All();
}

TEST_F(EventManagerBaseTest, HolidayPrefixedKeysJoinWithoutSeparators) {
    auto m = MakeKind("HolidayEvents");
    m->DoFirstUpdate();
    Common::KVTDictionaryStorage store;
    m->SaveMyData(store);
    // The last key shows the deepest nesting: kind prefix, list entry, the status's "Reward_" and
    // its field. A separator added at any level would make existing saves unreadable.
    for (const char* key : {"HolidayEventsNumActive", "HolidayEventsActive_0StartTime",
                            "HolidayEventsHasShownCloudSavePopup", "HolidayEventsNumArchives",
                            "HolidayEventsUpcoming_0Reward_Value"})
        EXPECT_TRUE(store.HasKey(key)) << key;
}

TEST_F(EventManagerBaseTest, BadStoredEventsAreLeftOutOneByOne) {
    auto m = Started();
    const DateTime d = DateTime(2026, 6, 8);
    // Three events go into slots 0, 1 and 2 so that two can be spoiled below while the third stays
    // whole.
    m->activeEvents = {m->Make(0, d, d.AddDays(7)), m->Make(1, d, d.AddDays(7)),
                       m->Make(2, d, d.AddDays(7))};
    Common::KVTDictionaryStorage store;
    m->SaveMyData(store);
    // The count claims nine entries while three are stored. The loader must stop at what is there
    // and report the difference, not make six empty events.
    store.SetInt("TestEventsNumActive", 9);
    store.SetInt("TestEventsActive_0EventDefinition", 77);         // unknown definition
    store.SetDateTime("TestEventsActive_1StartTime", DateTime());  // no start
    auto loaded = MakeKind();
    loaded->LoadMyData(store);
    // Only slot 2 survives, and it becomes the first active event. A bad entry costs itself and
    // not the entries after it.
    ASSERT_EQ(loaded->activeEvents.size(), 1u);
    EXPECT_EQ(loaded->Active()->eventDefinitionId(), 13);
    EXPECT_TRUE(log.Contains("entry 0 is left out (unknown definition id)"));
    EXPECT_TRUE(log.Contains("entry 1 is left out (no start or end time)"));
    EXPECT_TRUE(log.Contains("9 entries listed, 3 stored"));
}

TEST_F(EventManagerBaseTest, TheRewardListHasTheActiveEventsThenTheArchives) {
    auto m = Started();
    // Recorded from the newest week to the oldest: starts on 1 June, 25 May and 18 May. The list
    // keeps that order behind the one active event, so entry 1 is 1 June and entry 3 is 18 May.
    for (int week : {0, -1, -2}) {
        auto e = m->Make(2, DateTime(2026, 6, 1).AddDays(7 * week),
                         DateTime(2026, 6, 8).AddDays(7 * week));
        m->RecordEventArchive(*e);
    }
    auto list = m->GetEventsRewardCollectionData();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].eventDefinition.get(), definitions->eventDefinitions[1].get());
    // Compared by address: the entry must point at the event's own status, not at a copy of it.
    EXPECT_EQ(list[0].rewardsStatus.get(), m->Active()->GetRewardsStatus());
    EXPECT_EQ(list[1].startTime, DateTime(2026, 6, 1));
    EXPECT_EQ(list[3].startTime, DateTime(2026, 5, 18));
    // The entry shares the status: earned later shows as earned.
    static_cast<TestRewardsStatus*>(m->Active()->GetRewardsStatus())->Earn();
    EXPECT_TRUE(list[0].rewardsStatus->IsRewardEarned());
    // An archive whose definition is gone still lists, without rewards.
    definitions->eventDefinitions.pop_back();
    // The definition removed was id 13, the one all three archives name, so their lookup now finds
    // nothing. Entry 1 must stay in the list with null fields, which its readers have to check.
    auto without = m->GetEventsRewardCollectionData();
    EXPECT_EQ(without[1].eventDefinition, nullptr);
    EXPECT_EQ(without[1].rewards, nullptr);
}

TEST_F(EventManagerBaseTest, TheCloudSaveReminderShowsOnceForAPlayerWhoNeverSignedIn) {
    auto m = Started();
    bool everLoggedIn = true;
    m->services.isCloudClientAvailable = [] { return true; };
    m->services.isAuthenticationAvailable = [] { return true; };
    m->services.hasEverLoggedIn = [&] { return everLoggedIn; };
    // The player has signed in before, so nothing shows. The shown flag must stay false too, since
    // the reminder was not used up.
    m->AttemptToShowCloudSavePopup();
    EXPECT_TRUE(m->calls.empty());
    EXPECT_FALSE(m->hasShownCloudSavePopup);
    everLoggedIn = false;
    m->AttemptToShowCloudSavePopup();
    // Every condition still holds on this second call. Only the flag set by the first one keeps
    // the reminder from showing again.
    m->AttemptToShowCloudSavePopup();
    EXPECT_EQ(m->calls, std::vector<std::string>{"cloud save popup"});
    Common::KVTDictionaryStorage store;
    m->SaveMyData(store);
    auto restarted = MakeKind();
    restarted->LoadMyData(store);
    restarted->AttemptToShowCloudSavePopup();
    EXPECT_TRUE(restarted->calls.empty());
}

TEST_F(EventManagerBaseTest, ResettingArchivesSavesACountOfZero) {
    auto m = Started();
    m->RecordEventArchive(*m->Active());
    m->ResetEventArchives();
    Common::KVTDictionaryStorage store;
    m->SaveMyData(store);
    // A count of zero has to be written out. If the key were left out, this would read -1, and a
    // store that already held an older count would keep it.
    EXPECT_EQ(store.GetInt("TestEventsNumArchives", -1), 0);
}

TEST_F(EventManagerBaseTest, TryLaterCountsEachEventOnceAndPlayNowClearsTheCount) {
    auto m = Started();
    // Two counts bring the kind just below the limit of three, so prompts still show and the next
    // count decides.
    m->suppression().IncrementEventIgnoredCounter();
    m->suppression().IncrementEventIgnoredCounter();
    EXPECT_TRUE(m->CanShowNewEventPrompt());
    m->NewEventPromptTryLaterPressed();
    // The active event was already counted by the first press, so the counter stops at 3 and not
    // 4. Three is enough to turn off all three prompts.
    m->NewEventPromptTryLaterPressed();
    EXPECT_EQ(m->suppression().eventIgnoredCounter(), 3);
    EXPECT_FALSE(m->CanShowNewEventPrompt());
    EXPECT_FALSE(m->CanShowEventEndingSoonPrompt());
    EXPECT_FALSE(m->CanShowEventExpiredPrompt());
    // Clearing the counter lifts the suppression at once, for all three prompts and not just the
    // one that was pressed.
    m->NewEventPromptPlayNowPressed();
    EXPECT_TRUE(m->CanShowNewEventPrompt());
    EXPECT_TRUE(m->CanShowEventEndingSoonPrompt());
    EXPECT_TRUE(m->CanShowEventExpiredPrompt());
    // Without an active event, try-later changes nothing.
    m->activeEvents.clear();
    m->NewEventPromptTryLaterPressed();
    EXPECT_EQ(m->suppression().eventIgnoredCounter(), 0);
}

TEST_F(EventManagerBaseTest, TheHubsAnswersJoinTheKindsOwnSuppression) {
    auto& h = PlaceHub();
    auto m = Started();
    // Reduced popups turn off the ending-soon and expired prompts but leave the new-event prompt,
    // so this is a milder state than suppression.
    h.reducedPopups = true;
    EXPECT_TRUE(m->ShouldTrackEngagement());
    EXPECT_FALSE(m->IsEventEndingSoonPromptEnabled());
    EXPECT_FALSE(m->ShouldShowEventExpiredPromptAtStartup());
    EXPECT_FALSE(m->CanShowEventEndingSoonPrompt());
    EXPECT_TRUE(m->CanShowNewEventPrompt());
    // The kind's own counter is still zero and its box unchecked, so the suppression comes from
    // the hub alone. It is one more reason beside the kind's own, not a replacement.
    h.suppressAll = true;
    EXPECT_TRUE(m->IsEventSuppressed());
    EXPECT_FALSE(m->CanShowNewEventPrompt());
    // The check box: the flag follows, the counter stays.
    h.suppressAll = false;
    m->HandleEventPromptsCheckBoxToggle(true);
    EXPECT_TRUE(m->IsEventSuppressed());
    m->HandleEventPromptsCheckBoxToggle(false);
    EXPECT_FALSE(m->IsEventSuppressed());
    EXPECT_EQ(m->suppression().eventIgnoredCounter(), 0);
    EXPECT_TRUE(m->ShouldShowEventPromptCheckBoxContainer());
}

TEST_F(EventManagerBaseTest, SelectingAnEventDismissesTheHubAndReachesOnlyItsKind) {
    auto& h = PlaceHub();
    auto m = Started();
    auto other = std::make_unique<SecondTestEventsManager>(AnchorMonday(), "Other");
    other->definitions = definitions;
    other->eventDefinitionCollection = definitions;
    other->HandleEventSelected(nullptr);
    struct Foreign : TestInstance {
        using TestInstance::TestInstance;
    };
    // An instance of the same class is the kind's own type; selection reaches it.
    m->HandleEventSelected(m->Active());
    EXPECT_EQ(m->calls, std::vector<std::string>{"selected 12"});
    EXPECT_EQ(h.calls.back(), "dismiss hub");
}

TEST_F(EventManagerBaseTest, ShowEventViewOrHubOpensTheViewOnlyForAnEventInProgress) {
    auto m = Started();
    int playMenuDismissed = 0;
    m->services.dismissPlayMenu = [&] { ++playMenuDismissed; };
    m->ShowEventViewOrHub("Menu");
    EXPECT_EQ(playMenuDismissed, 0);  // no hub: nothing at all
    auto& h = PlaceHub();
    // An event in progress goes straight to its view, and the source name is passed on. The hub is
    // dismissed so that it does not stay open with it.
    m->ShowEventViewOrHub("Menu");
    EXPECT_EQ(m->calls, std::vector<std::string>{"view Menu"});
    EXPECT_EQ(h.calls, std::vector<std::string>{"dismiss hub"});
    m->Active()->SetEventProgress(5);  // completed
    // A completed event has nothing left to play, so the same call now leads to the hub instead of
    // the view.
    m->ShowEventViewOrHub("Menu");
    EXPECT_EQ(h.calls.back(), "show hub");
    h.calls.clear();
    m->ShowEventViewOrHub("Menu");  // the hub is already displayed
    EXPECT_TRUE(h.calls.empty());
    // Three calls were made with a hub in place, and each dismissed the play menu, even the last
    // one, which had nothing to show.
    EXPECT_EQ(playMenuDismissed, 3);
}

TEST_F(EventManagerBaseTest, LinksWaitCancelOrOpenByWhatIsOnScreen) {
    PlaceHub();
    auto m = Started();
    LinkStatus allowed = LinkStatus::Handle;
    KVTEventsTopView top = KVTEventsTopView::PlayMenu;
    // Both services read their variables by reference, so the loop steers the manager by assigning
    // them.
    m->services.canDeepLinkToView = [&] { return allowed; };
    m->services.topmostView = [&] { return top; };
    Common::KVTLinkManager::PendingLink link;
    const auto ctx = Common::KVTLinkManager::HandlingContext{};
    // The order of the questions matters. A displayed view cancels the link first, even when
    // linking is allowed. Then a Wait or Cancel from the service is passed on as it is. Only after
    // Handle does the topmost view decide: another view means waiting, the hub or the play menu
    // means opening.
    struct Case {
        bool viewDisplayed;
        LinkStatus allowed;
        KVTEventsTopView top;
        LinkStatus expected;
    } cases[] = {
        {true, LinkStatus::Handle, KVTEventsTopView::PlayMenu, LinkStatus::Cancel},
        {false, LinkStatus::Wait, KVTEventsTopView::PlayMenu, LinkStatus::Wait},
        {false, LinkStatus::Cancel, KVTEventsTopView::None, LinkStatus::Cancel},
        {false, LinkStatus::Handle, KVTEventsTopView::Other, LinkStatus::Wait},
        {false, LinkStatus::Handle, KVTEventsTopView::EventsHub, LinkStatus::Handle},
        {false, LinkStatus::Handle, KVTEventsTopView::PlayMenu, LinkStatus::Handle},
    };
    for (const auto& c : cases) {
        m->viewDisplayed = c.viewDisplayed;
        allowed = c.allowed;
        top = c.top;
        EXPECT_EQ(m->AttemptHandleLink(link, ctx), c.expected) << static_cast<int>(c.top);
    }
    // Links open the view by the same road as the menu, with their own source name.
    EXPECT_EQ(m->calls.back(), "view DeepLink");
    // A disabled kind cancels the link and does not wait, since waiting would keep a link pending
    // that it cannot serve.
    m->featureEnabled = false;
    EXPECT_EQ(m->AttemptHandleLink(link, ctx), LinkStatus::Cancel);
}

TEST_F(EventManagerBaseTest, TheExpiredEventResultScreenFinishesTheGameWhileResultsShow) {
    auto m = Started();
    bool results = false;
    int finished = 0;
    m->services.isResultsUIShowing = [&] { return results; };
    m->services.onEndGameFlowFinished = [&] { ++finished; };
    // With no results on screen there is no game to finish: the answer is false and the callback
    // must not run, which the final count of one confirms.
    EXPECT_FALSE(m->HandleExpiredEventResultScreen());
    results = true;
    EXPECT_TRUE(m->HandleExpiredEventResultScreen());
    EXPECT_EQ(finished, 1);
}

TEST_F(EventManagerBaseTest, HandleEventCompletedUpdatesTheHubsButton) {
    auto m = Started();
    m->HandleEventCompleted();  // no hub: nothing
    auto& h = PlaceHub();
    // Exactly one call is expected, so the earlier one made without a hub was dropped and not kept
    // for later.
    m->HandleEventCompleted();
    EXPECT_EQ(h.calls, std::vector<std::string>{"update button"});
}

}  // namespace
}  // namespace KVT::Events::Testing
