/*
 * Tests preference storage in layers: bounded file reads and atomic writes, the store that holds
 * typed values in memory until Save puts them on disk, and the process-wide preferences that hand
 * out whichever store is installed. File helpers report through a result with an error code, and a
 * store reports a failed write through Save. The fixture gives each test a fresh folder and
 * collects engine log lines, so tests can also check what is logged about damaged data.
 */
#include "platform/prefs/KVTPreferenceStore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/log/KVTEngineLog.h"
#include "platform/prefs/KVTEnginePreferences.h"
#include "platform/prefs/KVTFileIO.h"

using namespace KVT::Platform;
namespace fs = std::filesystem;

namespace {

class PrefsFiles : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/kvt_prefs_XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        folder = tmpl;
        SetEngineLogSink([this](std::string_view l) { logged.emplace_back(l); });
    }
    void TearDown() override {
        // The sink refers to `logged`, so it must be gone before the fixture is.
        SetEngineLogSink({});
        fs::remove_all(folder);
    }
    std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::string folder;
    std::vector<std::string> logged;
};

TEST_F(PrefsFiles, ValuesSurviveAFlushAndAReopen) {
    const std::string path = folder + "/prefs.txt";
    {
        // This store ends with the inner scope; the one opened afterwards knows only what reached
        // the file.
        KVTPreferenceStore s(path);
        s.SetString("plain", "abc");
        // The file separates fields with tabs and entries with newlines, so these characters
        // survive only if they are escaped, and the backslash with them.
        s.SetString("odd\tkey\n", "line1\nline2\t\\end\r");
        s.SetString("empty", "");
        // The smallest int, written as a subtraction because 2147483648 does not fit an int before
        // the minus sign is applied.
        s.SetInt("n", -2147483647 - 1);
        s.SetInt("gone", 1);
        s.DeleteKey("gone");
        EXPECT_FALSE(fs::exists(path));  // nothing is written before the flush
        ASSERT_TRUE(s.Save());
    }
    KVTPreferenceStore s(path);
    EXPECT_EQ(s.GetString("plain"), "abc");
    EXPECT_EQ(s.GetString("odd\tkey\n"), "line1\nline2\t\\end\r");
    EXPECT_TRUE(s.HasKey("empty"));
    // An empty value is still a value, so the default is not used.
    EXPECT_EQ(s.GetString("empty", "d"), "");
    EXPECT_EQ(s.GetInt("n"), -2147483647 - 1);
    EXPECT_FALSE(s.HasKey("gone"));
    // A value of the other type reads as the default.
    EXPECT_EQ(s.GetInt("plain", 5), 5);
    EXPECT_EQ(s.GetString("n", "d"), "d");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // Only the owner may read or write the file.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_TRUE(logged.empty());
}

TEST_F(PrefsFiles, DamagedLinesAreSkippedWithoutLoggingTheirText) {
    const std::string path = folder + "/prefs.txt";
    // Lines hold a type letter, a key and a value. Of these five, the second has no such fields,
    // the third has a number that does not parse and the fourth has an unknown escape, which
    // leaves `good` and `ok`.
    std::ofstream(path) << "s\tgood\tvalue\n"
                        << "garbage secret-text\n"
                        << "i\tnum\tnot-a-number\n"
                        << "s\tbad\\escape\tx\\q\n"
                        << "i\tok\t42\n";
    KVTPreferenceStore s(path);
    EXPECT_EQ(s.GetString("good"), "value");
    EXPECT_EQ(s.GetInt("ok"), 42);
    EXPECT_FALSE(s.HasKey("num"));
    EXPECT_FALSE(s.HasKey("bad\\escape"));
    // The three damaged lines share a single message that gives their count.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("skipped 3 damaged line(s)"), std::string::npos);
    EXPECT_EQ(logged[0].find("secret"), std::string::npos);
}

