#pragma once
// The paged introduction to daily challenges: a paginated popup that, once
// dismissed, tells its owner that a blocking view has gone (the owner passes
// that on to the game manager).
//
// Data fields: those of the paginated popup controller.
#include <functional>

#include "ui/controls/popups/KVTPaginatedPopupController.h"

namespace KVT::UI {

class KVTDailyChallengeFTUEController : public KVTPaginatedPopupController {
public:
    static void DescribeFields(Engine::FieldTable<KVTDailyChallengeFTUEController>& t) {
        auto base = t.As<KVTPaginatedPopupController>();
        KVTPaginatedPopupController::DescribeFields(base);
    }
    void ViewWasDismissed() override {
        // The base destroys the view at the end of the frame; the notice
        // still runs now.
        const auto notify = onBlockingViewDismissed;
        KVTPaginatedPopupController::ViewWasDismissed();
        if (notify) notify();
    }

    std::function<void()> onBlockingViewDismissed;
};

}  // namespace KVT::UI
