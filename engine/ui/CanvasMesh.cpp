/*
 * Turns the quads and triangles of one graphic after another into shared vertex and index buffers,
 * split into batches by material and texture. A build runs from Clear through BeginGraphic and the
 * add calls for each graphic to Finish. Each shape is moved into canvas space, clipped, and only
 * then given a batch, so shapes clipped away leave no empty batch behind. Materials live in slots
 * that outlast a build, which lets an unchanged look keep its material object from one rebuild to
 * the next.
 */
#include "engine/ui/CanvasMesh.h"

#include <algorithm>
#include <utility>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Engine::UI {

CanvasMesh::CanvasMesh() : plain_(std::make_unique<Material>("UI/Default", "UI")) {}

CanvasMesh::~CanvasMesh() = default;

// Slots stay assigned and only lose their used mark, so the coming build can find them again;
// Finish then releases those it did not touch.
void CanvasMesh::Clear() {
    positions_.clear();
    uvs_.clear();
    colours_.clear();
    indices_.clear();
    batches_.clear();
    for (MaterialSlot& m : materials_) m.used = false;
    batchValid_ = false;
    breakBatch_ = false;
    current_ = nullptr;
}

void CanvasMesh::Finish() {
    // Unused slots keep their material object for later rebuilds but let go
    // of the textures and materials they pointed at.
    for (MaterialSlot& m : materials_) {
        if (m.used) continue;
        m.assigned = false;
        m.textureRef.reset();
        m.baseRef.reset();
        m.texture = nullptr;
        m.base = nullptr;
    }
    graphicMaterial_.reset();
    texture_.reset();
}

// Batches point at the slot's own material, so overwriting that object in place updates them
// without touching geometry. The copy also replaces the main texture, which therefore has to be
// set again.
void CanvasMesh::RefreshMaterials() {
    for (MaterialSlot& m : materials_) {
        if (!m.assigned || !m.base || m.baseVersion == m.base->Version()) continue;
        *m.material = *m.base;
        m.material->SetMainTexture(m.textureRef);
        m.baseVersion = m.base->Version();
    }
}

void CanvasMesh::BeginGraphic(const Matrix4x4& toCanvas, Color multiplier, const Rect* clip,
                              const std::shared_ptr<Material>& material, float pixelsPerUnit) {
    toCanvas_ = toCanvas;
    pixelsPerUnit_ = pixelsPerUnit;
    multiplier_ = multiplier;
    hasClip_ = clip != nullptr;
    if (clip) clip_ = *clip;
    // With the same material and no texture before, batchValid_ stays true and the graphic simply
    // continues the current batch.
    if (graphicMaterial_ != material) {
        graphicMaterial_ = material;
        batchValid_ = false;
    }
    if (texture_) {
        texture_.reset();
        batchValid_ = false;
    }
}

// Nothing to close: BeginGraphic resets the per-graphic state, and a batch may run on across
// graphics.
void CanvasMesh::EndGraphic() {}

void CanvasMesh::SetTexture(const std::shared_ptr<const Texture>& texture) {
    if (texture == texture_) return;
    texture_ = texture;
    batchValid_ = false;
}

// Returns the same object for the same base and texture during a build, which is what lets
// EnsureBatch compare looks by pointer. The raw pointers are reliable keys because the slot's
// shared references keep both objects alive, so their addresses cannot be reused meanwhile.
const Material* CanvasMesh::MaterialFor(const std::shared_ptr<Material>& base,
                                        const std::shared_ptr<const Texture>& texture) {
    const Material* basePtr = base.get();
    const Texture* texturePtr = texture.get();
    MaterialSlot* free = nullptr;
    for (MaterialSlot& m : materials_) {
        if (m.assigned && m.base == basePtr && m.texture == texturePtr) {
            if (basePtr && m.baseVersion != basePtr->Version()) {
                *m.material = *basePtr;
                m.material->SetMainTexture(texture);
                m.baseVersion = basePtr->Version();
            }
            m.used = true;
            return m.material.get();
        }
        if (!free && !m.assigned) free = &m;
    }
    if (!free) {
        // Growing the vector may move the slots, but each material is held through a unique_ptr,
        // so pointers already stored in batches stay valid.
        materials_.emplace_back();
        free = &materials_.back();
    }
    free->assigned = true;
    free->base = basePtr;
    free->baseRef = base;
    free->baseVersion = basePtr ? basePtr->Version() : 0;
    free->texture = texturePtr;
    free->textureRef = texture;
    // The plain material is copied too, never handed out, since each slot sets its own main
    // texture.
    const Material& source = basePtr ? *basePtr : *plain_;
    if (free->material)
        *free->material = source;
    else
        free->material = std::make_unique<Material>(source);
    free->material->SetMainTexture(texture);
    free->used = true;
    return free->material.get();
}

