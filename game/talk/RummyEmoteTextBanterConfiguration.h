#pragma once
// The Rummy text-banter configuration: the shared banter settings plus the
// emote cooldowns and the thresholds of the banter triggers. Its automatic
// line choice never picks a trigger's first line.
#include <cstdint>
#include <memory>
#include <string>

#include "player/emotes/TBXEmoteTextBanterConfiguration.h"

namespace Rummy::Talk {

class RummyEmoteTextBanterConfiguration : public TBX::Emotes::TBXEmoteTextBanterConfiguration {
public:
    static constexpr const char* LINE_KEY_PREFIX = "RMY_EMOTE_TEXT_LINE_";

    bool SupportsForceBanterTriggersToLineOneDebugOption() const override { return true; }
    std::int32_t GetForcedLineIdForAutomaticSelection(std::int32_t) const override { return 0; }
    std::set<std::int32_t> GetLineIdsExcludedFromAutomaticSelection(
        std::int32_t triggerId, const std::set<std::int32_t>* ignored) const override;

    // Every trigger of the game with its catalogue lines, no chances, no
    // limits and the line keys of the catalogue.
    static std::shared_ptr<RummyEmoteTextBanterConfiguration> CreateDefault();
    // The default, overlaid with the file when it reads cleanly; a refused
    // file is logged as an error naming the file and the path of the value,
    // and the default serves.
    static std::shared_ptr<RummyEmoteTextBanterConfiguration> LoadOrDefault(
        const std::string& path);
    // The same check, for a file's text already read; the error is returned
    // (empty when the text was taken).
    std::string ReadDocument(const std::string& text, const std::string& fileName);

    float nonBanterEmoteCooldownDuration = 10.0f;
    float banterEmoteCooldownDuration = 15.0f;
    float endOfScoringBanterHoldDuration = 1.5f;
    std::int32_t botTensionDiscardDrawThreshold = 3;
    std::int32_t playerTensionDiscardDrawThreshold = 3;
    std::int32_t playerConsecutiveDiscardDrawThreshold = 2;
    std::int32_t botRoundPointsThreshold = 10;
    std::int32_t playerRoundPointsThreshold = 10;
    std::int32_t playerHighRoundPointsThreshold = 20;
    std::int32_t drawToCloseConsecutiveDeckDrawsThreshold = 2;
    std::int32_t playerQuickWinTurnThreshold = 3;
    std::int32_t botQuickWinTurnThreshold = 4;
};

}  // namespace Rummy::Talk
