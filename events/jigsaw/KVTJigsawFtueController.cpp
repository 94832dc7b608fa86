/*
 * Fades an overlay in, waits for one tap, fades it out and then dismisses the view. The controller
 * gives each layout the sound hook and a dismiss step, then advances the fades with real time on
 * each update, while the layouts keep their own fade state. The tap listener is added only once
 * the fade-in has ended, so earlier taps do nothing. The dismiss steps share one flag, so the
 * first layout to finish fading out dismisses the view and later ones do nothing.
 */
#include "events/jigsaw/KVTJigsawFtueController.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "events/framework/KVTEventTexts.h"

namespace KVT::Events::Jigsaw {

void KVTJigsawFtueElements::DescribeFields(Engine::FieldTable<KVTJigsawFtueElements>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    t.Field("ftueScreen", &KVTJigsawFtueElements::ftueScreen)
        .Field("localizedLabels", &KVTJigsawFtueElements::localizedLabels);
}

void KVTJigsawFtueElements::OnCreated() {
    KVTMultiLayoutElementBase::OnCreated();
    // Their template text is the key of the text they show.
    for (auto& h : localizedLabels)
        if (auto* label = h.Get()) label->SetText(KVTEventTexts::Get(label->GetText()));
}

bool KVTJigsawFtueElements::CanBeTapped() {
    auto* screen = ftueScreen.Get();
    // The canvas group is looked up on first need and kept; the fades rely on this check before
    // they dereference it.
    if (screen && !ftueCanvasGroup.Get())
        ftueCanvasGroup = screen->GetObject().Find<Engine::UI::CanvasGroup>();
    return screen && ftueCanvasGroup.Get();
}

void KVTJigsawFtueElements::ShowPuzzleEventFTUE(std::function<void()> dismissStep) {
    onDismiss = std::move(dismissStep);
    if (!CanBeTapped()) return;
    ftueCanvasGroup->SetAlpha(0);
    fade_ = Fade::In;
    elapsed_ = 0;
}

void KVTJigsawFtueElements::OnFTUEPressed() {
    // One tap: a second one does nothing.
    if (pressed_ || !listening_) return;
    pressed_ = true;
    if (playSound) playSound("jigsawFTUEClose");
    fade_ = Fade::Out;
    elapsed_ = 0;
}

void KVTJigsawFtueElements::DoUpdate(float seconds) {
    if (fade_ == Fade::None || !CanBeTapped()) return;
    elapsed_ += seconds;
    // The clamp makes a long frame end exactly at 1. A quarter of the way through, alpha is 0.25
    // fading in and 0.75 fading out.
    const float p = std::clamp(elapsed_ / FADE_DURATION, 0.0f, 1.0f);
    ftueCanvasGroup->SetAlpha(fade_ == Fade::In ? p : 1 - p);
    if (p < 1) return;
    if (fade_ == Fade::In) {
        fade_ = Fade::None;
        if (!listening_) {
            listening_ = true;
            ftueScreen->onClick.AddListener([this] { OnFTUEPressed(); });
        }
    } else {
        fade_ = Fade::None;
        // Moved out before the call, so it runs once even if dismissal leads back here.
        if (auto d = std::exchange(onDismiss, nullptr)) d();
    }
}

void KVTJigsawFtueController::DescribeFields(Engine::FieldTable<KVTJigsawFtueController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTJigsawFtueElements>>());
}

void KVTJigsawFtueController::ViewWasShown() {
    // Every layout fades on its own; the overlay is dismissed once.
    dismissRequested_ = false;
    ForEachLayout([this](KVTJigsawFtueElements& e) {
        e.playSound = playSound;
        e.ShowPuzzleEventFTUE([this] {
            if (!std::exchange(dismissRequested_, true)) DismissView();
        });
    });
}

void KVTJigsawFtueController::DoUpdate(Common::KVTTimeVals timeVals) {
    ForEachLayout([&](KVTJigsawFtueElements& e) { e.DoUpdate(timeVals.deltaRealTime()); });
}

bool KVTJigsawFtueController::HandleBackButtonPressed() {
    auto* shown = currentlyDisplayedElement;
    // A tappable layout must be closed by its tap, so back is refused. With no layout, or one
    // without its screen or canvas group, no tap could close the overlay, so back dismisses it.
    if (shown && shown->CanBeTapped()) return false;
    DismissView();
    return true;
}

void KVTJigsawFtueController::ViewWasDismissed() {
    if (auto callback = std::exchange(onFTUEDismissed, nullptr)) callback();
    GetWorld().Destroy(GetObject());
}

const KVT::UI::KVTPresentationParams* KVTJigsawFtueController::GetPresentationParams() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams() : nullptr;
}

Engine::Object* KVTJigsawFtueController::GetPresentationTarget() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationTarget() : nullptr;
}

}  // namespace KVT::Events::Jigsaw
