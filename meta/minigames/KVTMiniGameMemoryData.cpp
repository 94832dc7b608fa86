/*
 * Turns a JSON text asset into the memory game's settings. Load parses the text, copies each key
 * it finds over the field's default and resolves the two asset paths through the same resources.
 * Every failure it detects is logged and ends in an empty result, never in partly filled settings.
 */
#include "meta/minigames/KVTMiniGameMemoryData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Asset.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::MiniGames {

std::optional<KVTMiniGameMemoryData> KVTMiniGameMemoryData::Load(Engine::Resources& resources,
                                                                 std::string_view path) {
    const auto asset = resources.Load<Engine::TextAsset>(path);
    if (!asset) {
        Common::KVTLogger::LogErrorFormat("Memory game settings \"{0}\" not found",
                                          std::string(path));
        return std::nullopt;
    }
    try {
        const auto doc = nlohmann::json::parse(asset->Text());
        // Looking up a key in an array or number finds nothing, so without this check such a
        // document would pass as all defaults.
        if (!doc.is_object()) throw std::runtime_error("not a JSON object");
        KVTMiniGameMemoryData d;
        // Works for each field type, as get_to converts to the type of the field passed in. A
        // value that does not convert throws, which leaves for the catch below and discards d.
        auto read = [&doc](const char* key, auto& field) {
            if (auto it = doc.find(key); it != doc.end()) it->get_to(field);
        };
        // These two keys hold resource paths, not values, so they are read as text first. A
        // missing or empty path leaves the handle as constructed.
        std::string prefab, material;
        read("mainPrefab", prefab);
        read("cardMaterial", material);
        if (!prefab.empty()) d.mainPrefab = resources.Load<Engine::ObjectTemplate>(prefab);
        if (!material.empty()) d.cardMaterial = resources.Load<Engine::Material>(material);
        read("cardFaceUniqueId", d.cardFaceUniqueId);
        read("cardAtlasFilenameLandscape", d.cardAtlasFilenameLandscape);
        read("cardAtlasFilenamePortrait", d.cardAtlasFilenamePortrait);
        read("cardAtlasFilenameShared", d.cardAtlasFilenameShared);
        read("incorrectMatchFlipOverDelay", d.incorrectMatchFlipOverDelay);
        read("dealMemoryCards", d.dealMemoryCards);
        read("cardFlipUpSounds", d.cardFlipUpSounds);
        read("cardFlipOverSounds", d.cardFlipOverSounds);
        read("cardSoundsWithNoMatch", d.cardSoundsWithNoMatch);
        read("cardSoundsWithMatch", d.cardSoundsWithMatch);
        read("celebrationPoints", d.celebrationPoints);
        read("endingCelebration", d.endingCelebration);
        read("backButton", d.backButton);
        read("cardSoundDelay", d.cardSoundDelay);
        return d;
    } catch (const std::exception& e) {
        Common::KVTLogger::LogErrorFormat("Memory game settings \"{0}\" unusable: {1}",
                                          std::string(path), std::string(e.what()));
        return std::nullopt;
    }
}

}  // namespace KVT::MiniGames
