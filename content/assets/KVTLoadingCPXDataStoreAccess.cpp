/*
 * Keeps the promotion flag and list in the engine's preferences, and converts dates to and from a
 * packed 64-bit integer. SetCurrentBursts writes the JSON that GetCurrentBursts reads back, so
 * both must use the same key names and integer dates. The raw date fields are stored untouched;
 * ToTickForm packs such a value, and dateStart and dateEnd unpack it. Without a preference store,
 * reads give false or none and writes do nothing.
 */
#include "content/assets/KVTLoadingCPXDataStoreAccess.h"

#include <nlohmann/json.hpp>

#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "platform/prefs/KVTEnginePreferences.h"

namespace KVT::Assets {

namespace {

constexpr std::uint64_t kTickMask = (std::uint64_t{1} << 62) - 1;
constexpr int kKindShift = 62;

// Reads the value under `key` when it has the wanted type; false otherwise.
template <typename T>
bool Read(const nlohmann::json& object, const char* key, T& into) {
    auto it = object.find(key);
    // A missing key is no error: `into` keeps its default and the read succeeds, so only a value
    // of the wrong type rejects the text.
    if (it == object.end()) return true;
    if constexpr (std::is_same_v<T, std::string>) {
        if (!it->is_string()) return false;
    } else if (!it->is_number_integer()) {
        return false;
    }
    into = it->get<T>();
    return true;
}

}  // namespace

std::int64_t KVTLoadingCPXDataStoreAccess::ToTickForm(const System::DateTime& date) {
    const System::DateTime stored =
        date.Kind() == System::DateTimeKind::Local ? date.ToUniversalTime() : date;
    // The kind is taken from the original date, not the converted one. Noon local time at UTC+2 is
    // stored as the ticks of 10:00 with kind 2, which sets the sign bit, so raw values of local
    // dates are negative and must not be compared as plain numbers.
    const auto kind = static_cast<std::uint64_t>(date.Kind());
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(stored.Ticks()) & kTickMask) |
                                     (kind << kKindShift));
}

System::DateTime KVTLoadingCPXDataStoreAccess::FromTickForm(std::int64_t raw) {
    // Unsigned, so that the shift below brings in zeros; a negative raw value would otherwise give
    // a negative kind.
    const auto bits = static_cast<std::uint64_t>(raw);
    const auto ticks = static_cast<std::int64_t>(bits & kTickMask);
    switch (bits >> kKindShift) {
        case 1:
            return System::DateTime(ticks, System::DateTimeKind::Utc);
        case 2:
            return System::DateTime(ticks, System::DateTimeKind::Utc).ToLocalTime();
        default:
            return System::DateTime(ticks, System::DateTimeKind::Unspecified);
    }
}

bool KVTLoadingCPXDataStoreAccess::BurstData::GetIsGetXPromoInstalled() const {
    if (androidBundleId.empty()) return false;
    // A failing platform query counts as not installed, so it does not stop the promotion from
    // showing.
    try {
        return Common::KVTUtil::ApplicationInstalled(androidBundleId);
    } catch (...) {
        return false;
    }
}

bool KVTLoadingCPXDataStoreAccess::GetIsAllowed() {
    auto prefs = Platform::KVTEnginePreferences::Shared();
    return prefs && prefs->GetInt(IS_ALLOWED_KEY, 0) == 1;
}

void KVTLoadingCPXDataStoreAccess::SetIsAllowed(bool allowed) {
    auto prefs = Platform::KVTEnginePreferences::Shared();
    if (!prefs) return;
    // Not allowed is stored as no key at all, which GetIsAllowed reads as its default 0.
    if (allowed)
        prefs->SetInt(IS_ALLOWED_KEY, 1);
    else if (prefs->HasKey(IS_ALLOWED_KEY))
        prefs->DeleteKey(IS_ALLOWED_KEY);
}

std::optional<KVTLoadingCPXDataStoreAccess::BurstContainer>
KVTLoadingCPXDataStoreAccess::GetCurrentBursts() {
    auto prefs = Platform::KVTEnginePreferences::Shared();
    if (!prefs || !prefs->HasKey(CURRENT_BURSTS_KEY)) return std::nullopt;
    const auto json = nlohmann::json::parse(prefs->GetString(CURRENT_BURSTS_KEY), nullptr, false);
    if (!json.is_object()) return std::nullopt;
    BurstContainer container;
    if (!Read(json, "hostAppTitle", container.hostAppTitle) ||
        !Read(json, "rawFreshInstall", container.rawFreshInstall))
        return std::nullopt;
    if (auto it = json.find("currentBursts"); it != json.end()) {
        if (!it->is_array()) return std::nullopt;
        // One malformed entry discards the whole list, not just itself.
        for (const auto& entry : *it) {
            if (!entry.is_object()) return std::nullopt;
            BurstData burst;
            if (!Read(entry, "burstAppTitle", burst.burstAppTitle) ||
                !Read(entry, "rawStart", burst.rawStart) || !Read(entry, "rawEnd", burst.rawEnd) ||
                !Read(entry, "iconPath", burst.iconPath) ||
                !Read(entry, "iOsAppUrl", burst.iOsAppUrl) ||
                !Read(entry, "androidBundleId", burst.androidBundleId))
                return std::nullopt;
            container.currentBursts.push_back(std::move(burst));
        }
    }
    return container;
}

void KVTLoadingCPXDataStoreAccess::SetCurrentBursts(const BurstContainer& container) {
    auto prefs = Platform::KVTEnginePreferences::Shared();
    if (!prefs) return;
    // Starts as an array so that an empty list is written as [] and not null, which
    // GetCurrentBursts would refuse.
    nlohmann::json bursts = nlohmann::json::array();
    for (const BurstData& b : container.currentBursts)
        bursts.push_back({{"burstAppTitle", b.burstAppTitle},
                          {"rawStart", b.rawStart},
                          {"rawEnd", b.rawEnd},
                          {"iconPath", b.iconPath},
                          {"iOsAppUrl", b.iOsAppUrl},
                          {"androidBundleId", b.androidBundleId}});
    const nlohmann::json json = {{"hostAppTitle", container.hostAppTitle},
                                 {"rawFreshInstall", container.rawFreshInstall},
                                 {"currentBursts", bursts}};
    prefs->SetString(CURRENT_BURSTS_KEY, json.dump());
}

}  // namespace KVT::Assets
