#include "app/RummyGameManagerComponent.h"

#include "app/RummyGameManager.h"
#include "engine/core/World.h"

namespace Rummy::App {

void RummyGameManagerComponent::OnStart() {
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
