/*
 * Runs the champions tiers for the leagues manager: it keeps the series number and the notice
 * flags, and leaves the promotion rules to a strategy object. Loading reads the mode flag first,
 * then builds or keeps the strategy of that mode and lets it read the same store. Opening the hub
 * can switch the mode, show a notice or reset the champions state. Most league events are simply
 * forwarded, with a neutral answer while no strategy exists, which is the case until the first
 * load or mode switch.
 */
#include "competition/leagues/champions/TBXLeaguesChampionsManager.h"

#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/leagues/champions/TBXLeaguesChampionsPromotionZoneLogic.h"
#include "competition/leagues/champions/TBXLeaguesChampionsThresholdLogic.h"
#include "competition/services/TBXILeaguesUIManager.h"
#include "foundations/extensions/StringExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "game/base/services/KVTINotificationManager.h"

namespace TBX::Leagues {

using KVT::Common::KVTLogger;

// Keeps a reference to the leagues manager, which therefore has to outlive this object. No
// strategy is built here, because the mode is known only after loading.
TBXLeaguesChampionsManager::TBXLeaguesChampionsManager(
    TBXLeaguesManager& leagues, TBXLeaguesChampionsBotPointsDistributionConfig config)
    : cachedPromotionZoneBotConfig(std::move(config)), leagues_(leagues) {}

// Unregisters only after a successful registration, and asks for the notification manager again
// because it may be gone by the time this object is destroyed.
TBXLeaguesChampionsManager::~TBXLeaguesChampionsManager() {
    if (registeredAsNotificationProvider_)
        if (auto* notifications = KVT::Common::KVTINotificationManager::instance())
            notifications->UnRegisterNotificationProvider(*this);
}

std::optional<TBXLeaguesChampionsManager::ChampionsSyncData>
TBXLeaguesChampionsManager::GenerateChampionsData(const KVT::Common::KVTIStorageReader& reader) {
    // The key's presence tells a copy with champions data from one without. The number is passed
    // on as stored, without the lower limit that LoadMyData applies.
    if (!reader.HasKey(KEY_CURRENT_SERIES)) return std::nullopt;
    return ChampionsSyncData{reader.GetInt(KEY_CURRENT_SERIES, 0)};
}

std::unique_ptr<TBXLeaguesChampionsThresholdLogic> TBXLeaguesChampionsManager::MakeThreshold() {
    return std::make_unique<TBXLeaguesChampionsThresholdLogic>(*this);
}

std::unique_ptr<TBXLeaguesChampionsPromotionZoneLogic> TBXLeaguesChampionsManager::MakePromoZone(
    const TBXLeaguesChampionsBotPointsDistributionConfig& config) {
    return std::make_unique<TBXLeaguesChampionsPromotionZoneLogic>(*this, config);
}

// --- Strategy, storage and cloud -------------------------------------------------------------

void TBXLeaguesChampionsManager::ReloadChampionsLogicWithCurrentSetting(
    KVT::Common::KVTIStorageReader& reader) {
    // A strategy of the wanted kind is kept with its state, and nothing is read from the store.
    // Otherwise a new one replaces it and loads from the reader. The mode flag must be set before
    // this call, as it alone picks the branch.
    if (isChampionsPromotionThresholdBased) {
        if (GetThresholdLogic()) return;
        std::unique_ptr<TBXILeaguesChampionsLogic> logic = MakeThreshold();
        // A game's override of the factory may return null. The standard strategy then steps in,
        // so the current strategy is non-null whenever this method returns.
        if (!logic) {
            KVTLogger::LogErrorFormatAsException(
                "To use Champions Threshold, the object must not be null.");
            logic = std::make_unique<TBXLeaguesChampionsThresholdLogic>(*this);
        }
        currentChampionsLogic = std::move(logic);
    } else {
        if (GetPromotionZoneLogic()) return;
        std::unique_ptr<TBXILeaguesChampionsLogic> logic =
            MakePromoZone(cachedPromotionZoneBotConfig);
        // Same fallback as for the threshold strategy, with the cached point tables passed in.
        if (!logic) {
            KVTLogger::LogErrorFormatAsException(
                "To use Champions Promotion Zone, the object must not be null.");
            logic = std::make_unique<TBXLeaguesChampionsPromotionZoneLogic>(
                *this, cachedPromotionZoneBotConfig);
        }
        currentChampionsLogic = std::move(logic);
    }
    // Reached only for a newly built strategy, since the branches above return early when the old
    // one is kept.
    currentChampionsLogic->LoadMyData(reader);
}

void TBXLeaguesChampionsManager::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    // Read before the strategy is chosen below. A store without the key follows the game's default
    // for new users.
    isChampionsPromotionThresholdBased =
        reader.GetBool(KEY_IS_CHAMPIONS_PROMOTION_THRESHOLD_BASED,
                       defaultNewUserChampionUsesPromotionThresholdMode());
    currentSeries = reader.GetInt(KEY_CURRENT_SERIES, 1);
    // Series count from 1, so a stored 0 or -3 is logged and becomes 1, while a missing key gives
    // 1 without a log entry.
    if (currentSeries < 1) {
        KVTLogger::LogError("Champions: stored series " + std::to_string(currentSeries) +
                            " is below 1; series 1 is used.");
        currentSeries = 1;
    }
    shouldShowPointMigrationPopup = reader.GetBool(KEY_SHOULD_SHOW_POINT_MIGRATION_POPUP, false);
    hasSeenChampionsTier = reader.GetBool(HAS_SEEN_CHAMPIONS_TIER, false);
    firstTimeReachingChampionsTier = reader.GetBool(KEY_FIRST_TIME_REACHING_CHAMPIONS_TIER, false);
    // A strategy kept from before reads its keys from this store too, so a
    // second load never keeps the state of the first.
    const auto* before = currentChampionsLogic.get();
    ReloadChampionsLogicWithCurrentSetting(reader);
    // Equal pointers mean the strategy was kept: a replacement is built while the old object still
    // exists, so it cannot share its address. A replacement has already loaded inside the reload
    // and is not loaded twice.
    if (currentChampionsLogic.get() == before && before) currentChampionsLogic->LoadMyData(reader);
}

