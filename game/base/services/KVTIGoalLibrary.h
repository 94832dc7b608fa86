#pragma once
// The goals feature's library of goal templates. It registers as its
// instance; without it no working copy of a goal is made.
#include <memory>

#include "foundations/core/KVTSingletonBehaviour.h"
#include "game/base/services/KVTIGoalBase.h"

namespace KVT::Common {

class KVTIGoalLibrary : public KVTSingletonBehaviour<KVTIGoalLibrary> {
public:
    // A working copy of the template with copies of its statistics (a
    // missing statistic is logged and left out).
    virtual std::unique_ptr<KVTIGoalBase> CreateRuntimeGoalFromTemplateBase(
        const KVTIGoalBase& goalTemplate) = 0;

protected:
    KVTIGoalLibrary() = default;
};

}  // namespace KVT::Common
