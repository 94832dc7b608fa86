#pragma once
// Suggests tap-to-move to a player who keeps dragging cards: tracks dealt
// games and taps on draggable cards from the first update, and after a deal
// offers the tip once. Start -> Tracking -> Done, Done final.
#include <cstdint>

#include "app/prompts/KVTPromptServices.h"
#include "foundations/core/KVTISaveable.h"
#include "game/base/KVTTapToMoveOption.h"

namespace KVT::Common {

class KVTTapMovePrompt : public KVTISaveable {
public:
    enum class PromptState : std::int32_t { Start = 0, Tracking = 1, Done = 2 };
    static constexpr int DEFAULT_MINIMUM_GAMES_DEALT = 3;
    static constexpr int DEFAULT_MAXIMUM_TAP_MOVES = 10;
    static constexpr const char* PROMPT_STATUS_KEY = "TapMovePrompt_State";
    static constexpr const char* GAMES_DEALT_SINCE_INSTALL_OR_MIGRATION_KEY =
        "TapMovePrompt_GamesDealt";
    static constexpr const char* DRAGGABLE_CARDS_TAPPED_KEY = "TapMovePrompt_DraggableCardsTapped";

    explicit KVTTapMovePrompt(const KVTPromptServices& services) : services_(services) {}

    // At the first update, with the user's tap-to-move option.
    void StartTrackingIfNeeded(KVTTapToMoveOption option);
    void TrackGameDealt();
    void TrackTapMove();
    void Complete() { promptStatus = PromptState::Done; }
    bool ShouldShowPrompt() const;
    bool AreStatsPastThresholds() const { return draggableCardsTapped > 9; }
    // After a deal, with the touch input's current option.
    bool AttemptToShow(KVTTapToMoveOption currentOption);
    bool isTrackingStats() const { return promptStatus == PromptState::Tracking; }

    void SaveMyData(KVTIStorageWriter& writer) override;
    void LoadMyData(KVTIStorageReader& reader) override;

    PromptState promptStatus = PromptState::Start;
    int gamesDealt = 0;
    int draggableCardsTapped = 0;

private:
    const KVTPromptServices& services_;
};

}  // namespace KVT::Common
