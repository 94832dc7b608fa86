// The files the configuration names are names inside the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/config/AppSettingsFile.h"
#include "platform/log/KVTEngineLog.h"

namespace fs = std::filesystem;
using Rummy::App::SettingsFileInFolder;

// Runs a table of configured values through SettingsFileInFolder and checks, for each, the
// returned path and the warning text it gave. A value that stays below the folder comes back
// joined to it as written, so "./device.json" keeps its dot. An absolute path, one that climbs
// with "..", or one that names no file, such as "." or "sub/", gives nullopt and a line quoting
// the value.
TEST(AppSettingsFile, NamesInsideTheFolderAreTakenAndOthersRefusedWithALine) {
    struct Case {
        const char* value;
        const char* expected;  // null: refused
    };
    for (const Case& c : {Case{"remote-config.json", "/data/rummy/remote-config.json"},
                          Case{"settings/device.json", "/data/rummy/settings/device.json"},
                          Case{"./device.json", "/data/rummy/./device.json"},
                          Case{"../../../../etc/passwd", nullptr}, Case{"/etc/hostname", nullptr},
                          Case{"/proc/self/environ", nullptr}, Case{"a/../../b.json", nullptr},
                          Case{"sub/..", nullptr}, Case{".", nullptr}, Case{"sub/", nullptr}}) {
        SCOPED_TRACE(c.value);
        std::string warned;
        const auto previous = KVT::Platform::SetEngineWarningSink(
            [&warned](std::string_view line) { warned += std::string(line) + "\n"; });
        const auto file = SettingsFileInFolder("/data/rummy", "RemoteConfigFile", c.value);
        // The earlier sink goes back within the same pass, because the lambda refers to this
        // pass's warned string, which is gone when the pass ends.
        KVT::Platform::SetEngineWarningSink(previous);
        if (c.expected) {
            EXPECT_EQ(file, std::optional<fs::path>(c.expected));
            EXPECT_EQ(warned.find("RemoteConfigFile"), std::string::npos) << warned;
        } else {
            EXPECT_EQ(file, std::nullopt);
            EXPECT_NE(warned.find("The configuration's RemoteConfigFile names \"" +
                                  std::string(c.value) + "\""),
                      std::string::npos)
                << warned;
        }
    }
    // An empty value gives no file either; no sink is set here, so only the result is checked.
    EXPECT_EQ(SettingsFileInFolder("/data/rummy", "RemoteConfigFile", ""), std::nullopt);
}
