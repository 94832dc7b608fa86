#pragma once
// The round ended; it carries the round's result.
#include <memory>

#include "game/model/rummy/RummyIModelAction.h"
#include "game/model/rummy/RummyModelRoundResult.h"
#include "game/model/turn/TBXIModelActionRoundComplete.h"

namespace Rummy::Model {

class RummyModelActionRoundComplete : public RummyIModelAction,
                                      public TBX::Model::TBXIModelActionRoundComplete {
public:
    RummyModelActionKind GetActionKind() const override {
        return RummyModelActionKind::RoundComplete;
    }

    std::shared_ptr<TBX::Model::TBXIModelRoundResult> GetResult() const override { return result; }
    // Only a RummyModelRoundResult is taken; anything else leaves the result
    // as it was.
    void SetResult(std::shared_ptr<TBX::Model::TBXIModelRoundResult> argResult) override {
        if (auto typed = std::dynamic_pointer_cast<RummyModelRoundResult>(argResult)) {
            result = std::move(typed);
        }
    }

    std::shared_ptr<RummyModelRoundResult> result;
};

}  // namespace Rummy::Model
