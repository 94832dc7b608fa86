/*
 * Holds a kind's events in three lists and runs them through a timed check whose detection steps
 * the derived kind supplies. The base never moves an event between lists itself; a kind does that
 * in its CheckFor steps and then calls the matching HandleEvent method, which raises the status
 * event and refreshes the hub. Saving writes each list as a count plus numbered entries, and
 * loading rebuilds them through CreateEventInstance and a lookup into eventDefinitionCollection,
 * so that collection has to be set before loading. The hub may be absent, so calls to it are
 * guarded.
 */
#pragma once
// The generic manager every limited-time event kind derives from: the kind's
// definitions, its upcoming, active and expired events, its archives and
// prompt suppression, a status check at most once a second with the three
// status events, registration with the events hub, persistence under the
// kind's prefix, the prompt rules and the link to its view.
//
// Index of this file:
//   [SECTION] Contract answers (KVTIEventManager)
//   [SECTION] Lifecycle and the status check
//   [SECTION] Persistence and archives
//   [SECTION] Prompts, selection, links
//
// Calling order: construction, the creation step (OnCreate), loading,
// DoFirstUpdate, then DoUpdate once a frame; all on the main thread.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "events/framework/KVTEventArchiveCollection.h"
#include "events/framework/KVTEventDefinitionSO.h"
#include "events/framework/KVTEventInstanceEvent.h"
#include "events/framework/KVTEventManagerServices.h"
#include "events/framework/KVTEventManagerSupport.h"
#include "events/framework/KVTEventPopupSuppression.h"
#include "events/framework/KVTEventStoredKeys.h"
#include "events/framework/KVTEventStoredList.h"
#include "events/framework/KVTRewardCollectionData.h"
#include "foundations/core/KVTSingletonManagerBehaviour.h"
#include "foundations/core/KVTTimeVals.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "game/base/services/KVTIEventManager.h"
#include "game/base/services/KVTIEventsHubManager.h"
#include "game/base/services/KVTILinkHandler.h"

