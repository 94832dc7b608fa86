// The champions tiers and the leagues rulesets stay dormant in the real
// executable: a signed multi restore naming a champions series and tier
// leaves the user's tier as it was, and the save holds no champions or
// ruleset key.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/storage/KVTStorageManager.h"
#include "foundations/util/KVTUtil.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

TEST(LeaguesChampionsRulesetsDormant, AChampionsRestoreChangesNothingAndNoKeyIsStored) {
    ShotFolder shots("rummy-leagues-dormant-");
    const fs::path data = shots.path() / "data";
    // An output stream creates no folders, so without this the configuration below would silently
    // not be written.
    fs::create_directories(data);
    constexpr const char* kSalt = "5e4f3a2b1c0d99";
    // The salt written here and the one hashed into the link come from the same constant, so the
    // signature matches this run's configuration.
    std::ofstream(data / "app-configuration.txt")
        << "SaveStoreCipherKey = 0123456789abcdef\nMultiRestoreSalt = " << kSalt << "\n";
    const std::string restore = "championsseries:1|championstier:2";
    // The hash covers the restore text with the salt directly after it, and the link carries that
    // same text unencoded; a change to one must reach the other.
    const std::string link = "rummy://launch?mrst=" + restore +
                             "&mrsth=" + KVT::Common::KVTUtil::CalcMD5(restore + kSalt);
    PlayAppProcess app({"--headless", "--size", "1280x720", "--seed", "3", "--data-dir",
                        data.string(), "--leagues-config",
                        std::string(RUMMY_SOURCE_DIR) + "/assets/leagues/LeaguesConfiguration.json",
                        "--app-time", "2026-03-20T10:00", "--frames", "180", "--launch-url", link},
                       (shots.path() / "stderr.txt").string(), /*consentPopup=*/false,
                       /*leagues=*/true);
    app.ReadUntil({}, std::chrono::seconds(150));
    // The save is read only once the app has exited cleanly.
    ASSERT_EQ(app.Wait(), 0);

    // The app ran in its own process, so this one installs the run's configuration itself before
    // opening the save.
    ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
    KVT::Common::KVTStorageManager storage;
    auto& reader = storage.GetAndReloadStorageReader(data.string());
    // The link asks for tier 2. The default of -1 makes a missing key fail instead of passing as
    // tier 0.
    EXPECT_EQ(reader.GetInt("CurrentTierIndex", -1), 0);
    auto* saved = dynamic_cast<KVT::Common::KVTDictionaryStorage*>(&reader);
    ASSERT_NE(saved, nullptr);
    // Without a key known to be there, an empty save would pass the loop below unchecked.
    ASSERT_TRUE(saved->HasKey("CurrentTierIndex"));
    // Each part matches anywhere in a key and by exact case, hence both spellings of the ruleset.
    for (const auto& entry : saved->GetDictionary()) {
        for (const char* part :
             {"currentSeries", "HasSeenChampionsTier", "ChampionsPromotion", "TargetScore",
              "ChallengerIndex", "RULESET", "ruleset_", "PromotionTimeFrame", "POINT_THRESHOLD"})
            EXPECT_EQ(entry.key.find(part), std::string::npos) << entry.key;
    }
}
