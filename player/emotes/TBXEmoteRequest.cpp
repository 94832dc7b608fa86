/*
 * Holds one emote or banter request and builds it from a trigger or a line id. GetTextRequest
 * picks the line, either a forced one or one that passes the no-repeat rules over the manager's
 * recentBanterStats, and hands it to GetSpecificLineIDTextRequest. That starts from
 * GetDefaultRequest and fills in the line's duration, priority and chance. The text builders
 * return null when there is no manager, when banter is unsupported or when no line can be chosen,
 * so callers have to check the result.
 */
#include "player/emotes/TBXEmoteRequest.h"

#include <algorithm>

#include "foundations/util/KVTRandom.h"
#include "foundations/util/KVTUtil.h"
#include "player/emotes/TBXEmoteConfiguration.h"
#include "player/emotes/TBXEmoteManager.h"

namespace TBX::Emotes {

// The bot flag is set directly here, so whatever a derived WithIsFromBot adds does not happen for
// a request constructed with argIsFromBot true.
TBXEmoteRequest::TBXEmoteRequest(std::int32_t argEmoteId, float argDuration, bool argIsFromBot,
                                 bool argPlayDefaultSound, std::int32_t argPriority,
                                 Callback finished)
    : emoteId(argEmoteId),
      duration(argDuration),
      playDefaultSound(argPlayDefaultSound),
      priority(argPriority),
      isFromBot(argIsFromBot) {
    // An empty callback is dropped here and in the callback setters below, because calling an
    // empty std::function would throw during a run.
    if (finished) emoteFinishedShowingCallback.Add(std::move(finished));
}

TBXEmoteRequest& TBXEmoteRequest::WithIsFromBot() {
    isFromBot = true;
    return *this;
}
TBXEmoteRequest& TBXEmoteRequest::WithEmoteId(std::int32_t id) {
    emoteId = id;
    return *this;
}
TBXEmoteRequest& TBXEmoteRequest::WithTag(std::string text) {
    tag = std::move(text);
    return *this;
}
TBXEmoteRequest& TBXEmoteRequest::WithShownDuration(float seconds) {
    duration = seconds;
    return *this;
}
TBXEmoteRequest& TBXEmoteRequest::WithPriority(std::int32_t value) {
    priority = value;
    return *this;
}
TBXEmoteRequest& TBXEmoteRequest::OverrideLineId(std::int32_t id) {
    lineId = id;
    return *this;
}
TBXEmoteRequest& TBXEmoteRequest::WithEmoteWasQueuedCallback(Callback callback) {
    if (callback) emoteWasQueuedCallback.Add(std::move(callback));
    return *this;
}
TBXEmoteRequest& TBXEmoteRequest::WithEmoteStartedShowingCallback(Callback callback) {
    if (callback) emoteStartedShowingCallback.Add(std::move(callback));
    return *this;
}
TBXEmoteRequest& TBXEmoteRequest::WithEmoteFinishedShowingCallback(Callback callback) {
    if (callback) emoteFinishedShowingCallback.Add(std::move(callback));
    return *this;
}

void TBXEmoteRequest::CallbackList::Add(Callback callback) {
    (running > 0 ? added : callbacks).push_back(std::move(callback));
}

// Runs the callbacks there were when it began, by index: a nested run of the
// same list (a callback that ends the request again) reads the same
// unchanged vector. Storage is reused, so a run allocates nothing unless
// callbacks were added during it.
void TBXEmoteRequest::CallbackList::Run() {
    // The count is fixed at the start. If the list holds A and B and A adds C, this run calls A
    // and B, and C is first called by the next run.
    const std::size_t count = callbacks.size();
    ++running;
    for (std::size_t i = 0; i < count; ++i) callbacks[i]();
    // A nested run leaves the merge to the outermost one. Members are still read after the last
    // callback, so the request has to stay alive until its run is over, even if a callback drops a
    // pointer to it.
    if (--running > 0 || added.empty()) return;
    for (Callback& c : added) callbacks.push_back(std::move(c));
    added.clear();
}

void TBXEmoteRequest::RunQueuedCallbacks() const {
    emoteWasQueuedCallback.Run();
}
void TBXEmoteRequest::RunStartedCallbacks() const {
    emoteStartedShowingCallback.Run();
}
void TBXEmoteRequest::RunFinishedCallbacks() const {
    emoteFinishedShowingCallback.Run();
}

// Without a manager a plain request is still made, lasting 1 second, with the default sound on and
// its priority UNSET.
TBXEmoteRequest::Ptr TBXEmoteRequest::GetDefaultRequest(std::int32_t emoteId) {
    const TBXEmoteManager* manager = TBXEmoteManager::instance();
    const float duration = manager ? manager->defaultEmoteShowDuration : 1.0f;
    if (manager) return manager->CreateRequest(emoteId, duration);
    return std::make_shared<TBXEmoteRequest>(emoteId, duration, false, true, UNSET, nullptr);
}

TBXEmoteRequest::Ptr TBXEmoteRequest::GetBotRequest(std::int32_t emoteId) {
    Ptr request = GetDefaultRequest(emoteId);
    request->WithIsFromBot();
    return request;
}

TBXEmoteRequest::Ptr TBXEmoteRequest::GetSpecificLineIDTextRequest(std::int32_t lineId,
                                                                   std::int32_t emoteId) {
    const TBXEmoteManager* manager = TBXEmoteManager::instance();
    if (manager == nullptr || !TBXEmoteManager::Static_IsBanterSupportedByApp()) return nullptr;
    const TBXEmoteTextBanterConfiguration& config = *manager->banterConfiguration();
    Ptr request = GetDefaultRequest(emoteId);
    // Goes through the virtual method instead of setting the flag, so a derived request can make
    // its own changes for bot text.
    if (emoteId == TBXEmoteConfiguration::EmoteText_BotText) request->WithIsFromBot();
    // A nonzero lineId is what makes IsTextBanterEmote true for this request.
    request->lineId = lineId;
    request->duration = config.defaultTextEmoteShowDuration;
    // Priority and chance belong to the line's trigger. A line without an entry gets -1, which is
    // not the same as the UNSET these fields start with.
    request->banterPriority = config.GetLineIdPriority(lineId);
    request->banterChance = config.GetLineIdChance(lineId);
    return request;
}

TBXEmoteRequest::Ptr TBXEmoteRequest::GetPlayerTextRequestSpecificLineID(std::int32_t lineId) {
    return GetSpecificLineIDTextRequest(lineId, TBXEmoteConfiguration::EmoteText_PlayerText);
}

namespace {

// A uniformly chosen line of the row that the no-repeat rules and the
// ignored set allow; 0 when none.
std::int32_t FindARandomLineID(const TBXEmoteManager& manager, TBXBanterEmoteStatistics& stats,
                               const TBXEmoteTextBanterConfiguration::TriggerItem& row,
                               bool gameCheck, bool sessionCheck,
                               const std::set<std::int32_t>& ignored) {
    const TBXEmoteTextBanterConfiguration& config = *manager.banterConfiguration();
    if (row.lineIds.empty()) return 0;
    const bool chatty = manager.AreChattyBanterBotsEnabled();
    // The caller's flags only permit a rule; it must also be on in the configuration for the
    // current chatty mode. The session rule exists only with useV2Limits.
    const bool noGameRepeat = gameCheck && config.GetRequireUniqueLineIdsPerGame(chatty);
    const bool noSessionRepeat =
        sessionCheck && config.useV2Limits &&
        config.LimitSet(chatty).requireUniqueLineIdsInSessionUntilRunningOut;
    auto allowed = [&](std::int32_t line) {
        if (ignored.contains(line)) return false;
        if (noGameRepeat && stats.lineIdsSeenThisGame.contains(line)) return false;
        if (noSessionRepeat && stats.lineIdsSeenInThisSession.contains(line)) return false;
        return true;
    };
    std::int32_t count = 0;
    for (std::int32_t line : row.lineIds) count += allowed(line) ? 1 : 0;
    if (count > 0) {
        std::int32_t k = KVT::Common::KVTUtil::GetSharedRandom().Next(count);
        for (std::int32_t line : row.lineIds) {
            if (allowed(line) && k-- == 0) return line;
        }
    }
    // When no line is left, the session memory is cleared for this row's lines only and the search
    // repeats without the session rule. The ignored set and the per-game rule still hold, so the
    // retry can also end in 0. Passing false for sessionCheck keeps the recursion to one extra
    // step.
    if (noSessionRepeat) {
        for (std::int32_t line : row.lineIds) stats.lineIdsSeenInThisSession.erase(line);
        return FindARandomLineID(manager, stats, row, gameCheck, false, ignored);
    }
    return 0;
}

// Follows the row's own order and tests only the ignored set, not the lines already seen; 0 when
// all are ignored.
std::int32_t GetFirstAllowedLineID(const TBXEmoteTextBanterConfiguration::TriggerItem& row,
                                   const std::set<std::int32_t>& ignored) {
    for (std::int32_t line : row.lineIds) {
        if (!ignored.contains(line)) return line;
    }
    return 0;
}

}  // namespace

TBXEmoteRequest::Ptr TBXEmoteRequest::GetTextRequest(std::int32_t triggerId, std::int32_t emoteId,
                                                     const std::set<std::int32_t>* ignored) {
    TBXEmoteManager* manager = TBXEmoteManager::instance();
    if (manager == nullptr || !TBXEmoteManager::Static_IsBanterSupportedByApp()) return nullptr;
    const TBXEmoteTextBanterConfiguration& config = *manager->banterConfiguration();
    const auto* row = config.GetTriggerItemById(triggerId);
    if (row == nullptr || row->lineIds.empty()) return nullptr;
    const std::set<std::int32_t> excluded =
        config.GetLineIdsExcludedFromAutomaticSelection(triggerId, ignored);
    // A forced line of 1 or more wins outright: the excluded set, the no-repeat rules and the
    // emoteId test below are skipped for it.
    std::int32_t line = config.GetForcedLineIdForAutomaticSelection(triggerId);
    if (line < 1) {
        auto& stats = manager->recentBanterStats;
        if (emoteId == TBXEmoteConfiguration::EmoteText_PlayerText) {
            const auto& sent = stats.userSentBanterTriggerIds;
            // The first use of a trigger gives its first allowed line; once the trigger is among
            // those the user has sent, the choice is random. Player lines follow the session rule
            // only, while bot lines below follow the per-game rule as well.
            const bool usedBefore = std::find(sent.begin(), sent.end(), triggerId) != sent.end();
            line = usedBefore ? FindARandomLineID(*manager, stats, *row, false, true, excluded)
                              : GetFirstAllowedLineID(*row, excluded);
        } else if (emoteId == TBXEmoteConfiguration::EmoteText_BotText) {
            line = FindARandomLineID(*manager, stats, *row, true, true, excluded);
        } else {
            return nullptr;
        }
    }
    // The finders return 0 when no line is allowed, so a usable line id is at least 1. This
    // function adds nothing to the seen sets itself.
    if (line < 1) return nullptr;
    return GetSpecificLineIDTextRequest(line, emoteId);
}

TBXEmoteRequest::Ptr TBXEmoteRequest::GetTextTriggerRequest(std::int32_t triggerId) {
    return GetTextRequest(triggerId, TBXEmoteConfiguration::EmoteText_BotText, nullptr);
}

TBXEmoteRequest::Ptr TBXEmoteRequest::GetPlayerTextRequest(std::int32_t triggerId) {
    return GetTextRequest(triggerId, TBXEmoteConfiguration::EmoteText_PlayerText, nullptr);
}

}  // namespace TBX::Emotes