namespace KVT::Events {

template <typename TEventManager, typename TEventInstance, typename TEventDefinition,
          typename TEventArchive>
class KVTEventManagerBase : public Common::KVTSingletonManagerBehaviour<TEventManager>,
                            public virtual Common::KVTIEventManager,
                            public Common::KVTILinkHandler {
public:
    using InstanceList = std::vector<std::shared_ptr<TEventInstance>>;
    using ArchiveCollection = KVTEventArchiveCollection<TEventArchive, TEventInstance>;
    using Hub = Common::KVTIEventsHubManager;
    using LinkStatus = Common::KVTLinkManager::LinkStatus;

    // These strings are joined to the kind's prefix to form storage keys. With a prefix of "P_"
    // the active count lies under "P_NumActive" and the first active event under "P_Active_0".
    // Changing one cuts the kind off from what earlier saves stored under the old key.
    static constexpr const char* NUM_UPCOMING_EVENTS_KEY = "NumUpcoming";
    static constexpr const char* UPCOMING_EVENTS_PREFIX = "Upcoming_";
    static constexpr const char* NUM_ACTIVE_EVENTS_KEY = "NumActive";
    static constexpr const char* ACTIVE_EVENTS_PREFIX = "Active_";
    static constexpr const char* NUM_EXPIRED_EVENTS_KEY = "NumExpired";
    static constexpr const char* EXPIRED_EVENTS_PREFIX = "Expired_";
    static constexpr const char* HAS_SHOWN_CLOUD_SAVE_POPUP = "HasShownCloudSavePopup";

    // The kind's manager exists and its feature is on.
    static bool IsFeatureAvailable() {
        // Goes through the singleton because the method is static; a kind that was never placed
        // therefore answers false instead of being dereferenced.
        auto* m = Common::KVTSingletonBehaviour<TEventManager>::instance();
        return m != nullptr && m->IsFeatureEnabled();
    }

    // ---------------------------------------------------------------------------
    // [SECTION] Contract answers (KVTIEventManager)
    KVTIEventArchiveCollection* eventArchiveCollection() const final {
        return eventArchiveCollectionTyped.get();
    }
    // Kinds override this to switch themselves off. While it is false, DoUpdate neither adds up
    // time nor checks statuses, and links are cancelled.
    bool IsFeatureEnabled() const override { return true; }
    bool IsEventActive() const final { return !activeEvents.empty(); }
    std::vector<InstancePtr> GetActiveEvents() const final { return AsInstances(activeEvents); }
    std::vector<InstancePtr> GetUpcomingEvents() const override {
        return AsInstances(upcomingEvents);
    }
    std::vector<InstancePtr> GetExpiredEvents() const final { return AsInstances(expiredEvents); }
    std::vector<InstancePtr> GetAllEvents() const final {
        auto all = AsInstances(upcomingEvents);
        for (const auto& e : activeEvents) all.push_back(e);
        for (const auto& e : expiredEvents) all.push_back(e);
        return all;
    }
    std::vector<InstancePtr> GetEventsEndingSoonest() const final {
        // Sorts a copy, so activeEvents keeps its own order, on which
        // GetEventAtIndex(activeEvents, 0) depends. Equal end times put the shorter event first,
        // and the stable sort keeps full ties in list order. Ends 100, 100, 90 with durations 7,
        // 3, 5 come out as 90/5, 100/3, 100/7.
        auto list = AsInstances(activeEvents);
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
            if (a->GetEventEndTime() != b->GetEventEndTime())
                return a->GetEventEndTime() < b->GetEventEndTime();
            return a->GetEventDuration() < b->GetEventDuration();
        });
        return list;
    }
    std::vector<DefinitionPtr> GetEventDefinitions() const override {
        const auto typed = GetEventDefinitionsTyped();
        return {typed.begin(), typed.end()};
    }
    std::vector<std::shared_ptr<TEventDefinition>> GetEventDefinitionsTyped() const {
        if (!eventDefinitionCollection) return {};
        return eventDefinitionCollection->GetEventDefinitions();
    }
    DefinitionPtr GetEventDefinitionById(int argId) const final {
        return GetEventDefinitionByIdTyped(argId);
    }
    // The first definition with that id in the asset's order, or none.
    std::shared_ptr<TEventDefinition> GetEventDefinitionByIdTyped(int argId) const {
        if (!eventDefinitionCollection) return nullptr;
        for (const auto& d : eventDefinitionCollection->GetEventDefinitions())
            if (d && d->definitionId() == argId) return d;
        return nullptr;
    }
    bool IsPlayingEventDeal() const override {
        const Common::KVTDealBase* deal = services.CurrentDeal();
        // The null test comes first, so an IsEventDeal override reached from here gets a real
        // deal.
        return deal != nullptr && IsEventDeal(deal);
    }
    bool IsEventDeal(const Common::KVTDealBase*) const override { return false; }
    bool ShouldHidePlayfieldButton() const override { return false; }
    bool AttemptToShowStartupPrompt() override { return false; }
    virtual bool ShouldDismissEventsHubOnEventSelected(const InstancePtr&) const { return true; }

    // Whether this or any registered kind plays the current deal as an event deal.
    bool IsPlayingAnyEventDeal() const {
        const Common::KVTDealBase* deal = services.CurrentDeal();
        if (deal == nullptr) return false;
        // The kind's own answer comes before the hub's, so its deals are recognised even while the
        // hub is unavailable.
        if (IsPlayingEventDeal()) return true;
        return Hub::IsFeatureAvailable() && Hub::instance()->IsDealAnEventDeal(deal);
    }
    // Item `index` of the list, or none.
    static std::shared_ptr<TEventInstance> GetEventAtIndex(const InstanceList& list,
                                                           std::int32_t index) {
        // An empty list refuses index 0 as well, so callers can ask for the first event without
        // checking the size, as NewEventPromptTryLaterPressed does.
        if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
        return list[static_cast<std::size_t>(index)];
    }
    // Asks the hub to update its in-game button; nothing without a hub.
    void HandleEventCompleted() {
        if (auto* hub = Hub::instance()) hub->UpdatePlayfieldButton();
    }

    // The events of the status changes; subscribe at any time.
    KVTEventInstanceEvent<TEventInstance> onEventUpcoming;
    KVTEventInstanceEvent<TEventInstance> onEventStarted;
    KVTEventInstanceEvent<TEventInstance> onEventExpired;

    // ---------------------------------------------------------------------------
    // [SECTION] Lifecycle and the status check
    // The creation step: the kind's own archive collection and a fresh
    // suppression. Kinds that extend it call this first.
    virtual void OnCreate() {
        // Done here and not in the constructor because CreateEventArchives and EVENTS_TYPE_PREFIX
        // are pure virtual: during base construction the derived overrides can't be reached yet.
        eventArchiveCollectionTyped = CreateEventArchives(EVENTS_TYPE_PREFIX());
        ResetEventPopupSuppression();
    }
    void DoFirstUpdate() override {
        // A missing collection is only logged. The manager still registers with the hub and then
        // behaves as a kind with no definitions.
        if (!eventDefinitionCollection) EventManagerSupport::ReportMissingDefinitionCollection();
        if (Hub::IsFeatureAvailable()) Hub::instance()->RegisterEventManager(*this);
    }
    // Real time adds up while the kind is available; past the interval, one
    // status check (a long frame never runs several).
    void DoUpdate(Common::KVTTimeVals timeVals) override {
        if (!IsFeatureAvailable()) return;
        timeElapsed += timeVals.deltaRealTime();
        // The comparison is strict, and the overshoot is dropped because lastUpdateTime jumps to
        // the present time. With an interval of 1.0 and frames of 0.4, checks fall at 1.2 and 2.4,
        // not at 1.0 and 2.0; one frame of 5.0 gives a single check.
        if (timeElapsed - lastUpdateTime > UPDATE_INTERVAL()) {
            lastUpdateTime = timeElapsed;
            CheckEventsStatus();
        }
    }

    // ---------------------------------------------------------------------------
    // [SECTION] Persistence and archives
    void SaveMyData(Common::KVTIStorageWriter& writer) override {
        SaveEvents(writer);
        // The archives and the suppression exist only after OnCreate or a load, so a save before
        // either leaves their data out.
        if (eventArchiveCollectionTyped) eventArchiveCollectionTyped->SaveMyData(writer);
        if (eventPopupSuppression_)
            eventPopupSuppression_->SaveMyData(writer, EVENTS_TYPE_PREFIX());
        writer.SetBool(AppendEventsTypePrefix(HAS_SHOWN_CLOUD_SAVE_POPUP), hasShownCloudSavePopup);
    }
    void LoadMyData(Common::KVTIStorageReader& reader) override {
        LoadEvents(reader);
        // Loading creates what OnCreate would have made if that step hasn't run, so the two calls
        // below have an object to fill. An existing collection is kept and loaded into.
        if (!eventArchiveCollectionTyped)
            eventArchiveCollectionTyped = CreateEventArchives(EVENTS_TYPE_PREFIX());
        eventArchiveCollectionTyped->LoadMyData(reader);
        if (!eventPopupSuppression_) ResetEventPopupSuppression();
        eventPopupSuppression_->LoadMyData(reader, EVENTS_TYPE_PREFIX());
        hasShownCloudSavePopup =
            reader.GetBool(AppendEventsTypePrefix(HAS_SHOWN_CLOUD_SAVE_POPUP), false);
    }
    // Same definition, start and end to the tick.
    virtual bool IsSameEvent(const TEventInstance& a, const TEventInstance& b) const {
        // Compares values and not pointers, so two instances built separately, for example from
        // two saves, can still count as the same event.
        return a.eventDefinitionId() == b.eventDefinitionId() &&
               a.GetEventStartTime() == b.GetEventStartTime() &&
               a.GetEventEndTime() == b.GetEventEndTime();
    }
    virtual int CompareProgress(const TEventInstance& a, const TEventInstance& b) const {
        // Negative when a is behind b: progress 3 against 5 gives -1, 5 against 3 gives 1, equal
        // progress gives 0. Kinds whose progress isn't a single comparable value can override it.
        const auto pa = a.GetEventProgress(), pb = b.GetEventProgress();
        return pa < pb ? -1 : (pa > pb ? 1 : 0);
    }
    // One entry per active event, then one per archive.
    std::vector<KVTEventsRewardCollectionData> GetEventsRewardCollectionData() const final {
        std::vector<KVTEventsRewardCollectionData> list;
        for (const auto& e : activeEvents)
            list.emplace_back(e->eventDefinition(), e->rewardsStatus(), e->GetEventStartTime(),
                              e->GetEventEndTime());
        if (!eventArchiveCollectionTyped) return list;
        // An archive can outlast its definition. If the id is no longer in the collection the
        // entry is still added, with a null definition, so readers of the list must check for
        // that.
        for (const auto& a : eventArchiveCollectionTyped->GetEventArchivesTyped())
            list.emplace_back(GetEventDefinitionByIdTyped(a->eventDefinitionId()),
                              a->sharedRewardsStatus(), a->startTime(), a->endTime());
        return list;
    }
    // The one-time suggestion to sign in for cloud saves.
    void AttemptToShowCloudSavePopup() {
        // An absent hook counts as false, so without the cloud or sign-in hook the popup stays
        // away, while an absent hasEverLoggedIn doesn't hold it back. The flag set below is saved
        // under the kind's prefix and keeps the suggestion from returning after a restart.
        if (!KVTEventManagerServices::Ask(services.isCloudClientAvailable) ||
            !KVTEventManagerServices::Ask(services.isAuthenticationAvailable) ||
            KVTEventManagerServices::Ask(services.hasEverLoggedIn) || hasShownCloudSavePopup)
            return;
        ShowCloudSavePopup();
        hasShownCloudSavePopup = true;
    }
    void ResetEventArchives() {
        // The old collection is destroyed by this assignment, so a pointer obtained earlier from
        // eventArchiveCollection() must not be used afterwards.
        eventArchiveCollectionTyped = CreateEventArchives(EVENTS_TYPE_PREFIX());
    }
    std::string AppendEventsTypePrefix(std::string_view key) const {
        return EVENTS_TYPE_PREFIX() + std::string(key);
    }

    // ---------------------------------------------------------------------------
    // [SECTION] Prompts, selection, links
    bool IsEventSuppressed() const override {
        // The hub's answer covers all kinds and wins over this one; the kind's own suppression is
        // asked only when the hub doesn't suppress or doesn't exist.
        if (auto* hub = Hub::instance(); hub && hub->ShouldSuppressAllEventPopups()) return true;
        return eventPopupSuppression_ && eventPopupSuppression_->IsEventSuppressed();
    }
    bool ShouldTrackEngagement() const {
        return Hub::IsFeatureAvailable() && Hub::instance()->AreReducedPopupEnabled();
    }
    void HandleEventSelected(const InstancePtr& instance) final {
        // An instance of another kind, or a null one, ends here and leaves the hub open. For the
        // kind's own, the hub is dismissed before the typed handler runs, so whatever that handler
        // opens comes after the dismissal.
        auto typed = TryGetStronglyTypedEventInstance(instance);
        if (!typed) return;
        if (ShouldDismissEventsHubOnEventSelected(instance))
            if (auto* hub = Hub::instance()) hub->DismissEventsHub(false);
        HandleEventSelectedTyped(typed);
    }
    void ShowEventViewOrHub(const std::string& argEntryPoint) final {
        auto* hub = Hub::instance();
        // Without a hub nothing is shown, not even the event view, and the play menu stays as it
        // is.
        if (hub == nullptr) return;
        if (services.dismissPlayMenu) services.dismissPlayMenu();
        // An event in progress leads straight to its view with the hub closed first; otherwise the
        // hub is opened, unless it is already displayed.
        if (IsEventInProgress()) {
            hub->DismissEventsHub(false);
            ShowEventView(argEntryPoint);
        } else if (!hub->IsEventsHubDisplayed()) {
            hub->ShowEventsHub(false, {});
        }
    }
    LinkStatus AttemptHandleLink(Common::KVTLinkManager::PendingLink&,
                                 Common::KVTLinkManager::HandlingContext) override {
        // The checks run from final to temporary: an unavailable kind or an event view already on
        // display cancels the link, then the app's own refusal is passed on unchanged, and a
        // foreign view on top makes the link wait. The play menu and the hub don't block, since
        // ShowEventViewOrHub deals with both. With neither hook set, the answers are Handle and
        // None, so the link goes through.
        if (!IsFeatureAvailable() || IsEventViewDisplayed()) return LinkStatus::Cancel;
        const LinkStatus allowed = services.CanDeepLinkToView();
        if (allowed != LinkStatus::Handle) return allowed;
        const KVTEventsTopView top = services.TopmostView();
        if (top != KVTEventsTopView::None && top != KVTEventsTopView::PlayMenu &&
            top != KVTEventsTopView::EventsHub)
            return LinkStatus::Wait;
        ShowEventViewOrHub("DeepLink");
        return LinkStatus::Handle;
    }
    // The instance as the kind's own type, or none for another kind's.
    static std::shared_ptr<TEventInstance> TryGetStronglyTypedEventInstance(
        const InstancePtr& instance) {
        // The result shares ownership with the argument, so it keeps the instance alive even if a
        // status check drops it from its list.
        return std::dynamic_pointer_cast<TEventInstance>(instance);
    }

    const KVTEventPopupSuppression* eventPopupSuppression() const {
        return eventPopupSuppression_.get();
    }

    // What the app around the kind answers; filled by whoever places the kind.
    KVTEventManagerServices services;
    // The asset listing the kind's definitions; set by whoever places the kind.
    std::shared_ptr<const KVTEventDefinitionCollectionSO<TEventDefinition>>
        eventDefinitionCollection;

