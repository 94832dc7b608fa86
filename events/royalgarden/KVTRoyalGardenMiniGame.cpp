#include "events/royalgarden/KVTRoyalGardenMiniGame.h"

#include "events/royalgarden/KVTRoyalGardenEventsManager.h"

namespace KVT::Events::RoyalGarden {

KVTRoyalGardenMiniGame::KVTRoyalGardenMiniGame(
    std::shared_ptr<const KVTRoyalGardenDefinition> definition)
    : royalGardenDefinition_(std::move(definition)) {}

KVTRoyalGardenMiniGame::~KVTRoyalGardenMiniGame() = default;

void KVTRoyalGardenMiniGame::DoFirstUpdate() {}

void KVTRoyalGardenMiniGame::DoUpdate(Common::KVTTimeVals) {}

void KVTRoyalGardenMiniGame::Activate(Callback argOnGameCompleteCallback) {
    KVTMiniGameBase::Activate(std::move(argOnGameCompleteCallback));
    ShowRoyalGardenScreen();
    isGameActive = true;
}

void KVTRoyalGardenMiniGame::ShowRoyalGardenScreen() {
    auto* m = KVTRoyalGardenEventsManager::instance();
    if (!m) return;
    m->PrepareToShow();
    KVTRoyalGardenServices::Run(m->gardenServices.hideHud);
    if (m->gardenServices.setGameCameraActive) m->gardenServices.setGameCameraActive(false);
}

void KVTRoyalGardenMiniGame::Deactivate() {
    isGameActive = false;
    KVTMiniGameBase::Deactivate();
    if (auto* m = KVTRoyalGardenEventsManager::instance()) {
        KVTRoyalGardenServices::Run(m->gardenServices.showHud);
        if (m->gardenServices.setGameCameraActive) m->gardenServices.setGameCameraActive(true);
    }
}

void KVTRoyalGardenMiniGame::OnTouchStarted(Engine::Vector3) {}

void KVTRoyalGardenMiniGame::OnTouchEnded(Engine::Vector3) {}

Engine::Camera* KVTRoyalGardenMiniGame::GetMainCamera() const {
    return nullptr;
}

void KVTRoyalGardenMiniGame::OnFTUEEnded() {}

void KVTRoyalGardenMiniGame::ShowGardenAtIndex(std::int32_t) {}

}  // namespace KVT::Events::RoyalGarden
