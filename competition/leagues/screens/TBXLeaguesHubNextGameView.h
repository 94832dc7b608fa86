#pragma once
// The bottom panel of the leagues hub: the user's avatar against the next
// game's opponents, a status line and the play button that starts or
// resumes the leagues game. During the end-of-game animation it waits (the
// waiting text, its buttons switched off, its hidden pose held) and then
// slides in. The online state, the menu button with its toast and the
// ruleset view are optional parts this game's templates leave out; the
// panel skips every part its template does not have.
//
// Data fields: "layoutType", "leagueGameStatusContainer", "onlineContainer",
// "leagueOpponentsContainer", "firstOpponentGodrayContainer", "vsIconParent"
// (Object ids), "leagueGameStatusLabel", "onlineGameStatusLabel",
// "buttonPlayLabel" (Label ids), "buttonPlay", "optionalMenuButton",
// "specialOpponentOptOutButton" (Button ids), "nextDealFlasher"
// (KVTImageFlasher id), "leagueOpponents", "playerTeamAvatars"
// (TBXLeaguesHubAvatarView ids), "contentAnimationComponent"
// (ClipAnimationComponent id), "contentInAnimation", "contentOutHoldAnimation" (clips).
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
#include "engine/ui/Label.h"
#include "ui/controls/effects/KVTImageFlasher.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace TBX::Leagues {

class TBXLeaguesHubAvatarView;
class TBXLeaguesHubElements;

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
    // Online play is off in this game.
    bool IsOnlineLeaguesHubActive() const { return false; }
    void SetAllButtonsInteractable(bool interactable);
    void PlayOutHoldAnimation();
    void SetupContentInAnimation(float delay, std::function<void()> onCompleted);
    void AddContentInAnimationOnBegan(std::function<void()> callback);
    void StartContentInAnimation();
    void CancelContentInAnimation();
    void CancelBloopDelayTweenAndSpecialOpponentEmote() {}
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& /*layout*/) {}
    void OnLeaguesDealPlayButton();
    // The click on the play button: closes the hub, then plays.
    void OnPlayButtonClicked();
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
    Engine::Handle<TBXLeaguesHubElements> leaguesHubElement;
    std::function<void()> dismissRootViewAction;
    std::function<void()> onSpecialOpponentOptOutButtonPressed;
    KVT::UI::KVTTweenerPtr contentInAnimationTweener;

protected:
    // Slot i of a list of avatar views, shown with player `player`'s picture.
    static void FillSlot(TBXLeaguesHubAvatarView& slot, int player, bool isAppUser);

private:
    void SetButtonsEnabled(bool enabled);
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
