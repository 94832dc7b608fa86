#pragma once
// The gallery of puzzle pictures; its close button (and the back key) runs the
// cancel action.
#include <functional>

#include "ui/shell/screens/KVTFlowScreenController.h"

namespace KVT::UI {

class KVTPuzzleGalleryController : public KVTFlowScreenController {
public:
    static void DescribeFields(Engine::FieldTable<KVTPuzzleGalleryController>& t) {
        KVTFlowScreenController::DescribeFields(t.As<KVTFlowScreenController>());
    }

    void SetCancelAction(std::function<void()> onCancel) {
        SetButtonAction(ButtonSlot::Close, std::move(onCancel));
    }
};

}  // namespace KVT::UI
