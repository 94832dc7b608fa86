#pragma once
// The jigsaw board screen's logic: the event name, the time left (rewritten
// only when its whole second changes), the play text, the box count, the
// thumbnails' progress, a tap on a waiting piece (which brings the next group
// out of the box once the holding area is empty), a finished puzzle waiting
// to be collected (the play, home and rewards buttons collect it first),
// the collection with its one completion step, and the analytics of closing.
//
// UI input off is a counted lock: each flow that turns input off holds one
// and releases it at its end, so input returns only when none holds one;
// dismissal releases them all.
//
// The puzzle box: on the first visit with pieces it appears in the middle of
// the screen, flies to its footer corner and only then lets the pieces out;
// otherwise it rests there in its idle pose, bouncing as pieces leave it.
// Its badge counts the pieces still inside.
//
// Data fields: "layoutPrefabs", "puzzleCompletedEffect" (a particle template
// path), "jigsawPointer" (a template path) (controller); those of the layout element
// base, "headerText", "textCountdownTimer", "playLabel" (Label ids),
// "puzzleCompleteLabel", "puzzleBoxObject", "puzzleBoxUIPosition" (object
// ids), "jigsawScreenCanvasGroup" (CanvasGroup id), "buttonPlay",
// "buttonHome", "badgeButton", "settingsButton", "ftueButton",
// "puzzleBoxButton" (Button ids), "puzzleToggleGroup" (KVTToggleGroup id,
// whose three toggles are KVTJigsawThumbnailToggles), "puzzleToggleLayoutGroup"
// (RectTransform id), "autoPlacementToggle" (Toggle id), "newDealButtonFlasher"
// (KVTImageFlasher id), "puzzleBoxAnimator" (AnimatorComponent id),
// "puzzleBoxAwardedBadgeOptions" (KVTBadgeOptions id), "puzzleAreaRect",
// "holdingAreaRect" (RectTransform ids), "holdingAreaRows" (elements).
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "events/hub/KVTIEventsHubEventView.h"
#include "events/jigsaw/KVTEventHubPuzzleWidget.h"
#include "events/jigsaw/KVTJigsawDelayedSound.h"
#include "events/jigsaw/KVTJigsawThumbnailToggle.h"
#include "foundations/events/KVTEvent.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace Engine::UI {
class Button;
class HorizontalLayoutGroup;
class CanvasGroup;
class Label;
class LayoutElement;
class RectTransform;
class Toggle;
}  // namespace Engine::UI
namespace Engine::Anim {
class AnimatorComponent;
}
namespace KVT::UI {
class KVTBadge;
class KVTBadgeOptions;
class KVTLongPressTMPButton;
class KVTToggle;
class KVTPositionTweener;
class KVTToggleGroup;
}  // namespace KVT::UI
namespace KVT::Effects {
class KVTImageFlasher;
}

namespace KVT::Events::Jigsaw {

class KVTJigsawEventInstance;
class KVTJigsawEventProgressView;
class KVTJigsawEventsManager;

// The thumbnail row's selection (the puzzle index) and the auto-placement
// switch's new value.
using PuzzleToggleChanged = std::function<void(std::int32_t index)>;
using OnAutoPlacementToggleChanged = std::function<void(bool on)>;

class KVTJigsawScreenElements : public KVT::UI::KVTMultiLayoutElementBase {
public:
    struct ButtonActions {
        std::function<void()> play, close, settings, badges, info, puzzleBox;
    };

    static constexpr const char* PUZZLE_BOX_ANIMATION_LAYER_NAME = "PuzzleBoxAnimation";
    static constexpr float PUZZLE_BOX_ANIMATION_FLYING_START_FRAME_TIME = 160;
    static constexpr float PUZZLE_BOX_ANIMATION_FLYING_STOP_FRAME_TIME = 188;
    static constexpr float PUZZLE_BOX_ANIMATION_IDLE_FRAME_TIME = 226;
    static constexpr float BOX_ANIMATION_FRAMES_PER_SECOND = 60;
    static constexpr float GLEAM_SPEED = 0.319f;
    static constexpr float CONFETTI_FADE_OUT_DURATION = 2.0f;

    static void DescribeFields(Engine::FieldTable<KVTJigsawScreenElements>& t);

