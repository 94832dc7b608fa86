/*
 * Loads the pictures of the chosen background, card faces, back and shadow, and keeps them
 * referenced while one layout shows them. A load first clears what the previous one left, then
 * fills each part whose definition is given. The background is sized in two stages: RunLayoutPass
 * works at once and sets a flag, and the next OnFrame finishes the job. The same cleanup serves a
 * new load, dismissal and destruction.
 */
#include "meta/customize/KVTCustomizePreviewElements.h"

#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "foundations/engine_bound/extensions/KVTUtilScreenUI.h"
#include "meta/customize/KVTCustomizeItem.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::UI {

void KVTCustomizePreviewElements::DescribeFields(
    Engine::FieldTable<KVTCustomizePreviewElements>& t) {
    using E = KVTCustomizePreviewElements;
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    t.Field("backgroundImage", &E::backgroundImage)
        .Field("cardFaceImages", &E::cardFaceImages)
        .Field("cardBackImage", &E::cardBackImage)
        .Field("cardShadowImage", &E::cardShadowImage)
        .Field("cardBackMaterial", &E::cardBackMaterial)
        .Field("cardShadowMaterial", &E::cardShadowMaterial)
        .Field("cancelButton", &E::cancelButton)
        .Field("setButton", &E::setButton)
        .Field("safeAreaContainer", &E::safeAreaContainer);
}

namespace {

// A texture onto a material and the image drawn with it. Without a picture
// the image draws nothing: an image without a texture is a plain slab.
void ShowWithMaterial(Engine::UI::RawImage* image, Engine::Material& material,
                      const std::shared_ptr<Engine::Texture>& texture) {
    // The material gets the texture even when the layout has no image for it.
    material.SetMainTexture(texture);
    if (!image) return;
    image->SetTexture(texture);
    image->SetEnabled(texture != nullptr);
}

}  // namespace

void KVTCustomizePreviewElements::OnCreated() {
    // The template's materials are shared assets: each element changes
    // textures on its own copies only.
    if (cardBackMaterial) cardBackMaterial = std::make_shared<Engine::Material>(*cardBackMaterial);
    if (cardShadowMaterial)
        cardShadowMaterial = std::make_shared<Engine::Material>(*cardShadowMaterial);
    // This has to follow the copying above, so that the image draws with the instance whose
    // texture is changed later.
    if (auto* image = cardBackImage.Get(); image && cardBackMaterial)
        image->SetMaterial(cardBackMaterial);
    if (auto* image = cardShadowImage.Get(); image && cardShadowMaterial)
        image->SetMaterial(cardShadowMaterial);
}

void KVTCustomizePreviewElements::LoadPreviewForChoices(
    std::shared_ptr<Common::KVTBackgroundDefinition> background,
    std::shared_ptr<Common::KVTCardFaceDefinition> cardFace,
    std::shared_ptr<Common::KVTCardBackDefinition> cardBack,
    std::shared_ptr<Common::KVTCardShadowDefinition> cardShadow) {
    // After this a null argument leaves its part empty instead of showing the previous choice. It
    // also drops the held background, so UpdateBackground below loads the new one without asking
    // ShouldReloadBackground.
    CleanupResources();
    bgPreview = std::move(background);
    UpdateBackground();
    SetBackgroundDimensions();
    auto& resources = GetWorld().GetResources();
    if (cardFace) {
        // matchWidthHeight belongs to the class, not to one definition, so each load that gets
        // this far overwrites it with the screen size of its own first face image.
        if (auto* first = cardFaceImages.empty() ? nullptr : cardFaceImages.front().Get())
            if (auto* ui = KVTUIManager::instance())
                if (auto* rect = Engine::UI::RectTransform::Of(first->GetObject()))
                    Common::KVTCardLayoutDefinition::matchWidthHeight =
                        ui->UIToScreenSpace(rect->Size());
        cardFacePreview = std::move(cardFace);
        const auto& layout = KVTUIManager::currentLayout();
        const auto names = cardFacePreview->GetCustomizationUIAssetNames(
            layout.orientation == KVTLayout::LayoutOrientations::Landscape
                ? Common::KVTLayoutOrientation::Landscape
                : Common::KVTLayoutOrientation::Portrait);
        // Names repeat when there are more images than names: with 5 images and 3 names the
        // indexes run 0, 1, 2, 0, 1. The check for an empty list keeps the modulo from dividing by
        // zero.
        for (std::size_t i = 0; !names.empty() && i < cardFaceImages.size(); ++i) {
            auto texture =
                LoadCustomizationTexture(resources, *cardFacePreview, names[i % names.size()]);
            if (auto* image = cardFaceImages[i].Get()) image->SetTexture(texture);
            if (texture) cardAssets.push_back(std::move(texture));
        }
    }
    // If the definition or the material is missing, the image stays disabled, as CleanupResources
    // left it. The shadow below follows the same rule.
    if (cardBack && cardBackMaterial) {
        cardBackPreview = std::move(cardBack);
        auto texture = LoadCustomizationTexture(resources, *cardBackPreview,
                                                cardBackPreview->GetDefaultAssetName());
        ShowWithMaterial(cardBackImage.Get(), *cardBackMaterial, texture);
        if (texture) cardAssets.push_back(std::move(texture));
    }
    if (cardShadow && cardShadowMaterial) {
        cardShadowPreview = std::move(cardShadow);
        auto texture = LoadCustomizationTexture(resources, *cardShadowPreview,
                                                cardShadowPreview->resourceName);
        ShowWithMaterial(cardShadowImage.Get(), *cardShadowMaterial, texture);
        if (texture) cardAssets.push_back(std::move(texture));
    }
}

