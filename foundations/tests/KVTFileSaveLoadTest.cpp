// The save and load chain: alternating files, the engine-preference
// fallback, failure reports, the newest complete copy, and crash safety.
#include "foundations/storage/KVTFileSaveLoad.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "foundations/storage/KVTPlayerPrefs.h"
#include "foundations/storage/KVTPlayerPrefsSaveLoad.h"
#include "foundations/tests/StorageTestSupport.h"
#include "platform/crypto/KVTCrypto.h"

using KVT::Common::KVTFileSaveLoad;
using KVT::Common::KVTPlayerPrefs;
using KVT::Common::KVTPlayerPrefsSaveLoad;

namespace fs = std::filesystem;

namespace {

// An engine preference store whose flush can be made to fail.
class FlakyPreferenceStore : public KVT::Platform::KVTPreferenceStore {
public:
    using KVTPreferenceStore::KVTPreferenceStore;
    bool Save() override { return !failSaves && KVTPreferenceStore::Save(); }
    bool failSaves = false;
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteFile(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

class FileSaveLoad : public StorageTest::StorageEnvironment {
protected:
    // A save as the callers that need its outcome make it: handed to the
    // writer, then waited for.
    static bool Save(KVTPlayerPrefs& s) { return s.SavePrefs() && s.WaitForSaves(); }

    std::string PathA() const { return folder + "/KVTPlayerPrefsA.txt"; }
    std::string PathB() const { return folder + "/KVTPlayerPrefsB.txt"; }

    // Fills the store with a recognisable version of the player's data.
    static void FillVersion(KVTPlayerPrefs& s, int version, int entries = 20) {
        s.SetInt("version", version);
        s.SetString("token", "s3cretValue");
        for (int i = 0; i < entries; ++i) {
            s.SetString("item." + std::to_string(i),
                        "v" + std::to_string(version) + "-" + std::to_string(i));
        }
    }
    // Saves a new version through a store as the game manager does.
    bool SaveVersion(int version, int entries = 20) {
        KVTPlayerPrefs s(folder);
        s.DeleteAll();
        FillVersion(s, version, entries);
        return Save(s);
    }
    // The version a fresh start loads, checking that every entry of it came back.
    int LoadedVersion(int entries = 20) {
        KVTPlayerPrefs s(folder);
        s.LoadPrefs();
        int version = s.GetInt("version", 0);
        if (version == 0) return 0;
        EXPECT_EQ(s.GetString("token", ""), "s3cretValue");
        for (int i = 0; i < entries; ++i) {
            EXPECT_EQ(s.GetString("item." + std::to_string(i), ""),
                      "v" + std::to_string(version) + "-" + std::to_string(i));
        }
        return version;
    }
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(folder)) {
            if (e.is_regular_file()) files[e.path().string()] = ReadFile(e.path().string());
        }
        return files;
    }
    void Restore(const std::map<std::string, std::string>& files) {
        for (const auto& e : fs::directory_iterator(folder)) fs::remove_all(e.path());
        for (const auto& [path, content] : files) WriteFile(path, content);
        ReopenEnginePrefs();
    }
};

TEST_F(FileSaveLoad, AFreshInstallLoadsEmptyQuietlyAndSavesAlternateBetweenTheFiles) {
    KVTPlayerPrefs store(folder);
    store.LoadPrefs();
    EXPECT_EQ(store.GetDictionary().Size(), 0u);
    EXPECT_TRUE(FailureTypes().empty());
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(KVTPlayerPrefs::DoesPlayerPrefsDataExist(folder));

    for (const auto& expected : {PathA(), PathB(), PathA()}) {
        store.SetInt("n", store.GetInt("n", 0) + 1);
        ASSERT_TRUE(Save(store));
        EXPECT_FALSE(store.dictionaryChanged());
        EXPECT_EQ(EnginePrefs().GetString("KVT_LastSaveFile"), expected);
        EXPECT_EQ(EnginePrefs().GetString("KVT_LastSaveMethod"), "FileSave");
        KVTPlayerPrefs written;
        ASSERT_TRUE(written.DecryptAndDeserialize(ReadFile(expected)));
        EXPECT_EQ(written.GetInt("n", 0), store.GetInt("n", 0));
        EXPECT_FALSE(fs::exists(expected + ".tmp"));
    }
    EXPECT_TRUE(KVTPlayerPrefs::DoesPlayerPrefsDataExist(folder));
    // A save without changes writes nothing.
    const std::string before = ReadFile(PathA());
    fs::remove(PathB());
    EXPECT_TRUE(Save(store));
    EXPECT_FALSE(fs::exists(PathB()));
    EXPECT_EQ(ReadFile(PathA()), before);
    EXPECT_TRUE(FailureTypes().empty());
}

TEST_F(FileSaveLoad, ADamagedLastFileFallsBackToItsTwinAndTheNextSaveIsComplete) {
    KVTPlayerPrefs partial;
    partial.SetInt("version", 9);
    const std::string partialText =
        partial.Serialize() + " ; item.0 : v9-0 ; item.1 : x : System.String";
    struct Case {
        const char* name;
        std::string content;
        std::vector<std::string> reports;
    } cases[] = {
        {"empty", "", {"FileDecryptionFail"}},
        {"not Base64", "###", {"FileDecryptionFail"}},
        {"bad cipher", KVT::Platform::Base64Encode("0123456789abcde"), {"FileDecryptionException"}},
        {"pieces without three parts",
         KVTPlayerPrefs::Encrypt(KVTPlayerPrefs::WithDigest(partialText)),
         {"DeserializeFail", "FileDecryptionFail"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& e : fs::directory_iterator(folder)) fs::remove_all(e.path());
        ReopenEnginePrefs();
        ASSERT_TRUE(SaveVersion(1));  // A
        ASSERT_TRUE(SaveVersion(2));  // B, recorded as the last
        WriteFile(PathB(), c.content);
        ClearRecords();

        KVTPlayerPrefs store(folder);
        store.LoadPrefs();
        EXPECT_EQ(store.GetInt("version", 0), 1);
        std::vector<std::string> expected = c.reports;
        expected.push_back("FileFoundInAltLocation");
        EXPECT_EQ(FailureTypes(), expected);
        EXPECT_EQ(store.GetString("KVT_LastSaveFile", ""), PathA());
        EXPECT_TRUE(store.dictionaryChanged());

        // The next save writes the complete data it loaded, never a damaged
        // copy, and into the damaged file's place: the good file stays.
        const std::string goodFile = ReadFile(PathA());
        ASSERT_TRUE(Save(store));
        EXPECT_EQ(ReadFile(PathA()), goodFile);
        EXPECT_EQ(EnginePrefs().GetString("KVT_LastSaveFile"), PathB());
        EXPECT_EQ(LoadedVersion(), 1);
        EXPECT_EQ(AllLoggedText().find("s3cretValue"), std::string::npos);
        EXPECT_EQ(AllLoggedText().find(StorageTest::kTestKeyHex), std::string::npos);
        if (c.content.size() > 4) {
            EXPECT_EQ(AllLoggedText().find(c.content), std::string::npos);
        }
    }
}

// Damage that still decrypts and parses (a cipher block that decrypts to other
// text) is found by the digest: no flip gives a store that differs from one of
// the two saves.
TEST_F(FileSaveLoad, EverySingleBitFlipOfTheNewestFileFallsBackOrLoadsTheSameData) {
    ASSERT_TRUE(SaveVersion(1, 6));  // A
    ASSERT_TRUE(SaveVersion(2, 6));  // B, the newest
    const std::string prefsPath = folder + "/engine_prefs.txt";
    const std::string prefsText = ReadFile(prefsPath);
    const std::string newest = ReadFile(PathB());
    auto loadedText = [&] {
        WriteFile(prefsPath, prefsText);
        ReopenEnginePrefs();
        KVTPlayerPrefs s(folder);
        s.LoadPrefs();
        s.DeleteKey("KVT_LastSaveFile");
        ClearRecords();
        return s.Serialize();
    };
    const std::string second = loadedText();
    WriteFile(PathB(), "");
    const std::string first = loadedText();
    ASSERT_NE(first, second);
    ASSERT_NE(first.find("v1-5"), std::string::npos);

    int fellBack = 0;
    for (std::size_t bit = 0; bit < newest.size() * 8; ++bit) {
        std::string damaged = newest;
        damaged[bit / 8] = static_cast<char>(damaged[bit / 8] ^ (1 << (bit % 8)));
        WriteFile(PathB(), damaged);
        const std::string loaded = loadedText();
        if (loaded == first) {
            ++fellBack;
        } else {
            ASSERT_EQ(loaded, second) << "bit " << bit;
        }
    }
    EXPECT_GT(fellBack, 0);
}

TEST_F(FileSaveLoad, ADigestThatDoesNotMatchIsDamageAndAStoreWithoutOneStillLoads) {
    KVTPlayerPrefs s;
    s.SetInt("version", 4);
    s.SetString("name", "x");
    const std::string withDigest = KVTPlayerPrefs::WithDigest(s.Serialize());
    ASSERT_EQ(withDigest.rfind("KVT_SaveDigest : ", 0), 0u);

    struct Case {
        const char* name;
        std::string text;
        bool reads;
    } cases[] = {
        {"with its digest", withDigest, true},
        {"without a digest", s.Serialize(), true},
        {"a value changed", withDigest.substr(0, withDigest.size() - 20) + "y : System.String",
         false},
        {"a key renamed", std::string(withDigest).replace(withDigest.find("version"), 7, "VERSION"),
         false},
        {"the digest's tag changed",
         std::string(withDigest).replace(withDigest.find("System.String"), 6, "Sistem"), false},
    };
    for (const auto& c : cases) {
        KVTPlayerPrefs back;
        EXPECT_EQ(back.DecryptAndDeserialize(KVTPlayerPrefs::Encrypt(c.text)), c.reads) << c.name;
        EXPECT_EQ(back.GetInt("version", 0), c.reads ? 4 : 0) << c.name;
        // The digest is not an entry of the store.
        EXPECT_FALSE(back.HasKey("KVT_SaveDigest")) << c.name;
    }
}

// A save of a version before the digest loads once and is written back with
// its digest; from then on a save there without one is damaged, and its twin
// is read instead.
TEST_F(FileSaveLoad, ASaveWithoutADigestIsDamagedOnceTheFolderSavesCarryOne) {
    KVTPlayerPrefs older;
    FillVersion(older, 5);
    WriteFile(PathA(), KVTPlayerPrefs::Encrypt(older.Serialize()));
    ReopenEnginePrefs();
    {
        KVTPlayerPrefs store(folder);
        store.LoadPrefs();
        EXPECT_EQ(store.GetInt("version", 0), 5);
        EXPECT_TRUE(FailureTypes().empty());
        EXPECT_TRUE(store.dictionaryChanged());
        // Written back with the digest into both files.
        ASSERT_TRUE(Save(store));
        store.SetInt("later", 1);
        ASSERT_TRUE(Save(store));
    }
    EXPECT_EQ(EnginePrefs().GetInt(std::string(KVTPlayerPrefs::SAVES_CARRY_DIGEST_KEY), 0), 1);
    for (const std::string& file : {PathA(), PathB()}) {
        KVTPlayerPrefs check;
        ASSERT_TRUE(check.DecryptAndDeserialize(ReadFile(file))) << file;
        const auto text = KVTPlayerPrefs::Decrypt(ReadFile(file));
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(text->rfind("KVT_SaveDigest : ", 0), 0u) << file;
    }

    // A save made without its digest (re-encrypted by a tool) in place of
    // the newest: refused as damaged, the twin loads.
    const std::string newest = EnginePrefs().GetString("KVT_LastSaveFile");
    KVTPlayerPrefs edited;
    FillVersion(edited, 7);
    WriteFile(newest, KVTPlayerPrefs::Encrypt(edited.Serialize()));
    ReopenEnginePrefs();
    ClearRecords();
    EXPECT_EQ(LoadedVersion(), 5);
    EXPECT_EQ(FailureTypes(),
              (std::vector<std::string>{"FileDecryptionFail", "FileFoundInAltLocation"}));
    EXPECT_NE(AllLoggedText().find("no integrity digest"), std::string::npos) << AllLoggedText();
}

TEST_F(FileSaveLoad, ADefaultFolderOtherThanThePersistentOneGetsTheSameFiles) {
    const std::string d = folder + "/default", p = folder + "/persistent";
    fs::create_directory(d);
    fs::create_directory(p);
    KVT::Platform::KVTAppFolders::SetPersistentDataPath(p);
    KVTPlayerPrefs store(d);
    FillVersion(store, 1);
    ASSERT_TRUE(Save(store));
    EXPECT_EQ(ReadFile(d + "/KVTPlayerPrefsA.txt"), ReadFile(p + "/KVTPlayerPrefsA.txt"));
    EXPECT_FALSE(ReadFile(d + "/KVTPlayerPrefsA.txt").empty());
    EXPECT_EQ(EnginePrefs().GetString("KVT_LastSaveFile"), d + "/KVTPlayerPrefsA.txt");

    // With the default folder gone, the persistent copy is found and reported.
    fs::remove_all(d);
    KVTPlayerPrefs back(d);
    back.LoadPrefs();
    EXPECT_EQ(back.GetInt("version", 0), 1);
    EXPECT_EQ(FailureTypes(), std::vector<std::string>{"FileFoundInAltLocation"});
}

// A data folder named relative to the working folder: the record of the last
// save still names the file in full, and a later start from there follows it.
TEST_F(FileSaveLoad, TheRecordNamesTheFullPathOfARelativeFolder) {
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    fs::create_directory("relative");
    {
        KVTPlayerPrefs store(std::string("relative"));
        FillVersion(store, 1);
        ASSERT_TRUE(Save(store));
        FillVersion(store, 2);
        ASSERT_TRUE(Save(store));
    }
    const std::string record = EnginePrefs().GetString("KVT_LastSaveFile");
    KVTPlayerPrefs back(std::string("relative"));
    back.LoadPrefs();
    fs::current_path(before);
    EXPECT_EQ(record, folder + "/relative/KVTPlayerPrefsB.txt");
    EXPECT_EQ(back.GetInt("version", 0), 2);
    EXPECT_EQ(back.GetString("KVT_LastSaveFile", ""), folder + "/relative/KVTPlayerPrefsB.txt");
}

TEST_F(FileSaveLoad, WhenNoFileCanBeWrittenTheEnginePreferencesHoldTheSaveAndAreReadFirst) {
    const std::string missing = folder + "/missing";
    KVT::Platform::KVTAppFolders::SetPersistentDataPath(missing);
    KVTPlayerPrefs store(missing);
    FillVersion(store, 1);
    ASSERT_TRUE(Save(store));
    EXPECT_EQ(FailureTypes(), std::vector<std::string>(2, "FileSaveDirectoryNotFoundException"));
    EXPECT_EQ(EnginePrefs().GetString("PlayerPrefsStorage"), store.SerializeAndEncrypt());
    EXPECT_EQ(EnginePrefs().GetString("KVT_LastSaveMethod"),
              KVTPlayerPrefsSaveLoad::PLAYER_PREFS_METHOD_VALUE);
    EXPECT_TRUE(KVTPlayerPrefs::DoesPlayerPrefsDataExist(missing));

    ReopenEnginePrefs();
    ClearRecords();
    KVTPlayerPrefs back(missing);
    back.LoadPrefs();
    EXPECT_EQ(back.GetInt("version", 0), 1);
    EXPECT_TRUE(FailureTypes().empty());
}

TEST_F(FileSaveLoad, WhenEveryPlaceFailsTheSaveReportsFailureAndStaysPending) {
    auto prefs = std::make_shared<FlakyPreferenceStore>(folder + "/engine_prefs.txt");
    prefs->failSaves = true;
    KVT::Platform::KVTEnginePreferences::Install(prefs);
    const std::string missing = folder + "/missing";
    KVT::Platform::KVTAppFolders::SetPersistentDataPath(missing);
    // With no analytics manager the reports still reach the crash reporter.
    KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr);

    KVTPlayerPrefs store(missing);
    FillVersion(store, 1);
    EXPECT_FALSE(Save(store));
    EXPECT_TRUE(store.dictionaryChanged());
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(AllLoggedText().find("All attempts to save has failed!"), std::string::npos);
    EXPECT_NE(AllLoggedText().find("PlayerPrefsSaveException"), std::string::npos);
    EXPECT_TRUE(analytics->events.empty());

    // Once a place works again, the pending change is written.
    fs::create_directory(missing);
    prefs->failSaves = false;
    EXPECT_TRUE(Save(store));
    EXPECT_FALSE(store.dictionaryChanged());
    EXPECT_TRUE(fs::exists(missing + "/KVTPlayerPrefsA.txt"));
}

TEST_F(FileSaveLoad, SavingAnEmptyStoreDeletesTheFilesFirst) {
    ASSERT_TRUE(SaveVersion(1));
    ASSERT_TRUE(SaveVersion(2));
    KVTPlayerPrefs store(folder);
    store.LoadPrefs();
    store.DeleteAll();
    ASSERT_TRUE(Save(store));
    EXPECT_EQ(ReadFile(PathA()), "");
    EXPECT_FALSE(fs::exists(PathB()));
    EXPECT_EQ(EnginePrefs().GetString("KVT_LastSaveFile"), PathA());

    ClearRecords();
    KVTPlayerPrefs back(folder);
    back.LoadPrefs();
    EXPECT_EQ(back.GetDictionary().Size(), 0u);
    EXPECT_EQ(FailureTypes(),
              (std::vector<std::string>{"FileDecryptionFail", "SavedFileNotFound"}));
}

TEST_F(FileSaveLoad, TheSearchListPutsTheRecordFirstAndNamesEveryPathOnce) {
    const std::string other = folder + "/other/";
    const std::string alt = "/data/user/0/com.example.storagetest/files/";
    struct Case {
        const char* record;  // null: nothing recorded
        std::vector<std::string> paths;
    } cases[] = {
        {nullptr, {PathA(), PathB(), alt + "KVTPlayerPrefsA.txt", alt + "KVTPlayerPrefsB.txt"}},
        {"B", {PathB(), PathA(), alt + "KVTPlayerPrefsA.txt", alt + "KVTPlayerPrefsB.txt"}},
        // A record of another folder (a data folder copied from there), a
        // bare name and a path that is not a save file are not followed.
        {"other", {PathA(), PathB(), alt + "KVTPlayerPrefsA.txt", alt + "KVTPlayerPrefsB.txt"}},
        {"KVTPlayerPrefsB.txt",
         {PathA(), PathB(), alt + "KVTPlayerPrefsA.txt", alt + "KVTPlayerPrefsB.txt"}},
        {"/etc/hostname",
         {PathA(), PathB(), alt + "KVTPlayerPrefsA.txt", alt + "KVTPlayerPrefsB.txt"}},
    };
    for (const auto& c : cases) {
        EnginePrefs().DeleteAll();
        std::string record = !c.record                          ? ""
                             : std::string(c.record) == "B"     ? PathB()
                             : std::string(c.record) == "other" ? other + "KVTPlayerPrefsB.txt"
                                                                : c.record;
        if (c.record) EnginePrefs().SetString("KVT_LastSaveFile", record);
        EXPECT_EQ(KVTFileSaveLoad::GetPossibleFilePaths(std::string_view(folder), true), c.paths)
            << (c.record ? c.record : "none");
    }
    EXPECT_EQ(KVTFileSaveLoad::GetAlternateFilePath("/x/KVTPlayerPrefsA.txt"),
              "/x/KVTPlayerPrefsB.txt");
    EXPECT_EQ(KVTFileSaveLoad::GetAlternateFilePath("/x/other.txt"), "/x/KVTPlayerPrefsA.txt");
}

TEST_F(FileSaveLoad, ACopiedDataFolderLoadsAndWritesOnlyItsOwnSaves) {
    ASSERT_TRUE(SaveVersion(1));  // A
    ASSERT_TRUE(SaveVersion(2));  // B, recorded with this folder's path
    const std::string copy = folder + "/copy";
    fs::create_directory(copy);
    for (const char* name : {"KVTPlayerPrefsA.txt", "KVTPlayerPrefsB.txt", "engine_prefs.txt"})
        fs::copy_file(folder + "/" + name, copy + "/" + name);
    ASSERT_TRUE(SaveVersion(3));  // the original goes on: A
    const auto original = Snapshot();

    // The copy starts in its own folder with its own (copied) preferences.
    KVT::Platform::KVTAppFolders::SetPersistentDataPath(copy);
    KVT::Platform::KVTEnginePreferences::Install(
        std::make_shared<KVT::Platform::KVTPreferenceStore>(copy + "/engine_prefs.txt"));
    ClearRecords();
    KVTPlayerPrefs store(copy);
    store.LoadPrefs();
    EXPECT_EQ(store.GetInt("version", 0), 2);
    EXPECT_EQ(store.GetString("KVT_LastSaveFile", ""), copy + "/KVTPlayerPrefsB.txt");
    EXPECT_NE(AllLoggedText().find("[" + folder +
                                   "/KVTPlayerPrefsB.txt] is not a save file of "
                                   "this data folder; it is ignored"),
              std::string::npos)
        << AllLoggedText();
    store.SetInt("version", 4);
    ASSERT_TRUE(Save(store));
    EXPECT_EQ(EnginePrefs().GetString("KVT_LastSaveFile"), copy + "/KVTPlayerPrefsA.txt");
    KVTPlayerPrefs again(copy);
    again.LoadPrefs();
    EXPECT_EQ(again.GetInt("version", 0), 4);
    // The original's files are as it left them.
    for (const auto& [path, content] : original) EXPECT_EQ(ReadFile(path), content) << path;
}

// Without a record that can be followed (none, or one of another folder) the
// twins are judged by their contents: a damaged twin is still reported, and
// the next save goes into its place, never over the good one.
TEST_F(FileSaveLoad, WithoutAUsableRecordADamagedTwinIsReportedAndTheGoodOneKept) {
    for (const char* record : {"none", "another folder"}) {
        for (const char* damage : {"", "###"}) {
            SCOPED_TRACE(std::string(record) + ", damage \"" + damage + "\"");
            for (const auto& e : fs::directory_iterator(folder)) fs::remove_all(e.path());
            ReopenEnginePrefs();
            ASSERT_TRUE(SaveVersion(1));  // A
            ASSERT_TRUE(SaveVersion(2));  // B, the newest, then damaged
            WriteFile(PathB(), damage);
            if (std::string(record) == "none")
                EnginePrefs().DeleteKey("KVT_LastSaveFile");
            else
                EnginePrefs().SetString("KVT_LastSaveFile", "/elsewhere/KVTPlayerPrefsA.txt");
            ASSERT_TRUE(EnginePrefs().Save());
            ReopenEnginePrefs();
            ClearRecords();

            KVTPlayerPrefs store(folder);
            store.LoadPrefs();
            EXPECT_EQ(store.GetInt("version", 0), 1);
            EXPECT_EQ(FailureTypes(), std::vector<std::string>{"FileDecryptionFail"});
            const std::string good = ReadFile(PathA());
            store.SetInt("later", 1);
            ASSERT_TRUE(Save(store));
            EXPECT_EQ(ReadFile(PathA()), good);
            EXPECT_EQ(EnginePrefs().GetString("KVT_LastSaveFile"), PathB());
            KVTPlayerPrefs again(folder);
            again.LoadPrefs();
            EXPECT_EQ(again.GetInt("later", 0), 1);
        }
    }
}

TEST_F(FileSaveLoad, TheNewestCompleteCopyWinsOverAStaleRecord) {
    // A save reached its file but the app ended before the record was flushed.
    ASSERT_TRUE(SaveVersion(1));  // A
    const std::string prefsAfterFirst = ReadFile(folder + "/engine_prefs.txt");
    ASSERT_TRUE(SaveVersion(2));  // B
    WriteFile(folder + "/engine_prefs.txt", prefsAfterFirst);
    ReopenEnginePrefs();
    EXPECT_EQ(LoadedVersion(), 2);

    // A fallback copy in the engine preferences, then a newer file save whose
    // record of the method was lost: the file is newer.
    for (const auto& e : fs::directory_iterator(folder)) fs::remove_all(e.path());
    ReopenEnginePrefs();
    const std::string missing = folder + "/missing";
    KVT::Platform::KVTAppFolders::SetPersistentDataPath(missing);
    {
        KVTPlayerPrefs s(missing);
        FillVersion(s, 1);
        ASSERT_TRUE(Save(s));  // into the engine preferences only
    }
    const std::string prefsWithFallback = ReadFile(folder + "/engine_prefs.txt");
    fs::create_directory(missing);
    {
        KVTPlayerPrefs s(missing);
        s.LoadPrefs();
        s.DeleteAll();
        FillVersion(s, 2);
        ASSERT_TRUE(Save(s));  // into a file
    }
    WriteFile(folder + "/engine_prefs.txt", prefsWithFallback);
    ReopenEnginePrefs();
    KVTPlayerPrefs s(missing);
    s.LoadPrefs();
    EXPECT_EQ(s.GetInt("version", 0), 2);

    // And an older fallback copy never wins over the newer file.
    ReopenEnginePrefs();
    ASSERT_TRUE(Save(s));
    KVTPlayerPrefs again(missing);
    again.LoadPrefs();
    EXPECT_EQ(again.GetInt("version", 0), 2);
    EXPECT_FALSE(EnginePrefs().GetString("PlayerPrefsStorage").empty());
}

// A child process saves a new version and is killed by the file-size limit at
// a chosen byte of its writes; whatever the instant, a fresh start loads one
// complete version.
TEST_F(FileSaveLoad, ACrashAtAnyInstantOfASaveLeavesTheLastCompleteSaveLoadable) {
    ASSERT_TRUE(SaveVersion(1, 40));
    ASSERT_TRUE(SaveVersion(2, 40));
    const auto afterSecond = Snapshot();
    KVTPlayerPrefs probe;
    FillVersion(probe, 3, 400);
    const rlim_t blobSize = probe.SerializeAndEncrypt().size();

    for (rlim_t limit : {rlim_t{0}, rlim_t{1}, blobSize / 2, blobSize - 1, blobSize, blobSize + 50,
                         blobSize * 3}) {
        SCOPED_TRACE(limit);
        Restore(afterSecond);
        std::fflush(nullptr);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            struct rlimit noCore {
                0, 0
            };
            ::setrlimit(RLIMIT_CORE, &noCore);
            KVTPlayerPrefs s(folder);
            s.LoadPrefs();
            s.DeleteAll();
            FillVersion(s, 3, 400);
            struct rlimit size {
                limit, limit
            };
            ::setrlimit(RLIMIT_FSIZE, &size);
            ::_exit(Save(s) ? 0 : 3);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        const bool completed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (limit < blobSize) {
            EXPECT_FALSE(completed);
        }

        ReopenEnginePrefs();
        KVTPlayerPrefs s(folder);
        s.LoadPrefs();
        const int version = s.GetInt("version", 0);
        if (completed) {
            EXPECT_EQ(version, 3);
        } else {
            EXPECT_TRUE(version == 2 || version == 3) << version;
        }
        const int entries = version == 3 ? 400 : 40;
        for (int i = 0; i < entries; ++i) {
            ASSERT_EQ(s.GetString("item." + std::to_string(i), ""),
                      "v" + std::to_string(version) + "-" + std::to_string(i));
        }
    }
}

TEST_F(FileSaveLoad, DeletingTheSaveDataRemovesEveryCopy) {
    ASSERT_TRUE(SaveVersion(1));
    ASSERT_TRUE(SaveVersion(2));
    WriteFile(PathA() + ".tmp", "left over");
    EnginePrefs().SetString("PlayerPrefsStorage", "blob");
    KVTFileSaveLoad::DeleteAllFilesOnDiskInKnownDirectories();
    EXPECT_FALSE(fs::exists(PathA()));
    EXPECT_FALSE(fs::exists(PathB()));
    EXPECT_FALSE(fs::exists(PathA() + ".tmp"));
    KVTPlayerPrefsSaveLoad::DeleteKnownPlayerDataFromPlayerPrefs();
    ReopenEnginePrefs();  // the emptied store was flushed
    EXPECT_FALSE(EnginePrefs().HasKey("PlayerPrefsStorage"));
    EXPECT_FALSE(KVTPlayerPrefs::DoesPlayerPrefsDataExist(folder));

    ASSERT_TRUE(SaveVersion(3));
    KVTPlayerPrefs::ClearAllPlayerPrefsSaveData(folder);
    ReopenEnginePrefs();
    EXPECT_FALSE(KVTPlayerPrefs::DoesPlayerPrefsDataExist(folder));
    EXPECT_EQ(LoadedVersion(), 0);
}

}  // namespace

