#pragma once
// The base of a game's hint system. It runs a requested hint (request, one
// useful move after the other, finish), the automatic hint after a pause in
// play, the cancellation of hints when the table is touched, a pool of ghost
// cards that glide from a card to its destination with a glow, their fade and
// move animations, and a pulsing highlight of chosen cards or stacks. The game
// supplies which moves are useful, how one step is shown, the auto-hint delay
// and the glow geometry. The game logic owns it and updates it every frame.
#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundations/core/KVTIUpdatable.h"
#include "foundations/events/KVTEvent.h"
#include "game/base/data/KVTMoveData.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace Engine {
class Material;
class Object;
class Transform;
}  // namespace Engine

namespace KVT::Timer {
class KVTCountdownTimer;
}

namespace KVT::Common {
class KVTCard;
class KVTCardDefinition;
class KVTCardLoader;
}  // namespace KVT::Common

namespace KVT::Hints {

class KVTHintCard;
class KVTHintCardGlow;
class KVTIHintHost;

class KVTHintManager : public Common::KVTIUpdatable {
public:
    using Tween = std::shared_ptr<UI::KVTTweenerBase>;
    using PlayStyle = UI::KVTTweenerBase::PlayStyle;
    using MoveList = std::vector<Common::KVTMoveData>;
    // A ghost card's real card and the place it moves to (either may be gone).
    struct Counterpart {
        Engine::Handle<Common::KVTCard> item1;
        Engine::Handle<Engine::Object> item2;
    };

    static constexpr float HINT_CARD_Z = 5.0f;
    static constexpr float HINT_CARDS_Z_ORDER_OFFSET = 0.1f;
    static constexpr float HINT_GLOW_X_SCALE = 1.063f;
    static constexpr float HINT_GLOW_Y_SCALE = 1.185f;
    static constexpr int CANCEL_HINT_UPDATES = 2;

    // Keeps its own copy of the glow material.
    KVTHintManager(KVTIHintHost& argHost, const Engine::Material& argHintGlowMat);
    ~KVTHintManager() override;
    KVTHintManager(const KVTHintManager&) = delete;
    KVTHintManager& operator=(const KVTHintManager&) = delete;

    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void DoFirstUpdate() override = 0;

    virtual bool ShowingHints() const { return autoHintsActive || hintsActive; }
    virtual bool CanShowHints() const;
    virtual void PerformHints();
    virtual void DoSingleHint(const MoveList& moves, std::int32_t index);
    virtual void PerformSingleHint(const MoveList& moves, std::int32_t index) = 0;
    virtual void HintsFinished() { CancelHints(); }
    virtual void ClearHints() = 0;
    virtual void CancelHints() { ScheduleAutoHints(); }
    virtual void ScheduleCancelHints() { cancelHintCountdown = CANCEL_HINT_UPDATES; }
    virtual void ScheduleAutoHints() { ScheduleAutoHintsWithDelay(GetAutoHintDelay()); }
    void ScheduleAutoHintsWithDelay(float argDelay);
    // Stops and drops the auto-hint countdown (nothing happens at its end).
    void CleanupAutoHintTimer();
    virtual void UpdateHintCardVisuals(Common::KVTCardLoader& cardLoader,
                                       const Common::KVTCardDefinition* cardFace,
                                       const Common::KVTCardDefinition* cardBack, float cardRatio);
    virtual bool AreAutoHintsEnabled() const;
    virtual float GetAutoHintDelay() const = 0;
    virtual void RaiseOnAutoHintTriggered() { onAutoHintTriggered.Trigger(); }
    virtual bool CanShowAutoHints() const { return !AreCardsHighlighted(); }
    virtual void PerformAutoHint(const MoveList& moves) = 0;

    // Ghost cards.
    virtual KVTHintCard& FetchHintCard(Common::KVTCard& card);
    virtual KVTHintCard* FetchPooledCard(Common::KVTCard& card);
    virtual KVTHintCard& CreateNewHintCard(Common::KVTCard& card);
    virtual void PrepareHintCard(KVTHintCard& hintCard, Common::KVTCard& card);
    virtual Engine::Vector2 GetHintGlowScale() const = 0;
    virtual Engine::Rect GetCardRect(const Common::KVTCard& card) const = 0;
    virtual MoveList GetUsefulMovesList() = 0;
    // The moves that serve the objective of a weekly-event or holiday-event
    // deal in play; empty without such an objective.
    virtual MoveList GetUsefulObjectiveMoves(const MoveList& usefulMoves);
    virtual void CleanupHintsObjects();
    virtual void ReturnHintCard(KVTHintCard& hintCard);
    virtual void UpdateHintCardDimensions();

