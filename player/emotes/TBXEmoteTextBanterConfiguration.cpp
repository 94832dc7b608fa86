/*
 * Turns the banter rows into lookup tables and answers questions about lines, triggers, texts and
 * limits. BuildDerivedTables has to run before the table lookups and again after the rows change,
 * because firstRowOfTrigger holds indexes into botItems and userItems. A line is first mapped to
 * its trigger, and its priority, chance and disabled state are then found by that trigger. The
 * limit getters choose between the V2 limit set and the older fields by useV2Limits, and between
 * normal and chatty values by their argument.
 */
#include "player/emotes/TBXEmoteTextBanterConfiguration.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "content/localization/KVTLocalization.h"

namespace TBX::Emotes {

// Ignores surrounding blanks and letter case but accepts no other word: " YES " is true, while "y"
// and blank text are false.
bool TBXEmoteTextBanterConfiguration::IsYes(const std::string& text) {
    auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return false;
    auto last = text.find_last_not_of(" \t\r\n");
    const std::string_view trimmed(text.data() + first, last - first + 1);
    // The unsigned char casts matter because tolower is undefined for negative char values other
    // than EOF.
    return trimmed.size() == 3 && std::tolower(static_cast<unsigned char>(trimmed[0])) == 'y' &&
           std::tolower(static_cast<unsigned char>(trimmed[1])) == 'e' &&
           std::tolower(static_cast<unsigned char>(trimmed[2])) == 's';
}

// Takes a whole number with optional percent signs around it: "45%" gives 45, while "%", "4 5" and
// " 45" fail, since from_chars skips no blanks and has to reach the end of the text. A number too
// large for 32 bits fails too. value can already be written when the result is false, as with
// "45x", so use it only on true.
bool TBXEmoteTextBanterConfiguration::ParseChance(const std::string& text, std::int32_t& value) {
    std::string_view v(text);
    while (!v.empty() && v.front() == '%') v.remove_prefix(1);
    while (!v.empty() && v.back() == '%') v.remove_suffix(1);
    if (v.empty()) return false;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    return ec == std::errc() && end == v.data() + v.size();
}

void TBXEmoteTextBanterConfiguration::BuildDerivedTables() {
    // All tables are emptied first because try_emplace keeps an existing entry, so a rebuild would
    // otherwise hold on to old values.
    lineToTriggerIdMap.clear();
    allLineIdsList.clear();
    triggerPriorityMap.clear();
    triggerGameLimitOverrideMap.clear();
    triggerNormalLimitMods.clear();
    triggerChattyLimitMods.clear();
    triggerChanceMap.clear();
    debugChanceTriggerIds.clear();
    ignoreRoundAndTrickLimitTriggerIds.clear();
    disabledTriggerIds.clear();
    avatarBanterOverrideMap.clear();
    allReplyTriggerIDs.clear();
    firstRowOfTrigger.clear();
    auto addRows = [this](const std::vector<TriggerItem>& rows, bool playerRows) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const TriggerItem& row = rows[i];
            const std::int32_t t = row.triggerId;
            // The first row of a trigger wins, and bot rows are added before user rows. The pair
            // stores which of the two tables the row is in and its index there.
            firstRowOfTrigger.try_emplace(t, playerRows, i);
            for (std::int32_t line : row.lineIds) {
                // A line listed under two triggers belongs to the first: if it is in bot trigger 3
                // and user trigger 9, it maps to 3 and takes its priority and chance from there.
                // allLineIdsList keeps both entries.
                lineToTriggerIdMap.try_emplace(line, t);
                allLineIdsList.push_back(line);
            }
            triggerPriorityMap.try_emplace(t, row.priorityWeight);
            triggerGameLimitOverrideMap.try_emplace(t, row.perGameLimitOverride);
            triggerNormalLimitMods.try_emplace(t, row.normalLimitMod);
            triggerChattyLimitMods.try_emplace(t, row.chattyLimitMod);
            std::int32_t chance = 0;
            // Chances are stored only from 1 to 99. A row with "100%", or with text that does not
            // parse, adds no entry, and GetLineIdChance gives -1 if no other row of the trigger
            // supplies one.
            if (ParseChance(row.chanceToBeEligible, chance)) {
                if (chance == DISABLED_CHANCE_VALUE) {
                    disabledTriggerIds.insert(t);
                } else if (chance >= 1 && chance <= 99) {
                    triggerChanceMap.try_emplace(t, chance);
                }
            }
            // Unlike the maps, these sets combine all rows of a trigger: a yes in one row is
            // enough, even if an earlier row of the same trigger says otherwise. The disabled set
            // above works the same way.
            if (IsYes(row.debugChance)) debugChanceTriggerIds.insert(t);
            if (IsYes(row.ignoreRoundAndTrickLimit)) ignoreRoundAndTrickLimitTriggerIds.insert(t);
        }
    };
    addRows(botItems, false);
    addRows(userItems, true);
    for (const AvatarBanterItem& avatar : avatarBanters) {
        // An avatar listed twice keeps its first replacement that HasTriggerId accepts; an avatar
        // with none gets no override.
        if (HasTriggerId(avatar.triggerIdReplacement))
            avatarBanterOverrideMap.try_emplace(avatar.avatarId, avatar.triggerIdReplacement);
    }
    for (const TriggerItem& row : userItems)
        allReplyTriggerIDs.insert(GetReplyTriggerId(row.triggerId));
}

