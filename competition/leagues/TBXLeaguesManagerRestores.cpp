// Support restore links: a tier restore ("lrst" with "lrsth", the MD5 of
// the tier text and the salt of the app configuration) moves the user up to
// a tier and starts a leagues game there; the combined restore link hands
// its verified pairs to the seasons (badges).
#include <algorithm>
#include <string>

#include "competition/leagues/TBXILeaguesRulesetManager.h"
#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/champions/TBXLeaguesChampionsManager.h"
#include "competition/services/TBXILeaguesGameLogic.h"
#include "foundations/extensions/StringExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTUtil.h"
#include "platform/config/KVTAppConfiguration.h"

namespace TBX::Leagues {

namespace {

// A restore that starts play: every view goes at once, and the game starts
// without an interstitial or the deal's intro.
void StartLeaguesGameAfterRestore(TBXLeaguesManager& leagues) {
    // The order counts: the views go before the game starts, and both flags are set before
    // StartGame so that they are already in place when it runs.
    leagues.DismissAllViewsForRestore();
    leagues.willDisableNextAdDueToRestore = true;
    leagues.willDisableDealIntroAnimationDueToRestore = true;
    leagues.StartGame();
}

}  // namespace

using KVT::Common::KVTLogger;

// Both values must be present. A link without one of them is no tier restore and is ignored
// without a log entry, since other launch links come through here too.
void TBXLeaguesManager::AttemptRestoreFromUrl(const std::string& launchUrl) {
    const std::string tier =
        KVT::Common::KVTUtil::GetUrlParamByName(leaguesTierRestoreKey(), launchUrl).value_or("");
    const std::string hash =
        KVT::Common::KVTUtil::GetUrlParamByName(leaguesTierRestoreHashKey(), launchUrl)
            .value_or("");
    if (tier.empty() || hash.empty()) return;
    // Too early to restore: the pair is held for AttemptPendingRestore. There is room for one
    // pair, so a later link replaces an earlier one. The hash is not checked yet; that happens
    // when the pair is used.
    if (!IsGameManagerInitialized()) {
        pendingLeaguesRestoreCode = tier;
        pendingLeaguesRestoreHash = hash;
        return;
    }
    // The work waits for the next frame, so the lambda keeps its own copies of both texts.
    RunNextFrame([this, tier, hash] { AttemptLeaguesRestoreFromUrl(tier, hash); });
}

// Nothing here asks whether the game manager is ready, so this is to be called after its
// initialization.
void TBXLeaguesManager::AttemptPendingRestore() {
    if (pendingLeaguesRestoreCode.empty() || pendingLeaguesRestoreHash.empty()) return;
    // Taken as it is used: a held restore applies once.
    const std::string tier = std::exchange(pendingLeaguesRestoreCode, {});
    const std::string hash = std::exchange(pendingLeaguesRestoreHash, {});
    AttemptLeaguesRestoreFromUrl(tier, hash);
}

void TBXLeaguesManager::AttemptLeaguesRestoreFromUrl(const std::string& tier,
                                                     const std::string& hash) {
    // The salted MD5 guards against typing errors and casual edits; anyone
    // holding the salt can make links, so it lives in the configuration file.
    const auto salt =
        KVT::Platform::KVTAppConfiguration::Current().GetString(LEAGUES_RESTORE_MD5_SALT_SETTING);
    // With no salt the restore is refused; otherwise the hash of the bare tier text would be
    // enough.
    if (!salt || salt->empty()) {
        KVTLogger::LogError("Leagues restore refused: no restore salt is configured.");
        return;
    }
    // The hash covers the text exactly as it came, before it is read as a number. "3" and "03"
    // therefore need different hashes although they mean the same tier.
    if (!KVT::Common::KVTUtil::ConstantTimeEquals(hash,
                                                  KVT::Common::KVTUtil::CalcMD5(tier + *salt))) {
        KVTLogger::LogErrorFormat(
            "Leagues restore hash code does not match. Leagues restore tier = {0}, restore hash = "
            "{1}.",
            tier, hash);
        return;
    }
    // Text that is not a number becomes -1, which the range check in AttemptLeagueRestoreToTier
    // turns away.
    AttemptLeagueRestoreToTier(KVT::Extensions::ToInt32(tier, -1));
}

// Moves the user upwards only. The checks come before the game and the roster are touched, so a
// refused restore leaves these as they were; leagues may have been made available by then.
void TBXLeaguesManager::AttemptLeagueRestoreToTier(std::int32_t tierToRestore) {
    if (!IsLeaguesEnabled()) AttemptToMakeLeaguesAvailable();
    if (IsAtMaxLeagueTier()) {
        KVTLogger::LogError("Skipping Leagues Restore: user is already at the max league tier.");
        return;
    }
    // The tier is an index into Tiers(): with 10 tiers, 0 to 9 are valid and 10 is refused.
    if (tierToRestore < 0 || tierToRestore >= static_cast<std::int32_t>(Tiers().size())) {
        KVTLogger::LogErrorFormat(
            "Skipping Leagues Restore: Tier restore index invalid. Restore tier = {0}.",
            tierToRestore);
        return;
    }
    // A link for the current tier or a lower one is ignored, so opening the same link twice does
    // no harm to later progress.
    if (tierToRestore <= humanPlayerCurrentLeagueTier) return;
    // Asked before the cleanup below, so that the answer reflects the state in which the link
    // found the user.
    const bool startGame = ShouldStartLeaguesGameAfterTierRestore();
    if (IsCurrentDealLeaguesGame()) CancelLeaguesGameForTierRestore();
    DeleteSuspendedLeaguesGame();
    // With the roster and both rival lists empty, GetUnseenBots can offer the configured rivals
    // again for the new tier.
    sortedParticipantsInTier.clear();
    botsSeenByPlayer.clear();
    botsPromotedSeenByPlayer.clear();
    activeLeaguesPlayers.clear();
    AssureLeaguesStartingDealsAreMarkedCompleted();
    hasCompletedTutorialGame_ = true;
    if (!humanPlayerParticipantData) humanPlayerParticipantData = NewHumanParticipant();
    // The points go first and PromoteLeaguesTier follows; the tier number is not written in this
    // method.
    humanPlayerParticipantData->SetPoints(GetPointsRequiredToReachTier(tierToRestore), true, 0,
                                          true);
    PromoteLeaguesTier();
    GenerateNewNextMatchParticipants();
    UpdateRanking();
    // The current points and ranks become the previous ones, so the jump made by the restore does
    // not remain as a difference between them.
    RefreshPointsAndRanks();
    RefreshIsPromoting();
    // RefreshIsPromoting goes through the roster rows. The user's own data is cleared directly as
    // well, so the result does not depend on its being among them.
    humanPlayerParticipantData->isPromoting = false;
    autoShowLeaguesInfoPopup = false;
    if (startGame) StartLeaguesGameAfterRestore(*this);
}

void TBXLeaguesManager::CancelLeaguesGameForTierRestore() {
    if (suspendLogic_) suspendLogic_->CleanGameLogicBeforeResumingSuspendedLeaguesGame();
}

bool TBXLeaguesManager::HandleMultiRestoreParameters(
    const std::map<std::string, std::string, std::less<>>& parameters) {
    if (!IsLeaguesEnabled()) AttemptToMakeLeaguesAvailable();
    // Both restores are run and their results kept before they are combined. Written as one ||
    // expression, a successful badge restore would skip the champions data.
    const bool badges =
        seasonsManager != nullptr && seasonsManager->AttemptBadgeRestoreFromUrl(parameters);
    const bool champions =
        championsManager != nullptr &&
        championsManager->AttemptChampionsDataRestoreFromRestoreData(&parameters);
    return badges || champions;
}

// Unlike the tier restore above, this one has no check against the current tier, so it can also
// move the user down.
void TBXLeaguesManager::RestoreChampionsTier(std::int32_t argTier) {
    const auto tiers = Tiers();
    const auto wanted = GetLeagueTier(argTier);
    // The tier number is turned into a position in Tiers() by finding the same tier object. A tier
    // that is unknown or not in the list ends the restore before anything is changed.
    const auto at = std::find(tiers.begin(), tiers.end(), wanted);
    if (!wanted || at == tiers.end()) return;
    // Set before the points and the roster, because the methods that supply them work from the
    // current tier.
    humanPlayerCurrentLeagueTier = static_cast<std::int32_t>(at - tiers.begin());
    LogLeaguesTierReachedEvent();
    if (IsCurrentDealLeaguesGame()) CancelLeaguesGameForTierRestore();
    DeleteSuspendedLeaguesGame();
    botsSeenByPlayer.clear();
    botsPromotedSeenByPlayer.clear();
    AssureLeaguesStartingDealsAreMarkedCompleted();
    hasCompletedTutorialGame_ = true;
    autoShowLeaguesInfoPopup = false;
    if (!humanPlayerParticipantData) humanPlayerParticipantData = NewHumanParticipant();
    humanPlayerParticipantData->SetPoints(GetPreviousPointsToCompleteTierInNormalTiers(), true, 0,
                                          true);
    if (IsInChampionsTier()) championsManager->OnWillRestoreChampionsTier(true);
    // The old roster was not cleared, since this call still reads it to record the rivals already
    // seen. It also draws the next game's players. The two champions hooks stand around it, one
    // before the new roster exists and one after.
    GenerateNewActiveParticipantsForTierPromotion(true);
    RefreshPointsAndRanks();
    RefreshIsPromoting();
    humanPlayerParticipantData->isPromoting = false;
    if (IsInChampionsTier()) championsManager->OnDidRestoreChampionsTier();
    if (ShouldStartLeaguesGameAfterTierRestore()) StartLeaguesGameAfterRestore(*this);
}

}  // namespace TBX::Leagues
