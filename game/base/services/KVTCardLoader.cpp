#include "game/base/services/KVTCardLoader.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "game/base/KVTCard.h"
#include "game/base/KVTPlayfieldPositioner.h"

namespace KVT::Common {

using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr int kAtlasWidth = 64;
constexpr int kAtlasHeight = 32;

// The card quad: front 0..3 facing a camera that looks along +z, back 4..7
// facing the other way; both faces run left edge first.
std::shared_ptr<Engine::Mesh> CardQuad(float width, float height) {
    auto mesh = std::make_shared<Engine::Mesh>("Card");
    const float w = width * 0.5f, h = height * 0.5f;
    mesh->SetVertices({{-w, -h, 0},
                       {-w, h, 0},
                       {w, h, 0},
                       {w, -h, 0},
                       {-w, -h, 0},
                       {-w, h, 0},
                       {w, h, 0},
                       {w, -h, 0}});
    // Front on the atlas's left half, back on its right half (mirrored, so the
    // back reads the right way round once the card is turned over).
    mesh->SetUVs(0, std::vector<Vector2>{{0.02f, 0.02f},
                                         {0.02f, 0.98f},
                                         {0.48f, 0.98f},
                                         {0.48f, 0.02f},
                                         {0.98f, 0.02f},
                                         {0.98f, 0.98f},
                                         {0.52f, 0.98f},
                                         {0.52f, 0.02f}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6});
    return mesh;
}

}  // namespace

KVTCardLoader::KVTCardLoader()
    : _atlas(std::make_shared<Engine::Texture>(kAtlasWidth, kAtlasHeight, "CardAtlas")),
      _cardMaterial(std::make_shared<Engine::Material>("Cards/Default", "Cards")),
      _shadowMaterial(std::make_shared<Engine::Material>("Cards/Shadow", "CardShadow")),
      _shadowMesh(std::make_shared<Engine::Mesh>(
          Engine::Mesh::Quad(Playfield::KVTPlayfieldPositioner::CARD_SHADOW_WIDTH_HEIGHT_RATIO *
                                 Playfield::KVTPlayfieldPositioner::CARD_SHADOW_HEIGHT_PHONE,
                             Playfield::KVTPlayfieldPositioner::CARD_SHADOW_HEIGHT_PHONE))) {
    for (int y = 0; y < kAtlasHeight; ++y) {
        for (int x = 0; x < kAtlasWidth; ++x) {
            _atlas->SetPixel(x, y, x < kAtlasWidth / 2 ? FRONT_COLOR : BACK_COLOR);
        }
    }
    _atlas->SetFilter(Engine::TextureFilter::Point);
    _atlas->Apply();
    _cardMaterial->SetMainTexture(_atlas);
    _cardMaterial->SetBlend(Engine::BlendMode::Opaque);
    _shadowMaterial->SetMainColor(Engine::Color(0, 0, 0, 0.25f));
}

KVTCardLoader::~KVTCardLoader() = default;

void KVTCardLoader::CreateCard(KVTCard& card, float widthHeightRatio, float height) {
    if (card.cardComponents.renderer() != nullptr) return;
    const float ratio = widthHeightRatio < 0.0f
                            ? Playfield::KVTPlayfieldPositioner::CARD_WIDTH_HEIGHT_RATIO
                            : widthHeightRatio;
    Engine::Object& object = card.GetObject();
    KVTMeshComponents components;
    auto& filter = object.Add<Engine::MeshFilter>(CardQuad(ratio * height, height));
    auto& renderer = object.Add<Engine::MeshRenderer>();
    renderer.SetSharedMaterial(_cardMaterial);
    components.meshFilter = &filter;
    components.meshRenderer = &renderer;
    card.SetCardGeometry(components);

    Engine::Object& shadowObject = object.GetWorld().CreateObject("Shadow", object);
    // Just behind the card, a little below it.
    shadowObject.GetTransform().SetLocalPosition(Vector3(0.0f, -0.02f * height, 0.01f));
    KVTMeshComponents shadow;
    auto& shadowFilter = shadowObject.Add<Engine::MeshFilter>(_shadowMesh);
    auto& shadowRenderer = shadowObject.Add<Engine::MeshRenderer>();
    shadowRenderer.SetSharedMaterial(_shadowMaterial);
    shadow.meshFilter = &shadowFilter;
    shadow.meshRenderer = &shadowRenderer;
    card.SetShadowGeometry(shadow);
}

void KVTCardLoader::SetCardImage(KVTCard& card, Card::KVTCardSide side,
                                 const KVTCardDefinition* definition, float, float) {
    if (card.cardComponents.renderer() == nullptr || definition == nullptr) return;
    (side == Card::KVTCardSide::Front ? lastFace : lastBack) = definition;
    ++imagesSet;
}

void KVTCardLoader::UpdateShadowMesh(const KVTCardShadowDefinition*, float widthHeightRatio,
                                     float height) {
    *_shadowMesh = Engine::Mesh::Quad(widthHeightRatio * height, height);
}

}  // namespace KVT::Common
