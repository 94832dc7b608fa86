/*
 * Gives one layout its button callbacks, picture and safe-area fit. Widgets are reached through
 * handles that are looked up at each use, and a missing one just skips its step. The element keeps
 * its own reference to the texture it gives the image.
 */
#include "services/sponsored/KVTHouseAdElements.h"

#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "foundations/engine_bound/extensions/KVTUtilScreenUI.h"

namespace KVT::UI {

void KVTHouseAdElements::DescribeFields(Engine::FieldTable<KVTHouseAdElements>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    using E = KVTHouseAdElements;
    t.Field("adButton", &E::adButton)
        .Field("closeButton", &E::closeButton)
        .Field("adImage", &E::adImage)
        .Field("safeAreaContainer", &E::safeAreaContainer);
}

void KVTHouseAdElements::SetCloseButtonCallback(std::function<void()> action) {
    if (auto* b = closeButton.Get()) b->onClick.AddListener(std::move(action));
}

void KVTHouseAdElements::SetOnAdButtonPressed(std::function<void()> action) {
    if (auto* b = adButton.Get()) b->onClick.AddListener(std::move(action));
}

void KVTHouseAdElements::SetAdImage(const std::string& path) {
    // The path is kept whatever the load returns, so it tells what was asked for, not what was
    // loaded.
    imagePath = path;
    imageAsset.reset();  // the earlier picture goes before the new one loads
    imageAsset = GetWorld().GetResources().Load<Engine::Texture>(path);
    if (auto* image = adImage.Get()) image->SetTexture(imageAsset);
}

void KVTHouseAdElements::HandleScreenSizeChanged() {
    if (auto* rect = safeAreaContainer.Get())
        Common::KVTUtil::UpdateFullscreenRectTransformToSafeAreaSize(*rect);
}

void KVTHouseAdElements::OnDestroyed() {
    // The image lets go of the texture before the element drops its own reference, so the widget
    // is not left showing a released picture.
    if (auto* image = adImage.Get()) image->SetTexture(nullptr);
    imageAsset.reset();
}

}  // namespace KVT::UI
