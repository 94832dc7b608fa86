// The end steps of a round drained at once: each queued step cancelled as
// the framework cancels it, until the queue is empty or a step will not end.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "foundations/flow/KVTIWinningSequence.h"
#include "game/base/tests/recorders/RecordingUIManager.h"
#include "game/controller/tests/ControllerTestSupport.h"

using namespace ControllerTest;

namespace {

// A step that plays until it is cancelled, or that cannot be skipped.
class Step : public KVT::Common::KVTIWinningSequence {
public:
    explicit Step(bool skippable) : skippable_(skippable) {}
    bool canBeSkipped() const override { return skippable_; }
    bool canBeAutoSkipped() const override { return false; }
    void StartSequence(std::function<void()>) override { ++started; }
    void CancelSequence(bool, bool) override { ++cancelled; }
    void SkipSequence() override {}
    float GetDuration() const override { return 1.0f; }
    void DoFirstUpdate() override {}
    void DoUpdate(KVT::Common::KVTTimeVals) override {}
    int started = 0, cancelled = 0;

private:
    bool skippable_;
};

class EndSteps : public ControllerFixture {
protected:
    KVT::Testing::RecordingUIManager ui;
};

TEST_F(EndSteps, TheQueueIsDrainedUntilAStepWillNotEnd) {
    struct Case {
        std::vector<bool> skippable;
        bool drained;
        int stoppedAt;  // the step left playing, -1 for none
    } cases[] = {
        {{}, true, -1},
        {{true, true, true}, true, -1},
        {{true, false, true}, false, 1},
        {{false}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.skippable));
        RummyGameLogic& game = MakeLogic(21);
        std::vector<std::shared_ptr<Step>> steps;
        std::vector<std::shared_ptr<KVT::Common::KVTIWinningSequence>> queued;
        for (bool s : c.skippable) {
            steps.push_back(std::make_shared<Step>(s));
            queued.push_back(steps.back());
        }
        int completions = 0;
        game.QueueWinningSequences(queued, [&completions] { ++completions; });
        EXPECT_EQ(game.TryCancelAllQueuedKVTWinningAnimations(), c.drained);
        // An emptied queue has run its completion; a held one has not.
        EXPECT_EQ(completions, c.drained ? 1 : 0);
        const auto* current = game.winningSequencesQueue().currWinningSequence();
        if (c.stoppedAt < 0) {
            EXPECT_EQ(current, nullptr);
        } else {
            EXPECT_EQ(current, steps[static_cast<std::size_t>(c.stoppedAt)].get());
        }
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const bool reached = c.stoppedAt < 0 || static_cast<int>(i) <= c.stoppedAt;
            EXPECT_EQ(steps[i]->started, reached ? 1 : 0) << "step " << i;
        }
        game.winningSequencesQueue().CancelAllSequences(false);
        logic.reset();
    }
}

// Leaving a finished game's results takes them and the progression bar away
// and brings the table's HUD back before the next game is dealt.
TEST_F(EndSteps, LeavingTheGameResultsDismissesThemAndTheProgressionBar) {
    RummyGameLogic& game = MakeWholeGameLogic(2, 1, 21);
    FakeResults results(table->animations);
    game.SetResultsPresenter(&results);
    game.DealNewGame();
    PlayToTheGamesResults(game, results);
    if (HasFatalFailure()) return;
    ASSERT_EQ(results.gameResults, 1);
    ui.calls.clear();
    const int dismissed = results.gameResultsDismissed;
    game.OnEndGameFlowFinished();
    EXPECT_GT(results.gameResultsDismissed, dismissed);
    const auto at = [this](const char* call) {
        return std::find(ui.calls.begin(), ui.calls.end(), call) - ui.calls.begin();
    };
    EXPECT_LT(at("HideProgressionView"), static_cast<long>(ui.calls.size()));
    EXPECT_LT(at("ShowHUD"), static_cast<long>(ui.calls.size()));
    logic.reset();
}

}  // namespace
