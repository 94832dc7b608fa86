// Where the person's saves go, and damaged files moved aside.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

#include "app/play/RummyDataFolder.h"

namespace fs = std::filesystem;
using Rummy::App::MoveAside;
using Rummy::App::ResolveDataFolder;

namespace {

// Sets an environment variable for the scope, restoring the old value.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvVar() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(DataFolder, TheOptionThenXdgDataHomeThenTheHomeFolder) {
    struct Case {
        const char* option;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    for (const Case& c :
         {Case{"/d", "/x", "/h", "/d"}, Case{"", "/x", "/h", "/x/rummy"},
          Case{"", "relative", "/h", "/h/.local/share/rummy"},
          Case{"", "", "/h", "/h/.local/share/rummy"}, Case{"", nullptr, nullptr, ""}}) {
        EnvVar xdg("XDG_DATA_HOME", c.xdg);
        EnvVar home("HOME", c.home);
        EXPECT_EQ(ResolveDataFolder(c.option), fs::path(c.expected)) << c.option << c.xdg;
    }
}

TEST(DataFolder, DamagedFilesAreRenamedAsideAndNeverOverwritten) {
    const fs::path folder =
        fs::temp_directory_path() / ("rummy-aside-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / "KVTPlayerPrefsA.txt";
    for (const char* text : {"first", "second"}) {
        std::ofstream(file) << text;
        const auto moved = MoveAside({file});
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_FALSE(fs::exists(file));
    }
    std::ifstream first(folder / "KVTPlayerPrefsA.txt.damaged"),
        second(folder / "KVTPlayerPrefsA.txt.damaged2");
    std::string a, b;
    first >> a;
    second >> b;
    EXPECT_EQ(a, "first");
    EXPECT_EQ(b, "second");
    fs::remove_all(folder);
}