void CanvasMesh::EnsureBatch() {
    if (batchValid_) return;
    batchValid_ = true;
    current_ = MaterialFor(graphicMaterial_, texture_);
    // The exchange comes first so that a requested break is used up here whatever the other
    // conditions say. Until something is emitted the request stays pending.
    if (!std::exchange(breakBatch_, false) && !batches_.empty() &&
        batches_.back().material == current_)
        return;  // same look: merge
    Batch b;
    b.firstVertex = static_cast<std::uint32_t>(positions_.size());
    b.firstIndex = static_cast<std::uint32_t>(indices_.size());
    b.material = current_;
    batches_.push_back(b);
}

// Clipping happens after this step because the clip rectangle is given in canvas space.
CanvasMesh::CanvasVertex CanvasMesh::ToCanvas(const UiVertex& v) const {
    return {toCanvas_.MultiplyPoint3x4({v.position.x, v.position.y, 0}), v.uv,
            v.colour * multiplier_};
}

namespace {

// Sutherland-Hodgman against one edge of the clip rectangle: keeps the part
// of the polygon where sign * (p[axis] - limit) >= 0.
template <typename V>
int ClipEdge(const V* in, int n, V* out, int axis, float limit, float sign) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const V& a = in[i];
        const V& b = in[(i + 1) % n];
        const float da = sign * (a.position[axis] - limit);
        const float db = sign * (b.position[axis] - limit);
        if (da >= 0) out[m++] = a;
        if ((da >= 0) != (db >= 0)) {
            // The two distances lie on different sides of the edge, so the divisor is never zero.
            // With limit 0, sign 1 and corners at -1 and 3, t is -1 / (-1 - 3) = 0.25, which lands
            // on 0.
            const float t = da / (da - db);
            V v;
            v.position = a.position + (b.position - a.position) * t;
            v.uv = a.uv + (b.uv - a.uv) * t;
            v.colour = a.colour + (b.colour - a.colour) * t;
            out[m++] = v;
        }
    }
    return m;
}

}  // namespace

void CanvasMesh::EmitPolygon(const CanvasVertex* polygon, int count) {
    // Up to four clip edges each add at most one corner.
    CanvasVertex a[12], b[12];
    const CanvasVertex* poly = polygon;
    if (hasClip_) {
        float minX = poly[0].position.x, maxX = minX, minY = poly[0].position.y, maxY = minY;
        for (int i = 1; i < count; ++i) {
            minX = std::min(minX, poly[i].position.x);
            maxX = std::max(maxX, poly[i].position.x);
            minY = std::min(minY, poly[i].position.y);
            maxY = std::max(maxY, poly[i].position.y);
        }
        const float cx0 = clip_.XMin(), cx1 = clip_.XMax(), cy0 = clip_.YMin(), cy1 = clip_.YMax();
        // Merely touching the rectangle counts as outside.
        if (maxX <= cx0 || minX >= cx1 || maxY <= cy0 || minY >= cy1) return;  // all outside
        // A polygon wholly inside skips the copy and is emitted straight from the caller's array.
        if (minX < cx0 || maxX > cx1 || minY < cy0 || maxY > cy1) {
            std::copy(poly, poly + count, a);
            int n = count;
            // The passes alternate between the two buffers, and their even number leaves the
            // result in `a`.
            n = ClipEdge(a, n, b, 0, cx0, 1.0f);
            n = ClipEdge(b, n, a, 0, cx1, -1.0f);
            n = ClipEdge(a, n, b, 1, cy0, 1.0f);
            n = ClipEdge(b, n, a, 1, cy1, -1.0f);
            if (n < 3) return;
            poly = a;
            count = n;
        }
    }
    EnsureBatch();
    Batch& batch = batches_.back();
    // Indices count from the batch's first vertex, so the base is read before vertexCount grows
    // below.
    const int base = static_cast<int>(batch.vertexCount);
    for (int i = 0; i < count; ++i) {
        positions_.push_back(poly[i].position);
        uvs_.push_back(poly[i].uv);
        colours_.push_back(poly[i].colour);
    }
    // A fan around corner 0, which suits convex outlines: a quad gives 0,1,2 and 0,2,3, and n
    // corners give n - 2 triangles.
    for (int i = 1; i + 1 < count; ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
    batch.vertexCount += static_cast<std::uint32_t>(count);
    batch.indexCount += static_cast<std::uint32_t>((count - 2) * 3);
}

void CanvasMesh::AddQuad(const UiVertex& bl, const UiVertex& tl, const UiVertex& tr,
                         const UiVertex& br) {
    const CanvasVertex quad[4] = {ToCanvas(bl), ToCanvas(tl), ToCanvas(tr), ToCanvas(br)};
    EmitPolygon(quad, 4);
}

void CanvasMesh::AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
    const CanvasVertex tri[3] = {ToCanvas(a), ToCanvas(b), ToCanvas(c)};
    EmitPolygon(tri, 3);
}

}  // namespace Engine::UI
