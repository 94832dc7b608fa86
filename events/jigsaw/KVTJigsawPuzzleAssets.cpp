// The puzzle art: lazy loading, the thumbnail fallback, the event icon kept
// after its first rendering, and the piece previews, rendered offscreen
// through the puzzle mask effects.
#include "events/jigsaw/KVTJigsawPuzzleAssets.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/PuzzleMaskEffects.h"
#include "engine/render/Texture.h"
#include "events/jigsaw/KVTJigsawEventsManager.h"
#include "events/jigsaw/KVTJigsawPieceGeometry.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Events::Jigsaw {

using Engine::PuzzleMaskEffects;

KVTJigsawPuzzleAssets::KVTJigsawPuzzleAssets() = default;
KVTJigsawPuzzleAssets::~KVTJigsawPuzzleAssets() = default;

std::shared_ptr<Engine::Texture> KVTJigsawPuzzleAssets::puzzleThumbnail() {
    // A failed load leaves the resource null, so the loader is asked again on the next call. With
    // an empty path it is not asked at all, and the result is null unless a texture was set
    // directly.
    if (!puzzleThumbnailResource && loader && !puzzleThumbnailResourceDefinition.empty())
        puzzleThumbnailResource = loader(puzzleThumbnailResourceDefinition);
    return puzzleThumbnailResource;
}

std::shared_ptr<Engine::Texture> KVTJigsawPuzzleAssets::puzzleImage() {
    // A texture set directly counts as available even with an empty path. A path whose load fails
    // still ends in this branch and returns null: the thumbnail stands in only when neither a path
    // nor a texture exists.
    if (!puzzleImageResourceDefinition.empty() || puzzleImageResource) {
        if (!puzzleImageResource && loader)
            puzzleImageResource = loader(puzzleImageResourceDefinition);
        return puzzleImageResource;
    }
    Common::KVTLogger::LogError("Attempted to load full puzzle image for " + name +
                                " when it was not available. Using puzzle thumbnail as fallback.");
    // The converted thumbnail is not kept, so each call that comes this far logs and copies again.
    return ConvertSpriteToTexture(puzzleThumbnail(), thumbnailUV);
}

std::shared_ptr<Engine::Texture> KVTJigsawPuzzleAssets::eventIcon() {
    // A null result is not kept and is tried again on the next call. Once an icon exists, later
    // changes to iconUVRect or the picture do not reach it, because nothing here clears
    // _eventIcon.
    if (!_eventIcon) _eventIcon = RenderEventIcon(puzzleImage(), iconUVRect);
    return _eventIcon;
}

std::string KVTJigsawPuzzleAssets::EventIconPath() {
    // A path that is already set wins over rendering, and without a publisher the empty path is
    // returned.
    if (!_eventIconPath.empty() || !publish) return _eventIconPath;
    auto icon = eventIcon();
    // _eventIconPath stays empty here, so a later call can still publish once the picture loads.
    if (!icon) return {};
    // The path depends on the name alone, so two assets of one name publish under the same path.
    _eventIconPath = "jigsaw/eventicons/" + name;
    publish(_eventIconPath, icon);
    return _eventIconPath;
}

namespace {

// Loaded on first use from the UI configuration's entry, else a plain
// material of the effect.
Engine::Material& MaterialOf(std::shared_ptr<Engine::Material>& slot, std::string_view entry,
                             std::string_view shader) {
    // A missing manager, an unset service and a null answer all lead to the plain material below.
    // Whichever material comes first stays in the slot, so the configuration is not asked again.
    if (!slot)
        if (auto* m = KVTJigsawEventsManager::instance();
            m && m->jigsawServices.uiConfigurationMaterial)
            slot = m->jigsawServices.uiConfigurationMaterial(entry);
    if (!slot) slot = std::make_shared<Engine::Material>(std::string(shader));
    return *slot;
}

}  // namespace

