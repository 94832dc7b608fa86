#pragma once
// The built-in material effects of picture-puzzle pieces cut from a shared
// atlas of piece outlines, in place of their shaders. Each renders a
// material onto a whole texture through the "Masked Image" bake, with its
// rectangles held as four-float properties (x, y, width, height):
//
//   kMaskFillShader    the material's "_MainTex" is a mask; the picture
//                      "_MaskFillTex" is drawn through it, its part
//                      "_MaskFillUV" stretched over the whole target
//                      (an event icon cut from a puzzle picture)
//   kPiecePreviewShader "_ImageTex" at "_ImageUV" through the atlas cell
//                      "_PieceAtlasUV" of the outline atlas "_MaskTex"
//                      (one piece on its own)
//   kThumbnailShader   the picture "_MainTex" (its texture offset and scale
//                      pick the part of an atlas) revealed by the overlay
//                      "_PuzzleOverlayTex" stretched over the whole graphic:
//                      the overlay's red is how much of the picture shows,
//                      255 all of it, 0 kThumbnailHiddenShade of its
//                      brightness; its alpha cuts the outline (a puzzle's
//                      thumbnail as its pieces are placed). The renderer
//                      draws it wherever it meets it, UI graphics included.
//
// Board pieces are quads whose UV set 0 holds the picture and UV set 2 the
// atlas cell; MaskedImage draws them once UV set 2 is copied to its mask set
// (UsePieceMaskSet).
#include <string_view>

#include "engine/math/Rect.h"
#include "engine/render/MaskedImage.h"

namespace Engine {

class Material;
class Mesh;
class Texture;

class PuzzleMaskEffects {
public:
    static constexpr std::string_view kMaskFillShader = "Puzzle Mask Fill";
    static constexpr std::string_view kPiecePreviewShader = "Puzzle Piece Preview";
    static constexpr std::string_view kMaskFillTexture = "_MaskFillTex";
    static constexpr std::string_view kMaskFillUV = "_MaskFillUV";
    static constexpr std::string_view kImageTexture = "_ImageTex";
    static constexpr std::string_view kImageUV = "_ImageUV";
    static constexpr std::string_view kPieceAtlasUV = "_PieceAtlasUV";
    static constexpr std::string_view kMaskTexture = "_MaskTex";
    static constexpr int kPieceMaskUvSet = 2;
    static constexpr std::string_view kThumbnailShader = "Puzzle Thumbnail";
    static constexpr std::string_view kOverlayTexture = "_PuzzleOverlayTex";
    static constexpr float kThumbnailHiddenShade = 0.3f;

    static void SetRect(Material& material, std::string_view name, Rect rect);
    static Rect GetRect(const Material& material, std::string_view name,
                        Rect fallback = {0, 0, 1, 1});
    // Renders the material's effect over the whole of `target` (its size is
    // kept); false when the material is neither effect.
    static bool Blit(const Material& material, Texture& target);
    static bool IsThumbnail(const Material& material);
    // The bake of a thumbnail whose picture coordinates (after the main
    // texture's offset and scale) span `picture`; the size is left.
    static MaskedImage::Inputs ThumbnailInputs(const Material& material, Rect picture);
    // Copies the mesh's UV set 2 into the mask set of the "Masked Image"
    // effect, so the renderer draws the piece cut by its atlas cell.
    static void UsePieceMaskSet(Mesh& mesh);
};

}  // namespace Engine
