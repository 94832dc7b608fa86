/*
 * Runs a list of event managers as one: it passes lifecycle calls, storage, game hooks and menu
 * queries on to them in the order they were added. Game hooks go through ForEachActiveObjective to
 * the objectives of the active events. Storage gives each manager its own key prefix and remembers
 * the keys last loaded or saved, which are written back when a load or save throws. Once per
 * update the event states are advanced, then the managers, and last the widget trackers, which all
 * show the one event chosen by FindEventToDisplayInWidgets.
 */
#include "competition/dynamicevents/TBXDynamicEventCollectionManager.h"

#include <algorithm>
#include <exception>
#include <variant>

#include "competition/dynamicevents/TBXDynamicEventDefinitionBase.h"
#include "competition/dynamicevents/TBXDynamicEventHistoricArchiveBase.h"
#include "competition/dynamicevents/TBXDynamicEventResultsBanner.h"
#include "competition/dynamicevents/TBXDynamicEventWidget.h"
#include "competition/dynamicevents/TBXIDynamicEventObjective.h"
#include "competition/dynamicevents/TBXIDynamicEventWidgetTracker.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "game/base/hints/KVTIHintHost.h"
#include "game/base/services/KVTIGameLogicBase.h"
#include "game/base/services/KVTIGameManagerBase.h"
#include "game/base/services/KVTIGoalsManager.h"
#include "game/base/services/KVTINotificationManager.h"
#include "game/base/services/KVTServerTimeManager.h"
#include "meta/boosts/TBXIPlayfieldWidgetAnchorSource.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"

namespace TBX::DynamicEvent {

using KVT::Common::KVTLogger;

namespace {

// Null without a game manager or while it has no logic. GameWon and GameLost hand that null on to
// the objectives, so an objective must expect it.
KVT::Common::KVTIGameLogicBase* CurrentGameLogic() {
    auto* gameManager = KVT::Common::KVTIGameManagerBase::instance();
    return gameManager ? gameManager->gameLogicBase() : nullptr;
}

// Runs one manager's step; a failure is logged with the manager's kind and
// the loop goes on with the next manager.
template <typename Step>
void Guarded(const char* what, const TBXIDynamicEventManager& manager, Step&& step) {
    // Catches what derives from std::exception; anything else thrown by the step still leaves the
    // loop.
    try {
        step();
    } catch (const std::exception& e) {
        KVTLogger::LogErrorFormat("Dynamic event manager {0} failed in {1}: {2}",
                                  manager.GetEventTypeId(), what, e.what());
    }
}

// Writes every entry of the scratch store through the writer (under its
// current prefix), each with the setter of its kind.
void CopyEntries(const KVT::Common::KVTDictionaryStorage& scratch,
                 KVT::Common::KVTIStorageWriter& writer) {
    for (const auto& entry : scratch.GetDictionary()) {
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                // Compares exact types, so a value goes back out as the kind it was stored as: a
                // bool does not turn into an int, nor an int32 into a long.
                if constexpr (std::is_same_v<T, bool>)
                    writer.SetBool(entry.key, value);
                else if constexpr (std::is_same_v<T, float>)
                    writer.SetFloat(entry.key, value);
                else if constexpr (std::is_same_v<T, std::int32_t>)
                    writer.SetInt(entry.key, value);
                else if constexpr (std::is_same_v<T, std::uint32_t>)
                    writer.SetUInt(entry.key, value);
                else if constexpr (std::is_same_v<T, std::int64_t>)
                    writer.SetLong(entry.key, value);
                else if constexpr (std::is_same_v<T, std::uint64_t>)
                    writer.SetULong(entry.key, value);
                else if constexpr (std::is_same_v<T, std::string>)
                    writer.SetString(entry.key, value);
            },
            entry.value);
    }
}

