#pragma once
// The jigsaw event's piece-earned popup: its collect button runs the event's
// end-of-game step callback.
#include <functional>

#include "ui/shell/screens/KVTFlowScreenController.h"

namespace KVT::UI {

class KVTJigsawPieceEarnedController : public KVTFlowScreenController {
public:
    static void DescribeFields(Engine::FieldTable<KVTJigsawPieceEarnedController>& t) {
        KVTFlowScreenController::DescribeFields(t.As<KVTFlowScreenController>());
    }

    void Configure(std::function<void()> callback) {
        SetButtonAction(ButtonSlot::Primary, std::move(callback));
    }
};

}  // namespace KVT::UI
