// The header's objective area on the shipped template: the display chosen by
// the goal's display asset, the counter and time texts, the intro and the
// completion presentations sampled at their times, the speed rule, the tap
// that fast-forwards, a rotation during the completion, and offscreen
// renders of both presentations (written when OBJECTIVE_SHOTS names a folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/core/ObjectTemplate.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/UiServices.h"
#include "events/framework/tests/EventTestKind.h"
#include "events/objectives/KVTObjectiveAchievedSequence.h"
#include "events/objectives/KVTObjectiveGoal.h"
#include "events/objectives/KVTObjectiveHeaderDisplay.h"
#include "events/objectives/KVTObjectiveHeaderElements.h"
#include "events/objectives/KVTObjectivesTypes.h"
#include "game/base/tests/recorders/RecordingAudioManager.h"
#include "game/base/tests/recorders/RecordingHolidayEventsManager.h"
#include "game/base/tests/recorders/RecordingTravelEventsManager.h"
#include "meta/goals/KVTGoalStatInt.h"
#include "ui/controls/tests/ControlsTestSupport.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"
#include "ui/shell/tests/ShellFakes.h"

namespace KVT::Objectives {
namespace {

class CountStat : public Goals::KVTGoalStatKind<CountStat, Goals::KVTGoalStatInt> {
public:
    CountStat() { isProgressive = true; }
    void GetDescriptionFormatParams(std::vector<std::string>& list) const override {
        list.push_back(std::to_string(backingLogicalOp.storedRhs));
    }
};

std::shared_ptr<KVTObjectiveGoal> Goal(const char* display, int target, int current) {
    auto goal = std::make_shared<KVTObjectiveGoal>();
    goal->name = std::string("Goal") + display;
    goal->displayFormatText = "Win within {0} moves";
    goal->objectiveHeaderDisplaySO = KVTObjectiveHeaderDisplayBaseSO::Named(display);
    auto stat = std::make_unique<CountStat>();
    stat->backingLogicalOp.storedRhs = target;
    stat->storedValue = current;
    goal->stats.push_back(std::move(stat));
    return goal;
}

struct HeaderFixture : ControlsTest::ControlsFixture {
    HeaderFixture() {
        Engine::RegisterRenderTypes(world);
        RegisterObjectivesTypes(world);
        fonts.AddDefaultFont();
        services = Engine::UI::UiServices::Find(world);
        if (!services) services = Engine::UI::UiServices::Install(world);
        services->fonts = &fonts;
        // The dimmer first: the objective container draws over it, as over
        // the header's own dimmer.
        auto& dimmerObject = world.CreateObject("Dimmer", *canvasObject);
        auto& dimmerRect = dimmerObject.Add<Engine::UI::RectTransform>();
        dimmerRect.SetAnchors({0, 0}, {1, 1});
        dimmerRect.SetSizeDelta({0, 0});
        dimmerObject.Add<Engine::UI::Image>().SetColor({0, 0, 0, 0});
        dimmer = &dimmerObject.Add<UI::KVTBackgroundDimmer>();
        auto t = world.GetResources().Load<Engine::ObjectTemplate>("objectives/KVTObjectiveHeader");
        header = world.Instantiate(*t, canvasObject)->Find<KVTObjectiveHeaderElements>();
        Step(0);
    }
    Engine::Vector2 ContainerPosition() { return header->objectiveContainer->AnchoredPosition(); }
    void Render(const std::string& name) {
        Engine::UI::Canvas::ForceUpdateCanvases(world);
        Engine::Texture frame(world.GetScreen().Width(), world.GetScreen().Height());
        Engine::SoftwareRenderDevice out(frame);
        renderer.Render(world, out);
        if (const char* dir = std::getenv("OBJECTIVE_SHOTS"))
            frame.SavePng(std::filesystem::path(dir) / (name + ".png"));
    }
    void Advance(float seconds) {
        const int steps = static_cast<int>(seconds / 0.05f + 0.5f);
        Steps(steps, 0.05f);
    }