// The entries stored under the prefix (relative to the reader's current
// prefix), with the prefix cut off. Only a dictionary store can list its keys;
// another reader gives none.
KVT::Common::KVTDictionaryStorage KeysUnder(const KVT::Common::KVTIStorageReader& reader,
                                            const std::string& prefix) {
    // Cutting the prefix off lets CopyEntries write the keys back under a writer's prefix. With
    // the full prefix "TBXEVENT_A_", the entry "TBXEVENT_A_state" becomes "state". A key equal to
    // the prefix is skipped, since nothing would be left of it.
    KVT::Common::KVTDictionaryStorage keys;
    const auto* store = dynamic_cast<const KVT::Common::KVTDictionaryStorage*>(&reader);
    if (store == nullptr) return keys;
    const std::string full = store->GetKeyWithCurrPrefix(prefix);
    for (const auto& entry : store->GetDictionary())
        if (entry.key.size() > full.size() && entry.key.compare(0, full.size(), full) == 0)
            keys.SetValue(std::string_view(entry.key).substr(full.size()), entry.value);
    return keys;
}

// Keeps a key prefix on a reader for one scope, also when the scope throws.
class ReaderPrefix {
public:
    // Keeps its own copy of the prefix, so the destructor removes exactly what was added here.
    ReaderPrefix(KVT::Common::KVTIStorageReader& reader, const std::string& prefix)
        : reader_(reader), prefix_(prefix) {
        reader_.AddKeyPrefix(prefix_);
    }
    ~ReaderPrefix() { reader_.RemoveKeyPrefix(prefix_); }
    // A copy would remove the same prefix a second time.
    ReaderPrefix(const ReaderPrefix&) = delete;
    ReaderPrefix& operator=(const ReaderPrefix&) = delete;

private:
    KVT::Common::KVTIStorageReader& reader_;
    std::string prefix_;
};

}  // namespace

// Without a configuration there is no manager, so callers must be ready for null.
std::unique_ptr<TBXDynamicEventCollectionManager> TBXDynamicEventCollectionManager::Create(
    std::optional<TBXDynamicEventCollectionConfiguration> configuration) {
    if (!configuration) return nullptr;
    return std::unique_ptr<TBXDynamicEventCollectionManager>(
        new TBXDynamicEventCollectionManager(*configuration));
}

TBXDynamicEventCollectionManager::TBXDynamicEventCollectionManager(
    TBXDynamicEventCollectionConfiguration configuration)
    : configuration_(configuration) {}

// Undoes the registration made in DoFirstUpdate, which handed out a reference to this object. The
// notification manager may already be gone by now, hence the check.
TBXDynamicEventCollectionManager::~TBXDynamicEventCollectionManager() {
    if (auto* notifications = KVT::Common::KVTINotificationManager::instance())
        notifications->UnRegisterNotificationProvider(*this);
}

// Loading, saving and cloud merging must agree on this prefix, and storedKinds_ is keyed by it.
// Type ids therefore have to be unique among the managers, and changing one leaves its stored data
// under the old keys.
std::string TBXDynamicEventCollectionManager::PrefixFor(const TBXIDynamicEventManager& manager) {
    // "TBXEVENT_{0}_" with the kind's type id.
    return "TBXEVENT_" + manager.GetEventTypeId() + "_";
}

// The order of adding is a priority: it decides whose event the widgets show and who is asked
// first to act on a player's turn. The manager must not be null, as the loops use it unchecked.
void TBXDynamicEventCollectionManager::AddEventManager(ManagerPtr manager) {
    eventManagers.push_back(std::move(manager));
}

// ---------------------------------------------------------------------------------------
// Lifecycle and storage

std::unique_ptr<TBXIDynamicEventWidgetTracker>
TBXDynamicEventCollectionManager::CreatePlayfieldWidgetTracker() {
    auto* anchors = TBX::UI::TBXIPlayfieldWidgetAnchorSource::instance();
    auto* parent = anchors ? anchors->GetPlayfieldWidgetAnchorObject() : nullptr;
    if (!parent) return nullptr;
    auto tracker =
        std::make_unique<TBXDynamicEventWidgetTrackerDynamic>(PLAYFIELD_LOCATION_KEY, parent);
    // The anchor source gets a bare pointer while the caller receives ownership; DoFirstUpdate
    // keeps the tracker in eventWidgetTracker.
    anchors->PushPlayfieldWidgetTracker(tracker.get());
    return tracker;
}