    void Configure(const std::string& name);
    void ConfigureButtons(const ButtonActions& actions);
    void SetTimeLeftString(const std::string& text);
    void SetPlayButtonText(const std::string& text);
    void EnablePlayButton(bool enabled, bool gleaming);
    void GleamPlayButton(bool pulse);
    void SetPlayButtonFlashing(bool flashing);
    // The complete caption: shown (springing in when animated) or hidden.
    void EnablePuzzleCompleteLabel(bool animate);
    void DisablePuzzleCompleteLabel();
    // The earned-puzzle animation of this layout: the finished picture
    // appears over a dimmer, flies onto the rewards button and fades; the
    // next thumbnail slides in. The callback runs when it has ended, or at
    // once without a widget template.
    void ShowPuzzleEarnedAnimation(const KVTJigsawEventInstance& event, Engine::Object& parent,
                                   std::function<void()> onComplete);
    void CancelPuzzleEarnedAnimation();
    void UpdatePuzzleEarnedAnimationVisibility();
    void SetCanvasGroupInteractable(bool on);
    void UpdatePuzzleToggleProgress(std::int32_t index, bool completed, bool inProgress,
                                    float progress);
    // The thumbnail row: its three toggles, one a puzzle, with the selection
    // reported through the puzzle-changed callback.
    void InitializeBadgeThumbnail();
    // Each puzzle's toggle shows the puzzle's thumbnail; toggles of no
    // puzzle hide.
    void ConfigurePuzzleToggleThumbnails();
    // The toggle of a puzzle, or none (logged by the group for a toggle it
    // does not have).
    KVTJigsawThumbnailToggle* GetThumbnail(std::int32_t index) const;
    std::int32_t ThumbnailCount() const;
    // Selects the thumbnail, only while no flow holds UI input.
    void SetPuzzleToggleIndex(std::int32_t index);
    void OnPuzzleChanged(std::int32_t index) {
        if (puzzleChanged) puzzleChanged(index);
    }
    void SetPuzzleChangedCB(PuzzleToggleChanged callback) { puzzleChanged = std::move(callback); }
    // Ends the row's slide and the thumbnails' growth at once.
    void CancelLayoutGroupToggleAnimations();

    // The auto-placement switch.
    void SetAutoPlacementToggleAvailable(bool available);
    void UpdateAutoPlacementToggleState(bool on);
    void SetAutoPlacementToggleListener();
    void SetAutoPlacementChangedCB(OnAutoPlacementToggleChanged callback) {
        autoPlacementToggleChanged = std::move(callback);
    }

    // The puzzle box and its badge.
    void SetAwardedPiecesNotifications(std::int32_t count);
    void AttemptToAttachPuzzleBoxBadge();
    void BadgeRewardsButton();
    void RemoveRewardsButtonBadge();
    void SetPuzzleBoxActive(bool active);
    void EnablePuzzleBoxObject(bool active) { SetPuzzleBoxActive(active); }
    Engine::Object* GetPuzzleBoxObjectTransform() const { return puzzleBoxObject.Get(); }
    void SetPuzzleBoxAnimationToIdleState();
    void SetPuzzleBoxAnimationToEventFirstAwardPieceState();
    void CancelPuzzleBoxAnimation() { SetPuzzleBoxAnimationToIdleState(); }
    // The first-award pose, then the flight to the footer corner; the
    // callback runs when the box has landed there.
    void AnimatePuzzleBoxRewardSequence(std::function<void()> onComplete);
    void PlayPuzzleBoxRewardSequenceSounds(float delay, float duration);
    void CancelPuzzleBoxToFooterCornerPositionTweener();
    void HandleViewWillBeDismissed();
    // Lays the layout out now with the board's container square: the
    // largest side the layout group's share allows.
    void RebuildLayout();

