#pragma once
// One level of a weekly event: a deal number and an objective goal with the
// values handed to its stats. The record is authored data, saved with the
// manager and replaceable through the ad params; at run time it carries a
// copy of its goal (the backing goal) whose stats hold the values.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "events/objectives/KVTObjectiveGoal.h"
#include "foundations/core/KVTISaveable.h"
#include "foundations/json/KVTJson.h"

namespace KVT::Events {

class KVTWeeklyEventsData;

class KVTDealObjective : public Common::KVTISaveable {
public:
    using Goal = Objectives::KVTObjectiveGoal;

    KVTDealObjective() = default;
    // Copies the values and the name, never the goal.
    KVTDealObjective(const KVTDealObjective& other);
    KVTDealObjective& operator=(const KVTDealObjective& other);
    KVTDealObjective(KVTDealObjective&&) noexcept = default;
    KVTDealObjective& operator=(KVTDealObjective&&) noexcept = default;
    KVTDealObjective(std::int32_t dealNumber, std::int32_t goalId, std::int32_t statValue);
    KVTDealObjective(std::int32_t dealNumber, std::int32_t goalId, std::int32_t statValue,
                     std::int32_t statSecondaryValue, std::string statStringValue);
    ~KVTDealObjective() override;

    // "Goal ID: {0}, Deal #{1}{2}{3}".
    std::string ToString() const;
    // Same values; the name and the goal do not count.
    bool Equals(const KVTDealObjective& other) const;
    bool operator==(const KVTDealObjective& other) const { return Equals(other); }
    static std::int32_t GetHashCode() { return 0; }

    // Attaches a runtime copy of the library's goal (the manager's data, while
    // the weekly events feature is available) and hands it the values.
    void RetrieveBackingGoal(bool updateStatValue);
    // The same from the given library; hooks adjust the values when asked.
    void RetrieveBackingGoalFrom(const KVTWeeklyEventsData& data, bool updateStatValue,
                                 std::int32_t activeObjectiveType);
    Goal* backingGoal() const { return backingGoal_.get(); }
    // Attaches a runtime copy of the template (nothing while a goal is
    // attached) and, unless the stat value is -1, hands the values to every
    // stat that counts for progress; `updateValues` may change them first,
    // once per such stat. Kinds with their own manager use it.
    void AttachBackingGoal(const Goal& goalTemplate, std::int32_t activeObjectiveType,
                           const std::function<void(KVTDealObjective&)>& updateValues);
    // Takes a goal over (a replacement keeps the old goal's state).
    void SetBackingGoal(std::unique_ptr<Goal> goal);

    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;

    // The public fields as a JSON object, and back; a field missing from the
    // text keeps the value of a new record. None for a text that is not an
    // object of the right kinds.
    Common::KVTJsonValue ToJson() const;
    static std::optional<KVTDealObjective> FromJsonText(std::string_view text);

    std::string name;
    std::int32_t dealNumber = 0;
    std::int32_t goalId = 0;
    std::int32_t statValue = 0;
    std::int32_t statSecondaryValue = 0;
    std::string statStringValue;

protected:
    // The five values' keys (the goal's data is its own).
    void SaveValues(Common::KVTIStorageWriter& writer) const;
    void LoadValues(Common::KVTIStorageReader& reader);

private:
    std::unique_ptr<Goal> backingGoal_;
};

}  // namespace KVT::Events