TBXDynamicEventResultsBannerController*
TBXDynamicEventCollectionManager::TryGetDynamicEventResultsBanner(
    Engine::Object* parent, KVT::UI::KVTUIManagerBaseCore* uiManager) {
    // Goes through the active events in manager order and uses the first whose definition names a
    // banner. Null means a missing argument, no such event or a banner that could not be built.
    if (!parent || !uiManager) return nullptr;
    for (const auto& event : GetAllActiveEvents()) {
        auto* definition = event ? event->GetEventDefinition() : nullptr;
        const auto path = definition ? definition->GetResultsBannerIfSupported() : std::nullopt;
        if (!path) continue;
        auto* banner = KVT::UI::InstantiateMultiLayoutUI<TBXDynamicEventResultsBannerController>(
            *uiManager, parent->GetWorld(), *path, parent);
        // A banner that fails to build ends the search; later events are not tried in its place.
        if (!banner) {
            KVT::Common::KVTLogger::LogError(
                "TBXDynamicEventCollectionManager: no results banner in \"" + *path + "\"");
            return nullptr;
        }
        // The manager is set before Populate runs, so that it is there if the banner needs it. The
        // object is handed over inactive, and showing it is left to the caller.
        banner->uiManager = uiManager;
        banner->Populate(event);
        banner->GetObject().SetActive(false);
        return banner;
    }
    return nullptr;
}

// The playfield tracker is created before the managers get their first update.
void TBXDynamicEventCollectionManager::DoFirstUpdate() {
    if (auto* notifications = KVT::Common::KVTINotificationManager::instance())
        notifications->RegisterNotificationProvider(*this);
    eventWidgetTracker = CreatePlayfieldWidgetTracker();
    for (const auto& manager : eventManagers) manager->DoFirstUpdate();
    if (auto* serverTime = KVT::Common::KVTServerTimeManager::instance()) {
        // The callback ignores the time it is given and asks CurrentServerTime when it runs, so
        // clearing finished events uses the same clock as DoUpdate.
        serverTime->PerformTimeDependentAction([this](KVT::System::DateTime, bool) {
            const auto now = TBXDynamicEventCollectionConfiguration::CurrentServerTime();
            for (const auto& manager : eventManagers)
                manager->AttemptToClearFinishedEvents(true, now, true);
        });
    }
}

void TBXDynamicEventCollectionManager::DoUpdate(KVT::Common::KVTTimeVals timeVals) {
    auto* serverTime = KVT::Common::KVTServerTimeManager::instance();
    // Asks for the time again only while it is not yet available and trusted, and no more often
    // than the configured number of minutes, 1 by default.
    if (serverTime && !serverTime->IsServerTimeAvailableAndTrusted() &&
        serverTime->HasEnoughTimePassedSinceLastServerTimeRequest(
            static_cast<float>(configuration_.minutesBetweenServerTimeChecks)))
        serverTime->FetchLatestTime();
    // Read once, so that all managers judge their events against the same moment.
    const auto now = TBXDynamicEventCollectionConfiguration::CurrentServerTime();
    // Two separate loops: the event states of all managers are settled before any manager's
    // DoUpdate runs. The widgets follow last and so show the states of this update.
    for (const auto& manager : eventManagers) manager->AttemptToAddAndUpdateAllEventStates(now);
    for (const auto& manager : eventManagers) manager->DoUpdate(timeVals);
    UpdateWidgets(timeVals);
}

