#pragma once
// What the card-game logic asks of the leagues rulesets: a ruleset by its
// stored id, whether a deal is played under a ruleset, and the ruleset the
// player chose for the next game. The leagues manager may hold a ruleset
// manager that answers them; without one (as in this game) no ruleset is
// ever in force.
#include <memory>
#include <string>

namespace KVT::Common {
class KVTDealBase;
}

namespace TBX::Leagues {

// A ruleset as the logic state stores it: known by its id.
class TBXILeaguesRuleset {
public:
    virtual ~TBXILeaguesRuleset() = default;
    virtual std::string GetId() const = 0;
};

class TBXILeaguesRulesetQueries {
public:
    virtual ~TBXILeaguesRulesetQueries() = default;
    virtual bool isRulesetCapabilityEnabled() const = 0;
    // None for an id no ruleset has.
    virtual std::shared_ptr<const TBXILeaguesRuleset> GetRulesetDefinitionById(
        const std::string& rulesetId) const = 0;
    // Asked with no deal it answers without failing.
    virtual bool DoesDealSupportRulesets(const KVT::Common::KVTDealBase* deal) const = 0;
    // The player's choice; none when nothing is selected.
    virtual std::shared_ptr<const TBXILeaguesRuleset> GetSelectedRulesetQuery() const = 0;
};

}  // namespace TBX::Leagues
