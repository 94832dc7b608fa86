#pragma once
// The data of emotes: the emote ids, the default pages of the emote menu with
// their animation settings, the per-emote definitions (celebration effect,
// premium mark) and the text-banter configuration (none: no text banter).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "player/emotes/TBXEmoteTextBanterConfiguration.h"

namespace TBX::Emotes {

enum class TBXEmoteButtonPageSpacing : std::int32_t {
    EvenlySpaced = 0,
    LeftAligned = 1,
    RightAligned = 2
};

struct TBXEmoteButtonConfig {
    std::int32_t id = 0;
    bool isNextPageButton = false;
    std::int32_t goToNextPageIndex = -1;
};

struct TBXEmoteButtonPage {
    TBXEmoteButtonPageSpacing spacingType = TBXEmoteButtonPageSpacing::EvenlySpaced;
    std::vector<TBXEmoteButtonConfig> buttonConfigs;
    std::vector<TBXEmoteButtonConfig> textButtonConfigs;
    TBXEmoteButtonPage Copy() const { return *this; }
};

struct TBXEmoteDefinition {
    std::int32_t uniqueId = 0;
    std::string name;
    bool isPremiumOption = false;
    bool usesCelebrationEffect = false;
};

class TBXEmoteConfiguration {
public:
    static constexpr std::int32_t Emote_Unset = 0;
    static constexpr std::int32_t EmoteText_BotText = 1901;
    static constexpr std::int32_t EmoteText_PlayerText = 1902;
    static constexpr std::int32_t EmoteText_PlayerStartId = 3000;
    static constexpr std::int32_t EmoteText_BotStartId = 10000;

    // The cross-compatible name of an image emote, empty when it has none;
    // and the id of a name, 0 when the name is not mapped.
    static std::string GetCrossCompatEmoteNameById(std::int32_t id);
    static std::int32_t GetCrossCompatEmoteIdByName(const std::string& name);

    const TBXEmoteTextBanterConfiguration* GetBanterConfiguration() const {
        return banterConfiguration.get();
    }
    const TBXEmoteDefinition* FindDefinition(std::int32_t id) const;
    // The line under the line key of the trigger id, for a text button.
    bool TryGetTextForUserBanterOption(std::int32_t id, std::string& text) const;

    float defaultEmoteShowDuration = 1.0f;
    std::int32_t appUserPlayerIndex = 0;
    float endInterpolatePosition = 1.0f;
    float startInterpolatePosition = 0.0f;
    float emoteButtonHideTweenDuration = 0.15f;
    float hideTweenTotalDuration = 0.3f;
    std::string hideTweenEasing = "BackIn";
    float emoteButtonRevealTweenDuration = 0.2f;
    float revealTweenTotalDuration = 0.35f;
    std::string revealTweenEasing = "BackOut";
    float startRevealTweenDelayAfterHideTween = 0.05f;
    std::shared_ptr<TBXEmoteTextBanterConfiguration> banterConfiguration;
    std::vector<TBXEmoteButtonPage> pages;
    std::vector<TBXEmoteDefinition> definitions;
};

}  // namespace TBX::Emotes
