// The leagues manager's stored keys: what SaveMyData writes, in order, and
// how LoadMyData reads it back and repairs a roster that cannot be played;
// the one-time grand-master migration; the merge of a newer cloud copy; and
// the account reset.
#include <algorithm>

#include "competition/leagues/TBXILeaguesRulesetManager.h"
#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/champions/TBXLeaguesChampionsManager.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "foundations/util/KVTTextFormat.h"
#include "meta/boosts/TBXBoostManager.h"

namespace TBX::Leagues {

using KVT::Common::KVTLogger;

namespace {
// Save and load both build their per-index key names here, so an entry written at index 3 is found
// again only with the same pattern and the same index.
std::string Key(std::string_view pattern, std::size_t i) {
    const std::string arg[] = {std::to_string(i)};
    return KVT::Common::FormatComposite(pattern, arg);
}
}  // namespace

// Each optional part is written only when its object exists, and some also need their feature to
// be on. LoadMyData repeats those conditions, so a change to one belongs in the other too.
void TBXLeaguesManager::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    writer.SetString(KEY_SELECTED_TRACK, selectedAlternateLeaguesStartingDealsTrackId_);
    writer.SetInt(KEY_CURRENT_TIER, humanPlayerCurrentLeagueTier);
    // A null row writes nothing, and the rows after it keep their own numbers: with rows 0 and 2
    // filled, prefixes 0 and 2 are written and 1 is passed over. The loader walks the same indices
    // and skips a row that comes back without a definition.
    for (std::size_t i = 0; i < sortedParticipantsInTier.size(); ++i) {
        if (sortedParticipantsInTier[i])
            writer.SaveMyDataWithPrefix(*sortedParticipantsInTier[i],
                                        Key(KEY_PARTICIPANT_PREFIX, i));
    }
    for (std::size_t i = 0; i < activeLeaguesPlayers.size(); ++i) {
        const auto& p = activeLeaguesPlayers[i];
        // An empty seat is stored as -1. The loader takes a single -1 as a reason to drop the
        // whole list of match players, so one null seat here leads to a newly generated match on
        // the next load.
        writer.SetInt(Key(KEY_ACTIVE_PLAYER, i), p ? p->UniqueId() : -1);
    }
    const auto saveList = [&](std::string_view countKey, std::string_view entryKey,
                              const std::vector<DefinitionPtr>& list) {
        // The count covers null entries too, which are stored as id 0, so count and indices stay
        // in step. On load each id is looked up in the configuration, and those that give no
        // definition fall out there.
        writer.SetInt(countKey, static_cast<std::int32_t>(list.size()));
        for (std::size_t i = 0; i < list.size(); ++i)
            writer.SetInt(Key(entryKey, i), list[i] ? list[i]->uniqueId : 0);
    };
    saveList(KEY_SEEN_COUNT, KEY_SEEN_ENTRY, botsSeenByPlayer);
    saveList(KEY_PROMOTED_COUNT, KEY_PROMOTED_ENTRY, botsPromotedSeenByPlayer);
    writer.SetInt(KEY_STARTING_DEALS_INDEX, nextLeaguesStartingDealsIndex_);
    writer.SetBool(KEY_COMPLETED_TUTORIAL, hasCompletedTutorialGame_);
    writer.SetDateTime(KEY_DAILY_PROGRESS_DATE, lastDailyBotProgressDateTime);
    writer.SetDateTime(KEY_WEEKLY_REPLACEMENT_DATE,
                       scheduledWeeklyGrandMasterBotReplacementDateTime);
    writer.SetInt(KEY_GAMES_SINCE_PROGRESS, numGamesPlayedSinceLastDailyBotProgression);
    // The key speaks of highest points, but the field behind it is the running total that the load
    // and the cloud merge raise with std::max and the account reset sets to 0.
    writer.SetInt(KEY_HIGHEST_POINTS, humanPlayerTotalTierPoints);
    writer.SetBool(KEY_AUTO_SHOW_INFO, autoShowLeaguesInfoPopup);
    writer.SetBool(KEY_PENDING_RESULTS, pendingLeaguesGameResults_);
    writer.SetBool(KEY_GM_MIGRATION, needsGMMigrationCheck);
    lastMatchResult.SaveMyData(writer);
    writer.SaveMyDataWithPrefix(historicParticipantArchive, KEY_HISTORIC_PARTICIPANTS);
    if (suspendedGame_) suspendedGame_->SaveMyData(writer);
    if (IsDynamicDifficultyEnabled() && dynamicDifficultyManager)
        dynamicDifficultyManager->SaveMyData(writer);
    if (pointsAllocationManager) pointsAllocationManager->SaveMyData(writer);
    if (IsLeaguesEnabled() && isRematchCapabilityEnabled()) rematchManager_->SaveMyData(writer);
    if (rulesetManager_) rulesetManager_->SaveMyData(writer);
    if (seasonsManager) seasonsManager->SaveMyData(writer);
    if (championsManager) championsManager->SaveMyData(writer);
    SaveSpecialOpponentData(writer);
    if (TryGetTBXCloudSaveClient()) cloudSavePopupLogic.SaveMyData(writer);
}

