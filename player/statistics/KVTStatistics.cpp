/*
 * Keeps a player's named records in an owning list with a key index beside it, and gives them
 * batch updates, saving, loading, cloud merging and resets. The index holds plain pointers into
 * the list, so the constructor fills both together. Updates look a record up by key and kind and
 * pass over keys where nothing fits. Two counters steer the cloud merge: a reset raises the latest
 * request, and a merge compares it with the last handled one to choose between taking the cloud's
 * records whole and combining them one by one.
 */
#include "player/statistics/KVTStatistics.h"

#include <algorithm>
#include <limits>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTDataMergeReader.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "foundations/util/KVTStoredRange.h"

namespace KVT::Stats {

using Common::KVTIStorageReader;
using Common::KVTIStorageWriter;

namespace {
// The statistics' reset requests, counted: a handful over an install.
const Common::KVTStoredKeyTable kStoredKeys{
    "KVTStatistics",
    {{KVTStatistics::LATEST_RESET_KEY, 0, 1000000000},
     {KVTStatistics::LAST_RESET_HANDLED_KEY, 0, 1000000000}}};

// Gives the key shape that GetKeysForDeal returns. With another separator the built keys would no
// longer match records filed under the present form.
std::string Join(std::string_view a, std::string_view b) {
    std::string out(a);
    out += '_';
    out += b;
    return out;
}
}  // namespace

KVTStatistics::KVTStatistics(RecordList argRecords) {
    // Appended last, so if the caller already passed a record with this key, the caller's one is
    // kept and this one is dropped as the duplicate.
    argRecords.push_back(std::make_unique<CumulativeRecord>(std::string(STAT_LIFETIME_RV_WATCHED)));
    for (auto& r : argRecords) {
        if (!r) continue;
        // A rejected duplicate stays in the argument list and is freed with it, so a pointer taken
        // to it beforehand would dangle.
        if (byKey.count(r->GetKey()) != 0) {
            Common::KVTLogger::LogError("[Statistics] Duplicate record key " + r->GetKey());
            continue;
        }
        // Index first, then move: afterwards r is null. Moving the owner does not move the record
        // itself, so the stored pointer stays good for the life of the list.
        byKey.emplace(r->GetKey(), r.get());
        records.push_back(std::move(r));
    }
}

std::int32_t KVTStatistics::GetNonEventGamesEverWon() const {
    // Starts from the virtual getter, so a subclass that counts wins its own way is respected. The
    // sum is kept in 64 bits so the subtractions cannot wrap. With 40 wins, 5 holiday deals and 3
    // travel deals the result is 32.
    std::int64_t won = GetNumGamesEverWon();
    if (eventDealsCompleted.holiday) won -= eventDealsCompleted.holiday();
    if (eventDealsCompleted.travel) won -= eventDealsCompleted.travel();
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        won, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::optional<std::int32_t> KVTStatistics::GetAchievementValue(std::string_view key) const {
    const auto* record = GetSingleIntRecord(key);
    // A record without data must not pass its placeholder on as a score; the empty result makes
    // ReportAchievement send nothing.
    if (!record || !record->HasValidData()) return std::nullopt;
    return record->GetValue();
}

Record* KVTStatistics::GetRecord(std::string_view key) const {
    // The map's transparent comparison lets a string view be looked up without building a
    // temporary string.
    auto it = byKey.find(key);
    return it == byKey.end() ? nullptr : it->second;
}
CumulativeRecord* KVTStatistics::GetCumulativeRecord(std::string_view key) const {
    return GetRecordOfKind<CumulativeRecord>(key);
}
MaximumRecord* KVTStatistics::GetMaximumRecord(std::string_view key) const {
    return GetRecordOfKind<MaximumRecord>(key);
}
MinimumRecord* KVTStatistics::GetMinimumRecord(std::string_view key) const {
    return GetRecordOfKind<MinimumRecord>(key);
}
AverageRecord* KVTStatistics::GetAverageRecord(std::string_view key) const {
    return GetRecordOfKind<AverageRecord>(key);
}
IntRecord* KVTStatistics::GetIntRecord(std::string_view key) const {
    return GetRecordOfKind<IntRecord>(key);
}
SingleIntRecord* KVTStatistics::GetSingleIntRecord(std::string_view key) const {
    return GetRecordOfKind<SingleIntRecord>(key);
}
RecentValuesRecord* KVTStatistics::GetRecentValuesRecord(std::string_view key) const {
    return GetRecordOfKind<RecentValuesRecord>(key);
}

// ---- Batch updates ----

std::vector<std::int32_t> KVTStatistics::UpdateCumulativeRecord(
    std::int32_t value, const std::vector<std::string>& keys) {
    // Results line up with the keys by position. A skipped key leaves 0 in its place, so a caller
    // cannot tell it from an update that returned 0.
    std::vector<std::int32_t> out(keys.size(), 0);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (auto* r = GetCumulativeRecord(keys[i])) out[i] = r->Update(value);
    }
    return out;
}

std::vector<bool> KVTStatistics::UpdateMinMaxRecord(std::int32_t value,
                                                    const std::vector<std::string>& keys) {
    std::vector<bool> out(keys.size(), false);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Looks for the shared MinMaxRecord base, so one call can serve minimum and maximum
        // records alike; the record's own Update decides which way it moves.
        if (auto* r = GetRecordOfKind<MinMaxRecord>(keys[i])) out[i] = r->Update(value);
    }
    return out;
}

