#include "meta/customize/KVTCustomizationCatalogue.h"

#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"

namespace KVT::Common {

namespace {

using nlohmann::json;

template <typename T>
T Value(const json& j, const char* key, T fallback) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return fallback;
    return it->get<T>();
}

// Reads the fields every definition has; false (logged) when one that is
// required is missing or the id is taken.
bool ReadCommon(const json& j, const std::string& where, std::set<std::int32_t>& ids,
                KVTResourceDefinition& d) {
    for (const char* key : {"id", "name", "bundle", "resource"})
        if (!j.contains(key)) {
            KVTLogger::LogErrorFormat("{0}: an entry without \"{1}\" is left out", where,
                                      std::string(key));
            return false;
        }
    d.UniqueId = j.at("id").get<std::int32_t>();
    if (!ids.insert(d.UniqueId).second) {
        KVTLogger::LogErrorFormat("{0}: the id {1} is taken; the later entry is left out", where,
                                  std::to_string(d.UniqueId));
        return false;
    }
    d.name = j.at("name").get<std::string>();
    d.bundleName = j.at("bundle").get<std::string>();
    d.resourceName = j.at("resource").get<std::string>();
    d.displayOrder = Value<std::int32_t>(j, "displayOrder", d.UniqueId);
    d.isDefault = Value<bool>(j, "default", false);
    d.isActive = Value<bool>(j, "active", true);
    d.customizationUIAssets = Value<std::vector<std::string>>(j, "uiAssets", {});
    return true;
}

template <typename T, typename Extra>
std::vector<std::shared_ptr<T>> ReadList(const json& doc, const char* key,
                                         const std::string& fileName, Extra extra) {
    std::vector<std::shared_ptr<T>> list;
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_array()) return list;
    std::set<std::int32_t> ids;
    for (std::size_t i = 0; i < it->size(); ++i) {
        const json& entry = (*it)[i];
        const std::string where = fileName + ": " + key + "[" + std::to_string(i) + "]";
        try {
            if (!entry.is_object()) throw std::runtime_error("not an object");
            auto d = std::make_shared<T>();
            if (!ReadCommon(entry, where, ids, *d)) continue;
            extra(entry, *d);
            list.push_back(std::move(d));
        } catch (const std::exception& e) {
            KVTLogger::LogErrorFormat("{0}: left out: {1}", where, std::string(e.what()));
        }
    }
    return list;
}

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
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + file.string();
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return LoadText(text.str(), file.filename().string(), std::move(persistentDataPath), error,
                    make);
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
