/*
 * Draws one picture twice, through two crop materials, and reports taps to whoever configured it.
 * Configure stores the picture and the callbacks, and UpdateImageTransformations then writes the
 * framings into the materials and renders, so it has to come after Configure. The image buttons
 * are bound once in OnEnabled and look their callback up at tap time, while cancel and accept are
 * bound in Configure.
 */
#include "meta/photos/KVTCustomImagePreviewElements.h"

#include <algorithm>

#include "meta/photos/KVTCustomImageView.h"
#include "meta/photos/KVTImagePickerCrop.h"

namespace KVT::Photos {

void KVTCustomImagePreviewElements::DescribeFields(
    Engine::FieldTable<KVTCustomImagePreviewElements>& t) {
    using E = KVTCustomImagePreviewElements;
    UI::KVTMultiLayoutElementBase::DescribeFields(t.As<UI::KVTMultiLayoutElementBase>());
    t.Field("cancelButton", &E::cancelButton)
        .Field("acceptButton", &E::acceptButton)
        .Field("portraitImage", &E::portraitImage)
        .Field("landscapeImage", &E::landscapeImage)
        .Field("portraitFitter", &E::portraitFitter)
        .Field("landscapeFitter", &E::landscapeFitter)
        .Field("portraitImageButton", &E::portraitImageButton)
        .Field("landscapeImageButton", &E::landscapeImageButton)
        .Field("previewLongSide", &E::previewLongSide);
}

void KVTCustomImagePreviewElements::Configure(std::shared_ptr<const Engine::Texture> rawImage,
                                              std::function<void()> onCancel,
                                              std::function<void(Orientation)> argOnReposition,
                                              std::function<void()> onAccept) {
    // Cancel and accept listeners are added to those already on the buttons, whereas the
    // reposition callback and the picture replace the earlier ones.
    if (auto* b = cancelButton.Get()) b->onClick.AddListener(std::move(onCancel));
    if (auto* b = acceptButton.Get()) b->onClick.AddListener(std::move(onAccept));
    onRepositionPressed = std::move(argOnReposition);
    picture_ = std::move(rawImage);
}

void KVTCustomImagePreviewElements::UpdateImageTransformations(
    const KVTImagePickerCropTransformation& portrait,
    const KVTImagePickerCropTransformation& landscape) {
    // The materials take the new framing before the pictures are shown with them; the other way
    // round the render would use the previous framing.
    UpdateCropperMaterialProperties(portraitMaterial, portrait);
    UpdateCropperMaterialProperties(landscapeMaterial, landscape);
    if (auto* image = portraitImage.Get())
        ShowFramedPicture(*image, picture_, portraitMaterial, previewLongSide);
    if (auto* image = landscapeImage.Get())
        ShowFramedPicture(*image, picture_, landscapeMaterial, previewLongSide);
}

// Sorting the sides makes the result the same however the device is held: 1000 x 2000 and 2000 x
// 1000 both give 0.5 for portrait and 2 for landscape.
void KVTCustomImagePreviewElements::SetAspectRatioForPreviews(int screenWidth, int screenHeight) {
    const float small = static_cast<float>(std::min(screenWidth, screenHeight));
    const float large = static_cast<float>(std::max(screenWidth, screenHeight));
    // Rejects a zero or negative side before it can become a divisor; the fitters keep their
    // former ratios.
    if (!(small > 0)) return;
    if (auto* f = portraitFitter.Get()) f->SetAspectRatio(small / large);
    if (auto* f = landscapeFitter.Get()) f->SetAspectRatio(large / small);
}

// Runs on dismissal and again from OnDestroyed; the second run finds nothing left to release.
void KVTCustomImagePreviewElements::ClearImages() {
    if (auto* image = portraitImage.Get()) image->SetTexture(nullptr);
    if (auto* image = landscapeImage.Get()) image->SetTexture(nullptr);
    picture_.reset();
}

void KVTCustomImagePreviewElements::OnEnabled() {
    UI::KVTMultiLayoutElementBase::OnEnabled();
    // Enabling can happen more than once in an object's life, so the flag keeps the binding to the
    // first time.
    if (bound_) return;
    bound_ = true;
    Engine::Handle<KVTCustomImagePreviewElements> self(this);
    const auto bind = [self](Engine::UI::Button* button, Orientation orientation) {
        if (!button) return;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self, orientation] {
            auto* e = self.Get();
            // Copied before the call, so the function stays alive even if the tap leads to the
            // element or its callback being replaced. It is empty when the element is gone or not
            // yet configured, and the tap is then ignored.
            if (auto reposition = e ? e->onRepositionPressed : nullptr) reposition(orientation);
        });
    };
    bind(portraitImageButton.Get(), Orientation::Portrait);
    bind(landscapeImageButton.Get(), Orientation::Landscape);
}

}  // namespace KVT::Photos