std::vector<float> KVTStatistics::UpdateAverageRecord(std::int32_t value,
                                                      const std::vector<std::string>& keys) {
    std::vector<float> out(keys.size(), 0.0f);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (auto* r = GetAverageRecord(keys[i])) out[i] = r->Update(value);
    }
    return out;
}

void KVTStatistics::UpdateIntRecord(std::int32_t value, const std::vector<std::string>& keys) {
    for (const std::string& k : keys) {
        if (auto* r = GetIntRecord(k)) r->Update(value);
    }
}

std::vector<std::int32_t> KVTStatistics::UpdateRecentValuesRecord(
    std::int32_t value, const std::vector<std::string>& keys) {
    std::vector<std::int32_t> out(keys.size(), 0);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (auto* r = GetRecentValuesRecord(keys[i])) out[i] = r->Update(value);
    }
    return out;
}

void KVTStatistics::IncrementAllRecentValuesRecord(std::int32_t delta,
                                                   const std::vector<std::string>& keys) {
    for (const std::string& k : keys) {
        if (auto* r = GetRecentValuesRecord(k)) r->UpdateAverageByAmount(delta);
    }
}

void KVTStatistics::RemoveLastRecentValuesRecord(const std::vector<std::string>& keys) {
    for (const std::string& k : keys) {
        if (auto* r = GetRecentValuesRecord(k)) r->RemoveLast();
    }
}

void KVTStatistics::PrintLastRecentValuesRecord(const std::vector<std::string>& keys) const {
    for (const std::string& k : keys) {
        if (const auto* r = GetRecentValuesRecord(k))
            Common::KVTLogger::Log(k + ": " + r->ValueString());
    }
}

void KVTStatistics::CopyRecord(std::string_view from, std::string_view to) {
    Record* source = GetRecord(from);
    Record* target = GetRecord(to);
    // Both ends must exist before anything changes. If one key is unknown the copy is logged and
    // dropped, leaving the target as it was.
    if (!source || !target) {
        Common::KVTLogger::LogError("****** Failed to copy stat from [" + std::string(from) +
                                    "] to [" + std::string(to) + "]");
        return;
    }
    target->Copy(*source);
}

// ---- Game hooks ----