// Writes the same keys that LoadMyData reads, then lets the strategy add its own to the same
// store. A key renamed on one side alone would bring its default back at the next load.
void TBXLeaguesChampionsManager::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    writer.SetBool(KEY_IS_CHAMPIONS_PROMOTION_THRESHOLD_BASED, isChampionsPromotionThresholdBased);
    writer.SetInt(KEY_CURRENT_SERIES, currentSeries);
    writer.SetBool(KEY_SHOULD_SHOW_POINT_MIGRATION_POPUP, shouldShowPointMigrationPopup);
    writer.SetBool(HAS_SEEN_CHAMPIONS_TIER, hasSeenChampionsTier);
    writer.SetBool(KEY_FIRST_TIME_REACHING_CHAMPIONS_TIER, firstTimeReachingChampionsTier);
    if (currentChampionsLogic) currentChampionsLogic->SaveMyData(writer);
}

void TBXLeaguesChampionsManager::MergeNewDataFromCloud(KVT::Common::KVTIStorageReader& newData,
                                                       KVT::Common::KVTIStorageReader& prevData) {
    // The two flags are merged with a logical or, so a merge can set them but not clear them: true
    // here and false in the cloud stays true. The series, the mode and the migration flag keep
    // their local values in this method.
    hasSeenChampionsTier = hasSeenChampionsTier || newData.GetBool(HAS_SEEN_CHAMPIONS_TIER, false);
    firstTimeReachingChampionsTier = firstTimeReachingChampionsTier ||
                                     newData.GetBool(KEY_FIRST_TIME_REACHING_CHAMPIONS_TIER, false);
    if (currentChampionsLogic) currentChampionsLogic->MergeNewDataFromCloud(newData, prevData);
}

// --- Tier, series and strategy queries
// ------------------------------------------------------------

std::shared_ptr<TBXChampionsTierDefinition> TBXLeaguesChampionsManager::GetCurrentChampionTier()
    const {
    // With the capability off there is no champions tier at all, even if the ladder's current tier
    // is one. IsInChampionTier relies on this, and so do the hub and notification steps.
    if (!isChampionsCapabilityEnabled()) return nullptr;
    return std::dynamic_pointer_cast<TBXChampionsTierDefinition>(leagues_.GetCurrentLeagueTier());
}

