#pragma once
// One layout of the leagues hub: header, leaderboard and next-game panel
// (made from the screen table's panel template for this layout), the close
// and help buttons, and the end-of-game animation that runs on the shown
// layout: the tally badge lands on the user's row, the points count point by
// point, the points badge pops in, the row slides to its new rank past the
// rivals, the markers fade, the promotion or the queued hub steps run, and
// the panel slides in. A user's row that has just been promoted skips the
// slide but goes on to the fade, so the animation always reaches the panel.
//
// Index: fields and layout (Init, Refresh, DoUpdate, close and help) in
// TBXLeaguesHubElements.cpp; the animation in TBXLeaguesHubAnimation.cpp.
//
// Data fields: those of the layout element base, "buttonClose", "buttonHelp"
// (Button ids), "playerTier", "activeLeaguesSeasonPlayerTier"
// (TBXLeaguesHubPlayerTierView ids), "nextGameFooterContainer",
// "widgetPlacements" (Object ids), "leaderboard" (list id), "pinnedPromotionZone"
// (row id, optional),
// "nextGameAnimationComponent" (ClipAnimationComponent id),
// "nextGameInAnimation", "nextGameOutHoldAnimation", "rulesetAnimation" (clips),
// "minimumPointsNumberLabelTravelDuration", "intendedTotalPointsNumberLabelTravelDuration".
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace Engine::UI {
class RectTransform;
}

namespace TBX::Leagues {

class TBXLeaguesHubLeaderboardLineItemView;
class TBXLeaguesHubLeaderboardListView;
class TBXLeaguesHubNextGameView;
class TBXLeaguesHubPlayerTierView;

class TBXLeaguesHubElements : public KVT::UI::KVTMultiLayoutElementBase {
public:
    using ClipPtr = std::shared_ptr<const Engine::Anim::AnimationClip>;
    static constexpr float POINTS_NUMBER_LABEL_Y_TRAVEL_DISTANCE = 20.0f;
    static constexpr float POINTS_NUMBER_LABEL_Y_TRAVEL_DURATION = 0.1f;
    static constexpr float NEXT_GAME_OPEN_DELAY_ANIM = 0.8f;
    static constexpr float POINTS_DISAPPEAR_DELAY_ANIM = 1.2f;
    static constexpr float POINTS_DISAPPEAR_DURATION = 0.3f;
    static constexpr float OUTRANK_PARTICIPANT_ANIM_DURATION = 0.4f;
    static constexpr float PROMOTED_FLOW_DELAY = 0.75f;

    static void DescribeFields(Engine::FieldTable<TBXLeaguesHubElements>& t);
    ~TBXLeaguesHubElements() override;

    // --- Layout (TBXLeaguesHubElements.cpp) ------------------------------------------
    void Init();
    void Refresh(bool shouldScrollToPlayer, bool needsToPlayRankAnimation);
    void DoUpdate(float deltaTime);
    void HandleCloseButtonClicked(bool userPressedCloseButton);
    void HandleHelpButtonClicked();
    bool IsSeasonsHeaderEnabled() const;
    TBXLeaguesHubPlayerTierView* GetActiveHeader() const;
    void ScrollToPlayer();
    void SetAllButtonsInteractable(bool interactable);
    void SetLeaderboardListviewPlayerName(const std::string& nickname);
    void OnViewWillBeShown();
    void OnViewWillBeDismissed();
    void OnViewDismissed();
    void ForceUpdateLeaguesHub(std::int32_t points);
    TBXLeaguesHubNextGameView* GetLeaguesHubNextGameView() const;
    TBXLeaguesHubPlayerTierView* GetActiveLeaguesSeasonPlayerTierView() const;
    // Where an awarded season badge lands: the seasons header's tier badge;
    // none while the seasons header is off or missing.
    Engine::UI::RectTransform* GetSeasonBadgeTransform() const;
    // The panel's ruleset editor slides open (forwards) or shut by
    // `rulesetAnimation` on the panel's clip player (a running slide ends at
    // its end first; at once when skipToEnd); without a clip or player
    // onComplete runs at once.
    void PlayRulesetAnimation(bool forwards, bool skipToEnd, std::function<void()> onComplete);

