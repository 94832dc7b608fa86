// The Go Rummy explanation at the person's turn start: only in the sixth
// round of the leagues' introduction game, with a hand whose melds hold all
// but two of its starting cards, that cannot go out now; its popup is asked
// for once and the turn's tutorial hint waits for it.
#include <gtest/gtest.h>

#include "game/controller/deals/RummyDeal.h"
#include "game/controller/players/RummyScore.h"
#include "game/controller/tests/ControllerTestSupport.h"
#include "game/controller/tests/RecordingFirstTimePopups.h"
#include "game/model/rummy/RummyModelPhaseDraw.h"

using namespace ControllerTest;
using Rummy::Model::RummyCardList;

namespace {

// The calls the person's turn start makes to the hints.
struct RecordingHintReactions : Rummy::Controller::RummyHintReactions {
    void OnRoundDealt() override {}
    void ClearAllHints() override {}
    void ClearHints(bool, bool) override { ++clears; }
    bool IsSettingsSituationHintShowing() const override { return false; }
    bool TryShowFTUEHintForAppUserTurn(int, int) override {
        ++turnTutorialHints;
        return false;
    }
    bool TryShowPotentialMeldHighlighting() override {
        ++meldGlows;
        return false;
    }
    void OnDrawApplied(int, const Rummy::Model::RummyCard&, bool) override {}
    void OnOpponentTablePlayShown(int, bool) override {}
    void OnGoOutPossible(const Rummy::Model::RummyModelGoOutPrediction&) override {}
    bool TryShowWrongPhaseHint(bool) override { return false; }
    int clears = 0, turnTutorialHints = 0, meldGlows = 0;
};

class GoRummyExplanation : public ControllerFixture {
protected:
    // Plays the seats until the person must draw.
    bool UntilThePersonDraws(RummyGameLogic& game) {
        auto waits = [&] {
            const auto* round = game.activeGameModel().currentRound();
            return round && round->GetWaitingForInputPlayerIndex() == 0 &&
                   round->IsWaitingForInputOfType(typeid(Rummy::Model::RummyModelPhaseDraw));
        };
        for (int i = 0; i < 3000 && !waits(); ++i) {
            table->animations.Advance();
            Frames(1);
        }
        return waits();
    }
};

TEST_F(GoRummyExplanation, OfferedOnceAtTheIntroductionsSixthRoundForAHandNearlyAllMelds) {
    struct Case {
        const char* what;
        bool introduction;
        int round;
        const char* hand;
        bool shown;
    };
    // Eight cards in melds (three sevens, a club run of five), two loose.
    const char* nearly = "7h 7s 7d 4c 5c 6c 7c 8c Kh 2d";
    const Case cases[] = {
        {"the sixth round of the introduction", true, 6, nearly, true},
        {"its fifth round", true, 5, nearly, false},
        {"its seventh round", true, 7, nearly, false},
        {"another game", false, 6, nearly, false},
        {"seven cards in melds", true, 6, "7h 7s 7d 4c 5c 6c Ts 9h Kh 2d", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RummyGameLogic& game = MakeWholeGameLogic(2, 1, 41);
        RecordingFirstTimePopups popups;
        game.SetFirstTimePopups(&popups);
        FakeResults results(table->animations);
        game.SetResultsPresenter(&results);
        game.DealNewGame();
        ASSERT_TRUE(UntilThePersonDraws(game));
        ASSERT_TRUE(popups.shown.empty());  // a relaxed game's first round
        // The case's deal, round and hand, then the person's turn starts again
        // as the turn flow starts it.
        game.currDeal()->isLeaguesFTUEDeal = c.introduction;
        game.logicState()->currentRoundIndex = c.round;
        auto& hand = game.activeGameModel().currentRound()->hands[0];
        hand.SetSortingOverrideEnabled(false, true);  // melds as the finder sees them
        hand.allCards = RummyCardList::UnitTestFromString(c.hand);
        hand.RecalculateMelds(true);
        game.GetHumanPlayer()->isTakingTurn = false;
        RecordingHintReactions hints;
        game.SetHintReactions(&hints);
        game.HandlePlayerWaitingForInput(0);
        game.SetHintReactions(nullptr);
        EXPECT_EQ(popups.shown.size(), c.shown ? 1u : 0u);
        EXPECT_EQ(game.goRummyExplanationPromptShown, c.shown);
        // The turn start reaches the hints either way (their clearing, the
        // meld glow, the idle hints); only its tutorial hint waits for the
        // explanation.
        EXPECT_GE(hints.clears, 1);
        EXPECT_EQ(hints.meldGlows, 1);
        EXPECT_EQ(hints.turnTutorialHints, c.shown ? 0 : 1);
        if (c.shown) {
            EXPECT_EQ(popups.shown[0], "goRummyFTUEViewPath");
            // Closed, it is not offered again at the next turn start.
            popups.closers[0]();
            game.GetHumanPlayer()->isTakingTurn = false;
            game.HandlePlayerWaitingForInput(0);
            EXPECT_EQ(popups.shown.size(), 1u);
        }
        game.SetFirstTimePopups(nullptr);
        logic.reset();
    }
}

}  // namespace