// The trigger id plays no part here. A null set becomes an empty one, so the line finders can test
// against the result without a null check.
std::set<std::int32_t> TBXEmoteTextBanterConfiguration::GetLineIdsExcludedFromAutomaticSelection(
    std::int32_t, const std::set<std::int32_t>* ignored) const {
    return ignored ? *ignored : std::set<std::int32_t>{};
}

const TBXEmoteTextBanterConfiguration::TriggerItem*
TBXEmoteTextBanterConfiguration::GetTriggerItemById(std::int32_t triggerId) const {
    const auto it = firstRowOfTrigger.find(triggerId);
    if (it == firstRowOfTrigger.end()) return nullptr;
    const auto& rows = it->second.first ? userItems : botItems;
    // The index is checked again in case the rows have shrunk since the tables were built. The
    // pointer leads into the row vector, so it lasts only until that vector is changed.
    return it->second.second < rows.size() ? &rows[it->second.second] : nullptr;
}

// Gives -1 for a line that is in no row; the lookups below build on that value.
std::int32_t TBXEmoteTextBanterConfiguration::GetTriggerId(std::int32_t lineId) const {
    const auto it = lineToTriggerIdMap.find(lineId);
    return it == lineToTriggerIdMap.end() ? -1 : it->second;
}

std::int32_t TBXEmoteTextBanterConfiguration::GetLineIdPriority(std::int32_t lineId) const {
    const auto it = triggerPriorityMap.find(GetTriggerId(lineId));
    return it == triggerPriorityMap.end() ? -1 : it->second;
}

std::int32_t TBXEmoteTextBanterConfiguration::GetLineIdChance(std::int32_t lineId) const {
    const auto it = triggerChanceMap.find(GetTriggerId(lineId));
    return it == triggerChanceMap.end() ? -1 : it->second;
}

// A line without a trigger counts as not disabled.
bool TBXEmoteTextBanterConfiguration::IsLineIdDisabled(std::int32_t lineId) const {
    const std::int32_t trigger = GetTriggerId(lineId);
    return trigger != -1 && disabledTriggerIds.contains(trigger);
}

// True only when the avatar's replacement is this very trigger: an avatar set for trigger 5 does
// not override a line of trigger 6.
bool TBXEmoteTextBanterConfiguration::DoesLeagueAvatarOverrideExist(std::int32_t avatarId,
                                                                    std::int32_t triggerId) const {
    const auto it = avatarBanterOverrideMap.find(avatarId);
    return it != avatarBanterOverrideMap.end() && it->second == triggerId;
}

std::int32_t TBXEmoteTextBanterConfiguration::GetLeagueAvatarTriggerId(
    std::int32_t avatarId) const {
    const auto it = avatarBanterOverrideMap.find(avatarId);
    return it == avatarBanterOverrideMap.end() ? -1 : it->second;
}

// The line id goes into the key as it is, without the zero padding that avatar keys get.
bool TBXEmoteTextBanterConfiguration::TryGetStringForLineId(std::int32_t lineId, std::string& text,
                                                            bool englishOnly) const {
    return KVT::Content::KVTLocalization::TryGetStringFromLoc(
        lineLocKeyPrefix + std::to_string(lineId), text, englishOnly);
}

bool TBXEmoteTextBanterConfiguration::TryGetStringForAvatar(std::int32_t avatarId,
                                                            std::string& text,
                                                            bool englishOnly) const {
    return KVT::Content::KVTLocalization::TryGetStringFromLoc(GetAvatarLocKey(avatarId), text,
                                                              englishOnly);
}

