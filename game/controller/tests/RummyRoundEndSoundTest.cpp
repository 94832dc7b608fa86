// The sound of a round's end: the person's win, a loss by 15 points or more
// and by fewer, a tie, each at the threshold, and nothing while the won flow
// runs silently; at the game's end the victory sound once, and no round
// sound with it. Also the online games' sound of the person's turn.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "content/audio/RummyAudioManager.h"
#include "engine/audio/SilentAudioBackend.h"
#include "game/base/tests/recorders/RecordingUIManager.h"
#include "game/controller/tests/ControllerTestSupport.h"
#include "game/controller/tests/RecordingOnlineSession.h"

using namespace ControllerTest;
using Rummy::Model::RummyCardList;

namespace {

constexpr const char* kHooks[] = {"goodRoundComplete", "normalRoundComplete",
                                  "loseBigRoundComplete", "victorySound"};

class RoundEndSound : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        // The silent backend plays only files that exist (empty ones do).
        folder = std::filesystem::temp_directory_path() /
                 ("rummy-round-end-sound-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        std::string json = R"({"framework": {}, "cardGame": {}, "game": {)";
        for (const char* name : kHooks) {
            if (json.back() != '{') json += ',';
            std::ofstream(folder / (std::string(name) + ".wav")).put('\0');
            json += '"' + std::string(name) + R"(": {"clips": [")" + name + R"(.wav"]})";
        }
        std::ofstream(folder / "yourTurn.wav").put('\0');
        json += R"(}, "scoring": {}, "online": {"yourTurn": {"clips": ["yourTurn.wav"]}}})";
        auto hooks = std::make_unique<Rummy::Audio::RummyAudioHooks>();
        std::string error;
        ASSERT_TRUE(hooks->Load(json, folder.string(), error)) << error;
        auto silent = std::make_unique<Engine::Audio::SilentAudioBackend>();
        backend = silent.get();
        audio =
            std::make_unique<Rummy::Audio::RummyAudioManager>(std::move(silent), std::move(hooks));
    }
    void TearDown() override {
        logic.reset();
        audio.reset();
        std::filesystem::remove_all(folder);
        ControllerFixture::TearDown();
    }
    // The hooks heard so far, by their clips' names.
    std::vector<std::string> Heard() const {
        std::vector<std::string> names;
        for (const auto& p : backend->Played())
            names.push_back(std::filesystem::path(p.path).stem().string());
        return names;
    }
    Engine::Audio::SilentAudioBackend* backend = nullptr;
    std::unique_ptr<Rummy::Audio::RummyAudioManager> audio;
    std::filesystem::path folder;
    KVT::Testing::RecordingUIManager ui;
};

TEST_F(RoundEndSound, ARoundsSoundFollowsWhoWentOutAndTheWinnersPoints) {
    struct Case {
        const char* person;
        const char* opponent;
        const char* hook;
    };
    const Case cases[] = {
        {"", "9c 6d", "goodRoundComplete"},     // the person went out
        {"", "2c", "goodRoundComplete"},        // with few points too
        {"9c 6d", "", "loseBigRoundComplete"},  // the opponent collected 15
        {"Kc Qd Jh Ts", "", "loseBigRoundComplete"},
        {"9c 5d", "", "normalRoundComplete"},  // 14
        {"2c", "3d", "normalRoundComplete"},   // nobody went out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hook + std::string(" for ") + c.person + " / " + c.opponent);
        RummyGameLogic& game = MakeWholeGameLogic(2, 1, 41);
        game.DealNewGame();
        auto* round = game.activeGameModel().currentRound();
        ASSERT_NE(round, nullptr);
        round->hands[0].allCards = RummyCardList::UnitTestFromString(c.person);
        round->hands[1].allCards = RummyCardList::UnitTestFromString(c.opponent);
        round->ScoreRound();
        ASSERT_FALSE(game.IsGameCompleted());
        const KVT::Audio::KVTAudioHook* hook = game.GetVictorySoundAudioHook();
        ASSERT_NE(hook, nullptr);
        EXPECT_EQ(hook->name(), c.hook);
        const std::size_t before = backend->Played().size();
        game.PlayVictorySound();
        ASSERT_EQ(backend->Played().size(), before + 1);
        EXPECT_EQ(Heard().back(), c.hook);
        // A won flow run silently (a finished round resumed) plays nothing.
        game.runningSilentGameWon = true;
        EXPECT_EQ(game.GetVictorySoundAudioHook(), nullptr);
        game.PlayVictorySound();
        EXPECT_EQ(backend->Played().size(), before + 1);
        logic.reset();
    }
}

TEST_F(RoundEndSound, TheGamesEndIsHeardOnceAsTheVictoryAndEveryRoundBeforeItAsItsOwn) {
    RummyGameLogic& game = MakeWholeGameLogic(2, 1, 1021);
    FakeResults results(table->animations);
    game.SetResultsPresenter(&results);
    game.DealNewGame();
    PlayToTheGamesResults(game, results);
    if (HasFatalFailure()) return;
    ASSERT_EQ(results.gameResults, 1);
    const auto heard = Heard();
    const auto rounds = static_cast<std::size_t>(game.logicState()->currentRoundIndex);
    ASSERT_GE(rounds, 2u) << "a game of one round says nothing of the rounds before its end";
    ASSERT_EQ(heard.size(), rounds);
    EXPECT_EQ(heard.back(), "victorySound");
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "victorySound"), 1);
    // Played, not handed back: no round sound follows the game's end.
    EXPECT_EQ(game.GetVictorySoundAudioHook(), nullptr);
}

// The person's turn in an online game is announced by the online turn sound;
// an offline turn is not.
TEST_F(RoundEndSound, ThePersonsTurnInAnOnlineGameIsAnnouncedBySound) {
    RecordingOnlineSession session;
    session.playing = false;
    RummyGameLogic& game = MakeWholeGameLogic(2, 1, 41);
    game.DealNewGame();
    Frames(10);
    RummyPlayer* person = game.GetHumanPlayer();
    ASSERT_NE(person, nullptr);
    auto turnSounds = [this] {
        const auto heard = Heard();
        return std::count(heard.begin(), heard.end(), "yourTurn");
    };
    EXPECT_EQ(turnSounds(), 0);
    person->StartTurn();
    EXPECT_EQ(turnSounds(), 0) << "offline";
    session.playing = true;
    person->StartTurn();
    EXPECT_EQ(turnSounds(), 1);
    session.playing = false;
}

}  // namespace
