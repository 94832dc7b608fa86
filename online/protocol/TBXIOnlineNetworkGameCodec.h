#pragma once
// What a concrete online game adds to the room messages: the wire form of
// its model inputs and rules, and its own round-state and score components.
// The framework carries these values without knowing their insides.
#include <memory>

#include "game/model/turn/TBXIModelInput.h"
#include "game/model/turn/TBXIModelRules.h"
#include "online/protocol/TBXOnlineNetworkFields.h"

namespace TBX::Online::Network {

class TBXOnlineNetworkComponentRoundState;
class TBXOnlineNetworkComponentGameScore;

class TBXIOnlineNetworkGameCodec {
public:
    virtual ~TBXIOnlineNetworkGameCodec() = default;

    virtual TBXOnlineJson EncodeInput(const TBX::Model::TBXIModelInput& input) const = 0;
    // None when the value is not an input of this game.
    virtual std::shared_ptr<TBX::Model::TBXIModelInput> DecodeInput(
        const TBXOnlineJson& value) const = 0;
    virtual TBXOnlineJson EncodeRules(const TBX::Model::TBXIModelRules& rules) const = 0;
    virtual std::shared_ptr<TBX::Model::TBXIModelRules> DecodeRules(
        const TBXOnlineJson& value) const = 0;

    // Fresh components of this game's kinds, filled by their own reads.
    virtual std::unique_ptr<TBXOnlineNetworkComponentRoundState> MakeRoundState() const = 0;
    virtual std::unique_ptr<TBXOnlineNetworkComponentGameScore> MakeGameScore() const = 0;
};

}  // namespace TBX::Online::Network
