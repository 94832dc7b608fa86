#pragma once
// All text banter: the trigger rows (a trigger groups the lines of one game
// situation and carries their priority, eligibility chance and limits), the
// limit sets that keep bots from talking too much, the league avatars' lines,
// the timings of text bubbles and the key prefix of the line texts. The
// derived lookup tables are built once after loading and only read later.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Anim {
class AnimationClip;
}

namespace TBX::Emotes {

class TBXEmoteTextBanterConfiguration {
public:
    static constexpr std::int32_t BOT_REPLY_ID_OFFSET = 10000;
    static constexpr std::int32_t OPPONENT_GREETING_TRIGGER_ID = 30000;
    static constexpr std::int32_t EmoteTrigger_ReplyFTUE = 99000;
    static constexpr std::int32_t LEAGUE_AVATAR_BANTER_BASE = 40000;
    static constexpr std::int32_t DISABLED_CHANCE_VALUE = -1;

    struct TriggerItem {
        std::int32_t triggerId = 0;
        std::int32_t perGameLimitOverride = 0;
        std::int32_t normalLimitMod = 0;
        std::int32_t chattyLimitMod = 0;
        std::int32_t priorityWeight = 0;
        std::string chanceToBeEligible;
        std::string debugChance;
        std::string ignoreRoundAndTrickLimit;
        // The English texts of the lines and the situation they are for:
        // the spreadsheet's side only.
        std::vector<std::string> lineTexts;
        std::vector<std::int32_t> lineIds;
        std::string condition;
    };
    struct AvatarBanterItem {
        std::int32_t avatarId = 0;
        std::string avatarName;
        std::int32_t triggerIdReplacement = 0;
        std::string role;
        std::string uniqueLine;  // the English unique line: the spreadsheet's side only
    };
    // The spreadsheet side (TBXEmoteTextBanterSheets.h): the rows written
    // back per sheet and the check of a row's line ids against its texts.
    class BotTriggerExporter;
    class PlayerTriggerExporter;
    class AvatarBanterExporter;
    class LocValidator;
    struct BotBanterLimitConfig {
        bool requireUniqueLineIdsPerGame = false;
        bool requireUniqueLineIdsInSessionUntilRunningOut = false;
        std::int32_t maxOccurrencesTriggerPerGame = -1;
        std::int32_t maxBantersPerTrickHardLimit = -1;
        std::int32_t maxBantersPerRoundHardLimit = -1;
        std::int32_t maxBantersPerRoundSoftLimit = -1;
        std::vector<std::int32_t> maxBantersPerRoundSoftLimitChances;
        std::int32_t repliesToPlayerPerRoundHardLimit = -1;
        std::int32_t repliesToPlayerPerRoundSoftLimit = -1;
        std::vector<std::int32_t> repliesToPlayerPerRoundSoftLimitChances;
    };
    struct SoftLimit {
        std::int32_t limit = -1;
        std::vector<std::int32_t> chances;
    };

    virtual ~TBXEmoteTextBanterConfiguration() = default;

    // Rebuilds every derived table from the rows (bot rows first).
    void BuildDerivedTables();

    // --- Overridable selection rules ---------------------------------------------
    virtual bool SupportsForceBanterTriggersToLineOneDebugOption() const { return false; }
    virtual std::int32_t GetForcedLineIdForAutomaticSelection(std::int32_t) const { return 0; }
    virtual std::set<std::int32_t> GetLineIdsExcludedFromAutomaticSelection(
        std::int32_t triggerId, const std::set<std::int32_t>* ignored) const;

    // --- Lookups -----------------------------------------------------------------
    const TriggerItem* GetTriggerItemById(std::int32_t triggerId) const;
    bool HasTriggerId(std::int32_t triggerId) const { return GetTriggerItemById(triggerId); }
    std::int32_t GetTriggerId(std::int32_t lineId) const;
    static std::int32_t GetReplyTriggerId(std::int32_t triggerId) {
        return triggerId + BOT_REPLY_ID_OFFSET;
    }
    bool IsValidReplyTriggerId(std::int32_t triggerId) const {
        return allReplyTriggerIDs.contains(triggerId);
    }
    std::int32_t GetLineIdPriority(std::int32_t lineId) const;
    std::int32_t GetLineIdChance(std::int32_t lineId) const;
    bool IsLineIdDisabled(std::int32_t lineId) const;
    bool IsTriggerDisabled(std::int32_t triggerId) const {
        return disabledTriggerIds.contains(triggerId);
    }
    bool IgnoresRoundAndTrickLimit(std::int32_t triggerId) const {
        return ignoreRoundAndTrickLimitTriggerIds.contains(triggerId);
    }
    bool SupportsDebugChanceOverride(std::int32_t triggerId) const {
        return debugChanceTriggerIds.contains(triggerId);
    }
    bool HasAnyDebugChanceTriggers() const { return !debugChanceTriggerIds.empty(); }
    bool DoesLeagueAvatarOverrideExist(std::int32_t avatarId, std::int32_t triggerId) const;
    std::int32_t GetLeagueAvatarTriggerId(std::int32_t avatarId) const;
    // The text under the line key prefix followed by the line id.
    bool TryGetStringForLineId(std::int32_t lineId, std::string& text, bool englishOnly) const;
    bool TryGetStringForAvatar(std::int32_t avatarId, std::string& text, bool englishOnly) const;
    // The avatar key prefix followed by the id with at least three digits.
    std::string GetAvatarLocKey(std::int32_t avatarId) const;
    const std::vector<std::int32_t>& allLineIds() const { return allLineIdsList; }