void TBXDynamicEventCollectionManager::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    for (const auto& manager : eventManagers) {
        const std::string prefix = PrefixFor(*manager);
        StoredKind& stored = storedKinds_[prefix];
        // Taken before the load, so the stored entries are at hand even if the manager throws
        // halfway.
        stored.keys = KeysUnder(reader, prefix);
        try {
            reader.LoadMyDataWithPrefix(*manager, prefix);
            // A later load that succeeds lifts the block, and SaveMyData asks the manager for its
            // data again.
            stored.loadFailed = false;
        } catch (const std::exception& e) {
            // Until it loads again, the kind's saves write what was stored,
            // so its events are not replaced by the empty state it was left in.
            stored.loadFailed = true;
            KVTLogger::LogException("DynamicEventLoadFailed",
                                    manager->GetEventTypeId() + ": stored data is kept", &e);
        }
    }
}

// Each kind writes into a scratch store first, so a failure leaves no half of
// it behind. A kind whose save fails, or whose stored data could not be
// loaded, writes its last stored keys forward unchanged; every other kind and
// every other manager of the save chain still saves.
void TBXDynamicEventCollectionManager::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    for (const auto& manager : eventManagers) {
        const std::string prefix = PrefixFor(*manager);
        StoredKind& stored = storedKinds_[prefix];
        // After a failed load the manager is not asked at all, and the keys remembered by
        // LoadMyData go out instead.
        if (!stored.loadFailed) {
            KVT::Common::KVTDictionaryStorage scratch;
            try {
                manager->SaveMyData(scratch);
                // Reached only when the whole save went through. If SaveMyData throws after two of
                // five keys, those two stay in the scratch store and stored.keys keeps the last
                // complete set.
                stored.keys = std::move(scratch);
            } catch (const std::exception& e) {
                KVTLogger::LogException("DynamicEventSaveFailed",
                                        manager->GetEventTypeId() + ": last stored data is kept",
                                        &e);
            }
        }
        // The remembered keys carry no prefix, so it is added just for the copy: "state" of type
        // id "A" is written as "TBXEVENT_A_state" under whatever prefix the writer already has.
        writer.AddKeyPrefix(prefix);
        CopyEntries(stored.keys, writer);
        writer.RemoveKeyPrefix(prefix);
    }
}

void TBXDynamicEventCollectionManager::MergeNewDataFromCloud(
    KVT::Common::KVTIStorageReader& newData, KVT::Common::KVTIStorageReader& previousData) {
    for (const auto& manager : eventManagers) {
        // Cloud merging is an optional interface; a manager without it is skipped.
        auto* cloud = dynamic_cast<KVT::Common::KVTICloudSaveable*>(manager.get());
        if (!cloud) continue;
        Guarded("MergeNewDataFromCloud", *manager, [&] {
            const std::string prefix = PrefixFor(*manager);
            // Both readers are shared by all managers. The guards take the prefixes off again even
            // if the merge throws, otherwise the next manager would look under the wrong keys.
            ReaderPrefix newPrefix(newData, prefix);
            ReaderPrefix previousPrefix(previousData, prefix);
            cloud->MergeNewDataFromCloud(newData, previousData);
        });
    }
}

void TBXDynamicEventCollectionManager::ResetPlayerAccountData() {
    for (const auto& manager : eventManagers)
        if (auto* resettable =
                dynamic_cast<KVT::Common::KVTICloudSaveableAccountResettable*>(manager.get()))
            resettable->ResetPlayerAccountData();
}

bool TBXDynamicEventCollectionManager::HandleMultiRestoreParameters(const Parameters& parameters) {
    bool used = false;
    // The call stands left of the "or" on purpose: with used first, the managers after the first
    // success would no longer be called.
    for (const auto& manager : eventManagers)
        if (auto* handler = dynamic_cast<KVT::Common::KVTIMultiRestoreHandler*>(manager.get()))
            used = handler->HandleMultiRestoreParameters(parameters) || used;
    return used;
}

std::vector<KVT::Common::KVTNotification>
TBXDynamicEventCollectionManager::GetLocalNotificationsToSchedule() {
    std::vector<KVT::Common::KVTNotification> list;
    for (const auto& manager : eventManagers) manager->AddEventNotifications(list);
    return list;
}

void TBXDynamicEventCollectionManager::LoadFirebaseRemoteCallback(bool isFirstRun) {
    for (const auto& manager : eventManagers) manager->LoadFirebaseRemoteCallback(isFirstRun);
}

