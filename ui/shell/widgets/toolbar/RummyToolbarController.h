#pragma once
// The game's toolbar: a toggle is always allowed, and a running slide is
// first finished at its end (its completion runs) before the next starts.
#include "ui/shell/widgets/toolbar/KVTToolbarController.h"

namespace Rummy::UI {

class RummyToolbarController : public KVT::UI::KVTToolbarController {
public:
    static void DescribeFields(Engine::FieldTable<RummyToolbarController>& t) {
        KVTToolbarController::DescribeFields(t.As<KVTToolbarController>());
    }
    bool CanToggleToolbar() const override { return true; }
    void ToggleToolbar(std::function<void()> onCompletion, bool toggleStatContainer) override {
        EndCurrentToggleAnimationTween(true);
        KVTToolbarController::ToggleToolbar(std::move(onCompletion), toggleStatContainer);
    }
};

}  // namespace Rummy::UI
