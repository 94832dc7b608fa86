// The hub's registry, its questions over all kinds, the new-player window,
// the start-up prompt, storage, cloud save, restore links and the deep link.
#include "events/hub/KVTEventsHubManager.h"

#include <algorithm>

#include "events/framework/KVTIEventInstance.h"
#include "events/framework/KVTIEventRewardsStatus.h"
#include "events/hub/KVTEventsHubController.h"
#include "events/hub/KVTEventsPlayfieldButtonController.h"
#include "events/hub/KVTEventsRewardCollectionController.h"
#include "foundations/core/KVTICloudSaveable.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/storage/KVTStoredDate.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "game/base/services/KVTConversionEventType.h"
#include "game/base/services/KVTIConversionValueAnalytics.h"
#include "game/base/services/KVTIEventManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "platform/remoteconfig/FirebaseRemoteConfig.h"
#include "ui/controls/toasts/KVTPlayfieldButtonToastHost.h"

namespace KVT::Events {

using Common::KVTDateTime;
using Common::KVTIEventManager;
using System::DateTime;

KVTEventsHubManager::KVTEventsHubManager() = default;
// A hub that goes takes its link registration and waiting links with it.
KVTEventsHubManager::~KVTEventsHubManager() {
    Common::KVTLinkManager::UnregisterLinkHandler(*this);
}

// --- Registry and the questions over all kinds ---------------------------------------

bool KVTEventsHubManager::RegisterEventManager(KVTIEventManager& manager) {
    // The hub keeps a plain pointer and does not own the kind, so a kind must outlive its
    // registration. Registration order matters later: it settles ties in the sorted lists and
    // decides which kind is asked first about a deal. A second registration changes nothing and
    // returns false.
    if (std::find(eventManagers_.begin(), eventManagers_.end(), &manager) != eventManagers_.end())
        return false;
    eventManagers_.push_back(&manager);
    return true;
}

// This list is separate from eventManagers_ and drives the updates and the restore parameters. A
// kind added twice is kept once, otherwise it would be updated twice a frame.
void KVTEventsHubManager::AddEventKindInScene(Common::KVTISingletonManager& kind) {
    if (std::find(kindsInScene_.begin(), kindsInScene_.end(), &kind) == kindsInScene_.end())
        kindsInScene_.push_back(&kind);
}

namespace {
// The dates of the suppression window, each in the range a save holds.
const Common::KVTStoredKeyTable kStoredKeys{
    "KVTEventsHubManager",
    {{KVTEventsHubManager::SUPPRESS_FEATURES_INSTALL_DATE_KEY, Common::kEarliestStoredDateTicks,
      Common::kLatestStoredDateTicks, true},
     {KVTEventsHubManager::SUPPRESS_FEATURES_DATE_KEY, Common::kEarliestStoredDateTicks,
      Common::kLatestStoredDateTicks, true}}};

// The stored date, `fallback` when none is stored (or a date of the first
// day of year 1); one out of the range is named and brought into it.
DateTime ReadWindowDate(const Common::KVTIStorageReader& reader, std::string_view key,
                        DateTime fallback) {
    return kStoredKeys.ClampDate(key, Common::ReadStoredDate(reader, key, fallback), fallback);
}

// Joins the kinds' answers in registration order. The callers' lambdas return by value, so the
// elements moved out here belong to a temporary and not to the kind.
template <typename Query>
std::vector<Common::KVTIEventManager::InstancePtr> Gather(
    const std::vector<KVTIEventManager*>& kinds, Query query) {
    std::vector<Common::KVTIEventManager::InstancePtr> all;
    for (auto* k : kinds)
        for (auto& e : query(*k)) all.push_back(std::move(e));
    return all;
}

bool EarlierEnd(const Common::KVTIEventManager::InstancePtr& a,
                const Common::KVTIEventManager::InstancePtr& b) {
    return a->GetEventEndTime() < b->GetEventEndTime();
}
bool ShorterDuration(const Common::KVTIEventManager::InstancePtr& a,
                     const Common::KVTIEventManager::InstancePtr& b) {
    return a->GetEventDuration() < b->GetEventDuration();
}
}  // namespace

std::vector<KVTEventsHubManager::InstancePtr> KVTEventsHubManager::GetActiveEvents() const {
    return Gather(eventManagers_, [](const KVTIEventManager& k) { return k.GetActiveEvents(); });
}

std::vector<KVTEventsHubManager::InstancePtr> KVTEventsHubManager::GetUpcomingEvents() const {
    return Gather(eventManagers_, [](const KVTIEventManager& k) { return k.GetUpcomingEvents(); });
}

std::vector<KVTEventsHubManager::InstancePtr> KVTEventsHubManager::GetExpiredEvents() const {
    return Gather(eventManagers_, [](const KVTIEventManager& k) { return k.GetExpiredEvents(); });
}

std::vector<KVTEventsHubManager::InstancePtr>
KVTEventsHubManager::GetSortedListOfEventsForEventsHub() const {
    // The sorts run from the least to the most important rule, and each stable sort keeps the
    // earlier order among equals. The result is uncompleted events first, then the earlier end,
    // then the shorter duration. Example: of two uncompleted events ending together, one lasting 3
    // days stands before one lasting 7, and a completed event follows both even if it ends sooner.
    auto list = GetActiveEvents();
    std::stable_sort(list.begin(), list.end(), ShorterDuration);
    std::stable_sort(list.begin(), list.end(), EarlierEnd);
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return !a->IsEventCompleted() && b->IsEventCompleted();
    });
    auto upcoming = GetUpcomingEvents();
    if (!upcoming.empty()) {
        std::stable_sort(upcoming.begin(), upcoming.end(), [](const auto& a, const auto& b) {
            return a->GetEventStartTime() < b->GetEventStartTime();
        });
        // Only the upcoming event that starts first is listed, behind all active ones, completed
        // or not.
        list.push_back(upcoming.front());
    }
    return list;
}

