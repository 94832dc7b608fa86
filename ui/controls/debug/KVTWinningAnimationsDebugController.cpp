/*
 * Binds one set of debug controls to every layout of a screen. The elements class covers a single
 * layout and turns a button type into that layout's button; the controller repeats each setter
 * over the layouts, so text, progress and actions are in place whichever one is displayed. Input
 * goes the other way: a click runs the actions installed on that one button, and a back press
 * becomes a click on the displayed layout's Exit button.
 */
#include "ui/controls/debug/KVTWinningAnimationsDebugController.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace KVT::UI {

void KVTWinningAnimationsDebugElements::DescribeFields(
    Engine::FieldTable<KVTWinningAnimationsDebugElements>& t) {
    using E = KVTWinningAnimationsDebugElements;
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    t.Field("exitButton", &E::exitButton)
        .Field("previousButton", &E::previousButton)
        .Field("playStopButton", &E::playStopButton)
        .Field("nextButton", &E::nextButton)
        .Field("saveButton", &E::saveButton)
        .Field("timeLimitButton", &E::timeLimitButton)
        .Field("nameLabel", &E::nameLabel)
        .Field("progressFill", &E::progressFill);
}

// The one place that ties a type to a handle. A new ButtonType needs a case here, or it ends in
// the null below and the setters quietly skip it.
Engine::UI::Button* KVTWinningAnimationsDebugElements::GetButtonByType(ButtonType type) const {
    switch (type) {
        case ButtonType::Exit:
            return exitButton.Get();
        case ButtonType::Previous:
            return previousButton.Get();
        case ButtonType::PlayStop:
            return playStopButton.Get();
        case ButtonType::Next:
            return nextButton.Get();
        case ButtonType::Save:
            return saveButton.Get();
        case ButtonType::TimeLimit:
            return timeLimitButton.Get();
    }
    return nullptr;
}

// Actions add up: installing a second one for the same type keeps the first, so a click then runs
// both. An empty function is ignored.
void KVTWinningAnimationsDebugElements::SetButtonAction(ButtonType type,
                                                        std::function<void()> action) {
    if (auto* button = GetButtonByType(type); button && action)
        button->onClick.AddListener(std::move(action));
}

void KVTWinningAnimationsDebugElements::SetButtonText(ButtonType type, const std::string& text) {
    auto* button = GetButtonByType(type);
    if (!button) return;
    if (auto* label = button->GetObject().FindInChildren<Engine::UI::Label>(true))
        label->SetText(text);
}

void KVTWinningAnimationsDebugElements::InvokeButtonAction(ButtonType type) {
    if (auto* button = GetButtonByType(type)) button->onClick.Invoke();
}

void KVTWinningAnimationsDebugElements::SetAnimationName(const std::string& name) {
    if (auto* label = nameLabel.Get()) label->SetText(name);
}

void KVTWinningAnimationsDebugElements::SetAnimationProgress(float progress) {
    // A caller's ratio may overshoot: 1.2 fills the bar completely and -0.1 empties it.
    if (auto* fill = progressFill.Get()) fill->SetFillAmount(std::clamp(progress, 0.0f, 1.0f));
}

void KVTWinningAnimationsDebugController::DescribeFields(
    Engine::FieldTable<KVTWinningAnimationsDebugController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTWinningAnimationsDebugElements>>());
}

void KVTWinningAnimationsDebugController::RegisterTypes(Engine::World& world) {
    auto& registry = world.Registry();
    registry.Register<KVTWinningAnimationsDebugElements>("KVTWinningAnimationsDebugElements");
    registry.Register<KVTWinningAnimationsDebugController>("KVTWinningAnimationsDebugController");
}

void KVTWinningAnimationsDebugController::SetButtonAction(ButtonType type,
                                                          std::function<void()> action) {
    // The action is copied, not moved: every layout's button needs its own, and a move would leave
    // nothing for the second layout.
    ForEachLayout([&](KVTWinningAnimationsDebugElements& e) { e.SetButtonAction(type, action); });
}

void KVTWinningAnimationsDebugController::SetButtonText(ButtonType type, const std::string& text) {
    ForEachLayout([&](KVTWinningAnimationsDebugElements& e) { e.SetButtonText(type, text); });
}

void KVTWinningAnimationsDebugController::SetAnimationName(const std::string& name) {
    ForEachLayout([&](KVTWinningAnimationsDebugElements& e) { e.SetAnimationName(name); });
}

void KVTWinningAnimationsDebugController::SetAnimationProgress(float progress) {
    ForEachLayout([&](KVTWinningAnimationsDebugElements& e) { e.SetAnimationProgress(progress); });
}

// Returns true even when no layout is displayed and nothing was clicked. Going through the click
// runs the same actions as tapping Exit.
bool KVTWinningAnimationsDebugController::HandleBackButtonPressed() {
    if (currentlyDisplayedElement) currentlyDisplayedElement->InvokeButtonAction(ButtonType::Exit);
    return true;
}

}  // namespace KVT::UI
