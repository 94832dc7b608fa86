/*
 * Runs a two-step toolbar tutorial over whichever layout element is currently displayed. Init
 * shows the toolbar with the first text, and taps on the element's touch area then drive the
 * sequence through _currentStep: the first tap swaps the text and hides the toolbar, the next
 * shows it again and dismisses the view. The controller holds the texts and the step, while the
 * element only holds the label, touch area and darkening image it is told to change.
 */
#include "ui/shell/widgets/toolbar/KVTToolbarFTUEController.h"

#include "engine/core/World.h"
#include "foundations/engine_bound/extensions/RectTransformExtensions.h"
#include "ui/framework/views/KVTUIManagerBase.h"
#include "ui/shell/widgets/KVTShellWidgetsHost.h"
#include "ui/shell/widgets/KVTWidgetAssets.h"

namespace KVT::UI {

namespace {
// A raw key of 0 means the text has no key and is written out as an empty name.
std::string KeyName(const Content::LocString& text) {
    Content::LocKey::Type type{};
    const std::int32_t raw = text.FirstKey(type);
    return raw != 0 ? Content::LocString::GetKeyName(raw) : std::string();
}
}  // namespace

void KVTToolbarFTUEElements::DescribeFields(Engine::FieldTable<KVTToolbarFTUEElements>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    using E = KVTToolbarFTUEElements;
    t.Field("instructionText", &E::instructionText)
        .Field("targetTouchArea", &E::targetTouchArea)
        .Field("darkeningArea", &E::darkeningArea);
}

void KVTToolbarFTUEElements::SetDisplayText(const std::string& text) {
    if (auto* label = instructionText.Get()) label->SetText(text);
}

// Old listeners are cleared first, so setting a callback again replaces the previous one and a tap
// does not advance twice.
void KVTToolbarFTUEElements::SetAdvanceAreaCallback(std::function<void()> callback) {
    auto* button = targetTouchArea.Get();
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(callback));
}

void KVTToolbarFTUEController::DescribeFields(Engine::FieldTable<KVTToolbarFTUEController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTToolbarFTUEElements>>());
    using C = KVTToolbarFTUEController;
    // The texts are exposed to field data as key names; the getter and setter convert between a
    // name and the LocString held in memory.
    t.Property(
         "textStage1", [](const C& c) { return KeyName(c.textStage1); },
         [](C& c, const std::string& name) { c.textStage1 = LocStringFromName(name); })
        .Property(
            "textStage2", [](const C& c) { return KeyName(c.textStage2); },
            [](C& c, const std::string& name) { c.textStage2 = LocStringFromName(name); });
}

void KVTToolbarFTUEController::Init(const KVTLayout& currentLayout,
                                    const KVTLayout& supportedLayouts) {
    // The base Init comes first because the text and tap callback below go to
    // currentlyDisplayedElement, and both are skipped while that is null.
    KVTMultiLayoutUI::Init(currentLayout, supportedLayouts);
    KVTShellWidgetsHost::SetToolbarShowing(true, {});
    ShowText(textStage1);
    if (currentlyDisplayedElement)
        currentlyDisplayedElement->SetAdvanceAreaCallback([this] { HandleTargetAreaTapped(); });
}

void KVTToolbarFTUEController::ShowText(const Content::LocString& text) {
    if (currentlyDisplayedElement) currentlyDisplayedElement->SetDisplayText(text.Get());
}

// Ends the tutorial instead of switching layouts: Init wired the tap callback only to the element
// displayed at that time.
void KVTToolbarFTUEController::HandleScreenSizeChanged(const KVTLayout& /*currentLayout*/) {
    Dismiss();
}

// Changes only the vertical size; does nothing if the element, its image or the image's rect is
// absent.
void KVTToolbarFTUEController::SetScreenDarkeningHeight(float y) {
    auto* image =
        currentlyDisplayedElement ? currentlyDisplayedElement->darkeningArea.Get() : nullptr;
    if (auto* rect = image ? Engine::UI::RectTransform::Of(image->GetObject()) : nullptr)
        Extensions::SetSizeDeltaY(*rect, y);
}

// advanceCallback runs on both taps, after the step's own changes, so it sees the toolbar state
// already requested.
void KVTToolbarFTUEController::HandleTargetAreaTapped() {
    if (_currentStep == TutorialSteps::Stage1) {
        ShowText(textStage2);
        KVTShellWidgetsHost::SetToolbarShowing(false, {});
        _currentStep = TutorialSteps::Stage2;
    } else {
        KVTShellWidgetsHost::SetToolbarShowing(true, {});
        Dismiss();
    }
    // Copied: the callback may replace itself.
    if (auto callback = advanceCallback) callback();
}

void KVTToolbarFTUEController::Dismiss() {
    if (auto* stack = KVTShellWidgetsHost::ViewStack())
        stack->DismissView(this, nullptr, {}, true, true, true);
}

// Dismissal ends this object's life, so a dismissed controller cannot be presented again.
void KVTToolbarFTUEController::ViewWasDismissed() {
    GetWorld().Destroy(GetObject());
}

const KVTPresentationParams* KVTToolbarFTUEController::GetPresentationParams() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams() : nullptr;
}

Engine::Object* KVTToolbarFTUEController::GetPresentationTarget() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationTarget() : nullptr;
}

}  // namespace KVT::UI
