#pragma once
// One layout of the custom background preview: the picked picture as it
// will look in portrait and in landscape, side by side, each in the shape of
// the screen in that orientation; tapping either opens the repositioner for
// it. Cancel and accept are the screen's.
//
// Data fields: those of the multi-layout element, "cancelButton",
// "acceptButton", "portraitImage", "landscapeImage" (raw images),
// "portraitFitter", "landscapeFitter" (aspect-ratio fitters),
// "portraitImageButton", "landscapeImageButton", "previewLongSide" (pixels of
// each shown render's longer side).
#include <functional>
#include <memory>

#include "engine/render/Material.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "meta/photos/KVTImagePickerRecords.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/layout/KVTLayout.h"

namespace KVT::Photos {

class KVTCustomImagePreviewElements : public UI::KVTMultiLayoutElementBase {
public:
    using Orientation = UI::KVTLayout::LayoutOrientations;

    static void DescribeFields(Engine::FieldTable<KVTCustomImagePreviewElements>& t);

    void Configure(std::shared_ptr<const Engine::Texture> rawImage, std::function<void()> onCancel,
                   std::function<void(Orientation)> argOnReposition,
                   std::function<void()> onAccept);
    void UpdateImageTransformations(const KVTImagePickerCropTransformation& portrait,
                                    const KVTImagePickerCropTransformation& landscape);
    // Portrait picture S / L wide, landscape L / S, for a screen of these pixels.
    void SetAspectRatioForPreviews(int screenWidth, int screenHeight);
    void ClearImages();

    Engine::Handle<Engine::UI::Button> cancelButton, acceptButton;
    Engine::Handle<Engine::UI::RawImage> portraitImage, landscapeImage;
    Engine::Handle<Engine::UI::AspectRatioFitter> portraitFitter, landscapeFitter;
    Engine::Handle<Engine::UI::Button> portraitImageButton, landscapeImageButton;
    std::function<void(Orientation)> onRepositionPressed;
    int previewLongSide = 360;
    Engine::Material portraitMaterial{"Photos/Cropping"}, landscapeMaterial{"Photos/Cropping"};

protected:
    void OnEnabled() override;
    void OnDestroyed() override { ClearImages(); }

private:
    std::shared_ptr<const Engine::Texture> picture_;
    bool bound_ = false;
};

}  // namespace KVT::Photos
