#pragma once
// Per-rival history of daily-tournament results, stored as one JSON text
// ({"participants": [{"id": 101, "ttoW": 2, "ttoL": 1}]}) under "DATA".
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/core/KVTISaveable.h"

namespace TBX::Leagues {

struct TBXLeaguesParticipantHistoryData {
    std::int32_t id = 0;
    std::int32_t ttoW = 0;
    std::int32_t ttoL = 0;
};

class TBXLeaguesHistoryArchive : public KVT::Common::KVTISaveable {
public:
    static constexpr std::string_view KEY_DATA = "DATA";
    // Longer stored texts are not parsed (an empty archive is kept).
    static constexpr std::size_t MAX_STORED_TEXT_LENGTH = 1 << 20;

    struct TBXLeaguesHistoryData {
        std::vector<TBXLeaguesParticipantHistoryData> participants;
        // Unique id -> position in `participants` (a cache, not stored).
        std::map<std::int32_t, std::size_t> dictParticipantLookup;
    };

    // The record of that participant; with `createIfEmpty` a new one
    // (0 wins, 0 losses) is appended when there is none, else none.
    TBXLeaguesParticipantHistoryData* GetParticipantData(std::int32_t uniqueId, bool createIfEmpty);

    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;

    static std::string Serialize(const TBXLeaguesHistoryData& history);
    // An empty record (logged) for a text that does not parse, is too long
    // or has members of the wrong type.
    static TBXLeaguesHistoryData Deserialize(std::string_view text);

    TBXLeaguesHistoryData data;
};

}  // namespace TBX::Leagues
