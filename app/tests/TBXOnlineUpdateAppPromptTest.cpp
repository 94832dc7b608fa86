// The online update prompt: an installed version behind the update target
// asks for the update, behind only the unavailable target says so, and
// neither target above it lets the online game start.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/prompts/TBXOnlineUpdateAppPrompt.h"

namespace {

TEST(TBXOnlineUpdateAppPromptTest, TheVersionTargetsDecideTheBoxAndWhetherOnlinePlayStarts) {
    struct Case {
        // The transparent comparator lets find() take the string_view key below without building a
        // string first.
        std::map<std::string, std::string, std::less<>> params;
        bool refused;
        // Null means that no box is expected; otherwise the title tells the update box from the
        // unavailable one.
        const char* title;
    };
    // The installed version is 5 throughout. A target of 5 is not above it and lets play start, 6
    // asks for the update, and an unavailable target of 9 refuses with the other title. A target
    // that is no number, "x", refuses nothing.
    const Case cases[] = {
        {{}, false, nullptr},
        {{{"OnlineUpdatePromptVersionNumber", "5"}}, false, nullptr},  // installed 5
        {{{"OnlineUpdatePromptVersionNumber", "6"}}, true, "TBX_ONLINE_UPDATE_REQUIRED_TITLE"},
        {{{"OnlineUnavailablePromptVersionNumber", "9"}},
         true,
         "TBX_ONLINE_TEMPORARILY_UNAVAILABLE_TITLE"},
        {{{"OnlineUpdatePromptVersionNumber", "x"}}, false, nullptr},
    };
    for (const Case& c : cases) {
        std::vector<KVT::Common::KVTMessageBoxConfig> boxes;
        KVT::Common::KVTPromptServices services;
        services.showMessageBox = [&](KVT::Common::KVTMessageBoxConfig box) {
            boxes.push_back(std::move(box));
        };
        int storeOpened = 0;
        TBX::Online::TBXOnlineUpdateAppPrompt prompt(
            [&c](std::string_view key) -> std::optional<std::string> {
                auto it = c.params.find(key);
                // A missing target is passed on as no value, which is how the first case runs with
                // neither target set.
                if (it == c.params.end()) return std::nullopt;
                return it->second;
            },
            services, 5, [&] { ++storeOpened; });
        EXPECT_EQ(prompt.ShowIfNeeded(), c.refused);
        ASSERT_EQ(boxes.size(), c.title ? 1u : 0u);
        if (!c.title) continue;
        EXPECT_EQ(boxes[0].title, c.title);
        // A box without a second button has no store action to try; where the button is shown,
        // pressing it must open the store once.
        if (boxes[0].button2Hidden) continue;
        boxes[0].button2.action();
        EXPECT_EQ(storeOpened, 1);
    }
}

}  // namespace
