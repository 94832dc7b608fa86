/*
 * Keeps one month's day records in a vector of optionals, where the vector's size is the month's
 * day count and an empty optional is a day without a record. Access by day number checks the range
 * first and then shifts from 1-based days to 0-based slots. Merging and storage work on the slots
 * directly, so the stored prefixes are slot numbers: day 1 is under "0". Loading rebuilds the
 * whole vector, which ends the life of any pointer handed out before.
 */
#include "meta/dailychallenges/KVTDailyChallengesMonthArchive.h"

#include <stdexcept>
#include <string>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredKeyTable.h"

namespace KVT::Common {

namespace {

// A month's days, as its calendar has them (0, none, is an empty record).
const KVTStoredKeyTable kStoredKeys{"KVTDailyChallengesMonthArchive",
                                    {{KVTDailyChallengesMonthArchive::NUM_DAYS_KEY, 28, 31}}};

// The text passed in must end with an opening bracket, as the day and the closing bracket are
// added after it: "... an invalid day (32) in a month with 31 days."
std::string DayError(std::string_view what, std::int32_t day, std::int32_t numDays) {
    return std::string(what) + std::to_string(day) + ") in a month with " +
           std::to_string(numDays) + " days.";
}

}  // namespace

KVTDailyChallengesDayArchive* KVTDailyChallengesMonthArchive::GetArchiveForDay(
    std::int32_t dayOfMonth, bool createIfDoesntExist) {
    if (!IsValidDay(dayOfMonth))
        throw std::out_of_range(
            DayError("Tried to fetch data for an invalid day (", dayOfMonth, numDays()));
    auto& slot = days[static_cast<std::size_t>(dayOfMonth - 1)];
    // Without the create flag an empty slot stays empty and the caller gets null. With it, the
    // default record made here belongs to the month, and the pointer returned leads into the
    // vector, so edits through it change the month itself.
    if (!slot && createIfDoesntExist) slot.emplace();
    return slot ? &*slot : nullptr;
}

const KVTDailyChallengesDayArchive* KVTDailyChallengesMonthArchive::GetArchiveForDay(
    std::int32_t dayOfMonth) const {
    if (!IsValidDay(dayOfMonth))
        throw std::out_of_range(
            DayError("Tried to fetch data for an invalid day (", dayOfMonth, numDays()));
    const auto& slot = days[static_cast<std::size_t>(dayOfMonth - 1)];
    return slot ? &*slot : nullptr;
}

void KVTDailyChallengesMonthArchive::SetArchiveForDay(std::int32_t dayOfMonth,
                                                      const KVTDailyChallengesDayArchive& day) {
    if (!IsValidDay(dayOfMonth))
        throw std::out_of_range(
            DayError("Tried to set data for an invalid day (", dayOfMonth, numDays()));
    // This replaces the whole record of the day with a copy; nothing of the old one is merged in.
    days[static_cast<std::size_t>(dayOfMonth - 1)] = day;
}

std::int32_t KVTDailyChallengesMonthArchive::GetNumCrownsEarned(bool jeweledOnly) const {
    std::int32_t crowns = 0;
    // With three completed days, two of them on time, the result is 2 for jeweledOnly and 3
    // otherwise. Empty slots don't count.
    for (const auto& day : days)
        if (day && (jeweledOnly ? IsOnTimeStatus(day->status) : day->hasBeenCompleted())) ++crowns;
    return crowns;
}

std::optional<KVTDailyChallengesMonthArchive> KVTDailyChallengesMonthArchive::Merge(
    const KVTDailyChallengesMonthArchive& a, const KVTDailyChallengesMonthArchive& b) {
    // The loop below indexes both vectors by the size of the first, so unequal sizes have to be
    // turned away before it.
    if (a.numDays() != b.numDays()) {
        KVTLogger::LogError(
            "Tried to merge two instances of KVTDailyChallengesMonthArchive, but they do not "
            "have the same number of days.");
        return std::nullopt;
    }
    KVTDailyChallengesMonthArchive merged(a.numDays());
    for (std::size_t i = 0; i < a.days.size(); ++i) {
        const auto &x = a.days[i], &y = b.days[i];
        // A day that both sides have is merged, a day that one side has is copied, and a day that
        // neither has stays empty.
        if (x && y)
            merged.days[i] = KVTDailyChallengesDayArchive::Merge(*x, *y);
        else if (x || y)
            merged.days[i] = x ? x->GetCopy() : y->GetCopy();
    }
    return merged;
}

void KVTDailyChallengesMonthArchive::SaveMyData(KVTIStorageWriter& writer) {
    writer.SetInt(NUM_DAYS_KEY, numDays());
    for (std::size_t i = 0; i < days.size(); ++i)
        if (days[i]) writer.SaveMyDataWithPrefix(*days[i], std::to_string(i));
}

void KVTDailyChallengesMonthArchive::LoadMyData(KVTIStorageReader& reader) {
    const std::int32_t stored = reader.GetInt(NUM_DAYS_KEY, 0);
    // Clearing comes before the early returns, so a missing or refused day count leaves an empty
    // month and not the previous data.
    days.clear();
    if (stored == 0) return;
    if (!kStoredKeys.InRange(NUM_DAYS_KEY, stored)) return;
    days.resize(static_cast<std::size_t>(stored));
    for (std::size_t i = 0; i < days.size(); ++i) {
        KVTDailyChallengesDayArchive day;
        reader.LoadMyDataWithPrefix(day, std::to_string(i));
        // A slot read back as NeverAttempted stays empty, so a record that was created but never
        // given another status is gone after a save and a load.
        if (day.status != KVTDailyChallengeStatus::NeverAttempted) days[i] = std::move(day);
    }
}

}  // namespace KVT::Common
