#pragma once
// What the leagues popups share: a multi-layout screen presented by the view
// stack over its dimmer ("bgDim"), whose dimmer tap leaves it open, whose
// back key is handled and does nothing unless the popup says otherwise, and
// which clears its dimmer (animated) and destroys its own object once
// dismissed. Popups are made for one showing.
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"
#include "ui/framework/views/KVTViewInterfaces.h"

namespace TBX::Leagues {

// Dismisses a view through the leagues screens' UI manager (tween and
// sound, only when it is the top view); destroys it without one.
void DismissLeaguesView(KVT::UI::KVTIPresentableUIView& view, Engine::Object& object);

template <typename Element>
class TBXLeaguesDimmedPopup : public KVT::UI::KVTPresentedMultiLayoutUI<Element>,
                              public virtual KVT::UI::KVTIDimmableView {
public:
    static void DescribeFields(Engine::FieldTable<TBXLeaguesDimmedPopup> t) {
        KVT::UI::KVTMultiLayoutUI<Element>::DescribeFields(
            t.template As<KVT::UI::KVTMultiLayoutUI<Element>>());
        t.Field("bgDim", &TBXLeaguesDimmedPopup::bgDim);
    }

    void DismissPopup() { DismissLeaguesView(*this, this->GetObject()); }

    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override {
        if (auto* dim = bgDim.Get()) dim->Clear(false);
        this->GetWorld().Destroy(this->GetObject());
    }
    bool HandleBackButtonPressed() override { return true; }
    KVT::UI::KVTBackgroundDimmer* dimmer() override { return bgDim.Get(); }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return true; }
    void ViewDismissedByClickingDimmer() override {}

    Engine::Handle<KVT::UI::KVTBackgroundDimmer> bgDim;
};

}  // namespace TBX::Leagues
