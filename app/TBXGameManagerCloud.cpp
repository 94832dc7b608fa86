// The game manager's cloud chain: merging a newer cloud copy into every
// manager, the export for the other edition, the reset when the player
// switches account, and the clearing of the current deal.
#include "app/KVTGuardedCallback.h"
#include "app/TBXGameManager.h"
#include "competition/dynamicevents/TBXDynamicEventCollectionManager.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyManager.h"
#include "competition/services/TBXILeaguesManager.h"
#include "foundations/core/KVTICloudSaveable.h"
#include "foundations/core/KVTICloudSaveableAccountResettable.h"
#include "foundations/core/KVTISingletonManager.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTTableCheckedReader.h"
#include "game/base/KVTPlayfield.h"
#include "game/base/KVTTouchInputManager.h"
#include "game/base/data/KVTGameLogicState.h"
#include "game/base/hints/KVTHintManager.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTIDailyChallengesManager.h"
#include "game/base/services/KVTIEventsHubManager.h"
#include "game/base/services/KVTIGoalsManager.h"
#include "game/base/services/KVTIHolidayEventsManager.h"
#include "game/base/services/KVTIJigsawEventsManager.h"
#include "game/base/services/KVTILogicCloudData.h"
#include "game/base/services/KVTIProgressionManager.h"
#include "game/base/services/KVTITravelEventsManager.h"
#include "game/base/services/KVTITravelSouvenirEventsManager.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "game/base/services/KVTIVisualCustomizationUnlockableRewards.h"
#include "game/controller/tbx/TBXGameLogic.h"
#include "meta/rewards/TBXUnlockableRewardsManager.h"

