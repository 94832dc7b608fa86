#pragma once
// A boost widget that explains itself when tapped: a tooltip (the tablet's
// or the phone's view) with the translated text, kept inside its bounds and
// shown above everything. A tap logs "XPBoosterClicked".
//
// Data fields: those of TBXBoostWidgetUI, "tooltipText" (a text key),
// "tooltipViewPhone", "tooltipViewTablet" (TBXTooltipView ids),
// "tooltipBounds" (RectTransform id), "sharedTooltipDimmer"
// (KVTBackgroundDimmer id), "button" (KVTButton id).
#include <string>

#include "meta/boosts/ui/TBXBoostWidgetUI.h"

namespace Engine::UI {
class RectTransform;
}
namespace KVT::UI {
class KVTBackgroundDimmer;
class KVTButton;
}  // namespace KVT::UI
namespace TBX {
class TBXTooltipView;
}

namespace TBX::Boosts {

class TBXBoostWidgetUITooltip : public TBXBoostWidgetUI {
public:
    static constexpr const char* CLICK_EVENT = "XPBoosterClicked";
    static void DescribeFields(Engine::FieldTable<TBXBoostWidgetUITooltip> t);

    void Init(const std::string& boostKey, KVT::System::DateTime expirationTime) override;
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) override;
    // The tablet's view on a tablet, else the phone's.
    TBXTooltipView* tooltipView() const;
    void OnButtonPressed();

    std::string tooltipText;
    Engine::Handle<TBXTooltipView> tooltipViewPhone, tooltipViewTablet;
    Engine::Handle<Engine::UI::RectTransform> tooltipBounds;
    Engine::Handle<KVT::UI::KVTBackgroundDimmer> sharedTooltipDimmer;
    Engine::Handle<KVT::UI::KVTButton> button;

private:
    void DismissTooltip();
};

}  // namespace TBX::Boosts
