#pragma once
// Counts the text lines shown per turn, trick, round, game, app session and
// all time, for the rate limits and the no-repeat rules. Only the all-time
// counts and the player's triggers are stored, as one JSON entry.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/core/KVTISaveable.h"

namespace TBX::Emotes {

class TBXEmoteRequest;
class TBXEmoteTextBanterConfiguration;

class TBXBanterEmoteStatistics : public KVT::Common::KVTISaveable {
public:
    static constexpr std::string_view SAVE_KEY = "JSONBanterStatistics";

    // Records a line that starts showing; `config` gives the line's trigger.
    void UpdateBanterShownStatistics(bool isForAppUser, const TBXEmoteRequest& request,
                                     const TBXEmoteTextBanterConfiguration& config);
    void UpdatePastTurnStatistics() { numBotTextEmotesThisTurn = 0; }
    void UpdatePastTrickStatistics() { numBotInitiatedBantersSeenThisTrick = 0; }
    void UpdatePastRoundStatistics();
    void UpdatePastGameStatistics();

    // The compact JSON of the four stored fields.
    static std::string Serialize(const TBXBanterEmoteStatistics& stats, bool prettyPrint);
    // An empty text gives zeroed statistics; a malformed one throws
    // std::invalid_argument.
    static TBXBanterEmoteStatistics Deserialize(std::string_view text);

    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    // A malformed entry is logged once and leaves the statistics zeroed.
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;

    std::int32_t totalAmountTextReactionsUsedAllTime = 0;
    std::int32_t totalAmountBotTextSentAllTime = 0;
    std::int32_t totalAmountBotInitiatedTextSentAllTime = 0;
    std::vector<std::int32_t> userSentBanterTriggerIds;
    std::int32_t numBotTextEmotesThisTurn = 0;
    std::int32_t numBotInitiatedBantersSeenThisTrick = 0;
    std::int32_t numBotInitiatedBantersSeenThisRound = 0;
    std::int32_t numBotReplyBantersSeenThisRound = 0;
    std::set<std::int32_t> botInitiatedTriggerIdsSeenThisRound;
    std::set<std::int32_t> lineIdsSeenThisGame;
    std::set<std::int32_t> lineIdsSeenInThisSession;
    std::set<std::int32_t> avatarOverridesSeenThisGame;
    std::map<std::int32_t, std::int32_t> botTriggerIDsSeenThisGame;
};

}  // namespace TBX::Emotes
