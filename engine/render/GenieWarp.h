#pragma once
// The built-in effect standing for the genie warp's shader: a picture that
// leaves its place on the screen by bending into a funnel towards a target
// rectangle and sliding down it. The renderer draws a graphic of a material
// with the shader name kShader as a grid of kColumns x kRows cells, textured
// with the material's main texture, whose vertices this class places from
// the material's properties (rectangles as four floats x, y, width, height,
// in fractions of the camera's pixel width and height, y up):
//
//   "_StartRect"       where the picture lies before the effect
//   "_EndRect"         the target it shrinks into ((0, 0, 0, 0) when unset)
//   "_TextureBounds"   the part of the texture the start rectangle shows
//                      ((0, 0, 1, 1) when unset)
//   "_XShapeCurveTex"  the funnel's profile along the path, a row of texels
//                      whose red runs from 255 (the picture's far edge: as
//                      wide as at the start) to 0 (the target: as wide as
//                      the target); a smooth 1-to-0 step without one
//   "_ShapeWarpFactor" 0 to 1: how far the sides have bent into the funnel
//   "_ScrollFactor"    0 to 1: how far the picture has slid into the target
//
// The picture moves vertically, down when the target's centre lies below
// the start's and up otherwise. Each row keeps its place in the picture:
// at scroll 0 it is where it started, at scroll 1 at the same place in the
// target, so the whole picture then fits the target. A row's width follows
// the funnel at its height. A material without "_StartRect" is drawn as
// plain geometry.
#include <span>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Material;
class Texture;

class GenieWarp {
public:
    static constexpr std::string_view kShader = "UI/Genie Warp";
    static constexpr std::string_view kStartRect = "_StartRect";
    static constexpr std::string_view kEndRect = "_EndRect";
    static constexpr std::string_view kTextureBounds = "_TextureBounds";
    static constexpr std::string_view kShapeCurveTexture = "_XShapeCurveTex";
    static constexpr std::string_view kShapeWarpFactor = "_ShapeWarpFactor";
    static constexpr std::string_view kScrollFactor = "_ScrollFactor";
    static constexpr int kColumns = 16;
    static constexpr int kRows = 16;

    struct Inputs {
        Rect start;
        Rect end;
        Rect textureBounds{0, 0, 1, 1};
        // Null: the smooth step.
        const Texture* shapeCurve = nullptr;
        float warp = 0;
        float scroll = 0;
    };

    // The grid, (columns + 1) x (rows + 1) vertices row by row (one cell
    // while the picture is unbent), and its triangles. Buffers keep their
    // capacity from one build to the next.
    struct Grid {
        std::vector<Vector2> positions;  // fractions of the camera's pixels
        std::vector<Vector2> uvs;        // texture coordinates, v up
        std::vector<int> indices;
    };

    static bool Applies(const Material& material);
    static Inputs FromMaterial(const Material& material);
    // The funnel's profile at s (0 at the start's far edge, 1 at the
    // target), linear between the curve's texels.
    static float Shape(const Texture* curve, float s);
    static void Build(const Inputs& in, Grid& grid, int columns = kColumns, int rows = kRows);
};

}  // namespace Engine
