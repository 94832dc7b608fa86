#pragma once
// The toolbar's tray: a scrolling row of promotion buttons with page pips.
// At its first opening it shows at most max(5, the manager's high-priority
// promotions) ready buttons and 2 or 3 pips for 6 to 9 or more buttons; it
// scrolls itself once to show that there is more, reports each visible
// button once per opening, and keeps the frame rate up while scrolled.
//
// Data fields: those of KVTCrossPromoTray, "pipParent" (object id whose
// Image children are the pips), "pipOnColor", "pipOffColor", "scrollView"
// (ScrollRect id), "scrollingContent" (RectTransform id of its content).
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "services/crosspromo/KVTCrossPromoTray.h"

namespace KVT::Timer {
class KVTCountdownTimer;
}

namespace KVT::CrossPromotion {

class KVTCrossPromoTrayScrolling : public KVTCrossPromoTray {
public:
    static constexpr float COUNTDOWN_TIMER_DURATION = 0.2f;
    static constexpr float AUTO_SCROLL_DURATION = 1.0f;

    static void DescribeFields(Engine::FieldTable<KVTCrossPromoTrayScrolling>& t);

    void Init(std::function<void()> argForceAllCrossPromoTraysClosed) override;
    void TriggerImpressionsOnVisibleButtons() override;
    void OnTrayWillOpen() override;
    void OnTrayOpen() override;
    void OnTrayClose() override;
    void OnScroll(Engine::Vector2 normalizedPosition);
    void SetActivePip(int index);
    // The pip of a normalised scroll position among p shown pips.
    static int PipForScrollPosition(float x, int p);

    Engine::Handle<Engine::Object> pipParent;
    Engine::Color pipOnColor{1, 1, 1, 1};
    Engine::Color pipOffColor{1, 1, 1, 0.4f};
    Engine::Handle<Engine::UI::ScrollRect> scrollView;
    Engine::Handle<Engine::UI::RectTransform> scrollingContent;

    std::vector<Engine::Handle<Engine::UI::Image>> pips;
    std::vector<Engine::Handle<KVTCrossPromoButton>> activeCrossPromoButtons, seenCrossPromoButtons;
    bool hasAutoScrolled = false;
    bool hasSentAnalyticsEvent = false;
    bool hasSetUpPips = false;
    int activePip = 0;

protected:
    void OnDestroyed() override;

private:
    void BlockFrameRateLimiter();
    UI::KVTTweenerPtr autoscrollTweener;
    std::shared_ptr<Timer::KVTCountdownTimer> frameRateLimiterTimer;
    bool limiterBlocked_ = false;
};

}  // namespace KVT::CrossPromotion
