#pragma once
// The toast that announces a new daily tournament: the new-goals toast's
// slide, bounce and flight, into the toolbar's play button instead of the
// goals button, and without a badge at the end.
//
// Data fields: those of KVTNewGoalToastElement and KVTNewGoalToastController.
#include "engine/core/FieldTable.h"
#include "ui/controls/toasts/KVTNewGoalToastElement.h"

namespace TBX::DynamicEvent::TimedTourney {

class TBXTimedTourneyToastElement : public KVT::UI::KVTNewGoalToastElement {
public:
    static void DescribeFields(Engine::FieldTable<TBXTimedTourneyToastElement>& t) {
        auto base = t.As<KVTNewGoalToastElement>();
        KVTNewGoalToastElement::DescribeFields(base);
    }

protected:
    // The first child of the toolbar's play button.
    Engine::Object* GoalButtonCheck() const override;
    void Badge() override { CleanUpAnimations(); }
};

class TBXTimedTourneyToastController : public KVT::UI::KVTNewGoalToastController {
public:
    static void DescribeFields(Engine::FieldTable<TBXTimedTourneyToastController>& t) {
        auto base = t.As<KVTNewGoalToastController>();
        KVTNewGoalToastController::DescribeFields(base);
    }
};

}  // namespace TBX::DynamicEvent::TimedTourney