std::vector<std::string> KVTStatistics::GetKeysForDeal(const KVTStatisticsDeal& deal,
                                                       std::string_view baseKey) {
    // For base key "X", a deal with the flag set and layout 7, the keys are "X", "X_deal_winning"
    // and "X_layout_7". Without the flag the middle one is "X_deal_random".
    const std::string_view kind = deal.canViewShowMeHowToWin ? STAT_WINNING_DEAL : STAT_RANDOM_DEAL;
    return {std::string(baseKey), Join(baseKey, Join("deal", kind)),
            Join(baseKey, "layout_" + std::to_string(deal.layoutId))};
}

void KVTStatistics::UpdateGameStartedStatistics(const KVTStatisticsDeal&, bool) {
    // Neither argument is looked at, so in this base version a replay counts as a started game
    // too.
    numGamesEverStarted = SaturatingAdd(numGamesEverStarted, 1);
}

void KVTStatistics::AddPlayerStatsToDictionary(KVTPlayerStats& dictionary) {
    auto* rv = GetCumulativeRecord(STAT_LIFETIME_RV_WATCHED);
    // The constructor files this counter itself, so the fallback to 0 matters when an earlier
    // record of another kind has taken the key.
    dictionary["stat_RV_watched"] = rv ? rv->value() : 0;
}

// ---- Persistence ----

void KVTStatistics::SaveResetCounters(KVTIStorageWriter& writer) {
    // Shared by the local save and the cloud export. Both copies need the pair, since a later
    // merge reads the latest request from the cloud copy to see which side was reset last.
    writer.SetInt(LATEST_RESET_KEY, latestResetRequestCounter);
    writer.SetInt(LAST_RESET_HANDLED_KEY, lastResetRequestHandled);
}

void KVTStatistics::SaveMyData(KVTIStorageWriter& writer) {
    for (auto& r : records) r->SaveMyData(writer);
    writer.SetInt(NUM_GAMES_STARTED_KEY, numGamesEverStarted);
    writer.SetInt(NUM_GAMES_WON_KEY, numGamesEverWon);
    writer.SetInt(NUM_GAMES_LOST_KEY, numGamesEverLost);
    writer.SetLong(NUM_GAMES_REPLAYED_KEY, numGamesReplayed);
    SaveResetCounters(writer);
}

// The records load first, then the plain counters, which are bounded because stored numbers may be
// out of range. A stored -3 for games won, for example, is brought up to 0.
void KVTStatistics::LoadMyData(KVTIStorageReader& reader) {
    for (auto& r : records) r->LoadMyData(reader);
    // Counts of games: never below zero.
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    numGamesEverStarted =
        Common::StoredClamp("NumGamesStarted", reader.GetInt(NUM_GAMES_STARTED_KEY, 0), 0, most);
    numGamesEverWon =
        Common::StoredClamp("NumGamesWon", reader.GetInt(NUM_GAMES_WON_KEY, 0), 0, most);
    numGamesEverLost =
        Common::StoredClamp("NumGamesLost", reader.GetInt(NUM_GAMES_LOST_KEY, 0), 0, most);
    numGamesReplayed = Common::StoredClamp<std::int64_t>(
        "NumGamesReplayed", reader.GetLong(NUM_GAMES_REPLAYED_KEY, 0), 0,
        std::numeric_limits<std::int64_t>::max());
    // The fallback here is the present value rather than 0, so a save without these keys does not
    // make the store forget a reset it knows of.
    latestResetRequestCounter = kStoredKeys.Clamp(
        LATEST_RESET_KEY, reader.GetInt(LATEST_RESET_KEY, latestResetRequestCounter));
    lastResetRequestHandled = kStoredKeys.Clamp(
        LAST_RESET_HANDLED_KEY, reader.GetInt(LAST_RESET_HANDLED_KEY, lastResetRequestHandled));
}

// Writes no game counters, unlike SaveMyData; the records, the reset pair and the leaderboards'
// own data make up this copy.
void KVTStatistics::SaveFreeToGallionCloudData(KVTIStorageWriter& writer) {
    for (auto& r : records) r->SaveMyData(writer);
    SaveResetCounters(writer);
    if (localLeaderboards.saveFreeToGallionCloudData)
        localLeaderboards.saveFreeToGallionCloudData(writer);
}

