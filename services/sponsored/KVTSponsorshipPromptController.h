#pragma once
// The sponsorship prompt: a popup over the dimmer with a call-to-action and
// a close button, which only report to the callbacks its manager registers.
// Neither the back key nor a tap on the dimmer dismisses it; once it is
// going its callbacks are cleared, and it destroys itself when gone.
//
// Data fields: "layoutPrefabs", "dimmer" (BackgroundDimmer id).
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "services/sponsored/KVTSponsorshipPromptElements.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"

namespace KVT::Sponsorship {

class KVTSponsorshipPromptController
    : public UI::KVTPresentedMultiLayoutUI<KVTSponsorshipPromptElements>,
      public virtual UI::KVTIDimmableView {
public:
    static void DescribeFields(Engine::FieldTable<KVTSponsorshipPromptController>& t);

    void Configure(const KVTSponsorshipPromptConfig& config);
    void RegisterForCTAButtonPressed(const std::function<void()>& callback);
    void RegisterForCloseButtonPressed(const std::function<void(const std::string&)>& callback);
    void ClearAllButtonCallbacks();

    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override { ClearAllButtonCallbacks(); }
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override { return false; }
    UI::KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return false; }
    void ViewDismissedByClickingDimmer() override {}

    Engine::Handle<UI::KVTBackgroundDimmer> _dimmer;
};

}  // namespace KVT::Sponsorship
