#pragma once
// The analytics services an event is routed to, as flags.
namespace KVT::Platform {

enum class AnalyticsServices : int {
    Flurry = 1,
    TreasureData = 4,  // the event-collection service
    FlurryAndTD = 5,
    Firebase = 8,
    FirebaseAndFlurry = 9,
    FirebaseAndTD = 12,
    AppsFlyer = 16,
    FirebaseAndAppsFlyer = 24,
    All = -1,
};

}  // namespace KVT::Platform