namespace {

// The most points a season's ladder can hold, and the most deals a starting
// track can count through.
constexpr std::int64_t kMaxStoredPoints = 100000000;
constexpr std::int64_t kMaxStoredDealsIndex = 1000000;
// Games counted between two daily bot progressions: far above what a player
// plays in the days between two starts.
constexpr std::int64_t kMaxStoredGamesSinceProgress = 1000000;
using KVT::Common::kEarliestStoredDateTicks;
using KVT::Common::kLatestStoredDateTicks;
// Each row gives a key with its lowest and highest accepted value, and the load passes what it
// reads through this table before using it. A stored tier of -3, for example, comes in as 0. A new
// numeric key that is clamped on load needs its row here.
const KVT::Common::KVTStoredKeyTable kStoredKeys{
    "TBXLeaguesManager",
    {{TBXLeaguesManager::KEY_STARTING_DEALS_INDEX, 0, kMaxStoredDealsIndex},
     {TBXLeaguesManager::KEY_HIGHEST_POINTS, 0, kMaxStoredPoints},
     {TBXLeaguesManager::KEY_GAMES_SINCE_PROGRESS, 0, kMaxStoredGamesSinceProgress},
     // The daily progression date is today's date when written.
     {TBXLeaguesManager::KEY_DAILY_PROGRESS_DATE, kEarliestStoredDateTicks, kLatestStoredDateTicks,
      true},
     // The player's tier: far above any ladder's tiers (the ladder's own count
     // bounds it where it is used). The rivals seen and promoted: the
     // configuration's rivals bound them further.
     {TBXLeaguesManager::KEY_CURRENT_TIER, 0, 100000},
     {TBXLeaguesManager::KEY_SEEN_COUNT, 0, 100000},
     {TBXLeaguesManager::KEY_PROMOTED_COUNT, 0, 100000},
     // A week ahead of the day it was scheduled on.
     {TBXLeaguesManager::KEY_WEEKLY_REPLACEMENT_DATE, kEarliestStoredDateTicks,
      kLatestStoredDateTicks, true}}};

// The stored daily progression date. A stored 0 is the "never progressed"
// date the manager writes before its first league game and is kept; any other
// date outside the table's range (the first day of year 1 stored with another
// kind among them) is brought into it with the stored-value line.
KVT::System::DateTime ReadDailyProgressDate(const KVT::Common::KVTIStorageReader& reader) {
    const std::string_view key = TBXLeaguesManager::KEY_DAILY_PROGRESS_DATE;
    const KVT::System::DateTime read = reader.GetDateTime(key, KVT::System::DateTime{});
    // The test looks at the raw stored number, not at the ticks. A date can have 0 ticks and still
    // be stored as a non-zero number because its kind is stored with it; only a raw 0, or a
    // missing key, counts as never progressed.
    if (kStoredKeys.IsNotSet(key, reader.GetLong(key, 0), 0)) return read;
    const std::int64_t ticks = kStoredKeys.Clamp(key, read.Ticks());
    // A date already in range is returned as it was read, which keeps its kind. Only a date that
    // had to be moved is rebuilt from its ticks.
    return ticks == read.Ticks() ? read : KVT::System::DateTime(ticks);
}

}  // namespace

