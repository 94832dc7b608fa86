// Which sound an emote makes: a set for some, one sound for most, none for
// the emotes without one.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "game/talk/views/TBXEmoteSounds.h"

namespace {

TEST(EmoteSounds, EachEmoteNamesItsSetOrItsSingleSound) {
    struct Case {
        std::int32_t id;
        std::string_view single;
        std::string_view set;
    };
    const Case cases[] = {
        {1000, "happyEmote", ""},
        {1001, "", "sadEmotes"},
        {1100, "", "partyPopperEmote"},
        {1901, "textReactionBot", ""},
        {1902, "textReactionPlayer", ""},
        // The raised eyebrow and the skull are silent.
        {1003, "", ""},
        {1020, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TBX::Emotes::GetHookName(c.id), c.single) << c.id;
        EXPECT_EQ(TBX::Emotes::GetHookArrayName(c.id), c.set) << c.id;
    }
    // Without an audio manager nothing plays and nothing breaks.
    TBX::Emotes::PlayDefaultSoundForEmote(1000);
    TBX::Emotes::PlayEmoteMenuPageSound();
}

}  // namespace
