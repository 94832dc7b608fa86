#pragma once
// The goals feature's library of goal templates. It registers as its
// instance; without it no working copy of a goal is made.
#include <memory>

#include "foundations/core/KVTSingletonBehaviour.h"
#include "game/base/services/KVTGoalBase.h"

namespace KVT::Common {

class KVTGoalLibrary : public KVTSingletonBehaviour<KVTGoalLibrary> {
public:
    // A working copy of the template with copies of its statistics (a
    // missing statistic is logged and left out).
    virtual std::unique_ptr<KVTGoalBase> CreateRuntimeGoalFromTemplateBase(
        const KVTGoalBase& goalTemplate) = 0;

protected:
    KVTGoalLibrary() = default;
};

}  // namespace KVT::Common
