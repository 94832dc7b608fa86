#pragma once
// The leagues rulesets a game offers: the ordered list (the picker's
// order), the default ruleset, the switch-back reminder's picture and a map
// from id to ruleset built when the configuration is loaded.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "online/rulesets/TBXLeaguesRulesetDefinition.h"

namespace TBX::Ruleset {

class TBXLeaguesRulesetConfiguration {
public:
    using DefinitionPtr = std::shared_ptr<TBXLeaguesRulesetDefinition>;

    // Rebuilds the map (the first ruleset of an id wins) and takes the first
    // ruleset as the default when none is set.
    void OnLoaded();
    bool IsValid() const { return defaultRulesetDefinition != nullptr; }
    // None for an id no ruleset has (the empty id included).
    DefinitionPtr GetRulesetById(const std::string& id) const;

    DefinitionPtr defaultRulesetDefinition;
    std::vector<DefinitionPtr> allRulesetDefinitions;
    std::string sprRulesetSwitchBackReminderIcon;
    std::map<std::string, DefinitionPtr> rulesetById;
};

}  // namespace TBX::Ruleset
