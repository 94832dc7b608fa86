/*
 * Keeps a stack of trackers in which the last one pushed is the one subscribed. Push and remove
 * hand the subscription over themselves only while the anchor is initialized and subscribed;
 * otherwise they just edit the list, and the base class subscribes the top one later. The wanted
 * visibility and interactability are stored here so that a new top tracker can be given them.
 */
#include "meta/boosts/ui/TBXMultiTrackerWidgetUIAnchor.h"

#include <algorithm>

#include "meta/boosts/TBXIBoostWidgetTracker.h"
#include "meta/boosts/TBXIWidgetTrackerToggleable.h"

namespace TBX::UI {

void TBXMultiTrackerWidgetUIAnchor::ApplyToggles(TBXIWidgetTracker* t) const {
    if (auto* toggleable = dynamic_cast<TBXIWidgetTrackerToggleable*>(t)) {
        toggleable->SetVisibility(shouldBeVisible);
        toggleable->SetInteractable(shouldBeInteractable);
    }
}

void TBXMultiTrackerWidgetUIAnchor::PushTracker(TBXIWidgetTracker* newTracker) {
    const bool live = hasInitialized && isSubscribed;
    if (live)
        if (auto* current = tracker()) current->Unsubscribe();
    trackers.push_back(newTracker);
    if (live && newTracker) {
        newTracker->Subscribe();
        ApplyToggles(newTracker);
    }
}

bool TBXMultiTrackerWidgetUIAnchor::RemoveTracker(TBXIWidgetTracker* oldTracker) {
    if (!oldTracker || trackers.empty()) return false;
    // Searched from the top, so of duplicates the uppermost goes: removing A from A, B, A leaves
    // A, B.
    const auto it = std::find(trackers.rbegin(), trackers.rend(), oldTracker);
    if (it == trackers.rend()) return false;
    bool unsubscribed = false;
    if (oldTracker == trackers.back() && hasInitialized && isSubscribed) {
        oldTracker->Unsubscribe();
        unsubscribed = true;
    }
    // A reverse iterator's base() lies one past its element, so stepping on first makes it point
    // at the match.
    trackers.erase(std::next(it).base());
    if (unsubscribed)
        if (auto* current = tracker()) {
            current->Subscribe();
            ApplyToggles(current);
        }
    return true;
}

void TBXMultiTrackerWidgetUIAnchor::SetTrackerVisibility(bool show) {
    shouldBeVisible = show;
    if (auto* t = dynamic_cast<TBXIWidgetTrackerToggleable*>(tracker())) t->SetVisibility(show);
}

void TBXMultiTrackerWidgetUIAnchor::SetTrackerInteractable(bool flag) {
    shouldBeInteractable = flag;
    if (auto* t = dynamic_cast<TBXIWidgetTrackerToggleable*>(tracker())) t->SetInteractable(flag);
}

}  // namespace TBX::UI
