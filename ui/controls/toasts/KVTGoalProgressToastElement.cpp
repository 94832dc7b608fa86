/*
 * Fills in and places the goal-progress toast. Configuring runs in a fixed order: the slot's
 * number, colour and premium mark first, then the base class's set-up, and last the placement
 * above the bottom bar. The placement asks the toast host and the UI manager for sizes and does
 * without whichever is absent.
 */
#include "ui/controls/toasts/KVTGoalProgressToastElement.h"

#include <algorithm>
#include <string>

#include "ui/controls/KVTUIControlsHost.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::UI {

// The y position assumes an origin at the canvas centre, so half the height is taken off: with a
// canvas 1920 high, a bar of 200 and an offset of 40, y is 200 - 960 + 40 = -720.
void PlaceAboveToolbar(Engine::Object& element, float yOffsetFromToolbar) {
    auto* host = KVTGoalToastHost::instance();
    auto* rect = Engine::UI::RectTransform::Of(element);
    auto& t = element.GetTransform();
    const float width = rect ? rect->Size().x : 0.0f;
    // The width check prevents a division by zero; the scale is then left alone. A toolbar 900
    // wide and a toast 600 wide give a scale of 1.5.
    if (host && host->toolbarWidth && width > 0) {
        const float s = host->toolbarWidth() / width;
        t.SetLocalScale({s, s, 1});
    }
    const float bottomBar = host && host->bottomBarHeight ? host->bottomBarHeight() : 0.0f;
    KVTUIManagerBaseCore* ui = KVTUIControlsHost::UIManager();
    const float canvasHeight = ui ? ui->GetCanvasSize().y : 0.0f;
    const Engine::Vector3 p = t.LocalPosition();
    t.SetLocalPosition({p.x, bottomBar - canvasHeight / 2 + yOffsetFromToolbar, p.z});
}

void KVTGoalProgressToastElement::DescribeFields(
    Engine::FieldTable<KVTGoalProgressToastElement>& t) {
    using E = KVTGoalProgressToastElement;
    auto base = t.As<KVTToastElement>();
    KVTToastElement::DescribeFields(base);
    t.Field("goalNumberLabel", &E::goalNumberLabel)
        .Field("colorImages", &E::colorImages)
        .Field("goalColors", &E::goalColors)
        .Field("premiumGoalImage", &E::premiumGoalImage)
        .Field("yOffsetFromToolbar", &E::yOffsetFromToolbar);
}

void KVTGoalProgressToastElement::ConfigToast(const KVTToastConfig& config) {
    // A config of another kind leaves the number, colours and premium mark as they were.
    if (auto* goal = dynamic_cast<const KVTGoalProgressToastConfig*>(&config))
        SetToastGoalNumber(*goal);
    KVTToastElement::ConfigToast(config, false);
    PlaceAboveToolbar(GetObject(), yOffsetFromToolbar);
}

void KVTGoalProgressToastElement::SetToastText(const KVTToastConfig& config) {
    if (auto* label = toastLabel.Get()) label->SetText(config.text);
}

void KVTGoalProgressToastElement::SetToastGoalNumber(const KVTGoalProgressToastConfig& config) {
    const int n = std::clamp(config.goalNumber, 1, 4);
    if (auto* label = goalNumberLabel.Get()) label->SetText(std::to_string(n));
    if (goalColors) {
        for (auto& image : colorImages)
            if (auto* i = image.Get()) i->SetColor(goalColors->ColorOfGoalNumber(n));
    }
    // The premium gem icons are always shown in this game.
    if (auto* premium = premiumGoalImage.Get()) {
        // The premium image and the number label exclude each other. Both are set each time, so a
        // reused element drops the previous goal's look.
        premium->GetObject().SetActive(config.isPremiumGoal);
        if (auto* label = goalNumberLabel.Get())
            label->GetObject().SetActive(!config.isPremiumGoal);
    }
}

}  // namespace KVT::UI
