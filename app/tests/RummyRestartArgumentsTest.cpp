#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/play/RummyPlayCommandLine.h"

using Rummy::App::RestartArguments;
using Args = std::vector<std::string>;

// The fresh start keeps the run's place and shape, never what it was given
// to do: a replayed script would act on the new start's consent popup.
TEST(RestartArguments, KeepTheRunsSettingsAndDropItsInputShotsAndLinks) {
    struct Case {
        Args given, kept;
    };
    const Case cases[] = {
        {{"--headless", "--size", "1280x720", "--data-dir", "d", "--frames", "900"},
         {"--headless", "--size", "1280x720", "--data-dir", "d", "--frames", "900"}},
        {{"--input-script", "in.txt", "--data-dir", "d", "--screenshot", "5:a.png", "--shot-at",
          "dealt:b.png"},
         {"--data-dir", "d"}},
        {{"--launch-url", "rummy://x", "--open-notification", "7", "--seed", "3"}, {"--seed", "3"}},
        {{"--input-script"}, {}},  // a value missing at the end
    };
    for (const Case& c : cases) EXPECT_EQ(RestartArguments(c.given), c.kept);
}
