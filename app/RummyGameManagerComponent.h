#pragma once
// The scene behaviour that hands the engine's frames and lifecycle events to
// the game manager: every frame's raw time, pause, focus and quit.
#include "engine/core/Component.h"

namespace Rummy::App {

class RummyGameManager;

class RummyGameManagerComponent : public Engine::Component {
public:
    explicit RummyGameManagerComponent(RummyGameManager& manager) : manager_(manager) {}

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override;

private:
    RummyGameManager& manager_;
};

}  // namespace Rummy::App
