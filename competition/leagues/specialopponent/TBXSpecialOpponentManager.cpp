/*
 * Keeps the player's special opponent state (one archive per opponent id, the active id, twelve
 * repeat indexes and one popup flag) and moves it between memory, the local save and cloud copies.
 * Loading and merging both build archives through `LoadArchives`, which walks the configured
 * opponents, so the constructor has the configuration load its definitions first. The active id is
 * meant to name an archive in the map, with 0 for none, and is therefore checked after the
 * archives are in place. Remote values sit apart from the saved state: they arrive by callback,
 * fall back to virtual defaults and steer eligibility, cooldown and XP boosts. The lookups at the
 * end hand out raw pointers into the archive map and into the leagues' participant lists.
 */
#include "competition/leagues/specialopponent/TBXSpecialOpponentManager.h"

#include <algorithm>
#include <limits>

#include "competition/leagues/TBXLeaguesManager.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "game/base/services/KVTINotificationManager.h"
#include "game/base/services/KVTServerTimeManager.h"

namespace TBX::Leagues {

using KVT::Common::KVTIStorageReader;
using KVT::Common::KVTIStorageWriter;

namespace {

// A month's repeat index counts through the opponents of that month in
// earlier years (one a year at most, and an index past them wraps where it
// is used): far fewer than this.
const KVT::Common::KVTStoredKeyTable kStoredKeys{"TBXSpecialOpponentManager",
                                                 {{"RepeatingSpecialOpponentIndex_#", 0, 10000}}};

}  // namespace

// Keeps `leagues` by reference, so the leagues manager must outlive this object. The remote
// switches are not read here: `firebaseAppSupportsSpecialOpponent` stays false until
// `LoadFirebaseRemoteCallback` runs.
TBXSpecialOpponentManager::TBXSpecialOpponentManager(
    TBXLeaguesManager& leagues, std::shared_ptr<const TBXSpecialOpponentSystemConfiguration> config,
    Services services)
    : leagues_(leagues), config_(std::move(config)), services_(std::move(services)) {
    // A default configuration stands in for a null one, because the rest of the class dereferences
    // `config_` without a check.
    if (!config_) config_ = std::make_shared<TBXSpecialOpponentSystemConfiguration>();
    config_->LoadSpecialOpponentDefinitions();
}

// Undoes the registration made in `DoFirstUpdate`, so the notification manager isn't left with a
// reference to a destroyed provider. The singleton may already be gone at shutdown, hence the null
// test.
TBXSpecialOpponentManager::~TBXSpecialOpponentManager() {
    if (auto* notifications = KVT::Common::KVTINotificationManager::instance())
        notifications->UnRegisterNotificationProvider(*this);
}

// Serves both as the presence marker of an archive and as the stem of its field prefix. Id 7 gives
// the marker "LEAGUES_SPECIAL_OPPONENT_PROGRESS_ARCHIVE_7" and the same text plus "_" as prefix;
// the closing underscore keeps the fields of id 1 apart from those of id 12. Changing the text
// would leave existing saves unread.
std::string TBXSpecialOpponentManager::MarkerKey(std::int32_t uniqueId) {
    return "LEAGUES_SPECIAL_OPPONENT_PROGRESS_ARCHIVE_" + std::to_string(uniqueId);
}

// `monthIndex` is the array position 0 to 11, not the calendar month: January is stored under
// "RepeatingSpecialOpponentIndex_0" and December under "RepeatingSpecialOpponentIndex_11".
std::string TBXSpecialOpponentManager::RepeatIndexKey(int monthIndex) {
    return "RepeatingSpecialOpponentIndex_" + std::to_string(monthIndex);
}

// --- Storage ------------------------------------------------------------------------------------

TBXSpecialOpponentManager::ArchiveMap TBXSpecialOpponentManager::LoadArchives(
    KVTIStorageReader& reader) {
    ArchiveMap archives;
    // Only configured opponents load: an archive of a removed one is dropped
    // at the next save.
    for (const auto& definition : config_->GetSpecialOpponentDefinitions()) {
        // An opponent without a participant definition has id 0, the value that means "none" for
        // the active opponent.
        const std::int32_t id = definition->UniqueId();
        const std::string marker = MarkerKey(id);
        // The marker's presence alone decides; its stored value is not read. When two definitions
        // share an id, the first one in configuration order gets the archive.
        if (!reader.HasKey(marker) || archives.count(id) != 0) continue;
        // The archive is made from its definition first and then filled from the record. It goes
        // into the returned map and not into the member, so a cloud copy can be read without
        // touching the player's current archives.
        auto archive = definition->MakeProgressArchive(*this);
        reader.LoadMyDataWithPrefix(*archive,
                                    marker + std::string(KEY_PREFIX_SPECIAL_OPPONENT_APPEND));
        archives[id] = std::move(archive);
    }
    return archives;
}

// Takes a calendar month, 1 to 12, and shifts it to the array position: March (3) reads slot 2,
// which is saved under the key ending in "_2".
std::int32_t TBXSpecialOpponentManager::GetRepeatingSpecialOpponentIndexForMonth(
    int argMonthIndex) const {
    if (argMonthIndex < 1 || argMonthIndex > 12) return 0;
    return repeatingSpecialOpponentMonthlyIndexes[static_cast<std::size_t>(argMonthIndex - 1)];
}

// Uses the same 1 to 12 numbering as the getter and ignores any other month. The amount is stored
// as given; the range in `kStoredKeys` is applied in `LoadMyData`.
void TBXSpecialOpponentManager::SetRepeatingSpecialOpponentIndex(int argMonthIndex,
                                                                 std::int32_t amount) {
    if (argMonthIndex < 1 || argMonthIndex > 12) return;
    repeatingSpecialOpponentMonthlyIndexes[static_cast<std::size_t>(argMonthIndex - 1)] = amount;
}

namespace {
// A stored active opponent that none of the archives holds, named with what is
// used instead.
void ReportActiveWithoutArchive(std::int32_t id, std::string_view used) {
    // Only logs. Each caller applies the fallback it describes in `used`: loading resets the
    // active id to 0, merging keeps the local one.
    KVT::Common::KVTLogger::LogError(
        "Stored value \"" +
        std::string(TBXSpecialOpponentManager::KEY_LEAGUES_SPECIAL_OPPONENT_ACTIVE_UNIQUE_ID) +
        "\" of " + std::to_string(id) + " names no special opponent of the archives; " +
        std::string(used));
}
}  // namespace

void TBXSpecialOpponentManager::LoadMyData(KVTIStorageReader& reader) {
    activeSpecialOpponentUniqueId = reader.GetInt(KEY_LEAGUES_SPECIAL_OPPONENT_ACTIVE_UNIQUE_ID, 0);
    needsToSeeBoostFTUE = reader.GetBool(NEEDS_TO_SEE_BOOST_FTUE_KEY, true);
    // Must come before the check of the active id below, which looks in this map. The assignment
    // destroys the archives held so far, so pointers taken from the lookups earlier are no longer
    // valid.
    specialOpponentProgressArchivesById = LoadArchives(reader);
    for (int m = 0; m < 12; ++m) {
        const std::string key = RepeatIndexKey(m);
        repeatingSpecialOpponentMonthlyIndexes[static_cast<std::size_t>(m)] =
            kStoredKeys.Clamp(key, reader.GetInt(key, 0));
    }
    // The active opponent is one of the archives loaded, else none.
    if (activeSpecialOpponentUniqueId != 0 &&
        specialOpponentProgressArchivesById.count(activeSpecialOpponentUniqueId) == 0) {
        ReportActiveWithoutArchive(activeSpecialOpponentUniqueId, "0 is used");
        activeSpecialOpponentUniqueId = 0;
    }
}

// The part shared by the local save and the cloud copy. Each archive gets its marker as well as
// its fields, since `LoadArchives` skips an archive whose marker is absent.
void TBXSpecialOpponentManager::SaveArchivesAndFlags(KVTIStorageWriter& writer) {
    writer.SetInt(KEY_LEAGUES_SPECIAL_OPPONENT_ACTIVE_UNIQUE_ID, activeSpecialOpponentUniqueId);
    writer.SetBool(NEEDS_TO_SEE_BOOST_FTUE_KEY, needsToSeeBoostFTUE);
    for (auto& [id, archive] : specialOpponentProgressArchivesById) {
        const std::string marker = MarkerKey(id);
        writer.SetBool(marker, true);
        writer.SaveMyDataWithPrefix(*archive,
                                    marker + std::string(KEY_PREFIX_SPECIAL_OPPONENT_APPEND));
    }
}

// Adds the repeat indexes to the shared part, under the same 0 to 11 keys that `LoadMyData` reads.
void TBXSpecialOpponentManager::SaveMyData(KVTIStorageWriter& writer) {
    SaveArchivesAndFlags(writer);
    for (int m = 0; m < 12; ++m)
        writer.SetInt(RepeatIndexKey(m),
                      repeatingSpecialOpponentMonthlyIndexes[static_cast<std::size_t>(m)]);
}

// Writes the archives, the active id and the flag, but leaves out the monthly repeat indexes.
void TBXSpecialOpponentManager::SaveFreeToGallionCloudData(KVTIStorageWriter& writer) {
    SaveArchivesAndFlags(writer);
}

// Merges in three stages: repeat indexes and flag, then archives, then the active opponent. The
// last stage looks the cloud's choice up among the merged archives, so it has to follow the
// second.
void TBXSpecialOpponentManager::MergeNewDataFromCloud(KVTIStorageReader& newDataFromCloud,
                                                      KVTIStorageReader& prevDataFromCloud) {
    for (int m = 0; m < 12; ++m) {
        // Only the growth since the previous cloud copy is added, so progress already counted here
        // isn't counted twice. With local 3, previous 2 and new 4, the growth is 2 and the result
        // 5; a cloud value that shrank adds nothing. The 64-bit arithmetic keeps the subtraction
        // and the sum from overflowing before the clamp.
        const std::int64_t grown = std::int64_t{newDataFromCloud.GetInt(RepeatIndexKey(m), 0)} -
                                   prevDataFromCloud.GetInt(RepeatIndexKey(m), 0);
        auto& local = repeatingSpecialOpponentMonthlyIndexes[static_cast<std::size_t>(m)];
        local = static_cast<std::int32_t>(
            std::clamp<std::int64_t>(std::int64_t{local} + std::max<std::int64_t>(0, grown), 0,
                                     std::numeric_limits<std::int32_t>::max()));
    }
    // A merge can turn the flag off but never on again, so a popup already seen on this device
    // stays seen.
    if (!newDataFromCloud.GetBool(NEEDS_TO_SEE_BOOST_FTUE_KEY, false)) needsToSeeBoostFTUE = false;

    ArchiveMap fresh = LoadArchives(newDataFromCloud);
    ArchiveMap previous = LoadArchives(prevDataFromCloud);
    for (const auto& definition : config_->GetSpecialOpponentDefinitions()) {
        const std::int32_t id = definition->UniqueId();
        auto newIt = fresh.find(id);
        if (newIt == fresh.end()) continue;
        auto localIt = specialOpponentProgressArchivesById.find(id);
        // An opponent unknown on this device is taken over whole, with nothing to merge it into.
        if (localIt == specialOpponentProgressArchivesById.end()) {
            specialOpponentProgressArchivesById[id] = std::move(newIt->second);
            continue;
        }
        // The leave date tells which cycle an archive belongs to. A copy leaving on 15 November
        // 2025 replaces one leaving on 15 November 2024, and an older cloud copy is ignored;
        // mixing the progress of two different cycles is thereby avoided.
        const auto newLeave = newIt->second->CalculateLeaveDate();
        const auto localLeave = localIt->second->CalculateLeaveDate();
        if (newLeave > localLeave) {
            localIt->second = std::move(newIt->second);
        } else if (newLeave == localLeave) {
            // Both copies are of the same cycle, so their contents are merged. The previous cloud
            // copy goes along as the baseline, or null when it held no archive of this opponent.
            const auto oldIt = previous.find(id);
            localIt->second->MergeNewDataFromCloud(
                *newIt->second, oldIt == previous.end() ? nullptr : oldIt->second.get());
        }
    }

    const std::int32_t cloudActive =
        newDataFromCloud.GetInt(KEY_LEAGUES_SPECIAL_OPPONENT_ACTIVE_UNIQUE_ID, 0);
    // A cloud copy without an active opponent doesn't clear the local one.
    if (cloudActive == 0 || cloudActive == activeSpecialOpponentUniqueId) return;
    const auto* candidate = GetSpecialOpponentProgressArchiveById(cloudActive);
    if (candidate == nullptr) {
        ReportActiveWithoutArchive(cloudActive, "the active one is kept");
        return;
    }
    // An opponent that is due to leave or has completed its track is not made active, even if
    // nobody is active here.
    if (candidate->IsReadyToLeave() || candidate->DidCompleteRewardTrack()) return;
    // Of two running opponents the one started later wins; on equal start dates the local one
    // stays.
    const auto* local = GetActiveSpecialOpponentProgressArchive();
    if (local == nullptr || candidate->startedForUserDate > local->startedForUserDate)
        activeSpecialOpponentUniqueId = cloudActive;
}

// Returns the saved state to that of a new player. The configuration and the remote values are
// kept, as they don't belong to the account. Destroying the archives invalidates pointers to them.
void TBXSpecialOpponentManager::ResetPlayerAccountData() {
    activeSpecialOpponentUniqueId = 0;
    needsToSeeBoostFTUE = true;
    specialOpponentProgressArchivesById.clear();
    repeatingSpecialOpponentMonthlyIndexes.fill(0);
}

// --- Updates and remote values ---------------------------------------------------------------

void TBXSpecialOpponentManager::DoFirstUpdate() {
    if (auto* notifications = KVT::Common::KVTINotificationManager::instance())
        notifications->RegisterNotificationProvider(*this);
}

// Does nothing once the server time is trusted. Until then it may be called on every update,
// because the interval test limits how often a request goes out.
void TBXSpecialOpponentManager::DoUpdate(KVT::Common::KVTTimeVals /*timeVals*/) {
    auto* server = KVT::Common::KVTServerTimeManager::instance();
    if (server == nullptr || server->IsServerTimeAvailableAndTrusted()) return;
    if (!server->HasEnoughTimePassedSinceLastServerTimeRequest(
            static_cast<float>(config_->minutesBetweenServerTimeChecks)))
        return;
    server->FetchLatestTime();
}

// Each value comes from the app's service, with the virtual default passed as fallback, or
// straight from that default when the service is unset. A subclass can thus change the defaults
// without supplying any service.
void TBXSpecialOpponentManager::LoadFirebaseRemoteCallback(bool /*isFirstRun*/) {
    firebaseAppSupportsSpecialOpponent =
        services_.remoteBool ? services_.remoteBool(KEY_FIREBASE_SPECIAL_OPPONENT_ENABLED,
                                                    defaultInAppSpecialOpponentValue())
                             : defaultInAppSpecialOpponentValue();
    firebaseAppSpecialOpponentUsesXPBoost =
        services_.remoteBool ? services_.remoteBool(KEY_FIREBASE_SPECIAL_OPPONENT_XP_BOOST,
                                                    defaultInAppCanUseXPBoostValue())
                             : defaultInAppCanUseXPBoostValue();
    firebaseAppSpecialOpponentCooldownHours =
        services_.remoteInt ? services_.remoteInt(KEY_FIREBASE_SPECIAL_OPPONENT_COOLDOWN_HOURS,
                                                  defaultInAppCooldownHours())
                            : defaultInAppCooldownHours();
    firebaseAppSpecialOpponentRewardTrackName =
        services_.remoteString
            ? services_.remoteString(KEY_FIREBASE_SPECIAL_OPPONENT_REWARD_TRACK_ID,
                                     defaultInAppRewardTrackName())
            : defaultInAppRewardTrackName();
}

// --- Properties -------------------------------------------------------------------------------

bool TBXSpecialOpponentManager::isUserEligibleToUnlockSpecialOpponents() const {
    // The capability is false before the remote values have arrived, so no player is eligible
    // until then. A tier equal to the minimum is enough.
    return isSpecialOpponentCapabilityEnabled() &&
           leagues_.GetHumanPlayerCurrentLeagueTier() >= config_->minimumLeaguesTierRequirement;
}

std::int32_t TBXSpecialOpponentManager::numberOfHoursBetweenMatchCooldown() const {
    // The remote value is kept raw and bounded on reading: 48 becomes 12, and -3 becomes 0,
    // meaning no wait.
    return std::clamp(firebaseAppSpecialOpponentCooldownHours, 0, MAX_COOLDOWN_HOURS);
}

bool TBXSpecialOpponentManager::IsRewardAccessible(
    const TBXSpecialOpponentRewardDefinition& reward) const {
    if (reward.rewardType == SpecialOpponentRewardType::XPBoost)
        return firebaseAppSpecialOpponentUsesXPBoost;
    return reward.customizationOption != nullptr;
}

std::shared_ptr<TBXLeaguesParticipantDefinition>
TBXSpecialOpponentManager::FindParticipantDefinition(std::int32_t uniqueId) const {
    const auto definition = config_->GetConfigCorrespondingToUniqueID(uniqueId);
    return definition ? definition->participantDefinition : nullptr;
}

// --- Lookups ------------------------------------------------------------------------------------

TBXSpecialOpponentProgressArchive* TBXSpecialOpponentManager::GetSpecialOpponentProgressArchiveById(
    std::int32_t uniqueId) const {
    const auto it = specialOpponentProgressArchivesById.find(uniqueId);
    return it == specialOpponentProgressArchivesById.end() ? nullptr : it->second.get();
}

// Null both when no opponent is active and when the active id has no archive, so callers need a
// single test.
TBXSpecialOpponentProgressArchive*
TBXSpecialOpponentManager::GetActiveSpecialOpponentProgressArchive() const {
    return activeSpecialOpponentUniqueId == 0
               ? nullptr
               : GetSpecialOpponentProgressArchiveById(activeSpecialOpponentUniqueId);
}

namespace {

// Finds the first row by the kind of its definition and not by the active id, so the row of an
// opponent that is no longer the active one is found too. Null rows are skipped, and the row
// returned still belongs to the list.
TBXLeaguesParticipantData* FirstSpecialOpponentRow(
    const TBXILeaguesManager::ParticipantList& rows) {
    for (const auto& row : rows)
        if (row && IsSpecialOpponentDefinition(row->participantDefinition.get())) return row.get();
    return nullptr;
}

}  // namespace

// Looks in the standings of the player's tier, while `GetSpecialOpponentInActivePlayers` looks
// among the players of the leagues match; an opponent can be in one list without the other.
TBXLeaguesParticipantData*
TBXSpecialOpponentManager::GetSpecialOpponentInCurrentLeaguesTierLeaderboard() const {
    return FirstSpecialOpponentRow(leagues_.sortedParticipantsInTier);
}

TBXLeaguesParticipantData* TBXSpecialOpponentManager::GetSpecialOpponentInActivePlayers() const {
    return FirstSpecialOpponentRow(leagues_.activeLeaguesPlayers);
}

// Asked of the leagues manager on each call and not stored, since it can be null, as
// `RefreshHubUI` allows for.
TBXILeaguesUIManager* TBXSpecialOpponentManager::UIManager() const {
    return leagues_.GetUIManager();
}

bool TBXSpecialOpponentManager::IsGameInProgress() const {
    return leagues_.HasLeaguesGameInProgress();
}

void TBXSpecialOpponentManager::RefreshHubUI() {
    if (auto* ui = UIManager()) ui->RefreshHubUI(false, false);
}

}  // namespace TBX::Leagues
