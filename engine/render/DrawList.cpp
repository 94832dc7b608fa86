/*
 * Gathers one camera's geometry for a frame as screen-space triangles, then orders and batches it
 * for a RenderDevice. Begin sets the camera and empties the buffers. Meshes and loose geometry,
 * after any baking or warping their material asks for, pass through Add, which projects, culls,
 * clips and splits triangles into the shared vertices_ and indices_ and records an Item holding
 * ranges into them. Sprite masks are only stored when added; Sort cuts the items against them and
 * then orders the items. Submit has to follow Sort, because it merges neighbouring items in the
 * order it finds them.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/render/GleamBand.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PuzzleMaskEffects.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

constexpr std::string_view kEdgeBand = "_EdgeBand";

Color32 ToBytes(const Color& c) {
    return Color32(c);
}

// True when the triangle is skipped: signed area in normalised device space
// (y up) is negative for clockwise, camera-facing corners.
bool Culled(Vector2 a, Vector2 b, Vector2 c, CullMode cull) {
    if (cull == CullMode::Off) return false;
    // Twice the signed area. Corners (0,0), (0,1), (1,0) run clockwise and give 0 * 0 - 1 * 1 =
    // -1, so CullMode::Back keeps them.
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    // Both comparisons include zero, so a triangle seen edge-on or without area is dropped unless
    // culling is off.
    return cull == CullMode::Back ? area >= 0 : area <= 0;
}

}  // namespace

// Has to run before anything is added, since positions are projected with camera_ at the moment
// they are added, not when they are submitted.
void DrawList::Begin(const CameraProjection& camera) {
    camera_ = camera;
    Clear();
    maskedImages_.BeginFrame();
}

// Empties the buffers and puts the per-frame settings back, including the mask interaction and
// depth override, so neither carries over into the next frame. The camera and effectTime_ are left
// as they are.
void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    items_.clear();
    masks_.clear();
    interaction_ = SpriteMaskInteraction::None;
    // NaN stands for "no override", because any ordinary number could be a real depth. Add tests
    // it with isnan, as NaN never compares equal to itself.
    depthOverride_ = NAN;
    maskedItems_ = 0;
    sequence_ = 0;
}

// Returns whether the mesh itself was drawn; a missing or empty edge band still gives true.
// Masked-image materials leave by their own path at once and so get no edge band.
bool DrawList::AddMesh(const Mesh& mesh, const Matrix4x4& localToWorld, const Material& material,
                       SortKey key, Color colour) {
    if (MaskedImage::Applies(material))
        return AddMaskedImage(mesh, localToWorld, material, key, colour);
    if (!Add(mesh.Vertices(), {}, mesh.UVs(0), mesh.Colors(), mesh.Triangles(), localToWorld,
             material, key, colour, material.Cull()))
        return false;
    // A material with "_EdgeBand" draws a band along the lower edge of the
    // mesh's first quad (vertices 0 to 3: bottom left, top left, top right,
    // bottom right), that fraction of the quad's height at most. UV set 1's
    // z (of vertex 0) says how much of it shows, 0 to 1, and UV set 2 gives
    // its colour (r, g, b, a). It is untextured, seen from the quad's side
    // only, and drawn right after the mesh at the mesh's depth.
    const float edgeBand = std::clamp(material.GetFloat(kEdgeBand, 0.0f), 0.0f, 1.0f);
    const std::vector<Vector3>& corners = mesh.Vertices();
    const std::vector<Vector4>& shown = mesh.UVs(1);
    const std::vector<Vector4>& tints = mesh.UVs(2);
    // The band is optional: a mesh without a full first quad, or without UV sets 1 and 2, is
    // complete at this point and counts as drawn.
    if (edgeBand <= 0 || corners.size() < 4 || shown.size() < 4 || tints.size() < 4) return true;
    // The two fractions multiply: a band of 0.2 that is half shown covers 0.1 of the quad's
    // height.
    const float height = edgeBand * std::clamp(shown[0].z, 0.0f, 1.0f);
    // From the material's tint only the alpha is used, so the band fades with the mesh but keeps
    // the hue given in UV set 2.
    const Color band =
        Color(tints[0].x, tints[0].y, tints[0].z, tints[0].w * material.State().tint.a) * colour;
    if (height <= 0 || band.a <= 0) return true;
    // Add has just returned true, so the last item belongs to this mesh. It may be the additive or
    // gleam copy, but those carry the same depth as the base item.
    const float depth = items_.back().depth;
    // The upper two corners slide up the quad's left and right sides by `height`, so the strip
    // follows a skewed quad and keeps its winding.
    const Vector3 strip[4] = {corners[0], corners[0] + (corners[1] - corners[0]) * height,
                              corners[3] + (corners[2] - corners[3]) * height, corners[3]};
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    static const Material kPlain;
    const Color colours[4] = {band, band, band, band};
    // The strip's own mean depth would differ from the mesh's and could sort it behind. With equal
    // key and depth, its later sequence number places it after the mesh. The depth is changed only
    // on success, since otherwise back() is still the mesh's item.
    if (Add(strip, {}, {}, colours, kQuad, localToWorld, kPlain, key, Color::White(),
            material.Cull()))
        items_.back().depth = depth;
    return true;
}

// Has the picture and its mask baked into one texture, then draws the mesh with that texture
// through the shared maskedMaterial_. Returns false when the mesh lacks triangles or picture
// coordinates, or when those coordinates span no area.
bool DrawList::AddMaskedImage(const Mesh& mesh, const Matrix4x4& localToWorld,
                              const Material& material, SortKey key, Color colour) {
    const std::vector<Vector3>& positions = mesh.Vertices();
    const std::vector<Vector4>& imageUvs = mesh.UVs(MaskedImage::kImageUvSet);
    const std::vector<Vector4>& maskUvs = mesh.UVs(MaskedImage::kMaskUvSet);
    const std::vector<int>& triangles = mesh.Triangles();
    if (positions.size() < 3 || imageUvs.size() != positions.size() || triangles.size() < 3)
        return false;
    MaskedImage::Inputs in = MaskedImage::FromMaterial(material);
    // The bounds start inside out, so the first coordinate read sets both ends.
    Vector2 lo(INFINITY, INFINITY), hi(-INFINITY, -INFINITY);
    for (const Vector4& uv : imageUvs) {
        lo = {std::min(lo.x, uv.x), std::min(lo.y, uv.y)};
        hi = {std::max(hi.x, uv.x), std::max(hi.y, uv.y)};
    }
    const Vector2 size(hi.x - lo.x, hi.y - lo.y);
    // The size is a divisor in the texture scale and offset below, so a picture of no width or
    // height has to stop here.
    if (!(size.x > 0 && size.y > 0)) return false;
    in.imageMin = lo;
    in.imageSize = size;
    // The mask's coordinates as an affine function of the picture's, from
    // the first triangle whose picture coordinates span an area.
    bool mapped = false;
    if (maskUvs.size() == positions.size() && in.mask) {
        // One triangle is enough to fix an affine map, so the search ends at the first usable one.
        // The mapping is then taken to hold for the whole mesh.
        for (size_t t = 0; t + 2 < triangles.size() && !mapped; t += 3) {
            const Vector4 &a = imageUvs[triangles[t]], &b = imageUvs[triangles[t + 1]],
                          &c = imageUvs[triangles[t + 2]];
            const Vector4 &ma = maskUvs[triangles[t]], &mb = maskUvs[triangles[t + 1]],
                          &mc = maskUvs[triangles[t + 2]];
            const float e1x = b.x - a.x, e1y = b.y - a.y, e2x = c.x - a.x, e2y = c.y - a.y;
            const float det = e1x * e2y - e2x * e1y;
            // A triangle whose picture coordinates lie on one line cannot be solved for both
            // directions, so the next one is tried.
            if (std::fabs(det) < 1e-12f) continue;
            // d(mask)/du and d(mask)/dv by Cramer's rule.
            const Vector2 m1(mb.x - ma.x, mb.y - ma.y), m2(mc.x - ma.x, mc.y - ma.y);
            // For picture corners (0,0), (0,1), (1,1) and mask coordinates half as large, det is
            // -1, m1 is (0, 0.5) and m2 is (0.5, 0.5). That gives dmdu = (-0.5, 0) / -1 = (0.5,
            // 0): the mask moves half as fast as the picture.
            const Vector2 dmdu = (m1 * e2y - m2 * e1y) * (1.0f / det);
            const Vector2 dmdv = (m2 * e1x - m1 * e2x) * (1.0f / det);
            // Follows the map from corner `a` to the lower corner of the picture's bounds, which
            // need not be a vertex of the mesh.
            in.maskAtMin = Vector2(ma.x, ma.y) + dmdu * (lo.x - a.x) + dmdv * (lo.y - a.y);
            // Multiplying by the size turns a change per unit of picture coordinate into the
            // change across the whole baked area.
            in.maskDu = dmdu * size.x;
            in.maskDv = dmdv * size.y;
            mapped = true;
        }
    }
    // Without a usable mapping the mask is dropped, and SizeBake then goes by the picture alone.
    if (!mapped) in.mask = nullptr;
    const std::vector<Color>& colours = mesh.Colors();
    // The mean red of the vertex colours replaces the fill from the material: reds of 0.25, 0.25,
    // 0.75 and 0.75 give 0.5. Because red means fill here, the vertex colours are not handed to
    // Add as a tint.
    if (!colours.empty()) {
        float sum = 0;
        for (const Color& c : colours) sum += c.r;
        in.fill = sum / static_cast<float>(colours.size());
    }
    // Reads imageSize and the mask's fields and writes width and height, so it belongs after the
    // mapping above and before the bake is fetched.
    SizeBake(positions, localToWorld, in);
    std::shared_ptr<Texture> baked = maskedImages_.Get(in);
    const Material::DrawState& state = material.State();
    // maskedMaterial_ is reused from call to call, so each property the drawing depends on is set
    // again here. Items keep only a plain pointer to the texture, which therefore has to stay
    // alive until Submit.
    maskedMaterial_.SetMainTexture(std::move(baked));
    // Scale and offset together compute (uv - lo) / size, which stretches the baked area over 0 to
    // 1. With lo 0.25 and size 0.5 the scale is 2 and the offset -0.5, so 0.25 becomes 0 and 0.75
    // becomes 1.
    maskedMaterial_.SetTextureScale(Material::kMainTexture, {1.0f / size.x, 1.0f / size.y});
    maskedMaterial_.SetTextureOffset(Material::kMainTexture, {-lo.x / size.x, -lo.y / size.y});
    maskedMaterial_.SetMainColor(state.tint);
    maskedMaterial_.SetBlend(state.blend);
    maskedMaterial_.SetCull(material.Cull());
    return Add(positions, {}, imageUvs, {}, triangles, localToWorld, maskedMaterial_, key, colour,
               material.Cull());
}

// Sets in.width and in.height to the smaller of the size on screen and the detail the sources
// hold. The picture's size, the mask and its two steps must already be filled in.
void DrawList::SizeBake(std::span<const Vector3> positions, const Matrix4x4& localToWorld,
                        MaskedImage::Inputs& in) const {
    // Baked at about the geometry's size on the target, rounded up in steps of a
    // tenth, so that geometry scaling from frame to frame bakes anew only now
    // and then.
    float minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
    for (const Vector3& p : positions) {
        const Vector3 s = camera_.WorldToScreenPoint(localToWorld.MultiplyPoint3x4(p));
        minX = std::min(minX, s.x);
        maxX = std::max(maxX, s.x);
        minY = std::min(minY, s.y);
        maxY = std::max(maxY, s.y);
    }
    // Climbs from 8 in steps that depend only on the step before, so nearby sizes share a result:
    // 9.5 pixels goes 8, 9, 10 and stays at 10 until the geometry grows past 10 pixels.
    auto bakeSide = [](float pixels) {
        float side = 8;
        while (side < pixels && side < MaskedImage::kMaxBakeSize) side = std::ceil(side * 1.1f);
        return std::min(static_cast<int>(side), MaskedImage::kMaxBakeSize);
    };
    // Never finer than the picture and the mask have texels: the drawing
    // magnifies the bake as well as it would magnify them.
    auto texels = [&](float imageExtent, float maskExtent, int imageSide, int maskSide) {
        const float image = in.image ? imageExtent * static_cast<float>(imageSide) : 0.0f;
        const float mask = in.mask ? maskExtent * static_cast<float>(maskSide) : 0.0f;
        return std::max(8, static_cast<int>(std::ceil(std::max(image, mask))));
    };
    // The mask may be turned against the picture, so its x can change along both picture axes.
    // Steps of 0.3 and 0.4 in x combine to an extent of 0.5.
    const float maskW = std::hypot(in.maskDu.x, in.maskDv.x);
    const float maskH = std::hypot(in.maskDu.y, in.maskDv.y);
    in.width = std::min(bakeSide(maxX - minX),
                        texels(in.imageSize.x, maskW, in.image ? in.image->Width() : 0,
                               in.mask ? in.mask->Width() : 0));
    in.height = std::min(bakeSide(maxY - minY),
                         texels(in.imageSize.y, maskH, in.image ? in.image->Height() : 0,
                                in.mask ? in.mask->Height() : 0));
}

// Like AddMaskedImage, but for loose geometry whose inputs come from PuzzleMaskEffects; vertex
// colours stay a tint here. A false return lets AddGeometry draw the geometry in the plain way
// instead.
bool DrawList::AddThumbnail(std::span<const Vector3> positions, std::span<const Vector2> uvs,
                            std::span<const Color> colours, std::span<const int> indices,
                            const Matrix4x4& localToWorld, const Material& material, SortKey key,
                            Color colour, CullMode cull) {
    const Material::DrawState& state = material.State();
    if (positions.size() < 3 || uvs.size() != positions.size() || !state.texture) return false;
    // The picture's coordinates the geometry spans, as the main texture's
    // offset and scale place them.
    Vector2 lo(INFINITY, INFINITY), hi(-INFINITY, -INFINITY);
    for (const Vector2& uv : uvs) {
        const Vector2 p(uv.x * state.scale.x + state.offset.x,
                        uv.y * state.scale.y + state.offset.y);
        lo = Vector2::Min(lo, p);
        hi = Vector2::Max(hi, p);
    }
    const Vector2 size(hi.x - lo.x, hi.y - lo.y);
    // As with masked images, a span of zero would be divided by below.
    if (!(size.x > 0 && size.y > 0)) return false;
    MaskedImage::Inputs in =
        PuzzleMaskEffects::ThumbnailInputs(material, {lo.x, lo.y, size.x, size.y});
    SizeBake(positions, localToWorld, in);
    maskedMaterial_.SetMainTexture(maskedImages_.Get(in));
    // Add receives the untouched UVs, so the material's own scale and offset have to be folded in:
    // (uv * scale + offset - lo) / size, split into a factor and a constant.
    maskedMaterial_.SetTextureScale(Material::kMainTexture,
                                    {state.scale.x / size.x, state.scale.y / size.y});
    maskedMaterial_.SetTextureOffset(Material::kMainTexture, {(state.offset.x - lo.x) / size.x,
                                                              (state.offset.y - lo.y) / size.y});
    maskedMaterial_.SetMainColor(state.tint);
    maskedMaterial_.SetBlend(state.blend);
    maskedMaterial_.SetCull(material.Cull());
    return Add(positions, uvs, {}, colours, indices, localToWorld, maskedMaterial_, key, colour,
               cull);
}

// Draws a warped grid in place of the geometry. Of the geometry itself only the mean view depth
// and the first vertex colour are used.
bool DrawList::AddGenieWarp(std::span<const Vector3> positions, std::span<const Color> colours,
                            const Matrix4x4& localToWorld, const Material& material, SortKey key,
                            Color colour) {
    if (positions.empty()) return false;
    // The picture lies on the geometry's plane as the camera sees it.
    const Matrix4x4 modelView = camera_.WorldToCamera() * localToWorld;
    float depth = 0;
    for (const Vector3& p : positions) depth += modelView.MultiplyPoint3x4(p).z;
    depth /= static_cast<float>(positions.size());
    GenieWarp::Build(GenieWarp::FromMaterial(material), warpGrid_);
    const Rect& pixels = camera_.PixelRect();
    // The grid is brought into world space at the geometry's mean depth, so perspective and depth
    // sorting treat it as lying there.
    warpPositions_.resize(warpGrid_.positions.size());
    for (std::size_t i = 0; i < warpPositions_.size(); ++i) {
        const Vector2 p = warpGrid_.positions[i];
        // Grid points are fractions of the viewport: (0.5, 0.5) in one of 800 by 600 becomes pixel
        // (400, 300). The results are world positions, which is why Add gets the identity matrix.
        warpPositions_[i] =
            camera_.ScreenToWorldPoint({p.x * pixels.width, p.y * pixels.height, depth});
    }
    // Grid vertices do not correspond to the geometry's vertices, so one colour has to serve for
    // the whole grid.
    const Color tint = colours.empty() ? colour : colours.front() * colour;
    return Add(warpPositions_, warpGrid_.uvs, {}, {}, warpGrid_.indices, Matrix4x4::Identity(),
               material, key, tint, CullMode::Off);
}

// Picks the path by material. A warp's result is final, while a thumbnail that cannot be baked
// falls through to the plain drawing below.
bool DrawList::AddGeometry(std::span<const Vector3> positions, std::span<const Vector2> uvs,
                           std::span<const Color> colours, std::span<const int> indices,
                           const Matrix4x4& localToWorld, const Material& material, SortKey key,
                           Color colour, CullMode cull) {
    if (GenieWarp::Applies(material))
        return AddGenieWarp(positions, colours, localToWorld, material, key, colour);
    if (PuzzleMaskEffects::IsThumbnail(material) &&
        AddThumbnail(positions, uvs, colours, indices, localToWorld, material, key, colour, cull))
        return true;
    return Add(positions, uvs, {}, colours, indices, localToWorld, material, key, colour, cull);
}

// Transforms every vertex once into scratch_, then sends each triangle down one of several paths
// that append to vertices_ and indices_, and finally wraps what was appended into one item, plus
// one each for an additive colour and a gleam. Returns false, with no item made, when no triangle
// is left to draw.
bool DrawList::Add(std::span<const Vector3> positions, std::span<const Vector2> uvs,
                   std::span<const Vector4> uvs4, std::span<const Color> colours,
                   std::span<const int> indices, const Matrix4x4& localToWorld,
                   const Material& material, SortKey key, Color colour, CullMode cull) {
    const size_t n = positions.size();
    if (n == 0 || indices.size() < 3) return false;
    const Material::DrawState& state = material.State();
    const Color tint = state.tint * colour;
    uvScale_ = state.scale;
    uvOffset_ = state.offset;
    hasTexture_ = state.texture != nullptr;
    const bool repeats = state.texture && state.texture->Wrap() == TextureWrap::Repeat;
    const Matrix4x4 modelView = camera_.WorldToCamera() * localToWorld;

    scratch_.resize(n);
    const Vector3 sortAxis = camera_.Settings().transparencySortAxis;
    // A non-zero sort axis replaces view depth with the world position measured along that axis.
    // Either way the item's depth is the mean over its positions: 4 and 6 give 5.
    const bool alongAxis = sortAxis != Vector3(0, 0, 0);
    float depthSum = 0;
    for (size_t i = 0; i < n; ++i) {
        ViewVertex& v = scratch_[i];
        v.view = modelView.MultiplyPoint3x4(positions[i]);
        v.ndc = camera_.ViewToNdc(v.view);
        depthSum += alongAxis ? Vector3::Dot(localToWorld.MultiplyPoint3x4(positions[i]), sortAxis)
                              : v.view.z;
        // Plain UVs win over four-component ones, and a vertex with neither gets (0, 0). Callers
        // may therefore pass either span empty.
        Vector2 uv = i < uvs.size()    ? uvs[i]
                     : i < uvs4.size() ? Vector2(uvs4[i].x, uvs4[i].y)
                                       : Vector2();
        v.uv = {uv.x * uvScale_.x + uvOffset_.x, uv.y * uvScale_.y + uvOffset_.y};
        const Color vertex =
            i < colours.size() && !state.ignoreVertexColors ? colours[i] : Color::White();
        // When recolouring, the tint replaces the vertex's red, green and blue outright, and only
        // the vertex's alpha still counts. Otherwise the two are multiplied.
        v.colour = state.recolours
                       ? Color(tint.r, tint.g, tint.b, vertex.a * colour.a * state.recolourAlpha)
                       : vertex * tint;
    }
    const float nearZ = camera_.Settings().nearClip, farZ = camera_.Settings().farClip;
    // Maps an input vertex to its place in vertices_, with -1 for not yet emitted, so triangles
    // sharing a corner share one output vertex. It is refilled on each call because the indices
    // mean something only within one.
    remap_.assign(n, -1);
    const auto firstVertex = static_cast<std::uint32_t>(vertices_.size());
    const auto firstIndex = static_cast<std::uint32_t>(indices_.size());
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const int i0 = indices[t], i1 = indices[t + 1], i2 = indices[t + 2];
        // A triangle with an index out of range is left out on its own; the rest of the geometry
        // is still drawn.
        if (i0 < 0 || i1 < 0 || i2 < 0 || static_cast<size_t>(i0) >= n ||
            static_cast<size_t>(i1) >= n || static_cast<size_t>(i2) >= n)
            continue;
        // A copy, because shading changes the corner colours and the neighbours need the originals
        // in scratch_.
        ViewVertex tri[3] = {scratch_[i0], scratch_[i1], scratch_[i2]};
        int behind = 0, beyond = 0;
        for (const ViewVertex& v : tri) {
            behind += v.view.z < nearZ;
            beyond += v.view.z > farZ;
        }
        // Only a triangle wholly outside is dropped. One that crosses the far plane is drawn
        // whole, while one that crosses the near plane is cut below.
        if (behind == 3 || beyond == 3) continue;
        // Shading comes before any cutting, so each piece inherits the light of the whole
        // triangle.
        if (state.litByFacing) ShadeByFacing(tri);
        // A corner behind the near plane may have no meaningful projection, so the culling test
        // below cannot be used yet. EmitClipped makes that test itself once the corners are valid.
        if (behind > 0) {
            EmitClipped(tri, cull);  // clipped against the near plane
            continue;
        }
        if (Culled(tri[0].ndc, tri[1].ndc, tri[2].ndc, cull)) continue;
        // A false result means the triangle cannot be tiled; it goes on as ordinary geometry, and
        // FinishItem fits or clamps its UVs.
        if (repeats && EmitRepeating(tri)) continue;
        if (const int parts = Subdivisions(tri); parts > 1) {
            EmitSubdivided(tri, parts);
            continue;
        }
        if (state.litByFacing) {
            // Shaded per triangle: its corners are not shared with the
            // neighbours, which may face another way.
            for (const ViewVertex& v : tri) indices_.push_back(Emit(v));
            continue;
        }
        for (int i : {i0, i1, i2}) {
            if (remap_[i] < 0) remap_[i] = static_cast<int>(Emit(scratch_[i]));
            indices_.push_back(remap_[i]);
        }
    }
    // Callers rely on this: after a true return, items_.back() is an item made by this call.
    if (indices_.size() == firstIndex) return false;
    const float depth =
        std::isnan(depthOverride_) ? depthSum / static_cast<float>(n) : depthOverride_;
    FinishItem(firstVertex, firstIndex, depth, key, state.texture, state.blend);
    // Copied because items_ may grow below, and because the gleam has to trace the base item
    // rather than its additive copy.
    const Item drawn = items_.back();
    if (state.hasAdd) {
        // The additive colour: the same triangles again, untextured, added on top.
        const auto addFirstVertex = static_cast<std::uint32_t>(vertices_.size());
        const auto addFirstIndex = static_cast<std::uint32_t>(indices_.size());
        const Color32 add = ToBytes(state.add);
        // Runs after FinishItem, so the copies take final vertices. The end is fixed beforehand,
        // which keeps the loop off the vertices it appends.
        for (std::uint32_t i = firstVertex; i < addFirstVertex; ++i) {
            ScreenVertex v = vertices_[i];
            // The vertex's alpha scales the added colour, so faded parts add less: 128 * 128 / 255
            // gives 64.
            v.colour =
                Color32(add.r, add.g, add.b, static_cast<std::uint8_t>(add.a * v.colour.a / 255));
            vertices_.push_back(v);
        }
        // Indices count from the start of vertices_, so the copies need moving along. If vertices
        // 10 to 13 are copied to 14 to 17, the shift is 4 and index 12 becomes 16.
        const std::uint32_t shift = addFirstVertex - firstVertex;
        for (std::uint32_t i = firstIndex; i < addFirstIndex; ++i)
            indices_.push_back(indices_[i] + static_cast<int>(shift));
        // Counts, sorting key, depth and mask interaction carry over unchanged, and the next
        // sequence number puts the copy after its base.
        Item item = items_.back();
        item.sequence = sequence_++;
        item.firstVertex = addFirstVertex;
        item.firstIndex = addFirstIndex;
        item.texture = nullptr;
        item.blend = BlendMode::Additive;
        items_.push_back(item);
    }
    // Added last, so its sequence number places the gleam above both the base and the additive
    // copy.
    if (state.Gleams()) AddGleam(drawn, state);
    return true;
}

// Cuts the part of a drawn item that lies under a moving band and adds it again as an additive
// item. `item` is taken by value because items_ grows here and the copy is turned into the new
// entry.
void DrawList::AddGleam(Item item, const Material::DrawState& state) {
    GleamBand::Frame frame;
    float maxX = -INFINITY, maxY = -INFINITY;
    frame.minX = frame.minY = INFINITY;
    for (std::uint32_t i = item.firstVertex; i < item.firstVertex + item.vertexCount; ++i) {
        frame.minX = std::min(frame.minX, vertices_[i].x);
        frame.minY = std::min(frame.minY, vertices_[i].y);
        maxX = std::max(maxX, vertices_[i].x);
        maxY = std::max(maxY, vertices_[i].y);
    }
    // Width plus height on screen: a shape of 200 by 100 pixels has an extent of 300.
    frame.extent = (maxX - frame.minX) + (maxY - frame.minY);
    // Also stops an item with no vertices, whose bounds are still inside out.
    if (!(frame.extent > 0)) return;
    frame.halfWidth = state.gleamBand;
    // The position follows effectTime_, so the band moves only as that value changes between
    // frames.
    frame.centre = GleamBand::Centre(effectTime_, state.gleamSpeed, state.gleamBand);
    frame.colour = state.gleamColour;
    const auto firstVertex = static_cast<std::uint32_t>(vertices_.size());
    const auto firstIndex = static_cast<std::uint32_t>(indices_.size());
    GleamBand::Piece pieces[2];
    for (std::uint32_t t = 0; t + 2 < item.indexCount; t += 3) {
        // Copied out first: the buffers grow below.
        const ScreenVertex triangle[3] = {vertices_[indices_[item.firstIndex + t]],
                                          vertices_[indices_[item.firstIndex + t + 1]],
                                          vertices_[indices_[item.firstIndex + t + 2]]};
        const int count = GleamBand::Clip(triangle, frame, pieces);
        for (int p = 0; p < count; ++p) {
            const auto base = static_cast<int>(vertices_.size());
            for (int i = 0; i < pieces[p].count; ++i) vertices_.push_back(pieces[p].corners[i]);
            // Splits a piece into a fan around its first corner; four corners give the triangles
            // 0-1-2 and 0-2-3.
            for (int i = 1; i + 1 < pieces[p].count; ++i)
                indices_.insert(indices_.end(), {base, base + i, base + i + 1});
        }
    }
    // The band may lie clear of the shape at this moment, in which case no item is added.
    if (indices_.size() == firstIndex) return;
    item.sequence = sequence_++;
    item.firstVertex = firstVertex;
    item.vertexCount = static_cast<std::uint32_t>(vertices_.size()) - firstVertex;
    item.firstIndex = firstIndex;
    item.indexCount = static_cast<std::uint32_t>(indices_.size()) - firstIndex;
    // The base item's texture is kept, and the copied vertices already have their final UVs.
    item.blend = BlendMode::Additive;
    items_.push_back(item);
}

// Darkens the three colours by how squarely the triangle faces the viewer and leaves alpha alone.
// It works from view-space positions and overwrites its input, so callers pass a copy.
void DrawList::ShadeByFacing(ViewVertex* tri) const {
    const Vector3 normal =
        Vector3::Cross(tri[1].view - tri[0].view, tri[2].view - tri[0].view).Normalized();
    // The camera looks along +z; in perspective each triangle is seen along
    // the line from the eye to its centre.
    Vector3 towards(0, 0, 1);
    if (!camera_.Settings().orthographic) {
        const Vector3 centre = (tri[0].view + tri[1].view + tri[2].view) * (1.0f / 3.0f);
        // A centre exactly at the eye has no direction, so the straight-ahead one is kept.
        if (centre.SqrMagnitude() > 0) towards = centre.Normalized();
    }
    // The absolute value lights both sides alike, and min guards against rounding just above 1. A
    // triangle tilted by 60 degrees has a facing of 0.5, and so a light halfway between ambient
    // and full.
    const float facing = std::min(1.0f, std::fabs(Vector3::Dot(normal, towards)));
    const float light = Material::kLitAmbient + (1.0f - Material::kLitAmbient) * facing;
    for (int i = 0; i < 3; ++i) {
        Color& c = tri[i].colour;
        c = Color(c.r * light, c.g * light, c.b * light, c.a);
    }
}

// Maps -1 to 1 onto the viewport and turns y over, since target rows count down from the top. In
// an 800 by 600 viewport filling the target, (0, 1) becomes x 400 and y 600 - 600 = 0.
Vector2 DrawList::ToScreen(Vector2 ndc) const {
    const Rect& pr = camera_.PixelRect();
    return {pr.x + (ndc.x + 1) * 0.5f * pr.width,
            static_cast<float>(camera_.TargetHeight()) - (pr.y + (ndc.y + 1) * 0.5f * pr.height)};
}

// Only stores projected triangles. The cutting waits for Sort, so a mask also affects items added
// before it. Returns true if at least one triangle was stored.
bool DrawList::AddSpriteMask(std::span<const Vector3> positions, std::span<const int> indices,
                             const Matrix4x4& localToWorld) {
    const Matrix4x4 modelView = camera_.WorldToCamera() * localToWorld;
    const auto n = static_cast<int>(positions.size());
    const std::size_t before = masks_.size();
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        MaskTriangle tri;
        bool valid = true;
        for (int k = 0; k < 3; ++k) {
            const int i = indices[t + static_cast<std::size_t>(k)];
            if (i < 0 || i >= n) {
                valid = false;
                break;
            }
            tri[static_cast<std::size_t>(k)] =
                ToScreen(camera_.ViewToNdc(modelView.MultiplyPoint3x4(positions[i])));
        }
        // A triangle with a bad index is dropped whole, as its remaining corners are unset.
        if (valid) masks_.push_back(tri);
    }
    return masks_.size() > before;
}

// Cuts each item that reacts to masks and points it at new geometry appended to the shared
// buffers. The old ranges stay in place unused, so the ranges of other items remain valid.
void DrawList::ApplySpriteMasks() {
    for (Item& item : items_) {
        if (item.interaction == SpriteMaskInteraction::None) continue;
        // With no masks, everything lies outside them, so such an item stays whole. An item shown
        // only inside masks goes on with empty buffers and ends up with no vertices or indices.
        if (masks_.empty() && item.interaction == SpriteMaskInteraction::VisibleOutsideMask)
            continue;
        maskedVertices_.clear();
        maskedIndices_.clear();
        if (!masks_.empty()) {
            // The item's indices are absolute; cut them as a span of their own.
            const std::span<const int> own(indices_.data() + item.firstIndex, item.indexCount);
            // The output goes to separate buffers because vertices_ and indices_ are being read
            // during the cut; appending to them directly could move the storage under the spans.
            maskClipper_.Clip(vertices_, own, masks_, item.interaction, maskedVertices_,
                              maskedIndices_);
        }
        // The new starts are taken before the insertions below. The cut indices count from 0, so
        // firstVertex is added to each.
        item.firstVertex = static_cast<std::uint32_t>(vertices_.size());
        item.vertexCount = static_cast<std::uint32_t>(maskedVertices_.size());
        item.firstIndex = static_cast<std::uint32_t>(indices_.size());
        item.indexCount = static_cast<std::uint32_t>(maskedIndices_.size());
        vertices_.insert(vertices_.end(), maskedVertices_.begin(), maskedVertices_.end());
        for (int i : maskedIndices_) indices_.push_back(i + static_cast<int>(item.firstVertex));
    }
}

// Appends one vertex and returns its index, without looking for an existing equal one. UVs go in
// as they are; FinishItem later brings them into range and turns v over.
std::uint32_t DrawList::Emit(const ViewVertex& v) {
    const Vector2 screen = ToScreen(v.ndc);
    ScreenVertex s;
    s.x = screen.x;
    s.y = screen.y;
    s.colour = ToBytes(v.colour);
    s.u = v.uv.x;
    s.v = v.uv.y;
    vertices_.push_back(s);
    return static_cast<std::uint32_t>(vertices_.size() - 1);
}

void DrawList::EmitClipped(const ViewVertex* tri, CullMode cull) {
    // Sutherland-Hodgman against z = near: at most four corners remain.
    const float nearZ = camera_.Settings().nearClip;
    ViewVertex poly[4];
    int count = 0;
    for (int i = 0; i < 3; ++i) {
        const ViewVertex& a = tri[i];
        const ViewVertex& b = tri[(i + 1) % 3];
        // A corner exactly on the plane counts as inside, matching the strict `<` with which Add
        // counts corners behind it.
        const bool aIn = a.view.z >= nearZ, bIn = b.view.z >= nearZ;
        if (aIn) poly[count++] = a;
        if (aIn != bIn) {
            // Where the edge meets the plane: with near at 1, a at 0.5 and b at 2.5, t is 0.25.
            // The ends lie on different sides, so the divisor is not zero.
            const float t = (nearZ - a.view.z) / (b.view.z - a.view.z);
            ViewVertex m;
            m.view = Vector3::LerpUnclamped(a.view, b.view, t);
            // Removes the rounding of the interpolation before the point is projected.
            m.view.z = nearZ;
            m.ndc = camera_.ViewToNdc(m.view);
            m.uv = Vector2::LerpUnclamped(a.uv, b.uv, t);
            m.colour = Color(a.colour.r + (b.colour.r - a.colour.r) * t,
                             a.colour.g + (b.colour.g - a.colour.g) * t,
                             a.colour.b + (b.colour.b - a.colour.b) * t,
                             a.colour.a + (b.colour.a - a.colour.a) * t);
            poly[count++] = m;
        }
    }
    // The polygon is flat and convex, so its first three corners tell which way all of it faces.
    if (count < 3 || Culled(poly[0].ndc, poly[1].ndc, poly[2].ndc, cull)) return;
    // In perspective the pieces may still span enough depth to need splitting. Without it, the
    // corners can be emitted once and shared by the fan.
    if (!camera_.Settings().orthographic) {
        for (int i = 1; i + 1 < count; ++i) {
            const ViewVertex part[3] = {poly[0], poly[i], poly[i + 1]};
            EmitSubdivided(part, std::max(Subdivisions(part), 1));
        }
        return;
    }
    std::uint32_t ids[4];
    for (int i = 0; i < count; ++i) ids[i] = Emit(poly[i]);
    for (int i = 1; i + 1 < count; ++i) {
        indices_.push_back(static_cast<int>(ids[0]));
        indices_.push_back(static_cast<int>(ids[i]));
        indices_.push_back(static_cast<int>(ids[i + 1]));
    }
}

// Cuts a triangle along whole-number texture coordinates and moves each piece into 0 to 1, since
// the rasteriser does not repeat textures itself. A false return comes before anything is emitted,
// so the caller can still draw the triangle another way.
bool DrawList::EmitRepeating(const ViewVertex* tri) {
    // Repeats a triangle may span on either axis before it is drawn clamped.
    constexpr int kMaxRepeats = 64;
    // A triangle cut by four lines has at most seven corners.
    constexpr int kMaxCorners = 8;
    auto coord = [](Vector2 uv, int axis) { return axis == 0 ? uv.x : uv.y; };
    float lo[2] = {INFINITY, INFINITY}, hi[2] = {-INFINITY, -INFINITY};
    for (int i = 0; i < 3; ++i)
        for (int a = 0; a < 2; ++a) {
            lo[a] = std::min(lo[a], coord(tri[i].uv, a));
            hi[a] = std::max(hi[a], coord(tri[i].uv, a));
        }
    int first[2], count[2];
    for (int a = 0; a < 2; ++a) {
        if (!std::isfinite(lo[a]) || !std::isfinite(hi[a]) || hi[a] - lo[a] > kMaxRepeats)
            return false;
        // Coordinates from 0.25 to 2.5 start at cell 0 and cover 3 cells. The minimum of 1 is for
        // a triangle lying exactly on a whole number, where the difference would be 0.
        first[a] = static_cast<int>(std::floor(lo[a]));
        count[a] = std::max(1, static_cast<int>(std::ceil(hi[a])) - first[a]);
    }
    const Vector2 e1 = tri[1].uv - tri[0].uv, e2 = tri[2].uv - tri[0].uv;
    const float det = e1.x * e2.y - e1.y * e2.x;
    if (!(std::fabs(det) > 1e-12f)) return false;  // no area in the picture: drawn clamped
    const bool perspective = !camera_.Settings().orthographic;
    // Mixes position and colour by weight but leaves the UV to the caller, which knows it more
    // exactly.
    auto blend = [&](const ViewVertex* v, const float* w, int n) {
        ViewVertex m{};
        Color c(0, 0, 0, 0);
        for (int i = 0; i < n; ++i) {
            m.view += v[i].view * w[i];
            m.ndc += v[i].ndc * w[i];
            c = Color(c.r + v[i].colour.r * w[i], c.g + v[i].colour.g * w[i],
                      c.b + v[i].colour.b * w[i], c.a + v[i].colour.a * w[i]);
        }
        // In perspective, projected positions do not mix linearly, so the mixed view position is
        // projected afresh.
        if (perspective) m.ndc = camera_.ViewToNdc(m.view);
        m.colour = c;
        return m;
    };
    // Every corner of every piece is worked out from the triangle itself,
    // never from a piece cut before: where an edge of the triangle crosses a
    // line, from that edge's ends taken in one order (the neighbouring
    // triangle sharing the edge finds the same point); where two lines
    // cross inside, from the whole triangle. So pieces meet without cracks.
    auto onEdge = [&](int edge, int axis, float value) {
        int i = edge, j = (edge + 1) % 3;
        const Vector2 ui = tri[i].uv, uj = tri[j].uv;
        if (uj.x < ui.x || (uj.x == ui.x && uj.y < ui.y)) std::swap(i, j);
        // An edge is cut only when its ends fall on different sides of the line, so the divisor is
        // not zero.
        const float t =
            (value - coord(tri[i].uv, axis)) / (coord(tri[j].uv, axis) - coord(tri[i].uv, axis));
        const ViewVertex ends[2] = {tri[i], tri[j]};
        const float w[2] = {1.0f - t, t};
        ViewVertex m = blend(ends, w, 2);
        // The coordinate being cut is then set to the line's value exactly, so rounding cannot
        // leave the corner slightly in the next cell.
        m.uv = Vector2::LerpUnclamped(tri[i].uv, tri[j].uv, t);
        (axis == 0 ? m.uv.x : m.uv.y) = value;
        return m;
    };
    auto inside = [&](Vector2 uv) {
        const Vector2 d = uv - tri[0].uv;
        // Solves uv as a weighted mix of the corners. With e1 (1, 0), e2 (0, 1) and d (0.25, 0.5),
        // s is 0.25, r is 0.5 and the first corner keeps 0.25.
        const float s = (d.x * e2.y - d.y * e2.x) / det;
        const float r = (e1.x * d.y - e1.y * d.x) / det;
        const float w[3] = {1.0f - s - r, s, r};
        ViewVertex m = blend(tri, w, 3);
        m.uv = uv;
        return m;
    };
    // A corner and what the edge from it to the next corner lies on: an
    // edge of the triangle (0..2) or a line (-1, with its axis and value).
    struct Corner {
        ViewVertex v;
        int edge;
        int axis;
        float value;
    };
    // Keeps the part of `in` whose coordinate on `axis`, times `sign`, is at
    // least `sign * value` (Sutherland-Hodgman).
    auto clip = [&](const Corner* in, int n, Corner* out, int axis, float sign, float value) {
        int m = 0;
        // One step can write two corners, so the loop goes on only while two places are free.
        for (int i = 0; i < n && m + 2 <= kMaxCorners; ++i) {
            const Corner& a = in[i];
            const Corner& b = in[(i + 1) % n];
            // A sign of 1 keeps the side above the line and -1 the side below. The line itself
            // counts as kept for both, so neighbouring cells share their border.
            const bool aIn = sign * (coord(a.v.uv, axis) - value) >= 0;
            const bool bIn = sign * (coord(b.v.uv, axis) - value) >= 0;
            if (aIn) out[m++] = a;
            if (aIn == bIn) continue;
            ViewVertex cut;
            if (a.edge >= 0) {
                cut = onEdge(a.edge, axis, value);
            } else {
                // This edge runs along an earlier line. A parallel line cannot cross it, so that
                // line belongs to the other axis and its value supplies the missing coordinate.
                Vector2 uv;
                (axis == 0 ? uv.x : uv.y) = value;
                (axis == 0 ? uv.y : uv.x) = a.value;
                cut = inside(uv);
            }
            // Leaving: the edge from the cut runs along the line; entering:
            // along the edge it cut.
            out[m++] = aIn ? Corner{cut, -1, axis, value} : Corner{cut, a.edge, a.axis, a.value};
        }
        return m;
    };
    Corner start[3];
    // Corner i begins edge i, which is how onEdge numbers the edges too.
    for (int i = 0; i < 3; ++i) start[i] = {tri[i], i, 0, 0.0f};
    Corner scratch[kMaxCorners], column[kMaxCorners], cell[kMaxCorners];
    // Cuts a column by u first and then cuts that column into cells by v. `scratch` is free for
    // reuse by the inner loop once `column` is filled.
    for (int iu = 0; iu < count[0]; ++iu) {
        const float u0 = static_cast<float>(first[0] + iu);
        int n = clip(start, 3, scratch, 0, 1.0f, u0);
        n = clip(scratch, n, column, 0, -1.0f, u0 + 1.0f);
        if (n < 3) continue;
        for (int iv = 0; iv < count[1]; ++iv) {
            const float v0 = static_cast<float>(first[1] + iv);
            int k = clip(column, n, scratch, 1, 1.0f, v0);
            k = clip(scratch, k, cell, 1, -1.0f, v0 + 1.0f);
            if (k < 3) continue;
            ViewVertex piece[kMaxCorners];
            for (int i = 0; i < k; ++i) {
                piece[i] = cell[i].v;
                // Takes the cell's origin away: u 2.25 in column 2 becomes 0.25.
                piece[i].uv = {cell[i].v.uv.x - u0, cell[i].v.uv.y - v0};
            }
            for (int i = 1; i + 1 < k; ++i) {
                const ViewVertex part[3] = {piece[0], piece[i], piece[i + 1]};
                if (perspective) {
                    EmitSubdivided(part, std::max(Subdivisions(part), 1));
                    continue;
                }
                for (const ViewVertex& v : part) indices_.push_back(static_cast<int>(Emit(v)));
            }
        }
    }
    return true;
}

// Gives the number of parts per side for EmitSubdivided. Without perspective, linear interpolation
// is already exact and 1 is enough.
int DrawList::Subdivisions(const ViewVertex* tri) const {
    if (camera_.Settings().orthographic) return 1;
    // The rasteriser interpolates linearly on screen, which is right only at a
    // constant depth. Splitting the triangle where depths differ keeps the error
    // of each piece small: up to 8 x 8 pieces for a triangle spanning twice its
    // nearest depth.
    const float nearest = std::min({tri[0].view.z, tri[1].view.z, tri[2].view.z});
    const float farthest = std::max({tri[0].view.z, tri[1].view.z, tri[2].view.z});
    if (!(nearest > 0)) return 1;
    const float ratio = farthest / nearest;
    // Depths of 2 and 2.5 have a ratio of 1.25, and 0.25 * 16 gives 4 parts. Equal depths give 0,
    // which is raised to 1.
    return std::clamp(static_cast<int>((ratio - 1.0f) * 16.0f), 1, 8);
}

// Appends parts * parts smaller triangles covering the same area. With one part this is the
// original triangle with its corners in the same order.
void DrawList::EmitSubdivided(const ViewVertex* tri, int parts) {
    // Points on a triangular grid of parts + 1 rows, interpolated in view space
    // (where the attributes are linear), emitted row by row.
    auto at = [&](int i, int j) {
        // `i` steps towards the second corner and `j` towards the third; the first corner takes
        // the remaining weight.
        const float b = static_cast<float>(i) / static_cast<float>(parts);
        const float c = static_cast<float>(j) / static_cast<float>(parts);
        const float a = 1.0f - b - c;
        ViewVertex v;
        v.view = tri[0].view * a + tri[1].view * b + tri[2].view * c;
        v.ndc = camera_.ViewToNdc(v.view);
        v.uv = tri[0].uv * a + tri[1].uv * b + tri[2].uv * c;
        v.colour = tri[0].colour * a + tri[1].colour * b + tri[2].colour * c;
        return v;
    };
    const auto first = static_cast<int>(vertices_.size());
    // Row i holds parts - i + 1 points j = 0..parts - i.
    auto index = [&](int i, int j) { return first + i * (parts + 1) - i * (i - 1) / 2 + j; };
    // The order of emission has to match index() above, which computes places rather than storing
    // them.
    for (int i = 0; i <= parts; ++i)
        for (int j = 0; j <= parts - i; ++j) Emit(at(i, j));
    for (int i = 0; i < parts; ++i) {
        for (int j = 0; j < parts - i; ++j) {
            indices_.insert(indices_.end(), {index(i, j), index(i + 1, j), index(i, j + 1)});
            // Fills the gap between two neighbouring triangles of a row, with the same winding.
            // The last triangle in a row has no neighbour: 2 parts give 3 + 1 = 4 triangles.
            if (j + 1 < parts - i)
                indices_.insert(indices_.end(),
                                {index(i + 1, j), index(i + 1, j + 1), index(i, j + 1)});
        }
    }
}

// Turns what was appended since firstVertex and firstIndex into an item, after bringing its UVs
// into the rasteriser's range. It rewrites those vertices in place, so it must run once for each
// range.
void DrawList::FinishItem(std::uint32_t firstVertex, std::uint32_t firstIndex, float depth,
                          SortKey key, const Texture* texture, BlendMode blend) {
    const auto lastVertex = static_cast<std::uint32_t>(vertices_.size());
    if (texture) {
        // The rasteriser takes UVs in [0, 1] only: geometry that lies within one
        // repeat of the texture is shifted into it; anything wider is clamped.
        float minU = INFINITY, maxU = -INFINITY, minV = INFINITY, maxV = -INFINITY;
        for (std::uint32_t i = firstVertex; i < lastVertex; ++i) {
            minU = std::min(minU, vertices_[i].u);
            maxU = std::max(maxU, vertices_[i].u);
            minV = std::min(minV, vertices_[i].v);
            maxV = std::max(maxV, vertices_[i].v);
        }
        // A u from 3.2 to 3.9 shifts by 3 to 0.2 to 0.9. From 0.5 to 1.5 does not fit in one
        // repeat, so nothing is shifted and the part above 1 is clamped.
        const float shiftU = maxU - std::floor(minU) <= 1.0f ? std::floor(minU) : 0.0f;
        const float shiftV = maxV - std::floor(minV) <= 1.0f ? std::floor(minV) : 0.0f;
        for (std::uint32_t i = firstVertex; i < lastVertex; ++i) {
            ScreenVertex& v = vertices_[i];
            v.u = std::clamp(v.u - shiftU, 0.0f, 1.0f);
            // Our v runs up from the bottom of the image; the rasteriser's runs down.
            v.v = 1.0f - std::clamp(v.v - shiftV, 0.0f, 1.0f);
        }
    } else {
        for (std::uint32_t i = firstVertex; i < lastVertex; ++i)
            vertices_[i].u = vertices_[i].v = 0;
    }
    Item item;
    item.sortingLayer = key.sortingLayer;
    item.sortingOrder = key.sortingOrder;
    item.depth = depth;
    item.sequence = sequence_++;
    item.firstVertex = firstVertex;
    item.vertexCount = lastVertex - firstVertex;
    item.firstIndex = firstIndex;
    item.indexCount = static_cast<std::uint32_t>(indices_.size()) - firstIndex;
    item.texture = texture;
    item.blend = blend;
    // The interaction in force when geometry is added stays with its item. The count beside it
    // lets Sort skip the masking when no item needs it.
    item.interaction = interaction_;
    maskedItems_ += interaction_ != SpriteMaskInteraction::None;
    items_.push_back(item);
}

// Masks go first because they rewrite the items' ranges. Sorting then moves only the items; the
// vertices and indices stay where they are.
void DrawList::Sort() {
    if (maskedItems_ > 0) ApplySpriteMasks();
    // std::sort does not keep equal elements in order, so the sequence number decides last and
    // items otherwise equal are drawn in the order they were added.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.depth != b.depth) return a.depth > b.depth;  // farther first
        return a.sequence < b.sequence;
    });
}

// Joins runs of neighbouring items with the same texture and blend mode into one draw and returns
// the number of draws. Equal items further apart are not joined, since that would change the
// drawing order.
int DrawList::Submit(RenderDevice& device) {
    const Rect& pr = camera_.ScissorRect();
    // The rectangle's y counts up from the bottom, while the clip wants its top edge counted down:
    // with a target 600 high, y 100 and height 200 give 300.
    const int top = camera_.TargetHeight() - static_cast<int>(std::lround(pr.y + pr.height));
    device.SetClip(static_cast<int>(std::lround(pr.x)), top,
                   static_cast<int>(std::lround(pr.width)),
                   static_cast<int>(std::lround(pr.height)));
    int calls = 0;
    for (size_t i = 0; i < items_.size();) {
        const Texture* texture = items_[i].texture;
        const BlendMode blend = items_[i].blend;
        batchVertices_.clear();
        batchIndices_.clear();
        size_t j = i;
        for (; j < items_.size() && items_[j].texture == texture && items_[j].blend == blend; ++j) {
            const Item& item = items_[j];
            // Moves indices from the shared buffer to the batch. With 10 vertices already in the
            // batch and an item starting at 50, the base is -40, so index 52 becomes 12.
            const int base =
                static_cast<int>(batchVertices_.size()) - static_cast<int>(item.firstVertex);
            batchVertices_.insert(batchVertices_.end(), vertices_.begin() + item.firstVertex,
                                  vertices_.begin() + item.firstVertex + item.vertexCount);
            for (std::uint32_t k = 0; k < item.indexCount; ++k)
                batchIndices_.push_back(indices_[item.firstIndex + k] + base);
        }
        device.Draw(texture, blend, batchVertices_, batchIndices_);
        ++calls;
        // `j` stopped at the first item that did not match, and the next batch starts there. The
        // inner loop accepts at least item i, so the outer loop always moves on.
        i = j;
    }
    // The clip was set for this camera alone, so it is lifted before the device is used for
    // anything else.
    device.ResetClip();
    return calls;
}

}  // namespace Engine
