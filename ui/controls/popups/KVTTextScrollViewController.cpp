/*
 * Passes the collected lines to the layout instances just before the screen appears, routes their
 * done buttons to one callback and destroys the screen's object after dismissal.
 */
#include "ui/controls/popups/KVTTextScrollViewController.h"

#include "engine/core/World.h"

namespace KVT::UI {

void KVTTextScrollViewController::DescribeFields(
    Engine::FieldTable<KVTTextScrollViewController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTScrollViewElements>>());
}

void KVTTextScrollViewController::Init(const KVTLayout& currentLayout,
                                       const KVTLayout& supportedLayouts) {
    KVTMultiLayoutUI::Init(currentLayout, supportedLayouts);
    // The callbacks hold a handle, not a raw pointer, so a press after the screen is destroyed
    // finds null and does nothing.
    Engine::Handle<KVTTextScrollViewController> self(this);
    for (KVTScrollViewElements* e : instancedLayouts) {
        e->Init();
        e->SetDoneButtonCallback([self] {
            if (auto* c = self.Get()) c->OnDoneButtonPressed();
        });
    }
}

void KVTTextScrollViewController::ViewWillBeShown() {
    for (KVTScrollViewElements* e : instancedLayouts) e->LoadEntries(viewEntries);
}

void KVTTextScrollViewController::ViewWasDismissed() {
    GetWorld().Destroy(GetObject());
}

}  // namespace KVT::UI
