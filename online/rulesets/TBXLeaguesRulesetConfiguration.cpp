/*
 * Indexes the rulesets by id at load time, so that GetRulesetById is a plain map lookup.
 */
#include "online/rulesets/TBXLeaguesRulesetConfiguration.h"

namespace TBX::Ruleset {

void TBXLeaguesRulesetConfiguration::OnLoaded() {
    rulesetById.clear();
    for (const auto& definition : allRulesetDefinitions)
        if (definition) rulesetById.emplace(definition->GetId(), definition);
    if (!defaultRulesetDefinition && !allRulesetDefinitions.empty())
        defaultRulesetDefinition = allRulesetDefinitions.front();
    // Adds a default that is missing from the list. emplace leaves an existing entry alone, so a
    // listed ruleset with the same id stays.
    if (defaultRulesetDefinition)
        rulesetById.emplace(defaultRulesetDefinition->GetId(), defaultRulesetDefinition);
}

TBXLeaguesRulesetConfiguration::DefinitionPtr TBXLeaguesRulesetConfiguration::GetRulesetById(
    const std::string& id) const {
    const auto it = rulesetById.find(id);
    return it == rulesetById.end() ? nullptr : it->second;
}

}  // namespace TBX::Ruleset
