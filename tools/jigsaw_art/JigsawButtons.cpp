/*
 * Stacks filled shapes on a clear texture, later ones covering earlier: edge, face, highlight,
 * then a white icon on the two square buttons.
 */
#include "JigsawButtons.h"

#include "tools/art_common/ButtonIcons.h"
#include "tools/art_common/IconShapes.h"

namespace JigsawArt {
namespace {

using namespace ArtTools;

// A rounded face over its darker lower edge, on clear.
Texture Face(int w, int h, Color32 face, Color32 edge) {
    Texture t(w, h);
    t.Fill(Color32(0, 0, 0, 0));
    const float fw = static_cast<float>(w), fh = static_cast<float>(h), r = fh * 0.22f;
    // Filled before the face, which then hides all but about the lowest tenth: at height 140 the
    // edge shows from 126 to 140.
    Fill(t, RoundRect(0, fh * 0.06f, fw, fh, r), edge);
    Fill(t, RoundRect(0, 0, fw, fh * 0.9f, r), face);
    Fill(t, RoundRect(fw * 0.06f, fh * 0.08f, fw * 0.94f, fh * 0.3f, r * 0.5f),
         Color32(255, 255, 255, 60));
    return t;
}

// The icon is filled unscaled, so its shape must be built in the pixel coordinates of the 160 x
// 160 face.
Texture IconButton(Color32 face, Color32 edge, const Shape& icon) {
    Texture t = Face(160, 160, face, edge);
    Fill(t, icon, Color32(255, 255, 255, 255));
    return t;
}

}  // namespace

Engine::Texture PlayButton() {
    return Face(400, 140, Color32(60, 180, 80, 255), Color32(30, 120, 50, 255));
}

Engine::Texture HomeButton() {
    return IconButton(Color32(70, 110, 180, 255), Color32(40, 70, 130, 255),
                      ButtonIcons::House(24, 18, 112));
}

Engine::Texture RewardsButton() {
    return IconButton(Color32(225, 165, 50, 255), Color32(170, 110, 30, 255),
                      ButtonIcons::Gift(24, 18, 112));
}

}  // namespace JigsawArt
