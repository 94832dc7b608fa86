#pragma once
// A computer player's identity as the card-game layer sees it: its unique id,
// its avatar picture and the parameter set it plays with.
#include <cstdint>
#include <memory>

namespace Engine {
class Sprite;
}

namespace TBX::Bots {

class TBXIBotParameters;

class TBXIBotDefinition {
public:
    virtual ~TBXIBotDefinition() = default;
    virtual std::int32_t GetUniqueId() const = 0;
    // None when the player has no picture of its own.
    virtual std::shared_ptr<Engine::Sprite> GetAvatar() const = 0;
    // None when the definition has no parameter set.
    virtual const TBXIBotParameters* GetBotParameters() const = 0;
};

}  // namespace TBX::Bots
