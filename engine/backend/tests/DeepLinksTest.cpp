/*
 * Checks two stages in the life of a deep link. Text counts as a link only if one URL is left once
 * white space is trimmed from its ends. A link noted on the backend then reaches a live
 * subscription when the host next runs a frame, so the second test notes first and runs the frame
 * afterwards.
 */
#include "engine/backend/DeepLinks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/backend/Host.h"
#include "engine/core/World.h"

namespace {

TEST(DeepLinks, OnlyASingleUrlIsALink) {
    struct Case {
        const char* text;
        const char* url;  // empty: not a link
    };
    // A scheme may hold digits, hyphens, dots and plus signs, but not start with a digit or
    // hyphen. White space inside the text rejects it, even between two good URLs.
    const Case cases[] = {
        {"rummy://launch?prgrst=1&prgrsth=2", "rummy://launch?prgrst=1&prgrsth=2"},
        {"  https://example.com/a\n", "https://example.com/a"},
        {"my-app.v2+x://parameters", "my-app.v2+x://parameters"},
        {"rummy://", ""},
        {"://launch", ""},
        {"-rummy://launch", ""},
        {"2rummy://launch", ""},
        {"rum my://launch", ""},
        {"rummy://launch?a=1 rummy://launch?b=2", ""},
        {"rummy://launch\nsecond line", ""},
        {"just some dropped text", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Engine::DeepLinks::TrimmedUrl(c.text), c.url) << c.text;
}

TEST(DeepLinks, TheHostRaisesEachNotedLinkOnceBeforeTheFrame) {
    Engine::World world;
    Engine::Host host(Engine::CreateHeadlessBackend({64, 64, 0, "links"}), world);
    // Declared outside the block because the subscription's callback holds a reference to it.
    std::vector<std::string> seen;
    {
        Engine::DeepLinkSubscription subscription(
            [&seen](const std::string& url) { seen.push_back(url); });
        host.GetBackend().NoteDeepLink("rummy://launch?a=1");
        host.GetBackend().NoteDeepLink("rummy://launch?b=2");
        host.RunFrame(nullptr);
        EXPECT_EQ(seen, (std::vector<std::string>{"rummy://launch?a=1", "rummy://launch?b=2"}));
        // A frame with nothing newly noted must leave the count at 2.
        host.RunFrame(nullptr);
        EXPECT_EQ(seen.size(), 2u);
    }
    // The subscription ended with its owner.
    host.GetBackend().NoteDeepLink("rummy://launch?c=3");
    host.RunFrame(nullptr);
    EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
