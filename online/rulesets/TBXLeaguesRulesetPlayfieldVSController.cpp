/*
 * Fills the versus banner's layouts with the active ruleset's logo and rule text. Init runs the
 * base set-up, then Populate, and activates the object last, so the content is in place before the
 * banner appears. Populate passes one ruleset to each layout's element, which keeps the variants
 * alike.
 */
#include "online/rulesets/TBXLeaguesRulesetPlayfieldVSController.h"

#include "competition/leagues/screens/TBXLeaguesArt.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "online/rulesets/TBXLeaguesRulesetManager.h"

namespace TBX::Ruleset {

using Element = TBXLeaguesRulesetPlayfieldVSElement;
using Controller = TBXLeaguesRulesetPlayfieldVSController;

void Element::DescribeFields(Engine::FieldTable<Element>& t) {
    KVT::UI::KVTMultiLayoutElementBase::DescribeFields(t.As<KVT::UI::KVTMultiLayoutElementBase>());
    t.Field("rulesetLogo", &Element::rulesetLogo).Field("rulesetText", &Element::rulesetText);
}

void Element::Populate(const TBXLeaguesRulesetDefinition& rulesetDefinition) {
    // If no sprite loads, the logo keeps the image it had.
    if (auto* logo = rulesetLogo.Get())
        if (auto sprite =
                Leagues::LoadLeaguesSprite(GetWorld(), rulesetDefinition.logoTextOnlyVersion))
            logo->SetSprite(*sprite);
    std::string text;
    for (const auto& line : rulesetDefinition.GetRulesLocalized()) {
        // The break goes in only once there is text before it, so two rules give "a\nb" with no
        // break at the end.
        if (!text.empty()) text += "\n";
        text += line;
    }
    if (auto* label = rulesetText.Get()) label->SetText(text);
}

void Controller::DescribeFields(Engine::FieldTable<Controller>& t) {
    // The base describes its own keys, such as "layoutPrefabs"; without this call they would not
    // be bound.
    KVT::UI::KVTMultiLayoutUI<Element>::DescribeFields(t.As<KVT::UI::KVTMultiLayoutUI<Element>>());
    t.Field("_dimmer", &Controller::_dimmer)
        .Field("startingAnchorPosition", &Controller::startingAnchorPosition)
        .Field("onlyDimTablet", &Controller::onlyDimTablet_)
        .Field("clickingDimmerDismissesView", &Controller::clickingDimmerDismissesView_);
}

void Controller::Init(const KVT::UI::KVTLayout& currentLayout,
                      const KVT::UI::KVTLayout& supportedLayouts) {
    KVTPresentedMultiLayoutUI::Init(currentLayout, supportedLayouts);
    Populate();
    GetObject().SetActive(true);
}

void Controller::Populate() {
    // The move comes before the ruleset check, so the banner returns to its start even when no
    // ruleset is active.
    if (auto* target = GetPresentationTarget())
        if (auto* rect = Engine::UI::RectTransform::Of(*target))
            rect->SetAnchoredPosition(startingAnchorPosition);
    auto* manager = TBXLeaguesRulesetManager::Current();
    const auto ruleset = manager ? manager->GetActiveRuleset() : nullptr;
    if (!ruleset) return;
    ForEachLayout([&](Element& e) { e.Populate(*ruleset); });
}

}  // namespace TBX::Ruleset
