// One layout of the jigsaw board screen: its texts, buttons, thumbnails,
// auto-placement switch, and the puzzle box with its poses, its flight to
// the footer corner, its sounds and its badge.
#include <algorithm>
#include <exception>

#include "engine/anim/AnimatorComponent.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "events/hub/KVTEventBadges.h"
#include "events/jigsaw/KVTJigsawDelayedSound.h"
#include "events/jigsaw/KVTJigsawEventsManager.h"
#include "events/jigsaw/KVTJigsawScreenController.h"
#include "foundations/logging/KVTLogger.h"
#include "ui/controls/buttons/KVTLongPress.h"
#include "ui/controls/effects/KVTImageFlasher.h"
#include "ui/controls/toggles/KVTToggle.h"
#include "ui/controls/toggles/KVTToggleGroup.h"
#include "ui/framework/badges/KVTBadge.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/tween/KVTTweenerBase.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace KVT::Events::Jigsaw {

namespace {

// Can yield null, so the callers below test the result before asking for the active event or the
// input lock.
KVTJigsawEventsManager* Manager() {
    return KVTJigsawEventsManager::instance();
}

}  // namespace

// The base class registers its fields first, then each name is bound to a member of this class.
// The handles listed here may still be empty at run time, which is why the methods below test
// Get() before use. State made while the screen runs, such as the box's start position, the flight
// tweener and the attached badge, stays out of the table.
void KVTJigsawScreenElements::DescribeFields(Engine::FieldTable<KVTJigsawScreenElements>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    using E = KVTJigsawScreenElements;
    t.Field("headerText", &E::headerText)
        .Field("textCountdownTimer", &E::textCountdownTimer)
        .Field("playLabel", &E::playLabel)
        .Field("puzzleCompleteLabel", &E::puzzleCompleteLabel)
        .Field("jigsawScreenCanvasGroup", &E::jigsawScreenCanvasGroup)
        .Field("buttonPlay", &E::buttonPlay)
        .Field("buttonHome", &E::buttonHome)
        .Field("badgeButton", &E::badgeButton)
        .Field("settingsButton", &E::settingsButton)
        .Field("ftueButton", &E::ftueButton)
        .Field("puzzleBoxButton", &E::puzzleBoxButton)
        .Field("puzzleToggleGroup", &E::puzzleToggleGroup)
        .Field("puzzleToggleLayoutGroup", &E::puzzleToggleLayoutGroup)
        .Field("autoPlacementToggle", &E::autoPlacementToggle)
        .Field("puzzleAreaRect", &E::puzzleAreaRect)
        .Field("holdingAreaRect", &E::holdingAreaRect)
        .Field("holdingAreaRows", &E::holdingAreaRows)
        .Field("puzzleLayoutGroup", &E::puzzleLayoutGroup)
        .Field("puzzleContainerLayoutElement", &E::puzzleContainerLayoutElement)
        .Field("maxPuzzleAreaSpace", &E::maxPuzzleAreaSpace)
        .Field("newDealButtonFlasher", &E::newDealButtonFlasher)
        .Field("puzzleBoxObject", &E::puzzleBoxObject)
        .Field("puzzleBoxUIPosition", &E::puzzleBoxUIPosition)
        .Field("puzzleBoxAnimator", &E::puzzleBoxAnimator)
        .Field("puzzleBoxAwardedBadgeOptions", &E::puzzleBoxAwardedBadgeOptions);
}