// Fills a separate struct instead of the manager's own roster fields, so LoadMyData can use it for
// the local save and MergeNewDataFromCloud can use it for two cloud copies without disturbing the
// roster in play. The struct may come back without a human player or with too few rows; LoadMyData
// repairs both for the local save.
std::optional<TBXLeaguesManager::AllParticipantData> TBXLeaguesManager::LoadAllParticipantData(
    KVT::Common::KVTIStorageReader& reader) {
    // SaveMyData writes the tier key unconditionally, so its absence means that no leagues data
    // was ever saved in this storage.
    if (!reader.HasKey(KEY_CURRENT_TIER)) return std::nullopt;
    AllParticipantData data;
    data.humanPlayerCurrentLeagueTier =
        kStoredKeys.Clamp(KEY_CURRENT_TIER, reader.GetInt(KEY_CURRENT_TIER, 0));
    // The tier has to be read before the rows, because it decides how many row prefixes are looked
    // at.
    const auto size =
        static_cast<std::size_t>(GetNumParticipantsInLeagueTier(data.humanPlayerCurrentLeagueTier));
    for (std::size_t i = 0; i < size; ++i) {
        auto row = std::make_shared<TBXLeaguesParticipantData>();
        reader.LoadMyDataWithPrefix(*row, Key(KEY_PARTICIPANT_PREFIX, i));
        if (!row->participantDefinition) {
            KVTLogger::LogError(
                "Participant was unusable. Unable to add to sorted participant in tier.");
            continue;
        }
        // The first row with a given id wins: stored ids 7, 9, 7 give a roster of 7 and 9. The
        // roster is then one short, which LoadMyData notices by its size and fills with a bot.
        const bool duplicate =
            std::any_of(data.sortedParticipantsInTier.begin(), data.sortedParticipantsInTier.end(),
                        [&](const auto& other) { return other->UniqueId() == row->UniqueId(); });
        if (duplicate) {
            KVTLogger::LogError(
                "Participant was already in tier. Unable to add to sorted participant in tier.");
            continue;
        }
        // The human pointer and the roster entry are the same object, so points set through one
        // show in the other. LoadMyData relies on this when it searches the roster by pointer.
        if (row->isHumanPlayer) data.humanPlayerParticipantData = row;
        data.sortedParticipantsInTier.push_back(row);
    }
    // The floor of 0 matters because a negative seat count cast to size_t would become a huge
    // number of loop turns.
    const auto seats =
        static_cast<std::size_t>(std::max(0, leaguesConfiguration.NUM_PLAYERS_PER_LEAGUE_GAME()));
    for (std::size_t i = 0; i < seats; ++i) {
        const std::int32_t id = reader.GetInt(Key(KEY_ACTIVE_PLAYER, i), -1);
        // Covers a seat saved empty as well as a key that does not exist. Players already gathered
        // are dropped too: with ids 12, 30, -1 the list ends empty, its size no longer matches the
        // seats, and LoadMyData generates a new match.
        if (id == -1) {
            KVTLogger::LogError("Loaded Active Player was invalid (-1)");
            data.activeLeaguesPlayers.clear();
            break;
        }
        const auto found =
            std::find_if(data.sortedParticipantsInTier.begin(), data.sortedParticipantsInTier.end(),
                         [&](const auto& row) { return row->UniqueId() == id; });
        if (found != data.sortedParticipantsInTier.end()) {
            // Pushes the roster's own object, not a copy, so a match player and the tier row share
            // points and state.
            data.activeLeaguesPlayers.push_back(*found);
            continue;
        }
        KVTLogger::LogErrorFormat("Loaded Active Player wasn't in current tier data: playerID={0}",
                                  id);
        // A player who is no longer in the tier is rebuilt from the configuration as a new object
        // outside the roster. An id the configuration does not know leaves the list one short,
        // which also makes LoadMyData generate a new match.
        if (auto definition = FindParticipantDefinitionFromConfig(id))
            data.activeLeaguesPlayers.push_back(
                std::make_shared<TBXLeaguesParticipantData>(definition));
    }
    const auto loadList = [&](std::string_view countKey, std::string_view entryKey,
                              std::vector<DefinitionPtr>& list) {
        // A stored count beyond the configured rivals cannot be real.
        const auto bound =
            static_cast<std::int32_t>(leaguesConfiguration.GetAllParticipantDefinitions().size());
        // Two limits apply, the key table's and then the number of configured rivals. With 80
        // rivals configured, a stored count of 500 reads 80 entries and a stored count of 12 reads
        // 12.
        const std::int32_t count =
            std::min(kStoredKeys.Clamp(countKey, reader.GetInt(countKey, 0)), bound);
        for (std::int32_t i = 0; i < count; ++i) {
            auto d = FindParticipantDefinitionFromConfig(
                reader.GetInt(Key(entryKey, static_cast<std::size_t>(i)), 0));
            // Rivals that were removed from the configuration or do not support seen tracking are
            // left out, so the list can be shorter than its stored count. The next save writes the
            // shorter count.
            if (d && d->SupportsSeenTracking()) list.push_back(d);
        }
    };
    loadList(KEY_SEEN_COUNT, KEY_SEEN_ENTRY, data.botsSeenByPlayer);
    loadList(KEY_PROMOTED_COUNT, KEY_PROMOTED_ENTRY, data.botsPromotedSeenByPlayer);
    return data;
}

