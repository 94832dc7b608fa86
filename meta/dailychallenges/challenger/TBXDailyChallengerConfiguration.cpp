/*
 * Picks the challenger's difficulty for a date from a new remote schedule, the one it replaced, or
 * built-in weekday defaults. Remote and saved text passes through parsers that yield a complete
 * value or none, so a half-read schedule is not stored. The update date decides which remote
 * schedule a day falls under. A changed date must move the current schedule aside before new
 * letters are stored.
 */
#include "meta/dailychallenges/challenger/TBXDailyChallengerConfiguration.h"

#include <cctype>
#include <charconv>
#include <vector>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "platform/remoteconfig/FirebaseRemoteConfig.h"

namespace TBX::DailyChallenges {

using KVT::Common::KVTLogger;
using KVT::System::DateTime;

namespace {

// The month of the remote difficulties' last update: a real date.
const KVT::Common::KVTStoredKeyTable kStoredKeys{
    "TBXDailyChallengerConfiguration",
    {{TBXDailyChallengerConfiguration::KEY_UPDATE_MONTH_YEAR, KVT::Common::kEarliestStoredDateTicks,
      KVT::Common::kLatestStoredDateTicks, true}}};

// Yields one part more than there are separators, empty ones included: "E,,M" gives three. The
// parts are views into the text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The whole text must be a number: "05" gives 5, while "5x", " 5", "+5", empty text and an
// overflowing value give none.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool IsSet(DateTime date) {
    return date != DateTime::MinValue() && date.Year() >= 1;
}

}  // namespace

const TBXDailyChallengerConfiguration::Schedule&
TBXDailyChallengerConfiguration::DefaultDifficulties() {
    // Built once and then kept, so the seven fields need their values before the first call; later
    // changes do not reach the schedule.
    if (!_defaultDifficulties)
        _defaultDifficulties = Schedule{defaultSundayDifficulty,   defaultMondayDifficulty,
                                        defaultTuesdayDifficulty,  defaultWednesdayDifficulty,
                                        defaultThursdayDifficulty, defaultFridayDifficulty,
                                        defaultSaturdayDifficulty};
    return *_defaultDifficulties;
}

// With an update date of 1 March 2024, 29 February takes the old schedule and 1 March the new one.
// A missing schedule is replaced by the defaults, not by the other remote one.
TBXDailyChallengerDifficulty TBXDailyChallengerConfiguration::GetDifficultyForDay(DateTime date) {
    const bool useNew = IsSet(firebaseUpdateDate) && date >= firebaseUpdateDate;
    const auto& schedule = useNew ? firebaseDifficultiesNew : firebaseDifficultiesOld;
    // The weekday number is the index itself, which relies on DayOfWeek counting from Sunday as 0.
    const auto weekday = static_cast<std::size_t>(date.DayOfWeek());
    return schedule ? (*schedule)[weekday] : DefaultDifficulties()[weekday];
}

std::optional<TBXDailyChallengerConfiguration::Schedule>
TBXDailyChallengerConfiguration::ParseSchedule(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const auto parts = Split(text, ',');
    if (parts.size() != 7) {
        KVTLogger::LogError("Firebase Remote Config: Difficulties New array length is not 7");
        return std::nullopt;
    }
    Schedule schedule{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string_view letter = Trim(parts[i]);
        // A part that is not exactly one character becomes a null character and ends in the error
        // branch. The cast to unsigned char is needed because toupper is undefined for negative
        // char values.
        const char c = letter.size() == 1
                           ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter[0])))
                           : '\0';
        if (c == 'E')
            schedule[i] = Difficulty::Easy;
        else if (c == 'M')
            schedule[i] = Difficulty::Medium;
        else if (c == 'H')
            schedule[i] = Difficulty::Hard;
        else {
            KVTLogger::LogError(
                "Firebase Remote Config: Difficulties array contains invalid character");
            return std::nullopt;
        }
    }
    return schedule;
}

