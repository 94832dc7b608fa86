/*
 * Keeps the player's level, experience, title and title gender, saves and loads them, and merges a
 * cloud copy into them. Loading puts each stored value through a range check. The merge compares
 * three versions (local, incoming and the previous common one), turning level and experience into
 * one total through the progression table. It adds experience first and settles the title
 * afterwards, because the newest title depends on the level reached.
 */
#include "player/profile/KVTPlayerProfile.h"

#include <algorithm>
#include <limits>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTDataMergeReader.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredRange.h"

namespace KVT::Profile {

using Common::KVTDataMergeReader;

namespace {
// Far above the levels and experience of any play; beyond them a stored
// number is damage, and the sums of experience stay far from overflowing.
constexpr std::uint32_t MAX_LEVEL = 100000;
constexpr std::uint32_t MAX_EXP = 100000000;

KVTGender ToGender(std::int32_t raw) {
    // Checked before the cast, so -1 or 3 is logged and becomes Unknown instead of an enum value
    // outside 0 to 2.
    if (raw < 0 || raw > 2) {
        Common::KVTLogger::LogWarning("[Profile] Refused stored title gender " +
                                      std::to_string(raw));
        return KVTGender::Unknown;
    }
    return static_cast<KVTGender>(raw);
}
}  // namespace

void KVTPlayerProfile::SetPlayerProgressionLevel(std::uint32_t level) {
    // Stored before the call, so a listener that reads the profile sees the new level.
    // ResetProgression and LoadMyData write the field directly and do not call the listener.
    progressionLevel = level;
    if (onLevelChanged) onLevelChanged(level);
}

void KVTPlayerProfile::ResetProgression() {
    // Level 1, experience 0 and title 0 are also what LoadMyData assumes for missing keys.
    progressionLevel = 1;
    progressionExp = 0;
    progressionTitleID = 0;
    progressionTitleGender = KVTGender::Unknown;
}

void KVTPlayerProfile::SaveMyData(Common::KVTIStorageWriter& writer) {
    writer.SetUInt(PROGRESSION_LEVEL_KEY, progressionLevel);
    writer.SetUInt(PROGRESSION_EXP_KEY, progressionExp);
    writer.SetInt(PROGRESSION_TITLE_ID_KEY, progressionTitleID);
    // Stored as a plain integer, which ToGender checks again on loading.
    writer.SetInt(PROGRESSION_TITLE_GENDER_KEY, static_cast<std::int32_t>(progressionTitleGender));
}

void KVTPlayerProfile::LoadMyData(Common::KVTIStorageReader& reader) {
    progressionLevel =
        Common::StoredClamp("PlayerLevel", reader.GetUInt(PROGRESSION_LEVEL_KEY, 1), 1u, MAX_LEVEL);
    progressionExp =
        Common::StoredClamp("PlayerExp", reader.GetUInt(PROGRESSION_EXP_KEY, 0), 0u, MAX_EXP);
    // The title's meaning is the title table's; here only its range.
    progressionTitleID =
        Common::StoredClamp("ProgressionTitleID", reader.GetInt(PROGRESSION_TITLE_ID_KEY, 0), 0,
                            std::numeric_limits<std::int32_t>::max());
    progressionTitleGender = ToGender(reader.GetInt(PROGRESSION_TITLE_GENDER_KEY, 0));
}

void KVTPlayerProfile::MergeNewDataFromCloud(Common::KVTIStorageReader& newData,
                                             Common::KVTIStorageReader& previousData) {
    // The pointer version does the work; there, null means that no previous copy exists.
    MergeNewDataFromCloud(newData, &previousData);
}

void KVTPlayerProfile::MergeNewDataFromCloud(Common::KVTIStorageReader& newData,
                                             Common::KVTIStorageReader* previousData) {
    // Without the table totals cannot be compared, so the whole merge is skipped, title and gender
    // included.
    if (!progressionTable) return;
    KVTIProgressionTable& table = *progressionTable;
    const std::uint32_t n_level = newData.GetUInt(PROGRESSION_LEVEL_KEY, 1);
    const std::uint32_t n_exp = newData.GetUInt(PROGRESSION_EXP_KEY, 0);
    const std::int32_t n_title = newData.GetInt(PROGRESSION_TITLE_ID_KEY, 0);
    const std::int32_t n_gender = newData.GetInt(PROGRESSION_TITLE_GENDER_KEY, 0);
    const std::uint32_t p_level =
        previousData ? previousData->GetUInt(PROGRESSION_LEVEL_KEY, 1) : 1;
    const std::uint32_t p_exp = previousData ? previousData->GetUInt(PROGRESSION_EXP_KEY, 0) : 0;
    // The default -1 lies below the range LoadMyData uses for titles, so it stands for "no
    // previous title".
    const std::int32_t p_title =
        previousData ? previousData->GetInt(PROGRESSION_TITLE_ID_KEY, -1) : -1;
    // With no previous title on record, the player counts as having worn the newest one.
    const bool prevNewest = !previousData || !previousData->HasKey(PROGRESSION_TITLE_ID_KEY) ||
                            p_title == table.GetNewestTitleForLevel(p_level);

    // Totals in 64 bits, compared before subtracting so nothing wraps.
    const std::uint64_t newTotal = n_exp + table.GetTotalExperiencePointsNeededForLevel(n_level);
    // A total is the points inside the level plus those needed to reach it: 50 points at a level
    // that needs 1000 make 1050.
    const std::uint64_t prevTotal = p_exp + table.GetTotalExperiencePointsNeededForLevel(p_level);
    const std::uint64_t localTotal =
        progressionExp + table.GetTotalExperiencePointsNeededForLevel(progressionLevel);
    std::uint64_t amount = 0;
    if (table.IsPerformingFreeTransferMerge()) {
        // Raises the local total to the higher of the other two and never lowers it. With previous
        // 500 and incoming 800, a local 600 gains 200 and a local 900 gains nothing.
        const std::uint64_t target = std::max(prevTotal, newTotal);
        amount = target > localTotal ? target - localTotal : 0;
    } else if (localTotal >= prevTotal && newTotal >= prevTotal) {
        // Adds what the other copy earned since the previous one, so gains on both sides count:
        // previous 500, incoming 800 and local 600 add 300, for 900. If either total is below the
        // previous one, the amount stays 0.
        amount = newTotal - prevTotal;
    }
    if (amount > 0) table.AddExpToPlayer(amount);

    // Reads the level after the experience was added, so a level changed by it counts here.
    const std::int32_t newestLocal = table.GetNewestTitleForLevel(progressionLevel);
    const bool currNewest = progressionTitleID == newestLocal;
    const bool newNewest = n_title == table.GetNewestTitleForLevel(n_level);
    // Merges "wears the newest title" as a yes or no first, since the newest title differs between
    // levels and the ids alone would not show it.
    if (KVTDataMergeReader::GetSelectionMergeValue(currNewest, newNewest, prevNewest)) {
        progressionTitleID = newestLocal;
    } else if (!newNewest && !currNewest) {
        // Neither side wears its newest title, so the ids themselves are merged.
        progressionTitleID =
            KVTDataMergeReader::GetSelectionMergeValue(progressionTitleID, n_title, p_title);
    } else if (currNewest) {
        // The local side wore the newest title but the merge decided against it, so the incoming
        // choice is taken. If only the incoming side wore its newest, the local title stays.
        progressionTitleID = n_title;
    }
    const std::int32_t p_gender =
        previousData ? previousData->GetInt(PROGRESSION_TITLE_GENDER_KEY, 0) : 0;
    // The incoming gender was read without a range check, so the merged value goes through
    // ToGender as on loading.
    progressionTitleGender = ToGender(KVTDataMergeReader::GetSelectionMergeValue(
        static_cast<std::int32_t>(progressionTitleGender), n_gender, p_gender));
}

}  // namespace KVT::Profile
