/*
 * Keeps a year's badges in twelve owned slots, where an empty slot means no badge. Access by month
 * goes through Index, which checks the range, while copying, merging and storage walk the slots
 * directly. Copies and merges build new month archives, so no two years share one.
 */
#include "competition/leagues/TBXLeaguesSeasonsYearArchive.h"

#include <stdexcept>
#include <string>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace TBX::Leagues {

TBXLeaguesSeasonsYearArchive::TBXLeaguesSeasonsYearArchive(
    const TBXLeaguesSeasonsYearArchive& other)
    : year(other.year) {
    // The slots are unique_ptrs and cannot be copied, so each present month is cloned and the rest
    // stay null.
    for (std::size_t i = 0; i < months.size(); ++i)
        if (other.months[i]) months[i] = other.months[i]->GetCopy();
}

std::size_t TBXLeaguesSeasonsYearArchive::Index(TBXLeaguesSeasonsMonth month) {
    const auto m = static_cast<std::int32_t>(month);
    // This must come before the subtraction: month 0 would give -1, which becomes a huge index
    // once cast.
    if (!IsValidMonth(m))
        throw std::out_of_range("Tried to fetch data for an invalid month (" + std::to_string(m) +
                                ")");
    return static_cast<std::size_t>(m - 1);
}

TBXLeaguesSeasonsMonthArchive* TBXLeaguesSeasonsYearArchive::GetArchiveForMonth(
    TBXLeaguesSeasonsMonth month, bool createIfDoesntExist) {
    auto& slot = months[Index(month)];
    // The new archive takes its slot at once, so badgeCount includes it even while its tier is -1.
    if (!slot && createIfDoesntExist) slot = std::make_unique<TBXLeaguesSeasonsMonthArchive>(month);
    return slot.get();
}

const TBXLeaguesSeasonsMonthArchive* TBXLeaguesSeasonsYearArchive::GetArchiveForMonth(
    TBXLeaguesSeasonsMonth month) const {
    return months[Index(month)].get();
}

void TBXLeaguesSeasonsYearArchive::SetArchiveForMonth(
    TBXLeaguesSeasonsMonth month, std::unique_ptr<TBXLeaguesSeasonsMonthArchive> archive) {
    // The previous archive is destroyed, so pointers obtained for this month become invalid;
    // passing null clears the slot. The archive's own month should match the slot, because merging
    // two different months yields null.
    months[Index(month)] = std::move(archive);
}

std::int32_t TBXLeaguesSeasonsYearArchive::badgeCount() const {
    std::int32_t count = 0;
    for (const auto& m : months) count += m ? 1 : 0;
    return count;
}

std::unique_ptr<TBXLeaguesSeasonsYearArchive> TBXLeaguesSeasonsYearArchive::Merge(
    const TBXLeaguesSeasonsYearArchive& other) const {
    auto merged = std::make_unique<TBXLeaguesSeasonsYearArchive>(other.year);
    for (std::size_t i = 0; i < months.size(); ++i) {
        const auto& mine = months[i];
        const auto& theirs = other.months[i];
        if (mine && theirs)
            merged->months[i] = TBXLeaguesSeasonsMonthArchive::Merge(*mine, *theirs);
        else if (mine)
            merged->months[i] = mine->GetCopy();
        else if (theirs)
            merged->months[i] = theirs->GetCopy();
    }
    return merged;
}

void TBXLeaguesSeasonsYearArchive::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    for (std::size_t i = 0; i < months.size(); ++i)
        if (months[i]) writer.SaveMyDataWithPrefix(*months[i], std::to_string(i));
}

void TBXLeaguesSeasonsYearArchive::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    for (std::size_t i = 0; i < months.size(); ++i) {
        // Loading does not restore the month, so it is set here from the slot: index 0 makes JAN.
        auto month = std::make_unique<TBXLeaguesSeasonsMonthArchive>(
            static_cast<TBXLeaguesSeasonsMonth>(i + 1));
        reader.LoadMyDataWithPrefix(*month, std::to_string(i));
        // Every slot is overwritten, so a badge held before loading is dropped when storage has no
        // tier for it.
        months[i] = month->tierReached != -1 ? std::move(month) : nullptr;
    }
}

}  // namespace TBX::Leagues
