#pragma once
// The base of a deal objective: a numbered deal to play and the id of the
// goal to reach in it, with the runtime goal that tracks the play once found
// in the kind's goal library. Saved as its deal number and goal id, then the
// goal's own state.
#include <cstdint>
#include <memory>
#include <string>

#include "foundations/core/KVTISaveable.h"

namespace KVT::Events {

class KVTDealObjectiveBase : public Common::KVTISaveable {
public:
    static constexpr const char* DEAL_NUMBER = "DealNumber";
    static constexpr const char* GOAL_ID = "GoalId";

    KVTDealObjectiveBase() = default;
    // Copies deal number, goal id and name; not the backing goal.
    KVTDealObjectiveBase(const KVTDealObjectiveBase& other)
        : Common::KVTISaveable(),
          name(other.name),
          dealNumber(other.dealNumber),
          goalId(other.goalId) {}
    KVTDealObjectiveBase& operator=(const KVTDealObjectiveBase&) = delete;

    // Whether `other` is the same objective.
    virtual bool Equals(const KVTDealObjectiveBase& other) const = 0;
    // Every objective hashes alike, so hashed containers fall back on Equals.
    virtual std::int32_t GetHashCode() const { return 0; }
    virtual std::string ToString() const = 0;
    virtual std::unique_ptr<KVTDealObjectiveBase> Clone() const = 0;
    // An objective of the kind read from JSON whose members carry the field
    // names; none when the text does not parse.
    virtual std::unique_ptr<KVTDealObjectiveBase> Parse(const std::string& argJson) const = 0;
    // Finds the goal with goalId in the kind's library when there is none yet.
    virtual void RetrieveBackingGoal(bool updateStatValue) = 0;

    void SaveMyData(Common::KVTIStorageWriter& argWriter) override;
    void LoadMyData(Common::KVTIStorageReader& argReader) override;

    const std::shared_ptr<Common::KVTISaveable>& backingGoal() const { return backingGoal_; }

    std::string name;
    std::int32_t dealNumber = 0;
    std::int32_t goalId = 0;

protected:
    // Sets both, then the name from ToString; call from the kind's
    // constructor, where ToString is the kind's.
    void InitWithDealAndGoal(std::int32_t argDealNumber, std::int32_t argGoalId) {
        dealNumber = argDealNumber;
        goalId = argGoalId;
        name = ToString();
    }
    void SetBackingGoal(std::shared_ptr<Common::KVTISaveable> goal) {
        backingGoal_ = std::move(goal);
    }

private:
    std::shared_ptr<Common::KVTISaveable> backingGoal_;
};

}  // namespace KVT::Events