// Gives null both when the other strategy is active and when there is none yet, so callers have to
// test the result.
TBXLeaguesChampionsThresholdLogic* TBXLeaguesChampionsManager::GetThresholdLogic() const {
    return dynamic_cast<TBXLeaguesChampionsThresholdLogic*>(currentChampionsLogic.get());
}

TBXLeaguesChampionsPromotionZoneLogic* TBXLeaguesChampionsManager::GetPromotionZoneLogic() const {
    return dynamic_cast<TBXLeaguesChampionsPromotionZoneLogic*>(currentChampionsLogic.get());
}

// Series 1 shows the bare tier text. In series 3 a comma and the series text formatted with 3
// follow it.
std::string TBXLeaguesChampionsManager::GetTierTextWithSeries(const std::string& tierTitle) const {
    std::string text = LeaguesText(tierTitle);
    if (currentSeries > 1)
        text += ", " + LeaguesTextFormat("LEAGUE_CHAMPION_TIER_PROMPT_SERIES", currentSeries);
    return text;
}

// Sets the mode and swaps the strategy in any case, but rebuilds the current tier only when the
// mode really changed and the user stands in a champions tier. Outside one, the new rules simply
// wait until they are needed.
void TBXLeaguesChampionsManager::SetChampionsPromotionType(bool isPromotingViaPointThreshold) {
    // Remembered before the overwrite, because the test below compares modes and not strategy
    // objects: a first call may build a strategy without any change of mode.
    const bool old = isChampionsPromotionThresholdBased;
    isChampionsPromotionThresholdBased = isPromotingViaPointThreshold;
    // An empty store makes a newly built strategy start from its defaults instead of the state
    // saved earlier. A strategy that already fits the mode does not read it and keeps its state.
    KVT::Common::KVTDictionaryStorage fresh;
    ReloadChampionsLogicWithCurrentSetting(fresh);
    if (!isChampionsCapabilityEnabled() || old == isPromotingViaPointThreshold ||
        !IsInChampionTier())
        return;
    // The new strategy is told first, before points are adjusted and participants replaced; the
    // matching call after the rebuild closes the bracket. The reload above guarantees that a
    // strategy exists here.
    currentChampionsLogic->OnWillRestoreChampionsTier(false);
    if (isPromotingViaPointThreshold) {
        if (auto* threshold = GetThresholdLogic())
            threshold->ApplyPointThresholdOffsetMitigation(0);
        // Only a move to the points threshold calls for the migration notice. A move back to the
        // promotion zone withdraws one that has not been shown yet.
        shouldShowPointMigrationPopup = true;
    } else {
        shouldShowPointMigrationPopup = false;
    }
    leagues_.GenerateNewActiveParticipantsForTierPromotion(true);
    // A promotion still pending under the old rules is dropped, so it does not carry over into the
    // newly generated group.
    if (leagues_.humanPlayerParticipantData)
        leagues_.humanPlayerParticipantData->isPromoting = false;
    currentChampionsLogic->OnDidRestoreChampionsTier();
    // The hub is redrawn only if it is on screen, since its list of participants has just been
    // replaced.
    if (auto* ui = leagues_.GetUIManager(); ui && ui->IsShowingHub()) ui->RefreshHubUI(true, false);
}

// --- Hub step and notices
// ---------------------------------------------------------------------------

