#pragma once
// The player's record of one special opponent as the results screens read
// it: the wins against it in its current appearance, the wins its next
// reward needs, and the result of the last match against it. The special
// opponent's own library keeps the archives; they stay its objects.
#include <cstdint>

namespace TBX::Leagues {

class TBXLastMatchResult;

// A copy of an archive's progress, for a screen that outlives the call.
struct TBXSpecialOpponentProgress {
    std::int32_t gamesWon = 0;
    // The wins the next reward needs (the last reward's once all are granted).
    std::int32_t gamesWonForReward = 0;
};

class TBXISpecialOpponentProgressArchive {
public:
    virtual ~TBXISpecialOpponentProgressArchive() = default;
    virtual std::int32_t GetTotalWins() const = 0;
    virtual std::int32_t GetRequiredWinsForNextReward() const = 0;
    virtual const TBXLastMatchResult& GetLastMatchResult() const = 0;
};

}  // namespace TBX::Leagues
