/*
 * Fills one shape's progress badge from the active event's garden and plays the checkmark's
 * entrance. Init stores the shape index, runs SyncState and wires the button; SyncState reads the
 * game data afresh, so it can be run again after any reveal. SyncState alone switches the
 * checkmark's object on or off, while PlayFullyRevealedTween changes its scale and alpha, so the
 * tween needs a SyncState that found the shape complete to be visible. The button and tween
 * callbacks hold a handle to the view and do nothing once it no longer resolves.
 */
#include "events/royalgarden/KVTRoyalGardenBoardPieceProgressView.h"

#include <limits>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "events/framework/KVTEventTexts.h"
#include "events/hub/KVTEventImages.h"
#include "events/royalgarden/KVTRoyalGardenEventsManager.h"
#include "events/royalgarden/KVTRoyalGardenPopupSupport.h"
#include "events/royalgarden/KVTRoyalGardenScreen.h"
#include "ui/controls/buttons/KVTButton.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace KVT::Events::RoyalGarden {

using View = KVTRoyalGardenBoardPieceProgressView;
using Easing = KVT::UI::KVTTweenerBase::TweenEasing;

void View::DescribeFields(Engine::FieldTable<View>& t) {
    t.Field("progressLabel", &View::progressLabel)
        .Field("progressViewButton", &View::progressViewButton)
        .Field("shapeImage", &View::shapeImage)
        .Field("backgroundShapeImages", &View::backgroundShapeImages)
        .Field("pieceProgressCompleteParticleBurst", &View::pieceProgressCompleteParticleBurst)
        .Field("completionCheckmarkRectTransform", &View::completionCheckmarkRectTransform)
        .Field("completionCheckmarkCanvasRenderer", &View::completionCheckmarkCanvasRenderer);
}

void View::Init(std::int32_t shapeIndex) {
    pieceShapeIndex = shapeIndex;
    SyncState();
    // The burst starts switched off, so that switching it on in PlayFullyRevealedTween is a real
    // change of state.
    if (Engine::Object* burst = pieceProgressCompleteParticleBurst.Get()) burst->SetActive(false);
    if (KVT::UI::KVTButton* button = progressViewButton.Get()) {
        // Without this a second Init would leave two listeners, and one press would run the
        // handler twice.
        button->onClick.RemoveAllListeners();
        Engine::Handle<View> self(this);
        button->onClick.AddListener([self] {
            if (View* v = self.Get()) v->OnProgressViewButtonPressed();
        });
    }
}

void View::SyncState() {
    auto* m = PopupSupport::Manager();
    auto e = m ? m->activeEvent() : nullptr;
    const KVTRoyalGardenMiniGameData* g = e ? e->gardenGameData.get() : nullptr;
    // Missing manager, event or garden gives an empty list, so these cases end in the same hidden
    // badge as a shape without pieces.
    const auto pieces = g ? g->GetAllGamePiecesForShapeIndex(pieceShapeIndex)
                          : std::vector<KVTRoyalGardenMiniGameData::PiecePtr>{};
    if (pieces.empty()) {
        GetObject().SetActive(false);
        return;
    }
    // From here on m and g are not null, because a list with pieces can only have come from them.
    GetObject().SetActive(true);
    const auto count = static_cast<std::int32_t>(pieces.size());
    // The main picture stands for one piece, so count - 1 copies are shown: 3 pieces switch on
    // images 0 and 1, and a single piece switches on none.
    for (std::size_t i = 0; i < backgroundShapeImages.size(); ++i)
        if (Engine::UI::Image* image = backgroundShapeImages[i].Get())
            image->GetObject().SetActive(static_cast<std::int32_t>(i) < count - 1);
    if (const auto* definition = m->royalGardenDefinition())
        Events::UI::SetEventImage(shapeImage.Get(),
                                  definition->GetProgressViewSpriteForShapeIndex(pieceShapeIndex));
    std::int32_t revealed = 0;
    for (const auto& piece : pieces)
        if (g->IsPieceFullyRevealed(piece.get())) ++revealed;
    // The count is at least 1 here, so an empty shape cannot pass as complete. With 2 of 3
    // revealed the label reads "2/3"; at 3 of 3 it gives way to the checkmark.
    const bool complete = revealed == count;
    if (Engine::UI::Label* label = progressLabel.Get()) {
        label->SetText(std::to_string(revealed) + "/" + std::to_string(count));
        label->GetObject().SetActive(!complete);
    }
    if (Engine::UI::RectTransform* check = completionCheckmarkRectTransform.Get())
        check->GetObject().SetActive(complete);
}

void View::OnProgressViewButtonPressed() {
    auto* screen = KVTRoyalGardenScreen::instance();
    auto* m = PopupSupport::Manager();
    auto e = m ? m->activeEvent() : nullptr;
    if (!screen || !e) return;
    screen->TryShowTooltipForTouchInput(
        KVTEventTexts::Get(e->unusedWateringCans < 1 ? OUT_OF_CANS_KEY : SEED_PACKET_KEY));
}

void View::PlayFullyRevealedTween() {
    const auto* m = PopupSupport::Manager();
    const KVTRoyalGardenScreenAnimationParameters p =
        m ? m->screenAnimationParams() : KVTRoyalGardenScreenAnimationParameters{};
    constexpr float noLimit = std::numeric_limits<float>::max();
    Engine::Handle<View> self(this);
    // The sequence is a member used again by each call, so its old tweeners go before the two new
    // ones are added.
    revealSequence.ResetTweeners();
    const float from = p.progressViewCheckmarkScaleInAmount;
    auto scale = std::make_shared<KVT::UI::KVTGenericTweener>(
        [self, from](float f, bool) {
            View* v = self.Get();
            Engine::UI::RectTransform* check =
                v ? v->completionCheckmarkRectTransform.Get() : nullptr;
            if (!check) return;
            // With from = 2, f = 0.25 gives 1.75, f = 1 gives the resting scale 1, and an easing
            // that reaches 1.1 gives 0.9 for a moment.
            const float s = from + (1.0f - from) * f;  // unclamped: an overshoot overshoots
            check->GetTransform().SetLocalScale({s, s, s});
        },
        p.progressViewCheckmarkScaleInDuration, 0.0f, p.progressViewCheckmarkScaleInTweenEasing);
    scale->runtimeLimit = noLimit;
    auto fade = std::make_shared<KVT::UI::KVTGenericTweener>(
        [self](float f, bool) {
            View* v = self.Get();
            if (Engine::UI::CanvasGroup* g =
                    v ? v->completionCheckmarkCanvasRenderer.Get() : nullptr)
                g->SetAlpha(f);
        },
        p.progressViewCheckmarkFadeInDuration, 0.0f, Easing::Linear);
    fade->runtimeLimit = noLimit;
    revealSequence.AddTweener(scale);
    revealSequence.AddTweener(fade);
    // Cleared for the same reason as the tweeners: handlers from earlier calls would otherwise
    // pile up on the reused sequence.
    revealSequence.onSequenceStarted.Clear();
    revealSequence.onSequenceStarted.Add([self] {
        View* v = self.Get();
        if (Engine::Object* burst = v ? v->pieceProgressCompleteParticleBurst.Get() : nullptr)
            burst->SetActive(true);
    });
    revealSequence.StartSequence();
}

}  // namespace KVT::Events::RoyalGarden