// False means that nothing was loaded, either for want of a definition or because the held picture
// may stay. True means a load was tried: if it gave no texture, backgroundAsset stays null and the
// next call tries again.
bool KVTCustomizePreviewElements::UpdateBackground() {
    if (!bgPreview) return false;
    if (backgroundAsset && !bgPreview->ShouldReloadBackground()) return false;
    backgroundAsset.reset();
    backgroundAsset = bgPreview->LoadDefaultAsset(GetWorld().GetResources());
    return true;
}

void KVTCustomizePreviewElements::SetBackgroundDimensions() {
    auto* image = backgroundImage.Get();
    if (!image || !bgPreview || !backgroundAsset) return;
    image->SetTexture(backgroundAsset);
    auto* rect = Engine::UI::RectTransform::Of(image->GetObject());
    auto* parent = rect ? rect->ParentRect() : nullptr;
    if (!rect || !parent) return;
    Engine::Vector2 size = parent->Size();
    // A turned picture needs its sides swapped to fill the parent: for a parent of 1920 by 1080
    // the rectangle becomes 1080 by 1920. The UV rectangle below is computed from the swapped size
    // as well.
    if (bgPreview->RotateBackgroundIfNeeded(size.x, size.y, image->GetObject().GetTransform()))
        size = {size.y, size.x};
    // With both anchors on one point the size delta is the full size; with stretched anchors it
    // would be added to the parent's size.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta(size);
    image->SetUvRect(bgPreview->GetUVRectForBackground(size.x, size.y));
}

void KVTCustomizePreviewElements::RunLayoutPass() {
    // Kept for OnFrame, which sizes the background again only if this pass did not reload it.
    reloadedInPass_ = UpdateBackground();
    SetBackgroundDimensions();
    if (auto* safe = safeAreaContainer.Get())
        Common::KVTUtil::UpdateFullscreenRectTransformToSafeAreaSize(*safe);
    // Several passes before the next frame share one follow-up, which goes by the reload result of
    // the last pass.
    resizePending_ = true;
}

void KVTCustomizePreviewElements::OnFrame() {
    if (!resizePending_) return;
    resizePending_ = false;
    // The canvases are brought up to date first, since SetBackgroundDimensions reads the parent's
    // size.
    Engine::UI::Canvas::ForceUpdateCanvases(GetWorld());
    if (!reloadedInPass_) SetBackgroundDimensions();
}

// Can be called repeatedly or with nothing loaded, as it only resets pointers and checks each
// image and material before use. The material copies themselves are kept for the next load.
void KVTCustomizePreviewElements::CleanupResources() {
    backgroundAsset.reset();
    if (auto* image = backgroundImage.Get()) image->SetTexture(nullptr);
    bgPreview.reset();
    cardAssets.clear();
    for (auto& h : cardFaceImages)
        if (auto* image = h.Get()) image->SetTexture(nullptr);
    cardFacePreview.reset();
    // The back and its shadow show again once a picture is loaded for them.
    for (auto* image : {cardBackImage.Get(), cardShadowImage.Get()})
        if (image) {
            image->SetTexture(nullptr);
            image->SetEnabled(false);
        }
    // The materials were given the same textures as the images, so they have to be cleared
    // separately.
    if (cardBackMaterial) cardBackMaterial->SetMainTexture(nullptr);
    if (cardShadowMaterial) cardShadowMaterial->SetMainTexture(nullptr);
    cardBackPreview.reset();
    cardShadowPreview.reset();
}

}  // namespace KVT::UI
