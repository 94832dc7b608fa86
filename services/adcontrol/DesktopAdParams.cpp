#include "services/adcontrol/DesktopAdParams.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace Quorvant::Engine::AdControl2 {

namespace {

using Json = nlohmann::json;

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
        const auto n = j.get<std::int64_t>();
        if (n < std::numeric_limits<std::int32_t>::min() ||
            n > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        v.kind = Kind::Int;
        v.number = static_cast<std::int32_t>(n);
    } else if (j.is_array()) {
        v.kind = Kind::Array;
        for (const auto& item : j) {
            if (!item.is_string()) return std::nullopt;
            v.items.push_back(item.get<std::string>());
        }
    } else {
        return std::nullopt;
    }
    return v;
}

template <typename T>
void Read(const Json& object, const char* key, T& out) {
    auto it = object.find(key);
    if (it == object.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) out = it->template get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string()) out = it->template get<std::string>();
    } else {
        if (it->is_number()) out = it->template get<T>();
    }
}

}  // namespace

std::optional<DesktopAdParams> DesktopAdParams::Parse(std::string_view json, std::string& error,
                                                      std::vector<std::string>& warnings) {
    const Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        error = "the ad params file is not a JSON object";
        return std::nullopt;
    }
    DesktopAdParams out;
    // A file of ad params only (neither "params" nor "client") holds them at
    // its top level.
    const bool flat = !root.contains("params") && !root.contains("client");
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
        Read(*client, "interstitialSeconds", c.interstitialSeconds);
        Read(*client, "rewardedSeconds", c.rewardedSeconds);
        Read(*client, "minSecondsBetweenInterstitials", c.minSecondsBetweenInterstitials);
        Read(*client, "interstitialsAvailable", c.interstitialsAvailable);
        Read(*client, "rewardedAvailable", c.rewardedAvailable);
        Read(*client, "houseVideoAvailable", c.houseVideoAvailable);
        Read(*client, "bannersAvailable", c.bannersAvailable);
        Read(*client, "network", c.network);
        Read(*client, "price", c.price);
        if (auto tiers = client->find("rewardTiers"); tiers != client->end() && tiers->is_array())
            for (const auto& t : *tiers)
                if (t.is_string()) c.rewardTiers.push_back(t.get<std::string>());
    }
    return out;
}

}  // namespace Quorvant::Engine::AdControl2
