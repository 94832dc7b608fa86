// The end-of-game goal step: it opens the goals screen to animate the award,
// ends once on done, and a tap skips what the screen lets be skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/base/tests/recorders/RecordingUIManager.h"
#include "meta/goals/KVTGoalCompletedSequence.h"
#include "meta/goals/KVTGoalsManager.h"
#include "meta/goals/KVTIGoalsAwardScreen.h"
#include "meta/goals/tests/GoalsTestSupport.h"

namespace GoalsTest {
namespace {

using namespace KVT::Goals;

TEST(GoalCompletedSequence, OpensTheGoalsScreenAndEndsOnceOnDone) {
    KVT::Testing::RecordingUIManager ui;
    KVTGoalsManager goals(nullptr, false);
    std::function<void()> done;
    int opened = 0;
    goals.showGoalsScreenForAward = [&](std::function<void()> onDone, std::function<void()>) {
        ++opened;
        done = std::move(onDone);
    };
    auto step = goals.CreateGoalCompletedSequence();
    EXPECT_EQ(KVT::Common::SequenceKindOf(step.get()),
              KVT::Common::KVTWinningSequenceKind::GoalCompleted);
    EXPECT_FALSE(step->canBeSkipped());  // the framework manager has no quick skip
    int completed = 0;
    step->StartSequence([&] { ++completed; });
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(completed, 0);  // waits for the player
    done();
    done();
    EXPECT_EQ(completed, 1);

    auto* tap = dynamic_cast<KVT::Common::KVTITapToSkip*>(step.get());
    ASSERT_NE(tap, nullptr);
    EXPECT_FALSE(tap->PerformTapToSkip());  // no goals screen
}

// A step of the goals screen's award queue that records what happens to it.
struct AwardStep : KVT::Common::KVTIWinningSequence, KVT::Common::KVTIKindedSequence {
    AwardStep(std::string name, bool skippable, std::vector<std::string>& journal,
              KVT::Common::KVTWinningSequenceKind kind = KVT::Common::KVTWinningSequenceKind::Other)
        : name(std::move(name)), skippable(skippable), kind(kind), journal(journal) {}
    bool canBeSkipped() const override { return skippable; }
    bool canBeAutoSkipped() const override { return false; }
    void StartSequence(std::function<void()>) override { journal.push_back(name + " started"); }
    void CancelSequence(bool callback, bool) override {
        journal.push_back(name + (callback ? " cancelled with its callback" : " cancelled"));
    }
    void SkipSequence() override {}
    float GetDuration() const override { return 1.0f; }
    void DoFirstUpdate() override {}
    void DoUpdate(KVT::Common::KVTTimeVals) override {}
    KVT::Common::KVTWinningSequenceKind sequenceKind() const override { return kind; }
    std::string name;
    bool skippable;
    KVT::Common::KVTWinningSequenceKind kind;
    std::vector<std::string>& journal;
};

struct AwardScreen : KVTIGoalsAwardScreen {
    explicit AwardScreen(std::vector<std::string>& journal) : journal(journal) {}
    KVT::Common::KVTWinningSequenceQueue& GetWinningSequenceQueue() override { return queue; }
    KVT::Common::KVTIWinningSequence* GetFlipAnimSequence() const override { return flip; }
    void OnSequencesComplete() override { journal.push_back("screen complete"); }
    void EnableGoalViews() override { journal.push_back("views enabled"); }
    void CancelProgressionAnimations() override { journal.push_back("bar animations cancelled"); }
    void CancelGoalFlipTweens() override { journal.push_back("flips cancelled"); }
    void SetNewGoalsButtonsVisible(bool visible) override {
        journal.push_back(visible ? "new-goals buttons shown" : "new-goals buttons hidden");
    }
    KVT::Common::KVTWinningSequenceQueue queue;
    KVT::Common::KVTIWinningSequence* flip = nullptr;
    std::vector<std::string>& journal;
};

// A tap cancels the running step, shows a waiting level-up, cancels and
// drops each waiting step that may be skipped, leaves the others, and ends
// the screen's presentation; a flip of the cards is followed by the next
// step, and a tap that skipped nothing says so.
TEST(GoalCompletedSequence, ATapSkipsTheAwardStepsButShowsTheLevelUp) {
    using Kind = KVT::Common::KVTWinningSequenceKind;
    struct Case {
        const char* what;
        bool flipRuns;
        std::vector<std::pair<bool, Kind>> waiting;  // skippable, kind
        bool used;
        std::vector<std::string> journal;
        int left;
    };
    const Case cases[] = {
        {"a tick running",
         false,
         {{true, Kind::Other}, {false, Kind::LevelUp}, {false, Kind::Other}},
         true,
         {"run started", "run cancelled", "w0 cancelled", "w1 started", "screen complete",
          "views enabled", "bar animations cancelled"},
         1},
        {"the flip running, only a level-up waiting",
         true,
         {{false, Kind::LevelUp}},
         false,
         {"run started", "run cancelled", "w0 started", "screen complete", "views enabled",
          "bar animations cancelled"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KVT::Testing::RecordingUIManager ui;
        KVTGoalsManager goals(nullptr, false);
        std::vector<std::string> journal;
        AwardScreen screen(journal);
        goals.goalsAwardScreen = [&screen] { return &screen; };
        auto running = std::make_shared<AwardStep>("run", true, journal);
        if (c.flipRuns) screen.flip = running.get();
        std::vector<KVT::Common::KVTWinningSequenceQueue::StepPtr> steps{running};
        for (std::size_t i = 0; i < c.waiting.size(); ++i)
            steps.push_back(std::make_shared<AwardStep>("w" + std::to_string(i), c.waiting[i].first,
                                                        journal, c.waiting[i].second));
        screen.queue.Enqueue(steps);
        screen.queue.BeginSequences(nullptr);
        auto step = goals.CreateGoalCompletedSequence();
        auto* tap = dynamic_cast<KVT::Common::KVTITapToSkip*>(step.get());
        ASSERT_NE(tap, nullptr);
        ui.calls.clear();
        EXPECT_EQ(tap->PerformTapToSkip(), c.used);
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(screen.queue.Length(), c.left);
        EXPECT_NE(std::find(ui.calls.begin(), ui.calls.end(), "HideProgressionView"),
                  ui.calls.end());
    }
}

// The quick skip of the award stops the goals screen's card flips and hides
// the progression bar.
TEST(GoalCompletedSequence, TheQuickSkipStopsTheFlipsAndHidesTheBar) {
    KVT::Testing::RecordingUIManager ui;
    KVTGoalsManager goals(nullptr, false);
    std::vector<std::string> journal;
    AwardScreen screen(journal);
    goals.goalsAwardScreen = [&screen] { return &screen; };
    goals.AwardAndUpdateGoalsDuringSimpleSkipOfGoalsAnimationSequence();
    EXPECT_EQ(journal, std::vector<std::string>{"flips cancelled"});
    EXPECT_NE(std::find(ui.calls.begin(), ui.calls.end(), "HideProgressionView"), ui.calls.end());
}

// New goals drawn (at the day's refresh or from the new-goals button) hide
// the goals screen's new-goals buttons.
TEST(GoalCompletedSequence, NewGoalsHideTheScreensNewGoalsButtons) {
    PinnedZone zone{"UTC0"};
    PinnedZone::SetNow(2026, 6, 1, 12, 0);
    ScriptedGame game;
    KVTGoalsManager goals(OneWinGoalPerDifficulty(), false);
    goals.SetGoalGameLogic(&game);
    std::vector<std::string> journal;
    AwardScreen screen(journal);
    goals.goalsAwardScreen = [&screen] { return &screen; };
    goals.DoFirstUpdate();  // the first refresh draws the day's goals
    EXPECT_EQ(journal, std::vector<std::string>{"new-goals buttons hidden"});
    goals.RefreshGoalsFromNewGoalsButton();
    // The forced refresh hides them (its last step), and the button again.
    EXPECT_EQ(journal, std::vector<std::string>(3, "new-goals buttons hidden"));
}

TEST(GoalCompletedSequence, WithoutAGoalsScreenItEndsAtOnce) {
    KVTGoalsManager goals(nullptr, false);
    auto step = goals.CreateGoalCompletedSequence();
    int completed = 0;
    step->StartSequence([&] { ++completed; });
    EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace GoalsTest
