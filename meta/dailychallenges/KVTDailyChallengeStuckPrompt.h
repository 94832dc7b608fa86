#pragma once
// The offer to show how a daily deal is won, made when the player seems
// stuck: after replays of a day, after a hint that found no useful move, or
// after three such hints in a row. Once the player chose to keep trying it
// shows at most three times in 30 days for hints.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "foundations/core/KVTISaveable.h"
#include "foundations/time/DateTime.h"
#include "game/base/services/KVTMessageBoxConfig.h"

namespace KVT::Common {

class KVTDailyChallengesManager;

class KVTDailyChallengeStuckPrompt : public KVTISaveable {
public:
    enum class Trigger : std::int32_t { Replay = 1, Hint = 2, HintOverride = 3, Debug = 4 };

    static constexpr std::int32_t MAX_TIMES_SHOWN_IN_TIMESPAN = 3;
    static constexpr std::int32_t TIMESPAN_DAYS = 30;
    static constexpr std::int32_t MIN_HOURS_BETWEEN_PROMPTS = 24;
    static constexpr std::string_view HAS_SHOWN_FOR_REPLAYS_KEY = "HasShownForReplays";
    static constexpr std::string_view HAS_BEEN_DISMISSED_KEY = "HasBeenDismissed";
    static constexpr std::string_view LAST_TIME_SHOWN_KEY = "LastTimeShown{0}";

    explicit KVTDailyChallengeStuckPrompt(KVTDailyChallengesManager& manager) : manager_(manager) {}

    bool hasShownForReplays = false;
    bool hasBeenDismissed = false;
    // The hint-triggered showings, most recent first.
    std::array<System::DateTime, MAX_TIMES_SHOWN_IN_TIMESPAN> shownForHintTimes{};

    bool AttemptToShow(Trigger trigger);
    bool ShouldShow(Trigger trigger) const;
    void Show(Trigger trigger, std::function<void()> onDismissed);
    virtual KVTMessageBoxConfig CreateStuckPrompt(std::function<void()> onDismissed);
    void AddShownForHintTime(System::DateTime time);
    static std::string GetShownForHintTimeSerializationKey(std::int32_t index);

    void SaveMyData(KVTIStorageWriter& writer) override;
    void LoadMyData(KVTIStorageReader& reader) override;

private:
    KVTDailyChallengesManager& manager_;
};

}  // namespace KVT::Common
