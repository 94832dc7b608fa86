#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::Platform {
namespace {

KVTIAnalyticsManager*& Registered() {
    static KVTIAnalyticsManager* manager = nullptr;
    return manager;
}

}  // namespace

KVTIAnalyticsManager::~KVTIAnalyticsManager() {
    if (Registered() == this) Registered() = nullptr;
}

KVTIAnalyticsManager* KVTIAnalyticsManager::Instance() {
    return Registered();
}

void KVTIAnalyticsManager::SetInstance(KVTIAnalyticsManager* manager) {
    Registered() = manager;
}

}  // namespace KVT::Platform
