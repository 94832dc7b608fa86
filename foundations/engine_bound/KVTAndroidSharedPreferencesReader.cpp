/*
 * Answers each query by obtaining the named preferences object, asking it once and letting it go,
 * so nothing but the file name is kept between calls. The typed getters share one helper, which
 * hands the object to a small lambda or returns a fallback when there is none. The sanitised
 * string read bypasses that helper and passes file name, key and default to the platform utility
 * in one call.
 */
#include "foundations/engine_bound/KVTAndroidSharedPreferencesReader.h"

#include "foundations/engine_bound/KVTUtilPlatform.h"

namespace KVT::DataMigration {
namespace {

namespace KVTUtil = Common::KVTUtil;

// Runs `read` on a preferences object of its own, released when `read`
// returns or throws; the fallback outside a device.
template <typename T, typename Read>
T WithPreferences(const std::string& name, T fallback, Read read) {
    const auto preferences = KVTUtil::GetAndroidSharedPreferences(name);
    // Without a preferences object `read` is never called, so the lambdas below can use their
    // argument unchecked.
    if (!preferences) return fallback;
    return read(*preferences);
}

}  // namespace

bool KVTAndroidSharedPreferencesReader::Contains(std::string_view keyName) const {
    // With false as the fallback, a file that is not available looks the same as one that lacks
    // the key.
    return WithPreferences(sharedPrefsName, false,
                           [&](const auto& p) { return p.contains(keyName); });
}

bool KVTAndroidSharedPreferencesReader::GetBool(std::string_view keyName, bool defaultValue) const {
    // The default goes in twice: to the helper for when there is no preferences object, and to the
    // getter for a missing key. Both cases must agree; the getters below follow the same pattern.
    return WithPreferences(sharedPrefsName, defaultValue,
                           [&](const auto& p) { return p.getBoolean(keyName, defaultValue); });
}

float KVTAndroidSharedPreferencesReader::GetFloat(std::string_view keyName,
                                                  float defaultValue) const {
    return WithPreferences(sharedPrefsName, defaultValue,
                           [&](const auto& p) { return p.getFloat(keyName, defaultValue); });
}

std::int32_t KVTAndroidSharedPreferencesReader::GetInt(std::string_view keyName,
                                                       std::int32_t defaultValue) const {
    return WithPreferences(sharedPrefsName, defaultValue,
                           [&](const auto& p) { return p.getInt(keyName, defaultValue); });
}

std::int64_t KVTAndroidSharedPreferencesReader::GetLong(std::string_view keyName,
                                                        std::int64_t defaultValue) const {
    return WithPreferences(sharedPrefsName, defaultValue,
                           [&](const auto& p) { return p.getLong(keyName, defaultValue); });
}

std::string KVTAndroidSharedPreferencesReader::GetString(std::string_view keyName,
                                                         std::string_view defaultValue) const {
    // T is deduced from the fallback, so the default is turned into a std::string first. With a
    // bare string_view the helper would return a view, which could outlive its text.
    return WithPreferences(sharedPrefsName, std::string(defaultValue),
                           [&](const auto& p) { return p.getString(keyName, defaultValue); });
}

std::optional<std::string> KVTAndroidSharedPreferencesReader::GetStringSanitized(
    std::string_view keyName, std::string_view defaultValue) const {
    return KVTUtil::GetAndroidSharedPreferencesStringSanitized(sharedPrefsName, keyName,
                                                               defaultValue);
}

}  // namespace KVT::DataMigration
