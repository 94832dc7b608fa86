#pragma once
// The view contract of the data-rights screens: dimmed on every device,
// closed neither by the back key nor by a tap on the dimmer, presented as
// the displayed layout says, destroyed once dismissed.
#include <functional>

#include "engine/core/World.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"

namespace KVT::UI {

template <typename Elements>
class KVTUserDataRightsScreen : public KVTMultiLayoutUI<Elements>, public virtual KVTIDimmableView {
public:
    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override { this->GetWorld().Destroy(this->GetObject()); }
    bool HandleBackButtonPressed() override { return true; }
    const KVTPresentationParams* GetPresentationParams() override {
        auto* e = this->currentlyDisplayedElement;
        return e ? e->GetPresentationParams() : nullptr;
    }
    Engine::Object* GetPresentationTarget() override {
        auto* e = this->currentlyDisplayedElement;
        return e ? e->GetPresentationTarget() : nullptr;
    }
    KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return false; }
    void ViewDismissedByClickingDimmer() override {}
    // Through the UI manager, with its tween and sound, whatever the view state.
    virtual void Dismiss();

    Engine::Handle<KVTBackgroundDimmer> _dimmer;
};

}  // namespace KVT::UI