// Works in three stages: read the stored values, repair the roster until it can be played, then
// load the remaining managers and refresh ranks. The repairs depend on each other's results, so
// their order matters.
void TBXLeaguesManager::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    selectedAlternateLeaguesStartingDealsTrackId_ =
        reader.GetString(KEY_SELECTED_TRACK, std::string()).value_or(std::string());
    ValidateSelectedStartingDealsTrack();
    if (pointsAllocationManager) pointsAllocationManager->LoadMyData(reader);
    // The champions strategy exists before any roster of a champions tier is read or built.
    if (championsManager) championsManager->LoadMyData(reader);

    nextLeaguesStartingDealsIndex_ =
        kStoredKeys.Clamp(KEY_STARTING_DEALS_INDEX, reader.GetInt(KEY_STARTING_DEALS_INDEX, 0));
    // Moving the lists keeps the shared pointers intact, so the human player, the tier rows and
    // the match seats still refer to the same objects. The human pointer may be null here; that is
    // handled further down.
    if (auto data = LoadAllParticipantData(reader)) {
        humanPlayerCurrentLeagueTier = data->humanPlayerCurrentLeagueTier;
        humanPlayerParticipantData = data->humanPlayerParticipantData;
        activeLeaguesPlayers = std::move(data->activeLeaguesPlayers);
        botsSeenByPlayer = std::move(data->botsSeenByPlayer);
        botsPromotedSeenByPlayer = std::move(data->botsPromotedSeenByPlayer);
        sortedParticipantsInTier = std::move(data->sortedParticipantsInTier);
    } else {
        // Without saved data the fields are reset explicitly, since this manager may already hold
        // a roster. Tier and human player are set before the participants are generated, so
        // generation does not start from the old ones.
        activeLeaguesPlayers.clear();
        botsSeenByPlayer.clear();
        botsPromotedSeenByPlayer.clear();
        sortedParticipantsInTier.clear();
        humanPlayerCurrentLeagueTier = 0;
        humanPlayerParticipantData = NewHumanParticipant();
        GenerateNewActiveParticipantsForTierPromotion(true);
        UpdateRanking();
    }
    reader.LoadMyDataWithPrefix(historicParticipantArchive, KEY_HISTORIC_PARTICIPANTS);
    // A save without this key falls back to whether the first deals were completed. A stored false
    // is respected and does not reach that fallback.
    hasCompletedTutorialGame_ = reader.HasKey(KEY_COMPLETED_TUTORIAL)
                                    ? reader.GetBool(KEY_COMPLETED_TUTORIAL, false)
                                    : AreAllFTUEDealsCompleted();
    lastDailyBotProgressDateTime = ReadDailyProgressDate(reader);
    // Unset (never scheduled) is kept.
    scheduledWeeklyGrandMasterBotReplacementDateTime = kStoredKeys.ClampDate(
        KEY_WEEKLY_REPLACEMENT_DATE,
        reader.GetDateTime(KEY_WEEKLY_REPLACEMENT_DATE, KVT::System::DateTime{}),
        KVT::System::DateTime{});
    numGamesPlayedSinceLastDailyBotProgression =
        kStoredKeys.Clamp(KEY_GAMES_SINCE_PROGRESS, reader.GetInt(KEY_GAMES_SINCE_PROGRESS, 0));
    humanPlayerTotalTierPoints =
        kStoredKeys.Clamp(KEY_HIGHEST_POINTS, reader.GetInt(KEY_HIGHEST_POINTS, 0));
    autoShowLeaguesInfoPopup = reader.GetBool(KEY_AUTO_SHOW_INFO, true);
    pendingLeaguesGameResults_ = reader.GetBool(KEY_PENDING_RESULTS, false);
    // A save without this key gets true, so the migration check runs for it. Once the check has
    // run, the next save stores false.
    needsGMMigrationCheck = reader.GetBool(KEY_GM_MIGRATION, true);
    lastMatchResult.LoadMyData(reader);

    if (!humanPlayerParticipantData) {
        KVTLogger::LogError("Leagues data was unplayable. Generating new human player.");
        humanPlayerParticipantData = NewHumanParticipant();
        // A replacement player starts with the points the current tier requires, so tier and
        // points agree. The total is only raised: with 400 required, a total of 250 becomes 400
        // and a total of 900 stays.
        const std::int32_t points = GetPointsRequiredToReachTier(GetHumanPlayerCurrentLeagueTier());
        humanPlayerParticipantData->SetPoints(points, false, 0, false);
        humanPlayerTotalTierPoints = std::max(humanPlayerTotalTierPoints, points);
    }
    // Compares pointers, not ids, so a newly made human player counts as missing even if a row has
    // the same id. The insertion can leave the roster one too long, which the size check below
    // settles.
    if (std::find(sortedParticipantsInTier.begin(), sortedParticipantsInTier.end(),
                  humanPlayerParticipantData) == sortedParticipantsInTier.end()) {
        KVTLogger::LogError(
            "Leagues data was unplayable. Adding human player to sorted participants in tier.");
        sortedParticipantsInTier.insert(sortedParticipantsInTier.begin(),
                                        humanPlayerParticipantData);
    }
    // The migration can raise the tier, so it has to come before the participant count is taken;
    // otherwise the roster would be measured against the old tier.
    MigratePlayerToNewGrandMasterTiersIfNecessary();
    const auto size = static_cast<std::size_t>(NUM_PARTICIPANTS_IN_LEAGUE_TIER());
    if (sortedParticipantsInTier.size() != size) {
        KVTLogger::LogError(
            "Leagues data was unplayable. Generating new participants for tier and next game.");
        // The human player is moved to the front before the list is cut from the back, so with at
        // least one place the cut only removes others. With 20 places and 23 rows the last three
        // go; with 14 rows six places are left for bots.
        sortedParticipantsInTier.erase(
            std::remove(sortedParticipantsInTier.begin(), sortedParticipantsInTier.end(),
                        humanPlayerParticipantData),
            sortedParticipantsInTier.end());
        sortedParticipantsInTier.insert(sortedParticipantsInTier.begin(),
                                        humanPlayerParticipantData);
        while (sortedParticipantsInTier.size() > size) sortedParticipantsInTier.pop_back();
        AddBotsToLeaguesParticipantsUntilFull();
    }
    // Placed after the roster repair, so a new match is drawn up once the tier is complete. A seat
    // list emptied or shortened while loading ends up here.
    if (activeLeaguesPlayers.size() !=
        static_cast<std::size_t>(leaguesConfiguration.NUM_PLAYERS_PER_LEAGUE_GAME()))
        GenerateNewNextMatchParticipants();
    if (suspendedGame_) suspendedGame_->LoadMyData(reader);
    if (IsDynamicDifficultyEnabled() && dynamicDifficultyManager)
        dynamicDifficultyManager->LoadMyData(reader);
    if (IsLeaguesEnabled() && isRematchCapabilityEnabled()) rematchManager_->LoadMyData(reader);
    if (rulesetManager_) rulesetManager_->LoadMyData(reader);
    if (seasonsManager) seasonsManager->LoadMyData(reader);
    LoadSpecialOpponentData(reader);
    // The total was clamped to at least 0 above, so this means a total of exactly 0. A player who
    // already has points keeps the definition loaded earlier.
    if (pointsAllocationManager && humanPlayerTotalTierPoints < 1)
        pointsAllocationManager->AttemptToUpdatePointsDefinition();
    if (TryGetTBXCloudSaveClient()) cloudSavePopupLogic.LoadMyData(reader);
    // Bot progress comes first and the refreshes after it, so ranks and the promoting flag are
    // worked out from the roster as it stands after that progress.
    UpdateDailyBotProgressIfNeeded();
    RefreshPointsAndRanks();
    RefreshIsPromoting();
}

