#pragma once
// Reads the royal garden's data assets (JSON under the resource root): the
// garden definition, the weekly event definitions, the scene values, the
// animation parameters, the four layouts, the board view's art and the
// screen template. Entries that break the definition's constraints are
// refused with a log line while the rest loads; a file that cannot be read
// or parsed gives none.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "events/royalgarden/KVTRoyalGardenBoardViewDefinitions.h"
#include "events/royalgarden/KVTRoyalGardenCellTemplate.h"
#include "events/royalgarden/KVTRoyalGardenDefinition.h"
#include "events/royalgarden/KVTRoyalGardenEventDefinition.h"
#include "events/royalgarden/KVTRoyalGardenScreen.h"
#include "events/royalgarden/KVTRoyalGardenScreenAnimationParameters.h"
#include "events/royalgarden/KVTRoyalGardenScreenLayout.h"

namespace KVT::Events::RoyalGarden {

class KVTRoyalGardenEventsManager;

struct KVTRoyalGardenAssets {
    // Paths are resource paths without ".json".
    static std::shared_ptr<KVTRoyalGardenDefinition> LoadDefinition(
        const std::filesystem::path& root, const std::string& path);
    // The definition from a JSON text.
    static std::shared_ptr<KVTRoyalGardenDefinition> ParseDefinition(const std::string& text);
    static std::shared_ptr<KVTRoyalGardenEventDefinitionCollection> LoadEventDefinitions(
        const std::filesystem::path& root, const std::string& path);
    static std::optional<KVTRoyalGardenScreenAnimationParameters> LoadAnimationParameters(
        const std::filesystem::path& root, const std::string& path);
    static std::optional<KVTRoyalGardenScreenLayoutParameters> LoadLayoutParameters(
        const std::filesystem::path& root, const std::string& path);
    static std::optional<KVTRoyalGardenBoardViewDefinitions> LoadBoardViewDefinitions(
        const std::filesystem::path& root, const std::string& path);
    // A cell view's, the watering-can effect's or the tap hint's template,
    // its clips named from the definitions' library; one without layers when
    // the file cannot be read.
    static std::shared_ptr<const KVTRoyalGardenCellTemplate> LoadCellTemplate(
        const std::filesystem::path& root, const std::string& path,
        const KVTRoyalGardenBoardViewDefinitions& definitions);
    static std::optional<KVTRoyalGardenScreenTemplate> LoadScreenTemplate(
        const std::filesystem::path& root, const std::string& path);
    // The scene values of the kind: refresh moment, duration, cans, toast.
    static bool ApplySceneValues(const std::filesystem::path& root, const std::string& path,
                                 KVTRoyalGardenEventsManager& manager);
};

}  // namespace KVT::Events::RoyalGarden
