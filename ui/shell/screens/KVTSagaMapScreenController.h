#pragma once
// The screen over a weekly event's world-space saga map: the play button for
// the next level (disabled, and gleaming while the event goes on, during the
// animation after a won level), the home button, and the badge-earned
// animation of the level just won.
//
// Element data fields: those of KVTFlowScreenElements (title: the event's
// location, closeButton: home, primaryButton: play), "playGleam" (object
// id). Controller: "layoutPrefabs", "badgeAnimationSeconds".
#include <functional>
#include <string>

#include "ui/framework/tween/KVTTweenerBase.h"
#include "ui/shell/screens/KVTFlowScreenController.h"

namespace KVT::Common {
class KVTISagaMapWorldSpace;
class KVTIWeeklyEventDefinition;
}  // namespace KVT::Common

namespace KVT::UI {

class KVTSagaMapScreenElements : public KVTFlowScreenElements {
public:
    static void DescribeFields(Engine::FieldTable<KVTSagaMapScreenElements>& t);

    Engine::Handle<Engine::Object> playGleam;
};

class KVTSagaMapScreenController : public KVTFlowScreenController {
public:
    static void DescribeFields(Engine::FieldTable<KVTSagaMapScreenController>& t) {
        KVTFlowScreenController::DescribeFields(t.As<KVTFlowScreenController>());
        t.Field("badgeAnimationSeconds", &KVTSagaMapScreenController::badgeAnimationSeconds);
    }

    // The map behind the screen; onDismiss runs from the home button (none: nothing).
    void Configure(Common::KVTISagaMapWorldSpace* worldSpace, std::function<void()> onDismiss);
    void SetOnPlayButtonPressed(std::function<void()> action) {
        SetButtonAction(ButtonSlot::Primary, std::move(action));
    }
    void SetPlayButtonEnabled(bool enabled, bool gleam);
    bool IsPlayButtonEnabled() const;
    // The badge of levelWon flies onto the map; onComplete(true) when it
    // played, at once with false when there is no badge to earn (level 0).
    void PlayEarnBadgeAnimation(int levelWon, const Common::KVTIWeeklyEventDefinition* definition,
                                int badgeStatus, bool eventCompleted, const std::string& year,
                                std::function<void(bool wasAnimationPlayed)> onComplete);
    bool IsBadgeAnimationPlaying() const { return badgeTween_ != nullptr; }
    Common::KVTISagaMapWorldSpace* worldSpace() const { return worldSpace_; }

    float badgeAnimationSeconds = 1.0f;

    void OnDestroyed() override;

private:
    Common::KVTISagaMapWorldSpace* worldSpace_ = nullptr;
    KVTTweenerPtr badgeTween_;
};

}  // namespace KVT::UI