protected:
    KVTEventManagerBase() = default;

    // In the unit of deltaRealTime. An override is read afresh on each update, so it may vary over
    // time.
    virtual float UPDATE_INTERVAL() const { return 1.0f; }
    // Leads the storage keys built here, so it has to differ between kinds that share a storage
    // and stay the same from one release to the next.
    virtual std::string EVENTS_TYPE_PREFIX() const = 0;

    // Expired, then active, then upcoming.
    void CheckEventsStatus() {
        // Each step sees the lists as the previous one left them. An event that the last step puts
        // into upcomingEvents is therefore not considered by the active step until the next check.
        CheckForExpiredEvents();
        CheckForActiveEvents();
        CheckForUpcomingEvents();
    }
    // Besides moving events between the lists, an implementation has to call HandleEventQueued,
    // HandleEventStarted or HandleEventExpired for each event moved; otherwise subscribers,
    // archives and the hub don't learn of the change.
    virtual void CheckForUpcomingEvents() = 0;
    virtual void CheckForActiveEvents() = 0;
    virtual void CheckForExpiredEvents() = 0;

    virtual void HandleEventQueued(TEventInstance& e) {
        // Subscribers run before the hub is told, so the hub refreshes with their changes already
        // made.
        onEventUpcoming.Raise(e);
        NotifyHub();
    }
    virtual void HandleEventStarted(TEventInstance& e) {
        onEventStarted.Raise(e);
        NotifyHub();
    }
    // An attempted event that ends without progress counts once as ignored;
    // then the archive, the event and the hub.
    virtual void HandleEventExpired(TEventInstance& e) {
        // The disengagement mark is shared with NewEventPromptTryLaterPressed. If the player
        // pressed Try Later and the event then ends without progress, the mark is already set and
        // the counter stays at one for that event, not two.
        if (!e.HasUserShownSignOfDisengagement() && e.HasEventBeenAttempted() &&
            !e.HasMadeProgressInEvent()) {
            e.MarkHasShownSignOfDisengagement();
            if (eventPopupSuppression_) eventPopupSuppression_->IncrementEventIgnoredCounter();
        }
        // Recorded before the event is raised, so a subscriber that looks into the archives
        // already finds this event there.
        RecordEventArchive(e);
        onEventExpired.Raise(e);
        NotifyHub();
    }
    virtual std::shared_ptr<TEventInstance> CreateEventInstance(
        std::shared_ptr<TEventDefinition> definition) const = 0;
    // Used while loading, when the definition id is known only after the instance has read its
    // stored data; the lookup lets it find the definition at that point.
    virtual std::shared_ptr<TEventInstance> CreateEventInstance(
        typename TEventInstance::DefinitionLookup lookup) const = 0;
    virtual std::unique_ptr<ArchiveCollection> CreateEventArchives(
        const std::string& argEventsTypePrefix) const = 0;
    virtual void HandleEventSelectedTyped(const std::shared_ptr<TEventInstance>& instance) = 0;
    virtual void ShowEventView(const std::string& argEntryPoint) = 0;

    virtual bool RecordEventArchive(const TEventInstance& e) {
        // CreateEventArchive uses the collection without testing it, so this check has to stay
        // ahead of that call. False here means that nothing was recorded.
        if (!eventArchiveCollectionTyped) return false;
        return eventArchiveCollectionTyped->AddOrUpdateEventArchive(CreateEventArchive(e));
    }
    virtual std::shared_ptr<TEventArchive> CreateEventArchive(const TEventInstance& e) const {
        // Needs an existing archive collection. A kind that calls this directly, and not through
        // RecordEventArchive, must make sure of that itself.
        auto archive = eventArchiveCollectionTyped->CreatEventArchive();
        archive->SetDataTyped(e);
        return archive;
    }
    virtual void ShowCloudSavePopup() {}

    virtual void SaveEvents(Common::KVTIStorageWriter& writer) {
        SaveList(writer, upcomingEvents, NUM_UPCOMING_EVENTS_KEY, UPCOMING_EVENTS_PREFIX);
        SaveList(writer, activeEvents, NUM_ACTIVE_EVENTS_KEY, ACTIVE_EVENTS_PREFIX);
        SaveList(writer, expiredEvents, NUM_EXPIRED_EVENTS_KEY, EXPIRED_EVENTS_PREFIX);
    }
    // Entries listed beyond the stored ones, with an unknown definition, or
    // without both times are left out with a log line; the rest loads.
    virtual void LoadEvents(Common::KVTIStorageReader& reader) {
        LoadList(reader, upcomingEvents, NUM_UPCOMING_EVENTS_KEY, UPCOMING_EVENTS_PREFIX);
        LoadList(reader, activeEvents, NUM_ACTIVE_EVENTS_KEY, ACTIVE_EVENTS_PREFIX);
        LoadList(reader, expiredEvents, NUM_EXPIRED_EVENTS_KEY, EXPIRED_EVENTS_PREFIX);
    }

    // Prompt rules.
    bool IsEventEndingSoonPromptEnabled() const { return !ShouldTrackEngagement(); }
    // With the hub's reduced popups on, this and the ending-soon prompt are both off; without an
    // available hub both are on.
    bool ShouldShowEventExpiredPromptAtStartup() const { return !ShouldTrackEngagement(); }
    virtual bool CanShowNewEventPrompt() const { return !IsEventSuppressed(); }
    virtual bool CanShowEventEndingSoonPrompt() const {
        return IsEventEndingSoonPromptEnabled() && !IsEventSuppressed();
    }
    virtual bool CanShowEventExpiredPrompt() const { return !IsEventSuppressed(); }
    virtual void NewEventPromptPlayNowPressed() {
        // Starting to play clears the count of ignored events, so earlier ignored ones no longer
        // add to it.
        if (eventPopupSuppression_) eventPopupSuppression_->ResetEventIgnoredCounter();
    }
    // The active event counts once as ignored.
    virtual void NewEventPromptTryLaterPressed() {
        // Looks at the first active event only. With none active, or with one already marked, the
        // press isn't counted, so repeated presses for one event add one at most.
        auto active = GetEventAtIndex(activeEvents, 0);
        if (!active || active->HasUserShownSignOfDisengagement()) return;
        active->MarkHasShownSignOfDisengagement();
        if (eventPopupSuppression_) eventPopupSuppression_->IncrementEventIgnoredCounter();
    }
    bool ShouldShowEventPromptCheckBoxContainer() const { return true; }
    virtual void HandleEventPromptsCheckBoxToggle(bool argIsToggled) {
        if (eventPopupSuppression_)
            eventPopupSuppression_->SetDoNotShowEventPromptsChecked(argIsToggled);
    }
    void ResetEventPopupSuppression() {
        // Starts from a blank state and destroys the old object, so pointers returned earlier by
        // eventPopupSuppression() become invalid.
        eventPopupSuppression_ = std::make_unique<KVTEventPopupSuppression>();
    }
    KVTEventPopupSuppression* mutableEventPopupSuppression() {
        return eventPopupSuppression_.get();
    }

    // True (after finishing the end-of-game flow) while the results show.
    bool HandleExpiredEventResultScreen() {
        // An absent hook means no results are showing. When they are, the return is true even if
        // no finishing hook is set.
        if (!KVTEventManagerServices::Ask(services.isResultsUIShowing)) return false;
        if (services.onEndGameFlowFinished) services.onEndGameFlowFinished();
        return true;
    }

    // The lists share ownership of their events with the vectors handed out by the getters, so a
    // caller's copy stays usable after an event changes list.
    InstanceList activeEvents;
    InstanceList upcomingEvents;
    InstanceList expiredEvents;
    // Both times start at zero and aren't saved, so after a start the first check waits for a full
    // interval.
    float timeElapsed = 0.0f;
    float lastUpdateTime = 0.0f;
    bool hasShownCloudSavePopup = false;
    std::unique_ptr<ArchiveCollection> eventArchiveCollectionTyped;

