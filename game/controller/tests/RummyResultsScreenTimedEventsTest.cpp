// The framework results screen of a won game reaches the timed events: the
// game's own configuration hands the screen and the won game's record to the
// timed-event library, and does nothing without one (as in this game).
#include <gtest/gtest.h>

#include "game/base/data/KVTGameWonResult.h"
#include "game/base/tests/recorders/RecordingResultsView.h"
#include "game/base/tests/recorders/RecordingTimedEventLibraryManager.h"
#include "game/controller/tests/ControllerTestSupport.h"

using namespace ControllerTest;

namespace {

class ResultsScreenTimedEvents : public ControllerFixture {};

TEST_F(ResultsScreenTimedEvents, TheScreenAndTheWonGameGoToTheLibraryWhenThereIsOne) {
    RummyGameLogic& game = MakeLogic(7);
    KVT::Common::KVTGameWonResult won(false, 120, 90, 30, 0, 0, false, false, false);
    KVT::Testing::RecordingResultsView screen;
    game.ConfigureResultsScreen(&won, screen);  // no library: nothing to reach
    EXPECT_TRUE(screen.attached.empty());

    KVT::Testing::RecordingTimedEventLibraryManager library;
    game.ConfigureResultsScreen(&won, screen);
    ASSERT_EQ(library.configuredResults.size(), 1u);
    EXPECT_EQ(library.configuredResults[0].result, &won);
    EXPECT_EQ(library.configuredResults[0].screen, &screen);
}

}  // namespace
