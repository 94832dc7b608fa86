/*
 * Translates a material's textures and rectangles into masked-image inputs, which one bake then
 * draws over a whole target. The shader name picks which texture is picture and which is mask.
 * Thumbnails share their input builder with callers outside the blit, while meshes take a separate
 * path that only prepares their UVs.
 */
#include "engine/render/PuzzleMaskEffects.h"

#include "engine/render/MaskedImage.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace Engine {

void PuzzleMaskEffects::SetRect(Material& material, std::string_view name, Rect rect) {
    material.SetRect(name, rect);
}

Rect PuzzleMaskEffects::GetRect(const Material& material, std::string_view name, Rect fallback) {
    return material.GetRect(name, fallback);
}

bool PuzzleMaskEffects::IsThumbnail(const Material& material) {
    return material.ShaderName() == kThumbnailShader;
}

MaskedImage::Inputs PuzzleMaskEffects::ThumbnailInputs(const Material& material, Rect picture) {
    MaskedImage::Inputs in;
    in.image = material.MainTexture().get();
    in.mask = material.GetTexture(kOverlayTexture).get();
    in.shade = MaskedImage::Shade::Reveal;
    in.hidden = kThumbnailHiddenShade;
    in.imageMin = {picture.x, picture.y};
    in.imageSize = {picture.width, picture.height};
    in.maskAtMin = {0, 0};
    in.maskDu = {1, 0};
    in.maskDv = {0, 1};
    in.add = material.GetColor(Material::kColorAdd, Color(0, 0, 0, 0));
    return in;
}

bool PuzzleMaskEffects::Blit(const Material& material, Texture& target) {
    MaskedImage::Inputs in;
    // The mask starts as the full unit square; only the piece preview narrows it to an atlas cell.
    Rect picture, mask{0, 0, 1, 1};
    if (IsThumbnail(material)) {
        const Vector2 offset = material.GetTextureOffset(Material::kMainTexture);
        const Vector2 scale = material.GetTextureScale(Material::kMainTexture);
        in = ThumbnailInputs(material, {offset.x, offset.y, scale.x, scale.y});
        // ThumbnailInputs leaves the size unset, so it must be filled in before the bake.
        in.width = target.Width();
        in.height = target.Height();
        MaskedImage::Bake(in, target);
        return true;
    }
    if (material.ShaderName() == kMaskFillShader) {
        in.image = material.GetTexture(kMaskFillTexture).get();
        // Here the main texture is the mask, whereas for a thumbnail it is the picture.
        in.mask = material.MainTexture().get();
        picture = GetRect(material, kMaskFillUV);
    } else if (material.ShaderName() == kPiecePreviewShader) {
        in.image = material.GetTexture(kImageTexture).get();
        in.mask = material.GetTexture(kMaskTexture).get();
        picture = GetRect(material, kImageUV);
        mask = GetRect(material, kPieceAtlasUV);
    } else {
        // Returns before any bake, so the target keeps its pixels.
        return false;
    }
    in.imageMin = {picture.x, picture.y};
    in.imageSize = {picture.width, picture.height};
    in.maskAtMin = {mask.x, mask.y};
    // Steps across the full target: a cell {0.25, 0.5, 0.25, 0.25} gives maskDu {0.25, 0}, so the
    // mask runs from x 0.25 to 0.5.
    in.maskDu = {mask.width, 0};
    in.maskDv = {0, mask.height};
    in.add = material.GetColor(Material::kColorAdd, Color(0, 0, 0, 0));
    in.width = target.Width();
    in.height = target.Height();
    MaskedImage::Bake(in, target);
    return true;
}

void PuzzleMaskEffects::UsePieceMaskSet(Mesh& mesh) {
    // Overwrites whatever the mask set held; the source set's component count goes along with its
    // data.
    mesh.SetUVs(MaskedImage::kMaskUvSet, mesh.UVs(kPieceMaskUvSet),
                mesh.UvComponents(kPieceMaskUvSet));
}

}  // namespace Engine
