/*
 * Keeps one win and loss record per participant id and converts the list to and from JSON text.
 * GetParticipantData finds or appends records, remembering their positions in a lookup that
 * Serialize leaves out. Loading replaces records and lookup together, so old positions cannot
 * point into a new list.
 */
#include "competition/leagues/TBXLeaguesHistoryArchive.h"

#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace TBX::Leagues {

using KVT::Common::KVTLogger;

TBXLeaguesParticipantHistoryData* TBXLeaguesHistoryArchive::GetParticipantData(
    std::int32_t uniqueId, bool createIfEmpty) {
    auto& lookup = data.dictParticipantLookup;
    if (const auto cached = lookup.find(uniqueId); cached != lookup.end())
        return &data.participants[cached->second];
    for (std::size_t i = 0; i < data.participants.size(); ++i) {
        if (data.participants[i].id == uniqueId) {
            // Stores a position, not a pointer, because appending can move the vector's storage.
            // For the same reason a returned pointer must not be kept across a later append or
            // load. If an id occurs twice, the first record is used.
            lookup[uniqueId] = i;
            return &data.participants[i];
        }
    }
    if (!createIfEmpty) return nullptr;
    data.participants.push_back({uniqueId, 0, 0});
    lookup[uniqueId] = data.participants.size() - 1;
    return &data.participants.back();
}

void TBXLeaguesHistoryArchive::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    writer.SetString(KEY_DATA, Serialize(data));
}

void TBXLeaguesHistoryArchive::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    const std::string text = reader.GetString(KEY_DATA, std::string()).value_or(std::string());
    data = text.empty() ? TBXLeaguesHistoryData{} : Deserialize(text);
}

std::string TBXLeaguesHistoryArchive::Serialize(const TBXLeaguesHistoryData& history) {
    nlohmann::json participants = nlohmann::json::array();
    for (const auto& p : history.participants)
        participants.push_back({{"id", p.id}, {"ttoW", p.ttoW}, {"ttoL", p.ttoL}});
    return nlohmann::json{{"participants", participants}}.dump();
}

TBXLeaguesHistoryArchive::TBXLeaguesHistoryData TBXLeaguesHistoryArchive::Deserialize(
    std::string_view text) {
    TBXLeaguesHistoryData history;
    if (text.size() > MAX_STORED_TEXT_LENGTH) {
        KVTLogger::LogError("Leagues history archive is too long to read; it starts empty.");
        return history;
    }
    // The last argument turns exceptions off: bad text yields a discarded value, tested next.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        KVTLogger::LogError("Leagues history archive does not parse; it starts empty.");
        return history;
    }
    const auto participants = parsed.find("participants");
    // An object without the list counts as an empty history and is not logged.
    if (participants == parsed.end()) return history;
    if (!participants->is_array()) {
        KVTLogger::LogError("Leagues history archive has no participant list; it starts empty.");
        return history;
    }
    // A missing or non-integer member becomes 0, so {"id": 101, "ttoW": 2} loads as 101 with 2 and
    // 0.
    const auto integer = [](const nlohmann::json& entry, const char* name) {
        const auto it = entry.find(name);
        return it != entry.end() && it->is_number_integer() ? it->get<std::int32_t>() : 0;
    };
    for (const auto& entry : *participants) {
        if (!entry.is_object()) continue;
        history.participants.push_back(
            {integer(entry, "id"), integer(entry, "ttoW"), integer(entry, "ttoL")});
    }
    return history;
}

}  // namespace TBX::Leagues
