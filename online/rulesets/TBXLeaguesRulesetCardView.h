#pragma once
// One card of the ruleset picker: the ruleset's icon, background, rules
// text and lock, and its select button (only for an unlocked ruleset that is
// neither selected nor recently unlocked). A padding cell at either end of
// the carousel shows nothing.
//
// Data fields: "cardButton", "saveButton" (Button ids), "parent" (Object
// id), "lockIcon", "icon", "background" (Image ids), "textHeader",
// "textRuleset", "textSelected" (Label ids).
#include <memory>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "online/rulesets/TBXLeaguesRulesetDefinition.h"
#include "ui/controls/layout/KVTCarouselScroller.h"

namespace TBX::Ruleset {

class TBXLeaguesRulesetCardView : public KVT::UI::KVTCarouselScrollerCellView {
public:
    static void DescribeFields(Engine::FieldTable<TBXLeaguesRulesetCardView>& t);
    void RefreshCellView();

    std::shared_ptr<TBXLeaguesRulesetDefinition> rulesetDefinition;
    bool isPaddingCell = false;
    Engine::Handle<Engine::UI::Button> cardButton;
    Engine::Handle<Engine::UI::Button> saveButton;
    Engine::Handle<Engine::Object> parent;
    Engine::Handle<Engine::UI::Image> lockIcon;
    Engine::Handle<Engine::UI::Image> icon;
    Engine::Handle<Engine::UI::Image> background;
    Engine::Handle<Engine::UI::Label> textHeader;
    Engine::Handle<Engine::UI::Label> textRuleset;
    Engine::Handle<Engine::UI::Label> textSelected;

protected:
    void OnStart() override;
};

}  // namespace TBX::Ruleset
