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

// The rules chosen during a game are the next game's: four players (whose
// winning score is 300) or another winning score say so in their one-button
// dialogs, and the game on the table keeps its seats and its target.
TEST_F(NewGameFromPlayMenu, RulesChosenMidGameTakeEffectAtTheNextGame) {
    gm.settings.numberOfPlayersSetting = 2;
    gm.settings.winScorePointsSetting = 100;
    Rummy::Controller::RummyGameLogic& game = MakeLogic(1002);
    game.DealNewGame();
    Frames(6);
    ASSERT_EQ(game.GetPlayers().size(), 2u);
    const auto target = game.score()->pointThreshold;
    RecordingOwner owner;
    PlainSettings plain;
    RummySettingsMenuFields fields = plain.Fields();
    fields.game = &gm.settings;
    RummySettingsMenu settings(owner, fields);
    const auto& entries = settings.BuildEntries();
    ModelOf<KVTListViewEntryModelToggleGroup>(entries, "NumberOfPlayers").setSelection(2);
    ModelOf<KVTListViewEntryModelToggleGroup>(entries, "WinningScore").setSelection(0);
    ASSERT_EQ(owner.boxes.size(), 2u);
    EXPECT_EQ(owner.boxes[0].second,
              "From the next game: 4 players, a winning score of 300 and 7 cards for each "
              "player.");
    EXPECT_EQ(owner.boxes[1].second, "The winning score becomes 150 from the next game.");
    for (const auto& box : owner.boxes) {
        EXPECT_EQ(box.second.find("will end"), std::string::npos) << box.second;
        EXPECT_EQ(box.second.find("Continue?"), std::string::npos) << box.second;
    }
    EXPECT_EQ(game.GetPlayers().size(), 2u);
    EXPECT_EQ(game.activeGameModel().currentRound()->hands.size(), 2u);
    EXPECT_EQ(game.score()->pointThreshold, target);
    EXPECT_EQ(gm.settings.numberOfPlayersSetting, 4);
    EXPECT_EQ(gm.settings.winScorePointsSetting, 150);
}

}  // namespace
