#pragma once
// The versus banner on the table for a game played under a leagues ruleset:
// the active ruleset's text-only logo and its rule lines. It swallows the
// back key; the game decides when to show it.
//
// Element data fields: those of the layout element base, "rulesetLogo"
// (Image id), "rulesetText" (Label id). Controller data fields:
// "layoutPrefabs", "_dimmer" (KVTBackgroundDimmer id),
// "startingAnchorPosition", "onlyDimTablet", "clickingDimmerDismissesView".
#include <memory>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "online/rulesets/TBXLeaguesRulesetDefinition.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"
#include "ui/framework/views/KVTViewInterfaces.h"

namespace TBX::Ruleset {

class TBXLeaguesRulesetPlayfieldVSElement : public KVT::UI::KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<TBXLeaguesRulesetPlayfieldVSElement>& t);
    void Populate(const TBXLeaguesRulesetDefinition& rulesetDefinition);

    Engine::Handle<Engine::UI::Image> rulesetLogo;
    Engine::Handle<Engine::UI::Label> rulesetText;
};

class TBXLeaguesRulesetPlayfieldVSController
    : public KVT::UI::KVTPresentedMultiLayoutUI<TBXLeaguesRulesetPlayfieldVSElement>,
      public virtual KVT::UI::KVTIDimmableView {
public:
    static void DescribeFields(Engine::FieldTable<TBXLeaguesRulesetPlayfieldVSController>& t);

    void Init(const KVT::UI::KVTLayout& currentLayout,
              const KVT::UI::KVTLayout& supportedLayouts) override;
    // Places the banner at its start and shows the active ruleset (the
    // previous content stays when none is active).
    void Populate();

    void ViewWillBeShown() override {}
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override {}
    bool HandleBackButtonPressed() override { return true; }
    KVT::UI::KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    bool onlyDimTablet() override { return onlyDimTablet_; }
    bool clickingDimmerDismissesView() override { return clickingDimmerDismissesView_; }
    void ViewDismissedByClickingDimmer() override {}

    Engine::Vector2 startingAnchorPosition;
    Engine::Handle<KVT::UI::KVTBackgroundDimmer> _dimmer;
    bool onlyDimTablet_ = false;
    bool clickingDimmerDismissesView_ = false;
};

}  // namespace TBX::Ruleset
