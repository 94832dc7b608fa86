#pragma once
// The leagues' rulesets: house rules that a leagues game may be played
// under, each known by its id. The leagues manager may own a ruleset
// manager; without one (as in this game) no ruleset is ever in force.
#include <memory>
#include <string>

namespace KVT::Common {
class KVTDealBase;
}

namespace TBX::Leagues {

struct TBXLeaguesRulesetDefinition {
    std::string id;
};

class TBXLeaguesRulesetManager {
public:
    virtual ~TBXLeaguesRulesetManager() = default;
    // None for an id it does not know.
    virtual std::shared_ptr<const TBXLeaguesRulesetDefinition> FindRulesetById(
        const std::string& id) const = 0;
    virtual bool DoesDealSupportRulesets(const KVT::Common::KVTDealBase& deal) const = 0;
    // The ruleset the player chose for the next game; none when none is.
    virtual std::shared_ptr<const TBXLeaguesRulesetDefinition> selectedRuleset() const = 0;
};

}  // namespace TBX::Leagues
