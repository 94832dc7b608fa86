#pragma once
// The game's own paged popup for its first-time explanations: the framework's
// paginated popup as it is, under the game's name, so the game's templates
// name a type of their own.
//
// Data fields: those of KVTPaginatedPopupController.
#include "ui/controls/popups/KVTPaginatedPopupController.h"

namespace Rummy::UI {

class RummySimplePaginatedPopupController : public KVT::UI::KVTPaginatedPopupController {
public:
    static void DescribeFields(Engine::FieldTable<RummySimplePaginatedPopupController>& t) {
        auto base = t.As<KVT::UI::KVTPaginatedPopupController>();
        KVTPaginatedPopupController::DescribeFields(base);
    }
};

}  // namespace Rummy::UI
