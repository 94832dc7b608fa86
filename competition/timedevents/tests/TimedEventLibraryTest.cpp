/*
 * Checks how a timed event gets its status and countdown from its dates, and how the library
 * manager runs the event managers it finds below a scene object. The fake managers write their
 * calls into one shared list, so a test can compare the order across managers. The scene object
 * has to be set before LoadMyData, which reaches the managers below it.
 * UpdateActiveEventStatusIfNeeded then settles which manager is active, and that one answers the
 * forwarded questions.
 */
#include <gtest/gtest.h>

#include <limits>

#include "competition/timedevents/KVTTimedEventLibraryManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "foundations/storage/KVTDictionaryStorage.h"

namespace KVT::TimedEvents {
namespace {

using System::DateTime;
using Status = KVTTimedEventStatus;

// The defaults put one day before and one day after the playable days; tests of the edges pass
// zero.
std::shared_ptr<KVTTimedEventDefinition> Definition(DateTime start, DateTime end, int before = 1,
                                                    int after = 1) {
    auto definition = std::make_shared<KVTTimedEventDefinition>();
    definition->eventId = "e";
    definition->startDate = start;
    definition->endDate = end;
    definition->eventBeforePlayableDayCount = before;
    definition->eventAfterPlayableDayCount = after;
    return definition;
}

TEST(TimedEventStatus, DaysAroundThePlayableDaysGiveTheirStatus) {
    const auto march = Definition(DateTime(2025, 3, 10), DateTime(2025, 3, 17));
    // The start day is playable and the end day no longer is, so 10 to 16 March are playable. The
    // one day before gives the 9th. After the end come the 17th itself and one further day, and
    // the 19th is elapsed.
    const std::pair<int, Status> days[] = {
        {8, Status::NotStarted}, {9, Status::BeforePlayable}, {10, Status::Playable},
        {16, Status::Playable},  {17, Status::AfterPlayable}, {18, Status::AfterPlayable},
        {19, Status::Elapsed},
    };
    // The time is mid-afternoon, so the status must depend on the day and not on the hour.
    for (const auto& [day, status] : days)
        EXPECT_EQ(ComputeTimedEventStatus(*march, DateTime(2025, 3, day, 15, 0, 0)), status) << day;
    // With no extra days the 9th is simply not started, but the end day still counts as after
    // playable. A count of n therefore gives n + 1 such days.
    const auto tight = Definition(DateTime(2025, 3, 10), DateTime(2025, 3, 17), 0, 0);
    EXPECT_EQ(ComputeTimedEventStatus(*tight, DateTime(2025, 3, 9)), Status::NotStarted);
    EXPECT_EQ(ComputeTimedEventStatus(*tight, DateTime(2025, 3, 17)), Status::AfterPlayable);
    EXPECT_EQ(ComputeTimedEventStatus(*tight, DateTime(2025, 3, 18)), Status::Elapsed);
    // A start date left at its default gives no event, even though the day asked for lies before a
    // valid end.
    const auto undated = Definition(DateTime(), DateTime(2025, 3, 17));
    EXPECT_EQ(ComputeTimedEventStatus(*undated, DateTime(2025, 3, 12)), Status::NotStarted);
}

struct TestData : KVTTimedEventData<KVTTimedEventDefinition> {
    void HandleAdParamsReady() override {}
};

TEST(TimedEventStatus, TheStatusOnlyRisesUnlessOverridden) {
    TestData data;
    // This method takes no time argument, so the years 2000 and 2999 are used to lie far from
    // today on either side.
    data.SetTimedEventDefinition(Definition(DateTime(2000, 1, 1), DateTime(2000, 1, 8)));
    data.SetTimedEventStatus(-1);  // today is long after: elapsed
    EXPECT_EQ(data.currentEventStatus, Status::Elapsed);
    // By its dates this event has not started, which ranks below elapsed, so the computed status
    // may not replace the one already held.
    data.SetTimedEventDefinition(Definition(DateTime(2999, 1, 1), DateTime(2999, 1, 8)));
    data.SetTimedEventStatus(-1);
    EXPECT_EQ(data.currentEventStatus, Status::Elapsed);  // final for the computation
    // A value other than -1 sets the status directly, and it may go down: from elapsed back to
    // after playable.
    data.SetTimedEventStatus(3);
    EXPECT_EQ(data.currentEventStatus, Status::AfterPlayable);
    data.SetTimedEventStatus(-1);  // not started by the dates: stays
    EXPECT_EQ(data.currentEventStatus, Status::AfterPlayable);
}

TEST(TimedEventStatus, TheCountdownAimsAtTheStartOrTheEnd) {
    const auto definition = Definition(DateTime(2025, 3, 10), DateTime(2025, 3, 17));
    // Noon on 9 March is 12 hours before the start and 7 days and 12 hours before the end, 180
    // hours in all.
    const DateTime now(2025, 3, 9, 12, 0, 0);
    EXPECT_EQ(TimedEventCountdown(Status::BeforePlayable, *definition, now).TotalHours(), 12.0);
    // The status passed in alone chooses the target; the function does not object that this moment
    // lies before the start.
    EXPECT_EQ(TimedEventCountdown(Status::Playable, *definition, now).TotalHours(), 7 * 24 + 12.0);
    EXPECT_EQ(TimedEventCountdown(Status::AfterPlayable, *definition, now).Ticks(), 0);
}

// A manager with one event that activates when allowed and records the calls.
struct FakeManager : KVTTimedEventManagerBase<TestData> {
    // Not owned. The list has to outlive every manager that writes to it.
    std::vector<std::string>* calls = nullptr;
    std::string name;
    bool canActivate = true;
    bool deactivates = false;
    bool prompts = false;
    FakeManager(std::vector<std::string>* argCalls, std::string argName)
        : calls(argCalls), name(std::move(argName)) {
        // The single event waits in the list and becomes active only through
        // AttemptToActivateEvent.
        eventList.push_back(std::make_shared<TestData>());
    }
    void DoFirstUpdate() override { calls->push_back(name + ":first"); }
    void DoUpdate(Common::KVTTimeVals) override { calls->push_back(name + ":update"); }
    void LoadMyData(Common::KVTIStorageReader&) override { calls->push_back(name + ":load"); }
    void SaveMyData(Common::KVTIStorageWriter&) override { calls->push_back(name + ":save"); }
    KVTITimedEventData* AttemptToActivateEvent() override {
        calls->push_back(name + ":activate");
        // The call is recorded even when nothing is activated. An event already active is kept and
        // returned again, and without permission the result is null.
        if (!activeEvent && canActivate) ActivateEvent(eventList[0]);
        return activeEvent.get();
    }
    bool AttemptToDeactivateEvent() override {
        calls->push_back(name + ":deactivate");
        // True is returned only when an event was really given up; having none active, or not
        // being allowed to, gives false.
        if (!activeEvent || !deactivates) return false;
        DeactivateActiveEvent();
        return true;
    }
    bool ShowAfterGamePrompts() override { return prompts; }
    std::optional<std::string> GetToolbarMessageText() override { return name; }
    std::optional<std::string> GetToolbarAsset() const override { return name + "/Toolbar"; }
};

// The library on a scene object: managers "a" and "b" on active children in
// that order, "c" below an inactive child.
struct Library : ::testing::Test {
    // Declared before the world, so it is destroyed after the managers that point to it.
    std::vector<std::string> calls;
    Engine::World world;
    KVTTimedEventLibraryManager library;
    FakeManager* first = nullptr;
    FakeManager* second = nullptr;
    void SetUp() override {
        auto& root = world.CreateObject("TimedEvents");
        const auto child = [&](const char* name, bool active) -> Engine::Object& {
            auto& object = world.CreateObject(name);
            object.SetParent(&root, false);
            object.SetActive(active);
            return object;
        };
        // Raw pointers to components owned by their scene objects, valid as long as the world
        // keeps those objects.
        first = &child("A", true).Add<FakeManager>(&calls, "a");
        second = &child("B", true).Add<FakeManager>(&calls, "b");
        child("C", false).Add<FakeManager>(&calls, "c");
        library.sceneObject = Engine::Handle<Engine::Object>(&root);
        Common::KVTDictionaryStorage store;
        library.LoadMyData(store);
        // Drops the load entries, so each test sees only the calls it causes itself.
        calls.clear();
    }
};

TEST(TimedEventLibrary, FindsTheActiveManagersBelowItsSceneObjectInSceneOrder) {
    std::vector<std::string> calls;
    Engine::World world;
    auto& root = world.CreateObject("TimedEvents");
    auto& later = world.CreateObject("Later");
    later.SetParent(&root, false);
    auto& inner = world.CreateObject("Inner");
    inner.SetParent(&later, false);
    // The components are added in a different order from the one expected below, where a parent
    // comes before its child: the order follows the scene tree, not the calls to Add.
    root.Add<FakeManager>(&calls, "root");
    inner.Add<FakeManager>(&calls, "inner");
    later.Add<FakeManager>(&calls, "later");
    auto& off = world.CreateObject("Off");
    off.SetParent(&root, false);
    off.SetActive(false);
    off.Add<FakeManager>(&calls, "off");
    // Active, but not below the root, so it must not turn up in any list.
    world.CreateObject("Elsewhere").Add<FakeManager>(&calls, "elsewhere");
    KVTTimedEventLibraryManager library;
    Common::KVTDictionaryStorage store;
    library.LoadMyData(store);  // no scene object: no managers
    EXPECT_TRUE(calls.empty());
    library.sceneObject = Engine::Handle<Engine::Object>(&root);
    library.LoadMyData(store);
    EXPECT_EQ(calls, (std::vector<std::string>{"root:load", "later:load", "inner:load"}));
    // A manager destroyed with its object drops out of every later pass.
    world.DestroyNow(inner);
    calls.clear();
    // There is no new load in between, so the library itself has to notice that the inner manager
    // is gone.
    library.SaveMyData(store);
    EXPECT_EQ(calls, (std::vector<std::string>{"root:save", "later:save"}));
}

TEST_F(Library, OnlyOneEventIsActiveAcrossManagers) {
    library.UpdateActiveEventStatusIfNeeded();
    // Once "a" has activated its event, "b" is not asked. No deactivation is recorded either,
    // since nothing was active yet.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:activate"}));
    EXPECT_EQ(library.GetActiveManager(), first);
    // Deactivation asks every manager; then the next one may activate.
    calls.clear();
    first->deactivates = true;
    // Without this, "a" would come first again in the same pass and take the event back.
    first->canActivate = false;
    library.UpdateActiveEventStatusIfNeeded();
    EXPECT_EQ(calls, (std::vector<std::string>{"a:deactivate", "b:deactivate", "a:activate",
                                               "b:activate"}));
    EXPECT_EQ(library.GetActiveManager(), second);
    EXPECT_EQ(library.GetToolbarMessageText(), "b");
    EXPECT_EQ(&library, Common::KVTITimedEventLibraryManager::instance());
}

TEST_F(Library, ForwardedQuestionsGoToTheActiveManagerOnly) {
    // With no active manager the questions get neutral answers, false and an empty text.
    EXPECT_FALSE(library.ShowAfterGamePrompts());
    EXPECT_EQ(library.GetToolbarMessageText(), "");
    // Only the second manager has prompts to show, so the true below can only come from it.
    second->prompts = true;
    first->canActivate = false;
    library.UpdateActiveEventStatusIfNeeded();
    EXPECT_TRUE(library.ShowAfterGamePrompts());
    EXPECT_TRUE(library.ShouldShowToolbar());
    calls.clear();
    Common::KVTTimeVals step(0.1f, 0.1f);
    library.DoUpdate(step);
    // Updates, unlike the questions, go to both managers whether or not their event is active.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:update", "b:update"}));
}

TEST(TimedEventTimeLeft, UpToADayInHoursThenInDaysRoundedUp) {
    std::string text = "old";
    // The fraction is dropped before the limit is tested, so 86400.9 still counts as one day in
    // hours. One whole second more passes the limit and rounds up to 2 days.
    KVTTimedEventLibraryManager::SetTimeLeftText("Ends in ", text, 86400.9);
    EXPECT_EQ(text, "Ends in 24:00:00");
    KVTTimedEventLibraryManager::SetTimeLeftText("", text, 86401.0);
    EXPECT_EQ(text, "2 days left");
    KVTTimedEventLibraryManager::SetTimeLeftText("", text, -5.0);
    EXPECT_EQ(text, "00:00:00");
    // 3725 = 3600 + 2 * 60 + 5, with each part padded to two digits.
    KVTTimedEventLibraryManager::SetTimeLeftText("", text, 3725.0);
    EXPECT_EQ(text, "01:02:05");
    // Beyond the day count's range, and no time known: the most days.
    for (double seconds : {1e30, std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()}) {
        // The result is the largest 32-bit int. These values cannot be converted to an int
        // directly, and NaN fails every ordered comparison, so a plain upper limit would not catch
        // it.
        KVTTimedEventLibraryManager::SetTimeLeftText("", text, seconds);
        EXPECT_EQ(text, "2147483647 days left") << seconds;
    }
}

}  // namespace
}  // namespace KVT::TimedEvents