void KVTStatistics::MergeNewDataFromCloud(KVTIStorageReader& newData,
                                          KVTIStorageReader& previousData) {
    // Passing the address selects the pointer overload, which does the work for both forms.
    MergeNewDataFromCloud(newData, &previousData);
}

// Settles first whose reset is newer, then replaces or combines the records, then hands over to
// the leaderboards and, for server-hosted merging, adds the game counters. The early return below
// skips all of these steps.
void KVTStatistics::MergeNewDataFromCloud(KVTIStorageReader& newData,
                                          KVTIStorageReader* previousData) {
    // A cloud copy without the counter falls back to the local value, so it is treated as level
    // with this device.
    const std::int32_t cloudCounter = newData.GetInt(LATEST_RESET_KEY, latestResetRequestCounter);
    if (cloudCounter < latestResetRequestCounter) {
        // This device reset its statistics after the cloud copy was written.
        const std::int32_t prevCounter =
            previousData ? previousData->GetInt(LATEST_RESET_KEY, cloudCounter) : cloudCounter;
        // The stale copy is still merged if its counter grew since the previous merge. With 3
        // here, 2 in the cloud and 1 before, merging goes on; with 2 before, or no earlier copy,
        // the local data stands.
        if (!previousData || cloudCounter <= prevCounter) return;
    } else {
        latestResetRequestCounter = cloudCounter;
    }
    // With both counters at 2 and a cloud counter of 3, the latest request has just become 3 while
    // 2 was handled, so this branch runs and then marks 3 as handled. A second merge of the same
    // copy takes the other branch.
    if (lastResetRequestHandled < latestResetRequestCounter) {
        // Another device reset: take the cloud's records whole.
        for (auto& r : records) {
            // Clears the record before reading, so the load does not start from the value held
            // before the reset.
            r->Reset();
            r->LoadMyData(newData);
        }
        if (localLeaderboards.clearAllEntries) localLeaderboards.clearAllEntries();
        lastResetRequestHandled = latestResetRequestCounter;
    } else {
        for (auto& r : records) MergeRecord(*r, newData, previousData);
    }
    // Runs after the entries were cleared above, so after a reset elsewhere the leaderboards start
    // from empty before they take the cloud's entries.
    if (localLeaderboards.mergeNewDataFromCloud && !ShouldAvoidLocalLeaderboardMergeSync(newData))
        localLeaderboards.mergeNewDataFromCloud(newData, previousData);
    if (isServerHostedCloudMerging && isServerHostedCloudMerging()) {
        const Common::KVTDataMergeReader merge(&newData, previousData);
        using Common::MergeStrategy;
        numGamesEverStarted =
            merge.GetMergedInt(MergeStrategy::Delta, numGamesEverStarted, NUM_GAMES_STARTED_KEY, 0);
        numGamesEverWon =
            merge.GetMergedInt(MergeStrategy::Delta, numGamesEverWon, NUM_GAMES_WON_KEY, 0);
        numGamesEverLost =
            merge.GetMergedInt(MergeStrategy::Delta, numGamesEverLost, NUM_GAMES_LOST_KEY, 0);
        numGamesReplayed =
            merge.GetMergedLong(MergeStrategy::Delta, numGamesReplayed, NUM_GAMES_REPLAYED_KEY, 0);
    }
}

