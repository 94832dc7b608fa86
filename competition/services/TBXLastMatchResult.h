#pragma once
// The result of the last match a manager recorded: whether there is one,
// whether the player won it and, when known, the opponent's participant id.
// Each owner stores it under its own prefix ("LEAGUES_" for the leagues,
// "SO_" for a special opponent's progress, "ONLINE_" for online play).
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "foundations/core/KVTISaveable.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace TBX::Leagues {

class TBXLastMatchResult : public KVT::Common::KVTISaveable {
public:
    static constexpr std::string_view DID_WIN_KEY = "LAST_MATCH_RESULTS_DID_WIN";
    static constexpr std::string_view OPPONENT_ID_KEY = "LAST_MATCH_OPPONENT_ID";

    explicit TBXLastMatchResult(std::string prefix) : SAVEABLE_PREFIX(std::move(prefix)) {}

    void SetWinner(bool won, std::int32_t opponentId) {
        hasMatch = true;
        didWin = won;
        optionalOpponentParticipantId = opponentId;
    }
    void Clear() {
        hasMatch = false;
        didWin = false;
        optionalOpponentParticipantId = -1;
    }
    bool WasWinner() const { return hasMatch && didWin; }
    bool HasMatch() const { return hasMatch; }
    std::int32_t GetOptionalOpponentParticipantId() const { return optionalOpponentParticipantId; }

    // Both keys only while a match is recorded.
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override {
        if (!hasMatch) return;
        writer.SetBool(Key(DID_WIN_KEY), didWin);
        writer.SetInt(Key(OPPONENT_ID_KEY), optionalOpponentParticipantId);
    }
    // A record without the first key loads as no match.
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override {
        if (!reader.HasKey(Key(DID_WIN_KEY))) {
            Clear();
            return;
        }
        hasMatch = true;
        didWin = reader.GetBool(Key(DID_WIN_KEY), false);
        optionalOpponentParticipantId = reader.GetInt(Key(OPPONENT_ID_KEY), 0);
    }

    const std::string SAVEABLE_PREFIX;
    bool hasMatch = false;
    bool didWin = false;
    std::int32_t optionalOpponentParticipantId = -1;

private:
    std::string Key(std::string_view key) const { return SAVEABLE_PREFIX + std::string(key); }
};

}  // namespace TBX::Leagues
