/*
 * Turns gestures and button presses into changes of one working transformation (scale, offset,
 * rotation) and redraws the picture after each change. Scales are stored as the material needs
 * them, so at a quarter turn they carry rotationScaleFactor; code that compares them with unturned
 * values divides it out first and multiplies it back. The pan limits depend on scale and rotation
 * and are recomputed whenever either changes. Done and cancel clear both callbacks before calling
 * the one they copied, so a layout answers once per Configure.
 */
#include "meta/photos/KVTCustomImageRepositionerElements.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "foundations/engine_bound/extensions/KVTUtilScreenUI.h"
#include "foundations/logging/KVTLogger.h"
#include "meta/photos/KVTImagePickerCrop.h"
#include "ui/framework/tween/KVTFloatTweeners.h"

namespace KVT::Photos {

void KVTCustomImageRepositionerElements::DescribeFields(
    Engine::FieldTable<KVTCustomImageRepositionerElements>& t) {
    using E = KVTCustomImageRepositionerElements;
    UI::KVTMultiLayoutElementBase::DescribeFields(t.As<UI::KVTMultiLayoutElementBase>());
    t.Field("customImage", &E::customImage)
        .Field("customCardBackFrame", &E::customCardBackFrame)
        .Field("ftueView", &E::ftueView)
        .Field("safeAreaContainer", &E::safeAreaContainer)
        .Field("cancelButton", &E::cancelButton)
        .Field("doneButton", &E::doneButton)
        .Field("rotateButton", &E::rotateButton);
}

void KVTCustomImageRepositionerElements::Configure(
    RepositionerType mode, Engine::Vector2 startingSize,
    std::shared_ptr<const Engine::Texture> previewImage, bool showHint,
    const Transformation& initial, const Transformation& working, OnDoneCB argOnDone,
    std::function<void()> argOnCancel) {
    if (auto* hint = ftueView.Get()) {
        if (showHint) {
            // An earlier fade may have left the hint at alpha 0, so it is made opaque before it is
            // shown.
            hint->SetAlpha(1);
            hint->GetObject().SetActive(true);
        } else {
            hint->GetObject().SetActive(false);
        }
    }
    // A hint that is not wanted counts as dismissed, which makes DismissFTUEView return at once.
    hasDismissedFTUEView = !showHint;
    FitSafeArea();
    SetCachedScreenDimensions(startingSize);
    repositionerMode = mode;
    if (auto* frame = customCardBackFrame.Get())
        frame->GetObject().SetActive(mode == RepositionerType::CardBack);
    startingTransformation = initial;
    workingTransformation = working;
    const Engine::Vector2 imageSize =
        previewImage ? Engine::Vector2{static_cast<float>(previewImage->Width()),
                                       static_cast<float>(previewImage->Height())}
                     : Engine::Vector2{};
    // Zoom limits come from the best fit, not from the working scale, so reopening an already
    // zoomed picture does not widen them. The array holds min x, min y, max x, max y: a fit of (1,
    // 0.5) gives 0.01, 0.005, 2.5, 1.25.
    const Engine::Vector2 fit = GetBestFitCropTransformation(startingSize, imageSize).scale;
    minMaxScaling = {fit.x * MIN_SCALE_FACTOR, fit.y * MIN_SCALE_FACTOR, fit.x * MAX_SCALE_FACTOR,
                     fit.y * MAX_SCALE_FACTOR};
    // Reads the scale and rotation of workingTransformation, so it must follow the assignment
    // above.
    CalculatePanLimits();
    if (auto* view = customImage.Get()) {
        // The framing is in the material before the picture arrives, so the picture does not start
        // out with an old one.
        UpdateCropperMaterialProperties(view->cropMaterial(), workingTransformation);
        view->SetPicture(std::move(previewImage));
    }
    onDone = std::move(argOnDone);
    onCancel = std::move(argOnCancel);
}

void KVTCustomImageRepositionerElements::SetCachedScreenDimensions(Engine::Vector2 size) {
    cachedScreenDimension = size;
    // A zero side would divide by zero: the factor stays neutral (logged).
    if (size.x > 0 && size.y > 0) {
        // The two factors are reciprocals: 1000 x 2000 gives (0.5, 2). Multiplying by them enters
        // a quarter turn and dividing leaves it.
        rotationScaleFactor = {size.x / size.y, size.y / size.x};
    } else {
        Common::KVTLogger::LogWarning("Custom image repositioner: an empty starting size");
        rotationScaleFactor = {1, 1};
    }
}

// Rounds instead of truncating, so a float angle slightly under 90 still counts as 90.
int KVTCustomImageRepositionerElements::WholeRotation() const {
    return static_cast<int>(std::lround(workingTransformation.rotation));
}

bool KVTCustomImageRepositionerElements::QuarterTurned() const {
    // The remainder of a negative angle is negative in C++, so 360 is added: -90 becomes 270 and
    // counts as a quarter turn.
    const int r = ((WholeRotation() % 360) + 360) % 360;
    return r == 90 || r == 270;
}

bool KVTCustomImageRepositionerElements::DoesNeedOffestBecauseOfRotation() const {
    return QuarterTurned();
}

// A scale of (1, 0.5) allows offsets up to (1, 0.75) unturned and (1, 0.5) at a quarter turn. Only
// the limits are set here; the offset is clamped in OnPan.
void KVTCustomImageRepositionerElements::CalculatePanLimits() {
    const Engine::Vector2 s = workingTransformation.scale;
    minMaxPan = QuarterTurned() ? s : Engine::Vector2{s.x * 0.5f + 0.5f, s.y * 0.5f + 0.5f};
}

void KVTCustomImageRepositionerElements::UpdateMaterial() {
    if (auto* view = customImage.Get()) {
        UpdateCropperMaterialProperties(view->cropMaterial(), workingTransformation);
        view->Refresh();
    }
}

void KVTCustomImageRepositionerElements::FitSafeArea() {
    if (auto* rect = safeAreaContainer.Get())
        Common::KVTUtil::UpdateFullscreenRectTransformToSafeAreaSize(*rect);
}

void KVTCustomImageRepositionerElements::ClearPicture() {
    if (auto* view = customImage.Get()) view->Clear();
}

// The amount is a fraction of the starting scale added to the current one, so equal gestures give
// equal steps at any zoom. With factor (0.5, 2), a turned scale of (0.5, 2) is first taken back to
// (1, 1). An amount of 0.1 on a starting scale of (1, 1) makes it (1.1, 1.1), stored as (0.55,
// 2.2).
void KVTCustomImageRepositionerElements::OnScale(float amount) {
    const bool turned = QuarterTurned();
    Engine::Vector2 s = workingTransformation.scale;
    if (turned) s = {s.x / rotationScaleFactor.x, s.y / rotationScaleFactor.y};
    s.x += startingTransformation.scale.x * amount;
    s.y += startingTransformation.scale.y * amount;
    // std::clamp is undefined when its upper bound is below its lower one; std::max keeps the
    // bounds in order.
    s.x = std::clamp(s.x, minMaxScaling[0], std::max(minMaxScaling[0], minMaxScaling[2]));
    s.y = std::clamp(s.y, minMaxScaling[1], std::max(minMaxScaling[1], minMaxScaling[3]));
    if (turned) s = {s.x * rotationScaleFactor.x, s.y * rotationScaleFactor.y};
    workingTransformation.scale = s;
    CalculatePanLimits();
    UpdateMaterial();
}

void KVTCustomImageRepositionerElements::OnPan(Engine::Vector2 delta) {
    Engine::Vector2& o = workingTransformation.offset;
    // The delta is subtracted, so the offset runs against the drag. With a limit of 1, an offset
    // of 0.9 and a delta of -0.3 give 1.2, which is held at 1.
    o.x = std::clamp(o.x - delta.x, -minMaxPan.x, minMaxPan.x);
    o.y = std::clamp(o.y - delta.y, -minMaxPan.y, minMaxPan.y);
    UpdateMaterial();
}

void KVTCustomImageRepositionerElements::OnRotatePressed() {
    DismissFTUEView();
    // Wraps after a full circle: 270 + 90 gives 0. The new angle must be stored before the scale
    // is changed, because QuarterTurned below reads it.
    workingTransformation.rotation = static_cast<float>((WholeRotation() + 90) % 360);
    Engine::Vector2& s = workingTransformation.scale;
    // The new angle decides the direction. With factor (0.5, 2), a scale of (1, 1) becomes (0.5,
    // 2) on turning from 0 to 90 and returns to (1, 1) at 180.
    if (QuarterTurned())
        s = {s.x * rotationScaleFactor.x, s.y * rotationScaleFactor.y};
    else
        s = {s.x / rotationScaleFactor.x, s.y / rotationScaleFactor.y};
    CalculatePanLimits();
    UpdateMaterial();
}

void KVTCustomImageRepositionerElements::OnDonePressed() {
    if (onDone) {
        if (repositionerMode == RepositionerType::CardBack) {
            Engine::Vector2 frame;
            if (auto* image = customCardBackFrame.Get())
                if (auto* rect = Engine::UI::RectTransform::Of(image->GetObject()))
                    frame = rect->Size();
            // A frame without a size would be a zero divisor, so the framing is then handed on in
            // screen terms.
            if (frame.x > 0 && frame.y > 0) {
                // Screen 1000 x 2000 and frame 500 x 800 give a ratio of (2, 2.5): an unturned
                // scale of (1, 1) becomes (2, 2.5), and an offset of (0.1, 0.1) becomes (0.2,
                // 0.25).
                const Engine::Vector2 ratio{cachedScreenDimension.x / frame.x,
                                            cachedScreenDimension.y / frame.y};
                const bool turned = QuarterTurned();
                Engine::Vector2 s = workingTransformation.scale;
                // A quarter turn swaps one aspect correction for another: the screen's is divided
                // out here and the frame's is multiplied in after the ratio. In the same example a
                // turned (0.5, 2) goes to (1, 1), then (2, 2.5), then (1.25, 4).
                if (turned) s = {s.x / rotationScaleFactor.x, s.y / rotationScaleFactor.y};
                s = {ratio.x * s.x, ratio.y * s.y};
                if (turned) s = {s.x * frame.x / frame.y, s.y * frame.y / frame.x};
                // The conversion overwrites the working framing, so it must not run twice;
                // clearing onDone below keeps a second press out of this branch.
                workingTransformation.scale = s;
                workingTransformation.offset = {workingTransformation.offset.x * ratio.x,
                                                workingTransformation.offset.y * ratio.y};
            } else {
                Common::KVTLogger::LogWarning(
                    "Custom image repositioner: the card-back frame has no size");
            }
        }
        // Copied: the callback may end this screen.
        const OnDoneCB done = onDone;
        const Transformation result = workingTransformation;
        ClearCallbacks();
        done(result);
        return;
    }
    // Even with nobody to tell, done ends the job, so a later cancel press reports nothing either.
    ClearCallbacks();
}

void KVTCustomImageRepositionerElements::OnCancelPressed() {
    // Copied first, because ClearCallbacks empties the member.
    const auto cancel = onCancel;
    ClearCallbacks();
    if (cancel) cancel();
}

void KVTCustomImageRepositionerElements::DismissFTUEView() {
    if (hasDismissedFTUEView) return;
    // Set before the fade starts, so further touches during it do not start a second one.
    hasDismissedFTUEView = true;
    Engine::UI::CanvasGroup* hint = ftueView.Get();
    if (!hint) return;
    // The tween finishes later, when the hint may already be destroyed; the handle lets its end
    // callback notice that.
    Engine::Handle<Engine::UI::CanvasGroup> handle(hint);
    UI::KVTCanvasGroupAlphaTweener::GetPooledTween(1, 0, hint, HINT_FADE_DURATION, 0,
                                                   UI::KVTTweenerBase::TweenEasing::Linear,
                                                   [handle] {
                                                       if (auto* h = handle.Get())
                                                           h->GetObject().SetActive(false);
                                                   })
        ->Start();
}

void KVTCustomImageRepositionerElements::OnEnabled() {
    UI::KVTMultiLayoutElementBase::OnEnabled();
    // The bindings below are made once, on the first enabling. They go through a handle to the
    // current callbacks, so a later Configure needs no new binding.
    if (bound_) return;
    bound_ = true;
    Engine::Handle<KVTCustomImageRepositionerElements> self(this);
    const auto bind = [self](Engine::UI::Button* button,
                             void (KVTCustomImageRepositionerElements::*action)()) {
        if (!button) return;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self, action] {
            if (auto* e = self.Get()) (e->*action)();
        });
    };
    bind(rotateButton.Get(), &KVTCustomImageRepositionerElements::OnRotatePressed);
    bind(doneButton.Get(), &KVTCustomImageRepositionerElements::OnDonePressed);
    bind(cancelButton.Get(), &KVTCustomImageRepositionerElements::OnCancelPressed);
    // The view's third callback takes the hint away; OnScale and OnPan leave it alone, and
    // OnRotatePressed dismisses it itself.
    if (auto* view = customImage.Get())
        view->SetCallbacks(
            [self](float amount) {
                if (auto* e = self.Get()) e->OnScale(amount);
            },
            [self](Engine::Vector2 delta) {
                if (auto* e = self.Get()) e->OnPan(delta);
            },
            [self] {
                if (auto* e = self.Get()) e->DismissFTUEView();
            });
}

}  // namespace KVT::Photos
