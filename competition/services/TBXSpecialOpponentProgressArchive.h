#pragma once
// The user's progress against one special opponent: the games won against
// it so far, how many wins earn its reward, and the result of the last match
// against it. The manager stores each archive under the opponent's own key
// prefix; the last match result adds its "SO_" prefix inside it.
#include <cstdint>

#include "competition/services/TBXLastMatchResult.h"
#include "foundations/core/KVTISaveable.h"

namespace TBX::Leagues {

struct TBXSpecialOpponentProgressArchive : public KVT::Common::KVTISaveable {
    static constexpr std::string_view LAST_MATCH_RESULT_PREFIX = "SO_";

    TBXSpecialOpponentProgressArchive(std::int32_t argGamesWon = 0,
                                      std::int32_t argGamesWonForReward = 0)
        : gamesWon(argGamesWon), gamesWonForReward(argGamesWonForReward) {}
    TBXSpecialOpponentProgressArchive(const TBXSpecialOpponentProgressArchive&) = default;
    // The record's prefix is the same in every archive: only its values copy.
    TBXSpecialOpponentProgressArchive& operator=(const TBXSpecialOpponentProgressArchive& other) {
        gamesWon = other.gamesWon;
        gamesWonForReward = other.gamesWonForReward;
        lastMatchResult.hasMatch = other.lastMatchResult.hasMatch;
        lastMatchResult.didWin = other.lastMatchResult.didWin;
        lastMatchResult.optionalOpponentParticipantId =
            other.lastMatchResult.optionalOpponentParticipantId;
        return *this;
    }

    // The last match result's two keys, only while a match is recorded.
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override {
        lastMatchResult.SaveMyData(writer);
    }
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override {
        lastMatchResult.LoadMyData(reader);
    }

    std::int32_t gamesWon = 0;
    std::int32_t gamesWonForReward = 0;
    TBXLastMatchResult lastMatchResult{std::string(LAST_MATCH_RESULT_PREFIX)};
};

}  // namespace TBX::Leagues
