#pragma once
// The ruleset line of the leagues hub's next-game panel: the sentence naming
// the next game's ruleset, the button that opens the picker (or, while a
// leagues game is active or suspended, a two-second tooltip saying why it
// cannot), and a badge counting the rulesets unlocked and not yet seen.
//
// Data fields: "rulesetDescription" (Label id), "rulesetMenuButton" (Button
// id), "tooltipView" (TBXTooltipView id), "tooltipBounds" (RectTransform
// id), "sharedTooltipDimmer" (KVTBackgroundDimmer id), "badgeParent"
// (Object id).
#include <functional>

#include "competition/leagues/screens/TBXILeaguesRulesetViews.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundations/events/KVTEventTarget.h"

namespace KVT::UI {
class KVTBackgroundDimmer;
class KVTBadge;
}  // namespace KVT::UI
namespace TBX {
class TBXTooltipView;
}
namespace TBX::Leagues {
class TBXLeaguesHubNextGameView;
}

namespace TBX::Ruleset {

class TBXLeaguesRulesetNextGameView : public Engine::Component,
                                      public Leagues::TBXILeaguesRulesetNextGameView,
                                      public KVT::Common::KVTEventTarget {
public:
    static constexpr float TOOLTIP_SECONDS = 2.0f;

    static void DescribeFields(Engine::FieldTable<TBXLeaguesRulesetNextGameView>& t);

    // --- The panel's calls ------------------------------------------------------------------
    void SetShown(bool shown) override { GetObject().SetActive(shown); }
    void Populate() override;
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) override;
    void OnViewDismissed() override;
    void OnRulesetEditClosed() override;
    void AssignOnRulesetClosed(std::function<void()> action) override {
        onRulesetClosed = std::move(action);
    }
    void AssignRulesetChanged() override;
    void UnassignRulesetChanged();

    void OnRulesetChanged(bool onInit);
    void HandleRulesetChanged() { OnRulesetChanged(false); }
    void OnClickRuleset();

    Engine::Handle<Engine::UI::Label> rulesetDescription;
    Engine::Handle<Engine::UI::Button> rulesetMenuButton;
    KVT::UI::KVTBadge* badge = nullptr;
    Engine::Handle<TBXTooltipView> tooltipView;
    Engine::Handle<Engine::UI::RectTransform> tooltipBounds;
    Engine::Handle<KVT::UI::KVTBackgroundDimmer> sharedTooltipDimmer;
    Engine::Handle<Engine::Object> badgeParent;
    std::function<void()> onRulesetClosed;

private:
    Leagues::TBXLeaguesHubNextGameView* Panel() const;
    void DismissTooltip();
    bool subscribed_ = false;
};

}  // namespace TBX::Ruleset
