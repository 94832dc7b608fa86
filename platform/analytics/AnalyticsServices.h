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
    All = 268435455,  // 28 bits
};

constexpr AnalyticsServices operator|(AnalyticsServices a, AnalyticsServices b) {
    return static_cast<AnalyticsServices>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr AnalyticsServices operator&(AnalyticsServices a, AnalyticsServices b) {
    return static_cast<AnalyticsServices>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr AnalyticsServices Without(AnalyticsServices set, AnalyticsServices bits) {
    return static_cast<AnalyticsServices>(static_cast<int>(set) & ~static_cast<int>(bits));
}
// Whether every bit of `bits` is in `set`.
constexpr bool HasServices(AnalyticsServices set, AnalyticsServices bits) {
    return (static_cast<int>(set) & static_cast<int>(bits)) == static_cast<int>(bits);
}

}  // namespace KVT::Platform
