#pragma once
// Stand-in for the card loader: builds each card's double-sided quad (front
// vertices 0 to 3, back 4 to 7; 0, 1, 4, 5 on the left edge and 2, 3, 6, 7 on
// the right; centred on the card's origin) and its shadow quad, over one
// generated atlas (front on its left half, back on its right). The content
// layer's loader brings the real atlas and the art of each definition.
#include <map>
#include <memory>

#include "engine/math/Color.h"
#include "game/base/data/KVTCardTypes.h"
#include "game/base/services/KVTResourceDefinitions.h"

namespace Engine {
class Material;
class Mesh;
class Texture;
}  // namespace Engine

namespace KVT::Common {

class KVTCard;

class KVTCardLoader {
public:
    KVTCardLoader();
    ~KVTCardLoader();

    // Nothing when the card already has card components. A ratio of -1 is the
    // art's own ratio (2:3 here).
    void CreateCard(KVTCard& card, float widthHeightRatio, float height);
    // Puts the definition's art on that side of the card; the stand-in keeps
    // one atlas for every definition and only records the call. Nothing for a
    // card without a mesh or no definition.
    void SetCardImage(KVTCard& card, Card::KVTCardSide side, const KVTCardDefinition* definition,
                      float widthHeightRatio, float height);
    // Resizes the one shadow mesh every card shares.
    void UpdateShadowMesh(const KVTCardShadowDefinition* definition, float widthHeightRatio,
                          float height);

    const std::shared_ptr<Engine::Material>& cardMaterial() const { return _cardMaterial; }
    const std::shared_ptr<Engine::Mesh>& shadowMesh() const { return _shadowMesh; }
    // The colours the generated atlas gives each side.
    static constexpr Engine::Color32 FRONT_COLOR{250, 250, 250};
    static constexpr Engine::Color32 BACK_COLOR{30, 60, 170};

    // What the stand-in recorded of SetCardImage.
    const KVTCardDefinition* lastFace = nullptr;
    const KVTCardDefinition* lastBack = nullptr;
    int imagesSet = 0;

private:
    std::shared_ptr<Engine::Texture> _atlas;
    std::shared_ptr<Engine::Material> _cardMaterial;
    std::shared_ptr<Engine::Material> _shadowMaterial;
    std::shared_ptr<Engine::Mesh> _shadowMesh;
};

}  // namespace KVT::Common
