// The update prompt: a new target prompts at once, "later" waits until the
// next day, three refusals or an update end it, and the state is stored.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/prompts/KVTUpdateAppPrompt.h"
#include "app/tests/UtcAppClock.h"
#include "foundations/storage/KVTDictionaryStorage.h"

namespace {

using KVT::Common::KVTUpdateAppPrompt;
using KVT::System::DateTime;

TEST(KVTUpdateAppPromptTest, LaterAndUpdateAcrossDays) {
    std::string target = "120";
    KVTUpdateAppPrompt prompt(
        [&](std::string_view) -> std::optional<std::string> { return target; });
    const DateTime day(2025, 5, 1, 15, 0, 0);
    EXPECT_FALSE(prompt.ShouldShow(120, day)) << "already up to date";
    EXPECT_TRUE(prompt.ShouldShow(100, day));
    prompt.ChoseLater(day);
    EXPECT_FALSE(prompt.ShouldShow(100, day.AddHours(8)));
    EXPECT_TRUE(prompt.ShouldShow(100, DateTime(2025, 5, 2)));

    KVT::Common::KVTDictionaryStorage store;
    prompt.ChoseLater(DateTime(2025, 5, 2));
    prompt.ChoseLater(DateTime(2025, 5, 3));
    prompt.SaveMyData(store);
    KVTUpdateAppPrompt loaded(
        [&](std::string_view) -> std::optional<std::string> { return target; });
    loaded.LoadMyData(store);
    EXPECT_EQ(loaded.timesPrompted, 3);
    EXPECT_FALSE(loaded.ShouldShow(100, DateTime(2025, 6, 1))) << "three refusals end it";
    target = "130";
    EXPECT_TRUE(loaded.ShouldShow(100, DateTime(2025, 6, 1))) << "a new target starts again";
    loaded.ChoseUpdate();
    EXPECT_FALSE(loaded.ShouldShow(100, DateTime(2025, 6, 2)));
}

// "Later" on a box shown just before midnight and answered just after it
// waits until the next midnight, not the one that has just passed.
TEST(KVTUpdateAppPromptTest, LaterCountsFromTheDayItIsChosen) {
    AppTest::UtcAppClock clock(DateTime(2025, 5, 1, 23, 59, 0));
    KVTUpdateAppPrompt prompt([](std::string_view) -> std::optional<std::string> { return "120"; });
    std::vector<KVT::Common::KVTMessageBoxConfig> boxes;
    KVT::Common::KVTPromptServices services;
    services.showMessageBox = [&](KVT::Common::KVTMessageBoxConfig box) {
        boxes.push_back(std::move(box));
    };
    ASSERT_TRUE(prompt.AttemptToShow(services, 100, DateTime(2025, 5, 1, 23, 59, 0), {}));
    ASSERT_EQ(boxes.size(), 1u);
    clock.Set(DateTime(2025, 5, 2, 0, 1, 0));
    boxes[0].button1.action();
    EXPECT_EQ(prompt.scheduledTime, DateTime(2025, 5, 3));
    EXPECT_FALSE(prompt.ShouldShow(100, DateTime(2025, 5, 2, 12, 0, 0)));
}

}  // namespace
