#pragma once
// The game input of the turn model: whose device it is, the rules, and how
// many round results have been applied to the scores.
#include <memory>

#include "game/model/turn/TBXIModelGameInput.h"

namespace TBX::Model {

class TBXBaseModelGameInput : public TBXIModelGameInput {
public:
    // data must be a TBXBaseModelGameInput (else TBXModelInvalidCastError,
    // with this object unchanged). Copies the app user's seat and the scored
    // round index; takes a copy of data's rules when it has any, and keeps
    // its own rules otherwise.
    void PopulateWithData(const TBXIModelGameInput& data) override;
    int GetAppUserIndex() const override { return appUserIndex; }
    const std::shared_ptr<TBXIModelRules>& GetRules() const override { return rules; }

    // The seat of the person holding the device.
    int appUserIndex = 0;
    std::shared_ptr<TBXIModelRules> rules;
    // Zero-based index of the last round whose result reached the scores; -1
    // while none has.
    int roundScoredIndex = -1;
};

}  // namespace TBX::Model
