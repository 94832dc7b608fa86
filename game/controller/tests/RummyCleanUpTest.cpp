// The controller emptied (a bot's fault, a forfeit, a game set aside): the
// piles' highlight stops, the victory dimmer goes, results a staying view
// holds up go and the emote layer drops its blockers.
#include <gtest/gtest.h>

#include "game/controller/tests/ControllerTestSupport.h"
#include "game/controller/tests/QuietUIManager.h"

using namespace ControllerTest;

namespace {

class TableEffectsUI : public QuietUIManager {
public:
    void StopDrawDiscardStackVFXIfPossible() override { ++pilesHighlightStops; }
    void UnDimVictorySequence(bool instant) override {
        if (!instant) ++undims;
    }
    int pilesHighlightStops = 0, undims = 0;
};

class EmptiedEmotes : public ControllerTest::QuietEmotes {
public:
    void OnTableEmptied() override { ++tablesEmptied; }
    int tablesEmptied = 0;
};

// Results a view that does not dismiss itself keeps on screen.
class HeldResults : public FakeResults {
public:
    using FakeResults::FakeResults;
    bool IsNonDismissingViewDisplayed() const override { return true; }
};

class CleanUp : public ControllerFixture {
protected:
    void TearDown() override {
        logic.reset();
        ControllerFixture::TearDown();
    }
    QuietHUD hud;
    TableEffectsUI ui;
};

TEST_F(CleanUp, AnEmptiedGameStopsThePilesHighlightAndUndimsTheTable) {
    logic = std::make_unique<RummyGameLogic>(gm, table, &hud);
    RummyGameLogic& game = *logic;
    game.SetSeedSource([] { return 21; });
    game.SetBotPoolShuffle([](auto&) {});
    game.DoFirstUpdate();
    game.SetUIManager(&ui);
    EmptiedEmotes emotes;
    game.SetReactionServices(nullptr, &emotes);
    HeldResults results(table->animations);
    game.SetResultsPresenter(&results);
    game.DealNewGame();
    Frames(8);
    ASSERT_TRUE(game.IsRoundInProgress());
    const int dismissedBefore = results.gameResultsDismissed;
    game.CleanupGameToEmptyState();
    EXPECT_GE(ui.pilesHighlightStops, 1);
    EXPECT_GE(ui.undims, 1);
    EXPECT_GT(results.gameResultsDismissed, dismissedBefore);
    EXPECT_GE(emotes.tablesEmptied, 1);
    game.SetResultsPresenter(nullptr);
    game.SetReactionServices(nullptr, nullptr);
}

}  // namespace
