#pragma once
// The XP progression bar as the UI manager drives it; the progression
// feature supplies it. Show and Hide run their completion once, when done.
#include <functional>

#include "ui/framework/views/KVTViewInterfaces.h"

namespace KVT::UI {

class KVTIProgressionView : public virtual KVTIMultiLayoutUI {
public:
    ~KVTIProgressionView() override = default;
    virtual void Show(bool withInteraction, std::function<void()> onShown) = 0;
    virtual void Hide(std::function<void()> onHidden) = 0;
    virtual void SetInteractable(bool interactable) = 0;
    virtual void BringToFront() = 0;
};

}  // namespace KVT::UI
