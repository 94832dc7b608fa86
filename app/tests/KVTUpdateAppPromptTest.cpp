// The update prompt: a new target prompts at once, "later" waits until the
// next day, three refusals or an update end it, and the state is stored.
#include <gtest/gtest.h>

#include "app/prompts/KVTUpdateAppPrompt.h"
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

}  // namespace
