#pragma once
// The base of every card winning animation: one step of the end-of-game step
// queue that shows the deck's cards and hides the HUD while it runs, ends by
// itself, by its time limit or by its safety timer, and always ends in
// Cleanup, which hides the cards, brings the HUD back and calls back once.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "foundations/flow/KVTIWinningSequence.h"
#include "game/base/winning/KVTWinningSequenceSteps.h"

namespace KVT::Common {

class KVTCard;
class KVTDeck;

// A countdown on the real time step of the frames the animation receives.
struct KVTWinningAnimationCountdown {
    bool running = false;
    float timeLeft = 0.0f;
    std::function<void()> onDone;
    void Start(float seconds, std::function<void()> done) {
        running = true;
        timeLeft = seconds;
        onDone = std::move(done);
    }
    void Stop() {
        running = false;
        onDone = {};
    }
    // Completes once its time reaches 0 or less at an update.
    void Advance(float realSeconds);
};

class KVTWinningAnimationBase : public KVTIWinningSequence, public KVTIKindedSequence {
public:
    KVTWinningAnimationBase(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                            Engine::Rect cardRect);
    // Takes back its frame-rate blocker should it go without its clean-up.
    ~KVTWinningAnimationBase() override;

    KVTWinningSequenceKind sequenceKind() const override {
        return KVTWinningSequenceKind::WinningAnimation;
    }
    bool canBeSkipped() const override { return canBeSkipped_; }
    void setCanBeSkipped(bool value) { canBeSkipped_ = value; }
    bool canBeAutoSkipped() const override { return true; }
    void SkipSequence() override;
    void DoFirstUpdate() override {}
    // Advances the real-time timers; subclasses call it from their own update.
    void DoUpdate(KVTTimeVals timeVals) override;
    virtual bool isDisplayingPreview() const { return isDisplayingPreview_; }
    virtual void setDisplayingPreview(bool value) { isDisplayingPreview_ = value; }
    virtual bool centerOnRectParameters() const { return centerOnRectParameters_; }
    virtual void setCenterOnRectParameters(bool value) { centerOnRectParameters_ = value; }
    virtual void Initialize(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                            Engine::Rect cardRect);
    void StartSequence(std::function<void()> onComplete) override;
    bool HasTimeLimit() const { return timeLimit > 0.0f; }
    virtual void Cleanup(bool performCallback);
    virtual float GetCancelDuration() const { return 0.0f; }
    virtual std::string GetAdditionalDescription() const { return {}; }

    // Whether the game logic shows the collection popup for this win.
    static bool ShowingCollectionPopup();
    // Whether the current deal is a weekly, holiday, travel or souvenir event's.
    static bool IsCurrentDealAnEventDeal();
    void StartAnimationTimer(float duration);
    void StartAnimationTimeLimitTimer();
    void SetAllCardsVisibility(bool visible, bool shadowVisible);
    void ResetAllCardsRotation();
    void FlipAllCardsToFront();
    void ResetAllCardsScaleToNormal();
    void ReorderZValues(bool ascending);
    void SortCardsByRank();
    void SortCardsBySuit();
    // The question handed to the frame-rate limiter while the animation
    // plays: always true, so the figure runs at the full frame rate.
    bool WinningAnimationFrameRateBlocker() const { return true; }

    bool isRunning = false;
    bool sortCardsAceToKing = false;
    float timeLimit = 0.0f;  // seconds; 0 is no limit
    bool ignoreAnimationDelay = false;

    const std::vector<KVTCard*>& cards() const { return cards_; }
    Engine::Rect playfieldRect() const { return playfieldRect_; }
    Engine::Rect cardRect() const { return cardRect_; }
    bool isPortrait() const { return isPortrait_; }
    bool hasCompletionCallback() const { return static_cast<bool>(delOnAnimationDone_); }

protected:
    KVTDeck* deck_ = nullptr;
    std::vector<KVTCard*> cards_;
    Engine::Rect playfieldRect_, screenRect_, cardRect_;
    bool isPortrait_ = false;

private:
    void ShowHUDAfterAnimation();

    std::function<void()> delOnAnimationDone_;
    KVTWinningAnimationCountdown animTimer_;
    KVTWinningAnimationCountdown animTimeLimitTimer_;
    bool canBeSkipped_ = true;
    bool isDisplayingPreview_ = false;
    bool centerOnRectParameters_ = false;
};

// Where one card of a figure shall sit, relative to the figure's container.
struct KVTWinningAnimationCardDestination {
    Engine::Vector3 position{0.0f, 0.0f, 0.0f};
    Engine::Quaternion rotation = Engine::Quaternion::Identity();
    Engine::Vector3 scale{1.0f, 1.0f, 1.0f};
    KVTCard* card = nullptr;
    // The name of the scene node made for this destination, and that node
    // once the cascade has built its figure.
    std::string name;
    Engine::Handle<Engine::Object> destination;

    // Angle 0 lies straight above the center with the card upright; angles
    // grow counter-clockwise with the card turned the same way.
    void PlaceOnCircle(Engine::Vector3 center, float radius, float angleDeg) {
        PlaceOnCircle(center, radius, angleDeg, position, rotation);
    }
    static void PlaceOnCircle(Engine::Vector3 center, float radius, float angleDeg,
                              Engine::Vector3& outPosition, Engine::Quaternion& outRotation);
};

// A step that shows nothing for its time limit over the hidden deck.
class KVTWinningAnimationEmpty : public KVTWinningAnimationBase {
public:
    KVTWinningAnimationEmpty(KVTDeck* deck, float seconds);
    void Initialize(KVTDeck*, Engine::Rect, Engine::Rect, Engine::Rect) override {}
    void StartSequence(std::function<void()> onComplete) override;
    void CancelSequence(bool performCallback, bool immediate) override;
    float GetDuration() const override { return timeLimit; }
};

}  // namespace KVT::Common
