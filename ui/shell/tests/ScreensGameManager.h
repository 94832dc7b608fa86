#pragma once
// A game manager for the shell's screens: its prompts are recorded (and show
// when named in willShow), the frame-rate limiter's blockers are kept so a
// test asks whether the full rate is held, and the scroll views handed to the
// limiter count their movements as wake-ups. The game logic is the test's.
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "game/base/tests/recorders/RecordingGameManager.h"

namespace ShellTest {

struct ScreensGameManager : KVT::Testing::RecordingGameManager {
    ScreensGameManager() : RecordingGameManager("shell-screens-test") {}
    KVT::Common::KVTGameLogic* gameLogicBase() const override { return logic; }
    KVT::Common::KVTGameLogic* logic = nullptr;

    using KVTIFrameRateLimiterBlockers::AddFrameRateLimiterBlocker;
    void AddFrameRateLimiterBlocker(std::function<bool()> blocker) override {
        blockers.push_back(std::move(blocker));
    }
    bool HoldsFullFrameRate() const {
        return std::any_of(blockers.begin(), blockers.end(), [](const auto& b) { return b(); });
    }
    void FrameRateLimiterObserveScrollRect(Engine::UI::ScrollRect& scroll) override {
        watched.push_back(&scroll);
        scroll.onValueChanged.AddListener([this](Engine::Vector2) { ++scrollWakeUps; });
    }

    std::vector<std::function<bool()>> blockers;
    std::vector<Engine::UI::ScrollRect*> watched;
    int scrollWakeUps = 0;
};

}  // namespace ShellTest