std::vector<KVTEventsRewardCollectionData> KVTEventsHubManager::GetEventsRewardCollectionData()
    const {
    std::vector<KVTEventsRewardCollectionData> all;
    for (auto* k : eventManagers_)
        for (auto& entry : k->GetEventsRewardCollectionData()) all.push_back(std::move(entry));
    return all;
}

// Sends one event holding the sum over all kinds. Entries without a status or without an earned
// reward add nothing, and a sum of 0 is still sent.
void KVTEventsHubManager::LogRewardEarnedAnalytics() const {
    std::int32_t sum = 0;
    for (const auto& entry : GetEventsRewardCollectionData())
        if (entry.rewardsStatus && entry.rewardsStatus->IsRewardEarned())
            sum += entry.rewardsStatus->GetCurrentRewardStatusValue();
    if (auto* conversion = Common::KVTIConversionValueAnalytics::instance())
        conversion->LogEvent(Common::KVTConversionEventType::EventsBadgeEarned, sum);
}

// One newly earned reward in any kind is enough, so the search stops at the first.
bool KVTEventsHubManager::ShouldBadgeRewardCollection() const {
    for (const auto& entry : GetEventsRewardCollectionData())
        if (entry.rewardsStatus && entry.rewardsStatus->IsNewlyEarned()) return true;
    return false;
}

bool KVTEventsHubManager::IsPlayingEvent() const {
    return std::any_of(eventManagers_.begin(), eventManagers_.end(),
                       [](const KVTIEventManager* k) { return k->IsPlayingEventDeal(); });
}

bool KVTEventsHubManager::IsPlayingEvent(const KVTIEventInstance* instance) const {
    // A kind is asked for its current event only while it is playing an event deal. The comparison
    // is by address, so the caller must pass the very instance the kind holds.
    for (auto* k : eventManagers_)
        if (k->IsPlayingEventDeal() && k->GetEventForCurrentDeal().get() == instance) return true;
    return false;
}

// The first registered kind that claims the deal gets it. A null deal belongs to no kind and is
// not passed on to them.
KVTIEventManager* KVTEventsHubManager::GetEventManagerForDeal(
    const Common::KVTDealBase* deal) const {
    if (deal == nullptr) return nullptr;
    for (auto* k : eventManagers_)
        if (k->IsEventDeal(deal)) return k;
    return nullptr;
}

