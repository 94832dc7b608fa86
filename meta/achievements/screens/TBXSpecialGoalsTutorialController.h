#pragma once
// The special tab's tutorial: a paginated popup whose pages are the
// template's content; its close button dismisses it.
//
// Data fields: those of the paginated popup controller and its layouts.
#include "ui/controls/popups/KVTPaginatedPopupController.h"

namespace TBX::Goals {

class TBXSpecialGoalsTutorialElements : public KVT::UI::KVTPaginatedPopupElements {
public:
    static void DescribeFields(Engine::FieldTable<TBXSpecialGoalsTutorialElements>& t) {
        auto base = t.As<KVT::UI::KVTPaginatedPopupElements>();
        KVT::UI::KVTPaginatedPopupElements::DescribeFields(base);
    }
};

class TBXSpecialGoalsTutorialController : public KVT::UI::KVTPaginatedPopupController {
public:
    static void DescribeFields(Engine::FieldTable<TBXSpecialGoalsTutorialController>& t) {
        auto base = t.As<KVT::UI::KVTPaginatedPopupController>();
        KVT::UI::KVTPaginatedPopupController::DescribeFields(base);
    }
};

}  // namespace TBX::Goals