// --- The grand-master migration --------------------------------------------------------------

void TBXLeaguesManager::MigratePlayerToNewGrandMasterTiersIfNecessary() {
    const auto tiers = Tiers();
    const auto count = static_cast<std::int32_t>(tiers.size());
    // A ladder that does not reach beyond the starting grand-master tier returns with the flag
    // still set, so the check is tried again on a later load.
    if (count <= GRANDMASTER_STARTING_TIER) return;
    const auto& user = humanPlayerParticipantData;
    // An empty tier slot counts as needing 0 points, so the climb below passes over it for anyone
    // with 0 points or more.
    const auto threshold = [&](std::int32_t t) {
        const auto& tier = tiers[static_cast<std::size_t>(t)];
        return tier ? tier->pointsToCompleteTier() : 0;
    };
    if (needsGMMigrationCheck && humanPlayerCurrentLeagueTier > GRANDMASTER_STARTING_TIER - 1 &&
        user && !user->isPromoting && user->currentPoints > threshold(GRANDMASTER_STARTING_TIER)) {
        // A tier beyond the ladder is first brought back to the last one. Then the player climbs
        // while the points complete the tier: with 8 tiers, a player in tier 5 with 1600 points,
        // and thresholds of 1000 for tier 5 and 1500 for tier 6, ends in tier 7, where the loop
        // stops because it is the last.
        std::int32_t tier = std::min(humanPlayerCurrentLeagueTier, count - 1);
        while (tier < count - 1 && user->currentPoints >= threshold(tier)) ++tier;
        humanPlayerCurrentLeagueTier = tier;
    }
    // Cleared even when the player did not qualify, so a later rise in points is not mistaken for
    // an old save that needs moving.
    needsGMMigrationCheck = false;
}

