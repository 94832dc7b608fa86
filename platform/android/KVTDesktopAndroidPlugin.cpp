#include "platform/android/KVTDesktopAndroidPlugin.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/android/KVTAndroidException.h"
#include "platform/android/KVTDesktopSharedPreferences.h"
#include "platform/crypto/KVTCrypto.h"
#include "platform/crypto/KVTRandomId.h"

namespace KVT::Platform::Android {

KVTDesktopAndroidPlugin::KVTDesktopAndroidPlugin(KVTDesktopDeviceSettings settings,
                                                 std::string sharedPreferencesFolder,
                                                 std::string launchUrl)
    : settings_(std::move(settings)),
      sharedPreferencesFolder_(std::move(sharedPreferencesFolder)),
      launchUrl_(std::move(launchUrl)) {}

bool KVTDesktopAndroidPlugin::HasPermission(std::string_view permission) {
    const auto& granted = settings_.grantedPermissions;
    return std::find(granted.begin(), granted.end(), permission) != granted.end();
}

bool KVTDesktopAndroidPlugin::ShouldAskForPermission(std::string_view permission) {
    return !HasPermission(permission);
}

std::shared_ptr<const KVTIAndroidSharedPreferences> KVTDesktopAndroidPlugin::GetSharedPreferences(
    std::string_view name) {
    return std::make_shared<KVTDesktopSharedPreferences>(KVTDesktopSharedPreferences::ReadFile(
        KVTDesktopSharedPreferences::PathFor(sharedPreferencesFolder_, name)));
}

std::optional<std::string> KVTDesktopAndroidPlugin::GetSharedPreferencesStringSanitized(
    std::string_view name, std::string_view key) {
    const auto preferences = GetSharedPreferences(name);
    if (!preferences->contains(key)) return std::nullopt;
    return Base64Encode(preferences->getString(key, {}));
}

void KVTDesktopAndroidPlugin::ClearSharedPreferences(std::string_view name) {
    const std::string path = KVTDesktopSharedPreferences::PathFor(sharedPreferencesFolder_, name);
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (ec) throw KVTAndroidException("cannot clear shared preferences: " + ec.message());
}

void KVTDesktopAndroidPlugin::ClearDefaultSharedPreferences() {
    ClearSharedPreferences(DEFAULT_SHARED_PREFERENCES);
}

void KVTDesktopAndroidPlugin::SetDefaultSharedPreferencesString(std::string_view key,
                                                                std::string_view value) {
    const std::string path =
        KVTDesktopSharedPreferences::PathFor(sharedPreferencesFolder_, DEFAULT_SHARED_PREFERENCES);
    auto values = KVTDesktopSharedPreferences::ReadFile(path);
    values.insert_or_assign(std::string(key), std::string(value));
    KVTDesktopSharedPreferences::WriteFile(path, values);
}

void KVTDesktopAndroidPlugin::DebugCrashApp() {
    std::abort();
}

std::optional<std::string> KVTDesktopAndroidPlugin::GetUserCountryCode(bool useLocaleOnly) {
    const std::string& code = useLocaleOnly || settings_.countryCode.empty()
                                  ? settings_.localeCountryCode
                                  : settings_.countryCode;
    if (code.empty()) return std::nullopt;
    return code;
}

void KVTDesktopAndroidPlugin::GetAppSetIdInfo(
    std::function<void(std::string id, int scope)> onSuccess, std::function<void()> onFailure) {
    constexpr int SCOPE_APP = 1;
    std::string id;
    try {
        const std::string path =
            KVTDesktopSharedPreferences::PathFor(sharedPreferencesFolder_, APP_SET_ID_PREFERENCES);
        auto values = KVTDesktopSharedPreferences::ReadFile(path);
        if (const auto it = values.find(APP_SET_ID_KEY); it != values.end())
            if (const auto* text = std::get_if<std::string>(&it->second)) id = *text;
        if (id.empty()) {
            id = RandomUuid();
            values.insert_or_assign(std::string(APP_SET_ID_KEY), id);
            KVTDesktopSharedPreferences::WriteFile(path, values);
        }
    } catch (const std::exception&) {
        // An id that cannot be kept would change every start: no id at all.
        if (onFailure) onFailure();
        return;
    }
    if (onSuccess) onSuccess(std::move(id), SCOPE_APP);
}

std::string LaunchUrlFromArguments(int argc, const char* const* argv) {
    constexpr std::string_view flag = "--launch-url";
    std::string url;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == flag && i + 1 < argc) {
            url = argv[++i];
        } else if (arg.size() > flag.size() && arg.substr(0, flag.size()) == flag &&
                   arg[flag.size()] == '=') {
            url = std::string(arg.substr(flag.size() + 1));
        }
    }
    return url;
}

}  // namespace KVT::Platform::Android
