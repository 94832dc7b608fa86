// The message box for saves that stop landing: once while they keep failing
// for good, again only after a save has landed in between; passing failures
// and successes show nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/play/RummySavesFailingNotice.h"

using Rummy::App::RummySavesFailingNotice;
using Outcome = RummySavesFailingNotice::Outcome;

// The box count follows from two rules: a lasting failure raises a box only if none has come since
// the last written save, and a passing failure neither raises one nor resets that. In the last
// case frame 0 raises the first box, frame 1 is silent, the write in frame 2 resets the notice and
// frame 3 raises the second.
TEST(SavesFailingNotice, ShownOnceWhileSavesFailForGoodAndAgainAfterALandedSave) {
    constexpr Outcome W = Outcome::Written, N = Outcome::NotWritten,
                      L = Outcome::NotWrittenLastingly;
    struct Case {
        const char* what;
        std::vector<Outcome> frames;
        int boxes;
    };
    for (const Case& c : {
             Case{"saves land", {W, W, W}, 0},
             Case{"a failure that passes", {W, N, N, W}, 0},
             Case{"failing for good, frame after frame", {W, L, L, L, L}, 1},
             Case{"a passing failure between lasting ones", {L, N, L}, 1},
             Case{"a landed save, then failing anew", {L, L, W, L, L}, 2},
         }) {
        SCOPED_TRACE(c.what);
        std::size_t frame = 0;
        std::vector<std::string> titles, texts;
        // The notice pulls the outcome through this callback, so the value it reads depends on the
        // captured frame counter, which must be a valid index whenever Update runs.
        RummySavesFailingNotice notice([&] { return c.frames[frame]; },
                                       [&](std::string title, std::string text) {
                                           titles.push_back(std::move(title));
                                           texts.push_back(std::move(text));
                                       },
                                       "/data/rummy", false);
        // The loop advances the captured counter itself; a counter declared here would leave the
        // callback reading frame 0 throughout.
        for (frame = 0; frame < c.frames.size(); ++frame) notice.Update();
        EXPECT_EQ(static_cast<int>(titles.size()), c.boxes);
        for (const auto& text : texts)
            EXPECT_NE(text.find("/data/rummy"), std::string::npos) << text;
    }
}

// The last constructor argument is true here, and the text then points to the configuration file
// inside the data folder. One update is enough, since a first lasting failure raises the box at
// once.
TEST(SavesFailingNotice, AMissingSaveKeyNamesTheConfigurationFile) {
    std::string shown;
    RummySavesFailingNotice notice([] { return Outcome::NotWrittenLastingly; },
                                   [&](std::string, std::string text) { shown = text; },
                                   "/data/rummy", true);
    notice.Update();
    EXPECT_NE(shown.find("/data/rummy/app-configuration.txt"), std::string::npos) << shown;
}
