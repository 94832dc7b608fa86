#pragma once
// The tournament's statistics popup: per placement the number of
// tournaments ended at that placement or better (won, reached the final,
// played), the focused one included. The close button runs the completion
// once after the popup is dismissed; a tap on the dimmer dismisses it
// without the completion; the back key is consumed and does nothing.
//
// Data fields: the controller's "layoutPrefabs", "bgDim" (KVTBackgroundDimmer
// id); the element's layout and presentation fields, "closeButton" (KVTTMPButton
// id), "awardLabels" (Label ids, index = placement).
#include <functional>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/popups/KVTIPopup.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"
#include "ui/framework/views/KVTViewInterfaces.h"

namespace TBX::DynamicEvent::TimedTourney {

class TBXTimedTourneyManager;

class TBXTimedTourneyStatsElement : public KVT::UI::KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<TBXTimedTourneyStatsElement>& t);
    void Init(const TBXTimedTourneyManager& manager, std::function<void()> onCompletion);

    Engine::Handle<KVT::UI::KVTTMPButton> closeButton;
    std::vector<Engine::Handle<Engine::UI::Label>> awardLabels;
};

class TBXTimedTourneyStatsController
    : public KVT::UI::KVTMultiLayoutUI<TBXTimedTourneyStatsElement>,
      public virtual KVT::UI::Popups::KVTIPopup,
      public virtual KVT::UI::KVTIDimmableView {
public:
    static void DescribeFields(Engine::FieldTable<TBXTimedTourneyStatsController>& t);

    using KVTMultiLayoutUI::Init;
    void Init(TBXTimedTourneyManager* argManager, std::function<void()> argOnCompletion);
    // Dismisses the popup (with the genie effect into the open tournament
    // screen's trophy, else plainly), plays its done sound, then runs the
    // completion once.
    void DismissWithCompletion();

    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override { return true; }
    const KVT::UI::KVTPresentationParams* GetPresentationParams() override;
    Engine::Object* GetPresentationTarget() override;
    KVT::UI::KVTBackgroundDimmer* dimmer() override { return bgDim.Get(); }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return true; }
    // The view stack only tells the popup of the tap: it is dismissed
    // plainly, without the completion or the done sound.
    void ViewDismissedByClickingDimmer() override;

    Engine::Handle<KVT::UI::KVTBackgroundDimmer> bgDim;
    std::function<void()> onCompletion;
    TBXTimedTourneyManager* manager = nullptr;
};

}  // namespace TBX::DynamicEvent::TimedTourney