// Works from the outside in: each forced rebuild settles the sizes that the next step reads. The
// controller's ShowPuzzle calls this just before it measures the puzzle and holding areas, so
// stale sizes here would put the board in the wrong place.
void KVTJigsawScreenElements::RebuildLayout() {
    namespace Rebuild = Engine::UI::LayoutRebuilder;
    if (auto* own = Engine::UI::RectTransform::Of(GetObject()))
        Rebuild::ForceRebuildLayoutImmediate(*own);
    if (auto* group = puzzleLayoutGroup.Get()) {
        const Engine::Vector2 size = group->Size();
        // The board is kept square by taking the smaller of the two allowed extents. With a group
        // of 1000 by 600 and maxPuzzleAreaSpace of (0.6, 0.9), the candidates are 600 and 540, so
        // both preferred sides become 540.
        const float side = std::min(size.x * maxPuzzleAreaSpace.x, size.y * maxPuzzleAreaSpace.y);
        if (auto* container = puzzleContainerLayoutElement.Get()) {
            container->SetPreferredWidth(side);
            container->SetPreferredHeight(side);
        }
        // The preferred sizes set above take effect in this pass, so it has to follow them. It
        // also runs when there is no container element to resize.
        Rebuild::ForceRebuildLayoutImmediate(*group);
    }
    if (auto* group = puzzleToggleLayoutGroup.Get())
        if (auto* row = Engine::UI::RectTransform::Of(group->GetObject()))
            Rebuild::ForceRebuildLayoutImmediate(*row);
    // The parent is rebuilt rather than the area itself, because it is the parent's layout that
    // places the area. This comes last, after the square's size is known.
    if (auto* area = puzzleAreaRect.Get())
        if (auto* parent = area->GetObject().Parent())
            if (auto* rect = Engine::UI::RectTransform::Of(*parent))
                Rebuild::ForceRebuildLayoutImmediate(*rect);
}

// Records where the box rests before any sequence moves it. SetPuzzleBoxAnimationToIdleState
// returns the box to this spot, and the flight lands here when the layout has no corner marker.
// The value is local, so it stays right when the parent moves.
void KVTJigsawScreenElements::OnCreated() {
    KVTMultiLayoutElementBase::OnCreated();
    if (auto* box = puzzleBoxObject.Get())
        puzzleBoxStartLocalPosition = box->GetTransform().LocalPosition();
}

// Sounds and flight belong to this object and are stopped before the base class tears down. The
// member is emptied before Remove is called, so anything that call sets off finds no flight here.
void KVTJigsawScreenElements::OnDestroyed() {
    StopPuzzleBoxSounds();
    if (auto t = std::exchange(puzzleBoxToFooterCornerPositionTweener, nullptr))
        t->Remove(false, false);
    KVTMultiLayoutElementBase::OnDestroyed();
}

void KVTJigsawScreenElements::Configure(const std::string& name) {
    if (auto* l = headerText.Get()) l->SetText(name);
}

// Call once per layout: listeners are added to those already on the buttons, not put in their
// place. The actions are handed over as they are, except for the rewards button, which gets a
// wrapper of its own.
void KVTJigsawScreenElements::ConfigureButtons(const ButtonActions& actions) {
    if (auto* b = buttonPlay.Get()) {
        // A private material: the gleam of one layout's button is its own.
        if (auto* g = b->TargetGraphic(); g && g->GetMaterial())
            g->SetMaterial(std::make_shared<Engine::Material>(*g->GetMaterial()));
        b->onClick.AddListener(actions.play);
    }
    if (auto* b = buttonHome.Get()) b->onClick.AddListener(actions.close);
    if (auto* b = settingsButton.Get()) b->onClick.AddListener(actions.settings);
    if (auto* b = ftueButton.Get()) b->onClick.AddListener(actions.info);
    if (auto* b = puzzleBoxButton.Get()) b->onClick.AddListener(actions.puzzleBox);
    // A badge appears at this point only if pieces are already pending and the box sequence is not
    // due. Otherwise the controller tries again after the sequence or after a cloud merge.
    AttemptToAttachPuzzleBoxBadge();
    DisablePuzzleCompleteLabel();
    // The rewards badge goes away on the press itself, before the action opens anything, and does
    // so even when no action was supplied. The lambda keeps its own copy of the action because the
    // actions parameter is only a reference.
    if (auto* b = badgeButton.Get())
        b->onClick.AddListener([this, badges = actions.badges] {
            RemoveRewardsButtonBadge();
            if (badges) badges();
        });
}

void KVTJigsawScreenElements::SetTimeLeftString(const std::string& text) {
    if (auto* l = textCountdownTimer.Get()) l->SetText(text);
}

void KVTJigsawScreenElements::SetPlayButtonText(const std::string& text) {
    if (auto* l = playLabel.Get()) l->SetText(text);
}

