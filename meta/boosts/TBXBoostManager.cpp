/*
 * Runs boosts from activation to expiry and keeps the widget trackers in step with them.
 * Activation, loading and cloud merging feed one list of active boosts, which each update scans to
 * refresh timers or remove what has run out. Trackers are held as plain pointers, so they must
 * unsubscribe before they are destroyed. The zero date stands for "no date" throughout.
 * Definitions have to be in place before loading or merging, because both go through the
 * definitions to find the stored keys.
 */
#include "meta/boosts/TBXBoostManager.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "foundations/util/KVTTextFormat.h"
#include "meta/boosts/TBXXPBoostHandler.h"
#include "platform/config/KVTAppConfiguration.h"

namespace TBX::Boosts {

using KVT::Common::KVTDateTime;

namespace {
// Fills the boost key into the pattern, so the key "ABC" is stored under "ACTIVE_BOOST_ABC".
std::string SaveKey(const std::string& boostKey) {
    const std::array<std::string, 1> args{boostKey};
    return KVT::Common::FormatCompositeLenient(TBXBoostManager::ACTIVE_BOOST_SAVE_KEY, args);
}
bool IsMinDate(KVT::System::DateTime d) {
    return d.Ticks() == 0;
}
// The device's time when last recorded: a real date of this game's years.
const KVT::Common::KVTStoredKeyTable kStoredKeys{
    "TBXBoostManager",
    {{TBXBoostManager::LAST_DEVICE_TIME_KEY, KVT::Common::kEarliestStoredDateTicks,
      KVT::Common::kLatestStoredDateTicks, true}}};
}  // namespace

void TBXBoostManager::DoFirstUpdate() {
    SubscribePlayMenuWidgetIfNeeded();
}

void TBXBoostManager::SubscribePlayMenuWidgetIfNeeded() {
    // The callback runs again on a later call if it has not subscribed a tracker at the play-menu
    // location.
    if (!GetPlayMenuTracker() && subscribePlayMenuWidget) subscribePlayMenuWidget(*this);
}

// A boost ends as soon as now reaches its expiry, not only once it is past. Changes to an expiry
// made elsewhere reach the trackers through this loop.
void TBXBoostManager::DoUpdate(KVT::Common::KVTTimeVals) {
    const KVT::System::DateTime now = KVTDateTime::Now();
    for (std::size_t i = 0; i < activeBoosts_.size();) {
        TBXActiveBoost* boost = activeBoosts_[i].get();
        if (now >= boost->expirationTime) {
            // The erase moves the next boost into slot i, so i must not advance here or that boost
            // would be skipped.
            DeactivateBoost(boost);
            continue;
        }
        const KVT::System::DateTime expiry = boost->expirationTime;
        ForAllTrackersWithGivenBoost(boost->boostTypeKey(), [expiry](TBXIBoostWidgetTracker& t) {
            t.TryUpdateTimer(expiry);
        });
        ++i;
    }
}

// Null entries are skipped and the first of duplicate keys wins. The shared pointer lets an active
// boost keep its definition alive even if the list is changed.
std::shared_ptr<const TBXBoostDefinition> TBXBoostManager::DefinitionPtr(
    const std::string& key) const {
    for (const auto& d : boostDefinitions)
        if (d && d->boostTypeKey == key) return d;
    return nullptr;
}

const TBXBoostDefinition* TBXBoostManager::TryGetDefinitionForKey(const std::string& key) const {
    return DefinitionPtr(key).get();
}

const TBXActiveBoost* TBXBoostManager::TryGetBoostForKey(const std::string& key) const {
    for (const auto& b : activeBoosts_)
        if (b->boostTypeKey() == key) return b.get();
    return nullptr;
}

void TBXBoostManager::ActivateBoost(const std::string& key, KVT::System::DateTime overrideExpiry) {
    // An override already past is dropped silently; this is how boosts that ran out while the app
    // was closed disappear on load. The zero date is let through, since it asks for the
    // definition's duration.
    if (!IsMinDate(overrideExpiry) && overrideExpiry < KVTDateTime::Now()) return;
    auto definition = DefinitionPtr(key);
    if (!definition) {
        KVT::Common::KVTLogger::LogError("Boost config not found with key: " + key);
        return;
    }
    // With a 30-minute definition and 10 minutes left, activating again leaves 40 minutes.
    for (auto& b : activeBoosts_)
        if (b->boostTypeKey() == key) {
            // Active already: one more duration; the trackers see it at the next update.
            b->expirationTime = b->expirationTime + definition->duration();
            return;
        }
    activeBoosts_.push_back(std::make_unique<TBXActiveBoost>(definition, overrideExpiry));
    const TBXActiveBoost& boost = *activeBoosts_.back();
    // The copy keeps the loop valid if a tracker subscribes or unsubscribes while being offered
    // the boost. Results are ignored, so several trackers may show the same boost.
    const auto trackers = activeWidgetTrackers_;
    for (auto* t : trackers) t->TryAssignBoost(boost);
}

// The pointer is only compared, not dereferenced, so a boost no longer in the list just returns
// false.
bool TBXBoostManager::DeactivateBoost(const TBXActiveBoost* boost) {
    auto it = std::find_if(activeBoosts_.begin(), activeBoosts_.end(),
                           [boost](const auto& b) { return b.get() == boost; });
    if (it == activeBoosts_.end()) return false;
    // Copied because the erase destroys the boost, and perhaps its definition, which the returned
    // reference points into. Erasing before clearing means a tracker that queries the manager from
    // Clear no longer finds the boost.
    const std::string key = (*it)->boostTypeKey();
    activeBoosts_.erase(it);
    ForAllTrackersWithGivenBoost(key, [](TBXIBoostWidgetTracker& t) { t.Clear(); });
    return true;
}

void TBXBoostManager::DeactivateBoost(const std::string& key) {
    if (const auto* b = TryGetBoostForKey(key)) DeactivateBoost(b);
}

void TBXBoostManager::SubscribeTracker(TBXIBoostWidgetTracker* tracker) {
    // One tracker per location: a second one for the same key is ignored, and the first stays.
    if (!tracker || TryGetTrackerForKey(tracker->GetLocationStringKey())) return;
    activeWidgetTrackers_.push_back(tracker);
    // A tracker that already has a boost keeps it; otherwise it takes the first active boost it
    // accepts.
    if (tracker->GetBoostType()) return;
    for (const auto& b : activeBoosts_)
        if (tracker->TryAssignBoost(*b)) break;
}

void TBXBoostManager::UnsubscribeTracker(TBXIBoostWidgetTracker* tracker) {
    auto it = std::find(activeWidgetTrackers_.begin(), activeWidgetTrackers_.end(), tracker);
    if (it == activeWidgetTrackers_.end()) return;
    // Removed before Clear, so the tracker is already off the list if Clear calls back into the
    // manager.
    activeWidgetTrackers_.erase(it);
    tracker->Clear();
}

TBXIBoostWidgetTracker* TBXBoostManager::TryGetTrackerForKey(const std::string& location) const {
    for (auto* t : activeWidgetTrackers_)
        if (t->GetLocationStringKey() == location) return t;
    return nullptr;
}

void TBXBoostManager::ForAllTrackersWithGivenBoost(
    const std::string& key, const std::function<void(TBXIBoostWidgetTracker&)>& action) {
    if (!action) return;
    // A tracker may unsubscribe itself from inside the action: walk a copy.
    const auto trackers = activeWidgetTrackers_;
    for (auto* t : trackers) {
        // An earlier action may have removed this tracker, so its pointer is looked up in the live
        // list before it is used.
        if (std::find(activeWidgetTrackers_.begin(), activeWidgetTrackers_.end(), t) ==
            activeWidgetTrackers_.end())
            continue;
        // BOOST_KEY_ALL also reaches trackers that show no boost.
        if (key == BOOST_KEY_ALL || t->GetBoostType() == key) action(*t);
    }
}

void TBXBoostManager::HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) {
    const auto trackers = activeWidgetTrackers_;
    for (auto* t : trackers) t->HandleScreenSizeChanged(layout);
}

