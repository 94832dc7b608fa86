/*
 * Builds the table's emote data from built-in defaults, overlays a JSON file on them, and hands
 * part of the result to a manager. Load gets the banter configuration first, because the emote
 * configuration holds it, and then passes the defaults through Read. Read works on its own copy
 * and replaces the caller's setup only after the whole document has passed. ApplyTo copies just
 * the seat maps and the rules emotes; the emote configuration is an argument of the manager's
 * constructor instead.
 */
#include "game/talk/RummyEmoteSetup.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"
#include "game/talk/RummyEmoteTextBanterConfiguration.h"
#include "platform/prefs/KVTFileIO.h"
#include "player/emotes/TBXEmoteConfigurationReader.h"

namespace Rummy::Talk {

using TBX::Emotes::TBXEmoteConfigurationReader;

RummyEmoteSetup RummyEmoteSetup::CreateDefault(
    std::shared_ptr<TBX::Emotes::TBXEmoteTextBanterConfiguration> banter) {
    RummyEmoteSetup setup;
    setup.configuration = std::make_shared<TBX::Emotes::TBXEmoteConfiguration>();
    setup.configuration->banterConfiguration = std::move(banter);
    // The loop bounds only set the candidates; IsImageEmoteId decides which of these ids get a
    // definition, and Read puts the rules emotes to the same test.
    for (std::int32_t id = 1000; id <= 1107; ++id) {
        if (!TBXEmoteConfigurationReader::IsImageEmoteId(id)) continue;
        TBX::Emotes::TBXEmoteDefinition d;
        d.PopulateInfo(id, "", 0, false, true, false, "", "", "");
        setup.configuration->definitions.push_back(std::move(d));
    }
    // Each seat starts in the bubble of its own number, so two players give {0, 1} and four give
    // {0, 1, 2, 3}. The entries run from two players upwards, and the scoring bubble, index 4, is
    // never handed to a seat.
    for (int n = 2; n <= RummyEmoteManager::SEAT_BUBBLES; ++n) {
        RummyEmoteManager::PlayerIndexToBubbleIndexMapEntry entry;
        for (int seat = 0; seat < n; ++seat) entry.playerToBubbleMappings.push_back(seat);
        setup.playerToBubbleIndexMaps.push_back(std::move(entry));
    }
    return setup;
}

std::string RummyEmoteSetup::Read(const nlohmann::json& doc, const std::string& fileName,
                                  RummyEmoteSetup& setup, const std::string& audioFolder) {
    RummyEmoteSetup read = setup;
    // Copying the setup copies only the shared pointer, so the configuration needs a clone of its
    // own. Without it, a document refused halfway could leave changes in the caller's
    // configuration. The pointer must not be null here.
    read.configuration = std::make_shared<TBX::Emotes::TBXEmoteConfiguration>(*setup.configuration);
    if (std::string e =
            TBXEmoteConfigurationReader::Read(doc, fileName, *read.configuration, audioFolder);
        !e.empty())
        return e;
    // A document without this key keeps the maps already in the setup; one that has it replaces
    // the whole list, with no merging by player count.
    if (const auto maps = doc.find("playerToBubbleIndexMaps"); maps != doc.end()) {
        if (!maps->is_array()) return fileName + ": /playerToBubbleIndexMaps: expected a list";
        read.playerToBubbleIndexMaps.clear();
        for (std::size_t i = 0; i < maps->size(); ++i) {
            const std::string path = fileName + ": /playerToBubbleIndexMaps/" + std::to_string(i);
            const auto& m = (*maps)[i];
            if (!m.is_array() || m.size() < 2 || m.size() > RummyEmoteManager::SEAT_BUBBLES)
                return path + ": expected the bubbles of 2 to 4 seats";
            RummyEmoteManager::PlayerIndexToBubbleIndexMapEntry entry;
            for (const auto& b : m) {
                if (!b.is_number_integer() || b.get<int>() < 0 ||
                    b.get<int>() >= RummyEmoteManager::SEAT_BUBBLES)
                    return path + ": a bubble index is outside 0..3";
                entry.playerToBubbleMappings.push_back(b.get<int>());
            }
            // Duplicates are looked for in a sorted copy, since the entry itself must stay in seat
            // order. For {2, 0, 2} the copy becomes {0, 2, 2}, the equal neighbours are found and
            // the document is refused.
            auto sorted = entry.playerToBubbleMappings;
            std::sort(sorted.begin(), sorted.end());
            if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
                return path + ": two seats share a bubble";
            read.playerToBubbleIndexMaps.push_back(std::move(entry));
        }
    }
    if (const auto rules = doc.find("rummyRulesEmotes"); rules != doc.end()) {
        if (!rules->is_array()) return fileName + ": /rummyRulesEmotes: expected a list of ids";
        read.rummyRulesEmotes.clear();
        for (const auto& id : *rules) {
            if (!id.is_number_integer() ||
                !TBXEmoteConfigurationReader::IsImageEmoteId(id.get<std::int32_t>()))
                return fileName + ": /rummyRulesEmotes: unknown emote id";
            read.rummyRulesEmotes.push_back(id.get<std::int32_t>());
        }
    }
    // The only write to the caller's setup; every error return comes before it.
    setup = std::move(read);
    return {};
}

RummyEmoteSetup RummyEmoteSetup::Load(const std::string& assetsFolder) {
    auto banter = RummyEmoteTextBanterConfiguration::LoadOrDefault(
        assetsFolder + "/banter/banter_configuration.json");
    RummyEmoteSetup setup = CreateDefault(banter);
    const std::string path = assetsFolder + "/emotes/emote_configuration.json";
    std::string text;
    const bool read = KVT::Platform::ReadWholeFile(path, text).ok();
    // With exceptions turned off, bad text gives a discarded value. An unread file may fail to
    // parse as well, so the error choice below tests the read first and reports the real cause.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    const std::string error = !read ? path + ": cannot be read"
                              : doc.is_discarded()
                                  ? path + ": not a JSON document"
                                  : Read(doc, path, setup, assetsFolder + "/audio");
    if (!error.empty()) {
        KVT::Common::KVTLogger::LogError(error + "; the default emotes serve");
        // The same banter object goes into the new defaults, so a refused emote file does not
        // discard banter that loaded well.
        return CreateDefault(banter);
    }
    return setup;
}

void RummyEmoteSetup::ApplyTo(RummyEmoteManager& manager) const {
    manager.playerToBubbleIndexMaps = playerToBubbleIndexMaps;
    manager.rummyRulesEmotes = rummyRulesEmotes;
}

}  // namespace Rummy::Talk