// ---------------------------------------------------------------------------------------
// Registry and queries

std::vector<TBXInstancePtr> TBXDynamicEventCollectionManager::GetAllActiveEvents() const {
    // Holds at most one event per manager, in manager order and without null entries, so callers
    // can use the pointers directly.
    std::vector<TBXInstancePtr> events;
    for (const auto& manager : eventManagers)
        if (auto event = manager->GetActiveEvent()) events.push_back(std::move(event));
    return events;
}

std::vector<TBXInstancePtr> TBXDynamicEventCollectionManager::GetAllFinishedEvents() const {
    std::vector<TBXInstancePtr> events;
    for (const auto& manager : eventManagers)
        if (auto event = manager->GetFinishedEvent()) events.push_back(std::move(event));
    return events;
}

bool TBXDynamicEventCollectionManager::isUserEligibleToExperienceAnyEventSystem() {
    return instance() != nullptr && KVT::Common::KVTIGoalsManager::IsGoalsEnabled();
}

// ---------------------------------------------------------------------------------------
// Game hooks

template <typename Action>
void TBXDynamicEventCollectionManager::ForEachActiveObjective(Action&& action) {
    // Works on a list of shared pointers, which keeps the events alive even if an action makes a
    // manager drop its own. The walk is backwards, so the manager added last comes first. Events
    // without an objective are skipped.
    const auto events = GetAllActiveEvents();
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
        auto* holder = dynamic_cast<TBXIDynamicEventInstanceObjective*>(it->get());
        auto* objective = holder ? holder->GetObjective() : nullptr;
        if (objective) action(*objective);
    }
}

void TBXDynamicEventCollectionManager::GameDealt() {
    ForEachActiveObjective([](TBXIDynamicEventObjective& o) { o.ProcessGameDealt(); });
}

void TBXDynamicEventCollectionManager::GameWon() {
    ProcessGameWonOnAllEvents(CurrentGameLogic());
}

void TBXDynamicEventCollectionManager::ProcessGameWonOnAllEvents(
    KVT::Common::KVTIGameLogicBase* gameLogic) {
    ForEachActiveObjective(
        [gameLogic](TBXIDynamicEventObjective& o) { o.ProcessGameWon(gameLogic); });
}

// The goal logic passed in is not used; the objectives get the current game logic, just as from
// GameWon.
void TBXDynamicEventCollectionManager::ProcessGameWonOnAllEvents(
    const KVT::Goals::KVTIGoalGameLogic*) {
    ProcessGameWonOnAllEvents(CurrentGameLogic());
}

void TBXDynamicEventCollectionManager::GameLost(bool argIsReplayingSameDeal) {
    auto* logic = CurrentGameLogic();
    ForEachActiveObjective(
        [&](TBXIDynamicEventObjective& o) { o.ProcessGameLost(logic, argIsReplayingSameDeal); });
}

// Gate for the three hooks that evaluate a game in progress. When it returns true there is a game
// logic, so those hooks can fetch it again without a null check. Deals and results do not pass
// through here.
bool TBXDynamicEventCollectionManager::ShouldProcessCurrentGameState() const {
    auto* logic = CurrentGameLogic();
    if (logic == nullptr || !logic->IsGameInProgress()) return false;
    // The game logic tells a replayed deal through what it answers the hints.
    const auto* replaying = dynamic_cast<const KVT::Hints::KVTIHintHost*>(logic);
    // A logic that does not implement the hint interface cannot report a replay and counts as a
    // normal deal.
    return replaying == nullptr || !replaying->IsGameBeingReplayed();
}

// Reaches all active objectives, whatever their onlyEvaluatePostMovePerformed says, and passes
// true where the two move hooks pass false.
void TBXDynamicEventCollectionManager::EvaluateObjectives() {
    if (!ShouldProcessCurrentGameState()) return;
    auto* logic = CurrentGameLogic();
    ForEachActiveObjective(
        [logic](TBXIDynamicEventObjective& o) { o.ProcessCurrentGameState(logic, true); });
}

