/*
 * Shows a timed loading notice with animated dots. Show builds it, initialises it, hands it to the
 * UI manager and starts the countdown; DoUpdate drives the dots of the displayed layout;
 * ViewWasDismissed runs the stored action and destroys the object. The controller must not be used
 * after that last step.
 */
#include "services/cloud/KVTQVCloudSaveLoadingController.h"

#include <exception>
#include <string>
#include <utility>

#include "foundations/logging/KVTLogger.h"
#include "foundations/timers/KVTTimerManager.h"
#include "ui/controls/KVTControllerTemplates.h"
#include "ui/controls/KVTUIControlsHost.h"

namespace KVT::UI {

void KVTQVCloudSaveLoadingElements::DescribeFields(
    Engine::FieldTable<KVTQVCloudSaveLoadingElements>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    t.Field("animatedText", &KVTQVCloudSaveLoadingElements::animatedText);
}

void KVTQVCloudSaveLoadingElements::Init() {
    dotCounter = 0;
    timePassedSinceAnimationUpdate = 0.0f;
    if (auto* label = animatedText.Get())
        label->SetText(KVTUIControlsHost::Text(KVTQVCloudSaveLoadingController::DESCRIPTION_KEY));
}

void KVTQVCloudSaveLoadingElements::Animate(float deltaGameTime) {
    timePassedSinceAnimationUpdate += deltaGameTime;
    // The step needs more than half a second and then counts from zero again: with frames of 0.25
    // s it comes on the third, at 0.75 s.
    if (timePassedSinceAnimationUpdate <= SECONDS_PER_DOT) return;
    // Seven states in turn: 0 to 6 dots, and after 6 back to 0.
    dotCounter = dotCounter + 1 > MAX_DOTS ? 0 : dotCounter + 1;
    timePassedSinceAnimationUpdate = 0.0f;
    if (auto* label = animatedText.Get())
        label->SetText(KVTUIControlsHost::Text(KVTQVCloudSaveLoadingController::DESCRIPTION_KEY) +
                       std::string(static_cast<std::size_t>(dotCounter), '.'));
}

KVTQVCloudSaveLoadingController* KVTQVCloudSaveLoadingController::Show(
    KVTUIManagerBaseCore& manager, Engine::World& world, const std::string& templatePath,
    std::function<void()> action) {
    auto* notice = InstantiateControllerFromTemplate<KVTQVCloudSaveLoadingController>(
        manager, world, templatePath);
    if (!notice) return nullptr;
    // Done before showing, so the text and the action are in place when the view appears.
    notice->Init(std::move(action));
    manager.ShowView(notice);
    if (auto* timers = Timer::KVTTimerManager::instance()) {
        // The notice may be dismissed and destroyed before the countdown ends; the handle then
        // gives null and nothing is dismissed. The UI manager is captured by reference and must
        // outlive the timer.
        Engine::Handle<KVTQVCloudSaveLoadingController> handle(notice);
        timers->StartCountdownTimer(SECONDS_SHOWN, [&manager, handle](Timer::KVTTimerBase&) {
            if (auto* shown = handle.Get()) manager.DismissView(shown);
        });
    }
    return notice;
}

void KVTQVCloudSaveLoadingController::DescribeFields(
    Engine::FieldTable<KVTQVCloudSaveLoadingController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTQVCloudSaveLoadingElements>>());
    t.Field("bgDim", &KVTQVCloudSaveLoadingController::bgDim);
}

void KVTQVCloudSaveLoadingController::Init(std::function<void()> action) {
    onViewDismissed = std::move(action);
    // Every layout is prepared, since a different one may be displayed later.
    for (auto* e : instancedLayouts) e->Init();
}

void KVTQVCloudSaveLoadingController::DoUpdate(Common::KVTTimeVals timeVals) {
    if (currentlyDisplayedElement) currentlyDisplayedElement->Animate(timeVals.deltaGameTime());
}

void KVTQVCloudSaveLoadingController::ViewWasDismissed() {
    // Taken out of the member before the call, so a nested dismissal finds no action to run again.
    auto action = std::move(onViewDismissed);
    onViewDismissed = nullptr;
    if (action) {
        // An exception is logged here so that the dimmer is still cleared and the object
        // destroyed.
        try {
            action();
        } catch (const std::exception& e) {
            Common::KVTLogger::LogException(e);
        }
    }
    if (auto* dim = bgDim.Get()) dim->Clear(false);
    GetWorld().Destroy(GetObject());
}

// Null while no layout is displayed.
const KVTPresentationParams* KVTQVCloudSaveLoadingController::GetPresentationParams() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams() : nullptr;
}

Engine::Object* KVTQVCloudSaveLoadingController::GetPresentationTarget() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationTarget() : nullptr;
}

}  // namespace KVT::UI
