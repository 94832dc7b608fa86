#pragma once
// The flights of earned points outside the event page. A card point shows
// as a brain icon at the card, grows and settles, flies on a curve to the
// in-game events button and vanishes there while the button pulses (or
// shakes when the point was refused, after which the play-mini-game toast
// is offered). A mini-game point flies the same way to the mini game's event
// button. Icons are pooled: the pool grows to the largest number of
// simultaneous flights and is never trimmed. The events button stays in
// front of the other views until the last card flight has ended.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "events/braintraining/KVTBrainTrainingAnimationConfig.h"
#include "events/braintraining/KVTBrainTrainingPointIcon.h"
#include "events/braintraining/KVTIBrainTrainingPointsDisplay.h"

namespace Engine {
class Object;
}  // namespace Engine

namespace KVT::Timer {
class KVTCountdownTimer;
}

namespace KVT::UI {
class KVTTweenSequenceController;
}

namespace KVT::Events::BrainTraining {

// What the flights ask of the events hub's in-game button and the app.
struct KVTBrainTrainingPointsServices {
    // The button root of the displayed layout of the hub's events button;
    // none when the hub has no button.
    std::function<Engine::Object*()> playfieldButtonRoot;
    std::function<void()> bringPlayfieldButtonToFront;
    // Scale back to 1 on every layout, back to its usual place, visible
    // when the hub wants it shown.
    std::function<void()> resetPlayfieldButton;
    std::function<bool()> shouldShowPlayfieldButton;
    std::function<void(std::string_view)> playSound;
};

class KVTBrainTrainingPointsController : public Engine::Component,
                                         public KVTIBrainTrainingPointsDisplay {
public:
    ~KVTBrainTrainingPointsController() override;

    void HandleCardPointAwarded(Engine::Vector2 canvasPosition, bool wasPointAwarded,
                                std::function<void()> animationStartCb) override;
    void HandleMiniGamePointAwarded(Engine::Vector2 canvasPosition,
                                    Engine::Transform* pointIconParent,
                                    Engine::Transform* eventButtonTransform,
                                    std::function<void()> onAnimationComplete) override;
    bool IsAnimatingCardPoints() const override { return !pointRewardSequences.empty(); }
    void HandleScreenSizeChanged() { CancelAllAnimations(); }
    void CancelAllAnimations() override;

    std::size_t PoolSize() const { return pointsIconPool.size(); }
    bool HasPendingButtonReset() const { return playfieldButtonDismissalTimer != nullptr; }

    KVTBrainTrainingPointsServices pointsServices;
    // One sound per card point of a deal, in order; later points repeat the last.
    std::vector<std::string> cardGameCelebrationPoints;

private:
    using Sequence = std::shared_ptr<KVT::UI::KVTTweenSequenceController>;
    struct Flight {
        Engine::Vector2 start;
        Engine::Object* parent = nullptr;
        std::string sprite;
        Engine::Object* target = nullptr;
        bool pointAwarded = true;
        bool buttonCleanup = false;
        std::optional<std::string> beganSound;
        std::function<void()> onComplete;
    };

    const KVTBrainTrainingAnimationConfig& Config() const;
    KVTBrainTrainingPointIcon& TakeIcon();
    Sequence BuildFlight(Flight flight);
    void CleanUp(KVTBrainTrainingPointIcon& icon, bool buttonCleanup);
    void ResetPlayfieldButton();
    void StopDismissalTimer();

    std::vector<Engine::Handle<KVTBrainTrainingPointIcon>> pointsIconPool;
    KVTBrainTrainingPointIconSource iconSource_;
    std::vector<Sequence> pointRewardSequences;
    std::vector<Sequence> retired_;
    std::shared_ptr<Timer::KVTCountdownTimer> playfieldButtonDismissalTimer;
    KVTBrainTrainingAnimationConfig fallbackConfig_;
};

}  // namespace KVT::Events::BrainTraining
