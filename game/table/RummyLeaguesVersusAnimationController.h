#pragma once
// The deal intro: the stock fades in on the empty table before the deal; at
// a leagues game's first deal the seats also fly in over the versus graphic
// from their start points. Afterwards, or when the intro is cancelled, the
// table looks normal again: every playable card active and opaque, the deck
// area shown and the versus graphic hidden.
#include <functional>
#include <memory>
#include <vector>

#include "game/controller/table/RummyIAnimationStacksDeal.h"
#include "game/controller/table/RummyILeaguesVersusAnimationController.h"
#include "game/table/RummyLeaguesVsIntroTimingParameters.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::UI {
class KVTCanvasGroupAlphaTweener;
class KVTTweenSequenceController;
}  // namespace KVT::UI
namespace Engine::UI {
class CanvasGroup;
}

namespace Rummy::Table {

class RummyPlayfield;

class RummyLeaguesVersusAnimationController
    : public Controller::RummyILeaguesVersusAnimationController {
public:
    // Cards of the stock shown while it fades in.
    static constexpr int FADE_IN_CARD_COUNT = 11;

    explicit RummyLeaguesVersusAnimationController(RummyPlayfield& table);
    ~RummyLeaguesVersusAnimationController() override;

    void Animate(bool showVS, bool isFirstRoundOfSpecialOpponentMatch,
                 std::function<void()> onComplete) override;
    void Reset();
    // Ends a running intro as if it had finished (the completion runs).
    void Cancel();
    bool IsRunning() const { return running_; }

    RummyLeaguesVsIntroTimingParameters timing;

    // A fade of the group, 0 to 1 when fading in and 1 to 0 otherwise,
    // played once; not started.
    static std::shared_ptr<KVT::UI::KVTCanvasGroupAlphaTweener> AlphaFadeVsText(
        Engine::UI::CanvasGroup* canvasGroup, bool fadeIn, float duration, float delay,
        KVT::UI::KVTTweenerBase::TweenEasing easing);

private:
    void SetupCards();
    void AnimateDeck(const RummyAnimationStep& step, float specialDelay);
    void PopulateVSAnimation(bool isFirstRoundOfSpecialOpponent);

    RummyPlayfield& table_;
    // Kept until the next intro: it may not be freed while it calls back.
    std::shared_ptr<KVT::UI::KVTTweenSequenceController> sequence_;
    bool running_ = false;
};

}  // namespace Rummy::Table
