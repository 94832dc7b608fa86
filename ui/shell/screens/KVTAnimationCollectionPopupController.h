#pragma once
// The winning-animation collection popup: announces a newly earned winning
// animation; its close button (and the back key) runs the dismissal the UI
// manager gives it.
#include <functional>
#include <string>

#include "ui/shell/screens/KVTFlowScreenController.h"

namespace KVT::UI {

class KVTAnimationCollectionPopupController : public KVTFlowScreenController {
public:
    static void DescribeFields(Engine::FieldTable<KVTAnimationCollectionPopupController>& t) {
        KVTFlowScreenController::DescribeFields(t.As<KVTFlowScreenController>());
    }

    void SetNewlyUnlockedAnimation(const std::string& name) {
        newlyUnlockedAnimation = name;
        SetBody(name);
    }
    void SetCloseAction(std::function<void()> a) {
        SetButtonAction(ButtonSlot::Close, std::move(a));
    }

    std::string newlyUnlockedAnimation;
};

}  // namespace KVT::UI
