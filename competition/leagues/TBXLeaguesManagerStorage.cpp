// The leagues manager's stored keys: what SaveMyData writes, in order, and
// how LoadMyData reads it back and repairs a roster that cannot be played.
#include <algorithm>

#include "competition/leagues/TBXLeaguesManager.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTTextFormat.h"

namespace TBX::Leagues {

using KVT::Common::KVTLogger;

namespace {
std::string Key(std::string_view pattern, std::size_t i) {
    const std::string arg[] = {std::to_string(i)};
    return KVT::Common::FormatComposite(pattern, arg);
}
}  // namespace

void TBXLeaguesManager::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    writer.SetString(KEY_SELECTED_TRACK, selectedAlternateLeaguesStartingDealsTrackId_);
    writer.SetInt(KEY_CURRENT_TIER, humanPlayerCurrentLeagueTier);
    for (std::size_t i = 0; i < sortedParticipantsInTier.size(); ++i) {
        if (sortedParticipantsInTier[i])
            writer.SaveMyDataWithPrefix(*sortedParticipantsInTier[i],
                                        Key(KEY_PARTICIPANT_PREFIX, i));
    }
    for (std::size_t i = 0; i < activeLeaguesPlayers.size(); ++i) {
        const auto& p = activeLeaguesPlayers[i];
        writer.SetInt(Key(KEY_ACTIVE_PLAYER, i), p ? p->UniqueId() : -1);
    }
    const auto saveList = [&](std::string_view countKey, std::string_view entryKey,
                              const std::vector<DefinitionPtr>& list) {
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
    if (specialOpponentManager_) specialOpponentManager_->SaveMyData(writer);
}

std::optional<TBXLeaguesManager::AllParticipantData> TBXLeaguesManager::LoadAllParticipantData(
    KVT::Common::KVTIStorageReader& reader) {
    if (!reader.HasKey(KEY_CURRENT_TIER)) return std::nullopt;
    AllParticipantData data;
    data.humanPlayerCurrentLeagueTier = reader.GetInt(KEY_CURRENT_TIER, 0);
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
        const bool duplicate =
            std::any_of(data.sortedParticipantsInTier.begin(), data.sortedParticipantsInTier.end(),
                        [&](const auto& other) { return other->UniqueId() == row->UniqueId(); });
        if (duplicate) {
            KVTLogger::LogError(
                "Participant was already in tier. Unable to add to sorted participant in tier.");
            continue;
        }
        if (row->isHumanPlayer) data.humanPlayerParticipantData = row;
        data.sortedParticipantsInTier.push_back(row);
    }
    const auto seats =
        static_cast<std::size_t>(std::max(0, leaguesConfiguration.NUM_PLAYERS_PER_LEAGUE_GAME()));
    for (std::size_t i = 0; i < seats; ++i) {
        const std::int32_t id = reader.GetInt(Key(KEY_ACTIVE_PLAYER, i), -1);
        if (id == -1) {
            KVTLogger::LogError("Loaded Active Player was invalid (-1)");
            data.activeLeaguesPlayers.clear();
            break;
        }
        const auto found =
            std::find_if(data.sortedParticipantsInTier.begin(), data.sortedParticipantsInTier.end(),
                         [&](const auto& row) { return row->UniqueId() == id; });
        if (found != data.sortedParticipantsInTier.end()) {
            data.activeLeaguesPlayers.push_back(*found);
            continue;
        }
        KVTLogger::LogErrorFormat("Loaded Active Player wasn't in current tier data: playerID={0}",
                                  id);
        if (auto definition = FindParticipantDefinitionFromConfig(id))
            data.activeLeaguesPlayers.push_back(
                std::make_shared<TBXLeaguesParticipantData>(definition));
    }
    const auto loadList = [&](std::string_view countKey, std::string_view entryKey,
                              std::vector<DefinitionPtr>& list) {
        // A stored count beyond the configured rivals cannot be real.
        const auto bound =
            static_cast<std::int32_t>(leaguesConfiguration.GetAllParticipantDefinitions().size());
        const std::int32_t count = std::clamp(reader.GetInt(countKey, 0), 0, bound);
        for (std::int32_t i = 0; i < count; ++i) {
            auto d = FindParticipantDefinitionFromConfig(
                reader.GetInt(Key(entryKey, static_cast<std::size_t>(i)), 0));
            if (d && d->SupportsSeenTracking()) list.push_back(d);
        }
    };
    loadList(KEY_SEEN_COUNT, KEY_SEEN_ENTRY, data.botsSeenByPlayer);
    loadList(KEY_PROMOTED_COUNT, KEY_PROMOTED_ENTRY, data.botsPromotedSeenByPlayer);
    return data;
}

