/*
 * Watches how often a player taps cards to move them and, after enough deals with few such moves,
 * shows a one-button hint. The status goes from Start through Tracking to Done; deals and taps are
 * counted only while tracking, and ten taps end it without a hint. Nothing here leaves Done except
 * loading a stored status.
 */
#include "app/prompts/KVTTapMovePrompt.h"

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace KVT::Common {

// From Start only the Off option ends the prompt, and others begin tracking with fresh counts.
// Once tracking, whatever is not Auto ends it. Calls in the Done state change nothing.
void KVTTapMovePrompt::StartTrackingIfNeeded(KVTTapToMoveOption option) {
    if (promptStatus == PromptState::Tracking) {
        if (option != KVTTapToMoveOption::Auto) promptStatus = PromptState::Done;
    } else if (promptStatus == PromptState::Start) {
        if (option == KVTTapToMoveOption::Off) {
            promptStatus = PromptState::Done;
        } else {
            promptStatus = PromptState::Tracking;
            gamesDealt = 0;
            draggableCardsTapped = 0;
        }
    }
}

void KVTTapMovePrompt::TrackGameDealt() {
    if (!isTrackingStats()) return;
    ++gamesDealt;
    if (draggableCardsTapped > 9) promptStatus = PromptState::Done;
}

void KVTTapMovePrompt::TrackTapMove() {
    if (!isTrackingStats()) return;
    // Counts before comparing: the ninth tap gives 9 and tracking goes on, the tenth gives 10 and
    // finishes it.
    if (++draggableCardsTapped > 9) promptStatus = PromptState::Done;
}

bool KVTTapMovePrompt::ShouldShowPrompt() const {
    return isTrackingStats() && gamesDealt > DEFAULT_MINIMUM_GAMES_DEALT &&
           draggableCardsTapped < DEFAULT_MAXIMUM_TAP_MOVES;
}

bool KVTTapMovePrompt::AttemptToShow(KVTTapToMoveOption currentOption) {
    // Off finishes the prompt for good, whatever the counts are.
    if (currentOption == KVTTapToMoveOption::Off) {
        promptStatus = PromptState::Done;
        return false;
    }
    // The deal count must exceed the minimum, not just reach it. When no box can be shown the
    // status stays as it is, so a later attempt can still succeed.
    if (!isTrackingStats() || gamesDealt <= DEFAULT_MINIMUM_GAMES_DEALT ||
        draggableCardsTapped > 9 || !services_.CanShow())
        return false;
    KVTMessageBoxConfig box;
    box.title = "TAP_MOVE_PROMPT_TITLE";
    box.message = "TAP_MOVE_PROMPT_MESSAGE";
    box.image = "Message Box Images/Img_Popup_Icon_MessageBox_Weird_Jack_";
    box.button1 = {"AWESOME", {}, KVTMessageBoxButton::ButtonColor::Blue};
    box.button2Hidden = true;
    services_.Show(std::move(box));
    KVTPromptServices::Log("TapToPlayShown", true);
    promptStatus = PromptState::Done;
    return true;
}

void KVTTapMovePrompt::SaveMyData(KVTIStorageWriter& writer) {
    writer.SetInt(PROMPT_STATUS_KEY, static_cast<std::int32_t>(promptStatus));
    // Outside tracking the counters are not written; loading sets them to 0 in that case and does
    // not read them.
    if (!isTrackingStats()) return;
    writer.SetInt(GAMES_DEALT_SINCE_INSTALL_OR_MIGRATION_KEY, gamesDealt);
    writer.SetInt(DRAGGABLE_CARDS_TAPPED_KEY, draggableCardsTapped);
}

void KVTTapMovePrompt::LoadMyData(KVTIStorageReader& reader) {
    const int state = reader.GetInt(PROMPT_STATUS_KEY, 0);
    // A stored number outside 0 to 2 falls back to Start instead of being cast to a state that
    // does not exist.
    promptStatus = state >= 0 && state <= 2 ? static_cast<PromptState>(state) : PromptState::Start;
    gamesDealt = 0;
    draggableCardsTapped = 0;
    if (!isTrackingStats()) return;
    gamesDealt = reader.GetInt(GAMES_DEALT_SINCE_INSTALL_OR_MIGRATION_KEY, 0);
    draggableCardsTapped = reader.GetInt(DRAGGABLE_CARDS_TAPPED_KEY, 0);
}

}  // namespace KVT::Common
