// The daily streak's end-of-game screen and hub, the event reward popups
// (jigsaw pieces, watering cans) and the puzzle gallery. Each goes through its
// feature's manager where it needs one; a missing template shows nothing.
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTIDailyStreakManager.h"
#include "game/base/services/KVTIPuzzleScreens.h"
#include "ui/shell/manager/KVTUIManager.h"

#include "game/base/services/KVTIJigsawPieceEarnedPopup.h"

namespace KVT::UI {

namespace {

using Common::KVTIDailyStreakManager;

// Dismissal with the view's tween, whatever its place on the stack.
void DismissAnywhere(KVTUIManager& ui, KVTIPresentableUIView* view, bool playSound) {
    ui.DismissView(view, nullptr, {}, true, true, playSound);
}

}  // namespace

// Null when nothing was shown, after a dismissal has cleared the handle, or when the object is
// gone, so it doubles as the test for whether there is a screen to act on.
KVTIDailyStreakEndGameView* KVTUIManager::dailyStreakEndGameScreen() const {
    return dynamic_cast<KVTIDailyStreakEndGameView*>(dailyStreakEndGameScreenController.Get());
}

KVTIDailyStreakHubView* KVTUIManager::dailyStreakHub() const {
    return dynamic_cast<KVTIDailyStreakHubView*>(dailyStreakHubController.Get());
}

void KVTUIManager::ShowDailyStreakEndGameController(std::function<void()> callback) {
    auto* screen = InstantiateEntry<KVTIDailyStreakEndGameView>("dailyStreakEndGameControllerPath");
    // Stored before Configure, which may end the step at once: the dismissal finds the screen
    // through this member and clears it. The show call below then reads the member again, so a
    // screen already dismissed is not put on the stack.
    dailyStreakEndGameScreenController = dynamic_cast<Engine::Component*>(screen);
    if (screen) screen->Configure(std::move(callback));
    ShowHUD(false);
    // A view without a streak manager ends the step inside Configure.
    if ((screen = dailyStreakEndGameScreen())) ShowView(screen, nullptr, {}, false, true, false);
}

void KVTUIManager::DismissDailyStreakEndGameController() {
    KVTIDailyStreakEndGameView* screen = dailyStreakEndGameScreen();
    if (!screen) return;
    ShowHUD(true);
    // Cleared before the view is dismissed, so a second call returns early while the tween is
    // still running. The local pointer carries the view into the dismissal.
    dailyStreakEndGameScreenController = nullptr;
    DismissAnywhere(*this, screen, false);
}

// False means that nothing was shown and onDismissed will not be called, so the caller has to go
// on by itself.
bool KVTUIManager::AttemptShowDailyStreakHubStartup(std::function<void()> onDismissed) {
    KVTIDailyStreakManager* streak = KVTIDailyStreakManager::instance();
    if (!streak || !streak->ShouldShowDailyStreakHubAtStartup()) return false;
    ShowDailyStreakHub(KVTIDailyStreakHubView::DailyStreakHubEntryPoint::Opening,
                       std::move(onDismissed));
    // Today is recorded as the day of the last attempt, whether or not the hub's template could be
    // built.
    streak->SetLastDayAttemptedShowStreakHubStartup(Common::KVTDateTime::Today());
    return true;
}

void KVTUIManager::ShowDailyStreakHub(KVTIDailyStreakHubView::DailyStreakHubEntryPoint entryPoint,
                                      std::function<void()> callback) {
    // One hub at a time: a second request leaves the existing hub as it is.
    if (dailyStreakHub()) return;
    auto* hub = InstantiateEntry<KVTIDailyStreakHubView>("dailyStreakHubPath");
    dailyStreakHubController = dynamic_cast<Engine::Component*>(hub);
    if (hub) {
        hub->Configure(entryPoint, [this, callback = std::move(callback)] {
            // The hub is dismissed first, so the callback runs with the hub's handle already
            // cleared and may open another screen, even the hub again.
            DismissDailyStreakHubController();
            if (callback) callback();
        });
        // A hub without a streak manager closes inside Configure.
        if ((hub = dailyStreakHub())) ShowView(hub, nullptr, {}, true, false, false);
    }
    // The hook is optional, and calling an empty std::function would throw.
    if (playAudioHook) playAudioHook("dailyStreakHubShown");
    if (KVTIDailyStreakManager* streak = KVTIDailyStreakManager::instance())
        streak->SetShouldShowDailyStreakNewFeaturePopup(false);
}

void KVTUIManager::DismissDailyStreakHubController() {
    KVTIDailyStreakHubView* hub = dailyStreakHub();
    if (!hub) return;
    ShowHUD(true);
    dailyStreakHubController = nullptr;
    DismissAnywhere(*this, hub, true);
}

void KVTUIManager::ShowNewPieceEarnedPopup(std::function<void()> callback) {
    auto* popup = InstantiateScreen<Common::KVTIJigsawPieceEarnedPopup>("jigsawPieceEarnedPath");
    pieceEarnedController = dynamic_cast<Engine::Component*>(popup);
    // The piece popup takes its callback before the HUD hides; it may end
    // (and be dismissed) at once.
    if (popup) popup->Configure(std::move(callback));
    ShowHUD(false);
    // Read from the member and not from popup, because a dismissal inside Configure has cleared
    // it. The popup's own interface is not what ShowView takes, hence the cast to a view.
    if (auto* view = dynamic_cast<KVTIPresentableUIView*>(pieceEarnedController.Get()))
        ShowView(view);
}

void KVTUIManager::DismissPieceEarnedPopup() {
    auto* popup = dynamic_cast<KVTIPresentableUIView*>(pieceEarnedController.Get());
    if (!popup) return;
    ShowHUD(true);
    DismissAnywhere(*this, popup, true);
    pieceEarnedController = nullptr;
}

// True only for a popup that exists and is not in transition; without a popup the answer is false,
// not steady.
bool KVTUIManager::IsPieceEarnedPopupShownSteady() const {
    const auto* popup =
        dynamic_cast<const Common::KVTIJigsawPieceEarnedPopup*>(pieceEarnedController.Get());
    return popup && !popup->isTransitioning();
}

void KVTUIManager::ShowCansEarnedPopup(std::function<void()> callback,
                                       Engine::Component* resultsScreenBlock) {
    if (!prefabDefs().IsSet("royalGardenCansEarnedPath")) return;
    ShowHUD(false);
    auto* popup =
        InstantiateScreen<Common::KVTIRoyalGardenCansEarnedScreen>("royalGardenCansEarnedPath");
    auto* view = dynamic_cast<KVTIPresentableUIView*>(popup);
    // Covers both a popup that could not be built and one that is no view. The HUD hidden above
    // comes back before the callback runs.
    if (!view) {
        // Without the garden's screen the end-of-game flow still goes on.
        ShowHUD(true);
        if (callback) callback();
        return;
    }
    // Set before Configure, so that a dismissal made from the callback can already find the popup.
    wateringCansEarnedController = dynamic_cast<Engine::Component*>(popup);
    popup->Configure(std::move(callback), resultsScreenBlock);
    ShowView(view);
}

void KVTUIManager::DismissCansEarnedPopup() {
    auto* popup = dynamic_cast<KVTIPresentableUIView*>(wateringCansEarnedController.Get());
    if (!popup) return;
    ShowHUD(true);
    DismissAnywhere(*this, popup, true);
    wateringCansEarnedController = nullptr;
}

void KVTUIManager::ShowPuzzleGallery(const std::string& analyticsEventName) {
    // A second request while the gallery is showing neither stacks another one nor logs the event
    // again.
    if (IsShowingUI<Common::KVTIPuzzleGalleryScreen>()) return;
    auto* gallery = InstantiateScreen<Common::KVTIPuzzleGalleryScreen>("puzzleGalleryPrefab");
    auto* view = dynamic_cast<KVTIPresentableUIView*>(gallery);
    if (!view) return;
    ShowView(view);
    // The cancel button can outlast the gallery's place on screen, so it goes through a handle and
    // does nothing once the object is gone.
    Engine::Handle<Engine::Component> handle = dynamic_cast<Engine::Component*>(gallery);
    gallery->SetCancelButtonCB([this, handle] {
        if (auto* g = dynamic_cast<KVTIPresentableUIView*>(handle.Get()))
            DismissAnywhere(*this, g, true);
    });
    // Logged only after the gallery was shown; an empty name means that the caller wants no event.
    if (!analyticsEventName.empty())
        LogEvent(KVTUIManagerServices::Routing::TreasureData, analyticsEventName);
}

}  // namespace KVT::UI