    Engine::Text::FontLibrary fonts;
    std::shared_ptr<Engine::UI::UiServices> services;
    Engine::SceneRenderer renderer;
    KVTObjectiveHeaderElements* header = nullptr;
    UI::KVTBackgroundDimmer* dimmer = nullptr;
};

TEST(ObjectiveHeaderDisplays, CounterAndTimeTexts) {
    KVT::Testing::LogCapture log;
    HeaderFixture fx;
    struct Case {
        const char* display;
        int target, current;
        std::string progress;
    } cases[] = {{"ObjectiveHeaderDisplayStat", 0, 7, "7"},
                 {"ObjectiveHeaderDisplayStat", 10, 3, "3/10"},
                 {"ObjectiveHeaderDisplayStat", 10, 12, "12/10"}};
    for (const auto& c : cases) {
        auto goal = Goal(c.display, c.target, c.current);
        fx.header->ConfigureObjectiveDisplay(*goal, ObjectiveHeaderType::Normal, false);
        fx.header->UpdateObjectiveProgressDisplay(*goal);
        auto* stat =
            dynamic_cast<KVTObjectiveHeaderDisplayStat*>(fx.header->activeObjectiveHeader());
        ASSERT_NE(stat, nullptr);
        EXPECT_EQ(stat->objectiveProgressLabel->GetText(), c.progress);
        EXPECT_EQ(stat->objectiveDescription->descriptionCentered->GetText(),
                  "Win within " + std::to_string(c.target) + " moves");
    }
    // The description display never changes on progress; a challenge goal
    // is never looked for among the normal displays.
    auto described = Goal("ObjectiveHeaderDisplayDescription", 5, 1);
    fx.header->ConfigureObjectiveDisplay(*described, ObjectiveHeaderType::Normal, false);
    EXPECT_NE(
        dynamic_cast<KVTObjectiveHeaderDisplayDescription*>(fx.header->activeObjectiveHeader()),
        nullptr);
    auto* before = fx.header->activeObjectiveHeader();
    fx.header->ConfigureObjectiveDisplay(*Goal("ObjectiveHeaderDisplayTime", 300, 75),
                                         ObjectiveHeaderType::Normal, false);
    auto* time = dynamic_cast<KVTObjectiveHeaderDisplayTime*>(fx.header->activeObjectiveHeader());
    ASSERT_NE(time, nullptr);
    EXPECT_NE(time, before);
    // The time left in the TIME_VALUE_MINUTES text, never below none left.
    for (const auto& [current, shown] :
         {std::pair{75, "3 min 45 sec"}, std::pair{300, "0 min 0 sec"},
          std::pair{400, "0 min 0 sec"}}) {
        fx.header->UpdateObjectiveProgressDisplay(
            *Goal("ObjectiveHeaderDisplayTime", 300, current));
        EXPECT_EQ(time->objectiveProgressLabel->GetText(), shown) << current;
    }
    // A goal without a display asset logs and shows nothing; set-up goes on.
    auto bare = Goal("none", 1, 0);
    fx.header->ConfigureObjectiveDisplay(*bare, ObjectiveHeaderType::Normal, false);
    EXPECT_TRUE(log.Contains("Objective goal: Goalnone requires an ObjectiveHeaderDisplayBaseSo"));
}

// The area's pictures wait for its first objective: a header that shows
// none holds none of them; the first objective gives every one its picture.
TEST(ObjectiveHeaderDisplays, ThePicturesLoadWithTheFirstObjective) {
    HeaderFixture fx;
    const char* pictures[] = {
        "Images/Weekly/weekly_header_left.png", "Images/Weekly/weekly_header_right.png",
        "Images/Weekly/weekly_header_gleam.png", "Images/Weekly/weekly_header_ribbon.png"};
    auto& resources = fx.world.GetResources();
    for (const char* path : pictures) EXPECT_EQ(resources.ReferenceCount(path), 0) << path;
    fx.header->ConfigureObjectiveDisplay(*Goal("ObjectiveHeaderDisplayStat", 10, 3),
                                         ObjectiveHeaderType::Normal, false);
    for (const char* path : pictures) EXPECT_GT(resources.ReferenceCount(path), 0) << path;
    EXPECT_TRUE(fx.header->objectiveLeftDecoration->GetSprite());
}

TEST(ObjectiveHeaderAnimations, TheIntroFollowsItsTimesAndTheTapSpeedsItUp) {
    KVT::Testing::LogCapture log;
    HeaderFixture fx;
    auto goal = Goal("ObjectiveHeaderDisplayStat", 60, 0);
    fx.header->ConfigureObjectiveDisplay(*goal, ObjectiveHeaderType::Normal, false);
    fx.header->UpdateObjectiveProgressDisplay(*goal);
    const auto home = fx.ContainerPosition();
    fx.header->PlayObjectiveIntroAnimation(fx.dimmer, 1.0f);
    ASSERT_TRUE(fx.header->IsTweenSequencePlaying());
    EXPECT_LT(fx.ContainerPosition().x, home.x - 500);  // off screen to the left
    fx.Advance(2.0f);  // after the slide, before the rise: in the middle
    const auto middle = fx.ContainerPosition();
    EXPECT_NEAR(middle.x, 0, 2);
    EXPECT_LT(middle.y, home.y - 300);
    fx.Render("objective_intro");
    fx.Advance(1.0f);  // rising
    EXPECT_GT(fx.ContainerPosition().y, middle.y);
    // A tap: the rest runs four times faster, a second tap changes nothing.
    fx.dimmer->onClicked(*fx.dimmer);
    EXPECT_FALSE(fx.dimmer->onClicked);
    fx.Advance(0.4f);  // 1.6 s of sequence time: past its end (4.1 s)
    EXPECT_FALSE(fx.header->IsTweenSequencePlaying());
    EXPECT_NEAR(fx.ContainerPosition().y, home.y, 1);
}

TEST(ObjectiveHeaderAnimations, ASpeedFactorOutOfRangePlaysAtFullLength) {
    for (float r : {0.0f, -1.0f, 1.5f}) {
        KVT::Testing::LogCapture log{KVT::Testing::LogCapture::ErrorText::WithoutPrefix};
        HeaderFixture fx;
        fx.header->PlayObjectiveIntroAnimation(nullptr, r);
        EXPECT_TRUE(log.Contains("Attempting to reduce animation speed by out of bounds value"));
        fx.Advance(3.8f);
        EXPECT_TRUE(fx.header->IsTweenSequencePlaying()) << r;
        fx.Advance(0.5f);
        EXPECT_FALSE(fx.header->IsTweenSequencePlaying()) << r;
    }
    HeaderFixture half;
    half.header->PlayObjectiveIntroAnimation(nullptr, 0.5f);
    // Halved slide and rise (end 1.75 s); the gleam after it keeps its 0.6 s.
    half.Advance(2.2f);
    EXPECT_TRUE(half.header->IsTweenSequencePlaying());
    half.Advance(0.3f);
    EXPECT_FALSE(half.header->IsTweenSequencePlaying());
}

TEST(ObjectiveHeaderAnimations, TheCompletionShowsItsMessageAndReportsItsEndOnce) {
    KVT::Testing::LogCapture log;
    HeaderFixture fx;
    auto goal = Goal("ObjectiveHeaderDisplayStat", 60, 42);
    fx.header->ConfigureObjectiveDisplay(*goal, ObjectiveHeaderType::Normal, true);
    fx.header->UpdateObjectiveProgressDisplay(*goal);
    int ended = 0;
    fx.header->PlayObjectiveCompleteAnimation(fx.dimmer, [&] { ++ended; });
    fx.Advance(2.0f);  // moved to the middle, the message shown
    EXPECT_TRUE(fx.header->objectiveCompleteContainer->GetObject().IsActiveInHierarchy());
    fx.Render("objective_complete");
    EXPECT_EQ(ended, 0);
    fx.Advance(1.5f);  // hold ends 1 s after the pulse at 2.15 s
    EXPECT_EQ(ended, 1);
    // A rotation during the completion ends it at once, calling back once.
    fx.header->PlayObjectiveCompleteAnimation(fx.dimmer, [&] { ++ended; });
    fx.Advance(0.5f);
    fx.header->HandleScreenSizeChanged(UI::KVTLayout());
    EXPECT_EQ(ended, 2);
    fx.Advance(3.0f);
    EXPECT_EQ(ended, 2);
}

// A screen-size change while an event deal is dealt prepares the intro
// again: for weekly and holiday deals, and for a travel deal when the travel
// manager asks for it.
TEST(ObjectiveHeaderAnimations, AScreenSizeChangeWhileDealingPreparesTheIntroAgain) {
    HeaderFixture fx;
    KVT::Testing::RecordingTravelEventsManager travel;
    struct Case {
        Common::KVTDealBase::Type type;
        bool travelAsks;
        int prepared;
    };
    using Type = Common::KVTDealBase::Type;
    for (const Case c : {Case{Type::WeeklyEvent, false, 1}, Case{Type::TravelEvent, true, 1},
                         Case{Type::TravelEvent, false, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Events::Testing::TestDeal deal(c.type);
        travel.playObjectiveIntro = c.travelAsks;
        int prepared = 0;
        fx.header->services.currentDeal = [&] { return &deal; };
        fx.header->services.isDealing = [] { return true; };
        fx.header->services.prepareIntroThroughHeader = [&] { ++prepared; };
        fx.header->HandleScreenSizeChanged(UI::KVTLayout());
        EXPECT_EQ(prepared, c.prepared);
    }
}

// Without the events hub the intro's sounds are the core sounds.
TEST(ObjectiveHeaderAnimations, WithoutTheHubTheIntroPlaysTheCoreSounds) {
    KVT::Testing::LogCapture log;
    HeaderFixture fx;
    KVT::Testing::RecordingAudioManager audio;
    auto goal = Goal("ObjectiveHeaderDisplayStat", 60, 0);
    fx.header->ConfigureObjectiveDisplay(*goal, ObjectiveHeaderType::Normal, false);
    fx.header->PlayObjectiveIntroAnimation(nullptr, 1.0f);
    fx.Advance(5.0f);
    EXPECT_EQ(audio.played, (std::vector<std::string>{"weeklyEventObjectiveHeaderIntroIn",
                                                      "weeklyEventObjectiveHeaderIntroUp"}));
}

TEST(ObjectiveHeaderAnimations, TheChallengeBarAndItsSpacing) {
    HeaderFixture fx;
    float overlap = -1;
    EXPECT_EQ(fx.header->GetObjectiveHeaderTopSpacing(overlap), 0);
    EXPECT_EQ(overlap, 0);
    Events::Testing::TestDeal holiday(Common::KVTDealBase::Type::HolidayEvent);
    fx.header->services.currentDeal = [&] { return &holiday; };
    // The header asks the holiday kind whether its objective is a challenge.
    KVT::Testing::RecordingHolidayEventsManager holidays;
    EXPECT_EQ(fx.header->GetObjectiveHeaderForCurrentDeal(), ObjectiveHeaderType::Normal);
    holidays.challengeObjective = true;
    EXPECT_EQ(fx.header->GetObjectiveHeaderForCurrentDeal(), ObjectiveHeaderType::Challenge);
    fx.header->ConfigureObjectiveHeaderContentMode(1);
    EXPECT_EQ(fx.header->GetObjectiveHeaderTopSpacing(overlap), 40);
    EXPECT_EQ(overlap, 40);
    EXPECT_EQ(fx.header->GetObjectiveHeaderBannerSpacerHeight(), 60);
    auto goal = Goal("ObjectiveHeaderDisplayStat", 10, 2);
    fx.header->ConfigureObjectiveDisplay(*goal, ObjectiveHeaderType::Challenge, false);
    const auto& challenge = fx.header->objectiveChallengeHeaders();
    EXPECT_NE(std::find(challenge.begin(), challenge.end(), fx.header->activeObjectiveHeader()),
              challenge.end());
    fx.header->PlayObjectiveIntroAnimation(nullptr, 1.0f);
    fx.Advance(1.0f);
    EXPECT_TRUE(fx.header->challengeLevelHeaderText->GetObject().IsActiveInHierarchy());
    fx.Render("objective_intro_challenge");
}

// A header that records the step's calls and ends the completion when told.
class StepHeader : public ShellTest::FakeHeader {
public:
    void SetObjectiveDisplayAchievedState(bool achieved) override {
        calls.push_back(achieved ? "achieved" : "not achieved");
    }
    void PlayObjectiveCompleteAnimation(std::function<void()> onComplete) override {
        calls.push_back("complete");
        pending = std::move(onComplete);
    }
    void CleanUpObjectiveCompleteAnimation() override { calls.push_back("cleanup"); }
    void SetObjectiveContainerVisibility(bool visible) override {
        calls.push_back(visible ? "show" : "hide");
    }
    std::vector<std::string> calls;
    std::function<void()> pending;
};

TEST(ObjectiveAchievedSequence, WaitsItsDelayThenEndsThroughTheHeader) {
    ControlsTest::ControlsFixture fx;
    auto& header = fx.world.CreateObject("Header").Add<StepHeader>();
    KVTObjectiveAchievedSequence immediate(&header);
    EXPECT_FALSE(immediate.canBeSkipped());
    EXPECT_FALSE(immediate.canBeAutoSkipped());
    EXPECT_EQ(immediate.GetDuration(), 0);
    // The queue knows it as the objective step (a tap on it is no tap-to-skip).
    EXPECT_EQ(Common::SequenceKindOf(&immediate),
              Common::KVTWinningSequenceKind::ObjectiveAchieved);
    int done = 0;
    immediate.StartSequence([&] { ++done; });
    EXPECT_EQ(header.calls, (std::vector<std::string>{"achieved", "complete"}));
    immediate.SkipSequence();
    immediate.CancelSequence(true, true);
    EXPECT_EQ(done, 0);
    header.pending();
    EXPECT_EQ(header.calls, (std::vector<std::string>{"achieved", "complete", "cleanup", "hide"}));
    EXPECT_EQ(done, 1);

    header.calls.clear();
    KVTObjectiveAchievedSequence delayed(&header, 1.5f);
    delayed.StartSequence([&] { ++done; });
    fx.Steps(20, 0.05f);  // 1 s
    EXPECT_TRUE(header.calls.empty());
    fx.Steps(12, 0.05f);
    EXPECT_EQ(header.calls, (std::vector<std::string>{"achieved", "complete"}));
}

TEST(ObjectiveAchievedSequence, AStepDroppedByItsQueueIsNeverCalledBack) {
    ControlsTest::ControlsFixture fx;
    auto& header = fx.world.CreateObject("Header").Add<StepHeader>();
    int done = 0;
    // Dropped while it waits: its delay ends and nothing reaches the header.
    auto waiting = std::make_unique<KVTObjectiveAchievedSequence>(&header, 0.5f);
    waiting->StartSequence([&] { ++done; });
    waiting.reset();
    fx.Steps(20, 0.05f);
    EXPECT_TRUE(header.calls.empty());
    // Dropped while the header animates: the late end cleans up nothing.
    auto animating = std::make_unique<KVTObjectiveAchievedSequence>(&header);
    animating->StartSequence([&] { ++done; });
    animating.reset();
    header.pending();
    EXPECT_EQ(header.calls, (std::vector<std::string>{"achieved", "complete"}));
    EXPECT_EQ(done, 0);
}

}  // namespace
}  // namespace KVT::Objectives
