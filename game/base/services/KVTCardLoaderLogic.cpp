/*
 * Builds the mesh, collider and shadow objects of a card and writes sizes and texture rectangles
 * into them. CreateCard makes the geometry on a card's first call, then hands each side that has a
 * definition to SetCardImage, which a subclass supplies. SetQuadImage is the step that gives a
 * quad its size, image and material, because a new card mesh has all its corners at one point. The
 * shadow mesh and the card material belong to the loader and are shared, so a change to either
 * shows on every shadow at once.
 */
#include "game/base/services/KVTCardLoaderLogic.h"

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "game/base/KVTCard.h"

namespace KVT::Common {

using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;

// The scale passed in replaces the header's default. The shadow mesh exists from here on but has
// no vertices until UpdateSharedShadowMesh fills it, so shadows may be attached before that call.
KVTCardLoaderLogic::KVTCardLoaderLogic(const Engine::Material& cardMaterial, float colliderScale)
    : colliderScaleFactor(colliderScale),
      cardMaterial_(std::make_shared<Engine::Material>(cardMaterial)),
      sharedShadowMesh_(std::make_shared<Engine::Mesh>("SharedShadowMesh")) {}

KVTCardLoaderLogic::~KVTCardLoaderLogic() = default;

// The base has nothing to load and does not call the callback, so a caller that waits for it needs
// an override that does.
void KVTCardLoaderLogic::Configure(const KVTCardFaceDefinition*, const KVTCardBackDefinition*,
                                   const KVTCardShadowDefinition*, const OnConfigured&,
                                   const KVTCustomCardImageDefinition*) {}

void KVTCardLoaderLogic::GetRawCardData(const std::string&,
                                        std::shared_ptr<Engine::Texture>& texture,
                                        Rect& rect) const {
    // Both outputs are overwritten, so a caller that reuses its variables cannot mistake an
    // earlier sprite for this one.
    texture.reset();
    rect = Rect(0, 0, 0, 0);
}

// Each call returns a new mesh, since SetQuadImage edits vertices in place and cards sharing one
// would all change together.
std::shared_ptr<Engine::Mesh> KVTCardLoaderLogic::CreateCardMesh() {
    auto mesh = std::make_shared<Engine::Mesh>("Card");
    mesh->SetVertices({CARD_DEFAULT_VERTICES.begin(), CARD_DEFAULT_VERTICES.end()});
    mesh->SetNormals({CARD_DEFAULT_NORMALS.begin(), CARD_DEFAULT_NORMALS.end()});
    mesh->SetColors({CARD_DEFAULT_COLORS.begin(), CARD_DEFAULT_COLORS.end()});
    mesh->SetUVs(0, std::vector<Vector2>(CARD_DEFAULT_UVS.begin(), CARD_DEFAULT_UVS.end()));
    mesh->SetTriangles({CARD_TRIANGLES.begin(), CARD_TRIANGLES.end()});
    return mesh;
}

// Components already on the object are reused, but its mesh is replaced by a fresh one. The
// renderer gets no material here; SetQuadImage assigns it later.
KVTMeshComponents KVTCardLoaderLogic::CreateDoubleSidedQuad(Engine::Object& object,
                                                            bool attachCollider) {
    KVTMeshComponents components;
    auto* filter = object.Find<Engine::MeshFilter>();
    if (filter == nullptr) filter = &object.Add<Engine::MeshFilter>();
    filter->SetSharedMesh(CreateCardMesh());
    auto* renderer = object.Find<Engine::MeshRenderer>();
    if (renderer == nullptr) renderer = &object.Add<Engine::MeshRenderer>();
    components.meshFilter = filter;
    components.meshRenderer = renderer;
    // Without the request the result's collider stays unset, even if the object has one, and
    // SetQuadImage then resizes none.
    if (attachCollider) {
        auto* collider = object.Find<Engine::BoxCollider2D>();
        if (collider == nullptr) collider = &object.Add<Engine::BoxCollider2D>();
        components.boxCollider = collider;
    }
    return components;
}

// With no definitions this only makes sure the geometry exists; the ratio and height have no
// effect.
void KVTCardLoaderLogic::CreateCard(KVTCard& card, float widthHeightRatio, float height) {
    CreateCard(card, nullptr, nullptr, widthHeightRatio, height);
}

void KVTCardLoaderLogic::CreateCard(KVTCard& card, const KVTCardFaceDefinition* face,
                                    const KVTCardBackDefinition* back, float widthHeightRatio,
                                    float height) {
    // The renderer marks a card as already built. Without this test each new image would replace
    // the mesh and add another shadow object.
    if (card.cardComponents.renderer() == nullptr) {
        card.SetCardGeometry(CreateDoubleSidedQuad(card.GetObject(), true));
        AddShadow(card);
    }
    // A null definition leaves that side as it was, so one side can be changed alone.
    if (face) SetCardImage(card, Card::KVTCardSide::Front, face, widthHeightRatio, height);
    if (back) SetCardImage(card, Card::KVTCardSide::Back, back, widthHeightRatio, height);
}

// Every call creates another object, so it must run once per card; CreateCard's renderer test sees
// to that.
void KVTCardLoaderLogic::AddShadow(KVTCard& card) {
    Engine::Object& object = card.GetObject();
    Engine::Object& shadowObject = object.GetWorld().CreateObject("Shadow", object);
    // Just behind the card; the shared mesh carries the shadow's offset.
    shadowObject.GetTransform().SetLocalPosition(Vector3(0.0f, 0.0f, 0.01f));
    KVTMeshComponents shadow;
    auto& filter = shadowObject.Add<Engine::MeshFilter>(sharedShadowMesh_);
    auto& renderer = shadowObject.Add<Engine::MeshRenderer>();
    // Shadows draw with the card material, so the shadow's sprite has to be in the same texture as
    // the cards.
    renderer.SetSharedMaterial(cardMaterial_);
    shadow.meshFilter = &filter;
    shadow.meshRenderer = &renderer;
    card.SetShadowGeometry(shadow);
}

// Texture coordinates are fractions, so the texture's own shape must be counted in: a rectangle
// 0.5 wide and 0.25 high on a 512 by 1024 texture is 256 by 256 pixels, a ratio of 1 and not 2.
// The result is 0 when there is no texture or the rectangle has no height.
float KVTCardLoaderLogic::RatioFromTexture(const Engine::Material& material, Rect uvRect) {
    const auto texture = material.GetTexture(Engine::Material::kMainTexture);
    if (!texture || uvRect.height <= 0) return 0.0f;
    return (uvRect.width * static_cast<float>(texture->Width())) /
           (uvRect.height * static_cast<float>(texture->Height()));
}

void KVTCardLoaderLogic::SetQuadImage(const KVTMeshComponents& components, Card::KVTCardSide side,
                                      const std::shared_ptr<Engine::Material>& material,
                                      Rect uvRect, float widthHeightRatio, float height) {
    // With no material the ratio stays as passed, so 0 gives a quad without width.
    if (widthHeightRatio <= 0.0f && material)
        widthHeightRatio = RatioFromTexture(*material, uvRect);
    // The Vector2 argument selects the virtual overload, so a subclass's override also serves
    // calls made with a ratio. Ratio 0.7 and height 2 give a size of 1.4 by 2.
    SetQuadImage(components, side, material, Vector2(widthHeightRatio * height, height), uvRect);
}

void KVTCardLoaderLogic::SetQuadImage(const KVTMeshComponents& components, Card::KVTCardSide side,
                                      const std::shared_ptr<Engine::Material>& material,
                                      Vector2 size, Rect uv) {
    Engine::Mesh* mesh = components.mesh();
    if (mesh == nullptr) return;
    // Half height and half width, as the quad is centred on the object's origin.
    const float a = size.y * 0.5f, b = size.x * 0.5f;
    const bool front = side == Card::KVTCardSide::Front;
    const int first = front ? 0 : VERTS_PER_FACE;
    std::vector<Vector3> vertices = mesh->Vertices();
    // A mesh too short for both faces is left alone, and so are its collider and material.
    if (vertices.size() < static_cast<std::size_t>(NUMBER_OF_FACES * VERTS_PER_FACE)) return;
    // Corners run lower left, upper left, upper right, lower right, with x negated for the back.
    // For a size of 0.7 by 1, vertex 0 is at (-0.35, -0.5) and vertex 4 at (0.35, -0.5).
    const Vector3 corners[2][4] = {{{-b, -a, 0}, {-b, a, 0}, {b, a, 0}, {b, -a, 0}},
                                   {{b, -a, 0}, {b, a, 0}, {-b, a, 0}, {-b, -a, 0}}};
    for (int i = 0; i < VERTS_PER_FACE; ++i) vertices[first + i] = corners[front ? 0 : 1][i];
    // The colours survive a change of positions only when they stay the same length.
    const std::vector<Engine::Color> colours = mesh->Colors();
    // The old coordinates are copied so the other face keeps its image; the resize guarantees an
    // entry for every vertex before four are overwritten.
    std::vector<Vector2> uvs;
    uvs.reserve(vertices.size());
    for (const auto& v : mesh->UVs(0)) uvs.emplace_back(v.x, v.y);
    uvs.resize(vertices.size());
    mesh->SetVertices(std::move(vertices));
    // The touch box is the quad grown by the scale; colliders here only
    // answer queries, so every one acts as a trigger.
    if (Engine::BoxCollider2D* collider = components.collider())
        collider->size = Vector2(size.x * colliderScaleFactor, size.y * colliderScaleFactor);
    // Same corner order as the positions; the two must change together or the image turns or
    // flips.
    const Vector2 sideUvs[4] = {{uv.x, uv.y},
                                {uv.x, uv.y + uv.height},
                                {uv.x + uv.width, uv.y + uv.height},
                                {uv.x + uv.width, uv.y}};
    for (int i = 0; i < VERTS_PER_FACE; ++i) uvs[first + i] = sideUvs[i];
    mesh->SetUVs(0, uvs);
    if (!colours.empty()) mesh->SetColors(colours);
    if (Engine::MeshRenderer* renderer = components.renderer())
        renderer->SetSharedMaterial(material);
    // Comes after the corners have moved, so the bounds enclose the quad at its new size.
    mesh->RecalculateBounds();
}

void KVTCardLoaderLogic::UpdateSharedShadowMesh(const Engine::Material& material, Vector2 offset,
                                                Rect inner, Rect uvRect, float widthHeightRatio,
                                                float height) {
    if (widthHeightRatio <= 0.0f) widthHeightRatio = RatioFromTexture(material, uvRect);
    const float W = widthHeightRatio * height, H = height;
    // The outer edges, centred on the offset. Ratio 0.5, height 4 and no offset give L -1, R 1, T
    // 2 and B -2.
    const float L = offset.x - W / 2, R = offset.x + W / 2;
    const float T = offset.y + H / 2, B = offset.y - H / 2;
    // The inner rectangle is in fractions of the shadow's size, with y counted down from the top.
    // With inner (0.25, 0.25, 0.5, 0.5) the edges above give IL -0.5, IT 1, IB -1 and IR 0.5.
    const float IL = L + inner.x * W, IT = T - inner.y * H;
    const float IB = IT - inner.height * H, IR = IL + inner.width * W;
    const float u = uvRect.x, v = uvRect.y, uw = uvRect.width, uh = uvRect.height;
    // The same fractions applied to the sprite's rectangle. Texture v grows upward, so inner.y is
    // taken off the top edge, v + uh.
    const float iu = u + inner.x * uw, itv = v + uh - inner.y * uh;
    const float ibv = v + uh * (1 - inner.height - inner.y), iru = iu + inner.width * uw;
    Engine::Mesh& mesh = *sharedShadowMesh_;
    // Even indices are outer corners and odd ones the inner corner beside them; the coordinates
    // and triangles below rely on this pairing.
    mesh.SetVertices({{L, T, 0},
                      {IL, IT, 0},
                      {L, B, 0},
                      {IL, IB, 0},
                      {R, B, 0},
                      {IR, IB, 0},
                      {R, T, 0},
                      {IR, IT, 0}});
    mesh.SetColors(std::vector<Engine::Color>(8, Engine::Color::White()));
    mesh.SetUVs(0, std::vector<Vector2>{{u, v + uh},
                                        {iu, itv},
                                        {u, v},
                                        {iu, ibv},
                                        {u + uw, v},
                                        {iru, ibv},
                                        {u + uw, v + uh},
                                        {iru, itv}});
    // The frame in both windings, so it shows from either side.
    mesh.SetTriangles({0, 1, 2, 1, 3, 2, 2, 3, 5, 2, 5, 4, 4, 5, 7, 4, 7, 6, 0, 6, 1, 7, 1, 6,
                       0, 2, 1, 1, 2, 3, 5, 3, 2, 5, 2, 4, 7, 5, 6, 6, 5, 4, 0, 7, 6, 0, 1, 7});
}

void KVTCardLoaderLogic::ApplyMaterialToSharedMaterials(
    const KVTMeshComponents& components, const std::shared_ptr<Engine::Material>& material) {
    // Assigns only when the material differs, and does nothing without a renderer.
    Engine::MeshRenderer* renderer = components.renderer();
    if (renderer && renderer->SharedMaterial() != material) renderer->SetSharedMaterial(material);
}

}  // namespace KVT::Common
