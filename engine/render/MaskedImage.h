#pragma once
// The "Masked Image" material effect: a picture cut out by a shape mask, the
// way picture-puzzle pieces are drawn. The rasteriser samples one texture per
// triangle, so the effect bakes the picture and the mask of a mesh into one
// texture of about the mesh's size on screen, which is then drawn as usual.
//
// Properties of a material whose shader name is kShader:
//   "_ImageTex"     the picture, sampled at UV set 0
//   "_MaskTex"      the mask, sampled at UV set 1 (nearest texel): its alpha
//                   is the shape's coverage, its red channel a bevel
//                   brightness (128 leaves the picture, 0 darkens it to black,
//                   255 doubles it)
//   "_BevelFadeOut" colour; its alpha scales the bevel (1 full, 0 none)
//   "_EmptyColor"   how a mesh with vertex colour 0 is filled (a dim, see-
//                   through silhouette by default); a vertex colour of 1
//                   shows the picture, values between blend the two
//   "_ColorAdd"     colour added to the cut-out (its alpha is not used, so a
//                   flash to white is (1, 1, 1, any))
//   "_Color"        tint of the result, as for every material
// The vertex colour's red channel (averaged over the mesh) is the fill
// weight and does not tint. UV set 1 must follow UV set 0 affinely, as it
// does on quads whose UV sets are rectangles.
//
// A bake can read the mask's red channel another way (Shade::Reveal): as how
// much of the picture is revealed, 255 all of it and 0 only `hidden` of its
// brightness; the picture-puzzle thumbnails use it (PuzzleMaskEffects.h).
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Material;
class Texture;

class MaskedImage {
public:
    static constexpr std::string_view kShader = "Masked Image";
    static constexpr std::string_view kImageTexture = "_ImageTex";
    static constexpr std::string_view kMaskTexture = "_MaskTex";
    static constexpr std::string_view kBevelFadeOut = "_BevelFadeOut";
    static constexpr std::string_view kEmptyColor = "_EmptyColor";
    static constexpr Color kDefaultEmptyColor{0.12f, 0.12f, 0.14f, 0.45f};
    static constexpr int kImageUvSet = 0;
    static constexpr int kMaskUvSet = 1;
    // Largest side of a baked texture.
    static constexpr int kMaxBakeSize = 1024;

    static bool Applies(const Material& material);

    // One bake: the picture's rectangle in UV set 0 and where the mask's
    // coordinates lie at its bottom-left corner and how they change across
    // its width (du) and height (dv).
    enum class Shade : std::uint8_t { Bevel, Reveal };
    struct Inputs {
        const Texture* image = nullptr;
        const Texture* mask = nullptr;
        Vector2 imageMin;
        Vector2 imageSize;
        Vector2 maskAtMin;
        Vector2 maskDu;
        Vector2 maskDv;
        float fill = 1;
        float bevel = 1;
        Color add{0, 0, 0, 0};
        Color empty = kDefaultEmptyColor;
        Shade shade = Shade::Bevel;
        // Brightness of an unrevealed texel, 0 to 1 (Shade::Reveal only).
        float hidden = 0;
        int width = 1;
        int height = 1;
    };
    // The inputs a material gives (the geometry's fields are left).
    static Inputs FromMaterial(const Material& material);
    // Fills `out` (resized to the inputs' size), rows from the top.
    static void Bake(const Inputs& in, Texture& out);
};

// Baked textures kept from one draw list to the next: a texture not asked
// for while kKeptLists lists were begun is dropped.
class MaskedImageCache {
public:
    static constexpr std::uint64_t kKeptLists = 4;
    void BeginFrame();
    std::shared_ptr<Texture> Get(const MaskedImage::Inputs& in);
    std::size_t Size() const { return entries_.size(); }

private:
    struct Key {
        std::uint64_t image[2];
        std::uint64_t mask[2];
        float values[21];
        int width;
        int height;
        bool operator==(const Key&) const = default;
    };
    static Key KeyOf(const MaskedImage::Inputs& in);
    struct Entry {
        Key key;
        std::shared_ptr<Texture> texture;
        std::uint64_t frame;
    };
    std::vector<Entry> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace Engine
