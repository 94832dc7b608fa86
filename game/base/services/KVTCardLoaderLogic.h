#pragma once
// The strategy behind the card loader: where card art comes from is up to a
// subclass (the content layer's atlas builder); the geometry is shared. Every
// card is one mesh of two quads back to back (vertices 0 to 3 the front, 4 to
// 7 the back, the back mirrored in space so its image reads correctly once
// the card is turned over), each showing a rectangle of the card material's
// texture. All shadows draw one shared mesh: a frame with an empty middle cut
// from the shadow's sprite, so one update reshapes every shadow.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundations/events/KVTEvent.h"
#include "game/base/KVTMeshComponents.h"
#include "game/base/data/KVTCardTypes.h"
#include "game/base/services/KVTResourceDefinitions.h"

namespace Engine {
class Material;
class Mesh;
class Object;
class Texture;
}  // namespace Engine

namespace KVT::Common {

class KVTCard;

class KVTCardLoaderLogic {
public:
    using OnConfigured = std::function<void(bool)>;

    static constexpr int NUMBER_OF_FACES = 2;
    static constexpr int VERTS_PER_FACE = 4;
    static constexpr int CARD_VERTEX_COUNT = NUMBER_OF_FACES * VERTS_PER_FACE;
    static constexpr float DEFAULT_CARD_HEIGHT = 1.0f;
    static constexpr Engine::Rect DEFAULT_CARD_RECT{0.0f, 0.0f, 1.0f, 1.0f};
    // What every new card mesh starts from; the quads get their size and
    // rectangle when their images are set.
    static constexpr std::array<Engine::Vector3, CARD_VERTEX_COUNT> CARD_DEFAULT_VERTICES{};
    static constexpr std::array<Engine::Vector2, CARD_VERTEX_COUNT> CARD_DEFAULT_UVS{};
    static constexpr std::array<Engine::Color, CARD_VERTEX_COUNT> CARD_DEFAULT_COLORS{
        Engine::Color::White(), Engine::Color::White(), Engine::Color::White(),
        Engine::Color::White(), Engine::Color::White(), Engine::Color::White(),
        Engine::Color::White(), Engine::Color::White()};
    // The front faces the viewer (toward -z), the back away from it.
    static constexpr std::array<Engine::Vector3, CARD_VERTEX_COUNT> CARD_DEFAULT_NORMALS{
        Engine::Vector3(0, 0, -1), Engine::Vector3(0, 0, -1), Engine::Vector3(0, 0, -1),
        Engine::Vector3(0, 0, -1), Engine::Vector3(0, 0, 1),  Engine::Vector3(0, 0, 1),
        Engine::Vector3(0, 0, 1),  Engine::Vector3(0, 0, 1)};
    static constexpr std::array<int, 12> CARD_TRIANGLES{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};

    // The material is copied: the atlas goes on the copy.
    KVTCardLoaderLogic(const Engine::Material& cardMaterial, float colliderScaleFactor);
    virtual ~KVTCardLoaderLogic();
    KVTCardLoaderLogic(const KVTCardLoaderLogic&) = delete;
    KVTCardLoaderLogic& operator=(const KVTCardLoaderLogic&) = delete;

    virtual void Configure(const KVTCardFaceDefinition* face, const KVTCardBackDefinition* back,
                           const KVTCardShadowDefinition* shadow, const OnConfigured& onConfigured,
                           const KVTCustomCardImageDefinition* customImage);
    virtual void LoadForLayout(KVTLayoutOrientation orientation, const KVTCardFaceDefinition* face,
                               const KVTCardBackDefinition* back,
                               const KVTCardShadowDefinition* shadow,
                               const OnConfigured& onConfigured,
                               const KVTCustomCardImageDefinition* customImage) = 0;
    virtual void SetCardImage(KVTCard& card, Card::KVTCardSide side,
                              const KVTCardDefinition* definition, float widthHeightRatio,
                              float height) = 0;
    virtual void SetCardImageWithResourceName(KVTCard& card, Card::KVTCardSide side,
                                              const KVTCardDefinition* definition,
                                              float widthHeightRatio, float height) = 0;
    virtual void SetCardTagetPixelSize(Engine::Vector2 portrait, Engine::Vector2 landscape) = 0;
    // The texture and rectangle of a named sprite; none and an empty
    // rectangle when there is none.
    virtual void GetRawCardData(const std::string& resourceName,
                                std::shared_ptr<Engine::Texture>& texture,
                                Engine::Rect& rect) const;
    virtual void SetQuadImage(const KVTMeshComponents& components, Card::KVTCardSide side,
                              const std::shared_ptr<Engine::Material>& material,
                              Engine::Vector2 size, Engine::Rect uvRect);
    virtual void UpdateSharedCardShadowMesh(const KVTCardShadowDefinition* shadow,
                                            float widthHeightRatio, float height) = 0;

    // A ratio of 0 or less is the rectangle's own, in pixels of the material's
    // texture.
    void SetQuadImage(const KVTMeshComponents& components, Card::KVTCardSide side,
                      const std::shared_ptr<Engine::Material>& material, Engine::Rect uvRect,
                      float widthHeightRatio, float height);
    static std::shared_ptr<Engine::Mesh> CreateCardMesh();
    // The card mesh's filter and renderer on the object and, when asked, the
    // box collider that is its touch box.
    KVTMeshComponents CreateDoubleSidedQuad(Engine::Object& object, bool attachCollider);
    // Builds the card's mesh and shadow once; later calls only set images.
    void CreateCard(KVTCard& card, const KVTCardFaceDefinition* face,
                    const KVTCardBackDefinition* back, float widthHeightRatio, float height);
    void CreateCard(KVTCard& card, float widthHeightRatio, float height);
    void UpdateSharedShadowMesh(const Engine::Material& material, Engine::Vector2 offset,
                                Engine::Rect innerRect, Engine::Rect uvRect, float widthHeightRatio,
                                float height);
    static void ApplyMaterialToSharedMaterials(const KVTMeshComponents& components,
                                               const std::shared_ptr<Engine::Material>& material);
    const std::shared_ptr<Engine::Material>& cardDefaultMaterial() const { return cardMaterial_; }
    const std::shared_ptr<Engine::Mesh>& sharedShadowMesh() const { return sharedShadowMesh_; }
    // The touch box is this much larger than the drawn quad, so a tap just
    // beside a card still takes it.
    float colliderScaleFactor = 1.17f;
    // Raised whenever an atlas was loaded or built and put on the material.
    KVTEvent<> onCardAtlasChanged;

protected:
    static float RatioFromTexture(const Engine::Material& material, Engine::Rect uvRect);

private:
    void AddShadow(KVTCard& card);

    std::shared_ptr<Engine::Material> cardMaterial_;
    std::shared_ptr<Engine::Mesh> sharedShadowMesh_;
};

}  // namespace KVT::Common
