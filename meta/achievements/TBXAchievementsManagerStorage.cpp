// The achievements' save, cloud copy, merge and reset.
#include <algorithm>

#include "foundations/storage/KVTDataMergeReader.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "foundations/util/KVTTextFormat.h"
#include "meta/achievements/TBXAchievementsManager.h"

namespace TBX::Achievements {

using State = TBXAchievement::AchievementState;

namespace {
// The lifetime totals: never negative, far below the largest number.
constexpr std::int64_t kMaxStoredTotal = 1000000000;
// ReadTotal looks up a total's bounds here by its key, so a new total needs its own entry. The
// upper bound fits a 32-bit integer and leaves more than a billion for later additions.
const KVT::Common::KVTStoredKeyTable kStoredKeys{
    "TBXAchievementsManager",
    {{TBXAchievementsManager::TOTAL_ACHIEVEMENTS_CLAIMED_OVER_LIFETIME_KEY, 0, kMaxStoredTotal},
     {TBXAchievementsManager::TOTAL_ACHIEVEMENTS_COMPLETED_OVER_LIFETIME_KEY, 0, kMaxStoredTotal},
     {TBXAchievementsManager::TOTAL_ACHIEVEMENTS_REWARD_AMOUNT_OVER_LIFETIME, 0, kMaxStoredTotal}}};

// A missing total reads as 0. A stored -5 is brought up to 0, and 2000000000 down to 1000000000.
std::int32_t ReadTotal(const KVT::Common::KVTIStorageReader& reader, std::string_view key) {
    return kStoredKeys.Clamp(key, reader.GetInt(key, 0));
}
}  // namespace

// Goal id 42 gives "KVTAchievementsManager.CurrentAchievements.Id42.", and the closing dot keeps
// the keys of id 4 apart from those of 42. Load, save and merge share this prefix, so a changed
// format or goal id cuts an achievement off from its stored progress.
std::string TBXAchievementsManager::KeyPrefix(const TBXAchievement& achievement) {
    return KVT::Common::FormatComposite(
        CURRENT_ACHIEVEMENTS_ID_FORMAT,
        std::vector<std::string>{std::to_string(achievement.goalID)});
}

void TBXAchievementsManager::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    totalNumberAchievementsClaimedOverLifetime =
        ReadTotal(reader, TOTAL_ACHIEVEMENTS_CLAIMED_OVER_LIFETIME_KEY);
    totalNumberAchievementsCompletedOverLifetime =
        ReadTotal(reader, TOTAL_ACHIEVEMENTS_COMPLETED_OVER_LIFETIME_KEY);
    totalAchievementRewardAmountOverLifetime =
        ReadTotal(reader, TOTAL_ACHIEVEMENTS_REWARD_AMOUNT_OVER_LIFETIME);
    // The list is rebuilt from the library and stored progress is laid over it, so an achievement
    // that has left the library is not loaded. Clearing also ends the pointers handed out earlier.
    currentAchievements.clear();
    for (int i = 0; i < static_cast<int>(library_->allAchievements.size()); ++i) {
        auto a = NewAchievement(i);
        if (!a) continue;
        // The achievement has to exist before its data can be read, because its goal id makes the
        // prefix.
        reader.LoadMyDataWithPrefix(*a, KeyPrefix(*a));
        currentAchievements.push_back(std::move(a));
    }
}

void TBXAchievementsManager::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    writer.SetInt(TOTAL_ACHIEVEMENTS_CLAIMED_OVER_LIFETIME_KEY,
                  totalNumberAchievementsClaimedOverLifetime);
    writer.SetInt(TOTAL_ACHIEVEMENTS_COMPLETED_OVER_LIFETIME_KEY,
                  totalNumberAchievementsCompletedOverLifetime);
    writer.SetInt(TOTAL_ACHIEVEMENTS_REWARD_AMOUNT_OVER_LIFETIME,
                  totalAchievementRewardAmountOverLifetime);
    for (auto& a : currentAchievements) writer.SaveMyDataWithPrefix(*a, KeyPrefix(*a));
}

