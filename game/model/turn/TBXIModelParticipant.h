#pragma once
// Marks one seat's player record.

namespace TBX::Model {

class TBXIModelParticipant {
public:
    virtual ~TBXIModelParticipant() = default;
};

}  // namespace TBX::Model
