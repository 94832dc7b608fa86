#pragma once
// The data of emotes: the emote ids, the default pages of the emote menu with
// their animation settings, the per-emote definitions (celebration effect,
// premium mark) and the text-banter configuration (none: no text banter).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/base/services/KVTResourceDefinitions.h"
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

// An emote of the customization catalogue: its id, name, order, flags
// (offered now: an emote reward switches it on when it is unlocked) and its
// picture's bundle and name, with the bundle of the modern art style.
struct TBXEmoteDefinition : KVT::Common::KVTResourceDefinition {
    // The picture's folder while the modern art style is on.
    std::string modernEmoteAssetBundleName;
    bool usesCelebrationEffect = false;
    // The emote's own sounds, in place of the sound table's: a set of which
    // one plays, and a single sound; each a clip file (empty: none).
    std::vector<std::string> audioHookArray;
    std::string audioHookSingle;

    void PopulateInfo(std::int32_t id, std::string name, std::int32_t displayOrder, bool isDefault,
                      bool isActive, bool isPremiumOption, std::string bundleName,
                      std::string resourceName, std::string modernBundleName);
    // The modern bundle while the card game's pictures use the modern
    // style, else the classic one.
    std::string GetRelativeAssetBundlePath() const override;
    const std::string& GetModernAssetBundlePath() const { return modernEmoteAssetBundleName; }
};

class TBXEmoteConfiguration {
public:
    // The image emotes.
    static constexpr std::int32_t Emote_Unset = 0;
    static constexpr std::int32_t Emote_GrinningFaceWithBigEyes = 1000;
    static constexpr std::int32_t Emote_CryingFace = 1001;
    static constexpr std::int32_t Emote_LoudlyCryingFace = 1002;
    static constexpr std::int32_t Emote_RaisedEyebrow = 1003;
    static constexpr std::int32_t Emote_RelievedFace = 1004;
    static constexpr std::int32_t Emote_WearyFace = 1005;
    static constexpr std::int32_t Emote_FaceWithSprialEyes = 1006;
    static constexpr std::int32_t Emote_WorriedFace = 1007;
    static constexpr std::int32_t Emote_FlushedFace = 1008;
    static constexpr std::int32_t Emote_SmirkingFace = 1009;
    static constexpr std::int32_t Emote_GrinningFaceWithSmilingEyes = 1010;
    static constexpr std::int32_t Emote_ClappingHands = 1012;
    static constexpr std::int32_t Emote_WavingHand = 1013;
    static constexpr std::int32_t Emote_ThinkingFace = 1014;
    static constexpr std::int32_t Emote_FaceWithOpenMouth = 1015;
    static constexpr std::int32_t Emote_EnragedFace = 1016;
    static constexpr std::int32_t Emote_HandPeaceSign = 1017;
    static constexpr std::int32_t Emote_TwoOpenPalmRaisedHands = 1018;
    static constexpr std::int32_t Emote_Sleeping = 1019;
    static constexpr std::int32_t Emote_Skull = 1020;
    static constexpr std::int32_t Emote_BeamingFaceWithSmilingEyes = 1021;
    static constexpr std::int32_t Emote_PartyingFace = 1022;
    static constexpr std::int32_t Emote_NeutralFace = 1023;
    static constexpr std::int32_t Emote_PartyPopper = 1100;
    static constexpr std::int32_t Emote_FaceSmilingWithSunglasses = 1101;
    static constexpr std::int32_t Emote_FaceSmilingWithStarEyes = 1102;
    static constexpr std::int32_t Emote_ThumbsUp = 1103;
    static constexpr std::int32_t Emote_ConfettiBurst = 1104;
    static constexpr std::int32_t Emote_FaceWithMushroomCloudForehead = 1105;
    static constexpr std::int32_t Emote_NeutralFaceLookingUp = 1106;
    static constexpr std::int32_t Emote_ThumbsDown = 1107;
    // The text lines.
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