    Engine::Handle<Engine::UI::Label> headerText, textCountdownTimer, playLabel;
    Engine::Handle<Engine::UI::Label> puzzleCompleteLabel;
    Engine::Handle<Engine::UI::CanvasGroup> jigsawScreenCanvasGroup;
    Engine::Handle<KVT::UI::KVTLongPressTMPButton> buttonPlay;
    Engine::Handle<Engine::UI::Button> buttonHome, badgeButton;
    Engine::Handle<Engine::UI::Button> settingsButton, ftueButton, puzzleBoxButton;
    Engine::Handle<KVT::UI::KVTToggleGroup> puzzleToggleGroup;
    PuzzleToggleChanged puzzleChanged;
    Engine::Handle<KVT::UI::KVTToggle> autoPlacementToggle;
    // Where the board and the holding area are drawn, and the holding rows.
    Engine::Handle<Engine::UI::RectTransform> puzzleAreaRect, holdingAreaRect;
    std::int32_t holdingAreaRows = 2;
    // The area whose size limits the board's square container, and the
    // share of its width and height the board may take.
    Engine::Handle<Engine::UI::RectTransform> puzzleLayoutGroup;
    Engine::Handle<Engine::UI::LayoutElement> puzzleContainerLayoutElement;
    Engine::Vector2 maxPuzzleAreaSpace{1, 1};
    OnAutoPlacementToggleChanged autoPlacementToggleChanged;
    Engine::Handle<KVT::Effects::KVTImageFlasher> newDealButtonFlasher;
    Engine::Handle<Engine::Object> puzzleBoxObject, puzzleBoxUIPosition;
    Engine::Handle<Engine::Anim::AnimatorComponent> puzzleBoxAnimator;
    Engine::Handle<KVT::UI::KVTBadgeOptions> puzzleBoxAwardedBadgeOptions;
    // Run time.
    Engine::Handle<KVT::UI::KVTBadge> puzzleBoxButtonAwardedBadge;
    Engine::Vector3 puzzleBoxStartLocalPosition;
    std::shared_ptr<KVT::UI::KVTPositionTweener> puzzleBoxToFooterCornerPositionTweener;
    // The box sequence's sounds not yet played, each a timed step.
    std::vector<KVTJigsawSound> puzzleBoxSounds;
    bool playButtonGleaming = false;
    // The thumbnail row, and the template of the earned-puzzle widget.
    Engine::Handle<Engine::UI::HorizontalLayoutGroup> puzzleToggleLayoutGroup;
    std::string jigsawEventPuzzleWidget = "jigsaw/KVTJigsawEventPuzzleWidget";
    // Run time: the running screen animations and the widget in flight.
    std::vector<std::shared_ptr<KVT::UI::KVTTweenSequenceController>> jigsawEventPageSequences;
    // The earned puzzle's confetti sound while it may still play, and its
    // fade at dismissal.
    std::shared_ptr<KVT::UI::KVTISequenceAudioRequest> confettiFlutterAudioRequest;
    KVT::UI::KVTTweenerPtr confettiFadeOut;
    // The row's slide and the new thumbnail's growth while they run.
    std::vector<KVT::UI::KVTTweenerPtr> toggleAnimations;
    Engine::Handle<KVTEventHubPuzzleWidget> earnedPuzzleWidget;
    Engine::Handle<Engine::Object> puzzleContainerImageTransform;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void StopPuzzleBoxSounds();
};

// A full-screen view of an event kind for the events hub.
class KVTJigsawScreenController : public KVT::UI::KVTMultiLayoutUI<KVTJigsawScreenElements>,
                                  public virtual KVT::UI::KVTIPresentableUIView,
                                  public KVTIEventsHubEventView,
                                  public KVT::UI::KVTIFullScreenCover {
public:
    static constexpr float COMPLETED_PUZZLE_DELAY = 1.0f;
    static constexpr float FIRST_VIEW_DELAY = 0.1f;
    static constexpr float POINTER_DISMISSED_DELAY = 0.15f;
    static constexpr float AUTO_PLACED_PROGRESS_DELAY = 0.15f;
    static constexpr float FLYING_PUZZLE_DURATION_TO_HOLDING = 0.4f;
    static constexpr float FLYING_PUZZLE_TO_BOARD_DURATION = 0.3f;
    static constexpr float ROTATION_ANGLE_TO_HOLDING = -180.0f;
    static constexpr float SCALE_DOWN_DURATION_MULTIPLIER_TO_HOLDING = 0.7f;
    static constexpr float SCALE_DOWN_MULTIPLIER_TO_HOLDING = 1.5f;
    static constexpr float SCALE_UP_INITIAL_DIVISOR_TO_HOLDING = 2.0f;
    static constexpr float SCALE_UP_DURATION_MULTIPLIER_TO_HOLDING = 0.3f;
    static constexpr float SCALE_UP_MULTIPLIER_GIFT_BOX = 1.3f;
    static constexpr float SCALE_DURATION_GIFT_BOX = 0.1f;
    static constexpr float FLYING_PUZZLE_TO_HOLDING_DELAY = 0.25f;

    static void DescribeFields(Engine::FieldTable<KVTJigsawScreenController>& t);

    void Configure(const std::string& eventName, const std::string& playButtonText,
                   std::function<void()> dismissCallback);
    void UpdateTimeLeftLabel(std::int32_t secondsLeft, const std::string& text);
    void RefreshAwardedPiecesNotifications();
    void SetAwardedPiecesNotifications(std::int32_t count);
    void SetPlayButtonText(const std::string& text);
    void SetPlayButtonEnabled(bool enabled, bool gleam);
    void HidePuzzleBox();
    void UpdatePuzzleToggleProgress();
    void OnPuzzleChanged(std::int32_t index);
    // A waiting piece was placed by a touch (the progress view's callback).
    void OnPieceTapped(std::int32_t puzzle, std::int32_t piece);
    void OnPuzzleCompleted();
    bool AttemptToCompleteCurrentPuzzle();
    // Runs every layout's earned-puzzle animation; the screen-wide step
    // (the next puzzle, or the way back to the hub) runs once at the end.
    void ShowPuzzleEarnedAnimation(std::function<void()> onComplete);
    void CleanUpPuzzleCompleteEffects();
    void OnPlayButtonClicked();
    void HomeButtonPressed();
    void OnBadgeButtonPressed();
    void ShowSettings();
    void OnInfoButtonPressed() { ShowPuzzleEventFTUE(false, {}); }
    void OnPuzzleBoxPressed();

    // The first view of the board: the first-time overlay on the very first
    // visit, then the box sequence or the pieces' way out of the box.
    void HandleEventPuzzleViewed();
    void HandleEventPuzzleViewedFlow(float delay);
    void PlayPuzzleBoxAnimation(std::function<void()> onComplete);
    void ShowPuzzleEventFTUE(bool firstViewing, std::function<void()> onDismissed);
    // Brings pieces out of the box: to the board with auto placement, else
    // to the holding area.
    void HandleTransferOfPiecesFromPuzzleBox(bool animated, std::function<void()> onComplete);
    void TransferPiecesToHoldingArea(bool animated, std::function<void()> onComplete);
    void OnAutoPlacementToggleValueChanged(bool on);
    void HandleAutoPlacementToggleOnAnimationsIfAny();

    // Piece flights. One piece from the box to its holding slot, added to
    // the progress view's holding-area sequence, which the manager starts
    // once every piece of the transfer has been handed out.
    void AnimateJigsawPiecesFromFooterBoxToHolding(std::int32_t piece, std::int32_t slot,
                                                   std::int32_t pendingAtStart,
                                                   std::function<void()> onLanded);
    void AutoAnimatePiecesFromAwardedBoxToBoard(bool animated, std::function<void()> onComplete);
    void AnimateJigsawPiecesFromFooterBoxToBoard(std::int32_t puzzle, std::int32_t piece,
                                                 std::int32_t position, std::int32_t pendingTotal,
                                                 bool last, std::function<void()> onArrived);
    void AnimateFromHoldingToBoard(std::int32_t piece, std::function<void()> onLanded);
    void AnimateBouncePuzzleBoxUI(float delay, std::int32_t count,
                                  std::function<void()> onComplete);
    void PlayPuzzlePieceToBoardSounds(float delay);
    void PlayJigsawPiecesFromFooterBoxToHoldingSounds(float delay);
    // The first-piece pointer over the first holding slot.
    bool AttemptToShowPiecePointer();
    void DismissPiecePointer();
    void ResetPuzzleView();
    void ShowPuzzle();
    void OnPiecesSyncedMergedFromCloud();
    void HideTemporarily();
    void ShowTemporarily();
    void ShowImmediately();
    void HideImmediately();
    void CleanUpAnimations();
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) override;

    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void ViewWillBeShown() override;
    void ViewWasShown() override;
    void ViewWillBeDismissed() override;
    void ViewWasDismissed() override;
    // "ClosedJigsawBoard" with the pieces auto-placed while the board showed,
    // added to the given parameters.
    void LogCloseBoardEvent(std::map<std::string, std::string, std::less<>> params = {});
    bool HandleBackButtonPressed() override { return false; }
    const KVT::UI::KVTPresentationParams* GetPresentationParams() override;
    Engine::Object* GetPresentationTarget() override;
    bool IsCovering() override { return true; }

