/*
 * Supplies the clock for dynamic events through the server-time manager, looked up anew on each
 * call. Without that manager there is still a time, the local one, but it does not count as
 * trusted.
 */
#include "competition/dynamicevents/TBXDynamicEventCollectionConfiguration.h"

#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTServerTimeManager.h"

namespace TBX::DynamicEvent {

using KVT::Common::KVTServerTimeManager;

KVT::System::DateTime TBXDynamicEventCollectionConfiguration::CurrentServerTime() {
    if (auto* serverTime = KVTServerTimeManager::instance()) return serverTime->currentTime();
    return KVT::Common::KVTDateTime::Now();
}

bool TBXDynamicEventCollectionConfiguration::IsCurrentServerTimeTrusted() {
    auto* serverTime = KVTServerTimeManager::instance();
    return serverTime != nullptr && serverTime->IsServerTimeAvailableAndTrusted();
}

bool TBXDynamicEventCollectionConfiguration::HasAccessToOnlineEvents() {
    // Both conditions must hold; the network state is read only after the time check passes.
    return IsCurrentServerTimeTrusted() &&
           KVT::Common::KVTEngineContext::SystemInfo().internetReachable;
}

}  // namespace TBX::DynamicEvent
