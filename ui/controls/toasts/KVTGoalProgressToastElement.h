#pragma once
// The goal-progress toast: just above the bottom bar, scaled to the
// toolbar's width, showing the slot's number in the slot's colour or a
// premium mark for a premium goal.
//
// Data fields: those of KVTToastElement, "goalNumberLabel", "colorImages",
// "goalColors", "premiumGoalImage", "yOffsetFromToolbar".
// Colours data fields: "goal1Color" to "goal4Color".
#include <vector>

#include "ui/controls/toasts/KVTGoalProgressToastConfig.h"
#include "ui/controls/toasts/KVTToastController.h"

namespace KVT::UI {

class KVTGoalColors : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTGoalColors>& t);
    Engine::Color goal1Color{1, 1, 1, 1}, goal2Color{1, 1, 1, 1}, goal3Color{1, 1, 1, 1},
        goal4Color{1, 1, 1, 1};
};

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
    Engine::Handle<KVTGoalColors> goalColors;
    Engine::Handle<Engine::UI::Image> premiumGoalImage;
    float yOffsetFromToolbar = 40;
};

}  // namespace KVT::UI
