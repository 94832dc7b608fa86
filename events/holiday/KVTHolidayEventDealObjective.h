#pragma once
// One level's objective in a holiday event: the weekly objective record
// (deal number, goal id, two stat values and a text value) plus what kind
// of pick it is (normal, eased, challenge, as flags). The records in the
// data asset are templates; the manager works on copies and attaches the
// runtime goal from the holiday data's goal library.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "events/weekly/KVTDealObjective.h"

namespace KVT::Events::Holiday {

class KVTHolidayEventDealObjective : public KVTDealObjective {
public:
    // Flags: an eased pick keeps the flag of the pick it replaced (6, 12).
    enum HolidayEventObjectiveInfo : std::int32_t {
        Unknown = 0,
        Normal = 2,
        Eased = 4,
        Challenge = 8,
    };
    static constexpr const char* OBJECTIVE_INFO_KEY = "ObjectiveInfo";

    KVTHolidayEventDealObjective() = default;
    // Copies the values, the name and the flags, never the goal.
    KVTHolidayEventDealObjective(const KVTHolidayEventDealObjective& other)
        : KVTDealObjective(other), objectiveInfo(other.objectiveInfo) {}
    KVTHolidayEventDealObjective& operator=(const KVTHolidayEventDealObjective& other) {
        KVTDealObjective::operator=(other);
        objectiveInfo = other.objectiveInfo;
        return *this;
    }
    KVTHolidayEventDealObjective(KVTHolidayEventDealObjective&&) noexcept = default;
    KVTHolidayEventDealObjective& operator=(KVTHolidayEventDealObjective&&) noexcept = default;
    KVTHolidayEventDealObjective(std::int32_t dealNumber, std::int32_t goalId,
                                 std::int32_t statValue)
        : KVTDealObjective(dealNumber, goalId, statValue) {}
    KVTHolidayEventDealObjective(std::int32_t dealNumber, std::int32_t goalId,
                                 std::int32_t statValue, std::int32_t statSecondaryValue,
                                 std::string statStringValue)
        : KVTDealObjective(dealNumber, goalId, statValue, statSecondaryValue,
                           std::move(statStringValue)) {}
    ~KVTHolidayEventDealObjective() override = default;

    bool HasInfo(HolidayEventObjectiveInfo flag) const { return (objectiveInfo & flag) != 0; }

    // Only while the holiday feature is available and without a goal: a
    // runtime copy of the holiday data's template for the goal id; unless the
    // stat value is -1 the values go to its stats (the manager's hooks may
    // change them first when `updateStatValue` is set).
    void RetrieveBackingGoal(bool updateStatValue);

    // The six values, then the goal's own data.
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;

    // An objective from its JSON form (the serialised fields by name,
    // "objectiveInfo" among them); none for text that is not one.
    static std::optional<KVTHolidayEventDealObjective> FromJsonText(std::string_view text);

    std::int32_t objectiveInfo = Unknown;
};

}  // namespace KVT::Events::Holiday
