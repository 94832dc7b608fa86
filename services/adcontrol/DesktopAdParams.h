#pragma once
// The desktop ad client's data, read from its JSON file: "params", the ad
// params by key (texts, whole numbers, booleans and arrays of texts), and
// "client", how the stand-in library behaves (ad lengths, the pause between
// interstitials, the rewarded tiers, which kinds of ad it has). A file with
// neither member is a file of ad params only, by key at its top level.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvant::Engine::AdControl2 {

struct DesktopAdClientSettings {
    float interstitialSeconds = 5.0f;
    float rewardedSeconds = 5.0f;
    // Seconds on the app clock from the start and between two interstitials
    // (0: no pause).
    double minSecondsBetweenInterstitials = 0.0;
    std::vector<std::string> rewardTiers;
    bool interstitialsAvailable = true;
    bool rewardedAvailable = true;
    bool houseVideoAvailable = true;
    bool bannersAvailable = true;
    // What the ad-data messages report.
    std::string network = "DesktopNetwork";
    std::string price = "1.25";
};

struct DesktopAdParams {
    struct Value {
        enum class Kind { Text, Int, Bool, Array } kind = Kind::Text;
        std::string text;
        std::int32_t number = 0;
        bool flag = false;
        std::vector<std::string> items;
    };
    std::map<std::string, Value, std::less<>> params;
    DesktopAdClientSettings client;

    // Parses the file's text; an error text when it is not in that form
    // (values of other kinds are skipped, each with a line in `warnings`).
    static std::optional<DesktopAdParams> Parse(std::string_view json, std::string& error,
                                                std::vector<std::string>& warnings);
    const Value* Find(std::string_view key) const {
        auto it = params.find(key);
        return it == params.end() ? nullptr : &it->second;
    }
};

}  // namespace Quorvant::Engine::AdControl2
