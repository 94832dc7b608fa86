#pragma once
// The art of one puzzle of a jigsaw event: its full picture and thumbnail
// (loaded on first use through the holder's loader), the part of the picture
// the event icon shows, and the icon itself, rendered once from the picture
// and kept. Piece previews are rendered anew on each request.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Rect.h"

namespace Engine {
class Material;
class Texture;
}  // namespace Engine

namespace KVT::Events::Jigsaw {

class KVTJigsawPuzzleAssets {
public:
    using TextureLoader = std::function<std::shared_ptr<Engine::Texture>(const std::string&)>;

    static constexpr std::int32_t ATLAS_ROWS = 5;
    static constexpr std::int32_t ATLAS_COLS = 5;
    static constexpr float ATLAS_PIECE_UV_WIDTH = 0.2f;
    static constexpr float ATLAS_PIECE_UV_HEIGHT = 0.2f;
    static constexpr std::int32_t EVENT_ICON_RESOLUTION = 256;
    static constexpr std::int32_t PUZZLE_PIECE_RESOLUTION = 256;
    static constexpr std::string_view PUZZLE_PIECE_MATERIAL_IMAGE_NAME = "_ImageTex";
    static constexpr std::string_view PUZZLE_PIECE_MATERIAL_IMAGE_UV = "_ImageUV";
    static constexpr std::string_view PUZZLE_PIECE_MATERIAL_ATLAS_UV = "_PieceAtlasUV";
    static constexpr std::string_view shaderMaskFillProperty = "_MaskFillTex";
    static constexpr std::string_view shaderMaskUVProperty = "_MaskFillUV";

    KVTJigsawPuzzleAssets();
    ~KVTJigsawPuzzleAssets();

    // The thumbnail, loaded through its holder.
    std::shared_ptr<Engine::Texture> puzzleThumbnail();
    // The full picture; without its resource the thumbnail converted to a
    // texture, with a log line.
    std::shared_ptr<Engine::Texture> puzzleImage();
    // The event icon, rendered from the picture on first use and kept.
    std::shared_ptr<Engine::Texture> eventIcon();
    // The icon material's picture cut to `rect` on a 256 x 256 target.
    std::shared_ptr<Engine::Texture> RenderEventIcon(const std::shared_ptr<Engine::Texture>& image,
                                                     Engine::Rect rect);
    // One piece of the picture: the picture's `imageRect` through atlas
    // cell `atlasCell` of the piece cuts, on a 256 x 256 target.
    std::shared_ptr<Engine::Texture> RenderPuzzlePiecePreviewImage(Engine::Rect imageRect,
                                                                   std::int32_t atlasCell);
    // The atlas rectangle of a cell, inset so neighbours never bleed in.
    static Engine::Rect PieceAtlasUV(std::int32_t atlasCell);
    // The sprite's UV box of its texture, copied into a texture of that size
    // (24-bit RGB); none without a texture.
    static std::shared_ptr<Engine::Texture> ConvertSpriteToTexture(
        const std::shared_ptr<Engine::Texture>& sprite, Engine::Rect spriteUV);
    // Authoring reset.
    void Reset() { iconUVRect = Engine::Rect(0, 0, 1, 1); }

    // Resource paths of the picture and the thumbnail; empty: not available.
    std::string puzzleImageResourceDefinition;
    std::string puzzleThumbnailResourceDefinition;
    // The thumbnail's part of its texture (the whole texture by default).
    Engine::Rect thumbnailUV{0, 0, 1, 1};
    // The event icon as a resource path: the authored sprite, else the icon
    // rendered from the picture and published under a path of its own.
    std::string EventIconPath();
    std::string _eventIconPath;
    // Makes a rendered texture loadable under a path; none: not published.
    std::function<void(const std::string&, const std::shared_ptr<Engine::Texture>&)> publish;
    // The loaded textures (the lazily loading holders).
    std::shared_ptr<Engine::Texture> puzzleImageResource;
    std::shared_ptr<Engine::Texture> puzzleThumbnailResource;
    TextureLoader loader;
    Engine::Rect iconUVRect{0, 0, 1, 1};
    bool badgeCollectionOnly = false;
    std::shared_ptr<Engine::Texture> _eventIcon;
    std::shared_ptr<Engine::Material> eventIconMaterial;
    std::shared_ptr<Engine::Material> puzzlePreviewMaterial;
    // The asset's name in the logs.
    std::string name;
};

}  // namespace KVT::Events::Jigsaw