bool KVTEventsHubManager::IsDealAnEventDeal(const Common::KVTDealBase* deal) const {
    return GetEventManagerForDeal(deal) != nullptr;
}

// The selection goes to each registered kind; nothing here works out which one owns the event.
void KVTEventsHubManager::HandleEventSelected(const InstancePtr& instance) {
    // A kind may dismiss the hub, which never changes the registry.
    const auto kinds = eventManagers_;
    for (auto* k : kinds) k->HandleEventSelected(instance);
}

// --- The new-player window and the start-up prompt -----------------------------------

bool KVTEventsHubManager::ShouldSuppressEventPromptsForNewUsers() const {
    // An existing user is never held back, whatever the stored dates say.
    if (KVTEventManagerServices::Ask(services.isExistingUser)) return false;
    // The window is open up to, but not including, its end, and the first attempt at an event
    // closes it early.
    return KVTDateTime::Now() < suppressFeaturesDate_ && !hasEventEverBeenAttempted_;
}

bool KVTEventsHubManager::ShouldSuppressAllEventPopups() const {
    return ShouldSuppressEventPromptsForNewUsers() ||
           !KVTEventManagerServices::Ask(services.eventsEnabled);
}

bool KVTEventsHubManager::AreReducedPopupEnabled() const {
    // Without an install date the answer is the normal amount of popups.
    if (!services.freshInstallDateTime) return false;
    // Fractions of a day count: exactly 30 days is not enough, 30 days and an hour is.
    return (KVTDateTime::Now() - services.freshInstallDateTime()).TotalDays() > 30.0;
}

void KVTEventsHubManager::RemoveEventLockoutForNewUsers() {
    const DateTime now = KVTDateTime::Now();
    // The end is only ever moved earlier; a window that has already closed keeps its date.
    if (suppressFeaturesDate_ > now) suppressFeaturesDate_ = now;
    // The flag is what keeps the lockout off for good: the next remote activation computes the end
    // date again from the install date, but the window stays shut once this is set.
    hasEventEverBeenAttempted_ = true;
}

void KVTEventsHubManager::OnRemoteConfigManagerValuesActivated() {
    UpdateSuppressionRemoteConfigValue();
}

// The end is always counted from the install date and not from now, so repeated activations do not
// lengthen the window. Example: installed on 1 March with 7 days, it ends on 8 March at the same
// time of day; if the value becomes 3, it ends on 4 March.
void KVTEventsHubManager::UpdateSuppressionRemoteConfigValue() {
    const std::int32_t fallback = defaultFirebaseEventsSuppressionDays();
    std::int32_t days = fallback;
    if (auto* remote = Libraries::FirebaseRemoteConfig::Instance())
        days = remote->GetRemoteConfigValueInt(FIREBASE_EVENT_SUPPRESSION_DAYS, fallback);
    suppressionDays_ = days;
    // Must come before the end date is computed, or an out-of-range number of days would go into
    // it.
    ValidateSuppressionFirebaseParameters();
    suppressFeaturesDate_ = installDate_.AddDays(suppressionDays_);
}

void KVTEventsHubManager::ValidateSuppressionFirebaseParameters() {
    // Both 0 and 30 are accepted. A value of -1 or 31 is replaced by the default, not brought to
    // the nearest limit.
    if (suppressionDays_ < 0 || suppressionDays_ > 30)
        suppressionDays_ = defaultFirebaseEventsSuppressionDays();
}

bool KVTEventsHubManager::AttemptToShowStartupPrompt() {
    return AttemptToShowHighestPriorityEventPrompt();
}

