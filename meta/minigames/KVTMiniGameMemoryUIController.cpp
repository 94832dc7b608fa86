/*
 * Passes each setter on to the elements of the layouts through ForEachLayout, so a layout that is
 * not on display already holds the current sprite, callbacks and text when it comes up. The
 * getters work the other way and ask only currentlyDisplayedElement. A pointer they return belongs
 * to that one layout, so fetch it again after the displayed layout changes.
 */
#include "meta/minigames/KVTMiniGameMemoryUIController.h"

namespace KVT::MiniGames {

using Elements = KVTMiniGameMemoryUIElements;

void KVTMiniGameMemoryUIController::Init(const UI::KVTLayout& currentLayout,
                                         const UI::KVTLayout& supportedLayouts) {
    KVTMultiLayoutUI::Init(currentLayout, supportedLayouts);
    // Sets zero pending points on each layout, which empties the label.
    ForEachLayout([](Elements& e) { e.Init(); });
}

void KVTMiniGameMemoryUIController::SetMemoryPointBrainImageSprite(
    const std::optional<Engine::Sprite>& sprite) {
    ForEachLayout([&sprite](Elements& e) { e.SetMemoryPointBrainImageSprite(sprite); });
}

void KVTMiniGameMemoryUIController::SetCloseButtonCallback(const Callback& callback) {
    // The element's setter takes the callback by value, so each layout stores its own copy.
    ForEachLayout([&callback](Elements& e) { e.SetCloseButtonCallback(callback); });
}

void KVTMiniGameMemoryUIController::SetCloseButtonLongPressCallback(const Callback& callback) {
    ForEachLayout([&callback](Elements& e) { e.SetCloseButtonLongPressCallback(callback); });
}

void KVTMiniGameMemoryUIController::SetMiniGamePendingPoints(std::int32_t numPoints) {
    ForEachLayout([numPoints](Elements& e) { e.SetMiniGamePendingPoints(numPoints); });
}

// Null without a displayed layout or when the element's handle resolves to nothing, so callers
// must check.
Engine::UI::Image* KVTMiniGameMemoryUIController::GetMemoryPointBrainImage() const {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetMemoryPointBrainImage()
                                     : nullptr;
}

Engine::UI::RectTransform* KVTMiniGameMemoryUIController::GetBodyBackgroundTransform() const {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetBodyBackgroundTransform()
                                     : nullptr;
}

Engine::UI::RectTransform* KVTMiniGameMemoryUIController::GetBodyContainerTransform() const {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetBodyContainerTransform()
                                     : nullptr;
}

}  // namespace KVT::MiniGames
