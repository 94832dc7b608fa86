/*
 * Keeps the counters and seen-sets that describe which banter lines have been shown, and stores
 * the part that outlives a session. Each shown line passes once through
 * UpdateBanterShownStatistics, which raises the counters of all spans together; the UpdatePast
 * methods then clear one span each, so the caller has to invoke every one that ends. Saving and
 * loading go through Serialize and Deserialize, which handle the all-time totals and the player's
 * trigger ids and leave the running counters out.
 */
#include "player/emotes/TBXBanterEmoteStatistics.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "player/emotes/TBXEmoteRequest.h"
#include "player/emotes/TBXEmoteTextBanterConfiguration.h"

namespace TBX::Emotes {

using KVT::Common::KVTLogger;
using Config = TBXEmoteTextBanterConfiguration;

namespace {

// The value as a 32-bit whole number, or none. The JSON reader keeps a number
// above the signed 64-bit range as unsigned, which a signed read would wrap
// (18446744073709551615 would read as -1), so both kinds are checked.
std::optional<std::int32_t> WholeNumber(const nlohmann::json& v) {
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(INT32_MAX)) return std::nullopt;
        return static_cast<std::int32_t>(u);
    }
    // The library also reports unsigned numbers as integers, so the unsigned branch has to come
    // first; what arrives here is signed, such as -5. A value written as 5.0 is a float and gives
    // none.
    if (!v.is_number_integer()) return std::nullopt;
    const auto s = v.get<std::int64_t>();
    if (s < INT32_MIN || s > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(s);
}

void ReadInt(const nlohmann::json& j, const char* key, std::int32_t& out) {
    const auto it = j.find(key);
    if (it == j.end()) return;
    const auto v = WholeNumber(*it);
    if (!v) throw std::invalid_argument(std::string(key) + " is not a whole number in range");
    out = *v;
}

}  // namespace

// Sorts a line into ever narrower groups and returns as soon as one no longer fits. Any line
// raises the overall total and marks its id as seen; a player's line adds its trigger once; a line
// from neither the app user nor a bot stops after the shared part.
void TBXBanterEmoteStatistics::UpdateBanterShownStatistics(bool isForAppUser,
                                                           const TBXEmoteRequest& request,
                                                           const Config& config) {
    ++totalAmountTextReactionsUsedAllTime;
    lineIdsSeenThisGame.insert(request.lineId);
    lineIdsSeenInThisSession.insert(request.lineId);
    const std::int32_t trigger = config.GetTriggerId(request.lineId);
    if (isForAppUser) {
        if (std::find(userSentBanterTriggerIds.begin(), userSentBanterTriggerIds.end(), trigger) ==
            userSentBanterTriggerIds.end())
            userSentBanterTriggerIds.push_back(trigger);
        return;
    }
    if (!request.isFromBot) return;
    ++numBotTextEmotesThisTurn;
    ++totalAmountBotTextSentAllTime;
    // A reply counts towards the turn and the bot total, but not towards the limits on lines the
    // bot starts itself.
    if (config.IsValidReplyTriggerId(trigger)) {
        ++numBotReplyBantersSeenThisRound;
        return;
    }
    ++totalAmountBotInitiatedTextSentAllTime;
    // An exempt greeting has by now raised the turn count and both bot totals. Returning here
    // keeps it out of the trick and round counts and out of the per-trigger records, so it uses up
    // none of those allowances.
    if (trigger == Config::OPPONENT_GREETING_TRIGGER_ID &&
        config.ignoreGreetingsForRoundRestrictions)
        return;
    ++numBotInitiatedBantersSeenThisTrick;
    ++numBotInitiatedBantersSeenThisRound;
    botInitiatedTriggerIdsSeenThisRound.insert(trigger);
    ++botTriggerIDsSeenThisGame[trigger];
}

void TBXBanterEmoteStatistics::UpdatePastRoundStatistics() {
    numBotInitiatedBantersSeenThisRound = 0;
    numBotReplyBantersSeenThisRound = 0;
    botInitiatedTriggerIdsSeenThisRound.clear();
}