// The two flags are independent here: a disabled button would still gleam if asked to. The
// controller's SetPlayButtonEnabled rules that combination out before calling.
void KVTJigsawScreenElements::EnablePlayButton(bool enabled, bool gleaming) {
    if (auto* b = buttonPlay.Get()) b->SetInteractable(enabled);
    GleamPlayButton(gleaming);
}

// The wish is stored even when there is no button or material to show it on. The speed is written
// to the material that ConfigureButtons copied for this layout; before that copy exists, the write
// would reach whatever else shares the material. A speed of 0 turns the gleam off.
void KVTJigsawScreenElements::GleamPlayButton(bool pulse) {
    playButtonGleaming = pulse;
    auto* b = buttonPlay.Get();
    auto* g = b ? b->TargetGraphic() : nullptr;
    if (g && g->GetMaterial()) g->GetMaterial()->SetFloat("_GleamSpeed", pulse ? GLEAM_SPEED : 0);
}

void KVTJigsawScreenElements::SetPlayButtonFlashing(bool flashing) {
    if (auto* f = newDealButtonFlasher.Get())
        f->SetFlashing(flashing, 0.8f, 1.5f, 0.2f, true, KVT::UI::KVTTweenerBase::NO_RUNTIME_LIMIT);
}

void KVTJigsawScreenElements::SetCanvasGroupInteractable(bool on) {
    if (auto* g = jigsawScreenCanvasGroup.Get()) g->SetInteractable(on);
}

// Builds the three puzzle toggles with the first one selected. The handler is assigned after
// Populate, so on the first call the initial selection does not arrive at OnPuzzleChanged as if
// the player had made it.
void KVTJigsawScreenElements::InitializeBadgeThumbnail() {
    auto* group = puzzleToggleGroup.Get();
    if (!group) return;
    group->Populate({"Left", "Center", "Right"}, 0);
    group->onSelectionChanged = [this](int index) { OnPuzzleChanged(index); };
}

std::int32_t KVTJigsawScreenElements::ThumbnailCount() const {
    auto* group = puzzleToggleGroup.Get();
    return group ? group->GetActiveToggleSize() : 0;
}

// Null covers three cases: no toggle group, no toggle at that index, and a toggle that is not a
// thumbnail. Callers have to test for it.
KVTJigsawThumbnailToggle* KVTJigsawScreenElements::GetThumbnail(std::int32_t index) const {
    auto* group = puzzleToggleGroup.Get();
    return group ? dynamic_cast<KVTJigsawThumbnailToggle*>(group->GetToggleAtIndex(index))
                 : nullptr;
}

// Goes through the event's puzzles by index, pairing toggle i with art i. Without an active event
// or a toggle group the row is left as it was.
void KVTJigsawScreenElements::ConfigurePuzzleToggleThumbnails() {
    auto* m = Manager();
    auto a = m ? m->activeEvent() : nullptr;
    auto* group = puzzleToggleGroup.Get();
    if (!a || !group) return;
    const auto& d = a->eventDefinition();
    for (std::int32_t i = 0; i < a->numPuzzles(); ++i) {
        auto* toggle = group->GetToggleAtIndex(i);
        if (!toggle) continue;
        auto* thumbnail = dynamic_cast<KVTJigsawThumbnailToggle*>(toggle);
        std::shared_ptr<KVTJigsawPuzzleAssets> art;
        // The art list may be shorter than the number of puzzles, and the definition may be
        // absent. In both cases art stays null and the toggle is hidden below. With two entries
        // and three puzzles, index 2 is the one hidden.
        if (d && i < static_cast<std::int32_t>(d->jigsawPuzzleAssets().size()))
            art = d->jigsawPuzzleAssets()[static_cast<std::size_t>(i)];
        auto texture = art ? art->puzzleThumbnail() : nullptr;
        // A puzzle without a picture is taken out of the row instead of showing a blank thumbnail.
        // This method does not switch such a toggle on again if the art turns up later.
        if (!thumbnail || !texture) {
            toggle->GetObject().SetActive(false);
            continue;
        }
        // thumbnailUV is in fractions of the texture, while the sprite wants pixels. For a texture
        // of 512 by 256, a UV rectangle of (0.5, 0, 0.5, 0.5) becomes (256, 0, 256, 128).
        const Engine::Rect& uv = art->thumbnailUV;
        const float w = static_cast<float>(texture->Width()),
                    h = static_cast<float>(texture->Height());
        const Engine::Sprite sprite(texture, {uv.x * w, uv.y * h, uv.width * w, uv.height * h});
        // The sprite is a local that ends with this pass of the loop, so the pointer is good only
        // during the call.
        thumbnail->SetPuzzleImage(&sprite);
    }
}

