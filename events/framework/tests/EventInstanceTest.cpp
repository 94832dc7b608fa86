// The event instance through its public operations: strict time states,
// progress clamping and percentages, reset, the card button text, the icons,
// the rewards type, and its stored keys.
#include <gtest/gtest.h>

#include <typeinfo>

#include "events/framework/tests/EventFrameworkFixture.h"

namespace KVT::Events::Testing {
namespace {

// The base fixture sets the clock to noon on 10 June 2026, inside the start and end below, so an
// instance from Make is in progress until a test moves the clock or the times.
class EventInstanceTest : public EventFrameworkFixture {
protected:
    // Builds an instance directly on the first definition (id 11), outside any manager's lists.
    // The constructor takes no times, so both are set afterwards.
    std::shared_ptr<TestInstance> Make(std::int32_t levels = 10) {
        auto e = std::make_shared<TestInstance>(definitions->eventDefinitions[0], levels);
        e->SetEventStartTime(start);
        e->SetEventEndTime(end);
        return e;
    }
    DateTime start = DateTime(2026, 6, 8, 0, 0, 0);
    DateTime end = DateTime(2026, 6, 15, 0, 0, 0);
};

TEST_F(EventInstanceTest, TimeStatesAreStrictAtTheExactTicks) {
    auto e = Make();
    // Both ends of the window are exclusive. At exactly the start or end tick all three answers
    // are false, and one tick to either side settles the state, so code must not assume that one
    // of the three holds.
    struct Case {
        DateTime now;
        bool upcoming, inProgress, expired;
    } cases[] = {
        {start.AddTicks(-1), true, false, false},
        {start, false, false, false},
        {start.AddTicks(1), false, true, false},
        {end.AddTicks(-1), false, true, false},
        {end, false, false, false},
        {end.AddTicks(1), false, false, true},
    };
    for (const auto& c : cases) {
        // The state is worked out from the clock on each call, so one instance can walk through
        // all six moments.
        clock.Set(c.now);
        EXPECT_EQ(e->IsEventUpcoming(), c.upcoming) << c.now.Ticks();
        EXPECT_EQ(e->IsEventInProgress(), c.inProgress) << c.now.Ticks();
        EXPECT_EQ(e->IsEventExpired(), c.expired) << c.now.Ticks();
    }
    clock.Set(end.AddHours(1));
    // Neither span stops at zero: an hour past the end both are negative, so whoever formats a
    // countdown has to deal with the sign.
    EXPECT_LT(e->GetTimeRemainingInEvent().Ticks(), 0);
    EXPECT_LT(e->GetTimeUntilEventStarts().Ticks(), 0);
    EXPECT_EQ(e->GetEventDuration(), TimeSpan::FromDays(7));
}

TEST_F(EventInstanceTest, AnEventEndingBeforeItStartsIsNeverInProgress) {
    auto e = Make();
    e->SetEventStartTime(end);
    e->SetEventEndTime(start);
    // With the start on 15 June and the end on 8 June, 11 June is both before the start and after
    // the end. Upcoming and expired therefore hold together, while in progress would need the
    // opposite of both.
    clock.Set(start.AddDays(3));
    EXPECT_FALSE(e->IsEventInProgress());
    EXPECT_TRUE(e->IsEventUpcoming());
    EXPECT_TRUE(e->IsEventExpired());
}

TEST_F(EventInstanceTest, ProgressIsClampedAndCompletesAtTheLastLevel) {
    auto e = Make(10);
    struct Case {
        std::int32_t set, stored;
        // With 10 levels the setter keeps values within 0 to 10: -5 is stored as 0 and 13 as 10,
        // and 3 gives 3 / 10 = 0.3.
        float percentage;
    } cases[] = {{-5, 0, 0.0f}, {3, 3, 0.3f}, {10, 10, 1.0f}, {13, 10, 1.0f}};
    for (const auto& c : cases) {
        e->SetEventProgress(c.set);
        EXPECT_EQ(e->GetEventProgress(), c.stored) << c.set;
        EXPECT_FLOAT_EQ(e->GetEventProgressPercentage(), c.percentage) << c.set;
    }
    // The step from 9 to 10 still counts and returns true. At 10 there is no level left, so the
    // next call returns false and the value stays.
    e->SetEventProgress(9);
    EXPECT_TRUE(e->IncrementEventProgress());
    EXPECT_TRUE(e->IsEventCompleted());
    EXPECT_FALSE(e->IncrementEventProgress());
    EXPECT_EQ(e->GetEventProgress(), 10);
}

TEST_F(EventInstanceTest, AStoredProgressBeyondTheLevelsReadsAsCompleted) {
    Common::KVTDictionaryStorage store;
    // Loading does not clamp as the setter does: 12 of 10 stays 12. Completion must therefore
    // accept values above the level count, and the percentage is capped, since 12 / 10 would give
    // 1.2.
    store.SetInt("EventProgress", 12);
    store.SetInt("EventDefinition", 11);
    // This constructor form takes a function from a definition id to a definition, for instances
    // filled by a load. The one here answers the first definition whatever the id.
    auto e = std::make_shared<TestInstance>(
        [this](std::int32_t) { return definitions->eventDefinitions[0]; }, 10);
    e->LoadMyData(store);
    EXPECT_EQ(e->GetEventProgress(), 12);
    EXPECT_TRUE(e->IsEventCompleted());
    EXPECT_FLOAT_EQ(e->GetEventProgressPercentage(), 1.0f);
}

TEST_F(EventInstanceTest, AnEventWithoutLevelsIsCompleteAndCountsAsAWhole) {
    // Zero levels would make the percentage 0 / 0, so this case needs an answer of its own:
    // complete, and 1.0.
    auto e = Make(0);
    EXPECT_TRUE(e->IsEventCompleted());
    EXPECT_FLOAT_EQ(e->GetEventProgressPercentage(), 1.0f);
}

TEST_F(EventInstanceTest, TheKindsFactoryMakesTheStatusAndTheLookupFormHasNone) {
    auto e = Make();
    EXPECT_NE(dynamic_cast<TestRewardsStatus*>(e->GetRewardsStatus()), nullptr);
    EXPECT_EQ(e->eventDefinitionId(), 11);
    // Nothing has been loaded yet, so there is no definition to make a status from, and the
    // instance must report itself invalid instead of failing.
    TestInstance loading([](std::int32_t) { return nullptr; });
    EXPECT_EQ(loading.GetRewardsStatus(), nullptr);
    EXPECT_EQ(loading.GetDefinition(), nullptr);
    EXPECT_FALSE(loading.IsValid());
}

TEST_F(EventInstanceTest, ResetKeepsTimesAndDefinitionAndHandsOutANewStatus) {
    auto e = Make();
    e->SetEventProgress(4);
    e->MarkEventAttempted();
    e->MarkStartedPopupSeen();
    e->MarkEndedPopupSeen();
    e->MarkHasShownSignOfDisengagement();
    // The archive refers to the instance's own status object. Reset must therefore replace the
    // status and not clear it in place, or the rewards already archived would be wiped with it.
    TestArchive archive;
    archive.SetData(*e);
    auto* before = e->GetRewardsStatus();
    e->ResetEventProgress();
    EXPECT_EQ(e->GetEventProgress(), 0);
    EXPECT_FALSE(e->HasEventBeenAttempted());
    EXPECT_FALSE(e->HasSeenEventStartedPopup());
    EXPECT_FALSE(e->HasSeenEventEndedPopup());
    EXPECT_FALSE(e->HasUserShownSignOfDisengagement());
    EXPECT_NE(e->GetRewardsStatus(), before);
    EXPECT_EQ(archive.rewardsStatus(), before);
    EXPECT_EQ(e->GetEventStartTime(), start);
    EXPECT_EQ(e->GetDefinition(), definitions->eventDefinitions[0].get());
}

TEST_F(EventInstanceTest, TheHubIconIsTheCompletedOneOnlyWhenTheKindAsks) {
    auto e = Make(1);
    // One of one level makes the event complete, yet the plain hub icon is expected, because the
    // test kind does not ask for the completed one.
    e->SetEventProgress(1);
    EXPECT_EQ(e->GetEventHubIcon(), "EventsTest/First_hub_icon");
    EXPECT_EQ(e->GetPlayfieldButtonIcon(), "EventsTest/First_button_icon");
}

TEST_F(EventInstanceTest, RewardsOfAnotherKindAreAProgrammingError) {
    auto e = Make();
    EXPECT_NE(e->rewards(), nullptr);
    // The instance reads the rewards through its definition on each call, so swapping the object
    // there takes effect at once. A wrong type throws, while a null object is allowed and comes
    // back as null.
    definitions->eventDefinitions[0]->rewardsObject = std::make_shared<OtherRewards>();
    EXPECT_THROW(e->rewards(), std::bad_cast);
    definitions->eventDefinitions[0]->rewardsObject = nullptr;
    EXPECT_EQ(e->rewards(), nullptr);
}

TEST_F(EventInstanceTest, TheCardButtonSaysContinueOnlyWhileThisEventsDealIsPlayed) {
    PlaceHub();
    auto kind = MakeKind();
    kind->dealType = static_cast<int>(Common::KVTDealBase::Type::HolidayEvent);
    kind->DoFirstUpdate();  // registers and starts this week's event
    TestDeal deal(Common::KVTDealBase::Type::HolidayEvent);
    const Common::KVTDealBase* current = nullptr;
    // The lambda holds current by reference, so assigning it later changes which deal the kind
    // sees.
    kind->services.currentDeal = [&current] { return current; };
    auto active = kind->Active();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->GetEventCardButtonText(), "<PLAY_NOW>");
    // An attempt alone is not enough for "continue": no deal is being played at this point. Both
    // conditions are met only once current is set below.
    active->MarkEventAttempted();
    EXPECT_EQ(active->GetEventCardButtonText(), "<PLAY_NOW>");
    current = &deal;
    EXPECT_EQ(active->GetEventCardButtonText(), "<CONTINUE>");
    // The deal still matches the kind, but this other event of the same kind was never attempted,
    // so its button stays on "play now".
    EXPECT_EQ(kind->Make(1, start, end)->GetEventCardButtonText(), "<PLAY_NOW>");
}

TEST_F(EventInstanceTest, TheFirstAttemptEverIsToldToTheHub) {
    auto& h = PlaceHub();
    auto e = Make();
    // The second call finds the attempt already marked, so the hub must hear of it once, not
    // twice.
    e->MarkEventAttempted();
    e->MarkEventAttempted();
    EXPECT_TRUE(h.attempted);
    EXPECT_EQ(std::count(h.calls.begin(), h.calls.end(), "first attempt"), 1);
}

TEST_F(EventInstanceTest, SavingWritesTheBaseKeysAndTheStatusUnderReward) {
    auto e = Make();
    e->SetEventProgress(3);
    e->MarkEventAttempted();
    static_cast<TestRewardsStatus*>(e->GetRewardsStatus())->Earn(2);
    Common::KVTDictionaryStorage store;
    // The prefix is active only during the save. It is removed before the checks, which then spell
    // out the whole key, such as "P" + "StartTime".
    store.AddKeyPrefix("P");
    e->SaveMyData(store);
    store.RemoveKeyPrefix("P");
    EXPECT_EQ(store.GetDateTime("PStartTime", DateTime()), start);
    EXPECT_EQ(store.GetDateTime("PEndTime", DateTime()), end);
    EXPECT_EQ(store.GetInt("PEventProgress", -1), 3);
    EXPECT_EQ(store.GetInt("PEventDefinition", -1), 11);
    EXPECT_TRUE(store.GetBool("PHasEventBeenAttempted", false));
    EXPECT_EQ(store.GetInt("PReward_Value", -1), 2);
    // The ended popup was never marked as seen, and that unset flag leaves no key behind.
    EXPECT_FALSE(store.HasKey("PHasSeenEventEndedPopup"));
}

TEST_F(EventInstanceTest, AnInstanceWithoutItsDefinitionKeepsItsIdThroughASave) {
    Common::KVTDictionaryStorage store;
    store.SetInt("EventDefinition", 99);
    store.SetDateTime("StartTime", start);
    store.SetDateTime("EndTime", end);
    // The lookup finds no definition for id 99. The id must be kept apart from the definition and
    // written back, or one load and save without that definition would lose the event's link to it
    // for good.
    TestInstance e([](std::int32_t) { return nullptr; });
    e.LoadMyData(store);
    EXPECT_EQ(e.eventDefinitionId(), 99);
    EXPECT_FALSE(e.IsValid());
    Common::KVTDictionaryStorage again;
    e.SaveMyData(again);
    EXPECT_EQ(again.GetInt("EventDefinition", -1), 99);
}

}  // namespace
}  // namespace KVT::Events::Testing
