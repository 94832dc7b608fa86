#pragma once
// A device for the privacy tests: a fresh engine preference store, and a
// recording plug-in that answers the country and records the shared
// preferences written. Restores an empty state when it goes.
#include <memory>
#include <optional>
#include <string>

#include "platform/android/KVTAndroidBridge.h"
#include "platform/prefs/KVTEnginePreferences.h"
#include "platform/tests/recorders/RecordingAndroidPlugin.h"
#include "platform/tests/recorders/RecordingAndroidSystem.h"
#include "services/privacy/KVTUserDataRightsFlags.h"

namespace Services::Testing {

struct PrivacyTestDevice {
    explicit PrivacyTestDevice(std::optional<std::string> country = std::nullopt) {
        KVT::Platform::KVTEnginePreferences::Install(nullptr);
        plugin = std::make_shared<KVT::Platform::Android::RecordingAndroidPlugin>();
        plugin->localeCountryCode = std::move(country);
        system = std::make_shared<KVT::Platform::Android::RecordingAndroidSystem>();
        KVT::Platform::Android::KVTAndroidBridge::Install(plugin, system);
        KVT::Common::KVTUserDataRightsFlags::currentUserDataRightsDesignation =
            KVT::Common::KVTUserDataRightsFlags::UserDataRightsDesignation::NONE;
    }
    ~PrivacyTestDevice() {
        KVT::Platform::Android::KVTAndroidBridge::Uninstall();
        KVT::Platform::KVTEnginePreferences::Install(nullptr);
        KVT::Common::KVTUserDataRightsFlags::deleteGameData = nullptr;
        KVT::Common::KVTUserDataRightsFlags::currentUserDataRightsDesignation =
            KVT::Common::KVTUserDataRightsFlags::UserDataRightsDesignation::NONE;
    }
    KVT::Platform::KVTIPreferenceStore& prefs() {
        return KVT::Platform::KVTEnginePreferences::Get();
    }
    // The last US privacy string written to the default shared preferences.
    std::string LastUSPrivacyString() const {
        std::string last;
        for (const auto& call : plugin->calls) {
            const std::string prefix = "SetDefaultSharedPreferencesString(IABUSPrivacy_String,";
            if (call.rfind(prefix, 0) == 0) last = call.substr(prefix.size(), 4);
        }
        return last;
    }
    void SetCountry(std::optional<std::string> country) {
        plugin->localeCountryCode = std::move(country);
    }

    std::shared_ptr<KVT::Platform::Android::RecordingAndroidPlugin> plugin;
    std::shared_ptr<KVT::Platform::Android::RecordingAndroidSystem> system;
};

}  // namespace Services::Testing
