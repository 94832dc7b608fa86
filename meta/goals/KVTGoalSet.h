#pragma once
// Three goal references, one per slot. Kept for data that names it; nothing
// in the goals flow uses it, so its save, load and update do nothing.
#include <array>
#include <memory>

#include "foundations/core/KVTISaveable.h"

namespace KVT::Goals {

class KVTGoal;
class KVTIGoalGameLogic;

class KVTGoalSet : public Common::KVTISaveable {
public:
    static constexpr std::size_t kSlots = 3;

    void TransitionToNewSet(const KVTGoalSet& other) { goals = other.goals; }
    void ResetToEmpty() { goals = {}; }
    bool HasValues() const {
        for (const auto& g : goals)
            if (!g) return false;
        return true;
    }
    void UpdateGoals(const KVTIGoalGameLogic* /*logic*/) {}
    void LoadMyData(Common::KVTIStorageReader&) override {}
    void SaveMyData(Common::KVTIStorageWriter&) override {}

    std::array<std::shared_ptr<KVTGoal>, kSlots> goals{};
};

}  // namespace KVT::Goals
