#pragma once
// The daily challenger's toast on the leagues hub: its clip plays, the bar
// slides open after a pause, the check bounces, and the toast flies into the
// hub's menu button and fades. Every step first checks that the toast is
// still animating, the hub is still shown and the clip's object is active.
//
// Data fields: "checkImageTransform", "maskContainer", "textBar",
// "checkCircle", "toastContainer", "menuButton" (object ids), "toastAnimation"
// (ClipAnimationComponent id).
#include <functional>
#include <vector>

#include "competition/leagues/screens/TBXIDailyChallengerLeaguesHubToast.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace TBX::DailyChallenges {

class TBXDailyChallengerManager;

class TBXDailyChallengerLeaguesHubToastElements
    : public Engine::Component,
      public Leagues::TBXIDailyChallengerLeaguesHubToastBanner {
public:
    static constexpr float TOAST_DISMISS_DELAY = 3.0f;
    static constexpr float SLIDE_ANIMATION_DURATION = 0.3333333f;
    static constexpr float CHECK_BOUNCE_ANIMATION_DURATION = 0.2333333f;
    static constexpr float CHECK_RESET_ANIMATION_DURATION = 0.0333333f;
    static constexpr float POST_BOUNCE_DELAY = 0.05f;
    static constexpr float GO_TO_GOALBUTTON_ANIMATION_DURATION = 0.5f;
    static constexpr float FADE_DELAY = 0.2f;
    static constexpr float FADE_DURATION = 0.1f;

    static void DescribeFields(Engine::FieldTable<TBXDailyChallengerLeaguesHubToastElements>& t);

    void AnimateToastToMenu(Engine::Object* argMenuButton) override;
    void CancelAnimation() override;
    Engine::Vector3 GetMenuButtonPosition() const;
    bool toastAnimating = false;

    Engine::Handle<Engine::Object> checkImageTransform, maskContainer, textBar, checkCircle;
    Engine::Handle<Engine::Anim::ClipAnimationComponent> toastAnimation;
    Engine::Handle<Engine::Object> toastContainer;
    Engine::Handle<Engine::Object> menuButton;
    // Whether the leagues hub is the screen shown; when not set, the leagues
    // UI manager answers (no hub, or no leagues, is "not shown").
    std::function<bool()> isLeaguesHubShown;

private:
    bool IsLeaguesHubShown() const;
    bool ShouldContinue();
    void CleanUp();
    void Slide();
    void Bounce();
    void Fly();
    void Hold(const KVT::UI::KVTTweenerPtr& tween);
    std::vector<KVT::UI::KVTTweenerPtr> activeToastTweeners;
};

// What the leagues hub's panel asks of the daily challenger through its
// toast source: whether the toast is due today, and the day it was seen.
// Whoever makes the challenger manager makes this next to it (no game here
// does); it registers as the panel's source while it lives.
class TBXDailyChallengerLeaguesHubToastSource final
    : public Leagues::TBXIDailyChallengerLeaguesHubToastSource {
public:
    explicit TBXDailyChallengerLeaguesHubToastSource(TBXDailyChallengerManager& manager)
        : manager_(manager) {}
    bool ShouldShowLeaguesHubDailyChallengerToast() const override;
    // The manager stamps the current time: the day asked for is today.
    void SetLastSeenLeaguesHubToastDate(KVT::System::DateTime day) override;

private:
    TBXDailyChallengerManager& manager_;
};

}  // namespace TBX::DailyChallenges
