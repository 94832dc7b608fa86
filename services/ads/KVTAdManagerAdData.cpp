// The library's ad-data messages: the ad event itself, then the revenue
// events for attribution and app analytics.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"
#include "services/ads/KVTAdManager.h"

namespace KVT::Common {

using Platform::AnalyticsParameters;
using Platform::AnalyticsServices;

namespace {

// Each char is taken as unsigned because std::tolower is undefined for negative values other than
// EOF, which a plain char can hold for non-ASCII bytes.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A number as en-US writes it: optional sign, group commas, a point.
std::optional<double> ParseEnUsNumber(std::string_view text) {
    // Commas and whitespace are dropped wherever they stand, without a check of the grouping:
    // "1,234.5" reads as 1234.5, and "1,2" reads as 12.
    std::string cleaned;
    for (char c : text)
        if (c != ',' && !std::isspace(static_cast<unsigned char>(c))) cleaned.push_back(c);
    // std::from_chars takes a leading minus but rejects a leading plus, so the plus is removed
    // first.
    if (!cleaned.empty() && cleaned.front() == '+') cleaned.erase(0, 1);
    double value = 0.0;
    auto [end, ec] = std::from_chars(cleaned.data(), cleaned.data() + cleaned.size(), value);
    // The whole text must be consumed, so "12abc" gives no number. std::from_chars also accepts
    // "inf" and "nan", which the finite check turns away.
    if (ec != std::errc() || end != cleaned.data() + cleaned.size() || cleaned.empty() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

// Turns one JSON message into an event name and an ordered list of parameters, then hands both to
// LogAdData. Text that does not parse, or has no "eventdata" array, is logged as an error and
// sends no event.
void KVTAdManager::HandleAdData(const std::string& json) {
    // With exceptions switched off, a parse failure comes back as a discarded value, which the
    // check below tests for.
    const auto root = nlohmann::json::parse(json, nullptr, false);
    const nlohmann::json* entries = nullptr;
    if (!json.empty() && !root.is_discarded() && root.is_object())
        if (auto it = root.find("eventdata"); it != root.end() && it->is_array()) entries = &*it;
    if (!entries) {
        KVTLogger::LogError("Failed to log Ad Data!");
        return;
    }
    std::string eventName;
    AdDataEntries params;
    // A malformed entry is skipped on its own, so the remaining ones still reach the event. Values
    // must be JSON strings; a bare number is passed over.
    for (const auto& entry : *entries) {
        if (!entry.is_object()) continue;
        auto key = entry.find("key");
        auto value = entry.find("value");
        if (key == entry.end() || !key->is_string() || value == entry.end() || !value->is_string())
            continue;
        const auto k = key->get<std::string>();
        if (k.empty()) continue;
        // The event name is taken out of the parameters and the global id is dropped. Other keys
        // are prefixed and lowercased, so "PlacementID" becomes "parameter_placementid", the
        // spelling LogAdRevData compares against.
        if (k == "td_session_event")
            eventName = value->get<std::string>();
        else if (k != "qvx_global_id")
            params.emplace_back(Lower("parameter_" + k), value->get<std::string>());
    }
    LogAdData(eventName, std::move(params));
}

void KVTAdManager::TryAddBannerParameters(const std::string& argEventName,
                                          AnalyticsParameters& argEventParams) {
    if (argEventName != "Banner") return;
    std::string name =
        services_.topViewBannerTrackingName ? services_.topViewBannerTrackingName() : "";
    argEventParams["parameter_banner_placement"] = name.empty() ? "Playfield" : name;
}

// The entries keep the message's order: the revenue walk needs it.
void KVTAdManager::LogAdData(const std::string& argEventName, AdDataEntries argEventParams) {
    // The map serves the ad event only. The list itself goes on to LogAdRevData, because a map
    // would keep neither the order nor repeated keys.
    AnalyticsParameters params;
    for (const auto& [key, value] : argEventParams) params[key] = value;  // a later entry replaces
    TryAddBannerParameters(argEventName, params);
    // An empty name is replaced by "AdData" for this event alone; LogAdRevData still receives the
    // empty name and falls to its default format.
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(AnalyticsServices::TreasureData,
                            argEventName.empty() ? AD_DATA_EVENT_NAME : argEventName, &params);
    LogAdRevData(argEventName, argEventParams);
}

// Eight decimals, then every trailing zero character dropped (2 reads "2.").
std::string KVTAdManager::FormatRevenue(double revenue) {
    // For example, 0.0025 is written as "0.00250000" and trimmed to "0.0025", while 0 becomes
    // "0.". The point stops the trimming, so zeros of the whole part stay: 10 gives "10.".
    char buffer[64];
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, revenue, std::chars_format::fixed, 8);
    std::string text = ec == std::errc() ? std::string(buffer, end) : std::string("0.");
    while (!text.empty() && text.back() == '0') text.pop_back();
    return text;
}

void KVTAdManager::LogAdRevData(const std::string& argEventName,
                                const AdDataEntries& argEventParams) {
    std::string tier, placement = "Unknown", revenueText = "0", source = "None";
    double revenue = 0.0;
    // In the message's order: a later price or floor above 0 replaces an
    // earlier one.
    for (const auto& [key, value] : argEventParams) {
        if (key.empty()) continue;
        if (key == "parameter_tier") {
            tier = value;
        } else if (key == "parameter_placementid") {
            placement = value;
        } else if (key == "parameter_price" || key == "parameter_pricefloor") {
            auto number = ParseEnUsNumber(value);
            // Text that is no number, zero or negative leaves the earlier revenue, text and source
            // in place together.
            if (!number || *number <= 0.0) continue;
            // A price of "2.5" gives a revenue of 0.0025, while revenueText keeps "2.5" as
            // received. If a floor of "1" follows it, the result is 0.001 with source "floor".
            revenue = *number / 1000.0;
            revenueText = value;
            source = key == "parameter_price" ? "price" : "floor";
        }
    }
    std::string format = "INT";
    // The tier is tested before the event name, so a "Rewarded" event of tier "Internal" is
    // reported as CP, not RWD. Names not listed here stay INT.
    if (tier == "Internal")
        format = "CP";
    else if (argEventName == "Rewarded")
        format = "RWD";
    else if (argEventName == "Banner")
        format = "BAN";
    else if (argEventName == "NativeAd")
        format = "NAT";
    auto* analytics = Platform::KVTIAnalyticsManager::Instance();
    if (!analytics) return;
    // AppsFlyer gets the revenue as trimmed text, whereas the Firebase event below carries it as a
    // number.
    AnalyticsParameters view{{"af_adrev_ad_type", format}, {"placement_id", placement},
                             {"af_currency", "USD"},       {"af_revenue", FormatRevenue(revenue)},
                             {"revenue_source", source},   {"revenue_ac2", revenueText}};
    analytics->LogEvent(AnalyticsServices::AppsFlyer, "af_ad_view", &view);
    Platform::TypedAnalyticsParameters impression{{"ad_format", format},
                                                  {"ad_unit_name", placement},
                                                  {"currency", std::string("USD")},
                                                  {"value", revenue}};
    analytics->LogEventWithTypedParameters(AnalyticsServices::Firebase, "ad_impression",
                                           impression);
}

}  // namespace KVT::Common
