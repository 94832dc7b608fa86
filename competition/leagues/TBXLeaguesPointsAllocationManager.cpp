/*
 * Picks the placement table that leagues points are paid from and decides when a change of table
 * is announced. The remote callback only records what is wanted; a later rebalance attempt
 * compares the wanted id and tier flag with the current ones and takes them over. Lookups start
 * from the current id in the map built by the constructor and prefer the user's tier table when
 * the flag is on. Remote values are not saved, so the remote callback has to run before a
 * rebalance attempt.
 */
#include "competition/leagues/TBXLeaguesPointsAllocationManager.h"

#include <algorithm>

#include "competition/leagues/TBXLeaguesAudioType.h"
#include "competition/leagues/TBXLeaguesConfiguration.h"
#include "competition/leagues/TBXLeaguesTexts.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace TBX::Leagues {

using KVT::Common::KVTLogger;

TBXLeaguesPointsAllocationManager::TBXLeaguesPointsAllocationManager(
    const TBXLeaguesConfiguration& configuration, Services services)
    : services_(std::move(services)) {
    for (const auto& definition : configuration.alternatePointDefinitions)
        pointsAllocationDefinitionsById[definition.definitionId] = definition;
}

// The result points into the map and is not owned by the caller; std::map keeps its nodes in
// place, so it stays valid while the entry exists.
const TBXLeaguesPointsDefinition* TBXLeaguesPointsAllocationManager::GetPointsDefinition(
    const std::string& id) const {
    if (id.empty()) {
        KVTLogger::LogErrorFormatAsException("null or empty string definition id is not supported");
        return nullptr;
    }
    const auto found = pointsAllocationDefinitionsById.find(id);
    // A definition with an empty base table counts as missing, even if it has tier tables.
    if (found == pointsAllocationDefinitionsById.end() ||
        found->second.pointsForGamePlacement.empty()) {
        KVTLogger::LogErrorFormatAsException("Points Definition does not exist for key {0}", id);
        return nullptr;
    }
    return &found->second;
}

const TBXLeaguesPointsDefinition* TBXLeaguesPointsAllocationManager::GetCurrentPointsDefinition()
    const {
    return GetPointsDefinition(currentPointsDefinitionId);
}

std::optional<std::vector<std::int32_t>>
TBXLeaguesPointsAllocationManager::GetPointsForGamePlacementRules(int placement) const {
    const TBXLeaguesPointsDefinition* definition = GetCurrentPointsDefinition();
    if (definition == nullptr) return std::nullopt;
    const std::vector<std::int32_t>* table = &definition->pointsForGamePlacement;
    if (usesDynamicPointProgression && services_.userTier) {
        const auto* perTier = definition->GetAlternatePointsForLeaguesTier(services_.userTier());
        // The tier table is taken only for a placement the base table also covers, and the check
        // below then tests the chosen table, so a placement must fit both. With 4 base and 6 tier
        // entries, placement 5 keeps the base table and fails, since 5 >= 4.
        if (perTier && placement >= 0 &&
            static_cast<std::size_t>(placement) < definition->pointsForGamePlacement.size())
            table = perTier;
    }
    if (placement < 0 || static_cast<std::size_t>(placement) >= table->size()) {
        KVTLogger::LogErrorFormatAsException(PLACEMENT_ERROR);
        return std::nullopt;
    }
    // Softening works on a copy, so the shared definition keeps its real values. While the notice
    // is still due, {6, 3, -2, -4} comes back as {6, 3, 1, 1}.
    std::vector<std::int32_t> result = *table;
    if (needsNegativePointsFTUE) {
        for (auto& points : result)
            if (points < 0) points = 1;
    }
    return result;
}

std::string TBXLeaguesPointsAllocationManager::GetPointsDefinitionIdOverrideForNextRebalance()
    const {
    return firebaseOverridePointsDefinitionId.empty() ? "DefaultNegative"
                                                      : firebaseOverridePointsDefinitionId;
}

// Not a pure query: it may write usesDynamicPointProgression before returning false, so a caller
// that needs the old flag must read it first.
bool TBXLeaguesPointsAllocationManager::HasAPendingSwapForAnyPointsRebalance() {
    const std::string next = GetPointsDefinitionIdOverrideForNextRebalance();
    if (!next.empty() && next != currentPointsDefinitionId) return true;
    const bool remoteFlag = AllowDynamicLeaguesTierProgressionForNextRebalance();
    if (remoteFlag != usesDynamicPointProgression) {
        const auto found = pointsAllocationDefinitionsById.find(currentPointsDefinitionId);
        // No new id is wanted at this point, so the current definition is the one to inspect. The
        // flag change matters only if the user's own tier has a table: with tables for tiers 0 to
        // 2, it counts for a user in tier 1 but not in tier 5.
        const bool hasPerTier =
            found != pointsAllocationDefinitionsById.end() && services_.userTier &&
            found->second.GetAlternatePointsForLeaguesTier(services_.userTier()) != nullptr;
        if (hasPerTier) return true;
    }
    // A flag change that makes no difference to the user's table is applied silently.
    usesDynamicPointProgression = remoteFlag;
    return false;
}

