#include "meta/customize/KVTCardGraphicsDocuments.h"

#include "meta/customize/KVTDefinitionJson.h"

namespace KVT::Common {

namespace {

using DefinitionJson::ReadList;
using DefinitionJson::Value;
using nlohmann::json;

UI::KVTLayout LayoutOf(const json& j, const char* key) {
    const auto v = Value<std::vector<int>>(j, key, {-1, -1, -1, -1});
    if (v.size() != 4) throw std::runtime_error(std::string("\"") + key + "\" needs four values");
    using L = UI::KVTLayout;
    return L(static_cast<L::LayoutDevices>(v[0]), static_cast<L::LayoutOrientations>(v[1]),
             static_cast<L::LayoutAspectRatios>(v[2]), static_cast<L::LayoutPlatforms>(v[3]));
}

Engine::Vector2 PairOf(const json& j, const char* key) {
    const auto v = Value<std::vector<float>>(j, key, {0, 0});
    if (v.size() != 2) throw std::runtime_error(std::string("\"") + key + "\" needs two values");
    return {v[0], v[1]};
}

// The art folders of a card face or back.
template <typename Definition>
void ReadCardLayouts(const json& entry, Definition& d) {
    for (const json& l : Value<std::vector<json>>(entry, "layouts", {})) {
        KVTCardLayoutDefinition layout;
        layout.layoutSubFolder = Value<std::string>(l, "folder", "");
        layout.targetLayout = LayoutOf(l, "targetLayout");
        layout.customCardWidthHeight = PairOf(l, "size");
        d.definitions.push_back(layout);
    }
    if (d.definitions.empty()) throw std::runtime_error("no \"layouts\"");
}

}  // namespace

std::optional<KVTCardGraphicsDefinition> KVTCardGraphicsDocuments::LoadCardGraphics(
    const std::filesystem::path& file, std::string* error) {
    const auto doc = DefinitionJson::ReadDocument(file, error);
    if (!doc) return std::nullopt;
    const std::string name = file.filename().string();
    KVTCardGraphicsDefinition graphics;
    graphics.cardFaces = ReadList<KVTCardFaceDefinition>(
        *doc, "cardFaces", name, [](const json& j, KVTCardFaceDefinition& d) {
            ReadCardLayouts(j, d);
            d.is4ColorCardFace = Value<bool>(j, "fourColor", false);
            d.cardList.SetCardAssetNames(Value<std::vector<std::string>>(j, "cards", {}));
        });
    graphics.cardBacks = ReadList<KVTCardBackDefinition>(
        *doc, "cardBacks", name,
        [](const json& j, KVTCardBackDefinition& d) { ReadCardLayouts(j, d); });
    graphics.shadows = ReadList<KVTCardShadowDefinition>(
        *doc, "shadows", name, [](const json& j, KVTCardShadowDefinition& d) {
            for (const json& l : Value<std::vector<json>>(j, "layouts", {})) {
                KVTShadowLayoutDefinition layout;
                layout.layoutSubFolder = Value<std::string>(l, "folder", "");
                layout.targetLayout = LayoutOf(l, "targetLayout");
                layout.posOffset = PairOf(l, "offset");
                const auto hole = Value<std::vector<float>>(l, "hole", {0, 0, 1, 1});
                if (hole.size() != 4) throw std::runtime_error("\"hole\" needs four values");
                layout.emptyMiddlePercent = {hole[0], hole[1], hole[2], hole[3]};
                d.definitions.push_back(layout);
            }
            if (d.definitions.empty()) throw std::runtime_error("no \"layouts\"");
        });
    const auto dimensions = doc->find("cardDimensionDefinitions");
    if (dimensions != doc->end() && dimensions->is_array())
        for (std::size_t i = 0; i < dimensions->size(); ++i) {
            const json& j = (*dimensions)[i];
            try {
                KVTCardDimensionsDefinition d;
                d.cardWidthHeightRatio = Value<float>(j, "cardWidthHeightRatio", 0.0f);
                d.cardShadowHeight = Value<float>(j, "cardShadowHeight", 0.0f);
                d.cardShadowWidthHeightRatio = Value<float>(j, "cardShadowWidthHeightRatio", 0.0f);
                d.targetLayout = LayoutOf(j, "targetLayout");
                graphics.cardDimensionDefinitions.push_back(d);
            } catch (const std::exception& e) {
                KVTLogger::LogErrorFormat("{0}: cardDimensionDefinitions[{1}]: left out: {2}", name,
                                          std::to_string(i), std::string(e.what()));
            }
        }
    return graphics;
}

std::optional<KVTTextureAsBytesList> KVTCardGraphicsDocuments::LoadTextureAsBytesList(
    const std::filesystem::path& file, std::string* error) {
    const auto doc = DefinitionJson::ReadDocument(file, error);
    if (!doc) return std::nullopt;
    KVTTextureAsBytesList list;
    const auto items = doc->find("items");
    if (items == doc->end() || !items->is_array()) return list;
    for (std::size_t i = 0; i < items->size(); ++i) {
        const json& j = (*items)[i];
        try {
            KVTTextureAsBytesItem item;
            item.folderPath = j.at("folderPath").get<std::string>();
            item.onlyIncludeIfFileNameContains =
                Value<std::string>(j, "onlyIncludeIfFileNameContains", "");
            item.excludeIfFileNameContains = Value<std::string>(j, "excludeIfFileNameContains", "");
            item.searchFoldersRecursively = Value<bool>(j, "searchFoldersRecursively", false);
            list.items.push_back(std::move(item));
        } catch (const std::exception& e) {
            KVTLogger::LogErrorFormat("{0}: items[{1}]: left out: {2}", file.filename().string(),
                                      std::to_string(i), std::string(e.what()));
        }
    }
    return list;
}

}  // namespace KVT::Common
