#pragma once
// The customization options the game ships: the generated card art (three
// face sets, three backs, a shadow) and three table felts.
#include <filesystem>
#include <memory>

#include "game/base/customization/KVTCustomizationOptions.h"

namespace KVT::Common {

struct KVTStandardCustomizationOptions {
    // Run-time lists already built; the player's photos are looked for in
    // the persistent data folder.
    static std::unique_ptr<KVTCustomizationOptions> Make(std::filesystem::path persistentDataPath);
};

}  // namespace KVT::Common