// Shares the objectives with MovePerformed: one that answers false to
// onlyEvaluatePostMovePerformed is evaluated here, one that answers true is left for the other
// hook. A move that triggers both hooks is thus not evaluated twice by the same objective.
void TBXDynamicEventCollectionManager::MoveRecorded() {
    if (!ShouldProcessCurrentGameState()) return;
    auto* logic = CurrentGameLogic();
    ForEachActiveObjective([logic](TBXIDynamicEventObjective& o) {
        if (!o.onlyEvaluatePostMovePerformed()) o.ProcessCurrentGameState(logic, false);
    });
}

void TBXDynamicEventCollectionManager::MovePerformed() {
    if (!ShouldProcessCurrentGameState()) return;
    auto* logic = CurrentGameLogic();
    ForEachActiveObjective([logic](TBXIDynamicEventObjective& o) {
        if (o.onlyEvaluatePostMovePerformed()) o.ProcessCurrentGameState(logic, false);
    });
}

// ---------------------------------------------------------------------------------------
// Menus, screens and services

bool TBXDynamicEventCollectionManager::AttemptToDoDynamicEventActionsOnPlayerTurn() {
    if (!isUserEligibleToExperienceAnyEventSystem()) return false;
    // Stops at the first manager that reports an action, so the ones after it wait for a later
    // call.
    for (const auto& manager : eventManagers)
        if (manager->AttemptToDoDynamicEventActionsOnPlayerTurn()) return true;
    return false;
}

bool TBXDynamicEventCollectionManager::AttemptToDoDynamicEventActionsWhileLeaguesHubIsOpen(
    const std::function<void()>& onContinueHubAnimations,
    const TBXLeaguesAnimationConditions& previousConditions, int currentActionDepth) {
    // First come, first served as on the player's turn, but without the eligibility check; the
    // callback, conditions and depth are passed on unchanged.
    for (const auto& manager : eventManagers)
        if (manager->AttemptToDoDynamicEventActionsWhileLeaguesHubIsOpen(
                onContinueHubAnimations, previousConditions, currentActionDepth))
            return true;
    return false;
}

// Asks the managers of active events, not the whole list, so a manager without an active event
// cannot badge the button.
bool TBXDynamicEventCollectionManager::ShouldBadgeToolbarPlayButton() const {
    for (const auto& event : GetAllActiveEvents()) {
        auto* manager = event->GetAssociatedManager();
        if (manager && manager->ShouldBadgeToolbarPlayButton()) return true;
    }
    return false;
}

void TBXDynamicEventCollectionManager::DidOpenPlayMenu() {
    for (const auto& manager : eventManagers) manager->DidOpenPlayMenu();
}

// A button is missing from the map when no active event names it, which differs from an entry of
// false. If two events name the same button, the answer of the later one stands.
std::map<TBXPlayMenuButton, bool>
TBXDynamicEventCollectionManager::CheckPlayMenuButtonsBadgeStatus() const {
    std::map<TBXPlayMenuButton, bool> badges;
    for (const auto& event : GetAllActiveEvents()) {
        auto* manager = event->GetAssociatedManager();
        if (!manager) continue;
        if (auto button = manager->GetEventPlayMenuButton())
            badges[*button] = manager->ShouldBadgePlayMenuEntry();
    }
    return badges;
}

void TBXDynamicEventCollectionManager::AddStatisticsEntries(
    std::vector<TBXDynamicEventArchiveStatLine>& entries) {
    for (const auto& manager : eventManagers) manager->AddStatisticsEntriesIfAny(entries);
}

void TBXDynamicEventCollectionManager::AddRoundEndAnalyticsParametersToDictionary(
    TBXAnalyticsParameters& parameters) {
    for (const auto& event : GetAllActiveEvents())
        event->AddRoundEndAnalyticsParametersToDictionary(parameters);
}

// ---------------------------------------------------------------------------------------
// Widget trackers