// --- The cloud merge --------------------------------------------------------------------------

namespace {
// A missing copy and a copy without a human player both count as 0 points.
std::int32_t UserPoints(const TBXLeaguesManager::AllParticipantData* data) {
    return data && data->humanPlayerParticipantData
               ? data->humanPlayerParticipantData->currentPoints
               : 0;
}
}  // namespace

std::int32_t TBXLeaguesManager::CalculateNewLocalPoints(const AllParticipantData& cloudNew,
                                                        const AllParticipantData* cloudOld) const {
    const std::int32_t local = GetPlayerCurrentPoints();
    const std::int32_t fresh = UserPoints(&cloudNew);
    // Without a previous cloud copy nothing says which points the two sides
    // share: the larger side wins (adding them would count shared points twice).
    if (cloudOld == nullptr) return std::max(local, fresh);
    const std::int32_t old = UserPoints(cloudOld);
    // Both sides' changes since the previous copy are added up, losses included: cloud 120, local
    // 90 and previous 100 give 110. The result is held at 0 or above.
    if (leaguesConfiguration.DoesGameSupportNegativePoints())
        return std::max(0, fresh + local - old);
    // Adds the cloud's gain since the previous copy, or the gap to the cloud if that is larger.
    // With cloud 130 and previous 100, a local 110 becomes 140, while a local 50 becomes 130. If
    // both differences are negative, local stays. The result is therefore never below either side.
    const std::int32_t d = std::max(fresh - old, fresh - local);
    return d < 0 ? local : local + d;
}

