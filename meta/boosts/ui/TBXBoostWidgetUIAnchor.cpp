/*
 * Turns a location key into the anchor's one owned tracker, with a new key going through
 * SetTracker so that the old tracker is unsubscribed before it is freed.
 */
#include "meta/boosts/ui/TBXBoostWidgetUIAnchor.h"

#include "engine/core/Object.h"

namespace TBX::Boosts {

void TBXBoostWidgetUIAnchor::DescribeFields(Engine::FieldTable<TBXBoostWidgetUIAnchor> t) {
    t.Property("locationStringKey", &TBXBoostWidgetUIAnchor::LocationStringKey,
               &TBXBoostWidgetUIAnchor::SetLocationStringKey);
}

std::string TBXBoostWidgetUIAnchor::LocationStringKey() const {
    // With no tracker the key reads as empty, and SetLocationStringKey ignores an empty key, so
    // writing that value back creates nothing.
    return boostTracker ? boostTracker->locationStringKey : std::string();
}

void TBXBoostWidgetUIAnchor::SetLocationStringKey(std::string key) {
    if (key.empty()) return;
    SetTracker(std::make_unique<TBXBoostWidgetTrackerDynamic>(std::move(key), &GetObject()));
}

void TBXBoostWidgetUIAnchor::SetTracker(std::unique_ptr<TBXBoostWidgetTrackerDynamic> newTracker) {
    // A tracker replaced while subscribed leaves the boost manager first.
    if (boostTracker && isSubscribed) boostTracker->Unsubscribe();
    boostTracker = std::move(newTracker);
}

void TBXBoostWidgetUIAnchor::OnDestroyed() {
    boostTracker.reset();
}

}  // namespace TBX::Boosts