// Writes the achievements under the same prefixes as SaveMyData, but without the three lifetime
// totals.
void TBXAchievementsManager::SaveFreeToGallionCloudData(KVT::Common::KVTIStorageWriter& writer) {
    for (auto& a : currentAchievements) writer.SaveMyDataWithPrefix(*a, KeyPrefix(*a));
}

void TBXAchievementsManager::MergeNewDataFromCloud(KVT::Common::KVTIStorageReader& newData,
                                                   KVT::Common::KVTIStorageReader& previousData) {
    KVT::Common::KVTDataMergeReader merge(&newData, &previousData);
    // Delta merges, never below 0.
    auto counter = [&](std::int32_t current, std::string_view key) {
        return std::max(0, merge.GetMergedInt(KVT::Common::MergeStrategy::Delta, current, key, 0));
    };
    totalNumberAchievementsClaimedOverLifetime = counter(
        totalNumberAchievementsClaimedOverLifetime, TOTAL_ACHIEVEMENTS_CLAIMED_OVER_LIFETIME_KEY);
    totalNumberAchievementsCompletedOverLifetime =
        counter(totalNumberAchievementsCompletedOverLifetime,
                TOTAL_ACHIEVEMENTS_COMPLETED_OVER_LIFETIME_KEY);
    totalAchievementRewardAmountOverLifetime = counter(
        totalAchievementRewardAmountOverLifetime, TOTAL_ACHIEVEMENTS_REWARD_AMOUNT_OVER_LIFETIME);
    for (int i = 0; i < static_cast<int>(library_->allAchievements.size()); ++i) {
        // The two copies in this loop are scratch objects taken straight from the library, not
        // through NewAchievement, so loading them announces nothing.
        auto incoming = library_->GetNewAchievementForIndex(i);
        if (!incoming) continue;
        const std::string prefix = KeyPrefix(*incoming);
        newData.LoadMyDataWithPrefix(*incoming, prefix);
        // The same index has just given incoming, so this second copy is used without another
        // test.
        auto previous = library_->GetNewAchievementForIndex(i);
        previousData.LoadMyDataWithPrefix(*previous, prefix);
        auto local = std::find_if(currentAchievements.begin(), currentAchievements.end(),
                                  [&](const auto& a) { return a->name == incoming->name; });
        // With no counterpart in play, for instance before the first load, the incoming progress
        // is passed over.
        if (local == currentAchievements.end()) continue;
        const auto progress = [](const TBXAchievement& a) {
            return a.progressStat() != nullptr ? a.progressStat()->GetGoalStatCurrentProgress() : 0;
        };
        // What is handed over is the gain since the previous cloud data, not the cloud value, so
        // progress made here is kept. Incoming 50 against previous 30 gives 20; incoming 10
        // against 30 gives 0, so a lower cloud value takes nothing away.
        const std::int32_t progressDiff = std::max(0, progress(*incoming) - progress(*previous));
        const std::int32_t claimDiff = std::max(0, incoming->timesClaimed - previous->timesClaimed);
        // Being maxed on either side is enough.
        const bool maxed = incoming->currentAchievementState() == State::Maxed ||
                           (*local)->currentAchievementState() == State::Maxed;
        (*local)->CatchUpToExternalProgress(progressDiff, claimDiff, maxed);
    }
    // Runs after the merge so that the locks fit the states it leaves and the player's present
    // level.
    UpdateLockedStatusOnAchievements();
}

// Like the load but without stored data, so each achievement starts as the library makes it.
void TBXAchievementsManager::RebuildFromLibrary() {
    currentAchievements.clear();
    for (int i = 0; i < static_cast<int>(library_->allAchievements.size()); ++i) {
        if (auto a = NewAchievement(i)) currentAchievements.push_back(std::move(a));
    }
}

void TBXAchievementsManager::ResetPlayerAccountData() {
    totalNumberAchievementsClaimedOverLifetime = 0;
    totalNumberAchievementsCompletedOverLifetime = 0;
    totalAchievementRewardAmountOverLifetime = 0;
    RebuildFromLibrary();
}

}  // namespace TBX::Achievements
