#pragma once
// The geometry of one canvas, in the canvas root's own space: every graphic's
// triangles, transformed, tinted and clipped by the canvas, gathered into
// batches of one texture and material in drawing order. Graphics add to it
// through the UiMeshSink calls; the canvas hands the batches to each
// camera's draw list. Buffers keep their capacity between rebuilds.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Material;
class Texture;
}  // namespace Engine

namespace Engine::UI {

// A vertex as a graphic makes it: in the element's own space (canvas units
// around its pivot), with a texture coordinate and a colour.
struct UiVertex {
    Vector2 position;
    Vector2 uv;
    Color colour = Color::White();
};

class UiMeshSink {
public:
    // The texture of the geometry that follows (null: untextured); each
    // graphic starts with none.
    virtual void SetTexture(const std::shared_ptr<const Texture>& texture) = 0;
    // Corners in order bottom-left, top-left, top-right, bottom-right.
    virtual void AddQuad(const UiVertex& bl, const UiVertex& tl, const UiVertex& tr,
                         const UiVertex& br) = 0;
    virtual void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) = 0;
    // Screen pixels one unit of the graphic's own space covers, so text can
    // be rasterised at the size it is seen.
    virtual float PixelsPerUnit() const { return 1; }

protected:
    ~UiMeshSink() = default;
};

class CanvasMesh final : public UiMeshSink {
public:
    struct Batch {
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
        const Material* material = nullptr;
    };

    CanvasMesh();
    ~CanvasMesh();
    CanvasMesh(const CanvasMesh&) = delete;
    CanvasMesh& operator=(const CanvasMesh&) = delete;

    void Clear();
    // Starts one graphic: where its space sits in the canvas, the colour its
    // vertices are multiplied by, the clip rectangle in canvas space (null:
    // none) and the graphic's own material (null: the plain UI material).
    void BeginGraphic(const Matrix4x4& toCanvas, Color multiplier, const Rect* clip,
                      const std::shared_ptr<Material>& material, float pixelsPerUnit = 1);
    void EndGraphic();
    // Drops materials no batch has used since the last Clear.
    void Finish();
    // The geometry that follows starts a batch of its own, even in the look
    // of the last one (something else is drawn between them).
    void BreakBatch() {
        batchValid_ = false;
        breakBatch_ = true;
    }
    // Copies again the graphics' materials changed since the batches took
    // them (a property set by code or a tween), without rebuilding geometry.
    void RefreshMaterials();

    void SetTexture(const std::shared_ptr<const Texture>& texture) override;
    void AddQuad(const UiVertex& bl, const UiVertex& tl, const UiVertex& tr,
                 const UiVertex& br) override;
    void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) override;
    float PixelsPerUnit() const override { return pixelsPerUnit_; }

    std::span<const Batch> Batches() const { return batches_; }
    std::span<const Vector3> Positions(const Batch& b) const {
        return std::span(positions_).subspan(b.firstVertex, b.vertexCount);
    }
    std::span<const Vector2> Uvs(const Batch& b) const {
        return std::span(uvs_).subspan(b.firstVertex, b.vertexCount);
    }
    std::span<const Color> Colours(const Batch& b) const {
        return std::span(colours_).subspan(b.firstVertex, b.vertexCount);
    }
    // Relative to the batch's first vertex.
    std::span<const int> Indices(const Batch& b) const {
        return std::span(indices_).subspan(b.firstIndex, b.indexCount);
    }
    std::size_t VertexCount() const { return positions_.size(); }
    std::size_t TriangleCount() const { return indices_.size() / 3; }

private:
    struct CanvasVertex {
        Vector3 position;
        Vector2 uv;
        Color colour;
    };
    struct MaterialSlot {
        const Material* base = nullptr;
        std::uint64_t baseVersion = 0;
        std::shared_ptr<Material> baseRef;
        const Texture* texture = nullptr;
        std::shared_ptr<const Texture> textureRef;
        std::unique_ptr<Material> material;
        bool assigned = false;  // holds a material for (base, texture)
        bool used = false;      // by a batch since the last Clear
    };

    const Material* MaterialFor(const std::shared_ptr<Material>& base,
                                const std::shared_ptr<const Texture>& texture);
    void EnsureBatch();
    CanvasVertex ToCanvas(const UiVertex& v) const;
    void EmitPolygon(const CanvasVertex* polygon, int count);

    std::vector<Vector3> positions_;
    std::vector<Vector2> uvs_;
    std::vector<Color> colours_;
    std::vector<int> indices_;
    std::vector<Batch> batches_;
    std::vector<MaterialSlot> materials_;
    std::unique_ptr<Material> plain_;

    // The graphic being added.
    Matrix4x4 toCanvas_;
    Color multiplier_ = Color::White();
    float pixelsPerUnit_ = 1;
    Rect clip_;
    bool hasClip_ = false;
    std::shared_ptr<Material> graphicMaterial_;
    std::shared_ptr<const Texture> texture_;
    const Material* current_ = nullptr;
    bool batchValid_ = false;
    bool breakBatch_ = false;
};

}  // namespace Engine::UI
