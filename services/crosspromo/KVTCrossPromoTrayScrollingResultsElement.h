#pragma once
// One tray of the results screens: a scrolling row of promotion buttons whose
// tags become results tags ("results-" in front). It shows every ready
// button, opens with the selector's animation (none, a scroll, or the
// buttons bouncing one after another behind an input blocker) and lets the
// host's gate admit each of the first ten positions once per opening.
//
// Data fields: those of KVTCrossPromoTray, "trayBackground" (object id whose
// rectangle's height is the tray's), "inputBlocker" (object id),
// "scrollView" (ScrollRect id), "scrollingContent" (RectTransform id).
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "services/crosspromo/KVTCrossPromoTray.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"

namespace KVT::Timer {
class KVTCountdownTimer;
}

namespace KVT::CrossPromotion {

class KVTCrossPromoResultScreenTray;
class KVTCrossPromoTrayScrollingResultsElement;

enum class ResultsTrayOpenAnimType : int { None = 0, Scroll = 1, Bounce = 2 };
using ResultsTrayOpenAnimTypeSelector =
    std::function<ResultsTrayOpenAnimType(KVTCrossPromoTrayScrollingResultsElement&)>;

class KVTCrossPromoTrayScrollingResultsElement : public KVTCrossPromoTray {
public:
    static constexpr float COUNTDOWN_TIMER_DURATION = 0.2f;
    static constexpr const char* RESULTS_SCREEN_TAG_PREFIX = "results-";
    static constexpr int bounceAnimationButtonCount = 5;

    static void DescribeFields(Engine::FieldTable<KVTCrossPromoTrayScrollingResultsElement>& t);
    ~KVTCrossPromoTrayScrollingResultsElement() override;

    void Init(std::function<void()> argForceAllCrossPromoTraysClosed) override;
    void TriggerImpressionsOnVisibleButtons() override;
    void OnTrayWillOpen() override;
    void OnTrayOpen() override;
    void OnTrayClose() override;
    void OnScroll(Engine::Vector2 normalizedPosition);

    float GetResultsTrayHeight() const;
    void SetAutoScrolling(bool on) { shouldAutoScroll = on; }
    void OverrideTrayWithToolbarPlacements(bool on) { overrideTrayWithToolbarPlacements = on; }
    void SetAttemptPromoImpressionCallback(std::function<bool(int)> gate) {
        attemptPromoImpressionAction = std::move(gate);
    }
    void SetOnUserInputScrollCallback(std::function<void()> action) {
        onUserInputScrollAction = std::move(action);
    }
    // The animation of the current opening, asked of the selector once when
    // the opening begins, so the opening's report names the animation it
    // plays; outside an opening, the selector's answer now.
    ResultsTrayOpenAnimType SelectOpenAnimation();

    Engine::Handle<Engine::Object> trayBackground;
    Engine::Handle<Engine::Object> inputBlocker;
    Engine::Handle<Engine::UI::ScrollRect> scrollView;
    Engine::Handle<Engine::UI::RectTransform> scrollingContent;
    std::vector<Engine::Handle<KVTCrossPromoButton>> activeCrossPromoButtons;
    std::function<bool(int)> attemptPromoImpressionAction;
    std::function<void()> onUserInputScrollAction;
    bool shouldAutoScroll = false;
    bool overrideTrayWithToolbarPlacements = false;
    // The default: Scroll when auto-scrolling is on, else None.
    ResultsTrayOpenAnimTypeSelector resultsTrayOpenAnimSelector = [](auto& tray) {
        return tray.shouldAutoScroll ? ResultsTrayOpenAnimType::Scroll
                                     : ResultsTrayOpenAnimType::None;
    };
    // The bounce parameters, from the host.
    KVTCrossPromoResultScreenTray* host = nullptr;

protected:
    // The open animation, the frame-rate hold and its timer end with the tray.
    void OnDestroyed() override;

private:
    ResultsTrayOpenAnimType AskSelector() {
        return resultsTrayOpenAnimSelector ? resultsTrayOpenAnimSelector(*this)
                                           : ResultsTrayOpenAnimType::None;
    }
    void CancelOpenSequence();
    std::optional<ResultsTrayOpenAnimType> openingAnimation_;
    void SetInputBlocker(bool on);
    std::unique_ptr<UI::KVTTweenSequenceController> openTweenSequenceController;
    std::shared_ptr<Timer::KVTCountdownTimer> frameRateLimiterTimer;
};

}  // namespace KVT::CrossPromotion
