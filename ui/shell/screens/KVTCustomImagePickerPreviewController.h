#pragma once
// Shows the player's photo as a background in both orientations before it is
// used: preview hands on both transformations, the reposition button opens
// the repositioner, close (and the back key) cancels.
#include <functional>
#include <memory>

#include "ui/shell/flows/KVTCustomImageCrop.h"
#include "ui/shell/screens/KVTFlowScreenController.h"

namespace Engine {
class Texture;
}

namespace KVT::UI {

class KVTCustomImagePickerPreviewController : public KVTFlowScreenController {
public:
    using PreviewAction = std::function<void(const KVTCropTransformation& portrait,
                                             const KVTCropTransformation& landscape)>;

    static void DescribeFields(Engine::FieldTable<KVTCustomImagePickerPreviewController>& t) {
        KVTFlowScreenController::DescribeFields(t.As<KVTFlowScreenController>());
    }

    void Configure(std::shared_ptr<Engine::Texture> texture, KVTCropTransformation argPortrait,
                   KVTCropTransformation argLandscape, PreviewAction onPreview,
                   std::function<void()> onCancel) {
        previewTexture = std::move(texture);
        portrait = argPortrait;
        landscape = argLandscape;
        SetButtonAction(ButtonSlot::Primary, [this, onPreview = std::move(onPreview)] {
            if (auto act = onPreview) act(portrait, landscape);
        });
        SetButtonAction(ButtonSlot::Close, std::move(onCancel));
    }
    void SetRepositionAction(std::function<void()> a) {
        SetButtonAction(ButtonSlot::Secondary, std::move(a));
    }

    std::shared_ptr<Engine::Texture> previewTexture;
    KVTCropTransformation portrait;
    KVTCropTransformation landscape;
};

}  // namespace KVT::UI
