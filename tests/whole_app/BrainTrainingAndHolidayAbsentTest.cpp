// The brain-training and holiday events in the real executable: the app
// creates neither manager, so a won game (its steps ran) saves none of their
// keys, reads none of their remote keys and schedules nothing on the
// brain-training notification channel; the holiday kind's remote map keys,
// ad-params replacements and rewarded-video rewards never come up, and no
// weekly archive is taken over (nothing under "HolidayEvents" is saved).
#include <gtest/gtest.h>

#include <string>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "tests/whole_app/ShotFolder.h"
#include "tests/whole_app/WonGameRun.h"

TEST(BrainTrainingAndHolidayAbsent, AWonGameSavesAndReadsNothingOfEither) {
    ShotFolder shots("rummy-brain-holiday-absent-");
    PlayAppTest::WonGameRun run(
        shots.path(),
        "SaveStoreCipherKey = 0123456789abcdef\nPuzzleRestoreMD5Salt = salt1234567890\n");
    ASSERT_EQ(run.exitStatus(), 0);
    ASSERT_TRUE(run.won()) << "the game was not won";

    auto* saved = dynamic_cast<KVT::Common::KVTDictionaryStorage*>(run.Saved());
    ASSERT_NE(saved, nullptr);
    EXPECT_FALSE(saved->GetDictionary().Empty());
    for (const auto& entry : saved->GetDictionary()) {
        EXPECT_NE(entry.key.rfind("BrainTraining", 0), 0u) << entry.key;
        EXPECT_NE(entry.key.rfind("HolidayEvents", 0), 0u) << entry.key;
    }
    for (const char* text :
         {"brain_training_", "BrainTrainingEventNotificationChannelID",
          "isBrainTrainingEventReminder", "sagamap_blocker_duration_hours", "BrainTrainingEvent",
          "HolidayEvent", "saga_map_enable_challenge_levels", "saga_map_decoration_",
          "replaceObjectiveDeal", "free_holiday_event_deals", "holiday_event_"})
        EXPECT_EQ(run.log().find(text), std::string::npos) << text;
}
