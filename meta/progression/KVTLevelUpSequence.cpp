/*
 * Runs the level-up step from the dialog to the callback that lets the queue go on. StartSequence
 * stores that callback and opens the dialog, closing the dialog leads to HandleLevelUpDone, and
 * End hands control back, either directly or after the gender picker. The stored callback also
 * marks the step as still open.
 */
#include "meta/progression/KVTLevelUpSequence.h"

#include "engine/core/Handle.h"
#include "meta/progression/KVTLevelUpController.h"
#include "meta/progression/KVTProgressionManager.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::Progression {

void KVTLevelUpSequence::StartSequence(std::function<void()> onComplete) {
    onSequenceComplete = std::move(onComplete);
    auto* progression = KVTProgressionManager::instance();
    auto* ui = UI::KVTUIManager::instance();
    if (!ui) {
        // With no UI manager there is no dialog to close, so the step completes here instead of
        // holding up the queue.
        End();
        return;
    }
    // A missing manager or title becomes an empty text below, for which the popup hides its reward
    // label.
    const auto reward = progression
                            ? progression->GetRewardTextForPlayerLevel(newLevel, previousLevel)
                            : std::nullopt;
    auto* view = ui->ShowLevelUpDialog(static_cast<int>(newLevel), reward.value_or(""),
                                       [this] { HandleLevelUpDone(); });
    ui->SetProgressUIInteractable(true);
    // Opening the titles list from the bar stops the popup's celebration.
    if (ui->progressionBarController) {
        // A view of another type casts to null, and the listener then does nothing.
        Engine::Handle<KVTLevelUpController> popup(dynamic_cast<KVTLevelUpController*>(view));
        ui->progressionBarController->SetOnTitleListShown([popup] {
            if (auto* p = popup.Get()) p->TitleListShown();
        });
    }
    if (ui->IsTapToSkipWinAnimEnabled()) ui->SetTapToSkipVisibility(false, false, 0.0f);
    // Without a view nobody can close it: the step goes on at once.
    if (!view) HandleLevelUpDone();
}

void KVTLevelUpSequence::HandleLevelUpDone() {
    // Once End has taken the callback, a further close is ignored.
    if (!onSequenceComplete) return;
    auto* ui = UI::KVTUIManager::instance();
    // The listener belongs to this popup, so it is taken off the bar as the popup closes.
    if (ui && ui->progressionBarController) ui->progressionBarController->SetOnTitleListShown({});
    if (ui && hideProgressionUIAfterClose) ui->HideProgressionUI({});
    auto* progression = KVTProgressionManager::instance();
    const bool askGender = ui && progression &&
                           progression->GetTitleGenderSelected() == KVTGender::Unknown &&
                           progression->TitlesForLevelAreGenderNeutral(newLevel) == false;
    if (askGender) {
        // The step stays open while the picker is up; its answer calls End.
        ui->ShowGenderPickerDialog([this] { End(); });
        return;
    }
    End();
}

void KVTLevelUpSequence::End() {
    // The callback is moved to a local and the member cleared before the call, so it runs once
    // even if it leads back into this object.
    auto callback = std::move(onSequenceComplete);
    onSequenceComplete = nullptr;
    if (callback) callback();
}

}  // namespace KVT::Progression