    // --- The end-of-game animation (TBXLeaguesHubAnimation.cpp) -----------------------
    void HandleEndGameLeaguesHubAnimation();
    float CalculatePointsTravelYDurationFromPoints(std::int32_t previousPoints,
                                                   std::int32_t currentPoints) const;
    static float CalculatePointsTravelYDelayFromDuration(float duration) { return 2.0f * duration; }
    void AnimateNextGameIn();
    void CancelAllLeaderboardHubAnimations();
    void CancelAllSequences();
    void CancelAllTweeners();
    bool HasPlayerPromoted() const;
    static void PlayPlayerPointsReceivedSound(std::int32_t previousPoints,
                                              std::int32_t currentPoints, int jump);
    static void PlayPlayerPassBotsSound(int botsPassed, bool playerMovingUp);
    // The moment the tally badge has arrived: B + max(Tt, Ts).
    float TallyBadgeArrivalTime() const;
    // The points badge's pop-in: A + max(Es, Ed).
    float PointsBadgeDelay() const;
    // The badge clip's completion: the rank slide, then the fade.
    void AnimateParticipantsNewRankPositions();
    // A step of the points count: when the shown points pass a rival's, the
    // user's row slides to the place they take and the rivals it passes
    // slide the other way, so the rows always stand in the order of the
    // points they show.
    void FollowShownPoints(std::int32_t points);
    // The animation's steps as entry points of their own (the animation
    // itself runs them through its tweeners): the points count and the
    // points badge started, the badge clip's end (the rank slide), the rank
    // slide's end (the scroll to the user and the fade), the scroll.
    void PlayPlayersPointsNumberLabelAnimation();
    void PlayPointsBadgeImageAnimation();
    void OnPointsBadgeImageAnimationComplete();
    void OnAnimateParticipantsNewRankPositionCompleted();
    void AnimateScrollToPlayer();
    // Each ends one tweener as the cancels above do: the two sequences with
    // their completion steps, the badge and the next-game clip at their end
    // values without them, the fade and the scroll above the panel without
    // end values but with their completion steps.
    void CancelPointsNumberedLabelTweenerSequence();
    void CancelPlayerRankPositionTweenerSequence();
    void CancelPointsBadgeAnimationTweener();
    void CancelNextGameAnimationTweener();
    void CancelPointsDisappearGenericTweener();
    void CancelScrollAboveFooterGenericTweener();

    Engine::Handle<Engine::UI::Button> buttonClose;
    std::function<void(bool)> onButtonCloseClicked;
    Engine::Handle<Engine::UI::Button> buttonHelp;
    Engine::Handle<TBXLeaguesHubPlayerTierView> playerTier;
    Engine::Handle<TBXLeaguesHubPlayerTierView> activeLeaguesSeasonPlayerTier;
    Engine::Handle<Engine::Object> nextGameFooterContainer;
    Engine::Handle<Engine::Object> widgetPlacements;
    Engine::Handle<TBXLeaguesHubNextGameView> nextGame;
    std::function<void()> onSpecialOpponentOptOutClicked;
    Engine::Handle<TBXLeaguesHubLeaderboardListView> leaderboard;
    // A row pinned over the list marking the champions promotion zone; optional.
    Engine::Handle<TBXLeaguesHubLeaderboardLineItemView> pinnedPromotionZone;
    Engine::Handle<Engine::Anim::ClipAnimationComponent> nextGameAnimationComponent;
    ClipPtr nextGameInAnimation;
    ClipPtr nextGameOutHoldAnimation;
    ClipPtr rulesetAnimation;
    KVT::UI::KVTTweenerPtr rulesetAnimationTweener;
    float minimumPointsNumberLabelTravelDuration = 0.1f;
    float intendedTotalPointsNumberLabelTravelDuration = 2.0f;
    KVT::UI::KVTTweenSequenceController pointsNumberedLabelTweenerSequence;
    KVT::UI::KVTTweenSequenceController playerRankPositionTweenerSequence;
    // The slides of the rows following the count; each new one ends the last.
    KVT::UI::KVTTweenSequenceController rowsFollowingCountSequence;
    KVT::UI::KVTTweenerPtr pointsBadgeAnimationTweener;
    KVT::UI::KVTTweenerPtr nextGameAnimationTweener;
    KVT::UI::KVTTweenerPtr pointsDisappearGenericTweener;
    KVT::UI::KVTTweenerPtr scrollAboveFooter;
    // The tally badge's send-off delay.
    KVT::UI::KVTTweenerPtr tallyBadgeTimer;
    KVT::UI::KVTTweenerPtr promotionFlowTimer;

private:
    void PlayNextGameOutHoldAnimation();
    void SetupNextGameAnimation();
    void SetupPointsDisappearGenericTweener();
    void SetupPlayersPointsNumberLabelAnimation();
    void SetupPointsBadgeImageAnimation(bool chainRankStep);
    void StartPointsFade();
    // The rows' slides that follow the count stand at their ends.
    void EndRowsFollowingCount();
    void OnPointsDisappearGenericTweenerCompleted();
    void RunQueuedHubSteps(std::vector<int> conditions);
    void OnNextGameSlideInBegan();
    void OnNextGameSlideInCompleted();
    void ShowCloseButtonUnlessRulesetEditorIsOpen();
    static void EndTweener(KVT::UI::KVTTweenerPtr& tweener, bool toEnd, bool callOnComplete);
    // Step 14 has started the slide-in; step 17 has reported the end.
    bool slideInStarted_ = false;
    bool finishReported_ = false;
    // The user's place while the count runs, and the rivals passed so far.
    std::int32_t followedPlace_ = 0;
    int rivalsPassed_ = 0;
};

}  // namespace TBX::Leagues