TEST_F(PrefsFiles, AFailedWriteLeavesTheOldFileWhole) {
    const std::string path = folder + "/data.txt";
    ASSERT_TRUE(WriteFileAtomically(path, "old content").ok());
    EXPECT_EQ(Read(path), "old content");
    ASSERT_TRUE(WriteFileAtomically(path, "new").ok());
    EXPECT_EQ(Read(path), "new");
    EXPECT_FALSE(fs::exists(TemporaryPathFor(path)));

    // The temporary name taken by a folder: the folder is kept aside and the
    // write goes on.
    fs::create_directory(TemporaryPathFor(path));
    // A file inside shows that the folder is moved away with its contents and not emptied.
    std::ofstream(TemporaryPathFor(path) + "/kept.txt") << "kept";
    ASSERT_TRUE(WriteFileAtomically(path, "newer").ok());
    EXPECT_EQ(Read(path), "newer");
    EXPECT_EQ(Read(TemporaryPathFor(path) + ".damaged/kept.txt"), "kept");

    // No descriptor left to open the temporary file: the write fails and the
    // file stays whole.
    struct rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
    struct rlimit low = before;
    // A low limit means that few descriptors have to be opened to use them all up.
    low.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<int> held;
    // Opens until the system refuses, so the write below cannot get a descriptor.
    for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;) held.push_back(fd);
    KVTFileResult r = WriteFileAtomically(path, "newest");
    // Descriptors and limit are given back before the checks, because Read has to open the file.
    for (int fd : held) ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &before);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(Read(path), "newer");

    struct Case {
        std::string path;
        KVTFileError write, read;
    } cases[] = {
        {folder + "/missing/x.txt", KVTFileError::DirectoryNotFound,
         KVTFileError::DirectoryNotFound},
        {folder + "/absent.txt", KVTFileError::None, KVTFileError::NotFound},
    };
    for (const auto& c : cases) {
        std::string out = "untouched";
        // The read comes before the write on purpose: writing creates `absent.txt`, after which it
        // would no longer be NotFound.
        EXPECT_EQ(ReadWholeFile(c.path, out).error, c.read) << c.path;
        EXPECT_EQ(out, "untouched");
        EXPECT_EQ(WriteFileAtomically(c.path, "x").error, c.write) << c.path;
    }
    // An unwritable store reports its failed flush.
    KVTPreferenceStore s(folder + "/missing/prefs.txt");
    s.SetInt("a", 1);
    EXPECT_FALSE(s.Save());
    // A failed Save does not lose the value held in memory.
    EXPECT_EQ(s.GetInt("a"), 1);
}

// Every read is bounded: a file over the reader's cap, or one that never ends,
// is refused and `out` kept; a folder in the file's place is a read failure; a
// pipe nobody writes reads as empty instead of waiting.
TEST_F(PrefsFiles, AReadTakesAtMostItsBound) {
    // One file sits exactly on the cap of 100 bytes and the other is one byte over it.
    const std::string exact = folder + "/exact.txt", over = folder + "/over.txt";
    ASSERT_TRUE(WriteFileAtomically(exact, std::string(100, 'x')).ok());
    ASSERT_TRUE(WriteFileAtomically(over, std::string(101, 'x')).ok());
    const std::string pipe = folder + "/pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directory(folder + "/dir");
    // An endless file has no useful size to ask for beforehand, so the cap has to hold while bytes
    // are being read.
    fs::create_symlink("/dev/zero", folder + "/zero");
    struct Case {
        std::string path;
        KVTFileError error;
        std::size_t size;
    } cases[] = {
        {exact, KVTFileError::None, 100},
        {over, KVTFileError::TooLarge, 0},
        {folder + "/zero", KVTFileError::TooLarge, 0},
        {folder + "/dir", KVTFileError::ReadFailed, 0},
        {pipe, KVTFileError::None, 0},
    };
    for (const auto& c : cases) {
        std::string out = "untouched";
        const KVTFileResult r = ReadWholeFile(c.path, out, 100);
        EXPECT_EQ(r.error, c.error) << c.path;
        // A successful read replaces `out`, even with nothing for the pipe, while a refused one
        // leaves the nine characters of "untouched".
        EXPECT_EQ(out.size(), r.ok() ? c.size : std::string("untouched").size()) << c.path;
        EXPECT_FALSE(r.Describe().empty());
    }
    // The default bound is the save store's: an endless file stops there.
    std::string out;
    EXPECT_EQ(ReadWholeFile(folder + "/zero", out).error, KVTFileError::TooLarge);
    EXPECT_TRUE(out.empty());
    // A file moved aside keeps its bytes under a numbered name when taken.
    EXPECT_EQ(MoveFileAside(exact), exact + ".damaged");
    ASSERT_TRUE(WriteFileAtomically(exact, "again").ok());
    // The name ending in ".damaged" is taken by the first move, so the second gets a number and
    // overwrites nothing.
    EXPECT_EQ(MoveFileAside(exact), exact + ".damaged2");
    EXPECT_EQ(Read(exact + ".damaged2"), "again");
    // Moving a file that is not there gives no name.
    EXPECT_FALSE(MoveFileAside(folder + "/absent.txt"));
}

TEST_F(PrefsFiles, TheEnginePreferencesStandInUntilAStoreIsInstalled) {
    KVTEnginePreferences::Get().SetInt("x", 1);
    auto mine = std::make_shared<KVTPreferenceStore>();
    auto previous = KVTEnginePreferences::Install(mine);
    EXPECT_EQ(previous->GetInt("x"), 1);
    EXPECT_EQ(&KVTEnginePreferences::Get(), mine.get());
    // After null is installed Get still answers, and the `x` set at the start does not come back.
    KVTEnginePreferences::Install(nullptr);
    EXPECT_FALSE(KVTEnginePreferences::Get().HasKey("x"));
}

}  // namespace
