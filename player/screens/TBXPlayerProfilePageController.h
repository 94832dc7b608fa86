#pragma once
// The profile page: a dimmable screen with one TBXPlayerProfilePageElements
// per layout. Every layout's done button dismisses the page, refreshes the
// leagues hub and then runs the caller's done action. The back key is taken
// and the page stays open; a new page is made for every opening and the
// dismissed one is destroyed.
//
// Data fields: "layoutPrefabs", "dimmer" (a KVTBackgroundDimmer id),
// "onlyDimTablet", "clickingDimmerDismissesView".
#include <functional>

#include "player/screens/TBXPlayerProfilePageElements.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"

namespace TBX::Profile {

class TBXPlayerProfilePageController
    : public KVT::UI::KVTPresentedMultiLayoutUI<TBXPlayerProfilePageElements>,
      public virtual KVT::UI::KVTIDimmableView {
public:
    static void DescribeFields(Engine::FieldTable<TBXPlayerProfilePageController>& t);

    void Init(const KVT::UI::KVTLayout& currentLayout,
              const KVT::UI::KVTLayout& supportedLayouts) override {
        KVTMultiLayoutUI::Init(currentLayout, supportedLayouts);
    }
    // Wires every layout; `manager` presents and dismisses the page.
    void Init(KVT::UI::KVTUIManagerBaseCore& manager, std::function<void()> doneAction,
              const TBXPlayerProfilePageServices& services, bool openedFromSettingsMenu);
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& currentLayout) override;

    void ViewWillBeShown() override;
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {
        if (onWillBeDismissed) onWillBeDismissed();
    }
    void ViewWasDismissed() override { GetWorld().Destroy(GetObject()); }
    bool HandleBackButtonPressed() override { return true; }
    KVT::UI::KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    bool onlyDimTablet() override { return _onlyDimTablet; }
    bool clickingDimmerDismissesView() override { return _clickingDimmerDismissesView; }
    void ViewDismissedByClickingDimmer() override {}

    Engine::Handle<KVT::UI::KVTBackgroundDimmer> _dimmer;
    bool _onlyDimTablet = false;
    bool _clickingDimmerDismissesView = false;
    std::function<void()> onWillBeDismissed;
};

}  // namespace TBX::Profile