// Tries the record kinds in turn and stops at the first that fits. Scratch records built with the
// same key read the cloud's and the previous copy's stored values without touching the live
// record.
void KVTStatistics::MergeRecord(Record& record, KVTIStorageReader& newData,
                                KVTIStorageReader* previousData) {
    const std::string& key = record.GetKey();
    if (auto* intRecord = dynamic_cast<IntRecord*>(&record)) {
        intRecord->MergeNewDataFromCloud(newData, previousData);
        return;
    }
    if (auto* cumulative = dynamic_cast<CumulativeRecord*>(&record)) {
        SingleIntRecord cloud(key);
        cloud.LoadMyData(newData);
        // A total the cloud does not hold leaves the local one alone; otherwise the scratch
        // record's starting value would be merged as if it had been stored.
        if (!newData.HasKey(record.GetStorageKey())) return;
        // Both totals may already contain the same play here, so adding them would count it twice;
        // the larger one is kept.
        if (IsPerformingFreeTransferMerge()) {
            cumulative->SetValue(std::max(cumulative->value(), cloud.value()));
            return;
        }
        std::int32_t previous = 0;
        if (previousData) {
            SingleIntRecord prev(key);
            prev.LoadMyData(*previousData);
            previous = prev.value();
        }
        // Adds what the cloud gained since the last merge. With 100 here, 130 in the cloud and 120
        // before, the total becomes 110. Without an earlier copy the whole cloud total is added.
        // The difference is taken in 64 bits so it cannot overflow.
        cumulative->SetValue(SaturatingAdd(cumulative->value(),
                                           static_cast<std::int64_t>(cloud.value()) - previous));
        return;
    }
    if (auto* maximum = dynamic_cast<MaximumRecord*>(&record)) {
        if (ShouldAvoidBestScoresMergeSync(newData, record)) return;
        MaximumRecord cloud(key);
        cloud.LoadMyData(newData);
        // Validity is checked on both sides so that the mark of an unset record is not compared as
        // a score. With 50 here and 70 in the cloud the update gets 70; with neither set, nothing
        // is written.
        if (maximum->HasValidData()) {
            maximum->Update(cloud.HasValidData() ? std::max(maximum->value(), cloud.value())
                                                 : maximum->value());
        } else if (cloud.HasValidData()) {
            maximum->Update(cloud.value());
        }
        return;
    }
    if (auto* minimum = dynamic_cast<MinimumRecord*>(&record)) {
        MinimumRecord cloud(key);
        cloud.LoadMyData(newData);
        // The mirror of the maximum case: 40 here and 35 in the cloud gives 35, and an unset side
        // is left out of the comparison.
        if (minimum->HasValidData()) {
            minimum->Update(cloud.HasValidData() ? std::min(minimum->value(), cloud.value())
                                                 : minimum->value());
        } else if (cloud.HasValidData()) {
            minimum->Update(cloud.value());
        }
        return;
    }
    if (auto* average = dynamic_cast<AverageRecord*>(&record)) {
        AverageRecord cloud(key);
        cloud.LoadMyData(newData);
        if (!cloud.HasValidData()) return;
        AverageRecord prev(key);
        // Without an earlier copy the previous average stays as constructed, and CombineDelta is
        // given that as its starting point.
        if (previousData) prev.LoadMyData(*previousData);
        average->CombineDelta(&cloud, &prev);
    }
}

// ---- Resets ----

void KVTStatistics::ResetAllRecords() {
    ResetAllRecordsWithExceptions(nullptr);
}

// A null set means no exceptions, which is how ResetAllRecords uses it. The plain game counters
// are not touched.
void KVTStatistics::ResetAllRecordsWithExceptions(const std::set<std::string>* keys) {
    for (auto& r : records) {
        if (keys && keys->count(r->GetKey()) != 0) continue;
        r->Reset();
    }
    // Raised once per reset, even if the exceptions covered some records, so other devices can see
    // from the saved counter that a reset took place.
    ++latestResetRequestCounter;
}

void KVTStatistics::ResetPlayerAccountData() {
    for (auto& r : records) r->Reset();
    numGamesEverStarted = numGamesEverWon = numGamesEverLost = 0;
    numGamesReplayed = 0;
    // Both go back to 0 together, so they are level again. If the next cloud copy carries a
    // counter of 3, the merge then takes its records whole instead of adding to these.
    latestResetRequestCounter = lastResetRequestHandled = 0;
}

}  // namespace KVT::Stats
