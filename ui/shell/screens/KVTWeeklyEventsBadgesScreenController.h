#pragma once
// The weekly events' badges screen: the badges earned in the events so far.
// Created once and kept by the UI manager; its close button dismisses it.
//
// Element data fields: those of KVTFlowScreenElements (body: the badges
// earned). Controller: "layoutPrefabs".
#include <functional>
#include <string>

#include "ui/shell/screens/KVTFlowScreenController.h"

namespace KVT::UI {

class KVTWeeklyEventsBadgesScreenController : public KVTFlowScreenController {
public:
    static void DescribeFields(Engine::FieldTable<KVTWeeklyEventsBadgesScreenController>& t) {
        KVTFlowScreenController::DescribeFields(t.As<KVTFlowScreenController>());
    }

    // "{0}" of the format takes the number of badges earned.
    void Configure(const std::string& title, const std::string& badgesFormat, int badgesEarned,
                   std::function<void()> onClose);

    // Not a view the stack destroys: the UI manager keeps it.
    void ViewWasDismissed() override {}
};

}  // namespace KVT::UI
