/*
 * Forwards the mini game's lifecycle, frame and touch calls to a garden screen that is built on
 * activation and destroyed on deactivation. Activation hands the callback to the base class,
 * builds the screen, lets the events manager prepare and hide the surrounding interface, and shows
 * the screen last. Deactivation undoes this in turn. Outside that span the forwarding calls find
 * no screen and do nothing.
 */
#include "events/royalgarden/KVTRoyalGardenMiniGame.h"

#include "engine/render/Camera.h"
#include "events/royalgarden/KVTRoyalGardenEventsManager.h"
#include "events/royalgarden/KVTRoyalGardenScreen.h"

namespace KVT::Events::RoyalGarden {

KVTRoyalGardenMiniGame::KVTRoyalGardenMiniGame(
    std::shared_ptr<const KVTRoyalGardenDefinition> definition)
    : royalGardenDefinition_(std::move(definition)) {}

KVTRoyalGardenMiniGame::~KVTRoyalGardenMiniGame() = default;

void KVTRoyalGardenMiniGame::DoFirstUpdate() {
    if (gameScreen_) gameScreen_->DoFirstUpdate();
}

void KVTRoyalGardenMiniGame::DoUpdate(Common::KVTTimeVals timeVals) {
    if (gameScreen_) gameScreen_->DoUpdate(timeVals);
}

void KVTRoyalGardenMiniGame::Activate(Callback argOnGameCompleteCallback) {
    KVTMiniGameBase::Activate(std::move(argOnGameCompleteCallback));
    ShowRoyalGardenScreen();
    isGameActive = true;
}

void KVTRoyalGardenMiniGame::ShowRoyalGardenScreen() {
    // The old screen is destroyed before the factory runs, so two garden screens never exist side
    // by side.
    gameScreen_.reset();
    if (makeScreen) gameScreen_ = makeScreen(royalGardenDefinition_->royalGardenScreenPrefab());
    auto* m = KVTRoyalGardenEventsManager::instance();
    if (m) {
        m->PrepareToShow();
        KVTRoyalGardenServices::Run(m->gardenServices.hideHud);
        if (m->gardenServices.setGameCameraActive) m->gardenServices.setGameCameraActive(false);
    }
    if (gameScreen_) gameScreen_->ShowRoyalGardenScreen();
}

void KVTRoyalGardenMiniGame::Deactivate() {
    isGameActive = false;
    KVTMiniGameBase::Deactivate();
    // The tooltip and hint timer are reached through the screen, so both are stopped before the
    // reset below destroys it.
    if (gameScreen_) {
        gameScreen_->DismissTooltip();
        gameScreen_->gardenBoardView().CancelHintTimer();
    }
    gameScreen_.reset();
    if (auto* m = KVTRoyalGardenEventsManager::instance()) {
        KVTRoyalGardenServices::Run(m->gardenServices.showHud);
        if (m->gardenServices.setGameCameraActive) m->gardenServices.setGameCameraActive(true);
    }
}

// The table's camera turns the world point into a screen point for the
// garden's own camera.
void KVTRoyalGardenMiniGame::OnTouchStarted(Engine::Vector3 touchWorldCoord) {
    // A touch is dropped when either the screen or the table's camera is absent.
    if (!gameScreen_ || !gameCamera) return;
    const Engine::Vector3 s = gameCamera->WorldToScreenPoint(touchWorldCoord);
    gameScreen_->OnTouchStarted({s.x, s.y});
}

void KVTRoyalGardenMiniGame::OnTouchEnded(Engine::Vector3 touchWorldCoord) {
    if (!gameScreen_ || !gameCamera) return;
    const Engine::Vector3 s = gameCamera->WorldToScreenPoint(touchWorldCoord);
    gameScreen_->OnTouchEnded({s.x, s.y});
}

Engine::Camera* KVTRoyalGardenMiniGame::GetMainCamera() const {
    // The pointer is borrowed and becomes null after Deactivate, so fetch it again rather than
    // keep it.
    return gameScreen_ ? &gameScreen_->screenCamera() : nullptr;
}

void KVTRoyalGardenMiniGame::OnFTUEEnded() {
    if (gameScreen_) gameScreen_->OnFTUEEnded();
}

void KVTRoyalGardenMiniGame::ShowGardenAtIndex(std::int32_t tierIndex) {
    if (gameScreen_) gameScreen_->TryShowGardenAtIndex(tierIndex);
}

}  // namespace KVT::Events::RoyalGarden
