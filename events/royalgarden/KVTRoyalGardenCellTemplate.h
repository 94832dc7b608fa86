#pragma once
// The authored look of a pooled garden object: a cell's dirt, flower or
// decoration view, the watering-can effect and the tap hint. Each named
// layer is a scene node of the view holding one sprite (its "Art" child, so
// that clips and mirroring act on different nodes); clips are named from
// the board definitions' clip library. A template that cannot be read gives
// an object with no layers, which shows nothing.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "events/royalgarden/KVTVector2Int.h"

namespace Engine::Anim {
class AnimationClip;
}

namespace KVT::Events::RoyalGarden {

struct KVTRoyalGardenLayerTemplate {
    std::string sprite;
    Engine::Vector3 position{};
    float scale = 1.0f;
    std::int32_t sortingOrder = 0;
};

struct KVTRoyalGardenCellTemplate {
    using Clip = std::shared_ptr<const Engine::Anim::AnimationClip>;

    // The template's own name ("[Fetched] " + name on a fetched view).
    std::string name;
    // By layer name: "weeds", "grass", "flower", "decoration", "effect", "hint".
    std::map<std::string, KVTRoyalGardenLayerTemplate> layers;
    // Flower views: the small flowers of the flower layer.
    std::vector<KVTRoyalGardenLayerTemplate> smallFlowers;
    Engine::Vector2 flowerRandomScaleRange{0.9f, 1.2f};
    Engine::Vector2 flowerRandomRotationRange{-15.0f, 15.0f};
    // Decoration views: the other cells covered, from the top-left cell.
    std::vector<KVTVector2Int> gridOffsetPositions;
    bool flipDecorationForSymmetryX = false;
    bool flipDecorationForSymmetryY = false;
    // By the view's clip field name ("clearWeedsAnimClip", ...).
    std::map<std::string, Clip> clips;

    const KVTRoyalGardenLayerTemplate* Layer(const std::string& layer) const {
        const auto it = layers.find(layer);
        return it == layers.end() ? nullptr : &it->second;
    }
    Clip ClipFor(const std::string& field) const {
        const auto it = clips.find(field);
        return it == clips.end() ? nullptr : it->second;
    }
};

}  // namespace KVT::Events::RoyalGarden
