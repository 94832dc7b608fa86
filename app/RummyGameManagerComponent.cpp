/*
 * Passes the engine's start, frame, pause, focus and quit calls on to the game manager, and on
 * start hands over the world's clock first, so that the manager's own start can already read real
 * time.
 */
#include "app/RummyGameManagerComponent.h"

#include "app/RummyGameManager.h"
#include "engine/core/World.h"

namespace Rummy::App {

void RummyGameManagerComponent::OnStart() {
    // The one-second rule between saves runs on the engine's real time.
    const Engine::World& world = GetWorld();
    // The callback keeps a reference to the world, so it may be called only while that world
    // exists.
    manager_.realTimeSinceStartup = [&world] { return world.Clock().TimeSinceStart(); };
    manager_.OnStart();
}

void RummyGameManagerComponent::OnFrame() {
    manager_.Frame(GetWorld().Clock().RealStepF());
}
void RummyGameManagerComponent::OnPause(bool paused) {
    manager_.OnPause(paused);
}
void RummyGameManagerComponent::OnFocus(bool focused) {
    manager_.OnFocus(focused);
}
void RummyGameManagerComponent::OnQuit() {
    manager_.OnQuit();
}

}  // namespace Rummy::App
