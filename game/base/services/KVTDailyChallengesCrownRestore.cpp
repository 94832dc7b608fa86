/*
 * Checks a restore code against its hash, unpacks two dates from it and marks each day between
 * them as completed. RestoreCrowns does all the checking and writes nothing unless every check
 * passes; RestoreCrownsBetweenDates limits the range and writes the days through the manager.
 */
#include "game/base/services/KVTDailyChallengesCrownRestore.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>

#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTUtil.h"
#include "game/base/services/KVTIDailyChallengesManager.h"
#include "game/base/services/KVTServerTimeManager.h"
#include "platform/config/KVTAppConfiguration.h"

namespace KVT::Common::KVTDailyChallengesCrownRestore {

namespace {

// The date of one half of the code; none when it names no day.
std::optional<System::DateTime> DateOf(std::int64_t code, int shift) {
    // A half of 0x07E80305 gives year 0x07E8 = 2024, month 3 and day 5.
    const auto year = static_cast<int>(RightShiftAndMaskBits(code, shift + 16, 16));
    const auto month = static_cast<int>(RightShiftAndMaskBits(code, shift + 8, 8));
    const auto day = static_cast<int>(RightShiftAndMaskBits(code, shift, 8));
    return System::DateTime::TryCreate(year, month, day);
}

std::string DateText(System::DateTime d) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.Year(), d.Month(), d.Day());
    return text;
}

}  // namespace

bool RestoreCrowns(KVTIDailyChallengesManager& manager, std::string_view restoreCode,
                   std::string_view restoreHash) {
    const auto salt = Platform::KVTAppConfiguration::Current().GetString(MD5_SALT_SETTING);
    // Without a salt anyone could sign a restore.
    if (!salt || salt->empty()) return false;
    // The hash covers the code's text as received, not its number, so a leading zero changes it.
    if (!KVTUtil::ConstantTimeEquals(restoreHash,
                                     KVTUtil::CalcMD5(std::string(restoreCode) + *salt)))
        return false;
    std::int64_t code = 0;
    const auto [end, error] =
        std::from_chars(restoreCode.data(), restoreCode.data() + restoreCode.size(), code);
    // The whole text must be one number that fits 64 bits; empty text or trailing characters are
    // refused.
    if (error != std::errc() || end != restoreCode.data() + restoreCode.size()) return false;
    const auto startDate = DateOf(code, 32);
    const auto endDate = DateOf(code, 0);
    if (!startDate || !endDate) {
        KVTLogger::LogError("Attempted to restore crowns with a code that names no dates.");
        return false;
    }
    // Equal dates pass and restore a single day.
    if (*startDate > *endDate) {
        KVTLogger::LogErrorFormat(
            "Attempted to restore crowns for an invalid date range ({0} - {1}).",
            DateText(*startDate), DateText(*endDate));
        return false;
    }
    RestoreCrownsBetweenDates(manager, *startDate, *endDate);
    return true;
}

void RestoreCrownsBetweenDates(KVTIDailyChallengesManager& manager, System::DateTime start,
                               System::DateTime end) {
    // A range from 28 June to 2 July 2014 is cut to 1 and 2 July.
    const System::DateTime minDate(2014, 7, 1);
    if (start < minDate) start = minDate;
    // No crown for a day still to come: the walk ends today at the latest.
    const auto* serverTime = KVTServerTimeManager::instance();
    // Server time comes first; the local date serves only when there is no time manager.
    const auto today = serverTime ? serverTime->currentTime().Date() : KVTDateTime::Today();
    if (end > today) end = today;
    const auto status = manager.DoesGameSupportPerfectGames()
                            ? KVTDailyChallengeStatus::CompletedOnTimePerfect
                            : KVTDailyChallengeStatus::CompletedOnTime;
    // The end day is included. If the limits leave start after end, nothing is written.
    for (auto day = start.Date(); day <= end; day = day.AddDays(1))
        manager.SetDataForDay(day, status, 0, 0, 0);
}

}  // namespace KVT::Common::KVTDailyChallengesCrownRestore