// The request is dropped, not queued, while any input lock is held. A caller that changes the
// puzzle under a lock must not count on the toggle row following it. Without a manager there is no
// lock to respect and the selection goes through.
void KVTJigsawScreenElements::SetPuzzleToggleIndex(std::int32_t index) {
    if (const auto* m = Manager(); m && m->uiInputLock.count() > 0) return;
    if (auto* group = puzzleToggleGroup.Get()) group->SetToggleActive(index);
}

// The list is swapped for an empty one before the loop, so code that runs from Remove can add new
// animations without disturbing the iteration. Finished tweeners are skipped.
void KVTJigsawScreenElements::CancelLayoutGroupToggleAnimations() {
    // The row comes back when its sequence reports; the thumbnail keeps its size.
    for (auto& t : std::exchange(toggleAnimations, {}))
        if (t && !t->tweenCompleted()) t->Remove(true, false);
}

void KVTJigsawScreenElements::UpdatePuzzleToggleProgress(std::int32_t index, bool completed,
                                                         bool inProgress, float progress) {
    auto* m = Manager();
    auto a = m ? m->activeEvent() : nullptr;
    if (!a || !puzzleToggleGroup.Get()) return;
    auto* toggle = puzzleToggleGroup->GetToggleAtIndex(index);
    if (!toggle) return;
    // Tiers count from zero, so an index equal to MAX_TIER is already past the end. With MAX_TIER
    // at 3, indices 0 to 2 show progress and a toggle at 3 is hidden.
    if (index >= a->MAX_TIER()) {
        toggle->GetObject().SetActive(false);
        return;
    }
    if (auto* thumbnail = dynamic_cast<KVTJigsawThumbnailToggle*>(toggle))
        thumbnail->SetProgress(completed, inProgress, progress);
}

// ---------------------------------------------------------------------------
// The auto-placement switch

void KVTJigsawScreenElements::SetAutoPlacementToggleAvailable(bool available) {
    if (auto* t = autoPlacementToggle.Get()) t->GetObject().SetActive(available);
}

void KVTJigsawScreenElements::UpdateAutoPlacementToggleState(bool on) {
    // Set without notification because this mirrors a setting that is already stored. A notifying
    // set would come back through autoPlacementToggleChanged as though the player had flipped the
    // switch.
    if (auto* t = autoPlacementToggle.Get()) t->SetIsOnWithoutNotify(on);
}

// Clearing the old listeners first means repeated calls leave one handler, not several. The
// handler looks up autoPlacementToggleChanged when the switch is flipped, so that callback may be
// assigned or replaced after this call.
void KVTJigsawScreenElements::SetAutoPlacementToggleListener() {
    auto* t = autoPlacementToggle.Get();
    if (!t) return;
    t->onValueChanged.RemoveAllListeners();
    t->onValueChanged.AddListener([this](bool on) {
        if (autoPlacementToggleChanged) autoPlacementToggleChanged(on);
    });
}

// ---------------------------------------------------------------------------
// The puzzle box and its badge

void KVTJigsawScreenElements::SetAwardedPiecesNotifications(std::int32_t count) {
    // Updates a badge that is already there and never creates one; AttemptToAttachPuzzleBoxBadge
    // does that. A count of 3 shows "3", while 0 or less removes the badge.
    auto* badge = puzzleBoxButtonAwardedBadge.Get();
    if (!badge) return;
    if (count < 1) {
        if (auto* box = puzzleBoxObject.Get()) KVT::UI::KVTBadge::Remove(box);
        // The handle must be cleared along with the badge, since AttemptToAttachPuzzleBoxBadge
        // refuses to work while it still holds one.
        puzzleBoxButtonAwardedBadge = nullptr;
        return;
    }
    badge->SetContent(std::to_string(count));
}

