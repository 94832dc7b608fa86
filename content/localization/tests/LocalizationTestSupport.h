#pragma once
// A localization environment for the tests: the real English table, extra
// tables given as text, a preference store in memory, and a device language
// and country the test sets.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "content/localization/KVTLocalization.h"
#include "content/localization/LocKeyNames.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "platform/prefs/KVTPreferenceStore.h"

namespace LocTest {

using namespace KVT::Content;

// A table text with the given keys and texts.
inline std::string Table(std::string_view language,
                         const std::map<std::int32_t, std::string>& texts) {
    LocalizationLanguageAsset t;
    t._language = std::string(language);
    for (const auto& [k, v] : texts) {
        t.keys.push_back(k);
        t.translations.push_back(v);
    }
    return t.Serialize();
}

struct LocEnvironment {
    std::map<std::string, std::string> tables;  // by code ("DE")
    std::shared_ptr<KVT::Platform::KVTPreferenceStore> prefs =
        std::make_shared<KVT::Platform::KVTPreferenceStore>();
    DeviceLanguage device = DeviceLanguage::English;
    std::optional<std::string> country = "US";
    bool withEnglish = true;
    bool gameRunning = true;
    std::function<void()> releaseUnusedAssets;
    Engine::Text::FontLibrary* fonts = nullptr;

    // Installs the environment; the service starts at its next use.
    void Install() {
        LocalizationEnvironment env;
        const auto real = LocalizationEnvironment::Default().readResource;
        env.readResource = [this, real](const std::string& path) -> std::optional<std::string> {
            const std::string code = path.substr(path.find('/') + 1);
            if (auto it = tables.find(code); it != tables.end()) return it->second;
            if (code == "EN" && withEnglish) return real(path);
            return std::nullopt;
        };
        env.preferences = prefs;
        env.deviceLanguage = [this] { return device; };
        env.deviceCountry = [this] { return country; };
        env.gameRunning = gameRunning;
        env.fonts = fonts;
        env.releaseUnusedAssets = [this] {
            if (releaseUnusedAssets) releaseUnusedAssets();
        };
        KVTLocalization::UseEnvironment(std::move(env));
    }
    ~LocEnvironment() { KVTLocalization::UseEnvironment(LocalizationEnvironment::Default()); }
};

}  // namespace LocTest