// A newest save that is no regular file (a link to an endless device, a
// folder) is not read and not passed over in silence: its failure and the
// load from the other file are both reported, and the other file's entries
// are kept.
TEST_F(FileSaveLoad, ANewestSaveThatIsNoRegularFileIsReportedAndItsTwinLoads) {
    for (const char* kind : {"endless", "folder"}) {
        SCOPED_TRACE(kind);
        for (const auto& e : fs::directory_iterator(folder)) fs::remove_all(e.path());
        ReopenEnginePrefs();
        ASSERT_TRUE(SaveVersion(1));  // A
        ASSERT_TRUE(SaveVersion(2));  // B, recorded as the last
        fs::remove(PathB());
        if (std::string(kind) == "endless")
            fs::create_symlink("/dev/zero", PathB());
        else
            fs::create_directory(PathB());
        ClearRecords();
        KVTPlayerPrefs store(folder);
        store.LoadPrefs();
        EXPECT_EQ(store.GetInt("version", 0), 1);
        EXPECT_EQ(FailureTypes(),
                  (std::vector<std::string>{"DirectoryException", "FileFoundInAltLocation"}));
        EXPECT_NE(AllLoggedText().find("not a regular file"), std::string::npos);
    }
}

// A save file that cannot be opened for writing (here: no descriptor left)
// reports the failure to open it, not the general save failure.
TEST_F(FileSaveLoad, ASaveFileThatCannotBeOpenedReportsTheOpeningFailure) {
    ReopenEnginePrefs();
    KVTPlayerPrefs store(folder);
    FillVersion(store, 1);
    ClearRecords();
    struct rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
    // Every descriptor below the limit taken: the next open fails (EMFILE).
    std::vector<int> held;
    struct rlimit low = before;
    low.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;) held.push_back(fd);
    // The writer's thread opens the files: the save is waited for.
    Save(store);
    for (int fd : held) ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &before);
    const auto types = FailureTypes();
    EXPECT_NE(std::find(types.begin(), types.end(), "FileSaveOpeningException"), types.end())
        << ::testing::PrintToString(types);
    EXPECT_EQ(std::find(types.begin(), types.end(), "FileSaveException"), types.end());
}