void TBXDynamicEventCollectionManager::SubscribeTracker(TBXIDynamicEventWidgetTracker* tracker) {
    // One tracker per location: a second one with the same key is ignored, as is null. The new
    // tracker gets its event at once and need not wait for the next UpdateWidgets.
    if (!tracker || TryGetTrackerForKey(tracker->GetLocationStringKey())) return;
    activeWidgetTrackers.push_back(tracker);
    AssignEventToTracker(FindEventToDisplayInWidgets(), tracker);
}

// The list holds bare pointers that UpdateWidgets uses, so a tracker must be unsubscribed before
// it is destroyed. One that was not subscribed is left untouched and not cleared.
void TBXDynamicEventCollectionManager::UnsubscribeTracker(TBXIDynamicEventWidgetTracker* tracker) {
    auto found = std::find(activeWidgetTrackers.begin(), activeWidgetTrackers.end(), tracker);
    if (found == activeWidgetTrackers.end()) return;
    activeWidgetTrackers.erase(found);
    tracker->Clear();
}

TBXIDynamicEventWidgetTracker* TBXDynamicEventCollectionManager::TryGetTrackerForKey(
    const std::string& locationKey) const {
    for (auto* tracker : activeWidgetTrackers)
        if (tracker->GetLocationStringKey() == locationKey) return tracker;
    return nullptr;
}

TBXInstancePtr TBXDynamicEventCollectionManager::FindEventToDisplayInWidgets() const {
    auto qualifies = [](const TBXIDynamicEventManager& m) {
        return m.AreEventsViewable() && m.SupportsWidgets();
    };
    // Active events of all managers come before any finished one: if the first manager has just a
    // finished event and the second an active one, the second's is shown.
    for (const auto& manager : eventManagers)
        if (auto event = manager->GetActiveEvent(); event && qualifies(*manager)) return event;
    for (const auto& manager : eventManagers)
        if (auto event = manager->GetFinishedEvent(); event && qualifies(*manager)) return event;
    return nullptr;
}

// True only when the tracker gave a widget for the event. No event, or one that suppresses its
// widget, empties the tracker, so an old event does not stay on screen.
bool TBXDynamicEventCollectionManager::AssignEventToTracker(
    const TBXInstancePtr& event, TBXIDynamicEventWidgetTracker* tracker) {
    if (!event || event->ShouldSuppressWidget()) {
        if (tracker) tracker->Clear();
        return false;
    }
    if (!tracker) return false;
    auto* widget = tracker->AssignDynamicEvent(event);
    if (!widget) return false;
    if (widget->HasButton()) {
        // Weak, so that a widget's listener does not keep an event alive after its manager has let
        // it go.
        std::weak_ptr<TBXIDynamicEventInstance> weak = event;
        // This runs for each tracker on every UpdateWidgets; adding a listener instead of
        // replacing it would make one tap fire many times.
        widget->ReplaceClickListeners([this, weak] {
            auto tapped = weak.lock();
            if (!tapped) return;
            auto contains = [&](const std::vector<TBXInstancePtr>& events) {
                return std::find(events.begin(), events.end(), tapped) != events.end();
            };
            // The state is looked up at the tap, since an event that was active when assigned may
            // have finished by then. An event in neither list ignores the tap.
            if (contains(GetAllActiveEvents()))
                tapped->OnActiveWidgetClicked("Playfield_Active");
            else if (contains(GetAllFinishedEvents()))
                tapped->OnFinishedWidgetClicked();
        });
    }
    return true;
}

void TBXDynamicEventCollectionManager::UpdateWidgets(KVT::Common::KVTTimeVals timeVals) {
    // Chosen once for all trackers, so the locations show the same event. Each tracker has its
    // event before any tracker is updated.
    const auto event = FindEventToDisplayInWidgets();
    for (auto* tracker : activeWidgetTrackers) AssignEventToTracker(event, tracker);
    for (auto it = activeWidgetTrackers.rbegin(); it != activeWidgetTrackers.rend(); ++it)
        (*it)->DoUpdate(timeVals);
}

}  // namespace TBX::DynamicEvent
