#pragma once
// The daily streak's hub, opened at start-up or from the play menu; its close
// button (and the back key) runs the dismissal the UI manager gives it.
#include <functional>

#include "ui/shell/screens/KVTFlowScreenController.h"

namespace KVT::UI {

class KVTDailyStreakHubController : public KVTFlowScreenController {
public:
    static void DescribeFields(Engine::FieldTable<KVTDailyStreakHubController>& t) {
        KVTFlowScreenController::DescribeFields(t.As<KVTFlowScreenController>());
    }

    enum class DailyStreakHubEntryPoint { Opening = 0, PlayMenu = 1 };

    void Configure(DailyStreakHubEntryPoint argEntryPoint, std::function<void()> onDismiss) {
        entryPoint = argEntryPoint;
        SetButtonAction(ButtonSlot::Close, std::move(onDismiss));
    }
    DailyStreakHubEntryPoint entryPoint = DailyStreakHubEntryPoint::Opening;
};

}  // namespace KVT::UI
