#pragma once
// The full-screen sponsored ad: a sponsor's campaign with an action button
// and a close button over the shared dimmer. It only reports its buttons to
// the callbacks its owner sets; a tap on the dimmer does nothing. It
// destroys itself once its dismissal has finished.
//
// Data fields: "layoutPrefabs", "dimmer" (BackgroundDimmer id),
// "onlyDimTablet".
#include <functional>

#include "engine/core/Handle.h"
#include "services/sponsored/KVTSponsoredAdElements.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"

namespace KVT::UI {

class KVTSponsoredAdController : public KVTPresentedMultiLayoutUI<KVTSponsoredAdElements>,
                                 public virtual KVTIDimmableViewShared,
                                 public virtual KVTIFullScreenCover {
public:
    static void DescribeFields(Engine::FieldTable<KVTSponsoredAdController>& t);

    void Init(const KVTLayout& currentLayout, const KVTLayout& supportedLayouts) override;
    void SetOnActionButtonPressed(std::function<void()> callback);
    void SetOnCloseButtonPressed(std::function<void()> callback);
    void OnActionButtonPressed();
    void OnCloseButtonPressed();

    KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    bool onlyDimTablet() override { return _onlyDimTablet; }
    bool clickingDimmerDismissesView() override { return false; }
    void ViewDismissedByClickingDimmer() override {}
    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override { return false; }
    bool IsCovering() override;

    Engine::Handle<KVTBackgroundDimmer> _dimmer;
    bool _onlyDimTablet = true;
    std::function<void()> delOnActionButtonPressed, delOnCloseButtonPressed;
};

}  // namespace KVT::UI
