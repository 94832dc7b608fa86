#pragma once
// The online consent popup: accept or decline, on every layout. It swallows
// the back key, dims on phones and tablets alike, stays open on a tap of the
// dimmer and destroys its own object once dismissed. What accept and
// decline do is the caller's: actions added to a button stay with the ones
// before.
//
// Element data fields: those of KVTMultiLayoutElementBase, "acceptButton",
// "noButton" (KVTTMPButton ids). Controller: "layoutPrefabs", "dimmer".
#include <functional>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/framework/popups/KVTIPopup.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"

namespace TBX::Online {

class TBXOnlineConsentElements : public KVT::UI::KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<TBXOnlineConsentElements>& t);

    Engine::Handle<KVT::UI::KVTTMPButton> acceptButton;
    Engine::Handle<KVT::UI::KVTTMPButton> noButton;
};

class TBXOnlineConsentController
    : public KVT::UI::KVTPresentedMultiLayoutUI<TBXOnlineConsentElements>,
      public virtual KVT::UI::Popups::KVTIPopup,
      public virtual KVT::UI::KVTIDimmableView {
public:
    static void DescribeFields(Engine::FieldTable<TBXOnlineConsentController>& t);

    void SetAcceptButtonCallback(std::function<void()> argOnPressed);
    void SetNoButtonCallback(std::function<void()> argOnPressed);

    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override { return true; }
    KVT::UI::KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return false; }
    void ViewDismissedByClickingDimmer() override {}

    Engine::Handle<KVT::UI::KVTBackgroundDimmer> _dimmer;
};

}  // namespace TBX::Online
