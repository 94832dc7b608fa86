/*
 * Holds one level's deal, goal and solution, and moves them between authored templates, working
 * copies and storage. Copying a compressed objective unpacks its solution but leaves the runtime
 * goal behind; RetrieveBackingGoal then builds a goal of the copy's own. Loading does this itself
 * through goalLookup, so the lookup must be set before LoadMyData for the goal's progress to be
 * read.
 */
#include "events/travel/KVTTravelEventDealObjective.h"

#include "events/travel/KVTTravelSolutionCodec.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "meta/goals/KVTGoalLibrary.h"

namespace KVT::Events::Travel {

KVTTravelEventDealObjective::KVTTravelEventDealObjective(const KVTTravelEventDealObjective& o)
    : Common::KVTISaveable(),
      name(o.name),
      dealNumber(o.dealNumber),
      goalId(o.goalId),
      solutionStringValue(o.solutionStringValue),
      isSolutionStringCompressed(o.isSolutionStringCompressed),
      goalLookup(o.goalLookup) {
    // When the stored text is refused, the copy keeps the compressed text and its flag stays true.
    if (isSolutionStringCompressed) DecompressSolutionString();
}

KVTTravelEventDealObjective& KVTTravelEventDealObjective::operator=(
    const KVTTravelEventDealObjective& o) {
    // Without this check, assigning an objective to itself would drop its goal.
    if (this == &o) return *this;
    name = o.name;
    dealNumber = o.dealNumber;
    goalId = o.goalId;
    solutionStringValue = o.solutionStringValue;
    isSolutionStringCompressed = o.isSolutionStringCompressed;
    goalLookup = o.goalLookup;
    // The old goal was made for the old goalId. RetrieveBackingGoal does nothing while a goal is
    // held, so keeping it here would leave the wrong goal in place.
    backingGoal_.reset();
    if (isSolutionStringCompressed) DecompressSolutionString();
    return *this;
}

KVTTravelEventDealObjective::KVTTravelEventDealObjective(std::int32_t deal, std::int32_t goal,
                                                         std::string solution)
    : dealNumber(deal), goalId(goal), solutionStringValue(std::move(solution)) {
    name = ToString();
}

KVTTravelEventDealObjective::~KVTTravelEventDealObjective() = default;

std::string KVTTravelEventDealObjective::ToString() const {
    return "Goal ID: " + std::to_string(goalId) + ", Deal #" + std::to_string(dealNumber);
}

// The solution is compared as stored, so a compressed and a plain objective with the same solution
// are unequal.
bool KVTTravelEventDealObjective::Equals(const KVTTravelEventDealObjective& o) const {
    return goalId == o.goalId && dealNumber == o.dealNumber &&
           solutionStringValue == o.solutionStringValue;
}

std::unique_ptr<Objectives::KVTObjectiveGoal> CreateRuntimeObjectiveGoal(
    const std::function<const Objectives::KVTObjectiveGoal*(std::int32_t)>& lookup,
    std::int32_t goalId) {
    // An empty std::function throws when called, so a missing lookup counts as an unknown goal.
    if (!lookup || goalId < 0) return nullptr;
    const auto* goalTemplate = lookup(goalId);
    if (!goalTemplate) return nullptr;
    auto copy = Goals::KVTGoalLibrary::CreateRuntimeGoalFromTemplateBase(*goalTemplate);
    // The cast comes before the release: if the copy is of another goal type, `copy` still owns it
    // and destroys it on return.
    auto* objectiveGoal = dynamic_cast<Objectives::KVTObjectiveGoal*>(copy.get());
    if (!objectiveGoal) return nullptr;
    copy.release();
    return std::unique_ptr<Objectives::KVTObjectiveGoal>(objectiveGoal);
}

void KVTTravelEventDealObjective::RetrieveBackingGoal(const GoalLookup& lookup) {
    if (!backingGoal_) backingGoal_ = CreateRuntimeObjectiveGoal(lookup, goalId);
}

bool KVTTravelEventDealObjective::CompressSolutionString() {
    if (isSolutionStringCompressed) return false;
    solutionStringValue = CompressSolutionText(solutionStringValue);
    isSolutionStringCompressed = true;
    return true;
}

bool KVTTravelEventDealObjective::DecompressSolutionString() {
    if (!isSolutionStringCompressed) return false;
    // Text and flag change only after a successful unpacking, so they always match.
    auto plain = DecompressSolutionText(solutionStringValue);
    if (!plain) return false;
    solutionStringValue = std::move(*plain);
    isSolutionStringCompressed = false;
    return true;
}

void KVTTravelEventDealObjective::SaveMyData(Common::KVTIStorageWriter& w) {
    w.SetInt(DEAL_NUMBER_KEY, dealNumber);
    w.SetInt(GOAL_ID_KEY, goalId);
    w.SetString(SOLUTION_KEY, solutionStringValue);
    if (backingGoal_) backingGoal_->SaveMyData(w);
}

void KVTTravelEventDealObjective::LoadMyData(Common::KVTIStorageReader& r) {
    dealNumber = r.GetInt(DEAL_NUMBER_KEY, 0);
    goalId = r.GetInt(GOAL_ID_KEY, 0);
    solutionStringValue = r.GetString(SOLUTION_KEY, std::string()).value_or(std::string());
    name = ToString();
    // The goal has to exist before its data can be read, and goalId has to be read before the goal
    // can be found.
    RetrieveBackingGoal(goalLookup);
    if (backingGoal_) backingGoal_->LoadMyData(r);
}

}  // namespace KVT::Events::Travel
