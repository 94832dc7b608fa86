#pragma once
// The weekly event's button on the playfield: a tap opens the event's saga
// map. It lives beside the table, not on the view stack.
//
// Data fields: "button" (Button id), "heightReference" (RectTransform id,
// optional: the rectangle whose height counts as the button's height where
// it stands on the toolbar).
#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundations/core/KVTTimeVals.h"
#include "ui/layout/KVTLayout.h"

namespace KVT::UI {

class KVTWeeklyEventsPlayfieldButtonController : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTWeeklyEventsPlayfieldButtonController>& t) {
        t.Field("button", &KVTWeeklyEventsPlayfieldButtonController::button);
        t.Field("heightReference", &KVTWeeklyEventsPlayfieldButtonController::heightReference);
    }

    // Replaces the earlier action.
    void SetOnPressed(std::function<void()> action) {
        if (auto* b = button.Get()) {
            b->onClick.RemoveAllListeners();
            if (action) b->onClick.AddListener(std::move(action));
        }
    }
    void SetVisible(bool visible) { GetObject().SetActive(visible); }
    bool IsVisible() const { return GetObject().IsActiveSelf(); }
    void SetButtonVisible(bool visible) { SetVisible(visible); }
    // Frozen with the rest of the HUD while a feature animates.
    void SetButtonInteractable(bool interactable) {
        if (auto* b = button.Get()) b->SetInteractable(interactable);
    }
    // In portrait the button stands on the toolbar, so it leaves with a
    // hidden toolbar and comes back with it; in landscape it stays.
    void OnToolbarToggled(bool toolbarShowing) {
        toolbarShowing_ = toolbarShowing;
        ApplyToolbarState();
    }
    bool IsToolbarShowing() const { return toolbarShowing_; }
    // Nothing of the button changes per frame; the UI manager still passes
    // every frame on, as to its other persistent widgets.
    void DoUpdate(Common::KVTTimeVals /*timeVals*/) {}

    // The UI manager passes every new layout on; the button's height above
    // the toolbar follows it.
    void HandleScreenSizeChanged(const KVTLayout& layout) {
        currentLayout_ = layout;
        ApplyToolbarState();
    }
    // How far the button rises above the toolbar, in canvas units: only in
    // portrait, where the button stands on the toolbar, the height reference's
    // height times its vertical scale; 0 in landscape or without a reference.
    float GetHeightAboveToolbar() const {
        if (currentLayout_.orientation != KVTLayout::LayoutOrientations::Portrait) return 0.0f;
        const Engine::UI::RectTransform* reference = heightReference.Get();
        if (!reference) return 0.0f;
        return reference->Size().y * reference->GetObject().GetTransform().LocalScale().y;
    }

    Engine::Handle<Engine::UI::Button> button;
    Engine::Handle<Engine::UI::RectTransform> heightReference;

private:
    void ApplyToolbarState() {
        // A button on the controller's own object stays: hiding it would
        // hide the controller and change its visibility.
        auto* b = button.Get();
        if (!b || &b->GetObject() == &GetObject()) return;
        const bool portrait = currentLayout_.orientation == KVTLayout::LayoutOrientations::Portrait;
        b->GetObject().SetActive(!portrait || toolbarShowing_);
    }

    KVTLayout currentLayout_;
    bool toolbarShowing_ = true;
};

}  // namespace KVT::UI
