// Where the person's saves go, and damaged files moved aside.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "app/play/RummyDataFolder.h"

namespace fs = std::filesystem;
using Rummy::App::MoveAside;
using Rummy::App::ResolveDataFolder;

namespace {

// Sets an environment variable for the scope, restoring the old value.
class EnvVar {
public:
    // The name pointer is kept without a copy, so it must outlive the object; the string literals
    // passed here do. The old value is copied, because a later setenv may invalidate what getenv
    // returned.
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        // A null value unsets the variable for the scope, which differs from setting it to an
        // empty string; the cases below use both.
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
    // Empty when the variable did not exist before, so the destructor unsets it instead of leaving
    // an empty value behind.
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
    // The option is taken as it is, without the rummy subfolder. A relative or empty XDG_DATA_HOME
    // counts as not set and falls through to the home folder, and with nothing set at all the
    // result is an empty path.
    for (const Case& c :
         {Case{"/d", "/x", "/h", "/d"}, Case{"", "/x", "/h", "/x/rummy"},
          Case{"", "relative", "/h", "/h/.local/share/rummy"},
          Case{"", "", "/h", "/h/.local/share/rummy"}, Case{"", nullptr, nullptr, ""}}) {
        // Made inside the loop, so one case's values are undone before the next case sets its own.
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
    // Both passes damage the same name. The first finds no file kept aside and becomes .damaged;
    // the second finds that name taken and becomes .damaged2, so "first" survives.
    for (const char* text : {"first", "second"}) {
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before it is moved.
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

namespace {

using Rummy::App::DataFolderLock;

std::string TextOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Puts an entry of the named kind at `name`; `outside` is a file beyond the
// folder a link may point at.
void PutEntry(const fs::path& name, const std::string& kind, const fs::path& outside) {
    if (kind == "regular") std::ofstream(name) << "old";
    if (kind == "folder") fs::create_directory(name);
    if (kind == "fifo") {
        ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);
    }
    if (kind == "link to a file") fs::create_symlink(outside, name);
    // The target is not created, so this link dangles.
    if (kind == "link to nothing") fs::create_symlink(name.string() + "-missing", name);
    if (kind == "link to /dev/null") fs::create_symlink("/dev/null", name);
    if (kind == "link to /dev/zero") fs::create_symlink("/dev/zero", name);
    if (kind == "link to /dev/urandom") fs::create_symlink("/dev/urandom", name);
    if (kind == "link to the folder") fs::create_symlink(name.parent_path(), name);
}

}  // namespace

// Whatever stands at the lock file's name, the lock is taken (a special entry
// kept aside, a regular lock file in its place, nothing written through a
// link), and a second taker is refused while the first holds it, also once
// the lock file is deleted or replaced under the holder.
TEST(DataFolder, TheLockHoldsWhateverStandsAtItsNameAndWhenItsFileIsReplaced) {
    const fs::path base = fs::temp_directory_path() / ("rummy-lock-" + std::to_string(::getpid()));
    // Built by adding to the folder's name, so it lies beside the folder and removing the folder
    // does not take it along.
    const fs::path outside = base.string() + "-outside.txt";
    for (const char* kind :
         {"none", "regular", "folder", "fifo", "link to a file", "link to nothing",
          "link to /dev/null", "link to /dev/zero", "link to /dev/urandom", "link to the folder"}) {
        SCOPED_TRACE(kind);
        fs::remove_all(base);
        fs::create_directories(base);
        std::ofstream(outside, std::ios::trunc) << "kept";
        const fs::path lockFile = base / Rummy::App::kDataFolderLockFile;
        PutEntry(lockFile, kind, outside);
        std::string why;
        // Held until the end of the loop body, so the attempts below meet a living holder and the
        // next kind starts with a free folder.
        const DataFolderLock held = DataFolderLock::Take(base, &why);
        EXPECT_EQ(held.outcome(), DataFolderLock::Outcome::Held) << why;
        // The status is read without following links, so a link left at the name fails here even
        // if it points at a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lockFile)));
        const bool special = std::string(kind) != "none" && std::string(kind) != "regular";
        // Also read without following, since a dangling link moved aside would otherwise count as
        // not there.
        EXPECT_EQ(fs::exists(fs::symlink_status(lockFile.string() + ".damaged")), special);
        EXPECT_EQ(TextOf(outside), "kept");
        EXPECT_EQ(DataFolderLock::Take(base, &why).outcome(),
                  DataFolderLock::Outcome::HeldByAnother);
        // A lock tied to the lock file alone would be granted again here, because the holder's
        // file is no longer the one at that name.
        for (const char* replaced : {"deleted", "replaced by a file", "replaced by a link"}) {
            SCOPED_TRACE(replaced);
            fs::remove_all(lockFile);
            if (std::string(replaced) == "replaced by a file") std::ofstream(lockFile) << "";
            if (std::string(replaced) == "replaced by a link")
                fs::create_symlink(outside, lockFile);
            EXPECT_EQ(DataFolderLock::Take(base, &why).outcome(),
                      DataFolderLock::Outcome::HeldByAnother);
        }
    }
    // Once the holder is gone the folder is free again.
    EXPECT_EQ(DataFolderLock::Take(base, nullptr).outcome(), DataFolderLock::Outcome::Held);
    fs::remove_all(base);
    fs::remove(outside);
}

TEST(DataFolder, NoLockAtAllIsUnavailableWithTheReason) {
    // A regular file stands where the folder should be, so no lock file can be opened below it.
    const fs::path notAFolder =
        fs::temp_directory_path() / ("rummy-lock-file-" + std::to_string(::getpid()));
    std::ofstream(notAFolder) << "a file, not a folder";
    std::string why;
    EXPECT_EQ(DataFolderLock::Take(notAFolder, &why).outcome(),
              DataFolderLock::Outcome::Unavailable);
    EXPECT_NE(why.find("cannot open"), std::string::npos) << why;
    fs::remove(notAFolder);
}
