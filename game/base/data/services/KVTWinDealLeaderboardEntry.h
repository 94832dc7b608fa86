#pragma once
// One line of a winning deal's leaderboard: a player's name with score, time
// and moves. Names are kept without line feeds, tabs or carriage returns.
#include <optional>
#include <string>
#include <string_view>

#include "game/base/data/services/KVTLeaderboardEntry.h"

namespace KVT::Common {

class KVTWinDealLeaderboardEntry : public KVTLeaderboardEntry {
public:
    static constexpr std::string_view INVALID_ALIAS_CHARS = "\n\t\r";

    KVTWinDealLeaderboardEntry() = default;
    KVTWinDealLeaderboardEntry(std::string_view argName, std::int32_t argScore,
                               std::int32_t argTime, std::int32_t argMoves);

    void Update(std::string_view argName, std::int32_t argScore, std::int32_t argTime,
                std::int32_t argMoves);
    // No name changes nothing; a given one is stored sanitised.
    void UpdateName(std::optional<std::string_view> argName);
    static std::string GetSanitizedNicknameString(std::string_view text);

    void SaveMyData(KVTIStorageWriter& writer) override;
    void LoadMyData(KVTIStorageReader& reader) override;
    std::string ToString() const override;

    std::string name;
};

}  // namespace KVT::Common
