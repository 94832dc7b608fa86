/*
 * Builds the banter configuration from the trigger catalogue and overlays the values of a file.
 * ReadDocument parses the text and hands it to the shared reader, along with the catalogue's test
 * for known triggers and a callback that handles the "rummy" section. LoadOrDefault starts from
 * the defaults, runs a file through ReadDocument and builds new defaults when the text is refused.
 */
#include "game/talk/RummyEmoteTextBanterConfiguration.h"

#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"
#include "game/talk/RummyEmoteBanter.h"
#include "platform/prefs/KVTFileIO.h"
#include "player/emotes/TBXBanterConfigurationReader.h"

namespace Rummy::Talk {

using TBX::Emotes::TBXBanterConfigurationReader;

// Returns the caller's ignored ids plus the first line of the trigger's row, leaving the caller's
// set unchanged. With the default rows, trigger 3100 adds 3101. A null set counts as empty, and an
// unknown trigger or an empty row adds nothing. A row with a single line therefore leaves no line
// to choose automatically. The first place in lineIds matters, not the lowest id, so reordering a
// row changes which line is held back.
std::set<std::int32_t> RummyEmoteTextBanterConfiguration::GetLineIdsExcludedFromAutomaticSelection(
    std::int32_t triggerId, const std::set<std::int32_t>* ignored) const {
    std::set<std::int32_t> excluded = ignored ? *ignored : std::set<std::int32_t>{};
    if (const TriggerItem* row = GetTriggerItemById(triggerId); row && !row->lineIds.empty())
        excluded.insert(row->lineIds.front());
    return excluded;
}

std::shared_ptr<RummyEmoteTextBanterConfiguration>
RummyEmoteTextBanterConfiguration::CreateDefault() {
    auto config = std::make_shared<RummyEmoteTextBanterConfiguration>();
    config->lineLocKeyPrefix = LINE_KEY_PREFIX;
    for (const RummyEmoteBanter::TriggerLines& t : RummyEmoteBanter::AllTriggers()) {
        TriggerItem row;
        row.triggerId = t.triggerId;
        // Line ids count up from the trigger id, starting at one: a trigger 3100 with three lines
        // gets 3101, 3102 and 3103. The row then goes to the user's or the bots' list, depending
        // on who speaks the trigger.
        for (std::int32_t i = 1; i <= t.lineCount; ++i) row.lineIds.push_back(t.triggerId + i);
        (t.playerTrigger ? config->userItems : config->botItems).push_back(std::move(row));
    }
    // Called after both lists are filled, so that whatever it derives from the rows covers all of
    // them.
    config->BuildDerivedTables();
    return config;
}

std::string RummyEmoteTextBanterConfiguration::ReadDocument(const std::string& text,
                                                            const std::string& fileName) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return fileName + ": not a JSON document";
    // The Rummy fields are checked into a copy and taken only when all pass.
    auto extra = [this](const nlohmann::json& d) -> std::string {
        // The section is optional: without it the callback reports success and the current
        // cooldowns and thresholds stay.
        const auto it = d.find("rummy");
        if (it == d.end()) return {};
        if (!it->is_object()) return "/rummy: expected an object";
        RummyEmoteTextBanterConfiguration c = *this;
        using R = TBXBanterConfigurationReader;
        const char* p = "/rummy";
        // The braced list is built in full before the loop starts, so every read has run by the
        // time the first error is looked for. When several values are bad, the one listed first is
        // reported. Each read writes to the copy c, so a refusal here leaves this object's own
        // fields alone.
        for (std::string e :
             {R::ReadFloat(*it, "nonBanterEmoteCooldownDuration", p,
                           c.nonBanterEmoteCooldownDuration),
              R::ReadFloat(*it, "banterEmoteCooldownDuration", p, c.banterEmoteCooldownDuration),
              R::ReadFloat(*it, "endOfScoringBanterHoldDuration", p,
                           c.endOfScoringBanterHoldDuration),
              R::ReadInt(*it, "botTensionDiscardDrawThreshold", p,
                         c.botTensionDiscardDrawThreshold),
              R::ReadInt(*it, "playerTensionDiscardDrawThreshold", p,
                         c.playerTensionDiscardDrawThreshold),
              R::ReadInt(*it, "playerConsecutiveDiscardDrawThreshold", p,
                         c.playerConsecutiveDiscardDrawThreshold),
              R::ReadInt(*it, "botRoundPointsThreshold", p, c.botRoundPointsThreshold),
              R::ReadInt(*it, "playerRoundPointsThreshold", p, c.playerRoundPointsThreshold),
              R::ReadInt(*it, "playerHighRoundPointsThreshold", p,
                         c.playerHighRoundPointsThreshold),
              R::ReadInt(*it, "drawToCloseConsecutiveDeckDrawsThreshold", p,
                         c.drawToCloseConsecutiveDeckDrawsThreshold),
              R::ReadInt(*it, "playerQuickWinTurnThreshold", p, c.playerQuickWinTurnThreshold),
              R::ReadInt(*it, "botQuickWinTurnThreshold", p, c.botQuickWinTurnThreshold)}) {
            if (!e.empty()) return e;
        }
        // Checked after the reads, when c holds the final durations. Zero passes; only negative
        // values are refused.
        if (c.nonBanterEmoteCooldownDuration < 0.0f || c.banterEmoteCooldownDuration < 0.0f ||
            c.endOfScoringBanterHoldDuration < 0.0f)
            return "/rummy: durations must not be negative";
        // The fields are copied one by one because assigning c as a whole would also write back
        // the shared banter settings as they stood when c was made. A new Rummy field needs a line
        // in the read list above and another here; if this one is forgotten, the value is read and
        // checked but never takes effect.
        nonBanterEmoteCooldownDuration = c.nonBanterEmoteCooldownDuration;
        banterEmoteCooldownDuration = c.banterEmoteCooldownDuration;
        endOfScoringBanterHoldDuration = c.endOfScoringBanterHoldDuration;
        botTensionDiscardDrawThreshold = c.botTensionDiscardDrawThreshold;
        playerTensionDiscardDrawThreshold = c.playerTensionDiscardDrawThreshold;
        playerConsecutiveDiscardDrawThreshold = c.playerConsecutiveDiscardDrawThreshold;
        botRoundPointsThreshold = c.botRoundPointsThreshold;
        playerRoundPointsThreshold = c.playerRoundPointsThreshold;
        playerHighRoundPointsThreshold = c.playerHighRoundPointsThreshold;
        drawToCloseConsecutiveDeckDrawsThreshold = c.drawToCloseConsecutiveDeckDrawsThreshold;
        playerQuickWinTurnThreshold = c.playerQuickWinTurnThreshold;
        botQuickWinTurnThreshold = c.botQuickWinTurnThreshold;
        return {};
    };
    // The Rummy fields are applied only once the shared ones passed too: the
    // extra check runs last inside the reader.
    return TBXBanterConfigurationReader::Read(doc, fileName, *this,
                                              &RummyEmoteBanter::IsKnownTrigger, extra);
}

std::shared_ptr<RummyEmoteTextBanterConfiguration> RummyEmoteTextBanterConfiguration::LoadOrDefault(
    const std::string& path) {
    auto config = CreateDefault();
    std::string text;
    // Nothing has touched the defaults yet at this point, so the same object can be returned.
    if (!KVT::Platform::ReadWholeFile(path, text).ok()) {
        KVT::Common::KVTLogger::LogError(path + ": cannot be read; the default banter serves");
        return config;
    }
    if (std::string error = config->ReadDocument(text, path); !error.empty()) {
        KVT::Common::KVTLogger::LogError(error + "; the default banter serves");
        // The refused text has already been through config, so a newly built default is returned.
        // The result then does not depend on how far the reader got before it failed.
        return CreateDefault();
    }
    return config;
}

}  // namespace Rummy::Talk
