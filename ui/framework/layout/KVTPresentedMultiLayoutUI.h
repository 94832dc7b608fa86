#pragma once
// A multi-layout screen presented by the view stack: its presentation (the
// tween's parameters and the object it moves) is that of the element it
// shows, and none while it shows none.
#include "engine/core/Object.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/views/KVTViewInterfaces.h"

namespace KVT::UI {

template <typename LayoutType>
class KVTPresentedMultiLayoutUI : public KVTMultiLayoutUI<LayoutType>,
                                  public virtual KVTIPresentableUIView {
public:
    const KVTPresentationParams* GetPresentationParams() override {
        LayoutType* shown = this->currentlyDisplayedElement;
        return shown ? shown->GetPresentationParams() : nullptr;
    }
    Engine::Object* GetPresentationTarget() override {
        LayoutType* shown = this->currentlyDisplayedElement;
        return shown ? shown->GetPresentationTarget() : nullptr;
    }
};

}  // namespace KVT::UI
