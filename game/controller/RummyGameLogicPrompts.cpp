// The one-time settings and Go Rummy explanations, and the timed events'
// part of the results screen.
#include "game/base/services/KVTITimedEventLibraryManager.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/table/RummyFirstTimePopups.h"

namespace Rummy::Controller {

// Returns true only on the call that puts the popup up. Once the flag is set, later calls return
// false straight away, and a failed attempt leaves it clear so that the next call tries again.
bool RummyGameLogic::AttemptToShowSettingsFTUEPopup() {
    if (settingsExplanationPromptShown) return false;
    // Reported shown only when its popup is on screen; without it the
    // leagues' own follow-up runs and the explanation stays owed.
    if (firstTimePopups_ == nullptr ||
        !firstTimePopups_->ShowPaginatedPopup("settingsFTUEViewPath", {}))
        return false;
    settingsExplanationPromptShown = true;
    return true;
}

// True means the prompt was handed to AttemptViewBlockableCallback and onClosed goes with it. On
// false onClosed is dropped without being called.
bool RummyGameLogic::AttemptShowGoRummyExplanationPrompt(std::function<void()> onClosed) {
    const RummyGameLogicState* s = logicState();
    const Model::RummyModelRound* round = model_->currentRound();
    if (goRummyExplanationPromptShown || !IsLeaguesFTUEDeal() || s == nullptr ||
        s->currentRoundIndex != 6 || round == nullptr)
        return false;
    const Model::RummyModelStackHand* hand = round->GetActiveHand();
    if (hand == nullptr) return false;
    const bool discarded = round->CountOf(Model::RummyModelActionKind::MoveDiscard, 0) > 0;
    // Lost eligibility blocks the prompt only once a discard has been counted; before that the
    // hand passes whatever the eligibility check says.
    if (!round->IsPlayerStillEligibleToGoRummyInFutureAfterDraw(*hand) && discarded) return false;
    // goOutInputs has to be refreshed before CanGoOut reads it. A hand that can already go out
    // gets no explanation.
    UpdateGoOutInputs(true);
    if (goOutInputs.CanGoOut()) return false;
    int melded = 0;
    if (hand->melds()) {
        for (const auto& meld : *hand->melds()) melded += meld.Count();
    }
    // With 10 starting cards, 8 or more must be in melds; 7 returns false. A hand without a meld
    // list counts as 0.
    if (melded < score_->numberOfStartingCards - 2) return false;
    AttemptViewBlockableCallback([this, onClosed = std::move(onClosed)]() mutable {
        ShowGoRummyFTUEPopup(std::move(onClosed));
    });
    return true;
}

void RummyGameLogic::ShowGoRummyFTUEPopup(std::function<void()> onClosed) {
    // Set before the popup is up, so a popup that is postponed or fails to show still counts as
    // shown.
    goRummyExplanationPromptShown = true;
    // A resumed turn starts under the loading screen, where the popup would
    // come up unseen and its sound would play silently.
    if (firstTimePopups_ != nullptr && firstTimePopups_->IsLoadingScreenShowing()) {
        // Holding a value here marks the popup as owed;
        // PresentGoRummyFTUEPopupOnceLoadingScreenGone picks it up.
        goRummyPopupAfterLoadingScreen_ = std::move(onClosed);
        return;
    }
    PresentGoRummyFTUEPopup(std::move(onClosed));
}

void RummyGameLogic::PresentGoRummyFTUEPopupOnceLoadingScreenGone() {
    if (!goRummyPopupAfterLoadingScreen_) return;
    // The callback stays parked while the loading screen is up, so this has to be called again
    // later.
    if (firstTimePopups_ != nullptr && firstTimePopups_->IsLoadingScreenShowing()) return;
    // The callback is taken out and the slot emptied before presenting, so a further call finds
    // nothing owed.
    auto onClosed = std::move(*goRummyPopupAfterLoadingScreen_);
    goRummyPopupAfterLoadingScreen_.reset();
    PresentGoRummyFTUEPopup(std::move(onClosed));
}

void RummyGameLogic::PresentGoRummyFTUEPopup(std::function<void()> onClosed) {
    // Captures a copy of onClosed, because the fallback below still needs the original when the
    // popup can't be shown.
    auto closed = [this, onClosed] {
        PlaySoundHook("goodrummyHandPopupOKButtonPressed");
        if (onClosed) onClosed();
    };
    if (firstTimePopups_ == nullptr ||
        !firstTimePopups_->ShowPaginatedPopup("goRummyFTUEViewPath", closed)) {
        if (onClosed) onClosed();
        return;
    }
    PlaySoundHook("goodRummyHandPopupShow");
}

void RummyGameLogic::ConfigureResultsScreen(const KVT::Common::KVTGameWonResult* result,
                                            KVT::Common::KVTResultsView& view) {
    if (auto* library = KVT::Common::KVTITimedEventLibraryManager::instance())
        library->ConfigureResultsScreen(result, view);
}

}  // namespace Rummy::Controller
