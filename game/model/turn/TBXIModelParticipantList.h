#pragma once
// An indexable, countable list of participants, by seat index.
#include "game/model/turn/TBXIModelParticipant.h"

namespace TBX::Model {

class TBXIModelParticipantList {
public:
    virtual ~TBXIModelParticipantList() = default;
    virtual int Count() const = 0;
    // The participant at the seat; an index outside the list throws
    // std::out_of_range.
    virtual TBXIModelParticipant& GetAtIndex(int index) const = 0;
};

}  // namespace TBX::Model
