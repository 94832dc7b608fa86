#pragma once
// The Rummy emote pictures by mood, kept with the emote assets
// ("emotes/rummy_emote_configuration.json"): each names the picture file of
// one emote. The emote menu and bubbles take their pictures by emote id, so
// nothing reads these yet.
#include <string>

namespace Rummy::Talk {

struct RummyEmoteConfiguration {
    std::string happyEmoteSprite;
    std::string extremeHappyEmoteSprite;
    std::string sadEmoteSprite;
    std::string extremeSadEmoteSprite;
    std::string frustratedEmoteSprite;
    std::string madEmoteSprite;
    std::string worriedEmoteSprite;
    std::string reliefEmoteSprite;
    std::string slyEmoteSprite;
    std::string sorryEmoteSprite;
};

}  // namespace Rummy::Talk
