#pragma once
// The round is over; it carries the round's result.
#include <memory>

#include "game/model/turn/TBXIModelAction.h"
#include "game/model/turn/TBXIModelRoundResult.h"

namespace TBX::Model {

class TBXIModelActionRoundComplete : public virtual TBXIModelAction {
public:
    const TBXIModelActionRoundComplete* AsRoundComplete() const final { return this; }
    virtual std::shared_ptr<TBXIModelRoundResult> GetResult() const = 0;
    virtual void SetResult(std::shared_ptr<TBXIModelRoundResult> result) = 0;
};

}  // namespace TBX::Model