// May be called at any time and as often as needed: it does nothing when the box already has a
// badge, when no event is active or when nothing is pending. Later changes to the number go
// through SetAwardedPiecesNotifications.
void KVTJigsawScreenElements::AttemptToAttachPuzzleBoxBadge() {
    auto* box = puzzleBoxObject.Get();
    auto* m = Manager();
    auto a = m ? m->activeEvent() : nullptr;
    if (!box || puzzleBoxButtonAwardedBadge.Get() || !a) return;
    const std::int32_t pending = a->GetTotalPendingAwardedPieces();
    // While the box sequence is still to come, the badge would give away the award and travel with
    // the box. The sequence's completion callback calls this method again.
    if (pending <= 0 || m->ShouldShowPuzzleBoxAnimation()) return;
    // A failed attach costs only the badge. The assignment does not happen when Attach throws, so
    // the handle stays empty and a later call can try again.
    try {
        puzzleBoxButtonAwardedBadge = KVT::UI::KVTBadge::Attach(box, false);
    } catch (const std::exception& e) {
        Common::KVTLogger::LogError(std::string("Jigsaw puzzle box badge: ") + e.what());
        return;
    }
    auto* badge = puzzleBoxButtonAwardedBadge.Get();
    if (!badge) return;
    if (auto* options = puzzleBoxAwardedBadgeOptions.Get())
        badge->ApplyOptions(options->badgeOptions());
    badge->SetContent(std::to_string(pending));
}

void KVTJigsawScreenElements::BadgeRewardsButton() {
    if (auto* b = badgeButton.Get())
        Events::UI::AttachEventBadge(b->GetObject(), "Jigsaw rewards badge");
}

void KVTJigsawScreenElements::RemoveRewardsButtonBadge() {
    if (auto* b = badgeButton.Get()) KVT::UI::KVTBadge::Remove(&b->GetObject());
}

void KVTJigsawScreenElements::SetPuzzleBoxActive(bool active) {
    if (auto* box = puzzleBoxObject.Get()) box->SetActive(active);
}

// Puts the box back to rest from whatever state a sequence left it in. The pose is played before
// the animator is disabled, and position and scale are then set by hand. Those two are reset even
// if the animator is absent or not yet initialized. Visibility is not touched, so a hidden box
// stays hidden.
void KVTJigsawScreenElements::SetPuzzleBoxAnimationToIdleState() {
    auto* box = puzzleBoxObject.Get();
    if (auto* animator = puzzleBoxAnimator.Get(); animator && animator->IsInitialized()) {
        animator->GetAnimator().Play(PUZZLE_BOX_ANIMATION_LAYER_NAME,
                                     PUZZLE_BOX_ANIMATION_IDLE_FRAME_TIME);
        // Speed 0: the pose holds where it was put.
        animator->SetEnabled(false);
    }
    if (!box) return;
    box->GetTransform().SetLocalPosition(puzzleBoxStartLocalPosition);
    box->GetTransform().SetLocalScale({1, 1, 1});
}

// Prepares the start of the sequence without starting the flight. The box is switched on first, as
// HidePuzzleBox may have turned it off, and the animator is enabled again because the idle pose
// disables it.
void KVTJigsawScreenElements::SetPuzzleBoxAnimationToEventFirstAwardPieceState() {
    auto* box = puzzleBoxObject.Get();
    if (!box) return;
    box->SetActive(true);
    if (auto* animator = puzzleBoxAnimator.Get()) {
        animator->SetEnabled(true);
        if (animator->IsInitialized())
            animator->GetAnimator().Play(PUZZLE_BOX_ANIMATION_LAYER_NAME, 0);
    }
    // The middle of the screen: the layout fills it.
    box->GetTransform().SetPosition(GetObject().GetTransform().Position());
}