// The inverse of ParseSchedule: the built-in defaults would give "H,E,M,E,M,E,M".
std::optional<std::string> TBXDailyChallengerConfiguration::FormatSchedule(
    const std::optional<Schedule>& schedule) {
    if (!schedule) return std::nullopt;
    std::string text;
    for (std::size_t i = 0; i < schedule->size(); ++i) {
        if (i > 0) text += ',';
        switch ((*schedule)[i]) {
            case Difficulty::Easy:
                text += 'E';
                break;
            case Difficulty::Medium:
                text += 'M';
                break;
            case Difficulty::Hard:
                text += 'H';
                break;
        }
    }
    return text;
}

std::optional<DateTime> TBXDailyChallengerConfiguration::ParseUpdateMonthYear(
    std::string_view text) {
    const auto parts = Split(text, '/');
    if (parts.size() != 2) return std::nullopt;
    const auto month = ParseInt(parts[0]), year = ParseInt(parts[1]);
    // Checked before the date is built: "3/2024" gives 1 March 2024, while "13/2024" and "0/2024"
    // give none.
    if (!month || !year || *month < 1 || *month > 12 || *year < 1 || *year > 9999)
        return std::nullopt;
    return DateTime(*year, *month, 1);
}

void TBXDailyChallengerConfiguration::HandleNewUpdateDate(DateTime date) {
    // Must run while firebaseDifficultiesNew still holds the outgoing schedule, before the caller
    // stores the incoming one.
    firebaseDifficultiesOld = firebaseDifficultiesNew;
    firebaseUpdateDate = date;
}

void TBXDailyChallengerConfiguration::LoadFirebaseValues() {
    const auto* remote = Libraries::FirebaseRemoteConfig::Instance();
    if (!remote) return;
    const std::string update = remote->GetRemoteConfigValueString(KEY_UPDATE_MONTH_YEAR, "");
    if (update.empty()) {
        // Without a remote schedule the defaults apply on every day.
        firebaseDifficultiesNew.reset();
        // The new schedule was cleared first, so the copy made here clears the old one too.
        HandleNewUpdateDate(DateTime::MinValue());
        return;
    }
    const auto date = ParseUpdateMonthYear(update);
    if (!date) {
        KVTLogger::LogError(
            "Firebase Remote Config: Update Month Year is not in the correct format");
        return;
    }
    // Reading the same month again must not move the schedules, or the new one would overwrite the
    // old one and change the days before the update date.
    if (*date != firebaseUpdateDate) HandleNewUpdateDate(*date);
    // Missing or invalid letters store none, so days from the update date on take the defaults.
    firebaseDifficultiesNew =
        ParseSchedule(remote->GetRemoteConfigValueString(KEY_DIFFICULTIES_NEW, ""));
}

void TBXDailyChallengerConfiguration::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    writer.SetDateTime(KEY_UPDATE_MONTH_YEAR, firebaseUpdateDate);
    // The texts are kept in locals because the writer is handed views into them.
    const auto oldText = FormatSchedule(firebaseDifficultiesOld);
    const auto newText = FormatSchedule(firebaseDifficultiesNew);
    writer.SetString(KEY_DIFFICULTIES_OLD,
                     oldText ? std::optional<std::string_view>(*oldText) : std::nullopt);
    writer.SetString(KEY_DIFFICULTIES_NEW,
                     newText ? std::optional<std::string_view>(*newText) : std::nullopt);
}

void TBXDailyChallengerConfiguration::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    firebaseUpdateDate = kStoredKeys.ClampDate(
        KEY_UPDATE_MONTH_YEAR, reader.GetDateTime(KEY_UPDATE_MONTH_YEAR, DateTime::MinValue()),
        DateTime::MinValue());
    firebaseDifficultiesOld =
        ParseSchedule(reader.GetString(KEY_DIFFICULTIES_OLD, "").value_or(""));
    firebaseDifficultiesNew =
        ParseSchedule(reader.GetString(KEY_DIFFICULTIES_NEW, "").value_or(""));
}

}  // namespace TBX::DailyChallenges