// Offers the start-up prompt to the active kinds, the one whose event ends soonest first, until
// one shows it. At most one prompt therefore appears per call, and false means that none did.
bool KVTEventsHubManager::AttemptToShowHighestPriorityEventPrompt() {
    struct Candidate {
        KVTIEventManager* kind;
        InstancePtr soonest;
    };
    std::vector<Candidate> candidates;
    for (auto* k : eventManagers_) {
        if (!k->IsEventActive()) continue;
        auto list = k->GetEventsEndingSoonest();
        // An active kind without a soonest event remains a candidate, with null in its place.
        candidates.push_back({k, list.empty() ? nullptr : list.front()});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) {
                         // Kinds without an event go last. Two of them compare as equal, which
                         // keeps the ordering valid and avoids dereferencing null below.
                         if (!a.soonest || !b.soonest) return a.soonest && !b.soonest;
                         if (a.soonest->GetEventEndTime() != b.soonest->GetEventEndTime())
                             return EarlierEnd(a.soonest, b.soonest);
                         return ShorterDuration(a.soonest, b.soonest);
                     });
    for (const auto& c : candidates) {
        // A suppressed kind is passed over and the next one gets its chance.
        if (c.kind->IsEventSuppressed()) continue;
        if (c.kind->AttemptToShowStartupPrompt()) return true;
    }
    return false;
}

// --- Storage, cloud, links -------------------------------------------------------------

void KVTEventsHubManager::DoFirstUpdate() {
    CreateEventsPlayfieldButton();
    if (services.subscribeGameDealt) services.subscribeGameDealt([this] { OnGameDealt(); });
    if (services.subscribeRemoteConfigActivated)
        services.subscribeRemoteConfigActivated([this] { OnRemoteConfigManagerValuesActivated(); });
    // Run once directly as well, since values may have been activated before the subscription
    // above existed.
    UpdateSuppressionRemoteConfigValue();
    // The kinds come last, when the button exists and the suppression window is up to date.
    for (auto* kind : kindsInScene_) kind->DoFirstUpdate();
}

void KVTEventsHubManager::DoUpdate(Common::KVTTimeVals timeVals) {
    for (auto* kind : kindsInScene_) kind->DoUpdate(timeVals);
}

void KVTEventsHubManager::LoadMyData(Common::KVTIStorageReader& reader) {
    // Read before the window's end, whose fallback is counted from it. A new player gets now as
    // the install date and an end the default number of days later.
    installDate_ = ReadWindowDate(reader, SUPPRESS_FEATURES_INSTALL_DATE_KEY, KVTDateTime::Now());
    suppressFeaturesDate_ =
        ReadWindowDate(reader, SUPPRESS_FEATURES_DATE_KEY,
                       installDate_.AddDays(defaultFirebaseEventsSuppressionDays()));
    hasEventEverBeenAttempted_ = reader.GetBool(HAS_EVENT_EVER_BEEN_ATTEMPTED_KEY, false);
}

void KVTEventsHubManager::SaveMyData(Common::KVTIStorageWriter& writer) {
    writer.SetDateTime(SUPPRESS_FEATURES_INSTALL_DATE_KEY, installDate_);
    writer.SetDateTime(SUPPRESS_FEATURES_DATE_KEY, suppressFeaturesDate_);
    writer.SetBool(HAS_EVENT_EVER_BEEN_ATTEMPTED_KEY, hasEventEverBeenAttempted_);
}

void KVTEventsHubManager::SaveFreeToGallionCloudData(Common::KVTIStorageWriter& writer) {
    writer.SetDateTime(SUPPRESS_FEATURES_DATE_KEY, suppressFeaturesDate_);
    writer.SetBool(HAS_EVENT_EVER_BEEN_ATTEMPTED_KEY, hasEventEverBeenAttempted_);
    // Kinds that do not implement cloud saving are skipped. Those that do write into the same
    // writer as the hub.
    for (auto* k : eventManagers_)
        if (auto* cloud = dynamic_cast<Common::KVTICloudSaveable*>(k))
            cloud->SaveFreeToGallionCloudData(writer);
}