std::string TBXEmoteTextBanterConfiguration::GetAvatarLocKey(std::int32_t avatarId) const {
    std::string id = std::to_string(avatarId);
    // Pads to three digits: 7 becomes 007, 42 becomes 042 and 1234 stays. Negative ids are left
    // alone, as zeros would land before the minus sign.
    if (avatarId >= 0 && id.size() < 3) id.insert(0, 3 - id.size(), '0');
    return avatarLocKeyPrefix + id;
}

bool TBXEmoteTextBanterConfiguration::GetRequireUniqueLineIdsPerGame(bool chatty) const {
    if (useV2Limits) return LimitSet(chatty).requireUniqueLineIdsPerGame;
    return chatty ? altRequireUniqueLineIdsPerGame : requireUniqueLineIdsPerGame;
}

// Only the V2 limits carry this rule, so the answer is false without them.
bool TBXEmoteTextBanterConfiguration::
    GetRequireUniqueLineIdsTheEntireSessionUntilRanOutOfEligibleOptions(bool chatty) const {
    return useV2Limits && LimitSet(chatty).requireUniqueLineIdsInSessionUntilRunningOut;
}

std::int32_t TBXEmoteTextBanterConfiguration::GetMaxOccurrencesTriggerPerGame(
    std::int32_t triggerId, bool chatty) const {
    const std::int32_t over = GetGameLimitOverride(triggerId);
    // A positive override on the trigger beats both the V2 and the older limit and is the same in
    // chatty mode: an override of 2 against a limit of 5 gives 2. Zero or less means there is no
    // override.
    if (over > 0) return over;
    if (useV2Limits) return LimitSet(chatty).maxOccurrencesTriggerPerGame;
    return chatty ? altMaxOccurrencesTriggerPerGame : maxOccurrencesTriggerPerGame;
}

std::int32_t TBXEmoteTextBanterConfiguration::GetMaxBantersPerTrickHardLimit(bool chatty) const {
    // The per-trick limit is read only from the V2 set; without it the result is -1.
    return useV2Limits ? LimitSet(chatty).maxBantersPerTrickHardLimit : -1;
}

std::int32_t TBXEmoteTextBanterConfiguration::GetMaxBantersPerRoundHardLimit(bool chatty) const {
    if (useV2Limits) return LimitSet(chatty).maxBantersPerRoundHardLimit;
    return chatty ? altMaxBantersPerRound : maxBantersPerRound;
}

TBXEmoteTextBanterConfiguration::SoftLimit
TBXEmoteTextBanterConfiguration::GetMaxBantersPerRoundSoftLimit(bool chatty) const {
    // Soft limits come only from the V2 set, here and for replies below; without it callers get a
    // default SoftLimit.
    if (!useV2Limits) return {};
    return {LimitSet(chatty).maxBantersPerRoundSoftLimit,
            LimitSet(chatty).maxBantersPerRoundSoftLimitChances};
}

std::int32_t TBXEmoteTextBanterConfiguration::GetRepliesToPlayerPerRoundHardLimit(
    bool chatty) const {
    if (useV2Limits) return LimitSet(chatty).repliesToPlayerPerRoundHardLimit;
    return chatty ? altMaxBanterRepliesPerRound : maxBanterRepliesPerRound;
}

TBXEmoteTextBanterConfiguration::SoftLimit
TBXEmoteTextBanterConfiguration::GetRepliesToPlayerPerRoundSoftLimit(bool chatty) const {
    if (!useV2Limits) return {};
    return {LimitSet(chatty).repliesToPlayerPerRoundSoftLimit,
            LimitSet(chatty).repliesToPlayerPerRoundSoftLimitChances};
}

std::int32_t TBXEmoteTextBanterConfiguration::GetLimitMod(std::int32_t triggerId,
                                                          bool chatty) const {
    // Trigger -1 is what GetTriggerId gives for an unknown line; like a trigger without a row, it
    // gets no adjustment.
    if (triggerId == -1) return 0;
    const auto& mods = chatty ? triggerChattyLimitMods : triggerNormalLimitMods;
    const auto it = mods.find(triggerId);
    return it == mods.end() ? 0 : it->second;
}

// A result of 0 sends GetMaxOccurrencesTriggerPerGame on to the general limits.
std::int32_t TBXEmoteTextBanterConfiguration::GetGameLimitOverride(std::int32_t triggerId) const {
    if (triggerId == -1) return 0;
    const auto it = triggerGameLimitOverrideMap.find(triggerId);
    return it == triggerGameLimitOverrideMap.end() ? 0 : it->second;
}

}  // namespace TBX::Emotes