bool TBXLeaguesPointsAllocationManager::SetCurrentPointsDefinitionId(const std::string& id) {
    if (id.empty() ||
        pointsAllocationDefinitionsById.find(id) == pointsAllocationDefinitionsById.end()) {
        KVTLogger::LogErrorFormatAsException("Set current points definition id is invalid: {0}",
                                             id.empty() ? std::string("_NULL_") : id);
        return false;
    }
    currentPointsDefinitionId = id;
    return true;
}

bool TBXLeaguesPointsAllocationManager::AttemptToUpdatePointsDefinition() {
    if (!HasAPendingSwapForAnyPointsRebalance()) return false;
    SetCurrentPointsDefinitionId(GetPointsDefinitionIdOverrideForNextRebalance());
    usesDynamicPointProgression = AllowDynamicLeaguesTierProgressionForNextRebalance();
    // Set only for a real rebalance; the early return above leaves it alone, also when the pending
    // check has just settled a flag change by itself.
    needsNoviceBotOverride = true;
    return true;
}

// Reading clears the flag, so only the first call after a rebalance gets true.
bool TBXLeaguesPointsAllocationManager::AttemptToOverrideBotsToNoviceLevel() {
    const bool was = needsNoviceBotOverride;
    needsNoviceBotOverride = false;
    return was;
}

// Makes the same choice of table as GetPointsForGamePlacementRules, but logs nothing and leaves
// negative entries as they are. Null means the current id is unknown; a known definition can still
// yield an empty table.
const std::vector<std::int32_t>* TBXLeaguesPointsAllocationManager::TableForPlacementZero() const {
    const auto found = pointsAllocationDefinitionsById.find(currentPointsDefinitionId);
    if (found == pointsAllocationDefinitionsById.end()) return nullptr;
    const TBXLeaguesPointsDefinition& definition = found->second;
    if (usesDynamicPointProgression && services_.userTier) {
        if (const auto* perTier = definition.GetAlternatePointsForLeaguesTier(services_.userTier()))
            return perTier;
    }
    return &definition.pointsForGamePlacement;
}

bool TBXLeaguesPointsAllocationManager::AttemptToShowLeaguesRebalancePopup(
    std::function<void()> callIfDoingAnAction) {
    if (services_.hasLeaguesGameInProgress && services_.hasLeaguesGameInProgress()) return false;
    // The flag and table must be read before the update, which overwrites the flag and the current
    // id they depend on.
    const bool oldFlag = usesDynamicPointProgression;
    const auto* oldTablePtr = TableForPlacementZero();
    const std::vector<std::int32_t> oldTable =
        oldTablePtr ? *oldTablePtr : std::vector<std::int32_t>{};
    const bool hadOld = oldTablePtr != nullptr;
    if (!AttemptToUpdatePointsDefinition()) return false;
    const bool newFlag = usesDynamicPointProgression;
    const auto* newTable = TableForPlacementZero();

    enum class Kind { Generic, Increasing, Decreasing } kind = Kind::Generic;
    // Only first-place points are compared. Under an unchanged flag, 6 becoming 10 is Increasing,
    // 10 becoming 6 is Decreasing, and equal values stay Generic even if lower places differ. A
    // changed flag is Generic whatever the numbers.
    if (hadOld && !oldTable.empty() && newTable && !newTable->empty()) {
        if (oldFlag == newFlag && oldTable.front() != newTable->front())
            kind = newTable->front() > oldTable.front() ? Kind::Increasing : Kind::Decreasing;
    } else if (oldFlag == newFlag) {
        // A table is missing or empty here, so there are no two values to compare and the presence
        // of a new table decides.
        kind = newTable ? Kind::Increasing : Kind::Decreasing;
    }
    MessageBox box;
    box.title = "LEAGUES_REBALANCE_TITLE";
    box.image = "Message Box Images/img_messagebox_leagues_rebalance";
    switch (kind) {
        case Kind::Generic:
            box.body = "LEAGUES_SEASONS_REBALANCE_GENERIC_BODY";
            box.button = "LEAGUES_SEASONS_REBALANCE_GENERIC_BUTTON";
            break;
        case Kind::Increasing:
            box.body = "LEAGUES_REBALANCE_DESCRIPTION";
            box.button = "AWESOME";
            break;
        case Kind::Decreasing:
            box.body = "LEAGUES_REBALANCE_DESCRIPTION_ALT";
            box.button = "LEAGUES_REBALANCE_BUTTON_ALT";
            break;
    }
    // The rebalance sound as the box appears and again at its button.
    box.onButton = [onButton = std::move(callIfDoingAnAction)] {
        PlayNamedAudio("rebalanceTiersPopupDone");
        if (onButton) onButton();
    };
    if (services_.showMessageBox) services_.showMessageBox(std::move(box));
    PlayNamedAudio("rebalanceTiersPopupAppear");
    if (services_.logPopup) services_.logPopup("LeaguesChange", {});
    return true;
}