bool TBXLeaguesChampionsManager::HandleLeaguesHubOpened(
    std::function<void()> onContinueHubAnimations, const AnimationConditions& previousConditions,
    int currentActionDepth) {
    // Three outcomes: a champions player gets the migration notice or the strategy's own step, a
    // player whose champions tiers were switched off gets the disabled notice, and everyone else
    // is reset without a notice.
    if (isChampionsCapabilityEnabled() && IsInChampionTier()) {
        // Brings a loaded mode into line with the game's setting. With a stored promotion zone and
        // a default of threshold, the switch happens here and raises the migration flag, so the
        // test below can show the notice in this same opening.
        SetChampionsPromotionType(defaultNewUserChampionUsesPromotionThresholdMode());
        if (hasSeenChampionsTier && shouldShowPointMigrationPopup) {
            ShowChampionsMigratedFromThresholdToPointsPopup(std::move(onContinueHubAnimations));
            // Cleared so that the next opening goes on to the strategy's step instead of repeating
            // the notice.
            shouldShowPointMigrationPopup = false;
            return true;
        }
        return currentChampionsLogic &&
               currentChampionsLogic->HandleLeaguesHubOpened(
                   std::move(onContinueHubAnimations), previousConditions, currentActionDepth);
    }
    // The seen flag limits this notice to players who had reached champions. The reset clears it,
    // so the next opening takes the silent path below.
    if (hasSeenChampionsTier && !isChampionsCapabilityEnabled()) {
        // Resetting comes before the notice, so the champions state is already cleared if the
        // continuation runs at once.
        ResetChampions();
        ShowChampionsDisabledPopup(std::move(onContinueHubAnimations));
        return true;
    }
    // A player below the champions tiers starts over at series 1. False is returned without
    // running the continuation, which is left to the caller.
    ResetChampions();
    return false;
}

// Common path of both notices. The continuation must not get lost, or the hub's animation sequence
// would stop at this step.
void TBXLeaguesChampionsManager::ShowNotice(const std::string& body,
                                            std::function<void()> onContinue) {
    auto* ui = leagues_.GetUIManager();
    // Without a UI there is nothing to confirm, so the continuation runs immediately if there is
    // one.
    if (!ui) {
        if (onContinue) onContinue();
        return;
    }
    TBXLeaguesMessagePopup popup;
    popup.title = LeaguesText("LEAGUE_CHAMPION_MIGRATION_NOTICE_TITLE");
    popup.body = body;
    popup.button = LeaguesText("OK");
    popup.image = std::string(MIGRATION_NOTICE_IMAGE);
    ui->ShowLeaguesMessagePopup(popup, std::move(onContinue));
}

void TBXLeaguesChampionsManager::ShowChampionsMigratedFromThresholdToPointsPopup(
    std::function<void()> onContinue) {
    // The tier can be null, as this method is public and may be called outside a champions tier;
    // an empty title is then used for the name.
    const auto tier = GetCurrentChampionTier();
    const std::string tierName = GetTierTextWithSeries(tier ? tier->tierTitle : std::string());
    ShowNotice(LeaguesText("LEAGUE_CHAMPION_MIGRATION_NOTICE_BODY1_CHAMPIONS_ON") + "\n" +
                   LeaguesTextFormat("LEAGUE_CHAMPION_MIGRATION_NOTICE_BODY2", tierName),
               std::move(onContinue));
}

void TBXLeaguesChampionsManager::ShowChampionsDisabledPopup(std::function<void()> onContinue) {
    // Uses the leagues manager's tier name, because the champions tier lookup gives null while the
    // capability is off.
    ShowNotice(LeaguesText("LEAGUE_CHAMPION_MIGRATION_NOTICE_BODY1_CHAMPIONS_OFF") + "\n" +
                   LeaguesTextFormat("LEAGUE_CHAMPION_MIGRATION_NOTICE_BODY2",
                                     leagues_.GetCurrentLeagueTierName()),
               std::move(onContinue));
}

// --- Restore link, reset, analytics, notifications
// ----------------------------------------------------