namespace KVT::Common {

namespace {

// The manager's account reset, when it has one.
template <typename Manager>
void ResetAccountOf(Manager* manager, std::string_view name) {
    if (manager == nullptr) return;
    if (auto* data = dynamic_cast<KVTILogicCloudData*>(manager))
        Guarded(name, [data] { data->ResetPlayerAccountData(); });
    else if (auto* resettable = dynamic_cast<KVTICloudSaveableAccountResettable*>(manager))
        Guarded(name, [resettable] { resettable->ResetPlayerAccountData(); });
}

// The manager's cloud contract, when it has one.
template <typename Manager>
KVTICloudSaveable* CloudOf(Manager* manager) {
    return manager ? dynamic_cast<KVTICloudSaveable*>(manager) : nullptr;
}

}  // namespace

void TBXGameManager::MergeNewDataFromCloud(KVTIStorageReader& newDataFromCloud,
                                           KVTIStorageReader& prevDataFromCloud) {
    // Both copies come from outside: every number a manager's key table lists
    // is brought into its range as a merge reads it, as the load brings it.
    KVTTableCheckedReader newData(newDataFromCloud);
    KVTTableCheckedReader prevData(prevDataFromCloud);
    if (auto* logic = gameLogicBase())
        Guarded("gameLogic", [&] { logic->MergeNewDataFromCloud(newData, prevData); });
    if (auto* dc = CloudOf(KVTIDailyChallengesManager::instance()))
        Guarded("KVTDailyChallengesManager", [&] { dc->MergeNewDataFromCloud(newData, prevData); });
    Guarded("KVTThemeEvents", [&] { themeEventPrompts.MergeNewDataFromCloud(newData, prevData); });
    if (auto* rewards = CloudOf(KVTIVisualCustomizationUnlockableRewards::instance()))
        Guarded("KVTVisualCustomizationUnlockableRewards",
                [&] { rewards->MergeNewDataFromCloud(newData, prevData); });
    Guarded("UserSettings", [&] { MergeUserSettingsFromCloud(newData, prevData); });
    // The card-game layer: the emotes where supported, then the sub-managers.
    if (EmotesSupported())
        if (auto* emotes = CloudOf(managers.Find("TBXEmoteManager")))
            Guarded("TBXEmoteManager", [&] { emotes->MergeNewDataFromCloud(newData, prevData); });
    Guarded("TBXGameManager.SubManagers", [&] {
        for (const auto& e : subManagers.entries())
            if (e.cloudSaveable) e.cloudSaveable->MergeNewDataFromCloud(newData, prevData);
    });
    if (TBX::Leagues::TBXILeaguesManager::IsLeaguesEnabled())
        if (auto* leagues = CloudOf(TBX::Leagues::TBXILeaguesManager::instance()))
            Guarded("TBXLeaguesManager",
                    [&] { leagues->MergeNewDataFromCloud(newData, prevData); });
}

void TBXGameManager::SaveFreeToGallionCloudData(KVTIStorageWriter& writer) {
    if (auto* logic = gameLogicBase())
        Guarded("gameLogic", [&] { logic->SaveFreeToGallionCloudData(writer); });
    if (auto* dc = CloudOf(KVTIDailyChallengesManager::instance()))
        Guarded("KVTDailyChallengesManager", [&] { dc->SaveFreeToGallionCloudData(writer); });
    if (auto* rewards = CloudOf(KVTIVisualCustomizationUnlockableRewards::instance()))
        Guarded("KVTVisualCustomizationUnlockableRewards",
                [&] { rewards->SaveFreeToGallionCloudData(writer); });
    Guarded("TBXGameManager.SubManagers", [&] {
        for (const auto& e : subManagers.entries())
            if (e.cloudSaveable) e.cloudSaveable->SaveFreeToGallionCloudData(writer);
    });
    if (TBX::Leagues::TBXILeaguesManager::IsLeaguesEnabled())
        if (auto* leagues = CloudOf(TBX::Leagues::TBXILeaguesManager::instance()))
            Guarded("TBXLeaguesManager", [&] { leagues->SaveFreeToGallionCloudData(writer); });
}

void TBXGameManager::ResetPlayerAccountData() {
    Guarded("KVTUIManager.DismissAllViews", Action("KVTUIManager.DismissAllViews").run);
    if (auto* logic = gameLogicBase())
        Guarded("gameLogic", [logic] { logic->ResetPlayerAccountData(); });
    Guarded("KVTThemeEvents", [this] { themeEventPrompts.ResetPlayerAccountData(); });
    Guarded("UserSettings", [this] { ResetUserSettingsAccountData(); });
    ResetAccountOf(KVTIProgressionManager::instance(), "KVTProgressionManager");
    ResetAccountOf(KVTIDailyChallengesManager::instance(), "KVTDailyChallengesManager");
    if (KVTIGoalsManager::IsGoalsEnabled())
        ResetAccountOf(KVTIGoalsManager::instance(), "KVTGoalsManager");
    if (KVTIEventsHubManager::IsFeatureAvailable())
        ResetAccountOf(KVTIEventsHubManager::instance(), "KVTEventsHubManager");
    if (KVTIHolidayEventsManager::IsFeatureAvailable())
        ResetAccountOf(KVTIHolidayEventsManager::instance(), "KVTHolidayEventsManager");
    if (KVTIJigsawEventsManager::IsFeatureAvailable())
        ResetAccountOf(KVTIJigsawEventsManager::instance(), "KVTJigsawEventsManager");
    if (KVTITravelEventsManager::IsFeatureAvailable())
        ResetAccountOf(KVTITravelEventsManager::instance(), "KVTTravelEventsManager");
    if (KVTITravelSouvenirEventsManager::IsFeatureAvailable())
        ResetAccountOf(KVTITravelSouvenirEventsManager::instance(),
                       "KVTTravelSouvenirEventsManager");
    // Last of the framework's part: the old account's deal is no longer current.
    if (auto* logic = gameLogicBase())
        if (auto* state = logic->playerLogicStateBase())
            Guarded("gameLogic.ClearCurrentDeal", [state] { state->SetCurrDealBase(nullptr); });
    // The card-game layer: the account-resettable sub-managers, the dynamic
    // events, the leagues when enabled, the dynamic events again (the
    // leagues' reset may have registered event managers), and the rewards
    // that run out.
    Guarded("TBXGameManager.SubManagers", [this] {
        for (const auto& e : subManagers.entries())
            if (e.resettable) e.resettable->ResetPlayerAccountData();
    });
    using TBX::DynamicEvent::TBXDynamicEventCollectionManager;
    if (auto* events = TBXDynamicEventCollectionManager::instance())
        Guarded("TBXDynamicEventCollectionManager", [events] { events->ResetPlayerAccountData(); });
    if (TBX::Leagues::TBXILeaguesManager::IsLeaguesEnabled())
        ResetAccountOf(TBX::Leagues::TBXILeaguesManager::instance(), "TBXLeaguesManager");
    if (auto* events = TBXDynamicEventCollectionManager::instance())
        Guarded("TBXDynamicEventCollectionManager", [events] { events->ResetPlayerAccountData(); });
    ResetAccountOf(TBX::Rewards::TBXUnlockableRewardsManager::instance(),
                   "TBXUnlockableRewardsManager");
}

TBX::Common::TBXGameLogic* TBXGameManager::tbxGameLogic() {
    auto* manager = tbxInstance();
    return manager ? dynamic_cast<TBX::Common::TBXGameLogic*>(manager->gameLogicBase()) : nullptr;
}

void TBXGameManager::ClearCurrDeal() {
    auto* logic = gameLogicBase();
    if (logic == nullptr) return;
    // The framework's part: hints, the logic state, a card group in the
    // hand, the piles, auto-complete, the UI and the HUD's header.
    if (auto* hints = logic->hintManagerBase())
        Guarded("ClearHints", [hints] { hints->ClearHints(); });
    if (auto* state = logic->playerLogicStateBase())
        Guarded("ResetToBeginning", [state] { state->ResetToBeginning(); });
    if (auto* input = dynamic_cast<KVTTouchInputManager*>(managers.Find("KVTTouchInputManager")))
        Guarded("CancelTouchingCardGroup", [input] { input->CancelTouchingCardGroup(); });
    if (auto* playfield = logic->playfieldBase())
        Guarded("ClearAllStacks", [playfield] { playfield->ClearAllStacks(); });
    Guarded("StopAutoComplete", [logic] { logic->StopAutoComplete(); });
    if (auto* ui = KVTIUIManagerBase::instance())
        Guarded("SetUIForAfterGame", [ui] { ui->SetUIForAfterGame(); });
    Guarded("KVTInGameHUD.ResetHeaderValues", Action("KVTInGameHUD.ResetHeaderValues").run);
    // The card-game part: the logic cleans up to an empty table, and the
    // timed tournaments (none in this game) prepare a tournament game's
    // customisation.
    if (auto* tbx = dynamic_cast<TBX::Common::TBXGameLogic*>(logic))
        Guarded("CleanupGameToEmptyState", [tbx] { tbx->CleanupGameToEmptyState(); });
    if (auto* tourneys = TBX::DynamicEvent::TimedTourney::TBXTimedTourneyManager::instance())
        Guarded("TBXTimedTourneyManager.PrepareCustomizationForTournamentGameIfNeeded",
                [tourneys] { tourneys->PrepareCustomizationForTournamentGameIfNeeded(); });
}

}  // namespace KVT::Common
