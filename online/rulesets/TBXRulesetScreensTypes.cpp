/*
 * Binds the type names used in the ruleset templates to their component classes in the world's
 * registry, and so has to run before such a template is instantiated there.
 */
#include "online/rulesets/TBXRulesetScreensTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "online/rulesets/TBXLeaguesRulesetCardView.h"
#include "online/rulesets/TBXLeaguesRulesetEditMenu.h"
#include "online/rulesets/TBXLeaguesRulesetNextGameView.h"
#include "online/rulesets/TBXLeaguesRulesetPlayfieldVSController.h"

namespace TBX::Ruleset {

void RegisterRulesetScreensTypes(Engine::World& world) {
    auto& r = world.Registry();
    // The string must match the "type" value in the templates; renaming a class does not change
    // it.
    r.Register<TBXLeaguesRulesetCardView>("TBXLeaguesRulesetCardView");
    r.Register<TBXLeaguesRulesetEditMenu>("TBXLeaguesRulesetEditMenu");
    r.Register<TBXLeaguesRulesetNextGameView>("TBXLeaguesRulesetNextGameView");
    r.Register<TBXLeaguesRulesetPlayfieldVSElement>("TBXLeaguesRulesetPlayfieldVSElement");
    r.Register<TBXLeaguesRulesetPlayfieldVSController>("TBXLeaguesRulesetPlayfieldVSController");
}

}  // namespace TBX::Ruleset
