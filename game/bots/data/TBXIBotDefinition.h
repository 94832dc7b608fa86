#pragma once
// A computer player's identity as the card-game layer sees it: its unique id
// and the parameter set it plays with. (The avatar picture is resolved by the
// avatar layer from the game's definition, not through this interface.)
#include <cstdint>

namespace TBX::Bots {

class TBXIBotParameters;

class TBXIBotDefinition {
public:
    virtual ~TBXIBotDefinition() = default;
    virtual std::int32_t GetUniqueId() const = 0;
    // None when the definition has no parameter set.
    virtual const TBXIBotParameters* GetBotParameters() const = 0;
};

}  // namespace TBX::Bots