// False means that nothing was shown and the callback will not run, so the caller has to carry on
// by itself.
bool TBXLeaguesPointsAllocationManager::TryShowLeaguesPointsChangePopup(
    const std::vector<AnimationCondition>& previousConditions,
    std::function<void()> onSuccessfulPopupCompletes) {
    if (!needsNegativePointsFTUE) return false;
    const bool qualifies =
        std::any_of(previousConditions.begin(), previousConditions.end(), [](auto c) {
            return c == AnimationCondition::DidPromote || c == AnimationCondition::IsTopMaxThree;
        });
    if (!qualifies) return false;
    MessageBox box;
    box.title = "NEGATIVE_POINTS_PROMPT_HEADER";
    box.body = "NEGATIVE_POINTS_MESSAGE";
    box.button = "NEGATIVE_POINTS_BUTTON";
    box.image = "Message Box Images/img_messagebox_multiplayer";
    box.onButton = [log = services_.logPopup] {
        if (log) log("LeaguesChange", "LeaguesOkay");
    };
    box.onDismissed = std::move(onSuccessfulPopupCompletes);
    // From here on GetPointsForGamePlacementRules returns the real negative values.
    needsNegativePointsFTUE = false;
    if (services_.showMessageBox) services_.showMessageBox(std::move(box));
    return true;
}

std::string TBXLeaguesPointsAllocationManager::GetOptionalLeaguesPointsPromotionText(
    int leaguesTier) const {
    if (!usesDynamicPointProgression) return {};
    const auto found = pointsAllocationDefinitionsById.find(currentPointsDefinitionId);
    if (found == pointsAllocationDefinitionsById.end()) return {};
    const auto* table = found->second.GetAlternatePointsForLeaguesTier(leaguesTier);
    if (table == nullptr || table->size() < 2) return {};
    return LeaguesTextFormat("LEAGUES_POINTS_DYNAMIC_PROMOTION_TWO_STANDINGS_BODY", (*table)[0],
                             (*table)[1]);
}

void TBXLeaguesPointsAllocationManager::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    const bool fresh = services_.isFreshInstall && services_.isFreshInstall();
    // With nothing stored, a fresh install gets false and real negative points from the start,
    // while an existing one gets true and is told first. An unset isFreshInstall counts as not
    // fresh.
    needsNegativePointsFTUE = reader.GetBool(NEEDS_NEGATIVE_POINTS_FTUE(), !fresh);
    needsNoviceBotOverride = reader.GetBool(KEY_NEEDS_NOVICE_BOT_OVERRIDE, false);
    // The id is not checked against the map here; an unknown one is logged when
    // GetCurrentPointsDefinition looks it up.
    currentPointsDefinitionId =
        reader.GetString(KEY_CURRENT_DEFINITION_ID, std::string("DefaultNegative"))
            .value_or("DefaultNegative");
    usesDynamicPointProgression = reader.GetBool(KEY_USES_DYNAMIC_POINT_PROGRESSION, false);
}

void TBXLeaguesPointsAllocationManager::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    writer.SetBool(NEEDS_NEGATIVE_POINTS_FTUE(), needsNegativePointsFTUE);
    writer.SetBool(KEY_NEEDS_NOVICE_BOT_OVERRIDE, needsNoviceBotOverride);
    writer.SetString(KEY_CURRENT_DEFINITION_ID, currentPointsDefinitionId);
    writer.SetBool(KEY_USES_DYNAMIC_POINT_PROGRESSION, usesDynamicPointProgression);
}

// Only the notice flag merges; the definition id, tier flag and bot flag stay as they are on this
// device. The result replaces the local flag without consulting it.
void TBXLeaguesPointsAllocationManager::MergeNewDataFromCloud(
    KVT::Common::KVTIStorageReader& newDataFromCloud,
    KVT::Common::KVTIStorageReader* prevDataFromCloud) {
    const bool fresh = services_.isFreshInstall && services_.isFreshInstall();
    const bool fromNew = newDataFromCloud.GetBool(NEEDS_NEGATIVE_POINTS_FTUE(), !fresh);
    // Absent previous data counts as false, so it can turn the flag on but never off.
    const bool fromPrevious =
        prevDataFromCloud ? prevDataFromCloud->GetBool(NEEDS_NEGATIVE_POINTS_FTUE(), false) : false;
    needsNegativePointsFTUE = fromNew || fromPrevious;
}

void TBXLeaguesPointsAllocationManager::LoadFirebaseRemoteCallback(bool /*isFirstRun*/) {
    firebaseOverridePointsDefinitionId =
        services_.remoteString
            ? services_.remoteString(KEY_FIREBASE_DEFINITION_ID,
                                     defaultInAppOverridePointsDefinitionIdValue())
            : defaultInAppOverridePointsDefinitionIdValue();
    firebaseUsesDynamicLeaguesTierProgression =
        services_.remoteBool
            ? services_.remoteBool(KEY_FIREBASE_DYNAMIC_PROGRESSION,
                                   defaultInAppDynamicLeaguesTierProgressionValue())
            : defaultInAppDynamicLeaguesTierProgressionValue();
}

}  // namespace TBX::Leagues
