// The royal garden event stays dormant in the real executable: the app
// places no garden manager, so a won game (the streak's step is the proof
// that the win's steps ran) shows no cans-earned step and no garden block,
// saves none of the kind's "RoyalGardensEvents" keys and logs nothing of
// the kind; a signed "royalGarden" restore link changes nothing either.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/storage/KVTStorageManager.h"
#include "foundations/util/KVTUtil.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"
#include "tests/whole_app/WonGameRun.h"

namespace fs = std::filesystem;

namespace {

// No save key of the kind, nor any other that names the garden.
void ExpectNoGardenKeys(KVT::Common::KVTDictionaryStorage& saved) {
    for (const auto& entry : saved.GetDictionary()) {
        EXPECT_NE(entry.key.rfind("RoyalGardensEvents", 0), 0u) << entry.key;
        EXPECT_EQ(entry.key.find("RoyalGarden"), std::string::npos) << entry.key;
    }
}

}  // namespace

TEST(RoyalGardenDormant, AWonGameShowsNoGardenStepAndSavesNoGardenKeys) {
    ShotFolder shots("rummy-royalgarden-dormant-");
    PlayAppTest::WonGameRun run(shots.path(),
                                "SaveStoreCipherKey = 0123456789abcdef\n"
                                "MultiRestoreSalt = 5e4f3a2b1c0d99\n");
    ASSERT_EQ(run.exitStatus(), 0);
    ASSERT_TRUE(run.won()) << "the game was not won";
    auto* saved = dynamic_cast<KVT::Common::KVTDictionaryStorage*>(run.Saved());
    ASSERT_NE(saved, nullptr);
    EXPECT_FALSE(saved->GetDictionary().Empty());
    ExpectNoGardenKeys(*saved);
    // Neither the cans-earned step, the results block nor the garden's
    // analytics ran.
    for (const char* trace : {"RoyalGarden", "royalGarden", "WateringCans"}) {
        EXPECT_EQ(run.log().find(trace), std::string::npos) << trace;
        EXPECT_EQ(run.layouts().find(trace), std::string::npos) << trace;
    }
}

TEST(RoyalGardenDormant, ASignedGardenRestoreLinkChangesNothing) {
    ShotFolder shots("rummy-royalgarden-restore-");
    const fs::path data = shots.path() / "data";
    fs::create_directories(data);
    constexpr const char* kSalt = "5e4f3a2b1c0d99";
    std::ofstream(data / "app-configuration.txt")
        << "SaveStoreCipherKey = 0123456789abcdef\nMultiRestoreSalt = " << kSalt << "\n";
    const std::string restore = "royalGarden:3";
    const std::string link = "rummy://launch?mrst=" + restore +
                             "&mrsth=" + KVT::Common::KVTUtil::CalcMD5(restore + kSalt);
    PlayAppTest::PlayAppProcess app(
        {"--headless", "--size", "1280x720", "--seed", "3", "--data-dir", data.string(),
         "--app-time", "2026-06-10T10:00", "--frames", "120", "--launch-url", link},
        (shots.path() / "stderr.txt").string(),
        /*consentPopup=*/false);
    app.ReadUntil({}, std::chrono::seconds(150));
    ASSERT_EQ(app.Wait(), 0);
    ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
    KVT::Common::KVTStorageManager storage;
    auto* saved = dynamic_cast<KVT::Common::KVTDictionaryStorage*>(
        &storage.GetAndReloadStorageReader(data.string()));
    ASSERT_NE(saved, nullptr);
    ExpectNoGardenKeys(*saved);
    std::ifstream in(shots.path() / "stderr.txt");
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(log.find("RoyalGarden"), std::string::npos);
    EXPECT_EQ(log.find("royalGarden"), std::string::npos);
}
