/*
 * Carries a level's goal ID and stat values between storage, JSON and a live goal. Both retrieve
 * calls look a template up by goalId and end in AttachBackingGoal, which copies it and pushes the
 * values into its stats. They do nothing while a goal is attached, so values changed later do not
 * reach the stats by retrieving again. Loading depends on order: the values come first, because
 * goalId picks the goal that then reads its own data.
 */
#include "events/weekly/KVTDealObjective.h"

#include "events/weekly/KVTIDealObjectiveStat.h"
#include "events/weekly/KVTWeeklyEventsData.h"
#include "events/weekly/KVTWeeklyEventsManager.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "meta/goals/KVTGoalLibrary.h"

namespace KVT::Events {

using Goals::KVTGoalStatBase;

// backingGoal_ starts null, so a copy has no live stats until a goal is retrieved, attached or set
// on it.
KVTDealObjective::KVTDealObjective(const KVTDealObjective& other)
    : Common::KVTISaveable(),
      name(other.name),
      dealNumber(other.dealNumber),
      goalId(other.goalId),
      statValue(other.statValue),
      statSecondaryValue(other.statSecondaryValue),
      statStringValue(other.statStringValue) {}

KVTDealObjective& KVTDealObjective::operator=(const KVTDealObjective& other) {
    // Without this check, self-assignment would destroy the record's own goal at the reset below.
    if (this == &other) return *this;
    name = other.name;
    dealNumber = other.dealNumber;
    goalId = other.goalId;
    statValue = other.statValue;
    statSecondaryValue = other.statSecondaryValue;
    statStringValue = other.statStringValue;
    // The old goal was built for the previous goalId and values, and keeping it would make the
    // next retrieve return early. Pointers taken from backingGoal() dangle from here on.
    backingGoal_.reset();
    return *this;
}

// -1 marks the secondary value as unset; a default-constructed record holds 0 there instead.
KVTDealObjective::KVTDealObjective(std::int32_t argDealNumber, std::int32_t argGoalId,
                                   std::int32_t argStatValue)
    : KVTDealObjective(argDealNumber, argGoalId, argStatValue, -1, std::string()) {}

KVTDealObjective::KVTDealObjective(std::int32_t argDealNumber, std::int32_t argGoalId,
                                   std::int32_t argStatValue, std::int32_t argSecondary,
                                   std::string argText)
    : dealNumber(argDealNumber),
      goalId(argGoalId),
      statValue(argStatValue),
      statSecondaryValue(argSecondary),
      statStringValue(std::move(argText)) {
    // The name is a snapshot: writing to the public fields later does not refresh it.
    name = ToString();
}

KVTDealObjective::~KVTDealObjective() = default;

// Goal 7, deal 3, value 20 and secondary -1 give "Goal ID: 7, Deal #3, X: 20". The string value
// never shows.
std::string KVTDealObjective::ToString() const {
    std::string text =
        "Goal ID: " + std::to_string(goalId) + ", Deal #" + std::to_string(dealNumber);
    if (statValue != -1) text += ", X: " + std::to_string(statValue);
    if (statSecondaryValue != -1) text += ", Y: " + std::to_string(statSecondaryValue);
    return text;
}

bool KVTDealObjective::Equals(const KVTDealObjective& other) const {
    return goalId == other.goalId && dealNumber == other.dealNumber &&
           statValue == other.statValue && statSecondaryValue == other.statSecondaryValue &&
           statStringValue == other.statStringValue;
}

// Destroys the previous goal and hands no values to the new one's stats. Passing null clears the
// goal, so a later retrieve can attach again.
void KVTDealObjective::SetBackingGoal(std::unique_ptr<Goal> goal) {
    backingGoal_ = std::move(goal);
}

void KVTDealObjective::RetrieveBackingGoal(bool updateStatValue) {
    if (!KVTWeeklyEventsManager::IsFeatureAvailable() || backingGoal_) return;
    const auto* manager = KVTWeeklyEventsManager::instance();
    if (!manager->weeklyEventsData) return;
    RetrieveBackingGoalFrom(*manager->weeklyEventsData, updateStatValue,
                            manager->activeObjectiveType);
}

void KVTDealObjective::RetrieveBackingGoalFrom(const KVTWeeklyEventsData& data,
                                               bool updateStatValue,
                                               std::int32_t activeObjectiveType) {
    if (backingGoal_) return;
    const Goal* goalTemplate = data.GetObjectiveGoalFromGoalID(goalId);
    // An unknown goal ID leaves the record without a goal and raises no error, so callers have to
    // test backingGoal().
    if (!goalTemplate) return;
    const auto* manager = KVTWeeklyEventsManager::instance();
    // Stays empty when no update is asked for or no manager exists; AttachBackingGoal then hands
    // the values over as they are.
    std::function<void(KVTDealObjective&)> update;
    if (updateStatValue && manager)
        update = [manager](KVTDealObjective& o) {
            // The results go back into the record, so a later save stores the adjusted values.
            // Dereferencing the goal is valid here because AttachBackingGoal sets it before
            // calling this.
            o.statValue = manager->UpdateDealObjectiveStatValue(*o.backingGoal_, o.statValue);
            o.statSecondaryValue = manager->UpdateDealObjectiveSecondaryStatValue(
                *o.backingGoal_, o.statSecondaryValue);
            o.statStringValue =
                manager->UpdateDealObjectiveStringValue(*o.backingGoal_, o.statStringValue);
        };
    AttachBackingGoal(*goalTemplate, activeObjectiveType, update);
}

void KVTDealObjective::AttachBackingGoal(const Goal& goalTemplate, std::int32_t activeObjectiveType,
                                         const std::function<void(KVTDealObjective&)>& update) {
    if (backingGoal_) return;
    auto copy = Goals::KVTGoalLibrary::CreateRuntimeGoalFromTemplateBase(goalTemplate);
    auto* objectiveGoal = dynamic_cast<Goal*>(copy.get());
    // The copy is released only after the cast succeeds; on a template of another kind `copy`
    // still owns the goal and frees it.
    if (!objectiveGoal) return;
    copy.release();
    backingGoal_.reset(objectiveGoal);
    // The goal stays attached and its stats keep what the template gave them. This comes before
    // the selection below, so a secondary value on its own is not handed over either; 0 counts as
    // a real value.
    if (statValue == -1) return;
    for (auto& stat : backingGoal_->stats) {
        if (!stat || !stat->ShouldUseForGoalProgress()) continue;
        if (update) update(*this);
        std::int32_t first = statValue;
        std::int32_t second = statSecondaryValue;
        // With values 20 and 5, Primary hands over 20 and -1, Secondary 5 and -1, Both 20 and 5. A
        // secondary value thus arrives in the first slot.
        switch (stat->GetStatValueSelection()) {
            case KVTGoalStatBase::StatValueSelection::Primary:
                second = -1;
                break;
            case KVTGoalStatBase::StatValueSelection::Secondary:
                first = statSecondaryValue;
                second = -1;
                break;
            case KVTGoalStatBase::StatValueSelection::Both:
                break;
        }
        // Stats without this interface receive just the first number; the second, the text and the
        // objective type are dropped for them.
        if (auto* objectiveStat = dynamic_cast<KVTIDealObjectiveStat*>(stat.get()))
            objectiveStat->ImportStatValueFromDealObjective(first, second, statStringValue,
                                                            activeObjectiveType);
        else
            stat->ImportStatValueFromDealObjective(first);
    }
}

// The string value is stored as "StatSolution"; these keys must match LoadValues. The name is not
// written, since loading rebuilds it.
void KVTDealObjective::SaveValues(Common::KVTIStorageWriter& w) const {
    w.SetInt("DealNumber", dealNumber);
    w.SetInt("GoalId", goalId);
    w.SetInt("StatValue", statValue);
    w.SetInt("StatSecondaryValue", statSecondaryValue);
    w.SetString("StatSolution", statStringValue);
}

void KVTDealObjective::LoadValues(Common::KVTIStorageReader& r) {
    dealNumber = r.GetInt("DealNumber", 0);
    goalId = r.GetInt("GoalId", 0);
    // A missing stat value loads as -1, unset, and so keeps AttachBackingGoal from touching the
    // stats.
    statValue = r.GetInt("StatValue", -1);
    statSecondaryValue = r.GetInt("StatSecondaryValue", -1);
    statStringValue = r.GetString("StatSolution", std::string()).value_or(std::string());
    name = ToString();
}

void KVTDealObjective::SaveMyData(Common::KVTIStorageWriter& w) {
    SaveValues(w);
    if (backingGoal_) backingGoal_->SaveMyData(w);
}

void KVTDealObjective::LoadMyData(Common::KVTIStorageReader& r) {
    LoadValues(r);
    // False keeps the manager's hooks out, so the saved values are used unchanged. The goal's own
    // saved data is read afterwards and can override what the import has just set.
    RetrieveBackingGoal(false);
    if (backingGoal_) backingGoal_->LoadMyData(r);
}

Common::KVTJsonValue KVTDealObjective::ToJson() const {
    return Common::KVTJsonValue{{"name", name},
                                {"dealNumber", dealNumber},
                                {"goalId", goalId},
                                {"statValue", statValue},
                                {"statSecondaryValue", statSecondaryValue},
                                {"statStringValue", statStringValue}};
}

// Absent stat values end up 0 here, not -1: {"goalId": 7} yields a record whose 0 is handed to the
// stats as a value.
std::optional<KVTDealObjective> KVTDealObjective::FromJsonText(std::string_view text) {
    auto document = Common::ParseJsonSafely(text);
    if (!document || !document->is_object()) return std::nullopt;
    KVTDealObjective objective;
    auto readInt = [&](const char* key, std::int32_t& field) {
        auto it = document->find(key);
        if (it == document->end()) return true;
        if (!it->is_number_integer()) return false;
        // Read wide first, so that 3000000000 is refused instead of wrapping when narrowed.
        const auto value = it->get<std::int64_t>();
        if (value < INT32_MIN || value > INT32_MAX) return false;
        field = static_cast<std::int32_t>(value);
        return true;
    };
    auto readText = [&](const char* key, std::string& field) {
        auto it = document->find(key);
        if (it == document->end()) return true;
        if (!it->is_string()) return false;
        field = it->get<std::string>();
        return true;
    };
    // The first wrong kind ends the chain and the half-filled record is discarded. The name is
    // taken from the text as it stands, not rebuilt from the numbers.
    if (!readText("name", objective.name) || !readInt("dealNumber", objective.dealNumber) ||
        !readInt("goalId", objective.goalId) || !readInt("statValue", objective.statValue) ||
        !readInt("statSecondaryValue", objective.statSecondaryValue) ||
        !readText("statStringValue", objective.statStringValue))
        return std::nullopt;
    return objective;
}

}  // namespace KVT::Events
