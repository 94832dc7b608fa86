#include "meta/customize/KVTCustomizationCatalogue.h"

#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"
#include "meta/customize/KVTDefinitionJson.h"

namespace KVT::Common {

namespace {

using DefinitionJson::ReadList;
using DefinitionJson::Value;
using nlohmann::json;

std::vector<KVTCardLayoutDefinition> CardLayouts(const json& doc) {
    std::vector<KVTCardLayoutDefinition> layouts;
    for (const auto& folder : Value<std::vector<std::string>>(doc, "cardLayouts", {"2x"})) {
        KVTCardLayoutDefinition d;
        d.layoutSubFolder = folder;
        layouts.push_back(d);
    }
    return layouts;
}

}  // namespace

std::unique_ptr<KVTCustomizationOptions> KVTCustomizationCatalogue::LoadFile(
    const std::filesystem::path& file, std::filesystem::path persistentDataPath, std::string* error,
    const Maker& make) {
    const auto text = DefinitionJson::ReadText(file, error);
    if (!text) return nullptr;
    return LoadText(*text, file.filename().string(), std::move(persistentDataPath), error, make);
}

std::unique_ptr<KVTCustomizationOptions> KVTCustomizationCatalogue::LoadText(
    const std::string& text, const std::string& fileName, std::filesystem::path persistentDataPath,
    std::string* error, const Maker& make) {
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        if (error) *error = fileName + ": not a JSON object";
        return nullptr;
    }
    auto options = make ? make(std::move(persistentDataPath))
                        : std::make_unique<KVTCustomizationOptions>(std::move(persistentDataPath));
    const auto layouts = CardLayouts(doc);
    options->cardFaces = ReadList<KVTCardFaceDefinition>(
        doc, "cardFaces", fileName, [&](const json& j, KVTCardFaceDefinition& d) {
            d.definitions = layouts;
            d.is4ColorCardFace = Value<bool>(j, "fourColor", false);
            d.cardList.SetCardAssetNames(Value<std::vector<std::string>>(j, "cards", {}));
        });
    options->cardBacks = ReadList<KVTCardBackDefinition>(
        doc, "cardBacks", fileName,
        [&](const json&, KVTCardBackDefinition& d) { d.definitions = layouts; });
    options->cardShadows = ReadList<KVTCardShadowDefinition>(
        doc, "cardShadows", fileName, [](const json& j, KVTCardShadowDefinition& d) {
            KVTShadowLayoutDefinition layout;
            layout.layoutSubFolder = Value<std::string>(j, "layout", "2x");
            const auto offset = Value<std::vector<float>>(j, "offset", {0, 0});
            if (offset.size() == 2) layout.posOffset = {offset[0], offset[1]};
            const auto hole = Value<std::vector<float>>(j, "hole", {0, 0, 1, 1});
            if (hole.size() == 4) layout.emptyMiddlePercent = {hole[0], hole[1], hole[2], hole[3]};
            d.definitions.push_back(layout);
        });
    options->backgrounds = ReadList<KVTBackgroundDefinition>(
        doc, "backgrounds", fileName, [](const json& j, KVTBackgroundDefinition& d) {
            d.miniAsset = Value<std::string>(j, "mini", d.resourceName);
        });
    if (auto it = doc.find("darkMode"); it != doc.end() && it->is_object()) {
        auto& dark = options->darkModeDefinition;
        dark.darkModeAvailable = Value<bool>(*it, "available", false);
        dark.darkModeCardFaceID = Value<std::int32_t>(*it, "cardFaceId", 0);
        dark.darkModeCardBackID = Value<std::int32_t>(*it, "cardBackId", 0);
        dark.darkModeBackgroundID = Value<std::int32_t>(*it, "backgroundId", 0);
    }
    options->reverseCardFaceOrder = Value<bool>(doc, "reverseCardFaceOrder", false);
    options->customBackgroundImageSelectionEnabled =
        Value<bool>(doc, "customBackgroundImages", true);
    options->customCardBackImageSelectionEnabled = Value<bool>(doc, "customCardBackImages", true);
    if (options->cardFaces.empty() || options->cardBacks.empty() || options->cardShadows.empty() ||
        options->backgrounds.empty()) {
        if (error) *error = fileName + ": a card face, back, shadow and background are needed";
        return nullptr;
    }
    options->LoadRuntimeDefinitions();
    return options;
}

}  // namespace KVT::Common
