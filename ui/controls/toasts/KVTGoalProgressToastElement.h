#pragma once
// The goal-progress toast: just above the bottom bar, scaled to the
// toolbar's width, showing the slot's number in the slot's colour or a
// premium mark for a premium goal.
//
// Data fields: those of KVTToastElement, "goalNumberLabel", "colorImages",
// "goalColors", "premiumGoalImage", "yOffsetFromToolbar".
// "goalColors" is the path of a KVTGoalColors data asset.
#include <vector>

#include "engine/core/Resources.h"
#include "ui/controls/toasts/KVTGoalColors.h"
#include "ui/controls/toasts/KVTGoalProgressToastConfig.h"
#include "ui/controls/toasts/KVTToastController.h"

namespace KVT::UI {

// The placement both goal toasts share: above the bottom bar at the
// toolbar's width.
void PlaceAboveToolbar(Engine::Object& element, float yOffsetFromToolbar);

class KVTGoalProgressToastElement : public KVTToastElement {
public:
    static void DescribeFields(Engine::FieldTable<KVTGoalProgressToastElement>& t);

    using KVTToastElement::ConfigToast;
    void ConfigToast(const KVTToastConfig& config) override;
    void SetToastText(const KVTToastConfig& config) override;
    void SetToastImage(const KVTToastConfig&) override {}
    virtual void SetToastGoalNumber(const KVTGoalProgressToastConfig& config);

    Engine::Handle<Engine::UI::Label> goalNumberLabel;
    std::vector<Engine::Handle<Engine::UI::Image>> colorImages;
    Engine::ResourceHandle<KVTGoalColors> goalColors;
    Engine::Handle<Engine::UI::Image> premiumGoalImage;
    float yOffsetFromToolbar = 40;
};

}  // namespace KVT::UI
