#pragma once
// The board view's art: the background tile, the border sprite of each
// corner mask, the first-time pointer, and the clip library the cell,
// effect and pointer templates name their clips from. Sprite resource
// paths; empty is no sprite.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Engine::Anim {
class AnimationClip;
}

namespace KVT::Events::RoyalGarden {

// Which of the four cells around a grid corner point are playable: 8
// up-left, 4 up-right, 2 down-left, 1 down-right.
enum class KVTRoyalGardenGridBorderEdgeType : std::int32_t {
    None = 0,
    OuterDownRight = 1,
    OuterDownLeft = 2,
    EdgeDown = 3,
    OuterUpRight = 4,
    EdgeRight = 5,
    CatercornerRight = 6,
    InnerUpLeft = 7,
    OuterUpLeft = 8,
    CatercornerLeft = 9,
    EdgeLeft = 10,
    InnerUpRight = 11,
    EdgeUp = 12,
    InnerDownLeft = 13,
    InnerDownRight = 14,
    Invalid = 15,
};

struct KVTRoyalGardenBorderSpriteDefinitions {
    std::string outerCornerUpLeft, outerCornerUpRight, outerCornerDownLeft, outerCornerDownRight;
    std::string innerCornerUpLeft, innerCornerUpRight, innerCornerDownLeft, innerCornerDownRight;
    std::string edgeUp, edgeDown, edgeRight, edgeLeft;
    std::string catercornerLeft, catercornerRight;

    // None and Invalid (and any other value) have no sprite.
    std::string GetSpriteForBorderEdgeType(KVTRoyalGardenGridBorderEdgeType type) const {
        using T = KVTRoyalGardenGridBorderEdgeType;
        switch (type) {
            case T::OuterDownRight:
                return outerCornerDownRight;
            case T::OuterDownLeft:
                return outerCornerDownLeft;
            case T::EdgeDown:
                return edgeDown;
            case T::OuterUpRight:
                return outerCornerUpRight;
            case T::EdgeRight:
                return edgeRight;
            case T::CatercornerRight:
                return catercornerRight;
            case T::InnerUpLeft:
                return innerCornerUpLeft;
            case T::OuterUpLeft:
                return outerCornerUpLeft;
            case T::CatercornerLeft:
                return catercornerLeft;
            case T::EdgeLeft:
                return edgeLeft;
            case T::InnerUpRight:
                return innerCornerUpRight;
            case T::EdgeUp:
                return edgeUp;
            case T::InnerDownLeft:
                return innerCornerDownLeft;
            case T::InnerDownRight:
                return innerCornerDownRight;
            default:
                return {};
        }
    }
};

struct KVTRoyalGardenBoardViewDefinitions {
    using Clip = std::shared_ptr<const Engine::Anim::AnimationClip>;
    // Every clip by name.
    std::map<std::string, Clip> clipLibrary;
    std::string _boardTilePrefab;
    std::string _borderTilePrefab;
    std::string _boardTileBackgroundSprite;
    KVTRoyalGardenBorderSpriteDefinitions borderSpriteDefinitions;
    std::string tapHintSprite;
    std::string tapHintClip;
    // The template of the garden-complete burst: its layers and its
    // "gardenCompleteCelebrationAnimClip".
    std::string celebrationAnimation;

    Clip GetClip(const std::string& name) const {
        const auto it = clipLibrary.find(name);
        return it == clipLibrary.end() ? nullptr : it->second;
    }

    std::string GetSpriteForBorderEdgeType(KVTRoyalGardenGridBorderEdgeType type) const {
        return borderSpriteDefinitions.GetSpriteForBorderEdgeType(type);
    }
};

}  // namespace KVT::Events::RoyalGarden
