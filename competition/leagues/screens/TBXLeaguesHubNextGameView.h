#pragma once
// The bottom panel of the leagues hub: the user's avatar against the next
// game's opponents, a status line and the play button that starts or
// resumes the leagues game. During the end-of-game animation it waits (the
// waiting text, its buttons switched off, its hidden pose held) and then
// slides in. The online state (online play is off here), the menu button
// with its badge and the daily challenger's toast (never shown here), the
// ruleset view and editor (no ruleset manager here) and the special
// opponent's pop-in and emote are optional parts; the panel skips every part
// its template does not have.
//
// Data fields: "layoutType", "leagueGameStatusContainer", "onlineContainer",
// "leagueOpponentsContainer", "firstOpponentGodrayContainer", "vsIconParent"
// (Object ids), "leagueGameStatusLabel", "onlineGameStatusLabel",
// "buttonPlayLabel" (Label ids), "buttonPlay", "optionalMenuButton",
// "specialOpponentOptOutButton" (Button ids), "nextDealFlasher"
// (KVTImageFlasher id), "leagueOpponents", "playerTeamAvatars"
// (TBXLeaguesHubAvatarView ids), "contentAnimationComponent"
// (ClipAnimationComponent id), "contentInAnimation", "contentOutHoldAnimation" (clips),
// "watchAdIcon" (Image id), "specialOpponentEmoteBubble" (TBXLeaguesEmoteBubbleView
// id), "specialOpponentBloopAnimation" (ClipAnimationComponent id),
// "specialOpponentBloopClip", "newRulesetAnimation" (clips), "rulesetView",
// "rulesetEditView", "dailyChallengerLeaguesHubToastBanner" (ids of components
// implementing the ruleset and toast interfaces), "dividerObject",
// "containerGroup", "dailyChallengerLeaguesHubToastContainer" (Object ids),
// "rulesetTweenDuration".
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/controls/effects/KVTImageFlasher.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::UI {
class KVTBadge;
}

namespace TBX::Leagues {

class TBXIDailyChallengerLeaguesHubToastBanner;
class TBXILeaguesRulesetEditMenu;
class TBXILeaguesRulesetNextGameView;
class TBXLeaguesEmoteBubbleView;
class TBXLeaguesHubAvatarView;
class TBXLeaguesHubElements;
class TBXSpecialOpponentProgressArchive;

class TBXLeaguesHubNextGameView : public Engine::Component, public KVT::UI::KVTIMultiLayoutElement {
public:
    using ClipPtr = std::shared_ptr<const Engine::Anim::AnimationClip>;

    static void DescribeFields(Engine::FieldTable<TBXLeaguesHubNextGameView> t);
    ~TBXLeaguesHubNextGameView() override;

    const KVT::UI::KVTLayout& layoutType() const override { return _layoutType; }
    virtual void OnViewWillBeShown() {}
    virtual void OnViewWasShown() {}
    virtual void UpdateAvatars();
    virtual void OnViewDismissed();

    void Populate();
    void SetIsWaiting(bool isWaiting);
    void SetNextGameLabel(bool isWaitingState, const std::string& text);
    std::string GetReadyStatusNextGameText() const;
    std::string GetWaitingStatusNextGameText() const;
    // Online play is enabled and an online game is being played (never here).
    static bool IsOnlineLeaguesHubActive();
    void SetAllButtonsInteractable(bool interactable);
    void PlayOutHoldAnimation();
    void SetupContentInAnimation(float delay, std::function<void()> onCompleted);
    void AddContentInAnimationOnBegan(std::function<void()> callback);
    void StartContentInAnimation();
    void CancelContentInAnimation();
    void RefreshBadges();
    // The special opponent joined the next game after a rewarded video: it
    // pops in, then (after the pop-in's length) plays its emote.
    void PlaySpecialOpponentAnimationsFromCompletingRV(
        const TBXSpecialOpponentProgressArchive* archive);
    void PlaySpecialOpponentBloopAnimationInLeaguesHub();
    void PlaySpecialOpponentEmoteFromLeaguesHUB(const TBXSpecialOpponentProgressArchive* archive);
    void CancelBloopDelayTweenAndSpecialOpponentEmote();
    void AttemptToAnimateDailyChallengerToast();
    void CancelDailyChallengerToastAnimation(bool markAsSeen);
    void OnOptionalMenuButtonPressed() { CancelDailyChallengerToastAnimation(true); }
    void OnContentInAnimationCompleted() { AttemptToAnimateDailyChallengerToast(); }
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout);
    void OnLeaguesDealPlayButton();
    // The click on the play button: in a restricted country without internet
    // the repeatable no-internet box and nothing else; otherwise closes the
    // hub, then plays.
    void OnPlayButtonClicked();