// Leaves lineIdsSeenInThisSession alone, since that set spans several games, and does not touch
// the turn, trick or round counters, which have their own resets.
void TBXBanterEmoteStatistics::UpdatePastGameStatistics() {
    lineIdsSeenThisGame.clear();
    botTriggerIDsSeenThisGame.clear();
    avatarOverridesSeenThisGame.clear();
}

std::string TBXBanterEmoteStatistics::Serialize(const TBXBanterEmoteStatistics& stats,
                                                bool prettyPrint) {
    nlohmann::ordered_json j;
    j["totalAmountTextReactionsUsedAllTime"] = stats.totalAmountTextReactionsUsedAllTime;
    j["totalAmountBotTextSentAllTime"] = stats.totalAmountBotTextSentAllTime;
    j["totalAmountBotInitiatedTextSentAllTime"] = stats.totalAmountBotInitiatedTextSentAllTime;
    j["userSentBanterTriggerIds"] = stats.userSentBanterTriggerIds;
    // An indent of -1 makes the library write everything on one line; 4 breaks and indents it.
    return j.dump(prettyPrint ? 4 : -1);
}

TBXBanterEmoteStatistics TBXBanterEmoteStatistics::Deserialize(std::string_view text) {
    TBXBanterEmoteStatistics stats;
    if (text.empty()) return stats;
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object())
        throw std::invalid_argument("banter statistics are not a JSON object");
    // A missing key leaves its total at 0, so an entry holding only some of the fields still
    // loads.
    ReadInt(j, "totalAmountTextReactionsUsedAllTime", stats.totalAmountTextReactionsUsedAllTime);
    ReadInt(j, "totalAmountBotTextSentAllTime", stats.totalAmountBotTextSentAllTime);
    ReadInt(j, "totalAmountBotInitiatedTextSentAllTime",
            stats.totalAmountBotInitiatedTextSentAllTime);
    if (const auto it = j.find("userSentBanterTriggerIds"); it != j.end()) {
        if (!it->is_array()) throw std::invalid_argument("userSentBanterTriggerIds is not a list");
        for (const auto& v : *it) {
            const auto id = WholeNumber(v);
            if (!id) throw std::invalid_argument("userSentBanterTriggerIds holds a non-number");
            auto& ids = stats.userSentBanterTriggerIds;
            // Repeats are dropped and the first occurrence keeps its place, as when lines are
            // recorded: [5, 7, 5] loads as 5, 7.
            if (std::find(ids.begin(), ids.end(), *id) == ids.end()) ids.push_back(*id);
        }
    }
    return stats;
}

void TBXBanterEmoteStatistics::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    writer.SetString(SAVE_KEY, Serialize(*this, false));
}

void TBXBanterEmoteStatistics::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    const std::string text = reader.GetString(SAVE_KEY, "").value_or("");
    // With no stored entry the members stay as they are; they are not reset to zero.
    if (text.empty()) return;
    try {
        // Parsing into a separate object means that a throw halfway leaves no mix of old and new
        // values. Only the stored fields are copied, because assigning the whole object would wipe
        // the counts of the running turn, round and game.
        const TBXBanterEmoteStatistics loaded = Deserialize(text);
        totalAmountTextReactionsUsedAllTime = loaded.totalAmountTextReactionsUsedAllTime;
        totalAmountBotTextSentAllTime = loaded.totalAmountBotTextSentAllTime;
        totalAmountBotInitiatedTextSentAllTime = loaded.totalAmountBotInitiatedTextSentAllTime;
        userSentBanterTriggerIds = loaded.userSentBanterTriggerIds;
    } catch (const std::exception& e) {
        // Zeroed statistics serve; the bad entry is overwritten by the next save.
        totalAmountTextReactionsUsedAllTime = 0;
        totalAmountBotTextSentAllTime = 0;
        totalAmountBotInitiatedTextSentAllTime = 0;
        userSentBanterTriggerIds.clear();
        KVTLogger::LogError(std::string("Stored banter statistics are malformed, starting from "
                                        "zero: ") +
                            e.what());
    }
}

}  // namespace TBX::Emotes
