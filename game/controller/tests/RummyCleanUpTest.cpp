// The controller emptied (a bot's fault, a forfeit, a game set aside): the
// piles' highlight stops and the victory dimmer goes.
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
    game.DealNewGame();
    Frames(8);
    ASSERT_TRUE(game.IsRoundInProgress());
    game.CleanupGameToEmptyState();
    EXPECT_GE(ui.pilesHighlightStops, 1);
    EXPECT_GE(ui.undims, 1);
}

}  // namespace
