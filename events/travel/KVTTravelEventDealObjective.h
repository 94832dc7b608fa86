#pragma once
// One level's objective in a travel event: the deal to play, the goal to
// reach in it and the deal's solution, plain or compressed as authored. The
// objectives in the data assets are templates; the manager works on copies,
// which always hold the plain solution, and attaches the runtime goal that
// tracks the play.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/objectives/KVTObjectiveGoal.h"
#include "foundations/core/KVTISaveable.h"

namespace KVT::Events::Travel {

// A runtime copy of the goal template with that id, or none: a negative id
// or one the lookup does not know (the travel pattern's objectives share it).
std::unique_ptr<Objectives::KVTObjectiveGoal> CreateRuntimeObjectiveGoal(
    const std::function<const Objectives::KVTObjectiveGoal*(std::int32_t)>& lookup,
    std::int32_t goalId);

class KVTTravelEventDealObjective : public Common::KVTISaveable {
public:
    using Goal = Objectives::KVTObjectiveGoal;
    // The goal template with that id, or none.
    using GoalLookup = std::function<const Goal*(std::int32_t goalId)>;

    static constexpr const char* DEAL_NUMBER_KEY = "DealNumber";
    static constexpr const char* GOAL_ID_KEY = "GoalId";
    static constexpr const char* SOLUTION_KEY = "Solution";

    KVTTravelEventDealObjective() = default;
    // Copies the values and the name, never the goal; a compressed source
    // gives a plain copy.
    KVTTravelEventDealObjective(const KVTTravelEventDealObjective& other);
    KVTTravelEventDealObjective& operator=(const KVTTravelEventDealObjective& other);
    KVTTravelEventDealObjective(std::int32_t dealNumber, std::int32_t goalId, std::string solution);
    ~KVTTravelEventDealObjective() override;

    // "Goal ID: {0}, Deal #{1}".
    std::string ToString() const;
    // Same goal id, deal number and solution text.
    bool Equals(const KVTTravelEventDealObjective& other) const;
    bool operator==(const KVTTravelEventDealObjective& other) const { return Equals(other); }
    static std::int32_t GetHashCode() { return 0; }

    // Without a goal yet: a runtime copy of the template the lookup finds
    // (a negative id finds nothing).
    void RetrieveBackingGoal(const GoalLookup& lookup);
    Goal* backingGoal() const { return backingGoal_.get(); }

    // Gzip + Base64 of the solution; false when already compressed.
    bool CompressSolutionString();
    // Back to the plain text; false when not compressed or when the stored
    // text is refused (it then stays as it was).
    bool DecompressSolutionString();

    // The three keys, then the goal's own data under the same prefix.
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    // Reads the three keys, finds the goal through `goalLookup`, loads it.
    void LoadMyData(Common::KVTIStorageReader& reader) override;

    std::string name;
    std::int32_t dealNumber = 0;
    std::int32_t goalId = 0;
    std::string solutionStringValue;
    bool isSolutionStringCompressed = false;
    // Used by LoadMyData; the manager sets it on the objectives it loads.
    GoalLookup goalLookup;

private:
    std::unique_ptr<Goal> backingGoal_;
};

// One objective set as authored.
struct KVTTravelEventsObjectives {
    std::vector<KVTTravelEventDealObjective> objectives;
    void CompressSolutionStrings() {
        for (auto& o : objectives) o.CompressSolutionString();
    }
    void DecompressSolutionStrings() {
        for (auto& o : objectives) o.DecompressSolutionString();
    }
};

}  // namespace KVT::Events::Travel
