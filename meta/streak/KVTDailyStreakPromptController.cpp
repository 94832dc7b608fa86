/*
 * Fills the streak prompt's layouts with the same content and passes on its show and dismiss
 * events. Presentation queries are answered by the element currently displayed, or with null when
 * there is none.
 */
#include "meta/streak/KVTDailyStreakPromptController.h"

#include "engine/core/World.h"

namespace KVT::UI {

void KVTDailyStreakPromptController::Configure(
    const std::string& titleText, const std::string& mainText, const std::string& button1Text,
    const std::string& button2Text, std::int32_t streak, bool isGenericRule,
    std::function<void()> onEnableButtonPressed, std::function<void()> onCloseButtonPressed,
    std::function<void()> viewWasShown) {
    // The callbacks are passed without a move because this body can run for several layouts, and a
    // move would leave later ones without a handler.
    ForEachLayout([&](KVTDailyStreakPromptElements& e) {
        e.SetTitle(titleText);
        e.SetMainText(mainText);
        e.SetBadgeNumber(streak);
        e.SetEnableButton(button1Text, onEnableButtonPressed);
        e.SetCloseButton(button2Text, onCloseButtonPressed);
        e.SetUpPopUpVersion(isGenericRule);
    });
    onViewWasShown = std::move(viewWasShown);
}

void KVTDailyStreakPromptController::ViewWasShown() {
    // Calls a copy, so the callback may replace onViewWasShown or destroy this controller while it
    // runs.
    if (auto shown = onViewWasShown) shown();
}

void KVTDailyStreakPromptController::ViewWasDismissed() {
    GetWorld().Destroy(GetObject());
}

const KVTPresentationParams* KVTDailyStreakPromptController::GetPresentationParams() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams() : nullptr;
}

Engine::Object* KVTDailyStreakPromptController::GetPresentationTarget() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationTarget() : nullptr;
}

}  // namespace KVT::UI