bool TBXLeaguesChampionsManager::AttemptChampionsDataRestoreFromRestoreData(
    const std::map<std::string, std::string, std::less<>>* parameters) {
    // Without parameters a value-initialized iterator stands in. It is not compared with anything,
    // since the null test below comes first in the condition.
    const auto series =
        parameters ? parameters->find(CHAMPIONS_SERIES_RESTORE_KEY) : decltype(parameters->end()){};
    if (!parameters || series == parameters->end() ||
        parameters->find(CHAMPIONS_TIER_RESTORE_KEY) == parameters->end()) {
        KVTLogger::LogError(
            "Skipping Champions Tier Restore: Unable to find championsseries or championstier from "
            "restore link");
        return false;
    }
    const auto seriesNumber = KVT::Extensions::TryParseInt32(series->second);
    if (!seriesNumber) {
        KVTLogger::LogError("Skipping Champion Series Restore: number of series is not an integer");
        return false;
    }
    // The lookup can be dereferenced directly because the key's presence was checked above.
    const auto tierNumber =
        KVT::Extensions::TryParseInt32(parameters->find(CHAMPIONS_TIER_RESTORE_KEY)->second);
    if (!tierNumber) {
        KVTLogger::LogError("Skipping Champion Tier Restore: number of tier is not an integer");
        return false;
    }
    const auto& config = leagues_.leaguesConfiguration;
    const std::int32_t baseTiers = config.GetStartOfChampionsTiers();
    // Series 0 marks a tier below champions. With 10 base tiers, series 0 and tier 4 go to the
    // ordinary restore. This comes before the capability test, so such links work with champions
    // switched off too.
    if (*seriesNumber == 0 && *tierNumber < baseTiers) {
        leagues_.AttemptLeagueRestoreToTier(*tierNumber);
        return true;
    }
    if (!isChampionsCapabilityEnabled()) return false;
    if (*seriesNumber < 1) {
        KVTLogger::LogError(LeaguesTextFormat(
            "Skipping Champions Restore: Series number invalid. Restore series = {0} Champions "
            "tier {1}.",
            *seriesNumber, *tierNumber));
        return false;
    }
    // Champions tiers are numbered from 1 in the link, so with 5 definitions the accepted numbers
    // are 1 to 5.
    const auto count = static_cast<std::int32_t>(config.championsTierDefinitions().size());
    if (*tierNumber < 1 || *tierNumber > count) {
        KVTLogger::LogError(LeaguesTextFormat(
            "Skipping Champions Restore: Number of tiers is out of range. tier = {0}.",
            *tierNumber));
        return false;
    }
    if (leagues_.IsAtMaxLeagueTier()) {
        KVTLogger::LogError("Skipping Champions Restore: user is already at the max league tier.");
        return false;
    }
    // Converts the 1-based champions number into a 0-based ladder index: with 10 base tiers,
    // champions tier 1 is index 10 and tier 3 is index 12.
    const std::int32_t target = baseTiers + *tierNumber - 1;
    // A link can only raise the player. Being at the target tier or above it refuses the restore,
    // whatever series the link names.
    if (leagues_.GetHumanPlayerCurrentLeagueTier() >= target) return false;
    // Set after the last check, so a refused link leaves the series alone, and before the restore,
    // so that code run by it already reads the new series.
    currentSeries = *seriesNumber;
    leagues_.RestoreChampionsTier(target);
    return true;
}

// Clears the progress and notice flags and has the strategy clear itself. The mode, the point
// tables and the strategy object stay, so no reload is needed afterwards.
void TBXLeaguesChampionsManager::ResetChampions() {
    currentSeries = 1;
    shouldShowPointMigrationPopup = false;
    hasSeenChampionsTier = false;
    firstTimeReachingChampionsTier = false;
    if (currentChampionsLogic) currentChampionsLogic->ResetChampions();
}

void TBXLeaguesChampionsManager::PopulatePlayerData(KVT::Common::KVTPlayerData& data) {
    data["parameter_promotion_target_score"] = std::to_string(GetEstimatedPointsToPromote());
    data["parameter_champion_series"] = std::to_string(leagues_.GetChampionsSeries());
    data["parameter_best_leaguespoint"] =
        std::to_string(leagues_.GetCurrentHighestChampionsPoint());
    // The strategy comes last, when the three general entries are already filled in.
    if (currentChampionsLogic) currentChampionsLogic->PopulatePlayerData(data);
}

void TBXLeaguesChampionsManager::DoFirstUpdate() {
    // Repeated calls register once. Without a notification manager the flag stays false, so a
    // later call tries again.
    if (registeredAsNotificationProvider_) return;
    if (auto* notifications = KVT::Common::KVTINotificationManager::instance()) {
        notifications->RegisterNotificationProvider(*this);
        registeredAsNotificationProvider_ = true;
    }
}

std::vector<KVT::Common::KVTNotification>
TBXLeaguesChampionsManager::GetLocalNotificationsToSchedule() {
    std::vector<KVT::Common::KVTNotification> list;
    // Outside a champions tier the list stays empty, even if a strategy is loaded.
    if (IsInChampionTier() && currentChampionsLogic)
        currentChampionsLogic->AddChampionsNotifications(list);
    return list;
}

