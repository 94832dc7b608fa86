/*
 * Feeds a widget that already exists in the scene instead of creating one. Subscribing lets the
 * boost manager offer boosts, and a matching one initialises the widget, whose timer text then
 * follows the expiry passed in. The widget is never destroyed here, and a handle that has gone
 * empty turns the updates into no-ops.
 */
#include "meta/boosts/ui/TBXBoostWidgetTrackerStatic.h"

#include "foundations/time/KVTDateTime.h"
#include "meta/boosts/TBXBoostManager.h"
#include "meta/boosts/ui/TBXBoostWidgetUI.h"

namespace TBX::Boosts {

TBXBoostWidgetTrackerStatic::TBXBoostWidgetTrackerStatic(std::string locationKey,
                                                         TBXBoostWidgetUI* sceneWidget)
    : locationStringKey(std::move(locationKey)), widget(sceneWidget) {}

void TBXBoostWidgetTrackerStatic::Subscribe() {
    if (auto* manager = TBXBoostManager::instance()) manager->SubscribeTracker(this);
}

void TBXBoostWidgetTrackerStatic::Unsubscribe() {
    if (auto* manager = TBXBoostManager::instance()) manager->UnsubscribeTracker(this);
}

void TBXBoostWidgetTrackerStatic::Clear() {
    // Passing the current time as the expiry asks the widget for a time left of about zero.
    if (auto* w = widget.Get()) w->TryUpdateTimer(KVT::Common::KVTDateTime::Now());
}

bool TBXBoostWidgetTrackerStatic::TryAssignBoost(const TBXActiveBoost& boost) {
    // The constructor does not set the compatible key, so the owner must do so before boosts are
    // offered.
    if (boost.boostTypeKey() != compatibleBoostTypeKey) return false;
    if (auto* w = widget.Get()) w->Init(boost.boostTypeKey(), boost.expirationTime);
    return true;
}

void TBXBoostWidgetTrackerStatic::TryUpdateTimer(KVT::System::DateTime expirationTime) {
    if (auto* w = widget.Get(); w && w->TryUpdateTimer(expirationTime)) Clear();
}

void TBXBoostWidgetTrackerStatic::HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) {
    if (auto* w = widget.Get()) w->HandleScreenSizeChanged(layout);
}

std::optional<std::string> TBXBoostWidgetTrackerStatic::GetBoostType() const {
    if (const auto* w = widget.Get()) return w->boostType;
    return std::nullopt;
}

}  // namespace TBX::Boosts
