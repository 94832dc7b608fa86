// Which sound an emote makes: a set for some, one sound for most, none for
// the emotes without one.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "content/audio/KVTAudioHook.h"
#include "content/audio/TBXEmoteAudioHooks.h"
#include "game/talk/views/TBXEmoteSounds.h"
#include "player/emotes/TBXEmoteConfiguration.h"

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
    // Read from the hook data's emote layer.
    KVT::Audio::TBXEmoteAudioHooks hooks;
    std::string error;
    ASSERT_TRUE(hooks.Load(R"({"emote": {"happyEmote": {"clips": ["h.wav"]},
        "sadEmotes": {"clips": ["s1.wav", "s2.wav"]}}})",
                           "/tmp", error))
        << error;
    EXPECT_NE(TBX::Emotes::GetHook(hooks, 1000), nullptr);
    EXPECT_EQ(TBX::Emotes::GetHook(hooks, 1001), nullptr);
    EXPECT_EQ(TBX::Emotes::GetHookArray(hooks, 1001).size(), 2u);
    EXPECT_TRUE(TBX::Emotes::GetHookArray(hooks, 1000).empty());
    // A definition's own sounds come first; one without them, or whose single
    // sound names no clip, falls back to the table.
    TBX::Emotes::TBXEmoteDefinition silent;
    silent.PopulateInfo(1003, "RaisedEyebrow", 0, false, true, false, "", "", "");
    EXPECT_EQ(TBX::Emotes::GetHook(hooks, 1003, &silent), nullptr);
    EXPECT_EQ(TBX::Emotes::GetHook(hooks, 1000, &silent), TBX::Emotes::GetHook(hooks, 1000));
    TBX::Emotes::TBXEmoteDefinition own = silent;
    own.audioHookArray = {"/tmp/e1.wav", "/tmp/e2.wav"};
    own.audioHookSingle = "/tmp/e.wav";
    auto* single = TBX::Emotes::GetHook(hooks, 1003, &own);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->normalClip()->path(), "/tmp/e.wav");
    EXPECT_EQ(single, TBX::Emotes::GetHook(hooks, 1003, &own));  // made once
    const auto set = TBX::Emotes::GetHookArray(hooks, 1001, &own);
    ASSERT_EQ(set.size(), 2u);
    EXPECT_EQ(set[1]->normalClip()->path(), "/tmp/e2.wav");
    TBX::Emotes::PlayDefaultSoundForEmote(1003, &own);
    // Without an audio manager nothing plays and nothing breaks.
    TBX::Emotes::PlayDefaultSoundForEmote(1000);
    TBX::Emotes::PlayEmoteMenuPageSound();
}

}  // namespace