bool TBXLeaguesManager::CanLeagueTierUpdateDuringCloudSync(
    const AllParticipantData& cloudNew, const AllParticipantData* /*cloudOld*/) const {
    return cloudAutoPromoteLeaguesTierIfTierHasBeenSeenPreviously() &&
           humanPlayerCurrentLeagueTier < cloudNew.humanPlayerCurrentLeagueTier;
}

bool TBXLeaguesManager::CanLeagueTierUpdateDuringCloudSyncForChampions(
    const KVT::Common::KVTIStorageReader& newDataFromCloud,
    const KVT::Common::KVTIStorageReader& /*prevDataFromCloud*/) const {
    if (!cloudAutoPromoteLeaguesTierIfTierHasBeenSeenPreviously() || !championsManager ||
        !isChampionsCapabilityEnabled())
        return false;
    // The cloud's series is read into a separate object for comparison, so the champions manager's
    // own state is not replaced. Data that yields no champions result allows no promotion.
    const auto cloud = TBXLeaguesChampionsManager::GenerateChampionsData(newDataFromCloud);
    return cloud &&
           cloud->humanPlayerCurrentChampionsSeries > championsManager->GetCurrentChampionSeries();
}

void TBXLeaguesManager::MergeNewDataFromCloud(KVT::Common::KVTIStorageReader& newDataFromCloud,
                                              KVT::Common::KVTIStorageReader& prevDataFromCloud) {
    const auto cloudNew = LoadAllParticipantData(newDataFromCloud);
    // A cloud copy without a stored tier ends the whole merge, including the parts handed to the
    // other managers further down.
    if (!cloudNew) return;
    const auto cloudOld = LoadAllParticipantData(prevDataFromCloud);
    const AllParticipantData* old = cloudOld ? &*cloudOld : nullptr;
    const std::int32_t local = GetPlayerCurrentPoints();
    const std::int32_t merged = CalculateNewLocalPoints(*cloudNew, old);
    if (merged != local && humanPlayerParticipantData) {
        // The merged points have to be set before ShouldPromote is asked, since it is the merged
        // player who may qualify. The promotion also needs the cloud to be ahead in tier or
        // champions series; points alone are not enough.
        humanPlayerParticipantData->SetPoints(merged, true, 0, true);
        if ((CanLeagueTierUpdateDuringCloudSync(*cloudNew, old) ||
             CanLeagueTierUpdateDuringCloudSyncForChampions(newDataFromCloud, prevDataFromCloud)) &&
            humanPlayerParticipantData->ShouldPromote()) {
            PromoteLeaguesTier();
            RefreshIsPromoting();
            // Comes after RefreshIsPromoting, so whatever that call decides, the promotion just
            // made is not left marked as pending by this step.
            humanPlayerParticipantData->isPromoting = false;
        }
        UpdateRanking();
        RefreshPointsAndRanks();
    }
    // Runs even when the merged points equal the local ones, and never lowers the total: 500
    // against a merged 450 stays 500.
    humanPlayerTotalTierPoints = std::max(humanPlayerTotalTierPoints, merged);
    // Only a stored false carries over. A missing key reads as true and leaves the local setting
    // alone, so a merge can switch the popup off but not on.
    if (!newDataFromCloud.GetBool(KEY_AUTO_SHOW_INFO, true)) autoShowLeaguesInfoPopup = false;
    if (seasonsManager) seasonsManager->MergeNewDataFromCloud(newDataFromCloud, prevDataFromCloud);
    if (pointsAllocationManager)
        pointsAllocationManager->MergeNewDataFromCloud(newDataFromCloud, &prevDataFromCloud);
    MergeSpecialOpponentDataFromCloud(newDataFromCloud, prevDataFromCloud);
    if (auto* boosts = TBX::Boosts::TBXBoostManager::instance())
        boosts->MergeNewDataFromCloud(newDataFromCloud, &prevDataFromCloud);
    if (isChampionsCapabilityEnabled())
        championsManager->MergeNewDataFromCloud(newDataFromCloud, prevDataFromCloud);
    if (TryGetTBXCloudSaveClient())
        cloudSavePopupLogic.MergeNewDataFromCloud(newDataFromCloud, prevDataFromCloud);
}

