#pragma once
// The objective of an objective deal, as the screens pass it along to the
// objectives feature that defines its goals and shows their progress.
namespace KVT::Common {

class KVTObjectiveGoal {
public:
    virtual ~KVTObjectiveGoal() = default;
};

}  // namespace KVT::Common