    // --- Limits (chatty: the chatty set is in use) ----------------------------------
    bool GetRequireUniqueLineIdsPerGame(bool chatty) const;
    bool GetRequireUniqueLineIdsTheEntireSessionUntilRanOutOfEligibleOptions(bool chatty) const;
    std::int32_t GetMaxOccurrencesTriggerPerGame(std::int32_t triggerId, bool chatty) const;
    std::int32_t GetMaxBantersPerTrickHardLimit(bool chatty) const;
    std::int32_t GetMaxBantersPerRoundHardLimit(bool chatty) const;
    std::int32_t GetMaxBantersPerRound(bool chatty) const {
        return GetMaxBantersPerRoundHardLimit(chatty);
    }
    SoftLimit GetMaxBantersPerRoundSoftLimit(bool chatty) const;
    std::int32_t GetRepliesToPlayerPerRoundHardLimit(bool chatty) const;
    std::int32_t GetMaxBanterRepliesPerRound(bool chatty) const {
        return GetRepliesToPlayerPerRoundHardLimit(chatty);
    }
    SoftLimit GetRepliesToPlayerPerRoundSoftLimit(bool chatty) const;
    std::int32_t GetLimitMod(std::int32_t triggerId, bool chatty) const;
    std::int32_t GetGameLimitOverride(std::int32_t triggerId) const;
    bool UsingV2BanterLimits() const { return useV2Limits; }
    const BotBanterLimitConfig& LimitSet(bool chatty) const {
        return chatty ? chattyBanterLimits : normalBanterLimits;
    }

    // A column counts as "Yes" when, trimmed, it equals "Yes" ignoring case.
    static bool IsYes(const std::string& text);
    // The chance text as a number ("%" signs trimmed from both ends); false
    // when it is empty or no whole number.
    static bool ParseChance(const std::string& text, std::int32_t& value);

    // --- Settings ---------------------------------------------------------------
    bool ignoreGreetingsForRoundRestrictions = false;
    float defaultTextEmoteShowDuration = 2.0f;
    float replyDelayPercentage = 75.0f;
    std::string lineLocKeyPrefix = "GAME_EMOTE_TEXT_LINE_";
    std::string avatarLocKeyPrefix;
    float botUsesTextBanterTurnDelay = 2.5f;
    float botUsesTextBanterTurnDelayAccelerated = 2.0f;
    std::int32_t maxCharsDisplayableInOneLine = 24;
    float maxDelayBeforeShowingLastTextEmoteButton = 0.2f;
    // The emote menu's text buttons play these as their line changes (none:
    // they fade); the views read them from their own screen template.
    std::shared_ptr<const Engine::Anim::AnimationClip> hideTextEmoteButton;
    std::shared_ptr<const Engine::Anim::AnimationClip> showTextEmoteButton;
    bool requireUniqueLineIdsPerGame = false;
    std::int32_t maxOccurrencesTriggerPerGame = -1;
    std::int32_t maxBanterRepliesPerRound = -1;
    std::int32_t maxBantersPerRound = -1;
    bool altRequireUniqueLineIdsPerGame = false;
    std::int32_t altMaxOccurrencesTriggerPerGame = -1;
    std::int32_t altMaxBanterRepliesPerRound = -1;
    std::int32_t altMaxBantersPerRound = -1;
    bool useV2Limits = false;
    BotBanterLimitConfig normalBanterLimits;
    BotBanterLimitConfig chattyBanterLimits;
    std::vector<TriggerItem> botItems;
    std::vector<TriggerItem> userItems;
    std::vector<AvatarBanterItem> avatarBanters;

private:
    std::map<std::int32_t, std::int32_t> lineToTriggerIdMap;
    std::vector<std::int32_t> allLineIdsList;
    std::map<std::int32_t, std::int32_t> triggerPriorityMap;
    std::map<std::int32_t, std::int32_t> triggerGameLimitOverrideMap;
    std::map<std::int32_t, std::int32_t> triggerNormalLimitMods;
    std::map<std::int32_t, std::int32_t> triggerChattyLimitMods;
    std::map<std::int32_t, std::int32_t> triggerChanceMap;
    std::set<std::int32_t> debugChanceTriggerIds;
    std::set<std::int32_t> ignoreRoundAndTrickLimitTriggerIds;
    std::set<std::int32_t> disabledTriggerIds;
    std::map<std::int32_t, std::int32_t> avatarBanterOverrideMap;
    std::set<std::int32_t> allReplyTriggerIDs;
    // Trigger to its first row: (player row, index in its list).
    std::map<std::int32_t, std::pair<bool, std::size_t>> firstRowOfTrigger;
};

}  // namespace TBX::Emotes
