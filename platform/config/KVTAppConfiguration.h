#pragma once
// The app's configuration: named text settings read from the configuration
// file at start-up (secrets among them, such as the save store's cipher key).
// Setting values are never logged.
//
// File form: one "name = value" per line; spaces around the name and the value
// are dropped; empty lines and lines starting with '#' are ignored.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace KVT::Platform {

class KVTAppConfiguration {
public:
    // The save store's 8-byte cipher key, as 16 hexadecimal digits.
    static constexpr std::string_view SAVE_STORE_CIPHER_KEY = "SaveStoreCipherKey";

    // Lines that are not settings are skipped with an engine error log that
    // gives their number, never their text.
    static KVTAppConfiguration FromText(std::string_view text);
    // None when the file cannot be read (logged).
    static std::optional<KVTAppConfiguration> LoadFromFile(const std::string& path);

    std::optional<std::string> GetString(std::string_view name) const;
    void SetString(std::string_view name, std::string_view value);

    // The configuration of the running app: empty until the host installs one.
    static const KVTAppConfiguration& Current();
    static void Install(KVTAppConfiguration configuration);

private:
    std::map<std::string, std::string, std::less<>> settings_;
};

}  // namespace KVT::Platform
