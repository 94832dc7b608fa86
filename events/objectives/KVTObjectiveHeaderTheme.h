#pragma once
// The left and right decorations of the in-game header beside an
// objective, and their tints: the event kinds apply the current event's
// theme when they set up an objective deal.
#include <memory>

#include "content/assets/KVTResourceDefinitions.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace KVT::Objectives {

class KVTObjectiveHeaderTheme {
public:
    // Loaded through its definition on first use, then kept.
    std::shared_ptr<Engine::Sprite> headerDecorationLeft() {
        return headerDecorationLeftResource.GetAsset(&headerDecorationLeftResourceDefinition);
    }
    std::shared_ptr<Engine::Sprite> headerDecorationRight() {
        return headerDecorationRightResource.GetAsset(&headerDecorationRightResourceDefinition);
    }

    Assets::KVTAssetBundleSpriteResourceDefinition headerDecorationLeftResourceDefinition;
    Assets::KVTAssetBundleResource<Engine::Sprite> headerDecorationLeftResource;
    Assets::KVTAssetBundleSpriteResourceDefinition headerDecorationRightResourceDefinition;
    Assets::KVTAssetBundleResource<Engine::Sprite> headerDecorationRightResource;
    Engine::Color leftHeaderDecorationColor = Engine::Color::White();
    Engine::Color rightHeaderDecorationColor = Engine::Color::White();
};

}  // namespace KVT::Objectives