private:
    static std::vector<InstancePtr> AsInstances(const InstanceList& list) {
        return {list.begin(), list.end()};
    }
    void NotifyHub() {
        // Tests availability and not just existence, so a hub whose feature is off isn't asked to
        // refresh.
        if (Hub::IsFeatureAvailable()) Hub::instance()->HandleEventsHubEventsUpdated();
    }
    void SaveList(Common::KVTIStorageWriter& writer, const InstanceList& list, const char* countKey,
                  const char* listPart) {
        // The count goes first and entries are numbered from 0 without gaps: two active events
        // under "P_" give a count of 2 and the prefixes "P_Active_0" and "P_Active_1". LoadList
        // relies on the same layout.
        writer.SetInt(AppendEventsTypePrefix(countKey), static_cast<std::int32_t>(list.size()));
        const std::string prefix = AppendEventsTypePrefix(listPart);
        for (std::size_t i = 0; i < list.size(); ++i)
            writer.SaveMyDataWithPrefix(*list[i], prefix + std::to_string(i));
    }
    void LoadList(Common::KVTIStorageReader& reader, InstanceList& list, const char* countKey,
                  const char* listPart) {
        // Loading replaces the list; without the clear, a second load would add the stored events
        // to those already present.
        list.clear();
        const std::string what = AppendEventsTypePrefix(listPart);
        StoredList::ForEachStored(
            reader, what, what,
            EventStoredKeys::StoredCount(reader, AppendEventsTypePrefix(countKey)),
            TEventInstance::EVENT_DEFINITION_KEY, [&](std::int32_t i, const std::string& prefix) {
                // The lookup captures this manager, so an instance that keeps it must not use it
                // after the manager is gone.
                auto instance = CreateEventInstance(
                    [this](std::int32_t id) { return GetEventDefinitionByIdTyped(id); });
                reader.LoadMyDataWithPrefix(*instance, prefix);
                // Tested after the load, since the definition and times come from the stored data.
                // Refused entries leave no hole: if entry 1 of 0, 1, 2 is refused, the list holds
                // two events and the next save numbers them 0 and 1.
                if (!instance->eventDefinition())
                    StoredList::ReportRefusedEntry(what, i, "unknown definition id");
                else if (!instance->IsValid())
                    StoredList::ReportRefusedEntry(what, i, "no start or end time");
                else
                    list.push_back(std::move(instance));
            });
    }

    std::unique_ptr<KVTEventPopupSuppression> eventPopupSuppression_;
};

}  // namespace KVT::Events
