#pragma once
// One decoded picture of a video: its time from the start of playback and
// its pixels in RGBA8, rows from the top down, at the size it was decoded to.
#include <vector>

#include "engine/math/Color.h"

namespace Engine::Video {

struct VideoFrame {
    double time = 0.0;
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

}  // namespace Engine::Video
