/*
 * Fills one layout of the puzzle detail and turns its input into actions. A new definition clears
 * the image and leads to PrepareToDisplay, which renders the puzzle and picks texts and buttons
 * from two facts: whether the puzzle is in progress and whether a piece can be earned now. An
 * empty image texture is the signal to render, so every change of puzzle has to clear it first.
 * Play and preview go straight to the UI manager, while back, page and preview-applied requests go
 * out through the actions the owner has set.
 */
#include "meta/puzzles/screens/KVTPuzzleDetailElements.h"

#include <cmath>
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Toggle.h"
#include "foundations/engine_bound/KVTUtilScreen.h"
#include "foundations/extensions/StringExtensions.h"
#include "game/base/customization/KVTCustomizationOptions.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "meta/puzzles/KVTPuzzleManager.h"
#include "meta/puzzles/KVTPuzzleProgressView.h"
#include "meta/puzzles/screens/KVTPuzzleScreenSupport.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/controls/buttons/KVTTMPButton.h"
#include "ui/controls/loading/KVTUIRectTransformSnapshotData.h"
#include "ui/shell/manager/KVTUIManager.h"
#include "ui/shell/screens/KVTICustomizePreview.h"

namespace KVT::UI {

namespace {

using Common::KVTPuzzleManager;

void SetText(const Engine::Handle<Engine::UI::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}

// A component handle switches the object the component sits on; an object handle switches the
// object itself. The branch is chosen at compile time because the two types offer different calls.
template <typename T>
void Show(const Engine::Handle<T>& handle, bool visible) {
    if (auto* t = handle.Get()) {
        if constexpr (std::is_same_v<T, Engine::Object>)
            t->SetActive(visible);
        else
            t->GetObject().SetActive(visible);
    }
}

}  // namespace

// The strings are the keys used in layout data and must stay in step with it; the two drag values
// keep their defaults from the header when data leaves them out.
void KVTPuzzleDetailElements::DescribeFields(Engine::FieldTable<KVTPuzzleDetailElements>& t) {
    using E = KVTPuzzleDetailElements;
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    t.Field("backButtonNormal", &E::backButtonNormal)
        .Field("backButtonAlternate", &E::backButtonAlternate)
        .Field("playButton", &E::playButton)
        .Field("previewButton", &E::previewButton)
        .Field("puzzleImage", &E::puzzleImage)
        .Field("viewTitleText", &E::viewTitleText)
        .Field("puzzleTitleText", &E::puzzleTitleText)
        .Field("puzzleMainText", &E::puzzleMainText)
        .Field("puzzleNotificationContainer", &E::puzzleNotificationContainer)
        .Field("puzzleNotificationToggle", &E::puzzleNotificationToggle)
        .Field("changePuzzleDraggableRegion", &E::changePuzzleDraggableRegion)
        .Field("changePuzzleDragThreshold", &E::changePuzzleDragThreshold)
        .Field("changePuzzleDragDistance", &E::changePuzzleDragDistance);
}

// Meant to run once per layout: it adds listeners without removing earlier ones, so a second call
// would double every press and drag.
void KVTPuzzleDetailElements::Init() {
    Engine::Handle<KVTPuzzleDetailElements> self = this;
    if (auto* region = changePuzzleDraggableRegion.Get()) {
        region->On(Engine::UI::EventTriggerType::Drag)
            .AddListener([self](Engine::UI::PointerEventData& data) {
                if (auto* e = self.Get()) e->OnDrag(data);
            });
        // The end of a drag clears the flag that OnDrag sets, which allows the next drag to page
        // again.
        region->On(Engine::UI::EventTriggerType::EndDrag)
            .AddListener([self](Engine::UI::PointerEventData&) {
                if (auto* e = self.Get()) e->OnDragEnd();
            });
    }
    if (auto* play = playButton.Get())
        play->onClick.AddListener([self] {
            if (auto* e = self.Get()) e->OnPlayButtonPressed();
        });
    if (auto* preview = previewButton.Get())
        preview->onClick.AddListener([self] {
            if (auto* e = self.Get()) e->OnPreviewButtonPressed();
        });
    using PuzzleScreens::SetButtonText;
    SetButtonText(backButtonNormal, "BACK");
    SetButtonText(backButtonAlternate, "BACK");
    SetButtonText(playButton, "PLAY");
    SetButtonText(previewButton, "PREVIEW");
}

void KVTPuzzleDetailElements::SetCancelButtonAction(std::function<void()> action) {
    if (!action) return;
    // Copied, not moved, because both buttons need the action.
    if (auto* b = backButtonNormal.Get()) b->onClick.AddListener(action);
    if (auto* b = backButtonAlternate.Get()) b->onClick.AddListener(action);
}

// Starts a new deal only when no game is in progress; otherwise closing the views just brings the
// player back to the running game.
void KVTPuzzleDetailElements::OnPlayButtonPressed() {
    auto* ui = KVTUIManager::instance();
    auto* gm = Common::KVTGameManagerBase::instance();
    Common::KVTGameLogic* logic = gm ? gm->gameLogicBase() : nullptr;
    // Asked before the views are dismissed, while the results can still be showing, so that the
    // end-of-game flow is finished before a new deal.
    if (ui && logic && ui->IsResultsUIShowing()) logic->OnEndGameFlowFinished();
    // This may destroy the screen this layout belongs to, so the code below uses only local
    // variables and no members.
    if (ui) ui->DismissAllViewsImmediately();
    if (logic && !logic->IsGameInProgress()) {
        logic->SetLastKnownEntryPoint("None");
        logic->DealNewRandomGame();
    }
}

void KVTPuzzleDetailElements::OnPreviewButtonPressed() {
    auto* ui = KVTUIManager::instance();
    const KVTPuzzleManager* manager = KVTPuzzleManager::instance();
    const Common::KVTCustomizationOptions* options =
        manager ? manager->PlayCustomizationOptions() : nullptr;
    // Without a UI manager, customization options or a puzzle there is nothing to preview, and the
    // press is ignored.
    if (!ui || !options || !puzzleResourceDefinition) return;
    const KVTCustomizationChoice current = ui->customizationHost
                                               ? ui->customizationHost->CurrentCustomization()
                                               : KVTCustomizationChoice{};
    // The previewer can outlast this layout; the handle then yields null and the applied action is
    // dropped.
    Engine::Handle<KVTPuzzleDetailElements> self = this;
    KVTICustomizePreview* preview = ui->ShowCustomizePreviewer(
        KVTCustomizeMode::Background,
        options->GetBackgroundForIdOrDefault(puzzleResourceDefinition->UniqueId()),
        current.cardFace, current.cardBack,
        [self] {
            auto* e = self.Get();
            if (e && e->previewSetAction) e->previewSetAction();
        },
        nullptr);
    if (preview) preview->SetPreviewElementsVisibility(true, false, false);
}

// [SECTION] the shown puzzle

void KVTPuzzleDetailElements::ConfigureWithResourceDefinition(Definition definition) {
    // Compares pointers, not ids: another definition object with the same id counts as a new
    // puzzle and is rendered again. For the same object the texts are not refreshed either.
    if (definition == puzzleResourceDefinition) return;
    puzzleResourceDefinition = std::move(definition);
    // Must precede PrepareToDisplay, which would otherwise find a texture and keep the previous
    // puzzle's picture.
    DestroyImageTexture();
    PrepareToDisplay();
}

// Can be called repeatedly: the picture is rendered only while the image is empty, but texts and
// buttons are set again on each call. If the puzzle view, the UI manager or the size snapshot is
// unavailable, the image stays empty and a later call tries again.
void KVTPuzzleDetailElements::PrepareToDisplay() {
    if (!puzzleResourceDefinition) return;
    KVTPuzzleManager* manager = KVTPuzzleManager::instance();
    auto* image = puzzleImage.Get();
    if (image && !image->GetTexture() && manager) {
        auto* view = dynamic_cast<Common::KVTPuzzleProgressView*>(manager->puzzleProgressView);
        auto* ui = KVTUIManager::instance();
        const auto* designed = image->GetObject().Find<KVTUIRectTransformSnapshotData>();
        if (view && ui && designed) {
            // The texture's height comes from the designed size, converted to screen pixels and
            // rounded to a whole number. At two pixels per UI unit, a designed height of 400 gives
            // a texture 800 pixels high.
            const int height =
                static_cast<int>(std::nearbyint(ui->UIToScreenSpace({0.0f, designed->height()}).y));
            image->SetTexture(view->ConvertPuzzleToRenderTexture(*puzzleResourceDefinition, height,
                                                                 COMPLETE_BEVEL_FADE_AMOUNT));
        }
    }
    const bool inProgress = puzzleResourceDefinition->IsInProgress;
    // Without a manager no piece can be earned, so a puzzle in progress falls into the unavailable
    // case.
    const bool canEarn = manager && manager->CanAwardNewPieceNow();
    if (inProgress) {
        SetText(viewTitleText, KVTUIControlsHost::Text("PUZZLE_IN_PROGRESS"));
        // With no current progress the text reports 0 of 0 pieces.
        const auto& progress = manager ? manager->currPuzzleProgress() : nullptr;
        SetText(puzzleTitleText,
                Extensions::SafeFormat(KVTUIControlsHost::Text("PUZZLE_NUM_PIECES_EARNED"),
                                       progress ? progress->GetNumPiecesCompleted() : 0,
                                       progress ? progress->numPieces() : 0));
        SetText(puzzleMainText, KVTUIControlsHost::Text(canEarn ? "PUZZLE_AVAILABLE_MESSAGE"
                                                                : "PUZZLE_UNAVAILABLE_MESSAGE"));
        Show(puzzleNotificationContainer, !canEarn);
        if (!canEarn) {
            if (auto* toggle = puzzleNotificationToggle.Get()) {
                // This code runs on every preparation, so the old listener is removed first;
                // otherwise each one would add another call per switch. It also removes listeners
                // added elsewhere.
                toggle->onValueChanged.RemoveAllListeners();
                toggle->onValueChanged.AddListener([](bool on) {
                    if (auto* m = KVTPuzzleManager::instance())
                        m->SetPuzzlePieceNotificationsEnabled(on);
                });
            }
            RefreshNotificationToggle();
        }
    } else {
        SetText(viewTitleText, KVTUIControlsHost::Text("PUZZLE_COMPLETED"));
        const auto descriptor =
            manager
                ? manager->GetPuzzleDescriptorFromResourceId(puzzleResourceDefinition->UniqueId())
                : nullptr;
        SetText(puzzleTitleText,
                descriptor ? KVTUIControlsHost::Text(descriptor->puzzleDescription) : "");
        SetText(puzzleMainText, KVTUIControlsHost::Text("PUZZLE_SET_AS_BACKGROUND_PROMPT"));
        Show(puzzleNotificationContainer, false);
    }
    const bool playable = inProgress && canEarn;
    // Three cases result. In progress with a piece to earn: normal back and play. In progress
    // without one: alternate back and the notification switch. Completed: normal back and preview.
    // Exactly one back button is therefore shown in each case.
    Show(backButtonNormal, !inProgress || canEarn);
    Show(backButtonAlternate, inProgress && !canEarn);
    Show(playButton, playable);
    Show(previewButton, !inProgress);
}

// Copies the manager's setting to the switch; the manager holds the value, and this layout keeps
// none of its own.
void KVTPuzzleDetailElements::RefreshNotificationToggle() {
    const KVTPuzzleManager* manager = KVTPuzzleManager::instance();
    if (auto* toggle = puzzleNotificationToggle.Get(); toggle && manager)
        toggle->SetIsOn(manager->puzzlePieceNotificationsEnabled());
}

// A swipe counts as far enough through one fast step or through its total distance from the press
// point. At 320 DPI k is 2, so the defaults become 80 pixels for a step and 150 for the distance.
// A press at x 500 now at 340, with a last step of (-10, 4), has moved 160 pixels and pages
// forward.
void KVTPuzzleDetailElements::OnDrag(Engine::UI::PointerEventData& data) {
    if (changedPuzzleOnDrag) return;
    const float k = Common::KVTUtil::GetScreenDPI() / 160.0f;
    const float dx = std::fabs(data.delta.x);
    const bool far =
        dx >= changePuzzleDragThreshold * k ||
        std::fabs(data.pressPosition.x - data.position.x) > changePuzzleDragDistance * k;
    // The latest step must be at least as wide as it is high, so a mostly vertical movement does
    // not page even when the total distance is reached.
    if (!far || dx < std::fabs(data.delta.y)) return;
    // Set before the action runs, so the remaining events of this drag are ignored whatever the
    // action does.
    changedPuzzleOnDrag = true;
    // A copy: paging may show another puzzle on this very layout.
    const Definition shown = puzzleResourceDefinition;
    // Direction follows the latest step, not the whole drag: moving left pages forward, moving
    // right pages back.
    if (changePageAction) changePageAction(shown, data.delta.x < 0.0f);
}

void KVTPuzzleDetailElements::CleanupResources() {
    DestroyImageTexture();
}

// Clearing the texture also makes the next PrepareToDisplay render again.
void KVTPuzzleDetailElements::DestroyImageTexture() {
    if (auto* image = puzzleImage.Get(); image && image->GetTexture()) image->SetTexture(nullptr);
}

}  // namespace KVT::UI