// Poses the box at the centre, then builds a linear flight to the footer corner that begins part
// way through the box animation. onComplete passes to the tweener, or runs at once when the layout
// has no box, so the controller's flow goes on either way.
void KVTJigsawScreenElements::AnimatePuzzleBoxRewardSequence(std::function<void()> onComplete) {
    SetPuzzleBoxAnimationToEventFirstAwardPieceState();
    auto* box = puzzleBoxObject.Get();
    if (!box) {
        if (onComplete) onComplete();
        return;
    }
    // Frame numbers are turned into seconds here. At 30 frames per second, a flight from frame 60
    // to frame 90 would give a delay of 2 seconds and a duration of 1.
    const float fps = BOX_ANIMATION_FRAMES_PER_SECOND;
    const float delay = PUZZLE_BOX_ANIMATION_FLYING_START_FRAME_TIME / fps;
    const float duration = (PUZZLE_BOX_ANIMATION_FLYING_STOP_FRAME_TIME -
                            PUZZLE_BOX_ANIMATION_FLYING_START_FRAME_TIME) /
                           fps;
    // Both ends of the flight are local positions, so the marker must sit in the same parent space
    // as the box.
    const Engine::Vector3 corner = puzzleBoxUIPosition.Get()
                                       ? puzzleBoxUIPosition->GetTransform().LocalPosition()
                                       : puzzleBoxStartLocalPosition;
    CancelPuzzleBoxToFooterCornerPositionTweener();
    puzzleBoxToFooterCornerPositionTweener = std::make_shared<KVT::UI::KVTPositionTweener>(
        box->GetTransform().LocalPosition(), corner, box, false, duration, delay,
        KVT::UI::KVTTweenerBase::TweenEasing::Linear, std::move(onComplete));
    // The tweener has only been built so far; this call is what starts it.
    PlayPuzzleBoxRewardSequenceSounds(delay, duration);
}

// Lines the three sounds up with the flight: one now, one at take-off and one on landing. With a
// delay of 2 and a duration of 1 they come at 0, 2 and 3 seconds.
void KVTJigsawScreenElements::PlayPuzzleBoxRewardSequenceSounds(float delay, float duration) {
    StopPuzzleBoxSounds();
    puzzleBoxSounds.push_back(PlaySoundNow("puzzleBoxAppears"));
    puzzleBoxSounds.push_back(PlaySoundAfter("puzzleBoxMovesDownToBottomRight", delay));
    puzzleBoxSounds.push_back(PlaySoundAfter("puzzleBoxLands", delay + duration));
    // Started right after the sounds are scheduled, so that the tweener's own delay and the sound
    // delays count from the same moment.
    if (puzzleBoxToFooterCornerPositionTweener) puzzleBoxToFooterCornerPositionTweener->Start();
}

// The member is emptied before EndTween runs, so code set off by the ending finds no flight left
// to cancel. Calling this with no flight under way just stops the sounds.
void KVTJigsawScreenElements::CancelPuzzleBoxToFooterCornerPositionTweener() {
    if (auto t = std::exchange(puzzleBoxToFooterCornerPositionTweener, nullptr))
        t->EndTween(true, true);
    StopPuzzleBoxSounds();
}

void KVTJigsawScreenElements::StopPuzzleBoxSounds() {
    StopSounds(puzzleBoxSounds);
}

// The box sounds are cut off at once, whereas the confetti sound is faded. If it is not playing,
// no fade is created.
void KVTJigsawScreenElements::HandleViewWillBeDismissed() {
    StopPuzzleBoxSounds();
    // The earned puzzle's confetti sound dies away over two seconds.
    auto request = confettiFlutterAudioRequest;
    if (!request || !request->IsPlaying()) return;
    // Volume is the complement of the tween's progress: at 0.25 it is 0.75, and at the end the
    // request is stopped. Both lambdas hold their own copy of the request, so the fade stays with
    // this sound even if the member changes. The tweener is kept in a member because it has to
    // outlive this call.
    confettiFadeOut = std::make_shared<KVT::UI::KVTGenericTweener>(
        [request](float f, bool) { request->SetVolume(1 - f); }, CONFETTI_FADE_OUT_DURATION, 0.0f,
        KVT::UI::KVTTweenerBase::TweenEasing::Linear, [request] { request->StopRequest(false); });
    confettiFadeOut->Start();
}

}  // namespace KVT::Events::Jigsaw
