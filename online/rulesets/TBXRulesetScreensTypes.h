#pragma once
// Registers the ruleset views' component types for their templates (a game
// that turns rulesets on calls it with the leagues screens' registration).
namespace Engine {
class World;
}

namespace TBX::Ruleset {
void RegisterRulesetScreensTypes(Engine::World& world);
}  // namespace TBX::Ruleset
