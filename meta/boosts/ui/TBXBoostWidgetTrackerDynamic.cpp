/*
 * Shows one boost at a time by creating a widget on assignment and destroying it on expiry or
 * Clear. The boost manager drives it once subscribed: it offers boosts through TryAssignBoost and
 * passes the expiry to TryUpdateTimer. The widget handle is the whole state, so an empty handle
 * means the spot is free.
 */
#include "meta/boosts/ui/TBXBoostWidgetTrackerDynamic.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "meta/boosts/TBXBoostManager.h"
#include "meta/boosts/ui/TBXBoostWidgetInstantiate.h"
#include "meta/boosts/ui/TBXBoostWidgetUI.h"

namespace TBX::Boosts {

TBXBoostWidgetTrackerDynamic::TBXBoostWidgetTrackerDynamic(std::string locationKey,
                                                           Engine::Object* parentTransform)
    : locationStringKey(std::move(locationKey)), parent(parentTransform) {}

TBXBoostWidgetTrackerDynamic::~TBXBoostWidgetTrackerDynamic() {
    if (auto* manager = TBXBoostManager::instance()) {
        const auto& trackers = manager->activeWidgetTrackers();
        // The manager's list holds plain pointers, so a tracker still in it must be taken out
        // before it is destroyed.
        if (std::find(trackers.begin(), trackers.end(), this) != trackers.end())
            manager->UnsubscribeTracker(this);
    }
}

void TBXBoostWidgetTrackerDynamic::Subscribe() {
    if (auto* manager = TBXBoostManager::instance()) manager->SubscribeTracker(this);
}

void TBXBoostWidgetTrackerDynamic::Unsubscribe() {
    if (auto* manager = TBXBoostManager::instance()) manager->UnsubscribeTracker(this);
}

void TBXBoostWidgetTrackerDynamic::Clear() {
    if (auto* w = widget_.Get()) w->GetObject().GetWorld().Destroy(w->GetObject());
    widget_ = {};
}

bool TBXBoostWidgetTrackerDynamic::TryAssignBoost(const TBXActiveBoost& boost) {
    if (widget_) return false;
    const auto prefab = boost.TryGetPrefabToInstantiate(locationStringKey);
    auto* into = parent.Get();
    // Returning false leaves the spot free, so a boost without a template for this key does not
    // block a later one that has it.
    if (!prefab || !into) return false;
    Clear();
    auto* made = InstantiateBoostWidget(*prefab, *into);
    if (!made) return false;
    widget_ = made;
    made->Init(boost.boostTypeKey(), boost.expirationTime);
    return true;
}

void TBXBoostWidgetTrackerDynamic::TryUpdateTimer(KVT::System::DateTime expirationTime) {
    // The widget returns true once the time has run out, and it is then removed in the same call.
    if (auto* w = widget_.Get(); w && w->TryUpdateTimer(expirationTime)) Clear();
}

void TBXBoostWidgetTrackerDynamic::HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) {
    if (auto* w = widget_.Get()) w->HandleScreenSizeChanged(layout);
}

std::optional<std::string> TBXBoostWidgetTrackerDynamic::GetBoostType() const {
    if (const auto* w = widget_.Get()) return w->boostType;
    return std::nullopt;
}

}  // namespace TBX::Boosts
