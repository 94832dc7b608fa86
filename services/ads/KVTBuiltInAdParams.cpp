/*
 * Serves ad params from a JSON text loaded once, in the constructor. Load keeps the "Params"
 * object of that text, and the getters read from it with their own type rules, falling back to the
 * caller's default. The ready signal is deferred, which gives the creator time to register
 * callbacks. It is sent even when loading failed; the params are then an empty object, so lookups
 * give defaults or empty arrays.
 */
#include "services/ads/KVTBuiltInAdParams.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Asset.h"
#include "engine/core/Resources.h"
#include "foundations/dispatch/KVTThreadManager.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Common {

namespace {

// Rounds to the nearest whole number, so 2.5 gives 2 and 3.5 gives 4. NaN, infinities and values
// outside the 32-bit range give nothing; the range is checked first because casting such a value
// is undefined.
std::optional<std::int32_t> ToInt32(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double rounded = std::nearbyint(value);  // the default mode rounds halves to even
    if (rounded < std::numeric_limits<std::int32_t>::min() ||
        rounded > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(rounded);
}

// Integer text with optional surrounding blanks and sign, as a number
// conversion of text accepts it; fractions in text do not convert.
std::optional<std::int32_t> ParseInt32(std::string_view text) {
    // The cast matters: isspace is undefined for negative char values, which bytes above 127 can
    // be.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    // from_chars reads a minus sign but not a plus, so the plus is removed here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: " 42 " gives 42 once trimmed, while "12.5" stops at the
    // point and is refused.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}  // namespace

KVTBuiltInAdParams::KVTBuiltInAdParams(const std::string& adParamsUrl, TextLoader loader,
                                       EndOfFrame atEndOfFrame)
    : parameters_(std::make_unique<nlohmann::json>(nlohmann::json::object())),
      alive_(std::make_shared<KVTBuiltInAdParams*>(this)) {
    // Loading comes before the signal is scheduled, so callbacks find the params in place.
    Load(RESOURCE_FOLDER + adParamsUrl, loader);
    // The signal holds only a weak reference, so one that fires after the provider is gone does
    // nothing. The check takes no lock against the destructor, so destroy the provider on the
    // thread that runs the signal.
    auto signal = [alive = std::weak_ptr<KVTBuiltInAdParams*>(alive_)] {
        if (auto self = alive.lock(); self && *self) (*self)->OnAdParamsReady();
    };
    if (atEndOfFrame)
        atEndOfFrame(std::move(signal));
    else
        KVTThreadManager::ExecuteOnMainThread(std::move(signal));
}

KVTBuiltInAdParams::~KVTBuiltInAdParams() {
    *alive_ = nullptr;
}

void KVTBuiltInAdParams::Load(const std::string& path, const TextLoader& loader) {
    try {
        // An empty loader counts as a text that was not found.
        const auto text = loader ? loader(path) : std::nullopt;
        if (!text) {
            KVTLogger::LogErrorFormat("Could not find adparams at path: \"{0}\"", path);
            return;
        }
        // Exceptions are turned off for the parse: malformed text yields a discarded value, which
        // is no object and so reaches the error log below.
        auto root = nlohmann::json::parse(*text, nullptr, false);
        auto params = root.is_object() ? root.find("Params") : root.end();
        if (root.is_object() && params != root.end() && params->is_object()) {
            *parameters_ = std::move(*params);
            return;
        }
        KVTLogger::LogErrorFormat("Unable to parse ad params from URL: \"{0}\"", path);
    } catch (const std::exception& e) {
        // Catches what the loader throws, so that the constructor still goes on to schedule the
        // signal.
        KVTLogger::LogException(e);
    }
}

KVTBuiltInAdParams::TextLoader KVTBuiltInAdParams::ResourcesLoader(Engine::Resources& resources) {
    // Captures the resources by reference, so they must outlive the returned loader.
    return [&resources](const std::string& path) -> std::optional<std::string> {
        auto asset = resources.Load<Engine::TextAsset>(path);
        if (!asset) return std::nullopt;
        return asset->Text();
    };
}

// The pointer leads into parameters_, which stays unchanged once the constructor has loaded it; an
// absent key gives null.
const nlohmann::json* KVTBuiltInAdParams::Find(const std::string& key) const {
    auto it = parameters_->find(key);
    return it == parameters_->end() ? nullptr : &*it;
}

std::string KVTBuiltInAdParams::GetString(const std::string& argKey,
                                          const std::string& argDefault) {
    const auto* value = Find(argKey);
    // No conversion here: a number or boolean stored under the key gives the default.
    return value && value->is_string() ? value->get<std::string>() : argDefault;
}

std::int32_t KVTBuiltInAdParams::GetInt(const std::string& argKey, std::int32_t argDefault) {
    const auto* value = Find(argKey);
    if (value == nullptr) return argDefault;
    // Stays empty when nothing converts, which selects the default: true gives 1, 2.5 gives 2, but
    // the text "2.5" and the number 3000000000 give the default. Unsigned values are tested first
    // because is_number_integer holds for them too, and a huge one would not fit the signed read.
    std::optional<std::int32_t> converted;
    if (value->is_boolean())
        converted = value->get<bool>() ? 1 : 0;
    else if (value->is_number_integer() && value->is_number_unsigned())
        converted = value->get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()
                        ? std::optional<std::int32_t>(
                              static_cast<std::int32_t>(value->get<std::uint64_t>()))
                        : std::nullopt;
    else if (value->is_number_integer())
        converted = ToInt32(static_cast<double>(value->get<std::int64_t>()));
    else if (value->is_number_float())
        converted = ToInt32(value->get<double>());
    else if (value->is_string())
        converted = ParseInt32(value->get_ref<const std::string&>());
    return converted.value_or(argDefault);
}

bool KVTBuiltInAdParams::GetBool(const std::string& argKey, bool argDefault) {
    const auto* value = Find(argKey);
    // Only a real JSON boolean counts; 1 or "true" gives the default.
    return value && value->is_boolean() ? value->get<bool>() : argDefault;
}

std::vector<std::string> KVTBuiltInAdParams::GetArray(const std::string& argKey) {
    std::vector<std::string> out;
    const auto* value = Find(argKey);
    if (value == nullptr || !value->is_array()) return out;
    for (const auto& item : *value) {
        // One item that is not text empties the whole result, so ["a", 1] gives no "a" either.
        if (!item.is_string()) return {};
        out.push_back(item.get<std::string>());
    }
    return out;
}

}  // namespace KVT::Common
