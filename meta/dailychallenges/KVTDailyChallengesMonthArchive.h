#pragma once
// A month of daily-challenge records, one slot per day (slot 0 is day 1), an
// empty slot meaning the day has no record.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "foundations/core/KVTISaveable.h"
#include "meta/dailychallenges/KVTDailyChallengesDayArchive.h"

namespace KVT::Common {

class KVTDailyChallengesMonthArchive : public KVTISaveable {
public:
    static constexpr std::string_view NUM_DAYS_KEY = "NumDays";

    explicit KVTDailyChallengesMonthArchive(std::int32_t numDays = 0)
        : days(static_cast<std::size_t>(numDays < 0 ? 0 : numDays)) {}

    std::int32_t numDays() const { return static_cast<std::int32_t>(days.size()); }
    bool IsValidDay(std::int32_t dayOfMonth) const {
        return dayOfMonth >= 1 && dayOfMonth <= numDays();
    }
    // Throws std::out_of_range for a day outside the month.
    KVTDailyChallengesDayArchive* GetArchiveForDay(std::int32_t dayOfMonth,
                                                   bool createIfDoesntExist);
    const KVTDailyChallengesDayArchive* GetArchiveForDay(std::int32_t dayOfMonth) const;
    void SetArchiveForDay(std::int32_t dayOfMonth, const KVTDailyChallengesDayArchive& day);
    // Completed days, or only those completed on time.
    std::int32_t GetNumCrownsEarned(bool jeweledOnly) const;

    // Day by day; none (logged) when the day counts differ.
    static std::optional<KVTDailyChallengesMonthArchive> Merge(
        const KVTDailyChallengesMonthArchive& a, const KVTDailyChallengesMonthArchive& b);

    void SaveMyData(KVTIStorageWriter& writer) override;
    // The stored day count (none: an empty month) and every day kept that has
    // a status; day counts outside 28 to 31 are refused with a log line.
    void LoadMyData(KVTIStorageReader& reader) override;

    std::vector<std::optional<KVTDailyChallengesDayArchive>> days;
};

}  // namespace KVT::Common
