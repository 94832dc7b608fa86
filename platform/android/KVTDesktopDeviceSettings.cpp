#include "platform/android/KVTDesktopDeviceSettings.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>

#include "platform/log/KVTEngineLog.h"
#include "platform/prefs/KVTFileIO.h"

namespace KVT::Platform::Android {
namespace {

using nlohmann::json;
using Settings = KVTDesktopDeviceSettings;

void Report(std::string_view source, std::string_view what) {
    EngineLogError("Device settings " + std::string(source) + ": " + std::string(what));
}

// Reads one value into its field; false when the value has the wrong type.
using Reader = std::function<bool(const json&, Settings&)>;

Reader Text(std::string Settings::*field) {
    return [field](const json& v, Settings& s) {
        if (!v.is_string()) return false;
        s.*field = v.get<std::string>();
        return true;
    };
}
Reader Flag(bool Settings::*field) {
    return [field](const json& v, Settings& s) {
        if (!v.is_boolean()) return false;
        s.*field = v.get<bool>();
        return true;
    };
}
Reader Integer(int Settings::*field) {
    return [field](const json& v, Settings& s) {
        if (!v.is_number_integer()) return false;
        const auto n = v.get<long long>();
        if (n < INT32_MIN || n > INT32_MAX) return false;
        s.*field = static_cast<int>(n);
        return true;
    };
}
Reader Texts(std::vector<std::string> Settings::*field) {
    return [field](const json& v, Settings& s) {
        if (!v.is_array()) return false;
        std::vector<std::string> out;
        for (const json& e : v) {
            if (!e.is_string()) return false;
            out.push_back(e.get<std::string>());
        }
        s.*field = std::move(out);
        return true;
    };
}
bool ExternalDirs(const json& v, Settings& s) {
    if (!v.is_array()) return false;
    std::vector<KVTExternalFilesDir> out;
    for (const json& e : v) {
        if (!e.is_object() || !e.contains("path") || !e["path"].is_string()) return false;
        KVTExternalFilesDir dir;
        dir.absolutePath = e["path"].get<std::string>();
        if (e.contains("removable")) {
            if (!e["removable"].is_boolean()) return false;
            dir.removable = e["removable"].get<bool>();
        }
        if (e.contains("emulated")) {
            if (!e["emulated"].is_boolean()) return false;
            dir.emulated = e["emulated"].get<bool>();
        }
        out.push_back(std::move(dir));
    }
    s.externalFilesDirs = std::move(out);
    return true;
}

const std::map<std::string, Reader, std::less<>>& Readers() {
    static const std::map<std::string, Reader, std::less<>> readers{
        {"brand", Text(&Settings::brand)},
        {"device", Text(&Settings::device)},
        {"model", Text(&Settings::model)},
        {"board", Text(&Settings::board)},
        {"display", Text(&Settings::display)},
        {"installerPackageName", Text(&Settings::installerPackageName)},
        {"sdkInt", Integer(&Settings::sdkInt)},
        {"osVersion", Text(&Settings::osVersion)},
        {"androidId", Text(&Settings::androidId)},
        {"versionCode", Integer(&Settings::versionCode)},
        {"countryCode", Text(&Settings::countryCode)},
        {"localeCountryCode", Text(&Settings::localeCountryCode)},
        {"localeLanguage", Text(&Settings::localeLanguage)},
        {"lowMemoryDevice", Flag(&Settings::lowMemoryDevice)},
        {"chromeOS", Flag(&Settings::chromeOS)},
        {"dontKeepActivities", Flag(&Settings::dontKeepActivities)},
        {"softNavigationBar", Flag(&Settings::softNavigationBar)},
        {"windowInsets", Text(&Settings::windowInsets)},
        {"userAgent", Text(&Settings::userAgent)},
        {"grantedPermissions", Texts(&Settings::grantedPermissions)},
        {"installedPackages", Texts(&Settings::installedPackages)},
        {"externalFilesDirs", ExternalDirs},
    };
    return readers;
}

}  // namespace

KVTDesktopDeviceSettings KVTDesktopDeviceSettings::FromJsonText(std::string_view text,
                                                                std::string_view sourceName) {
    Settings settings;
    const json document = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!document.is_object()) {
        Report(sourceName, "not a JSON object; using the defaults");
        return settings;
    }
    for (const auto& [key, value] : document.items()) {
        const auto reader = Readers().find(key);
        if (reader == Readers().end()) {
            Report(sourceName, "unknown key \"" + key + "\" ignored");
        } else if (!reader->second(value, settings)) {
            Report(sourceName, "key \"" + key + "\" has a value of the wrong type; default kept");
        }
    }
    return settings;
}

KVTDesktopDeviceSettings KVTDesktopDeviceSettings::LoadFromFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return Settings{};
    std::string text;
    const KVTFileResult read = ReadWholeFile(path, text, kMaxSettingsFileBytes);
    if (!read.ok()) {
        Report(path, "cannot be read (" + read.Describe() + "); using the defaults");
        return Settings{};
    }
    return FromJsonText(text, path);
}

}  // namespace KVT::Platform::Android