// Cuts only expiries that are too late; past ones return unchanged. With a setting of "60" at
// 12:00, 15:00 becomes 13:00 and 12:30 stays.
KVT::System::DateTime TBXBoostManager::Bounded(KVT::System::DateTime expiry,
                                               const std::string& key) const {
    int minutes = DEFAULT_MAX_EXPIRY_AHEAD_MINUTES;
    if (auto s =
            KVT::Platform::KVTAppConfiguration::Current().GetString(MAX_EXPIRY_AHEAD_SETTING)) {
        int v = 0;
        const auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), v);
        // The whole text must be a positive number: "60m", "0" and "-5" all leave the default of
        // 44640 minutes, which is 31 days.
        if (ec == std::errc() && end == s->data() + s->size() && v > 0) minutes = v;
    }
    const KVT::System::DateTime bound = KVTDateTime::Now().AddMinutes(minutes);
    if (expiry > bound) {
        KVT::Common::KVTLogger::LogWarning("The stored expiry of the boost " + key +
                                           " is too far ahead and is cut");
        return bound;
    }
    return expiry;
}

// Boosts are activated first and the clock correction comes last, because it shifts only boosts
// already in the active list.
void TBXBoostManager::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    for (const auto& d : boostDefinitions) {
        if (!d) continue;
        const std::string key = SaveKey(d->boostTypeKey);
        const KVT::System::DateTime stored = reader.GetDateTime(key, KVT::System::DateTime());
        if (!IsMinDate(stored)) {
            ActivateBoost(d->boostTypeKey, Bounded(stored, d->boostTypeKey));
        } else if (reader.HasKey(key)) {
            KVT::Common::KVTLogger::LogWarning("The stored expiry of the boost " + d->boostTypeKey +
                                               " does not read and is dropped");
        }
    }
    // Unset (never) is kept and ignored as before.
    HandlePotentialTimeRewind(kStoredKeys.ClampDate(
        LAST_DEVICE_TIME_KEY, reader.GetDateTime(LAST_DEVICE_TIME_KEY, KVTDateTime::Now()),
        KVT::System::DateTime()));
}