    // Hint animations; every tween is kept in hintTweeners while it runs.
    void FadeCardIn(float fadeTime, const std::vector<KVTHintCard*>& cards);
    void FadeCardGlowIn(float fadeTime, KVTHintCard& card);
    void FadeCardOut(float duration, float delay, const std::vector<KVTHintCard*>& cards);
    virtual void FadeCardGlowInAndOut(float pingPongDuration, float delay,
                                      const std::vector<KVTHintCard*>& cards, float runTimeLimit);
    void FadeCardGlowInAndOut(float pingPongDuration, float delay,
                              const std::vector<KVTHintCard*>& cards) {
        FadeCardGlowInAndOut(pingPongDuration, delay, cards, std::numeric_limits<float>::max());
    }
    void MoveCardToDestination(float duration, float delay, KVTHintCard& card,
                               Engine::Vector3 destination, float depthOffset);
    void MoveCardToDestination(float duration, float delay, KVTHintCard& card,
                               const Engine::Transform& destination, float depthOffset);
    void MoveCardsToDestinations(float duration, float delay,
                                 const std::vector<KVTHintCard*>& cards,
                                 const std::vector<Engine::Vector3>& destinations);
    void MoveCardsToDestinations(float duration, float delay,
                                 const std::vector<KVTHintCard*>& cards,
                                 const std::vector<const Engine::Transform*>& destinations);
    void MoveCardToDestinationWithRotationAndScale(float duration, float delay, KVTHintCard& card,
                                                   Engine::Vector3 position,
                                                   Engine::Vector3 eulerDegrees,
                                                   Engine::Vector3 scale, float depthOffset);
    void StartHintTweener(const Tween& tween);
    void StartHintTweeners(const std::vector<Tween>& tweens);

    // Highlights.
    virtual void HighlightCards(const std::vector<Engine::Object*>& objects, float duration,
                                PlayStyle playStyle, bool removeOthers);
    virtual void UpdateHighlightedCardGlow(float factor);
    virtual void AttachHighlight(Engine::Object& object);
    virtual void RemoveHighlight(Engine::Object& object);
    void RemoveCardHighlights(const std::vector<Engine::Object*>& objects);
    virtual void ClearCardHighlights();
    void SetCardHighlightVisibility(bool visible);
    bool AreCardsHighlighted() const { return !highlightedCards.empty(); }

    // A glow quad with the material under `parent` (local placement kept).
    static KVTHintCardGlow& CreateHintCardGlow(const std::shared_ptr<Engine::Material>& material,
                                               Engine::Object& parent);

    std::int32_t numUsefulMoves() { return static_cast<std::int32_t>(GetUsefulMovesList().size()); }
    std::int32_t numTimesHintsRequested() const { return _numTimesHintsRequested; }
    void SetNumTimesHintsRequested(std::int32_t value) { _numTimesHintsRequested = value; }
    bool IsHintRunActive() const { return hintsActive; }
    bool IsAutoHintScheduled() const { return autoHintTimer != nullptr; }
    std::size_t pooledHintCardCount() const { return pooledHintCards.size(); }
    const std::vector<Engine::Handle<KVTHintCard>>& activeHints() const { return activeHintCards; }
    std::size_t runningHintTweenCount() const { return hintTweeners.size(); }
    const Tween& highlightPulse() const { return highlightedCardTweener; }

    Common::KVTEvent<> onHintRequested;
    Common::KVTEvent<> onAutoHintTriggered;

protected:
    KVTHintCard& CreateHintCardFromSource(Common::KVTCard& card,
                                          const std::shared_ptr<Engine::Material>& material);
    void OnAutoHintTimerFired();
    void RemoveHighlightPulse(bool tweenValueToEnd);

    KVTIHintHost& host;
    std::shared_ptr<Engine::Material> hintGlowMaterial;
    bool hintsActive = false;
    bool autoHintsActive = false;
    std::shared_ptr<Timer::KVTCountdownTimer> autoHintTimer;
    std::int32_t cancelHintCountdown = 0;
    std::vector<Engine::Handle<KVTHintCard>> pooledHintCards;
    std::vector<Engine::Handle<KVTHintCard>> activeHintCards;
    std::vector<Counterpart> hintCardCounterparts;
    std::vector<Tween> hintTweeners;
    std::unordered_map<Engine::Handle<Engine::Object>, Engine::Handle<KVTHintCardGlow>>
        highlightedCards;
    Tween highlightedCardTweener;

private:
    std::int32_t _numTimesHintsRequested = 0;
    // Callbacks handed to timers and tweens check it, so none reaches a
    // destroyed manager.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace KVT::Hints