// The earlier window end wins and an attempt on either side stays. The
// install date merges the same way (the earlier one), so that the window
// recomputed at the next remote activation keeps the merged end.
void KVTEventsHubManager::MergeNewDataFromCloud(Common::KVTIStorageReader& newDataFromCloud,
                                                Common::KVTIStorageReader& prevDataFromCloud) {
    const DateTime cloudInstall =
        ReadWindowDate(newDataFromCloud, SUPPRESS_FEATURES_INSTALL_DATE_KEY, installDate_);
    // If the cloud holds no date, the read falls back to the local one and the comparison changes
    // nothing.
    if (cloudInstall < installDate_) installDate_ = cloudInstall;
    const DateTime cloudEnd =
        ReadWindowDate(newDataFromCloud, SUPPRESS_FEATURES_DATE_KEY, suppressFeaturesDate_);
    if (cloudEnd < suppressFeaturesDate_) suppressFeaturesDate_ = cloudEnd;
    hasEventEverBeenAttempted_ = hasEventEverBeenAttempted_ ||
                                 newDataFromCloud.GetBool(HAS_EVENT_EVER_BEEN_ATTEMPTED_KEY, false);
    // The kinds merge before the button is refreshed, so that it is drawn from the merged data.
    for (auto* k : eventManagers_)
        if (auto* cloud = dynamic_cast<Common::KVTICloudSaveable*>(k))
            cloud->MergeNewDataFromCloud(newDataFromCloud, prevDataFromCloud);
    RefreshButtonAfterDataChange();
}

// Starts the new-player window again from now, with the number of days currently in force, and
// forgets earlier attempts. The dates are set first, so a button updated below already sees the
// new window.
void KVTEventsHubManager::ResetPlayerAccountData() {
    installDate_ = KVTDateTime::Now();
    suppressFeaturesDate_ = installDate_.AddDays(suppressionDays_);
    hasEventEverBeenAttempted_ = false;
    if (!eventsPlayfieldButton()) return;
    SetButtonVisible(true);
    UpdatePlayfieldButton();
}

void KVTEventsHubManager::RefreshButtonAfterDataChange() {
    // A merge may come when there is no button, and then there is nothing to refresh.
    if (!eventsPlayfieldButton()) return;
    SetButtonVisible(true);
    if (ShouldShowPlayfieldButton()) UpdatePlayfieldButton();
}

bool KVTEventsHubManager::HandleMultiRestoreParameters(const Parameters& parameters) {
    bool used = false;
    for (auto* kind : kindsInScene_) {
        if (!dynamic_cast<KVTIEventManager*>(kind)) continue;
        // The handler is called before used is tested. The other way round, the first kind to use
        // the parameters would keep the remaining ones from seeing them.
        if (auto* handler = dynamic_cast<Common::KVTIMultiRestoreHandler*>(kind))
            used = handler->HandleMultiRestoreParameters(parameters) || used;
    }
    return used;
}

KVTEventsHubManager::LinkStatus KVTEventsHubManager::AttemptHandleLink(
    Common::KVTLinkManager::PendingLink&, Common::KVTLinkManager::HandlingContext) {
    // Cancel gives the link up, as showing the hub would be impossible or pointless. Wait, further
    // down, is for states that can pass.
    if (!IsFeatureAvailable() || IsEventsHubDisplayed()) return LinkStatus::Cancel;
    // Any answer other than Handle is returned as it is, so the service can cancel or delay the
    // link.
    const LinkStatus allowed = services.CanDeepLinkToView();
    if (allowed != LinkStatus::Handle) return allowed;
    switch (services.TopmostView()) {
        case KVTEventsTopView::EventView:
            return LinkStatus::Cancel;
        case KVTEventsTopView::None:
        case KVTEventsTopView::PlayMenu:
            break;
        // Some other view is on top, so the link waits instead of opening the hub over it.
        default:
            return LinkStatus::Wait;
    }
    // The play menu is dismissed before the hub is shown, so the two are not open together.
    if (services.dismissPlayMenu) services.dismissPlayMenu();
    ShowEventsHub(false, {});
    return LinkStatus::Handle;
}

Common::KVTLinkManager::LinkConfig KVTEventsHubManager::LinkManagerEntry() {
    // The values are matched to LinkConfig's members by position, so their order must follow its
    // declaration. The entry holds this, which is why the destructor unregisters the hub.
    return {this,
            Common::KVTLinkManager::LinkType::DeepLink,
            eventsHubLink,
            eventsHubLinkContexts,
            Common::KVTLinkManager::LinkUsageLimit::Unlimited,
            "KVTEventsHubManager"};
}

void KVTEventsHubManager::Analytics(const char* eventName) const {
    // Without an analytics manager the event is dropped, not kept for later.
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(Platform::AnalyticsServices::FlurryAndTD, eventName, nullptr);
}

}  // namespace KVT::Events
