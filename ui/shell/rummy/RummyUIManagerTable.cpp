// The UI manager's sizes, layout and root as the table reads them, and the
// card action buttons and piles' fades that the table asks of it.
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "ui/shell/rummy/RummyHUDCalls.h"
#include "ui/shell/rummy/RummyUIManager.h"
#include "ui/shell/widgets/rummy/RummyTableWidgets.h"

namespace Rummy::UI {

// Answers the table's questions about layout, sizes and the UI root, and passes its requests for
// card buttons and pile fades to the helpers that carry them out. The queries read the manager's
// current state on each call and store nothing. Header sizes fall back to 0 without a header, and
// card button requests do nothing without player HUDs, so the table can call in before either
// exists.
bool RummyUIManager::TableIsTablet() const {
    // isTablet() cannot be called on a const manager, so the cast lets this const query reach it.
    return const_cast<RummyUIManager*>(this)->isTablet();
}
bool RummyUIManager::TableIsLandscape() const {
    return isLandscape();
}

// Passes the layout out as plain integers, so the numeric values of the layout enums are part of
// what the table relies on.
void RummyUIManager::TableLayoutFields(int& device, int& orientation, int& aspectRatio,
                                       int& platform) const {
    const auto& l = currentLayout();
    device = static_cast<int>(l.device);
    orientation = static_cast<int>(l.orientation);
    aspectRatio = static_cast<int>(l.aspectRatio);
    platform = static_cast<int>(l.platform);
}

Engine::Vector2 RummyUIManager::TableCanvasSize() const {
    return GetCanvasSize();
}
Engine::Vector2 RummyUIManager::TableCanvasSizeForOrientation(bool portrait) const {
    return GetCanvasSizeForOrientation(portrait);
}
float RummyUIManager::TableHeaderButtonWidth() const {
    return inGameHeader ? inGameHeader->GetHeaderButtonWidth() : 0;
}
float RummyUIManager::TableTopPanelSize() const {
    return inGameHeader ? inGameHeader->GetTopPanelSize() : 0;
}
float RummyUIManager::TableLeftPanelSize() const {
    return inGameHeader ? inGameHeader->GetLeftPanelSize() : 0;
}
float RummyUIManager::TableRightPanelSize() const {
    return inGameHeader ? inGameHeader->GetRightPanelSize() : 0;
}
float RummyUIManager::TableBottomBarHeight() const {
    return GetBottomBarHeight();
}
bool RummyUIManager::TableIsScreenPointBlockedByUI(Engine::Vector2 p) const {
    return IsScreenPointBlockedByUI(p);
}
// Without a header this is false, so nothing waits on an animation that cannot play.
bool RummyUIManager::TableIsObjectiveHeaderAnimationPlaying() const {
    return inGameHeader && inGameHeader->IsObjectiveHeaderAnimationPlaying();
}
bool RummyUIManager::TableUseQuickVictoryAnimation() const {
    return useQuickVictoryAnimation;
}
const std::string& RummyUIManager::TableBackgroundFadeMaterialPath() const {
    return prefabDefs().Path("backgroundFadeMaterialPath");
}
// Null until there is a root, so callers must check before parenting anything to it.
Engine::Object* RummyUIManager::TableUIRoot() const {
    return uiRoot ? &uiRoot->GetObject() : nullptr;
}
Engine::Camera* RummyUIManager::TableUICamera() const {
    return uiCamera;
}

Engine::Rect RummyUIManager::TableUIRootWorldRect() const {
    // The root canvas spans the canvas size, centred on its origin.
    const Engine::Vector2 size = GetCanvasSize();
    // The rect is given as its lower corner and size. A canvas of 1000 by 600 gives (-500, -300,
    // 1000, 600).
    return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
}

// Uses the screen's own width and height from the origin, unlike the world rect, which is in
// canvas units and centred.
Engine::Rect RummyUIManager::TableUIRootScreenRect() const {
    const auto& screen = World().GetScreen();
    return {0.0f, 0.0f, float(screen.Width()), float(screen.Height())};
}

// The buttons are the HUD's: it makes them from its templates (none for the
// action None) and keeps them beside their cards. Without a HUD there are none.
void RummyUIManager::ShowCardActionButton(Controller::RummyCardActions action, int actionVariable,
                                          const std::vector<Model::RummyCard>& cards,
                                          std::function<void()> onClick, bool deactivate) {
    // Without HUDs the click callback is dropped along with the request and will not run.
    if (!playerHUDs) return;
    HUDCalls::ShowCardActionButton(*playerHUDs, action, actionVariable, cards, std::move(onClick),
                                   deactivate);
}

void RummyUIManager::HideCardActionButton() {
    if (playerHUDs) HUDCalls::HideCardActionButton(*playerHUDs);
}

void RummyUIManager::PositionCardActionButton() {
    if (playerHUDs) HUDCalls::PositionCardActionButton(*playerHUDs);
}

// Returns the component that covers the point, or null when nothing does or there are no HUDs;
// callers cannot tell these two cases apart.
Engine::Component* RummyUIManager::GetScreenPointBlockedByQuickActionButton(
    Engine::Vector2 screenPos) {
    return playerHUDs ? HUDCalls::GetScreenPointBlockedByQuickActionButton(*playerHUDs, screenPos)
                      : nullptr;
}

// Uses none of the manager's state, so it works with or without HUDs and a header.
void RummyUIManager::FadeCardStack(const KVT::Common::KVTCardStack& stack, bool fadeIn) {
    RummyTableWidgets::FadeCardStack(stack, fadeIn);
}

}  // namespace Rummy::UI
