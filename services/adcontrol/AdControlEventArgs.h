#pragma once
// The records the ad-control facade hands to its event handlers, the native
// ad record, and the two small enums of the facade.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quorvant::Engine::AdControl2 {

enum class AdControlPlatforms : std::int32_t { None = 0, Android = 1, iOS = 2 };

// Passed on to the native library as its number.
enum class QVBannerAdPosition : std::int32_t {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    BottomLeft = 4,
    BottomCenter = 5,
    BottomRight = 6,
};

// The base of every record; events without data pass one shared instance.
struct AdControlEventArgs {
    virtual ~AdControlEventArgs() = default;
    static const AdControlEventArgs& Empty();
};

struct AdRewardEventArgs : AdControlEventArgs {
    explicit AdRewardEventArgs(std::int32_t code) : errCode(code) {}
    std::int32_t errCode = 0;
};
struct AdCrashDataEventArgs : AdControlEventArgs {
    AdCrashDataEventArgs(std::string v, std::string k) : value(std::move(v)), key(std::move(k)) {}
    std::string value;
    std::string key;
};
struct AdDataEventArgs : AdControlEventArgs {
    explicit AdDataEventArgs(std::string j) : json(std::move(j)) {}
    std::string json;
};
struct EventEventArgs : AdControlEventArgs {
    EventEventArgs(std::string name, std::string j)
        : eventName(std::move(name)), json(std::move(j)) {}
    std::string eventName;
    std::string json;
};
struct AdClickEventArgs : AdControlEventArgs {
    AdClickEventArgs(std::string source, std::string net, std::string place)
        : adSource(std::move(source)), adNet(std::move(net)), placement(std::move(place)) {}
    std::string adSource;
    std::string adNet;
    std::string placement;
};
struct OfferwallCreditsEventArgs : AdControlEventArgs {
    OfferwallCreditsEventArgs(std::int32_t c, std::int32_t total)
        : credits(c), totalCredits(total) {}
    std::int32_t credits = 0;
    std::int32_t totalCredits = 0;
};
struct QVIDRecievedEventArgs : AdControlEventArgs {
    std::string qvid;
};

// A native ad as the library fills it; images are encoded bytes.
struct NativeAd {
    std::string titleText;
    std::string mainText;
    std::string callToAction;
    std::optional<std::vector<std::uint8_t>> iconImage;
    std::optional<std::vector<std::uint8_t>> privacyImage;
    std::string adNetworkName;
};

}  // namespace Quorvant::Engine::AdControl2
