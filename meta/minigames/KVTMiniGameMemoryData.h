#pragma once
// The memory game's settings asset: its screen template, the cards'
// material and face, its own card atlas files, the wrong-pair delay and its
// sounds (audio hook names). Read from a JSON document whose keys are the
// field names; missing keys keep the values at construction.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"

namespace KVT::MiniGames {

struct KVTMiniGameMemoryData {
    Engine::ResourceHandle<Engine::ObjectTemplate> mainPrefab;
    Engine::ResourceHandle<Engine::Material> cardMaterial;
    std::int32_t cardFaceUniqueId = -1;
    std::string cardAtlasFilenameLandscape;
    std::string cardAtlasFilenamePortrait;
    std::string cardAtlasFilenameShared;
    float incorrectMatchFlipOverDelay = 1.0f;
    std::string dealMemoryCards;
    std::vector<std::string> cardFlipUpSounds;
    std::vector<std::string> cardFlipOverSounds;
    // Indexed by rank - 1, Ace to King.
    std::vector<std::string> cardSoundsWithNoMatch;
    std::vector<std::string> cardSoundsWithMatch;
    // One per pair.
    std::vector<std::string> celebrationPoints;
    std::string endingCelebration;
    std::string backButton;
    float cardSoundDelay = 0.2f;

    // The asset at a resource path; none (logged) when it is missing or not
    // a JSON object, or a key holds a value of the wrong type.
    static std::optional<KVTMiniGameMemoryData> Load(Engine::Resources& resources,
                                                     std::string_view path);
};

}  // namespace KVT::MiniGames