    // UI input off while a flow of the screen holds the manager's lock under
    // its name (KVTCountedInputLock); on again when no flow does.
    static constexpr const char* FIRST_VIEW_INPUT_FLOW = "first view";
    static constexpr const char* SWITCH_INPUT_FLOW = "auto placement switch";
    static constexpr const char* AUTO_PLACEMENT_INPUT_FLOW = "auto placement";
    static constexpr const char* LAST_PIECE_INPUT_FLOW = "last piece";
    static constexpr const char* EARNED_PUZZLE_INPUT_FLOW = "earned puzzle";
    void DisableUIInput(std::string_view flow);
    void EnableUIInput(std::string_view flow);
    // Flows holding input off.
    std::int32_t inputLocks() const;

    bool hasBeenConfigured = false;
    // The manager and its progress view, taken when the screen will be
    // shown (the manager clears its own when it goes first).
    KVTJigsawEventsManager* jigsawEventsManager = nullptr;
    Engine::Handle<KVTJigsawEventProgressView> jigsawProgressView;
    std::function<void()> viewDismissCallback;
    // Fired when the board counts as viewed.
    Common::KVTEvent<> onPuzzleEventPuzzleBoardViewed;
    std::int32_t prevTimeLeftSeconds = -1;
    bool puzzlePieceTapped = false;
    std::int32_t puzzlePiecesAutoPlacedCounter = 0;
    bool isShowing = false;
    std::int32_t currentPuzzleIndexShowing = 0;
    std::int32_t awardedPiecesCount = 0;
    std::int32_t completionSteps = 0;
    bool isPuzzleHidden = false;
    bool isTransitioning = false;
    bool isAutoAnimatingPiecesToBoardArea = false;
    bool viewedOnNextSizeChange = false;
    std::int32_t soundPieceCounter = 0;
    // Data: the sound hooks of a tapped piece leaving and landing, in turn.
    std::vector<std::string> jigsawPieceTapped{"jigsawPieceTapped"};
    std::vector<std::string> jigsawPieceTappedLands{"jigsawPieceTappedLands"};
    // Data: the recordings of a piece leaving the box and landing in the
    // holding area, each played in a shuffled turn.
    std::vector<std::string> pieceEjectedFromPuzzleBox{"pieceEjectedFromPuzzleBox"};
    std::vector<std::string> pieceEjectedFromPuzzleBoxLands{"pieceEjectedFromPuzzleBoxLands"};
    // Data: template paths of the first-piece pointer and the effect of a
    // completed puzzle.
    std::string jigsawPointer = "jigsaw/KVTJigsawPointer";
    std::string puzzleCompletedEffect = "jigsaw/KVTJigsawPuzzleCompletedEffect";
    Engine::Handle<Engine::Object> piecePointer, puzzleCompletedEffectInstance;
    // The sounds of pieces flying to the holding area not yet played.
    std::vector<KVTJigsawSound> piecesFlyingToHoldingAreaSounds;
    // The layout in force, for re-laying out after a temporary hide.
    KVT::UI::KVTLayout currentLayout;

protected:
    void OnEnabled() override;

private:
    // The manager and its progress view taken at showing, else the scene's.
    KVTJigsawEventsManager* EventsManager() const;
    KVTJigsawEventProgressView* ProgressView() const;
    void After(float seconds, std::function<void()> action) {
        countdowns.push_back({seconds, std::move(action)});
    }
    // The earned-puzzle completion step: screen-wide work, run once.
    void FinishCollection(bool eventCompleted);
    void CreatePuzzleCompletedEffectIfMissing();
    // Shows a piece leaving the puzzle box and answers where it starts, in
    // its parent's space.
    Engine::Vector3 TakePieceOutOfBox(Engine::Object& piece, bool interactable);
    // Every layout's screen interactable or not, with the play button's
    // flashing following.
    void SetScreenInteractable(bool on);
    // A batch of auto-placed pieces is down (or cut short).
    void EndAutoPlacementBatch();

    struct Countdown {
        float left;
        std::function<void()> action;
    };
    std::vector<Countdown> countdowns;
    // Auto-placement batches still flying: input comes back with the last.
    std::int32_t autoPlacementBatches_ = 0;
};

}  // namespace KVT::Events::Jigsaw
