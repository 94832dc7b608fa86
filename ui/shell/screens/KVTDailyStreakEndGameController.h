#pragma once
// The daily streak's end-of-game screen: its continue button ends the streak's
// end-of-game step (the screen's own streak content is the streak manager's).
#include <functional>

#include "ui/shell/screens/KVTFlowScreenController.h"

namespace KVT::UI {

class KVTDailyStreakEndGameController : public KVTFlowScreenController {
public:
    static void DescribeFields(Engine::FieldTable<KVTDailyStreakEndGameController>& t) {
        KVTFlowScreenController::DescribeFields(t.As<KVTFlowScreenController>());
    }

    // The continue button runs the step's callback.
    void Configure(std::function<void()> callback) {
        SetButtonAction(ButtonSlot::Primary, std::move(callback));
    }
};

}  // namespace KVT::UI