void TBXLeaguesChampionsManager::RefreshNotifications() {
    if (currentChampionsLogic) currentChampionsLogic->RefreshNotifications();
}

// Returns a reference into the active configuration, so it must not be kept across a strategy
// switch, which destroys the promotion zone and its tables. Under the threshold strategy the
// cached tables answer instead.
const TBXLeaguesChampionsBotPointsDistributionConfig::WeightedPoints&
TBXLeaguesChampionsManager::GetBotPointWeightsForBotType(
    ChampionsBotPointsDistributionType kind) const {
    // The promotion zone draws from its own copy of the tables.
    const auto* zone = GetPromotionZoneLogic();
    const auto& config = zone ? zone->botPointsConfig : cachedPromotionZoneBotConfig;
    switch (kind) {
        case ChampionsBotPointsDistributionType::General:
        // Chase has no table of its own and shares the general one.
        case ChampionsBotPointsDistributionType::Chase:
            return config.generalBotPointsDistributionWeights;
        case ChampionsBotPointsDistributionType::Challenger:
            return config.challengerBotPointsDistributionWeights;
        default:
            break;
    }
    KVTLogger::LogError(LeaguesTextFormat("Unable to find placement weight data for {0} !",
                                          std::string(ToString(kind))));
    // A static object keeps the returned reference valid after the call, and one empty table
    // serves every such request.
    static const TBXLeaguesChampionsBotPointsDistributionConfig::WeightedPoints empty;
    return empty;
}

// --- Forwarded to the strategy
// ----------------------------------------------------------------------

void TBXLeaguesChampionsManager::OnUpdatedPointsForParticipant(
    std::int32_t playerPointsThisGame, TBXLeaguesParticipantData& participant,
    std::int32_t cachedCurrentPoints) {
    if (currentChampionsLogic)
        currentChampionsLogic->OnUpdatedPointsForParticipant(playerPointsThisGame, participant,
                                                             cachedCurrentPoints);
}

bool TBXLeaguesChampionsManager::CanPromotePlayer(const TBXLeaguesParticipantData& participant,
                                                  bool ignorePromotionTimeFrame) {
    // Without a strategy nobody promotes.
    return currentChampionsLogic &&
           currentChampionsLogic->CanPromotePlayer(participant, ignorePromotionTimeFrame);
}

std::int32_t TBXLeaguesChampionsManager::GetEstimatedPointsToPromote() {
    // Zero stands for no estimate, and it also ends up in the player data as the target score.
    return currentChampionsLogic ? currentChampionsLogic->GetEstimatedPointsToPromote() : 0;
}

std::vector<std::int32_t> TBXLeaguesChampionsManager::GetPointDistributionForChampionsTier() {
    return currentChampionsLogic ? currentChampionsLogic->GetPointDistributionForChampionsTier()
                                 : std::vector<std::int32_t>{};
}

void TBXLeaguesChampionsManager::OnLeaguesPromotionOfParticipants(bool isHumanPromoting) {
    if (currentChampionsLogic)
        currentChampionsLogic->OnLeaguesPromotionOfParticipants(isHumanPromoting);
}

bool TBXLeaguesChampionsManager::ShouldSkipCandidateIndexWhenLookingForClosenessToAppUser(
    const TBXLeaguesParticipantData& participant, bool allowPromoZone) {
    // Without a strategy no candidate is skipped.
    return currentChampionsLogic &&
           currentChampionsLogic->ShouldSkipCandidateIndexWhenLookingForClosenessToAppUser(
               participant, allowPromoZone);
}

void TBXLeaguesChampionsManager::OnWillRestoreChampionsTier(bool skipAllFTUEs) {
    // Forwards the first half of the restore bracket; OnDidRestoreChampionsTier forwards the
    // second. The mode switch calls the strategy directly for both.
    if (currentChampionsLogic) currentChampionsLogic->OnWillRestoreChampionsTier(skipAllFTUEs);
}

void TBXLeaguesChampionsManager::OnDidRestoreChampionsTier() {
    if (currentChampionsLogic) currentChampionsLogic->OnDidRestoreChampionsTier();
}

}  // namespace TBX::Leagues