void TBXLeaguesManager::SyncCloudParticipantData(const AllParticipantData& data) {
    activeLeaguesPlayers = data.activeLeaguesPlayers;
    // The copied seats point to the cloud copy's human player. Swapping in the local object keeps
    // the match and the tier roster on one player; otherwise points set locally would not show in
    // the seat.
    for (auto& player : activeLeaguesPlayers)
        if (player && player->isHumanPlayer) player = humanPlayerParticipantData;
}

// --- The account reset ----------------------------------------------------------------------

void TBXLeaguesManager::ResetPlayerAccountData() {
    DeleteSuspendedLeaguesGame();
    // The new human player, tier 0 and the empty roster must be in place before participants are
    // generated below, so nothing of the old account is built into the new tier.
    humanPlayerParticipantData = NewHumanParticipant();
    humanPlayerCurrentLeagueTier = 0;
    humanPlayerTotalTierPoints = 0;
    botsSeenByPlayer.clear();
    botsPromotedSeenByPlayer.clear();
    sortedParticipantsInTier.clear();
    lastMatchResult.Clear();
    if (championsManager) championsManager->ResetPlayerAccountData();
    GenerateNewActiveParticipantsForTierPromotion(false);
    // Follows the tier generation, so the next match is made for the new roster and replaces the
    // old account's seats.
    GenerateNewNextMatchParticipants();
    RefreshPointsAndRanks();
    RefreshIsPromoting();
    autoShowLeaguesInfoPopup = true;
    // A new account starts at tier 0 and has nothing to migrate, so the check is switched off
    // here, unlike the default for a save without the key.
    needsGMMigrationCheck = false;
    pendingLeaguesGameResults_ = false;
    // Only the pointer is tested here, not whether the feature is on as in save and load, so state
    // left from a time when it was on is reset too.
    if (dynamicDifficultyManager) dynamicDifficultyManager->ResetPlayerAccountData();
    if (rematchManager_) rematchManager_->ResetPlayerAccountData();
    if (seasonsManager) seasonsManager->ResetPlayerAccountData();
    ResetSpecialOpponentAccountData();
    if (auto* boosts = TBX::Boosts::TBXBoostManager::instance()) boosts->ResetPlayerAccountData();
    if (TryGetTBXCloudSaveClient()) cloudSavePopupLogic.ResetPlayerAccountData();
}

// --- The special opponent's share -----------------------------------------------------------
// Its manager lives in a library above this one; its save, cloud and reset
// run here, in the leagues' order.

void TBXLeaguesManager::LoadSpecialOpponentData(KVT::Common::KVTIStorageReader& reader) {
    // Without a special opponent manager this does nothing, and the same holds for the save, merge
    // and reset below, so the leagues work without one.
    if (specialOpponentManager_) specialOpponentManager_->LoadMyData(reader);
}

void TBXLeaguesManager::SaveSpecialOpponentData(KVT::Common::KVTIStorageWriter& writer) {
    if (specialOpponentManager_) specialOpponentManager_->SaveMyData(writer);
}

void TBXLeaguesManager::MergeSpecialOpponentDataFromCloud(
    KVT::Common::KVTIStorageReader& newData, KVT::Common::KVTIStorageReader& prevData) {
    // The newer copy goes first and the previous one second, the same order as in the other merge
    // calls; both have the same type, so a swap would compile unnoticed.
    if (specialOpponentManager_) specialOpponentManager_->MergeNewDataFromCloud(newData, prevData);
}

void TBXLeaguesManager::ResetSpecialOpponentAccountData() {
    if (specialOpponentManager_) specialOpponentManager_->ResetPlayerAccountData();
}

}  // namespace TBX::Leagues
