#pragma once
// The Gallion edition's more-games popup: the configuration's popup list as
// app buttons that open each app's store page. The back key and a tap on
// the dimmer close it; it destroys itself once dismissed. Whoever shows it
// creates it and configures it once (nothing does in this game).
//
// Data fields: "layoutPrefabs", "dimmer" (BackgroundDimmer id).
#include "engine/core/Handle.h"
#include "services/crosspromo/KVTGallionCrossPromoManager.h"
#include "services/crosspromo/KVTGallionCrossPromoPopupElement.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"

namespace KVT::CrossPromotion {

class KVTGallionCrossPromoPopupController
    : public UI::KVTPresentedMultiLayoutUI<KVTGallionCrossPromoPopupElement>,
      public virtual UI::KVTIDimmableView {
public:
    static void DescribeFields(Engine::FieldTable<KVTGallionCrossPromoPopupController>& t);

    void Configure(const KVTGallionCrossPromoConfig* config);
    // An index outside the manager's popup list or an invalid entry does nothing.
    void OnAppClicked(int index);
    void OnCloseClicked();

    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override;
    UI::KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return true; }
    // The view stack only tells the popup of the tap: it closes as the back
    // key closes it.
    void ViewDismissedByClickingDimmer() override { OnCloseClicked(); }

    Engine::Handle<UI::KVTBackgroundDimmer> _dimmer;
};

}  // namespace KVT::CrossPromotion
