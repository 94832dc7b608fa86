#pragma once
// The emote data of the Rummy table, read from assets/emotes and
// assets/banter: the emote configuration with its banter configuration, the
// bubble of each seat per player count and the rules emotes. A refused file
// is logged with its path and the built-in defaults serve for it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/talk/RummyEmoteManager.h"

namespace Rummy::Talk {

struct RummyEmoteSetup {
    std::shared_ptr<TBX::Emotes::TBXEmoteConfiguration> configuration;
    std::vector<RummyEmoteManager::PlayerIndexToBubbleIndexMapEntry> playerToBubbleIndexMaps;
    std::vector<std::int32_t> rummyRulesEmotes;

    // The defaults: every image emote defined, no pages, seats in their own bubbles.
    static RummyEmoteSetup CreateDefault(
        std::shared_ptr<TBX::Emotes::TBXEmoteTextBanterConfiguration> banter);
    // assetsFolder holds "emotes/emote_configuration.json" and
    // "banter/banter_configuration.json".
    static RummyEmoteSetup Load(const std::string& assetsFolder);
    // Empty when the document was taken into `setup`.
    static std::string Read(const nlohmann::json& doc, const std::string& fileName,
                            RummyEmoteSetup& setup, const std::string& audioFolder = {});
    // Gives a manager the seat-to-bubble maps and the rules emotes.
    void ApplyTo(RummyEmoteManager& manager) const;
};

}  // namespace Rummy::Talk
