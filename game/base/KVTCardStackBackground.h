#pragma once
// The image drawn under a stack (the card spot), and its data asset.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "game/base/KVTMeshComponents.h"
#include "game/base/services/KVTResourceDefinitions.h"

namespace KVT::Common {

class KVTCardStackBackground : public Engine::Component {
public:
    // With a material: shown exactly when the material has a main texture;
    // without: hidden, the material kept. The quad takes the size and the UVs.
    void SetBackground(std::shared_ptr<Engine::Material> material, Engine::Vector2 size,
                       Engine::Rect uvRect);
    const KVTMeshComponents& meshComponents() const { return _meshComponents; }

private:
    KVTMeshComponents _meshComponents;
};

class KVTCardStackBackgroundDefinition : public KVTLayoutResourceDefinition {
public:
    std::vector<std::string> GetResourceFileNames() const override { return backgroundAssetNames; }
    // The same names for every orientation.
    std::vector<std::string> GetCustomizationUIAssetNames(KVTLayoutOrientation) const override {
        return backgroundAssetNames;
    }

    std::vector<std::string> backgroundAssetNames;
};

}  // namespace KVT::Common