void TBXLeaguesManager::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    selectedAlternateLeaguesStartingDealsTrackId_ =
        reader.GetString(KEY_SELECTED_TRACK, std::string()).value_or(std::string());
    ValidateSelectedStartingDealsTrack();
    if (pointsAllocationManager) pointsAllocationManager->LoadMyData(reader);

    nextLeaguesStartingDealsIndex_ = reader.GetInt(KEY_STARTING_DEALS_INDEX, 0);
    if (auto data = LoadAllParticipantData(reader)) {
        humanPlayerCurrentLeagueTier = data->humanPlayerCurrentLeagueTier;
        humanPlayerParticipantData = data->humanPlayerParticipantData;
        activeLeaguesPlayers = std::move(data->activeLeaguesPlayers);
        botsSeenByPlayer = std::move(data->botsSeenByPlayer);
        botsPromotedSeenByPlayer = std::move(data->botsPromotedSeenByPlayer);
        sortedParticipantsInTier = std::move(data->sortedParticipantsInTier);
    } else {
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
    hasCompletedTutorialGame_ = reader.HasKey(KEY_COMPLETED_TUTORIAL)
                                    ? reader.GetBool(KEY_COMPLETED_TUTORIAL, false)
                                    : AreAllFTUEDealsCompleted();
    lastDailyBotProgressDateTime =
        reader.GetDateTime(KEY_DAILY_PROGRESS_DATE, KVT::System::DateTime{});
    scheduledWeeklyGrandMasterBotReplacementDateTime =
        reader.GetDateTime(KEY_WEEKLY_REPLACEMENT_DATE, KVT::System::DateTime{});
    numGamesPlayedSinceLastDailyBotProgression =
        std::max(0, reader.GetInt(KEY_GAMES_SINCE_PROGRESS, 0));
    humanPlayerTotalTierPoints = std::max(0, reader.GetInt(KEY_HIGHEST_POINTS, 0));
    autoShowLeaguesInfoPopup = reader.GetBool(KEY_AUTO_SHOW_INFO, true);
    pendingLeaguesGameResults_ = reader.GetBool(KEY_PENDING_RESULTS, false);
    needsGMMigrationCheck = reader.GetBool(KEY_GM_MIGRATION, true);
    lastMatchResult.LoadMyData(reader);

    if (!humanPlayerParticipantData) {
        KVTLogger::LogError("Leagues data was unplayable. Generating new human player.");
        humanPlayerParticipantData = NewHumanParticipant();
        const std::int32_t points = GetPointsRequiredToReachTier(GetHumanPlayerCurrentLeagueTier());
        humanPlayerParticipantData->SetPoints(points, false, 0, false);
        humanPlayerTotalTierPoints = std::max(humanPlayerTotalTierPoints, points);
    }
    if (std::find(sortedParticipantsInTier.begin(), sortedParticipantsInTier.end(),
                  humanPlayerParticipantData) == sortedParticipantsInTier.end()) {
        KVTLogger::LogError(
            "Leagues data was unplayable. Adding human player to sorted participants in tier.");
        sortedParticipantsInTier.insert(sortedParticipantsInTier.begin(),
                                        humanPlayerParticipantData);
    }
    const auto size = static_cast<std::size_t>(NUM_PARTICIPANTS_IN_LEAGUE_TIER());
    if (sortedParticipantsInTier.size() != size) {
        KVTLogger::LogError(
            "Leagues data was unplayable. Generating new participants for tier and next game.");
        sortedParticipantsInTier.erase(
            std::remove(sortedParticipantsInTier.begin(), sortedParticipantsInTier.end(),
                        humanPlayerParticipantData),
            sortedParticipantsInTier.end());
        sortedParticipantsInTier.insert(sortedParticipantsInTier.begin(),
                                        humanPlayerParticipantData);
        while (sortedParticipantsInTier.size() > size) sortedParticipantsInTier.pop_back();
        AddBotsToLeaguesParticipantsUntilFull();
    }
    if (activeLeaguesPlayers.size() !=
        static_cast<std::size_t>(leaguesConfiguration.NUM_PLAYERS_PER_LEAGUE_GAME()))
        GenerateNewNextMatchParticipants();
    if (suspendedGame_) suspendedGame_->LoadMyData(reader);
    if (IsDynamicDifficultyEnabled() && dynamicDifficultyManager)
        dynamicDifficultyManager->LoadMyData(reader);
    if (specialOpponentManager_) specialOpponentManager_->LoadMyData(reader);
    if (pointsAllocationManager && humanPlayerTotalTierPoints < 1)
        pointsAllocationManager->AttemptToUpdatePointsDefinition();
    UpdateDailyBotProgressIfNeeded();
    RefreshPointsAndRanks();
    RefreshIsPromoting();
}

}  // namespace TBX::Leagues
