/*
 * Puts values into the widgets of one layout, reached through handles that the field table fills
 * from data. Each setter resolves its handle anew on every call and does nothing when that gives
 * null, so a layout may leave a widget out.
 */
#include "meta/minigames/KVTMiniGameMemoryUIElements.h"

#include <string>
#include <utility>

#include "engine/core/Object.h"

namespace KVT::MiniGames {

void KVTMiniGameMemoryUIElements::DescribeFields(
    Engine::FieldTable<KVTMiniGameMemoryUIElements>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    using E = KVTMiniGameMemoryUIElements;
    t.Field("closeButton", &E::closeButton)
        .Field("memoryPointBrainImage", &E::memoryPointBrainImage)
        .Field("memoryPointBrainText", &E::memoryPointBrainText)
        .Field("bodyBackgroundTransform", &E::bodyBackgroundTransform)
        .Field("bodyContainerTransform", &E::bodyContainerTransform);
}

void KVTMiniGameMemoryUIElements::SetMemoryPointBrainImageSprite(
    const std::optional<Engine::Sprite>& sprite) {
    auto* image = memoryPointBrainImage.Get();
    if (!image) return;
    // Without a sprite the image keeps its last one and is merely disabled.
    if (sprite) image->SetSprite(sprite);
    image->SetEnabled(sprite.has_value());
}

void KVTMiniGameMemoryUIElements::SetCloseButtonCallback(Callback callback) {
    auto* button = closeButton.Get();
    if (!button) return;
    // Without this, setting a second callback would make one click run both.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([callback = std::move(callback)] {
        // Calling an empty std::function throws, so an empty callback leaves a button that does
        // nothing.
        if (callback) callback();
    });
}

void KVTMiniGameMemoryUIElements::SetCloseButtonLongPressCallback(Callback callback) {
    auto* button = closeButton.Get();
    if (!button) return;
    button->onLongPress.RemoveAllListeners();
    button->onLongPress.AddListener([callback = std::move(callback)] {
        if (callback) callback();
    });
}

void KVTMiniGameMemoryUIElements::SetMiniGamePendingPoints(std::int32_t numPoints) {
    // 3 gives "+3"; 0 and -2 give an empty text.
    if (auto* label = memoryPointBrainText.Get())
        label->SetText(numPoints < 1 ? std::string() : "+" + std::to_string(numPoints));
}

}  // namespace KVT::MiniGames
