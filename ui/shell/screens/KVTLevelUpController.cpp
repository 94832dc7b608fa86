/*
 * Fills in the level-up view and runs its done action once. Init hooks the continue button of each
 * instanced layout to Confirm, and SetData then writes the same texts into all of them, so
 * whichever layout is displayed shows the same content. SetData must follow Init, because it
 * reaches only the layouts that exist when it is called.
 */
#include "ui/shell/screens/KVTLevelUpController.h"

#include <utility>

#include "engine/core/World.h"
#include "ui/controls/KVTUIControlsHost.h"

namespace KVT::UI {

void KVTLevelUpElements::DescribeFields(Engine::FieldTable<KVTLevelUpElements>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    t.Field("levelText", &KVTLevelUpElements::levelText)
        .Field("rewardText", &KVTLevelUpElements::rewardText)
        .Field("continueButton", &KVTLevelUpElements::continueButton);
}

void KVTLevelUpController::DescribeFields(Engine::FieldTable<KVTLevelUpController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTLevelUpElements>>());
    t.Field("bgDim", &KVTLevelUpController::bgDim);
}

void KVTLevelUpController::Init(const KVTLayout& currentLayout, const KVTLayout& supportedLayouts) {
    KVTMultiLayoutUI::Init(currentLayout, supportedLayouts);
    // The listener resolves this handle at each click, so a click does nothing once the handle no
    // longer resolves.
    Engine::Handle<KVTLevelUpController> self(this);
    for (KVTLevelUpElements* e : instancedLayouts)
        if (auto* button = e->continueButton.Get())
            button->onClick.AddListener([self] {
                if (auto* c = self.Get()) c->Confirm();
            });
}

void KVTLevelUpController::SetData(int newLevel, const std::string& rewardText,
                                   std::function<void()> onDone) {
    std::string levelLine = KVTUIControlsHost::Text("YOUVE_REACHED_LEVEL_X");
    // Only the first placeholder is replaced, its three characters giving way to the number:
    // "Level {0}!" with 12 becomes "Level 12!". A text without it is shown unchanged.
    if (auto at = levelLine.find("{0}"); at != std::string::npos)
        levelLine.replace(at, 3, std::to_string(newLevel));
    for (KVTLevelUpElements* e : instancedLayouts) {
        if (auto* label = e->levelText.Get()) label->SetText(levelLine);
        if (auto* label = e->rewardText.Get()) {
            label->SetText(rewardText);
            // An empty reward hides the label; a later call with a text shows it again.
            label->GetObject().SetActive(!rewardText.empty());
        }
        if (auto* button = e->continueButton.Get())
            if (auto* label = button->label.Get())
                label->SetText(KVTUIControlsHost::Text("CONTINUE"));
    }
    done = std::move(onDone);
}

// The action is taken out of the member before it runs, so one that calls SetData again keeps the
// new action it sets.
void KVTLevelUpController::Confirm() {
    // A second tap while the view leaves does not confirm twice.
    if (auto action = std::exchange(done, nullptr)) action();
}

void KVTLevelUpController::ViewWasDismissed() {
    GetWorld().Destroy(GetObject());
}

const KVTPresentationParams* KVTLevelUpController::GetPresentationParams() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams() : nullptr;
}

Engine::Object* KVTLevelUpController::GetPresentationTarget() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationTarget() : nullptr;
}

}  // namespace KVT::UI
