#pragma once
// The weekly difficulty schedule of the daily challenger: the authored
// defaults, one per weekday, and a schedule from remote configuration that
// applies from the first day of a given month (the one in force before it is
// kept as the old schedule). Saved with the challenger's manager.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundations/core/KVTISaveable.h"
#include "foundations/time/DateTime.h"

namespace TBX::DailyChallenges {

enum class TBXDailyChallengerDifficulty : std::int32_t { Easy = 0, Medium = 1, Hard = 2 };

class TBXDailyChallengerConfiguration : public KVT::Common::KVTISaveable {
public:
    using Difficulty = TBXDailyChallengerDifficulty;
    // Sunday first.
    using Schedule = std::array<Difficulty, 7>;

    static constexpr std::string_view KEY_UPDATE_MONTH_YEAR = "DC_Update_Month_Year";
    static constexpr std::string_view KEY_DIFFICULTIES_NEW = "DC_Difficulties";
    static constexpr std::string_view KEY_DIFFICULTIES_OLD = "DC_Difficulties_Old";

    virtual ~TBXDailyChallengerConfiguration() = default;

    Difficulty defaultMondayDifficulty = Difficulty::Easy;
    Difficulty defaultTuesdayDifficulty = Difficulty::Medium;
    Difficulty defaultWednesdayDifficulty = Difficulty::Easy;
    Difficulty defaultThursdayDifficulty = Difficulty::Medium;
    Difficulty defaultFridayDifficulty = Difficulty::Easy;
    Difficulty defaultSaturdayDifficulty = Difficulty::Medium;
    Difficulty defaultSundayDifficulty = Difficulty::Hard;

    // The first day of the month from which the new schedule applies; the
    // minimum date for none.
    KVT::System::DateTime firebaseUpdateDate = KVT::System::DateTime::MinValue();
    std::optional<Schedule> firebaseDifficultiesNew;
    std::optional<Schedule> firebaseDifficultiesOld;

    // The new schedule on and after the update date, the old one before it,
    // the defaults where the applicable one is missing.
    Difficulty GetDifficultyForDay(KVT::System::DateTime date);
    const Schedule& DefaultDifficulties();

    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    // Reads "DC_Update_Month_Year" and "DC_Difficulties" from remote
    // configuration (nothing without it); bad values are logged.
    virtual void LoadFirebaseValues();
    // The new schedule becomes the old one from the given date on.
    virtual void HandleNewUpdateDate(KVT::System::DateTime date);

    // Seven of "E", "M" and "H" joined by commas, Sunday first; letters may
    // be lower case with spaces around them. None (logged) otherwise.
    static std::optional<Schedule> ParseSchedule(std::string_view text);
    static std::optional<std::string> FormatSchedule(const std::optional<Schedule>& schedule);
    // "month/year" to the first day of that month; none when malformed.
    static std::optional<KVT::System::DateTime> ParseUpdateMonthYear(std::string_view text);

private:
    // Built from the seven fields on first use.
    std::optional<Schedule> _defaultDifficulties;
};

}  // namespace TBX::DailyChallenges
