#pragma once
// Marks a parameter set of a computer player; the card-game layer passes it
// on without reading it.

namespace TBX::Bots {

class TBXIBotParameters {
public:
    virtual ~TBXIBotParameters() = default;
};

}  // namespace TBX::Bots
