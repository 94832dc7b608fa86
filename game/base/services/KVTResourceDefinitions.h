#pragma once
// Stand-ins for the customization assets the table shows: card faces, card
// backs, card shadows and table backgrounds, each a resource definition with an
// id and a name. The content layer supplies the real definitions and art.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace KVT::Common {

class KVTResourceDefinition {
public:
    virtual ~KVTResourceDefinition() = default;
    std::int32_t UniqueId = 0;
    std::string name;
    bool isTemporaryUnlockOption = false;
};

// The art of one side of every card.
class KVTCardDefinition : public KVTResourceDefinition {};
class KVTCardFaceDefinition : public KVTCardDefinition {};
class KVTCardBackDefinition : public KVTCardDefinition {};
class KVTCardShadowDefinition : public KVTResourceDefinition {};

class KVTBackgroundDefinition : public KVTResourceDefinition {
public:
    Engine::Color backgroundTint = Engine::Color::White();
};

enum class KVTLayoutOrientation : std::int32_t { Portrait = 1, Landscape = 2 };

// A definition whose assets may differ per layout.
class KVTLayoutResourceDefinition : public KVTResourceDefinition {
public:
    virtual std::vector<std::string> GetResourceFileNames() const = 0;
    virtual std::vector<std::string> GetCustomizationUIAssetNames(
        KVTLayoutOrientation orientation) const = 0;
};

}  // namespace KVT::Common
