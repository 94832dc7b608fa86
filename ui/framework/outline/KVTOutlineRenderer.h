#pragma once
// The outline of an image worked on the CPU: a jump-flood distance field of
// the image's alpha, a solid band around the shape, a separable Gaussian blur
// and a cut-out of the shape itself, into a small texture whose alpha is the
// outline. The plan fixes the texture size and the widths in texels.
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"

namespace Engine {
class Texture;
}

namespace KVT::UI {

struct KVTOutlineSettings {
    float solidOutlineSize = 25.0f;
    float blurryOutlineExtraSize = 25.0f;
    float cutoutFadeWidthTexels = 2.0f;
    float cutoutInsetPercent = 0.75f;
    float cutoutInsetExtraTexels = 0.0f;
    bool cutoutDisable = false;
};

struct KVTOutlinePlan {
    bool renderable = false;  // false: a size is not yet known (retry later)
    int width = 0;            // TW
    int height = 0;           // TH
    float texelsPerUnit = 0.0f;
    float sourceWidth = 0.0f;   // tw (scaled)
    float sourceHeight = 0.0f;  // th (scaled)
    float outlineWidthTexels = 0.0f;
    float reach = 0.0f;
    float blur = 0.0f;
    int samples = 1;
    // The cut-out values: fade -1 when there is no cut-out.
    float cutoutFade = -1.0f;
    float cutoutInset = 0.0f;
};

class KVTOutlineRenderer {
public:
    static constexpr float MIN_JFA_DISTANCE = 2.0f;
    static constexpr float MIN_OUTLINE_TEXELS_PER_PIXEL = 0.1f;
    static constexpr float MAX_OUTLINE_TEXELS_PER_PIXEL = 2.0f;
    static constexpr int MIN_OUTLINE_TEXTURE_SIZE = 64;
    static constexpr int MAX_OUTLINE_TEXTURE_SIZE = 1024;
    static constexpr int BLUR_PASS_MAX_WEIGHTS_LENGTH = 64;
    static constexpr int BLUR_PASS_MAX_SAMPLE_COUNT = 127;

    // targetSize: the target's rect (w, h); textureSize: its texture (tw, th);
    // outlineSize: the outline rect (W, H); screenSize: that rect in pixels.
    static KVTOutlinePlan Plan(Engine::Vector2 targetSize, Engine::Vector2 textureSize,
                               Engine::Vector2 outlineSize, Engine::Vector2 screenSize,
                               const KVTOutlineSettings& settings);
    // The normalised Gaussian weights of a blur with this many samples.
    static std::vector<float> BlurWeights(int samples);
    // Whether the blur passes run.
    static bool UsesBlur(const KVTOutlinePlan& plan);
    // Renders the outline texture (white, alpha = outline).
    static std::shared_ptr<Engine::Texture> Render(const Engine::Texture& source,
                                                   const KVTOutlinePlan& plan);
};

}  // namespace KVT::UI
