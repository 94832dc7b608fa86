#pragma once
// The card-game goals screen: the daily goals screen that the card-game
// layer's UI manager recognises as its own (TBXUIManager::goalsScreenController).
// Its tabs (achievements, special goals) are not built: it shows the daily
// goals alone. The card-game screen directory names its template
// ("shell/screens/TBXGoals").
#include "meta/goals/screens/KVTGoalsController.h"

namespace TBX::UI {

class TBXGoalsScreenController : public KVT::Goals::KVTGoalsController {
public:
    // The daily goals screen's fields ("layoutPrefabs", "dimmer").
    static void DescribeFields(Engine::FieldTable<TBXGoalsScreenController>& t) {
        auto base = t.As<KVT::Goals::KVTGoalsController>();
        KVT::Goals::KVTGoalsController::DescribeFields(base);
    }
};

}  // namespace TBX::UI
