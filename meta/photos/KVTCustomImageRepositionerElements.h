#pragma once
// One layout of the repositioner: the picture full screen (KVTCustomImageView)
// that the person moves with one finger, zooms with two and turns in quarter
// turns; in card-back mode a card-back frame shows what is kept, and done
// converts the framing from the screen to that frame. A first-use hint lies
// over the picture until the first touch or turn.
//
// Zoom limits: 0.01 to 2.5 times the best fit of the starting size on each
// axis. Pan limits: the working scale on each axis when the picture is
// turned a quarter, else scale x 0.5 + 0.5.
//
// Data fields: those of the multi-layout element, "customImage",
// "customCardBackFrame" (an Image), "ftueView" (a CanvasGroup),
// "safeAreaContainer", "cancelButton", "doneButton", "rotateButton".
#include <array>
#include <functional>
#include <memory>

#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "meta/photos/KVTCustomImageView.h"
#include "meta/photos/KVTImagePickerRecords.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"

namespace KVT::Photos {

enum class RepositionerType : int { Background = 0, CardBack = 1 };

class KVTCustomImageRepositionerElements : public UI::KVTMultiLayoutElementBase {
public:
    using Transformation = KVTImagePickerCropTransformation;
    using OnDoneCB = std::function<void(const Transformation&)>;
    static constexpr float HINT_FADE_DURATION = 0.25f;

    static void DescribeFields(Engine::FieldTable<KVTCustomImageRepositionerElements>& t);

    void Configure(RepositionerType mode, Engine::Vector2 startingSize,
                   std::shared_ptr<const Engine::Texture> previewImage, bool showHint,
                   const Transformation& initial, const Transformation& working, OnDoneCB argOnDone,
                   std::function<void()> argOnCancel);
    void SetCachedScreenDimensions(Engine::Vector2 size);
    void ClearCallbacks() {
        onDone = nullptr;
        onCancel = nullptr;
    }
    bool DoesNeedOffestBecauseOfRotation() const;
    // Fits the safe-area container again (a layout change).
    void FitSafeArea();
    void ClearPicture();

    // The person's gestures and buttons.
    void OnScale(float amount);
    void OnPan(Engine::Vector2 delta);
    void OnRotatePressed();
    void OnDonePressed();
    void OnCancelPressed();
    void DismissFTUEView();

    const float MIN_SCALE_FACTOR = 0.01f;
    const float MAX_SCALE_FACTOR = 2.5f;
    Engine::Handle<KVTCustomImageView> customImage;
    Engine::Handle<Engine::UI::Image> customCardBackFrame;
    Engine::Handle<Engine::UI::CanvasGroup> ftueView;
    Engine::Handle<Engine::UI::RectTransform> safeAreaContainer;
    Engine::Handle<Engine::UI::Button> cancelButton, doneButton, rotateButton;
    OnDoneCB onDone;
    std::function<void()> onCancel;
    Engine::Vector2 cachedScreenDimension;
    Engine::Vector2 rotationScaleFactor{1, 1};
    Engine::Vector2 minMaxPan;
    std::array<float, 4> minMaxScaling{};
    Transformation startingTransformation;
    Transformation workingTransformation;
    bool hasDismissedFTUEView = false;
    RepositionerType repositionerMode = RepositionerType::Background;

protected:
    void OnEnabled() override;

private:
    int WholeRotation() const;
    bool QuarterTurned() const;
    void CalculatePanLimits();
    void UpdateMaterial();

    bool bound_ = false;
};

}  // namespace KVT::Photos
