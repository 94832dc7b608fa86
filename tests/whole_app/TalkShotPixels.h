#pragma once
// The colours of the table's talk in screenshots and a count of them in a
// box, for the whole-app tests of the emote menu and the bubbles.
#include <algorithm>

#include "engine/render/Texture.h"

namespace PlayAppTest {

// The emote menu's line buttons.
inline bool LineBlue(Engine::Color32 c) {
    return c.r < 80 && c.g > 95 && c.g < 135 && c.b > 195;
}
// A bubble's body.
inline bool White(Engine::Color32 c) {
    return c.r > 245 && c.g > 245 && c.b > 245;
}

// Pixels of a kind (every second one each way) in a box given in screen
// pixels from the top left.
inline int CountInShot(const Engine::Texture& shot, int x0, int y0, int x1, int y1,
                       bool (*kind)(Engine::Color32)) {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(y1, shot.Height()); y += 2)
        for (int x = std::max(0, x0); x < std::min(x1, shot.Width()); x += 2)
            n += kind(shot.GetPixel(x, y)) ? 1 : 0;
    return n;
}

}  // namespace PlayAppTest
