// The weekly event's boxes for a deal objective that was not met.
#include "game/base/services/KVTIWeeklyEventsManager.h"
#include "ui/shell/flows/KVTWeeklyEventRules.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::UI {

namespace {

using Color = KVTMessageBoxController::ButtonColor;
using Common::KVTIWeeklyEventsManager;

constexpr const char* kObjectiveFailed = "EventObjectiveFailed";
constexpr const char* kSoftFail = "EventObjectiveTryAgain_ObjectiveIncomplete";

}  // namespace

// Shows a box with a single button and returns it, or returns null without the weekly manager or a
// box. Whether the next deal eases is asked once, and the body's tail, the button's text and its
// entry point all follow from that answer.
KVTMessageBoxController* KVTUIManager::ShowWeeklyEventDealObjectiveFailedPopup() {
    KVTIWeeklyEventsManager* weekly = KVTIWeeklyEventsManager::instance();
    if (!weekly) return nullptr;
    KVTMessageBoxController* box = CreateMessageBox();
    if (!box) return nullptr;
    const KVTObjectiveFailedTexts texts = ObjectiveFailedTexts(weekly->WillNextDealEase());
    box->SetTitle(Text("DEAL_OBJECTIVE_FAIL_POPUP_HEADER"));
    box->SetButton2Active(false);
    box->SetImage("Message Box Images/Img_Popup_Icon_MessageBox_Cry_");
    box->SetMainText(weekly->GetObjectiveText() + "\n" + Text("DEAL_OBJECTIVE_FAIL_POPUP_BODY") +
                     " " + Text(texts.bodyTailKey));
    // Copied into a string that the click handler owns, since texts is gone by the time the button
    // is pressed.
    const std::string entryPoint = texts.entryPoint;
    box->SetButton1(
        Text(texts.buttonKey), kObjectiveFailed, texts.analyticsButton,
        [this, entryPoint] {
            if (services().setLastKnownEntryPoint) services().setLastKnownEntryPoint(entryPoint);
            // The manager is fetched again at click time instead of being captured, so one that
            // has gone by then is skipped.
            if (auto* w = KVTIWeeklyEventsManager::instance()) w->ReplayOrEaseDealObjective();
        },
        Color::Green);
    ShowMessageBox(*box, kObjectiveFailed);
    return box;
}

// Builds the box and reports it as shown, but leaves showing it to the caller. A caller that drops
// the result would have reported a popup that never appeared.
KVTMessageBoxController* KVTUIManager::CreateWeeklyEventSoftFailPopup(
    const std::string& popupName) {
    KVTIWeeklyEventsManager* weekly = KVTIWeeklyEventsManager::instance();
    if (!weekly) return nullptr;
    KVTMessageBoxController* box = CreateMessageBox();
    if (!box) return nullptr;
    const bool ease = weekly->WillNextDealEase();
    const KVTObjectiveFailedTexts texts = ObjectiveFailedTexts(ease);
    const bool outOfMoves = KVTUIManagerServices::Ask(services().isOutOfMoves);
    // Out of moves overrides the usual entry point: easing gives the new-deal name, not easing the
    // retry name. With moves left, the entry point from texts is kept.
    const std::string entryPoint = outOfMoves ? (ease ? "ObjectiveNoMoreMovePromptNewDealButton"
                                                      : "ObjectiveNoMoreMovePromptRetryButton")
                                              : texts.entryPoint;
    box->SetTitle(Text("DEAL_OBJECTIVE_OUT_OF_MOVES_POPUP_HEADER"));
    box->SetMainText(weekly->GetDealObjectiveSoftFailPopupBodyText());
    box->SetImage("Message Box Images/Img_Popup_Icon_MessageBox_ReplayWinningDeal_");
    // Going back undoes the last step through the service, while the second button replays or
    // eases the deal.
    box->SetButton1(
        Text("GAME_OVER_NO"), popupName, "GoBack",
        [this] { KVTUIManagerServices::Run(services().performUndo); }, Color::Grey);
    box->SetButton2(
        Text(texts.buttonKey), popupName, texts.analyticsButton,
        [this, entryPoint] {
            if (services().setLastKnownEntryPoint) services().setLastKnownEntryPoint(entryPoint);
            if (auto* w = KVTIWeeklyEventsManager::instance()) w->ReplayOrEaseDealObjective();
        },
        Color::Green);
    if (services().firePopupShown) services().firePopupShown(popupName, {});
    return box;
}

// Showing is all that is left to do here, as the shown report has already been sent during
// creation.
void KVTUIManager::ShowWeeklyEventSoftFailPopup() {
    KVTMessageBoxController* box = CreateWeeklyEventSoftFailPopup(kSoftFail);
    if (!box) return;
    ShowMessageBox(*box);
}

}  // namespace KVT::UI
