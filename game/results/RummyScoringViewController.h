#pragma once
// The scoring view of the round-end presentation: one element per layout,
// made for one presentation and destroyed at its end. The presentation only
// instantiates it (it is not pushed on the view stack); its view callbacks
// do nothing but destroy it once dismissed, and it leaves the back key alone.
#include "game/results/RummyScoringViewElement.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"

namespace Rummy::Results {

class RummyScoringViewController
    : public KVT::UI::KVTPresentedMultiLayoutUI<RummyScoringViewElement>,
      public virtual KVT::UI::KVTIPresentableUIView {
public:
    static void DescribeFields(Engine::FieldTable<RummyScoringViewController>& t) {
        KVTMultiLayoutUI<RummyScoringViewElement>::DescribeFields(
            t.As<KVTMultiLayoutUI<RummyScoringViewElement>>());
    }

    // Every layout starts with everything hidden.
    void Init(const KVT::UI::KVTLayout& currentLayout,
              const KVT::UI::KVTLayout& supportedLayouts) override {
        KVTMultiLayoutUI<RummyScoringViewElement>::Init(currentLayout, supportedLayouts);
        for (RummyScoringViewElement* element : instancedLayouts) element->HideAll();
    }
    RummyScoringViewElement* displayedElement() const { return currentlyDisplayedElement; }

    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override { Engine::Destroy(GetObject()); }
    bool HandleBackButtonPressed() override { return false; }
};

}  // namespace Rummy::Results
