/*
 * Assembles a ready-to-use set of options from the generated card art and three felts, numbered 1
 * to 3.
 */
#include "content/cards/KVTStandardCustomizationOptions.h"

#include <cstdint>
#include <utility>

#include "content/cards/KVTStandardCardArt.h"

namespace KVT::Common {

std::unique_ptr<KVTCustomizationOptions> KVTStandardCustomizationOptions::Make(
    std::filesystem::path persistentDataPath) {
    auto options = std::make_unique<KVTCustomizationOptions>(std::move(persistentDataPath));
    KVTStandardCardArt art = KVTStandardCardArt::Make();
    options->cardFaces = std::move(art.faces);
    options->cardBacks = std::move(art.backs);
    options->cardShadows = std::move(art.shadows);
    std::int32_t id = 1;
    for (const char* felt : {"felt_green", "felt_blue", "felt_red"}) {
        auto bg = std::make_shared<KVTBackgroundDefinition>();
        bg->UniqueId = bg->displayOrder = id;
        // The first felt, felt_green, is the one that lookups fall back to.
        bg->isDefault = id == 1;
        bg->name = felt;
        bg->bundleName = "cards/backgrounds";
        bg->resourceName = bg->miniAsset = felt;
        options->backgrounds.push_back(std::move(bg));
        ++id;
    }
    // Comes last because it copies the source lists into the run-time ones; a felt added after it
    // would not be found by id.
    options->LoadRuntimeDefinitions();
    return options;
}

}  // namespace KVT::Common
