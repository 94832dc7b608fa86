/*
 * Builds the leagues sub-managers, passes start-up, per-frame and remote-configuration calls on to
 * them, and answers questions about the user's tier, points and rivals. Create must run first; it
 * ends by applying remote values to what it has just made, and DoFirstUpdate then starts the parts
 * that need it. Tier queries share humanPlayerCurrentLeagueTier, which may lie beyond the ladder,
 * so lookups go through the clamped getter or GetLeagueTier. Rank queries read
 * sortedParticipantsInTier and depend on its order, which nothing here establishes.
 */
#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/TBXILeaguesRulesetManager.h"
#include "competition/leagues/champions/TBXLeaguesChampionsManager.h"

#include <algorithm>
#include <cmath>

#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/services/TBXILeaguesGameLogic.h"
#include "content/audio/KVTCoreAudioHooks.h"
#include "content/audio/TBXLeaguesAudioHooks.h"
#include "content/localization/KVTLocalization.h"
#include "foundations/extensions/StringExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/services/KVTINotificationManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "services/cloud/KVTCloudSaveClientQVCloud.h"

namespace TBX::Leagues {

using KVT::Common::KVTLogger;

TBXLeaguesManager::TBXLeaguesManager() = default;
// The notification manager was given a reference to this object, so it has to be withdrawn before
// the object goes. The flag limits this to an object that did register, and the instance may
// already be absent.
TBXLeaguesManager::~TBXLeaguesManager() {
    if (registeredAsNotificationProvider_)
        if (auto* notifications = KVT::Common::KVTINotificationManager::instance())
            notifications->UnRegisterNotificationProvider(*this);
}

// --- Creation and lifecycle ------------------------------------------------------------------

void TBXLeaguesManager::Create() {
    uiManager = MakeUIManager();
    pointsAllocationManager = MakePointsAllocation(leaguesConfiguration);
    rematchManager_ = MakeRematch();
    dynamicDifficultyManager = MakeDifficultyManager();
    rulesetManager_ = MakeRulesetManager(rulesetConfiguration);
    seasonsManager = MakeSeasons();
    championsManager = MakeChampions(championsBotPointsDistributionConfig);
    specialOpponentManager_ = MakeSpecialOpponentManager();
    // Each creation starts with an empty archive, so stored history has to be loaded after this
    // call or it is lost from memory.
    historicParticipantArchive = TBXLeaguesHistoryArchive{};
    // The sub-managers' remote values start at their defaults; the game
    // reads the remote ones again after every activation.
    LoadFirebaseRemoteCallback(true);
}

// Both callbacks capture this object and the configuration is handed over by address, so the
// difficulty manager must not outlive its owner. The callbacks are asked again at each use, so a
// changed bot track or tier takes effect without rebuilding the manager.
std::unique_ptr<TBXLeaguesDynamicDifficultyManager> TBXLeaguesManager::MakeDifficultyManager() {
    auto manager = std::make_unique<TBXLeaguesDynamicDifficultyManager>(
        [this] { return GetHighestDifficultyLevelOfCurrentBotTrack(); });
    manager->configuration = &leaguesConfiguration;
    manager->currentTier = [this] { return GetHumanPlayerCurrentLeagueTier(); };
    return manager;
}

void TBXLeaguesManager::DoFirstUpdate() {
    if (!IsLeaguesEnabled()) return;
    if (uiManager) uiManager->InitUI();
    // The flag makes repeated calls register only once. It stays false while there is no
    // notification manager, so a later call can still register.
    if (auto* notifications = KVT::Common::KVTINotificationManager::instance();
        notifications && !registeredAsNotificationProvider_) {
        notifications->RegisterNotificationProvider(*this);
        registeredAsNotificationProvider_ = true;
    }
    if (seasonsManager) seasonsManager->DoFirstUpdate();
    if (championsManager) championsManager->DoFirstUpdate();
    if (specialOpponentManager_) specialOpponentManager_->DoFirstUpdate();
}

// The capability check also covers a missing special-opponent manager, which is why the pointer is
// used without a test of its own.
void TBXLeaguesManager::DoUpdate(KVT::Common::KVTTimeVals timeVals) {
    // Only the special opponent runs per frame; timed work runs at load.
    if (isSpecialOpponentCapabilityEnabled()) specialOpponentManager_->DoUpdate(timeVals);
}

// An opponent that is already active counts as enabled even when the capability is off, so it
// keeps receiving its per-frame updates.
bool TBXLeaguesManager::isSpecialOpponentCapabilityEnabled() const {
    return specialOpponentManager_ != nullptr &&
           (specialOpponentManager_->HasActiveSpecialOpponent() ||
            specialOpponentManager_->isSpecialOpponentCapabilityEnabled());
}

// Reads this object's own values first, then hands the call to each sub-manager that exists.
void TBXLeaguesManager::LoadFirebaseRemoteCallback(bool isFirstRun) {
    firebaseAppAlternateBotTrackId =
        GetRemoteString(KEY_FIREBASE_BOT_TRACK_ID, defaultInAppBotTrackId());
    firebaseBotWeightingEnabled =
        GetRemoteBool(KEY_FIREBASE_BOT_WEIGHTING_ENABLED, defaultBotWeightingEnabled());
    if (rematchManager_) rematchManager_->LoadFirebaseRemoteCallback(isFirstRun);
    if (rulesetManager_) rulesetManager_->LoadFirebaseRemoteCallback(false);
    if (seasonsManager) seasonsManager->LoadFirebaseRemoteCallback(isFirstRun);
    if (pointsAllocationManager) {
        pointsAllocationManager->LoadFirebaseRemoteCallback(isFirstRun);
        // The points definition is updated here only while the user has no tier points at all, and
        // after the remote values have been loaded. Once UpdateTotalTierPointsAchieved has added
        // some, this step is skipped.
        if (humanPlayerTotalTierPoints < 1)
            pointsAllocationManager->AttemptToUpdatePointsDefinition();
    }
    if (dynamicDifficultyManager)
        dynamicDifficultyManager->LoadFirebaseRemoteCallback(
            isFirstRun,
            [this](std::string_view key, bool fallback) { return GetRemoteBool(key, fallback); });
    if (specialOpponentManager_) specialOpponentManager_->LoadFirebaseRemoteCallback(isFirstRun);
}

// The fallback is passed twice: as text, for a key without a remote value, and as a number, for a
// remote text that cannot be converted.
std::int32_t TBXLeaguesManager::GetRemoteInt(std::string_view key, std::int32_t fallback) const {
    const std::string text = GetRemoteString(key, std::to_string(fallback));
    return KVT::Extensions::ToInt32(text, fallback);
}

// Changes nothing by itself; it only logs when leagues are disabled.
void TBXLeaguesManager::AttemptToMakeLeaguesAvailable() {
    if (!IsLeaguesEnabled())
        KVTLogger::LogError("Leagues can not be enabled. Please override the method to support.");
}

// Both pointers are replaced together. The cast gives null for a null logic or one without suspend
// support, so suspendLogic_ can be null while gameLogic_ is not. Neither is owned, so the logic
// has to be cleared here before it is destroyed.
void TBXLeaguesManager::SetLeaguesGameLogic(TBXILeaguesGameLogic* logic) {
    gameLogic_ = logic;
    suspendLogic_ = dynamic_cast<TBXILeaguesSuspendGameLogic*>(logic);
}

// Without an analytics manager the event is dropped.
void TBXLeaguesManager::LogLeaguesEvent(std::string_view eventName) {
    if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(KVT::Platform::AnalyticsServices::TreasureData, eventName, nullptr);
}

// --- Queries ----------------------------------------------------------------------------------

std::int32_t TBXLeaguesManager::GetHumanPlayerCurrentLeagueTier() const {
    // With 25 tiers a stored tier of 27 reads as 24, and an empty ladder reads as 0. The inner max
    // keeps the upper bound from falling below the lower one.
    const auto count = static_cast<std::int32_t>(Tiers().size());
    return std::clamp(humanPlayerCurrentLeagueTier, 0, std::max(0, count - 1));
}

// Keeps a tier beyond the ladder visible, for callers that must tell it from the last tier.
std::int32_t TBXLeaguesManager::GetHumanPlayerCurrentLeagueTierUncapped() const {
    return std::max(0, humanPlayerCurrentLeagueTier);
}

std::shared_ptr<TBXLeaguesTierDefinition> TBXLeaguesManager::GetLeagueTier(
    std::int32_t tier) const {
    const auto tiers = Tiers();
    // Needed before the clamp, whose upper bound would otherwise be -1. With tiers present, an
    // index out of range gives the nearest one instead of null.
    if (tiers.empty()) return nullptr;
    const auto index = static_cast<std::size_t>(
        std::clamp<std::int32_t>(tier, 0, static_cast<std::int32_t>(tiers.size()) - 1));
    return tiers[index];
}

std::shared_ptr<TBXLeaguesTierDefinition> TBXLeaguesManager::GetCurrentLeagueTier() const {
    return GetLeagueTier(GetHumanPlayerCurrentLeagueTier());
}

// In tier 0 this is tier 0 itself, not null.
std::shared_ptr<TBXLeaguesTierDefinition> TBXLeaguesManager::GetPreviousLeagueTier() const {
    return GetLeagueTier(std::max(0, GetHumanPlayerCurrentLeagueTier() - 1));
}

// While the user's row is marked as promoting, the tier below the current one is reported, as the
// new one does not yet count as seen.
std::shared_ptr<TBXLeaguesTierDefinition> TBXLeaguesManager::GetLastSeenLeagueTier() const {
    return humanPlayerParticipantData && humanPlayerParticipantData->isPromoting
               ? GetPreviousLeagueTier()
               : GetCurrentLeagueTier();
}

std::shared_ptr<TBXLeaguesTierDefinition> TBXLeaguesManager::GetLeaguesMilestoneTierDefinition()
    const {
    const std::int32_t milestone =
        leaguesConfiguration.FindMilestoneTierFromLeaguesTier(GetHumanPlayerCurrentLeagueTier());
    const auto tiers = Tiers();
    // Unlike GetLeagueTier, an index outside the ladder gives null here, so callers have to handle
    // having no milestone.
    return milestone >= 0 && static_cast<std::size_t>(milestone) < tiers.size()
               ? tiers[static_cast<std::size_t>(milestone)]
               : nullptr;
}

std::string TBXLeaguesManager::GetCurrentLeagueTierName() const {
    const auto tier = GetCurrentLeagueTier();
    return tier ? LeaguesText(tier->tierTitle) : std::string();
}

// Without a tier the result is 0, which GetPercentageProgressForNextTier treats as no progress.
std::int32_t TBXLeaguesManager::GetRequiredProgressForNextTier() const {
    const auto tier = GetCurrentLeagueTier();
    return tier ? tier->pointsToCompleteTier() : 0;
}

// The points the person still needs to reach the next tier (none once the
// threshold is reached), not the threshold itself, which the line would
// otherwise present as what is left.
std::string TBXLeaguesManager::GetProgressForNextTierFormattedText() const {
    if (IsAtMaxLeagueTier()) return LeaguesText(leaguesConfiguration.hubNextTierFinalTierText);
    const std::int32_t left =
        std::max(0, GetRequiredProgressForNextTier() - GetPlayerCurrentPoints());
    return LeaguesTextFormat(leaguesConfiguration.hubNextTierRequiredPointsText,
                             KVT::Content::LocalizationExtensions::ToDelimitedString(left));
}

// Returns a fraction from 0 to 1, not a percentage: 30 points of 120 give 0.25, and points past
// the threshold stay at 1. The early return also avoids dividing by zero.
float TBXLeaguesManager::GetPercentageProgressForNextTier() const {
    const std::int32_t needed = GetRequiredProgressForNextTier();
    if (needed < 1) return 0.0f;
    const std::int32_t points = std::clamp(GetPlayerCurrentPoints(), 0, needed);
    return static_cast<float>(points) / static_cast<float>(needed);
}

std::int32_t TBXLeaguesManager::GetPlayerCurrentPoints() const {
    return humanPlayerParticipantData ? humanPlayerParticipantData->currentPoints : 0;
}

// Takes the first row as the leader, so the list must already be sorted with the highest points in
// front.
std::int32_t TBXLeaguesManager::GetCurrentHighestChampionsPoint() const {
    return sortedParticipantsInTier.empty() || !sortedParticipantsInTier.front()
               ? 0
               : sortedParticipantsInTier.front()->currentPoints;
}

// A tier is reached by completing the one before it, so tier 3 asks for the threshold of tier 2;
// tier 0 needs nothing.
std::int32_t TBXLeaguesManager::GetPointsRequiredToReachTier(std::int32_t tier) const {
    if (tier < 1) return 0;
    const auto tiers = Tiers();
    // A tier equal to the ladder's length is accepted, since it means completing the last one.
    // Higher values are logged but still get the last tier's threshold: with 10 tiers, tier 12
    // looks up index 11, which is clamped to 9.
    if (tier > static_cast<std::int32_t>(tiers.size()))
        KVTLogger::LogErrorFormat("Requesting a tier that does not exist: {0}.", tier);
    const auto previous = GetLeagueTier(tier - 1);
    return previous ? previous->pointsToCompleteTier() : 0;
}

std::int32_t TBXLeaguesManager::GetPreviousPointsToCompleteTierInNormalTiers() const {
    if (humanPlayerCurrentLeagueTier == 0) return 0;
    const auto previous = GetLeagueTier(GetHumanPlayerCurrentLeagueTier() - 1);
    return previous ? previous->pointsToCompleteTier() : 0;
}

// Uses "at least", so a stored tier beyond the ladder also counts as the highest.
bool TBXLeaguesManager::IsTierMaxLeague(std::int32_t tier) const {
    return tier >= static_cast<std::int32_t>(Tiers().size()) - 1;
}

// With champions enabled no tier is the highest, so the last one still shows remaining points
// instead of the final-tier text. IsTopTier follows the same rule.
bool TBXLeaguesManager::IsAtMaxLeagueTier() const {
    if (isChampionsCapabilityEnabled()) return false;
    return IsTierMaxLeague(humanPlayerCurrentLeagueTier);
}

bool TBXLeaguesManager::IsTopTier() const {
    return IsAtMaxLeagueTier();
}

bool TBXLeaguesManager::DoesLeaguesTierHaveExtendedParticipants(std::int32_t tier) const {
    return leaguesConfiguration.IsLeaguesTierInTheFinalGemTier(tier);
}

bool TBXLeaguesManager::IsAtTierWithExtendedParticipants() const {
    return DoesLeaguesTierHaveExtendedParticipants(humanPlayerCurrentLeagueTier);
}

// The final gem tier has groups of 20, other tiers 10. NUM_PROMOTED_BOTS_ADDED doubles in step, 8
// against 4, so a change to one size should consider the other.
std::int32_t TBXLeaguesManager::GetNumParticipantsInLeagueTier(std::int32_t tier) const {
    return DoesLeaguesTierHaveExtendedParticipants(tier) ? 20 : 10;
}

std::int32_t TBXLeaguesManager::NUM_PARTICIPANTS_IN_LEAGUE_TIER() const {
    return GetNumParticipantsInLeagueTier(GetHumanPlayerCurrentLeagueTier());
}

std::int32_t TBXLeaguesManager::NUM_PROMOTED_BOTS_ADDED() const {
    return IsAtTierWithExtendedParticipants() ? 8 : 4;
}

// Seat order is kept but the user's seat is left out, so an index into the result is not a seat
// number: with the user in seat 0, entry 0 is seat 1.
TBXILeaguesManager::ParticipantList TBXLeaguesManager::GetLeaguesOpponentsInCurrentGame() const {
    ParticipantList opponents;
    for (std::size_t i = 0; i < activeLeaguesPlayers.size(); ++i) {
        if (static_cast<int>(i) != GetAppUserIndex()) opponents.push_back(activeLeaguesPlayers[i]);
    }
    return opponents;
}

// Seats count from 0, while GetActiveParticipant counts positions from 1. Both return borrowed
// pointers that last only as long as the row is held elsewhere.
const TBXLeaguesParticipantData* TBXLeaguesManager::GetActiveLeaguesPlayer(int seat) const {
    if (seat < 0 || static_cast<std::size_t>(seat) >= activeLeaguesPlayers.size()) return nullptr;
    return activeLeaguesPlayers[static_cast<std::size_t>(seat)].get();
}

const TBXLeaguesParticipantData* TBXLeaguesManager::GetActiveParticipant(int position) const {
    if (position < 1 || static_cast<std::size_t>(position) > sortedParticipantsInTier.size())
        return nullptr;
    return sortedParticipantsInTier[static_cast<std::size_t>(position - 1)].get();
}

TBXLeaguesParticipantData* TBXLeaguesManager::GetParticipantByUniqueId(
    std::int32_t uniqueId) const {
    for (const auto& row : sortedParticipantsInTier) {
        if (row && row->participantDefinition && row->participantDefinition->uniqueId == uniqueId)
            return row.get();
    }
    return nullptr;
}

// The first match wins, in this order: shared participants, each tier's special bots, then the
// special-opponent manager. An id present in more than one place therefore resolves to the
// earliest source.
TBXLeaguesManager::DefinitionPtr TBXLeaguesManager::FindParticipantDefinitionFromConfig(
    std::int32_t uniqueId) const {
    for (const auto& d : leaguesConfiguration.participantDefinitions) {
        if (d && d->uniqueId == uniqueId) return d;
    }
    for (const auto& tier : Tiers()) {
        if (!tier) continue;
        for (const auto& d : tier->GetSpecialBotDefinitions()) {
            if (d && d->uniqueId == uniqueId) return d;
        }
    }
    if (specialOpponentManager_)
        return specialOpponentManager_->FindParticipantDefinition(uniqueId);
    return nullptr;
}

bool TBXLeaguesManager::IsCurrentDealLeaguesGame() const {
    return gameLogic_ != nullptr && gameLogic_->IsLeaguesDeal();
}

// The first test is false when no game logic is set, and that short circuit keeps the second from
// using a null pointer.
bool TBXLeaguesManager::IsLeaguesGameActive() const {
    return IsCurrentDealLeaguesGame() && !gameLogic_->IsGameCompleted();
}

bool TBXLeaguesManager::HasLeaguesGameInProgress() const {
    return HasSuspendedLeaguesGameSaved() || IsLeaguesGameActive();
}

// The total only grows: zero and negative changes are ignored, so losing points in a tier does not
// reduce it.
void TBXLeaguesManager::UpdateTotalTierPointsAchieved(std::int32_t delta) {
    if (delta <= 0) return;
    humanPlayerTotalTierPoints = std::max(0, humanPlayerTotalTierPoints + delta);
}

TBXLeaguesManager::DefinitionPtr TBXLeaguesManager::CreateHumanParticipantDefinition(
    std::int32_t id, const std::string& name) {
    return std::make_shared<TBXLeaguesParticipantDefinition>(id, name);
}

// Makes a fresh row with the user's name as it is now. It is not stored here; the caller has to
// place the same object in both humanPlayerParticipantData and the sorted list, because
// PopulatePlayerData finds the user by pointer.
TBXLeaguesManager::ParticipantPtr TBXLeaguesManager::NewHumanParticipant() {
    return std::make_shared<TBXLeaguesParticipantData>(
        true, 0,
        CreateHumanParticipantDefinition(TBXLeaguesParticipantDefinition::HUMAN_PLAYER_UNIQUE_ID,
                                         GetUsersCurrentName()));
}

void TBXLeaguesManager::PopulatePlayerData(KVT::Common::KVTPlayerData* data) const {
    if (data == nullptr) return;
    auto& d = *data;
    d["parameter_leaguetier"] = GetHumanPlayerCurrentLeagueTier();
    d["parameter_dynamicdifficultyleaguetier"] = GetCurrentBotDifficultyLevel({});
    d["parameter_competetivepoints"] = GetPlayerCurrentPoints();
    const std::int32_t rank =
        humanPlayerParticipantData ? humanPlayerParticipantData->currentRankInTier : 0;
    d["parameter_leagueposition"] = rank;
    // Compares pointers, not ids. For rows with 120, 100 and 80 points and the user second, the
    // values above and below are 120 and 80. A user in first or last place has no such neighbour,
    // and that key is not written.
    const auto at = std::find(sortedParticipantsInTier.begin(), sortedParticipantsInTier.end(),
                              humanPlayerParticipantData);
    if (at != sortedParticipantsInTier.end()) {
        if (at != sortedParticipantsInTier.begin() && *(at - 1))
            d["parameter_league_opponent_above_player"] = (*(at - 1))->currentPoints;
        if (at + 1 != sortedParticipantsInTier.end() && *(at + 1))
            d["parameter_league_opponent_below_player"] = (*(at + 1))->currentPoints;
    }
    if (seasonsManager) seasonsManager->PopulatePlayerData(data);
    if (championsManager) championsManager->PopulatePlayerData(*data);
    if (rulesetManager_) rulesetManager_->PopulatePlayerData(data);
}

// The instance is requested only when the feature is available; callers must expect null.
KVT::Common::KVTCloudSaveClientQVCloud* TBXLeaguesManager::TryGetTBXCloudSaveClient() {
    return KVT::Common::KVTCloudSaveClientQVCloud::IsFeatureAvailable()
               ? KVT::Common::KVTCloudSaveClientQVCloud::instance()
               : nullptr;
}

// Either the hooks collection or its leagues part can be missing. Both cases are logged on each
// call and return null, so callers must test the result.
KVT::Audio::TBXLeaguesAudioHooks* TBXLeaguesManager::GetAudioHooks() {
    auto* all = KVT::Audio::KVTCoreAudioHooks::instance();
    auto* hooks = all ? all->GetSubHooks<KVT::Audio::TBXLeaguesAudioHooks>() : nullptr;
    if (hooks == nullptr)
        KVT::Common::KVTLogger::LogError("Leagues | audio hooks are not defined.");
    return hooks;
}

}  // namespace TBX::Leagues