void TBXBoostManager::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    // Recorded together with the expiries so that the next load can tell how far the clock has
    // gone back since.
    writer.SetDateTime(LAST_DEVICE_TIME_KEY, KVTDateTime::Now());
    for (const auto& b : activeBoosts_)
        writer.SetDateTime(SaveKey(b->boostTypeKey()), b->expirationTime);
}

void TBXBoostManager::HandlePotentialTimeRewind(KVT::System::DateTime lastRecorded) {
    if (IsMinDate(lastRecorded)) return;
    // Recorded at 12:00 and now 10:00 gives a delta of two hours, so an expiry of 12:30 becomes
    // 10:30 and 30 minutes remain. A zero or negative delta is time passing normally and changes
    // nothing.
    const KVT::System::TimeSpan delta = lastRecorded - KVTDateTime::Now();
    if (delta.Ticks() <= 0) return;
    // The clock reads earlier than when it was recorded: every boost keeps
    // the time left it had then.
    for (auto& b : activeBoosts_) b->expirationTime = b->expirationTime - delta;
}

void TBXBoostManager::OnApplicationPause(bool paused) {
    if (paused) {
        registeredDateTimeBeforeBackground = KVTDateTime::Now();
        return;
    }
    // Before any pause the registered time is still the zero date, which the callee ignores.
    HandlePotentialTimeRewind(registeredDateTimeBeforeBackground);
}

void TBXBoostManager::MergeNewDataFromCloud(KVT::Common::KVTIStorageReader& newData,
                                            KVT::Common::KVTIStorageReader& previousData) {
    MergeNewDataFromCloud(newData, &previousData);
}

// Merges three ways per definition: the cloud value, the previous value and the local one. Without
// previousData the previous value is the zero date, so the later of cloud and local wins.
void TBXBoostManager::MergeNewDataFromCloud(KVT::Common::KVTIStorageReader& newData,
                                            KVT::Common::KVTIStorageReader* previousData) {
    for (const auto& d : boostDefinitions) {
        if (!d) continue;
        const std::string key = SaveKey(d->boostTypeKey);
        const KVT::System::DateTime cloud = newData.GetDateTime(key, KVT::System::DateTime());
        const KVT::System::DateTime previous =
            previousData ? previousData->GetDateTime(key, KVT::System::DateTime())
                         : KVT::System::DateTime();
        // No cloud value, or one unchanged since the previous data, leaves the local boost alone.
        if (IsMinDate(cloud) || cloud == previous) continue;
        auto it = std::find_if(activeBoosts_.begin(), activeBoosts_.end(), [&d](const auto& b) {
            return b->boostTypeKey() == d->boostTypeKey;
        });
        if (it == activeBoosts_.end()) {
            ActivateBoost(d->boostTypeKey, Bounded(cloud, d->boostTypeKey));
            continue;
        }
        TBXActiveBoost& local = **it;
        // If local still equals previous, this device made no change and the cloud value is taken
        // even when earlier: 12:00, 12:00 and cloud 11:00 give 11:00. If local has moved to 12:30,
        // cloud 11:00 is ignored but 13:00 is taken.
        if (previous == local.expirationTime || cloud > local.expirationTime)
            local.expirationTime = Bounded(cloud, d->boostTypeKey);
    }
}

void TBXBoostManager::ResetPlayerAccountData() {
    // Pointers are gathered first because DeactivateBoost erases from the list being walked.
    std::vector<const TBXActiveBoost*> all;
    for (const auto& b : activeBoosts_) all.push_back(b.get());
    for (const auto* b : all) DeactivateBoost(b);
}

// --- TBXXPBoostHandler --------------------------------------------------------------

void TBXXPBoostHandler::Activate() {
    // Without a manager instance, activating and deactivating do nothing.
    if (auto* m = TBXBoostManager::instance()) m->ActivateBoost(BOOST_TYPE_KEY);
}
void TBXXPBoostHandler::Deactivate() {
    if (auto* m = TBXBoostManager::instance()) m->DeactivateBoost(std::string(BOOST_TYPE_KEY));
}
const TBXActiveBoost* TBXXPBoostHandler::TryGetActiveBoost() {
    auto* m = TBXBoostManager::instance();
    // Null means either that there is no manager or that the boost isn't active.
    return m ? m->TryGetBoostForKey(BOOST_TYPE_KEY) : nullptr;
}

}  // namespace TBX::Boosts
