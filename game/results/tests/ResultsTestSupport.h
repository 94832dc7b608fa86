#pragma once
// The whole-game fixture of the results: the controller's seeded logic with
// these screens as its results presenter, a tween manager, and a stage that
// records what the scoring presentation does.
#include <memory>
#include <string>
#include <vector>

#include "game/controller/tests/ControllerTestSupport.h"
#include "game/results/RummyResultsScreens.h"
#include "game/results/RummyScoringStage.h"
#include "ui/framework/tween/KVTTweenManager.h"

namespace ResultsTest {

// Every step, sound and text of the scoring presentation, in order.
struct RecordingStage : Rummy::Results::RummyScoringStage {
    std::vector<std::string> steps;
    std::vector<std::string> sounds;
    std::vector<std::string> winnerTexts;
    std::vector<std::string> loserTexts;  // "place:seat:points"
    std::vector<float> loserScales;
    std::vector<float> fitScales;  // what SetUpLoserHand answers, by place
    int places = 3;
    int cleanUps = 0;
    bool cleanedUpCancelled = false;
    int banterDismissals = 0;

    int LoserPlaceCount() const override { return places; }
    void StepBegan(std::string_view step) override { steps.emplace_back(step); }
    void PlaySound(std::string_view hook, int index) override {
        sounds.push_back(std::string(hook) + ":" + std::to_string(index));
    }
    void ShowWinner(int, bool, const std::string& text) override { winnerTexts.push_back(text); }
    void SetWinnerScoreText(const std::string& text) override { winnerTexts.push_back(text); }
    float SetUpLoserHand(int place, int) override {
        return place < static_cast<int>(fitScales.size()) ? fitScales[place] : 0.75f;
    }
    void PositionLoser(int place, int seat, float scale, const std::string& points) override {
        loserTexts.push_back(std::to_string(place) + ":" + std::to_string(seat) + ":" + points);
        loserScales.push_back(scale);
    }
    void DismissBanterBubbles() override { ++banterDismissals; }
    // The winner's bubble at (100, 200), a loser's at (10 * place, -5).
    bool TryGetBubbleTarget(bool isWinner, int place, Engine::Vector2& at) override {
        at = isWinner ? Engine::Vector2{100, 200} : Engine::Vector2{10.0f * place, -5};
        return true;
    }
    void CleanUp(bool cancelled) override {
        ++cleanUps;
        cleanedUpCancelled = cancelled;
    }
    void Clear() {
        steps.clear();
        sounds.clear();
        winnerTexts.clear();
        loserTexts.clear();
        loserScales.clear();
    }
};

class ResultsFixture : public ControllerTest::ControllerFixture {
protected:
    Rummy::Controller::RummyGameLogic& Start(int players, std::int32_t seed) {
        Rummy::Controller::RummyGameLogic& game = MakeWholeGameLogic(players, 1, seed);
        screens = std::make_unique<Rummy::Results::RummyResultsScreens>(game);
        screens->SetScoringStage(&stage);
        game.SetResultsPresenter(screens.get());
        game.DealNewGame();
        return game;
    }
    void TearDown() override {
        screens.reset();
        ControllerFixture::TearDown();
    }
    // One frame of the game loop: tweens, timers, the logic.
    void Frame() {
        tweens.DoUpdate(KVT::Common::KVTTimeVals(0.02f, 0.02f));
        Frames(1);
    }

    KVT::UI::KVTTweenManager tweens;
    RecordingStage stage;
    std::unique_ptr<Rummy::Results::RummyResultsScreens> screens;
};

}  // namespace ResultsTest
