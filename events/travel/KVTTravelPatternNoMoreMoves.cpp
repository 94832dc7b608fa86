/*
 * Builds what the player sees of a deal's objective: the header while it runs and the box once it
 * can't go on. The text helpers feed each other, from the goal's text and the failure reason up to
 * the full body, which a caller can pass to the box function. Everything reaches the game through
 * the optional callbacks in the services, and nothing is stored here.
 */
#include "events/travel/KVTTravelPatternNoMoreMoves.h"

#include "events/framework/KVTEventTexts.h"
#include "events/objectives/KVTObjectiveGoal.h"
#include "events/objectives/KVTObjectiveHeaderTheme.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Events::Travel {

using S = KVTTravelEventsServices;

void ShowPatternHeaderObjective(const KVTTravelEventsServices& services,
                                const Objectives::KVTObjectiveGoal& goal,
                                Objectives::KVTObjectiveHeaderTheme* theme) {
    if (services.showHeaderObjective)
        services.showHeaderObjective(goal, goal.currentGoalState() == Goals::GoalState::Achieved);
    if (services.updateHeaderProgress) services.updateHeaderProgress(goal);
    // Checked after the goal and its progress are shown, so a missing theme costs the decorations
    // alone.
    if (!theme) {
        Common::KVTLogger::LogError(
            "No header theme assigned for active event.One can be assigned per-event on the "
            "corresponding event definition or a single theme can be applied to all events on "
            "the travel events manager.");
        return;
    }
    if (services.setHeaderDecorations)
        services.setHeaderDecorations(theme->headerDecorationLeft(),
                                      theme->headerDecorationRight());
}

std::string PatternSoftFailDescription(const KVTTravelEventsServices& services) {
    return KVTEventTexts::Get(S::Ask(services.isOutOfMoves)
                                  ? "DEAL_OBJECTIVE_OUT_OF_MOVES_POPUP_BODY"
                                  : "DEAL_OBJECTIVE_SOFT_FAIL_POPUP_BODY");
}

std::string PatternObjectiveText(const Objectives::KVTObjectiveGoal* goal) {
    if (!goal) {
        Common::KVTLogger::LogError("GetDealObjectiveText() called with null deal objective.");
        return {};
    }
    return goal->GetGoalDisplayDescription(false);
}

std::string PatternSoftFailBody(const KVTTravelEventsServices& services,
                                const Objectives::KVTObjectiveGoal* goal, bool retry) {
    // Out of moves, the reason stands alone: neither the goal nor the retry choice affects the
    // text.
    if (S::Ask(services.isOutOfMoves)) return PatternSoftFailDescription(services);
    // With the goal text "Clear 5" and retry true this gives "Clear 5", a line break, the
    // soft-fail text, a space and the undo-or-retry text. A null goal leaves the first line empty.
    return PatternObjectiveText(goal) + "\n" + PatternSoftFailDescription(services) + " " +
           KVTEventTexts::Get(retry ? "DEAL_OBJECTIVE_UNDO_OR_RETRY"
                                    : "DEAL_OBJECTIVE_DIFFERENT_DEAL");
}

KVTTravelMessageBox ShowPatternNoMoreMovesBox(const KVTTravelEventsServices& services,
                                              const std::string& popupName, std::string body,
                                              bool retry, std::function<void()> onRetry,
                                              std::string_view entryPointPrefix) {
    KVTTravelMessageBox box;
    box.title = KVTEventTexts::Get("DEAL_OBJECTIVE_OUT_OF_MOVES_POPUP_HEADER");
    box.body = std::move(body);
    box.image = "Message Box Images/Img_Popup_Icon_MessageBox_ReplayWinningDeal_";
    box.popupName = popupName;
    // Both button callbacks keep this pointer, not a copy, so the services must outlive the shown
    // box and the returned one.
    const auto* s = &services;
    box.button1 = {KVTEventTexts::Get("GAME_OVER_NO"), "GoBack", "Grey",
                   [s] { S::Call(s->undoLastMove); }};
    // With the default prefix, retry gives "ObjectiveNoMoreMovePromptRetryButton" and a new deal
    // gives "ObjectiveNoMoreMovePromptNewDealButton".
    const std::string entryPoint =
        std::string(entryPointPrefix) + (retry ? "RetryButton" : "NewDealButton");
    box.button2 = {KVTEventTexts::Get(retry ? "RETRY" : "NEW_DEAL"), retry ? "Retry" : "NewDeal",
                   "Green", [s, entryPoint, onRetry = std::move(onRetry)] {
                       // Recorded before onRetry runs, so the entry point is already set when the
                       // next deal is started.
                       if (s->setLastKnownEntryPoint) s->setLastKnownEntryPoint(entryPoint);
                       if (onRetry) onRetry();
                   }};
    if (services.logPopupShown) services.logPopupShown(popupName);
    if (services.playAudioHook) services.playAudioHook("windowInSound");
    if (services.showMessageBox) services.showMessageBox(box);
    // Returned even when no showMessageBox callback is set; its buttons work on the same services
    // as the shown box.
    return box;
}

}  // namespace KVT::Events::Travel
