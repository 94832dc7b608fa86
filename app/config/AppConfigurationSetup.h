#pragma once
// Finds or creates the app's configuration in the files folder. The save
// store's cipher key lives only there: on the first start (no configuration
// and no save) a random key is written beside the saves, owner-only. A
// missing or damaged configuration beside existing saves never gets a new
// key, since every kept save would become unreadable: the saves are left as
// they are and nothing is saved this run.
#include <filesystem>
#include <string>

namespace Rummy::App {

struct AppConfigurationSetup {
    enum class Outcome { Loaded, Created, KeptSavesWithoutKey, Failed };
    Outcome outcome = Outcome::Failed;
    // What to tell the person when the outcome is not Loaded or Created.
    std::string message;
};

inline constexpr const char* kAppConfigurationFile = "app-configuration.txt";

// template: the shipped settings file (no secrets), copied into a new
// configuration ahead of its key. Installs the configuration it finds or makes.
AppConfigurationSetup SetUpAppConfiguration(const std::filesystem::path& filesFolder,
                                            const std::filesystem::path& templateFile);

// A new save store key: sixteen hexadecimal digits from the system's random source.
std::string NewCipherKey();

}  // namespace Rummy::App
