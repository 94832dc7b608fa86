// A new game of every seat count starts from the play menu: the number of
// players is chosen in the settings list, the menu's new-game button is
// pressed, and the controller deals a game with that many seats.
#include <gtest/gtest.h>

#include "game/controller/tests/ControllerTestSupport.h"
#include "ui/menus/tests/PlayMenuDriver.h"
#include "ui/menus/tests/SettingsTestSupport.h"

namespace {

using namespace MenusTest;
using ControllerTest::ControllerFixture;

class NewGameFromPlayMenu : public ControllerFixture {};

TEST_F(NewGameFromPlayMenu, EverySeatCountDealsFromTheMenusNewGameButton) {
    for (int players : {2, 3, 4}) {
        SCOPED_TRACE(players);
        RecordingOwner owner;
        PlainSettings plain;
        RummySettingsMenuFields fields = plain.Fields();
        fields.game = &gm.settings;
        RummySettingsMenu settings(owner, fields);
        ModelOf<KVTListViewEntryModelToggleGroup>(settings.BuildEntries(), "NumberOfPlayers")
            .setSelection(players - 2);
        ASSERT_EQ(gm.settings.numberOfPlayersSetting, players);

        Rummy::Controller::RummyGameLogic& game = MakeLogic(1000 + players);
        PlayMenuDriver menu;
        ASSERT_TRUE(menu.PressTheNewGameButton([&game] { game.DealNewGame(); }));
        EXPECT_TRUE(menu.dismissed);
        Frames(6);
        ASSERT_EQ(game.gameState(), KVT::Common::KVTGameLogic::State::Normal);
        EXPECT_EQ(game.GetPlayers().size(), static_cast<std::size_t>(players));
        EXPECT_EQ(game.activeGameModel().currentRound()->hands.size(),
                  static_cast<std::size_t>(players));
    }
}

}  // namespace
