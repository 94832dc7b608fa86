// What the controller keeps of the card presentation: the four-colour suit
// colours and the callbacks held back while a blocking view is up.
#include <gtest/gtest.h>

#include "game/controller/tests/ControllerTestSupport.h"

using namespace ControllerTest;
using Suit = KVT::Common::KVTCard::Suit;

namespace {

// Covers two separate things: how the game logic holds callbacks back while the results presenter
// reports a non-dismissing view, and the fixed colour of each suit. The presenter's answer is a
// plain flag that the test switches, so no real view is needed.
class BlockingResults : public FakeResults {
public:
    using FakeResults::FakeResults;
    bool IsNonDismissingViewDisplayed() const override { return blocking; }
    bool blocking = true;
};

class Presentation : public ControllerFixture {};

TEST_F(Presentation, CallbacksWaitForTheBlockingViewAndAreDroppedWhenPlayStops) {
    RummyGameLogic& game = MakeLogic(3);
    BlockingResults results(table->animations);
    game.SetResultsPresenter(&results);
    std::vector<int> ran;
    game.AttemptViewBlockableCallback([&] { ran.push_back(1); });
    game.AttemptViewBlockableCallback([&] { ran.push_back(2); });
    EXPECT_TRUE(ran.empty());
    // The flag is still true here, so the dismissal call itself releases the queue, in the order
    // of arrival, without asking the presenter again.
    game.OnBlockingViewDismissed();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    game.AttemptViewBlockableCallback([&] { ran.push_back(3); });
    game.StopAllExecutionAndAnimations();
    // A callback 3 still in the queue would run at this dismissal; the unchanged list shows that
    // the stop discarded it.
    game.OnBlockingViewDismissed();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    results.blocking = false;
    game.AttemptViewBlockableCallback([&] { ran.push_back(4); });
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 4}));
}

TEST(PresentationColours, FourColourSuits) {
    EXPECT_EQ(RummyGameLogic::GetCardSuitFourColorDeckColor(Suit::Spades), "#323232");
    EXPECT_EQ(RummyGameLogic::GetCardSuitFourColorDeckColor(Suit::Diamonds), "#0056F7");
    EXPECT_EQ(RummyGameLogic::GetCardSuitFourColorDeckColor(Suit::Clubs), "#226E07");
    EXPECT_EQ(RummyGameLogic::GetCardSuitFourColorDeckColor(Suit::Hearts), "#E00001");
}

}  // namespace
