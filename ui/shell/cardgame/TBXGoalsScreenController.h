#pragma once
// The card-game goals screen: the framework goals screen that the card-game
// layer's UI manager recognises as its own (TBXUIManager::goalsScreenController)
// and keeps in step with screen-size changes while it is kept off screen.
// The card-game screen directory names its template ("shell/screens/TBXGoals").
#include "ui/shell/screens/KVTGoalsController.h"

namespace TBX::UI {

class TBXGoalsScreenController : public KVT::UI::KVTGoalsController {
public:
    // The framework screen's fields ("layoutPrefabs", "bgDim").
    static void DescribeFields(Engine::FieldTable<TBXGoalsScreenController>& t) {
        auto base = t.As<KVT::UI::KVTGoalsController>();
        KVT::UI::KVTGoalsController::DescribeFields(base);
    }
};

}  // namespace TBX::UI
