/*
 * Turns the JSON text of the ad params file into typed values and client settings. Parse decides
 * where the params sit, passes each through ToValue, then overlays the "client" members on the
 * defaults with Read. A wrong overall shape fails the parse with an error, while a single bad
 * param is left out with a warning and the rest still loads.
 */
#include "services/adcontrol/DesktopAdParams.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace Quorvant::Engine::AdControl2 {

namespace {

using Json = nlohmann::json;

// An empty result means the value cannot be held: null, an object, a fraction such as 1.5 and also
// 3.0, which JSON parsing keeps as floating point.
std::optional<DesktopAdParams::Value> ToValue(const Json& j) {
    DesktopAdParams::Value v;
    using Kind = DesktopAdParams::Value::Kind;
    if (j.is_string()) {
        v.kind = Kind::Text;
        v.text = j.get<std::string>();
    } else if (j.is_boolean()) {
        v.kind = Kind::Bool;
        v.flag = j.get<bool>();
    } else if (j.is_number_integer()) {
        // Read as 64 bits first, so 3000000000 is seen to be past the 32-bit range and refused,
        // not wrapped to a negative number.
        const auto n = j.get<std::int64_t>();
        if (n < std::numeric_limits<std::int32_t>::min() ||
            n > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        v.kind = Kind::Int;
        v.number = static_cast<std::int32_t>(n);
    } else if (j.is_array()) {
        v.kind = Kind::Array;
        for (const auto& item : j) {
            // One item that is not a string rejects the whole array, so callers never get a
            // shortened list. An empty array is accepted.
            if (!item.is_string()) return std::nullopt;
            v.items.push_back(item.get<std::string>());
        }
    } else {
        return std::nullopt;
    }
    return v;
}

// A member of the expected kind replaces the default. The numbers are
// seconds: one that is negative or past what T holds (1e39 would become an
// endless ad) keeps the default, with a warning.
template <typename T>
void Read(const Json& object, const char* key, T& out, std::vector<std::string>& warnings) {
    auto it = object.find(key);
    if (it == object.end()) return;
    // The branch is chosen at compile time, because the numeric cast would not compile for a
    // string. A member of the wrong kind, such as "30" in quotes for a number, is passed over
    // without a warning.
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) out = it->template get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string()) out = it->template get<std::string>();
    } else {
        if (!it->is_number()) return;
        const double seconds = it->template get<double>();
        if (seconds >= 0 && seconds <= static_cast<double>(std::numeric_limits<T>::max()))
            out = static_cast<T>(seconds);
        else
            warnings.push_back(std::string("client \"") + key +
                               "\" is no number of seconds; the default serves");
    }
}

}  // namespace

std::optional<DesktopAdParams> DesktopAdParams::Parse(std::string_view json, std::string& error,
                                                      std::vector<std::string>& warnings) {
    // The last argument turns exceptions off; malformed text gives a discarded value, tested next.
    const Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "the ad params file is not a JSON object";
        return std::nullopt;
    }
    DesktopAdParams out;
    // A file of ad params only (neither "params" nor "client") holds them at
    // its top level.
    const bool flat = !root.contains("params") && !root.contains("client");
    // In the flat case the iterator is a mere placeholder and is not dereferenced, so {} is
    // accepted and gives no params. With {"client":{},"x":1} the file is not flat, and x is not
    // taken as a param.
    if (auto params = flat ? root.cbegin() : root.find("params"); flat || params != root.end()) {
        const Json& object = flat ? root : *params;
        if (!object.is_object()) {
            error = "\"params\" is not an object";
            return std::nullopt;
        }
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (auto value = ToValue(it.value()))
                out.params.emplace(it.key(), std::move(*value));
            else
                warnings.push_back("ad param \"" + it.key() +
                                   "\" is of no kind the ad library holds");
        }
    }
    if (auto client = root.find("client"); client != root.end() && client->is_object()) {
        auto& c = out.client;
        Read(*client, "interstitialSeconds", c.interstitialSeconds, warnings);
        Read(*client, "rewardedSeconds", c.rewardedSeconds, warnings);
        Read(*client, "minSecondsBetweenInterstitials", c.minSecondsBetweenInterstitials, warnings);
        Read(*client, "interstitialsAvailable", c.interstitialsAvailable, warnings);
        Read(*client, "rewardedAvailable", c.rewardedAvailable, warnings);
        Read(*client, "houseVideoAvailable", c.houseVideoAvailable, warnings);
        Read(*client, "bannersAvailable", c.bannersAvailable, warnings);
        Read(*client, "network", c.network, warnings);
        Read(*client, "price", c.price, warnings);
        // File order is kept, and displayRewardedAd tries the tiers in that order. Entries that
        // are not strings are skipped.
        if (auto tiers = client->find("rewardTiers"); tiers != client->end() && tiers->is_array())
            for (const auto& t : *tiers)
                if (t.is_string()) c.rewardTiers.push_back(t.get<std::string>());
    }
    return out;
}

}  // namespace Quorvant::Engine::AdControl2