    // --- The ruleset parts (no ruleset manager in this game) ---------------------------
    void DoUpdate(float deltaTime);
    void SyncFromOldLayout(TBXLeaguesHubNextGameView* oldElement);
    void StartAnimationsForRulesetEditView(bool forwards, bool skipToEnd,
                                           std::function<void()> onComplete);
    void RulesetEditViewDelayedInit(float delay, std::function<void()> onComplete);
    void StartNewRulesetUnlockedAnimation();
    void StopNewRulesetUnlockedAnimation();
    TBXILeaguesRulesetNextGameView* GetRulesetView() const;
    TBXILeaguesRulesetEditMenu* GetRulesetEditView() const;
    float GetRulesetTweenDuration() const { return rulesetTweenDuration; }
    KVT::UI::KVTTweenerBase::TweenEasing GetRulesetTweenEasing() const {
        return rulesetTweenEasing;
    }
    bool IsWaiting() const { return isWaiting_; }
    bool IsResuming() const { return resuming_; }
    const std::string& StatusText() const;

    KVT::UI::KVTLayout _layoutType;
    Engine::Handle<Engine::Object> leagueGameStatusContainer;
    Engine::Handle<Engine::UI::Label> leagueGameStatusLabel;
    Engine::Handle<Engine::UI::Label> onlineGameStatusLabel;
    Engine::Handle<Engine::UI::Button> buttonPlay;
    Engine::Handle<Engine::UI::Label> buttonPlayLabel;
    Engine::Handle<Engine::UI::Button> optionalMenuButton;
    Engine::Handle<KVT::Effects::KVTImageFlasher> nextDealFlasher;
    Engine::Handle<Engine::Object> onlineContainer;
    Engine::Handle<Engine::Object> leagueOpponentsContainer;
    Engine::Handle<Engine::Object> firstOpponentGodrayContainer;
    Engine::Handle<Engine::Object> vsIconParent;
    std::vector<Engine::Handle<TBXLeaguesHubAvatarView>> leagueOpponents;
    std::vector<Engine::Handle<TBXLeaguesHubAvatarView>> playerTeamAvatars;
    Engine::Handle<Engine::Anim::ClipAnimationComponent> contentAnimationComponent;
    ClipPtr contentInAnimation;
    ClipPtr contentOutHoldAnimation;
    Engine::Handle<Engine::UI::Button> specialOpponentOptOutButton;
    Engine::Handle<Engine::UI::Image> watchAdIcon;
    Engine::Handle<KVT::UI::KVTBadge> optionalMenuButtonBadge;
    Engine::Handle<TBXLeaguesEmoteBubbleView> specialOpponentEmoteBubble;
    Engine::Handle<Engine::Anim::ClipAnimationComponent> specialOpponentBloopAnimation;
    ClipPtr specialOpponentBloopClip;
    Engine::Handle<Engine::Component> rulesetView;
    Engine::Handle<Engine::Object> dividerObject;
    Engine::Handle<Engine::Component> rulesetEditView;
    bool rulesetEditViewInitialized = false;
    bool rulesetEditViewActive = false;
    Engine::Handle<Engine::Object> containerGroup;
    KVT::UI::KVTTweenerBase::TweenEasing rulesetTweenEasing =
        KVT::UI::KVTTweenerBase::TweenEasing::QuadOut;
    float rulesetTweenDuration = 0.25f;
    ClipPtr newRulesetAnimation;
    Engine::Handle<Engine::Object> dailyChallengerLeaguesHubToastContainer;
    Engine::Handle<Engine::Component> dailyChallengerLeaguesHubToastBanner;
    KVT::UI::KVTTweenerPtr newRulesetAnimationTweener;
    // The ruleset editor's opening and closing sequences, made with the panel.
    std::unique_ptr<KVT::UI::KVTTweenSequenceController> rulesetOpenTweenSequence =
        std::make_unique<KVT::UI::KVTTweenSequenceController>();
    std::unique_ptr<KVT::UI::KVTTweenSequenceController> rulesetCloseTweenSequence =
        std::make_unique<KVT::UI::KVTTweenSequenceController>();
    Engine::Handle<TBXLeaguesHubElements> leaguesHubElement;
    std::function<void()> dismissRootViewAction;
    std::function<void()> onSpecialOpponentOptOutButtonPressed;
    KVT::UI::KVTTweenerPtr bloopAnimationDelayTween;
    KVT::UI::KVTTweenerPtr contentInAnimationTweener;

protected:
    // Slot i of a list of avatar views, shown with player `player`'s picture.
    static void FillSlot(TBXLeaguesHubAvatarView& slot, int player, bool isAppUser);
    // Opponent slot j shows active player j + 1 of the `players`, its outline
    // marking the special opponent; the slots beyond them are hidden.
    void FillOpponentSlots(int players);

private:
    void SetButtonsEnabled(bool enabled);
    TBXIDailyChallengerLeaguesHubToastBanner* ToastBanner() const;
    bool ShouldShowMenuButton() const;
    void PopulateOnlineState(std::string& status, std::string& label);
    void PopulateLeaguesState(std::string& status, std::string& label);
    // The play step of the state Populate set up.
    std::function<void()> playAction_;
    bool isWaiting_ = false;
    bool resuming_ = false;
};

// The panel of layouts made for one opponent: the user's side and the
// "versus" icon always show.
class TBXLeaguesHub1v1NextGameView : public TBXLeaguesHubNextGameView {
public:
    static void DescribeFields(Engine::FieldTable<TBXLeaguesHub1v1NextGameView>& t) {
        TBXLeaguesHubNextGameView::DescribeFields(t.As<TBXLeaguesHubNextGameView>());
    }
    void UpdateAvatars() override;
};

}  // namespace TBX::Leagues
