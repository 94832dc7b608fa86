#pragma once
// One camera's draw list: geometry is transformed on the CPU into the
// camera's pixel space, each item keeps its sort key (sorting layer, order in
// layer, then farther first), and the sorted items go to the device in
// batches of the same texture and blend. Buffers keep their capacity between
// frames, so a steady scene builds its list without allocating.
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/CameraProjection.h"
#include "engine/render/GenieWarp.h"
#include "engine/render/MaskedImage.h"
#include "engine/render/Material.h"
#include "engine/render/ScreenVertex.h"
#include "engine/render/SpriteMaskClip.h"

namespace Engine {

class Mesh;
class RenderDevice;
class Texture;

struct SortKey {
    int sortingLayer = 0;
    int sortingOrder = 0;
};

class DrawList {
public:
    // Starts a list for the camera; the target height flips y for the rasteriser.
    void Begin(const CameraProjection& camera);
    // The time the effects that move by themselves (the gleam) are drawn at,
    // in seconds; the scene renderer sets the world's time since start.
    void SetEffectTime(double seconds) { effectTime_ = seconds; }
    // The camera the list is built for.
    const CameraProjection& Camera() const { return camera_; }

    // A mesh under a world matrix with its material; `colour` multiplies the
    // vertex colours (white leaves them). Returns false when nothing of it is
    // in front of the camera.
    bool AddMesh(const Mesh& mesh, const Matrix4x4& localToWorld, const Material& material,
                 SortKey key, Color colour = Color::White());
    // Loose geometry in local space (sprites, particles): one colour for all
    // vertices or one a vertex (`colours` empty means `colour`). Drawn from both
    // sides unless asked.
    bool AddGeometry(std::span<const Vector3> positions, std::span<const Vector2> uvs,
                     std::span<const Color> colours, std::span<const int> indices,
                     const Matrix4x4& localToWorld, const Material& material, SortKey key,
                     Color colour = Color::White(), CullMode cull = CullMode::Off);

    // Items added from now on sort at this view depth instead of their own
    // (NaN, the default: their own), so that items drawn as one layer, a
    // canvas's graphics and the particles among them, keep their order.
    void SetDepthOverride(float depth) { depthOverride_ = depth; }
    // The depth an item at this world point sorts at: its distance from the
    // camera, or its place along the camera's sort axis when it has one.
    float SortDepthAt(Vector3 world) const {
        const Vector3 axis = camera_.Settings().transparencySortAxis;
        return axis != Vector3(0, 0, 0) ? Vector3::Dot(world, axis)
                                        : camera_.WorldToCamera().MultiplyPoint3x4(world).z;
    }
    // How the items added from now on meet the sprite masks (None until set).
    void SetMaskInteraction(SpriteMaskInteraction interaction) { interaction_ = interaction; }
    // A mask's area: triangles in local space (orthographic cameras; what
    // lies behind the camera is not cut). Masks act on the whole list
    // whatever the order they come in; they draw nothing themselves.
    bool AddSpriteMask(std::span<const Vector3> positions, std::span<const int> indices,
                       const Matrix4x4& localToWorld);
    std::size_t MaskTriangleCount() const { return masks_.size(); }

    // Cuts the masked items to their masks, then sorts.
    void Sort();
    // Draws the sorted list; returns the number of device calls.
    int Submit(RenderDevice& device);
    void Clear();

    std::size_t ItemCount() const { return items_.size(); }
    std::size_t VertexCount() const { return vertices_.size(); }
    std::size_t IndexCount() const { return indices_.size(); }

private:
    struct Item {
        int sortingLayer;
        int sortingOrder;
        float depth;
        std::uint32_t sequence;
        std::uint32_t firstVertex;
        std::uint32_t vertexCount;
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
        const Texture* texture;
        BlendMode blend;
        SpriteMaskInteraction interaction;
    };
    // One vertex in view space before projection.
    struct ViewVertex {
        Vector3 view;
        Vector2 ndc;
        Vector2 uv;
        Color colour;
    };

    // A mesh of a MaskedImage material: baked, then drawn as a textured mesh.
    bool AddMaskedImage(const Mesh& mesh, const Matrix4x4& localToWorld, const Material& material,
                        SortKey key, Color colour);
    // Loose geometry of a puzzle-thumbnail material: baked, then drawn as
    // textured geometry; false (nothing added) without picture coordinates.
    bool AddThumbnail(std::span<const Vector3> positions, std::span<const Vector2> uvs,
                      std::span<const Color> colours, std::span<const int> indices,
                      const Matrix4x4& localToWorld, const Material& material, SortKey key,
                      Color colour, CullMode cull);
    // Loose geometry of a genie-warp material: the warped grid in its place,
    // at the geometry's depth and in its first vertex's colour.
    bool AddGenieWarp(std::span<const Vector3> positions, std::span<const Color> colours,
                      const Matrix4x4& localToWorld, const Material& material, SortKey key,
                      Color colour);
    // The bake's size: about the geometry's on the target, never finer than
    // its textures.
    void SizeBake(std::span<const Vector3> positions, const Matrix4x4& localToWorld,
                  MaskedImage::Inputs& in) const;
    bool Add(std::span<const Vector3> positions, std::span<const Vector2> uvs,
             std::span<const Vector4> uvs4, std::span<const Color> colours,
             std::span<const int> indices, const Matrix4x4& localToWorld, const Material& material,
             SortKey key, Color colour, CullMode cull);
    // The gleam of a material that has one over an item just added: the
    // parts of its triangles in the band, added on top with its texture.
    void AddGleam(Item item, const Material::DrawState& state);
    // Darkens a triangle of a lit material by how far it turns from the camera.
    void ShadeByFacing(ViewVertex* tri) const;
    void EmitClipped(const ViewVertex* tri, CullMode cull);
    int Subdivisions(const ViewVertex* tri) const;
    void EmitSubdivided(const ViewVertex* tri, int parts);
    // A triangle of a repeating texture cut where its coordinates cross a
    // whole repeat, each piece moved into [0, 1] and emitted; false when it
    // spans too many repeats to cut (it is then drawn clamped).
    bool EmitRepeating(const ViewVertex* tri);
    std::uint32_t Emit(const ViewVertex& v);
    Vector2 ToScreen(Vector2 ndc) const;
    void ApplySpriteMasks();
    void FinishItem(std::uint32_t firstVertex, std::uint32_t firstIndex, float depth, SortKey key,
                    const Texture* texture, BlendMode blend);

    CameraProjection camera_;
    std::vector<ScreenVertex> vertices_;
    std::vector<int> indices_;
    std::vector<Item> items_;
    std::vector<ViewVertex> scratch_;
    std::vector<int> remap_;
    std::vector<ScreenVertex> batchVertices_;
    std::vector<int> batchIndices_;
    // Per item being built: UV mapping of the material's main texture.
    Vector2 uvScale_{1, 1};
    Vector2 uvOffset_;
    bool hasTexture_ = false;
    std::uint32_t sequence_ = 0;
    SpriteMaskInteraction interaction_ = SpriteMaskInteraction::None;
    float depthOverride_ = NAN;
    double effectTime_ = 0;
    std::vector<MaskTriangle> masks_;
    std::size_t maskedItems_ = 0;
    SpriteMaskClipper maskClipper_;
    std::vector<ScreenVertex> maskedVertices_;
    std::vector<int> maskedIndices_;
    MaskedImageCache maskedImages_;
    GenieWarp::Grid warpGrid_;
    std::vector<Vector3> warpPositions_;
    Material maskedMaterial_;
};

}  // namespace Engine