std::shared_ptr<Engine::Texture> KVTJigsawPuzzleAssets::RenderEventIcon(
    const std::shared_ptr<Engine::Texture>& image, Engine::Rect rect) {
    if (!image) return nullptr;
    // A copy, so the shared material keeps no picture of ours.
    Engine::Material material = MaterialOf(eventIconMaterial, "jigsawEventIconMaterial",
                                           PuzzleMaskEffects::kMaskFillShader);
    // The shader is set on the copy even when the material came from the configuration, so the
    // properties written next belong to the effect that is drawn.
    material.SetShaderName(std::string(PuzzleMaskEffects::kMaskFillShader));
    material.SetTexture(PuzzleMaskEffects::kMaskFillTexture, image);
    PuzzleMaskEffects::SetRect(material, PuzzleMaskEffects::kMaskFillUV, rect);
    auto target = std::make_shared<Engine::Texture>(EVENT_ICON_RESOLUTION, EVENT_ICON_RESOLUTION,
                                                    "Jigsaw event icon " + name);
    // The fill has to come before the blit; afterwards it would cover the picture.
    target->Fill(Engine::Color32(0, 0, 0, 255));
    PuzzleMaskEffects::Blit(material, *target);
    return target;
}

Engine::Rect KVTJigsawPuzzleAssets::PieceAtlasUV(std::int32_t atlasCell) {
    return PieceGeometry::PieceAtlasRect(atlasCell);
}

std::shared_ptr<Engine::Texture> KVTJigsawPuzzleAssets::RenderPuzzlePiecePreviewImage(
    Engine::Rect imageRect, std::int32_t atlasCell) {
    // This may be the converted thumbnail. The conversion has already cut it out of its own
    // texture, so imageRect still refers to the picture alone and not to a larger shared texture.
    auto image = puzzleImage();
    if (!image) return nullptr;
    Engine::Material material = MaterialOf(puzzlePreviewMaterial, "jigsawPiecePreviewMaterial",
                                           PuzzleMaskEffects::kPiecePreviewShader);
    material.SetShaderName(std::string(PuzzleMaskEffects::kPiecePreviewShader));
    material.SetTexture(PUZZLE_PIECE_MATERIAL_IMAGE_NAME, image);
    PuzzleMaskEffects::SetRect(material, PUZZLE_PIECE_MATERIAL_IMAGE_UV, imageRect);
    // Two rectangles work together here: imageRect picks the part of the picture, and this one
    // picks the cell that holds the cut.
    PuzzleMaskEffects::SetRect(material, PUZZLE_PIECE_MATERIAL_ATLAS_UV, PieceAtlasUV(atlasCell));
    auto target = std::make_shared<Engine::Texture>(
        PUZZLE_PIECE_RESOLUTION, PUZZLE_PIECE_RESOLUTION, "Jigsaw piece preview");
    PuzzleMaskEffects::Blit(material, *target);
    return target;
}

std::shared_ptr<Engine::Texture> KVTJigsawPuzzleAssets::ConvertSpriteToTexture(
    const std::shared_ptr<Engine::Texture>& sprite, Engine::Rect uv) {
    if (!sprite) return nullptr;
    // Rounded with halves to even, as the sizes of the sprite's box.
    const int w = static_cast<int>(std::nearbyint(uv.width * static_cast<float>(sprite->Width())));
    // A box 0.25 high on a texture of 512 rows gives 128 rows. At exact halves, 2.5 becomes 2 and
    // 3.5 becomes 4.
    const int h =
        static_cast<int>(std::nearbyint(uv.height * static_cast<float>(sprite->Height())));
    // A box that rounds to zero pixels on either side yields no texture.
    if (w <= 0 || h <= 0) return nullptr;
    auto out = std::make_shared<Engine::Texture>(w, h, sprite->Name());
    // Rows from the top; V counts from the bottom of the sprite's texture.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The half steps to the centre of the output pixel: with w = 4 and the whole texture
            // as box, x = 0 gives u = 0.125, well inside the first column.
            const float u =
                uv.x + (static_cast<float>(x) + 0.5f) / static_cast<float>(w) * uv.width;
            // With h = 4 and the whole texture, y = 0 gives v = 0.875; the 1 - v below turns that
            // into row 0 of 4, the top one.
            const float v = uv.y + uv.height -
                            (static_cast<float>(y) + 0.5f) / static_cast<float>(h) * uv.height;
            // The nearest pixel is taken without blending. The clamp keeps a box that reaches past
            // the texture's edge from reading outside it.
            const int sx = std::clamp(static_cast<int>(u * static_cast<float>(sprite->Width())), 0,
                                      sprite->Width() - 1);
            const int sy =
                std::clamp(static_cast<int>((1.0f - v) * static_cast<float>(sprite->Height())), 0,
                           sprite->Height() - 1);
            Engine::Color32 c = sprite->GetPixel(sx, sy);
            c.a = 255;  // 24-bit RGB
            out->SetPixel(x, y, c);
        }
    return out;
}

}  // namespace KVT::Events::Jigsaw
