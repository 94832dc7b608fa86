#pragma once
// The bot that chose an input, as the round sees it: an opaque marker that the
// game's bots implement. The turn model passes it on and never reads it.

namespace TBX::Model {

class TBXIModelBot {
public:
    virtual ~TBXIModelBot() = default;
};

}  // namespace TBX::Model
