#pragma once
// The one reader of the bot and deal-filter assets (JSON files under one
// folder, normally assets/bots). Every problem raises RummyBotAssetError with
// the file, the JSON path and the reason. Rule tables must give every field;
// deal hand filters may leave fields out, which then keep their defaults.
// Unknown fields are refused everywhere, so a misspelt name cannot pass
// silently. A file named from another file is a relative path inside the
// folder; each parameter file is read once and its object shared.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/bots/data/RummyBotDefinitionsLibrary.h"
#include "game/bots/data/RummyBotParametersLookupObject.h"
#include "game/bots/data/RummyBotParametersObject.h"
#include "game/bots/data/RummyBotRulesData.h"
#include "game/bots/deals/RummyDealFiltersLibraryObject.h"

namespace Rummy::Bots {

class RummyBotAssetReader {
public:
    static constexpr std::string_view PARAMETERS_LOOKUP_FILE = "BotParametersLookup.json";
    static constexpr std::string_view DEFINITIONS_FILE = "BotDefinitions.json";
    static constexpr std::string_view DEAL_FILTERS_FILE = "DealFiltersLibrary.json";

    explicit RummyBotAssetReader(std::filesystem::path folder);

    // The folder of the source tree's bot assets.
    static std::filesystem::path SourceAssetsFolder(const std::filesystem::path& sourceRoot) {
        return sourceRoot / "assets" / "bots";
    }

    std::shared_ptr<const RummyBotParametersObject> LoadParametersObject(std::string_view file);
    std::shared_ptr<const RummyBotParametersLookupObject> LoadParametersLookup(
        std::string_view file = PARAMETERS_LOOKUP_FILE);
    // The definitions file names its lookup file.
    RummyBotDefinitionsLibrary LoadDefinitions(std::string_view file = DEFINITIONS_FILE);
    std::shared_ptr<const RummyDealFiltersLibraryObject> LoadDealFiltersLibrary(
        std::string_view file = DEAL_FILTERS_FILE);

    // The same readers over a text; `name` stands for the file in messages.
    static RummyBotRulesData ParseRulesData(std::string_view text, std::string_view name);
    static RummyBotParametersObject ParseParametersObject(std::string_view text,
                                                          std::string_view name);
    static RummyDealFiltersLibraryObject ParseDealFiltersLibrary(std::string_view text,
                                                                 std::string_view name);

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::string ReadText(std::string_view file) const;

    std::filesystem::path folder_;
    std::map<std::string, std::shared_ptr<const RummyBotParametersObject>, std::less<>> cache_;
};

}  // namespace Rummy::Bots
