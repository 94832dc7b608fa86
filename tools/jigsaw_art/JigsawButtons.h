#pragma once
// The jigsaw screen's button pictures: the play button's green pill (its
// text is the button's own label), the home button with a house and the
// rewards button with a gift, each a rounded face with a darker lower edge.
#include "engine/render/Texture.h"

namespace JigsawArt {

Engine::Texture PlayButton();
Engine::Texture HomeButton();
Engine::Texture RewardsButton();

}  // namespace JigsawArt
