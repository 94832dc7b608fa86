#pragma once
// The base of the figure animations: a subclass lists where each card sits in
// its figure; the cascade flies the cards there one after another (begin),
// lets the subclass animate the figure (performance), then flies the cards
// off the playfield's upper-left corner (end) and completes. Phases follow
// the game time step; the exit wait after a cancel follows real time.
//
// The figure is fitted once per start: a small tree of scene nodes is built
// ("WinningAnimationCascade", its "Container", one node per destination),
// measured (each card's rectangle at its destination), scaled to the
// playfield and centred. Every frame the nodes take their destinations' poses
// and each card in the figure takes its node's pose (flying there during the
// begin phase), so a performance moves the cards by moving their
// destinations. The cards stay children of the deck throughout: the table's
// order of cards is untouched, and a frame changes poses only.
#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "game/base/winning/KVTWinningAnimationBase.h"
#include "game/base/winning/KVTWinningAnimationCardCamera.h"
#include "ui/framework/tween/KVTColorTweeners.h"
#include "ui/framework/tween/KVTTweenerBase.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace KVT::Common {

class KVTWinningAnimationCascade : public KVTWinningAnimationBase {
public:
    static constexpr float DEFAULT_BEGIN_DURATION = 1.5f;
    static constexpr float DEFAULT_PERFORMANCE_DURATION = 5.5f;
    static constexpr float DEFAULT_END_DURATION = 1.0f;

    using KVTWinningAnimationBase::KVTWinningAnimationBase;

    void StartSequence(std::function<void()> onComplete) override;
    void CancelSequence(bool performCallback, bool immediate) override;
    void Cleanup(bool performCallback) override;
    void DoUpdate(KVTTimeVals timeVals) override;
    float GetDuration() const override { return totalDuration(); }
    float GetCancelDuration() const override { return endDuration; }

    float totalDuration() const { return beginDuration + performanceDuration + endDuration; }
    float availablePerformanceDuration() const;

    float beginInBetweenCardDelay = 0.019f;
    float beginCardDuration = 0.6f;
    float beginDuration = DEFAULT_BEGIN_DURATION;
    float performanceDuration = DEFAULT_PERFORMANCE_DURATION;
    float endDuration = DEFAULT_END_DURATION;
    // A three-dimensional figure keeps its destinations' depth and is
    // fitted by its spread around its vertical axis (Fit3DScale).
    bool animationIs3D = false;
    bool autoAdjustCoordScale = true;
    bool useDestinationZFor2DAnimation = false;
    // The scale that fits a 3D figure of that centre and half-size into a
    // playfield whose smaller side is m: 0.8 m over the larger of its
    // turning diameter in x and z and its height.
    static float Fit3DScale(Engine::Vector3 center, Engine::Vector3 extents, float m);

    std::vector<KVTWinningAnimationCardDestination> cardDestinations;
    bool beginAnimationComplete() const { return beginComplete_; }
    bool endAnimationStarted() const { return endStarted_; }
    bool endAnimationComplete() const { return endComplete_; }
    float elapsedTime() const { return elapsedTime_; }
    // The fit of the figure: local position = offset + scale x destination.
    float figureScale() const { return scale_; }
    Engine::Vector3 figureOffset() const { return offset_; }
    // Where the destination's card sits on the table through the fit.
    Engine::Vector3 FittedPosition(const KVTWinningAnimationCardDestination& d) const;
    // The camera that draws the cards over the collection popup; none unless it shows.
    Engine::Camera* cardCamera() const { return cardCamera_.camera(); }
    // The figure's node tree and its container while the figure shows.
    Engine::Object* nodeHierarchy() const { return nodeHierarchy_.Get(); }
    Engine::Object* containerObject() const { return containerObject_.Get(); }
    // Whether the cards follow their nodes (from the start to the end phase).
    bool cardsInFigure() const { return cardsInFigure_; }
    static constexpr const char* NODE_HIERARCHY_NAME = "WinningAnimationCascade";
    static constexpr const char* CONTAINER_NAME = "Container";

    // One card's flight off the figure at the end: where to (relative to the
    // deck), for how long, with which easing and after which delay.
    struct ExitFlight {
        Engine::Vector3 to;
        float duration = 0.3f;
        UI::KVTTweenerBase::TweenEasing easing = UI::KVTTweenerBase::TweenEasing::Linear;
        float delay = 0.0f;
        // With changesScale the card's scale also goes to toScale.
        bool changesScale = false;
        Engine::Vector3 toScale{0.0f, 0.0f, 0.0f};
        // The card's vertex colour fades to transparent white.
        bool fadesOut = false;
        // With turns the card's rotation (relative to the deck) goes angle by
        // angle from fromEuler to toEuler (degrees), not the short way round.
        bool turns = false;
        Engine::Vector3 fromEuler{0.0f, 0.0f, 0.0f}, toEuler{0.0f, 0.0f, 0.0f};
    };

    // How one card shows while its begin flight waits for its delay: where
    // it lies (at the flight's start), at its start but at zero scale, or
    // already on its node.
    enum class BeginWait { AtStart, Hidden, AtNode };
    // A begin flight's own look.
    struct BeginLook {
        UI::KVTTweenerBase::TweenEasing easing = UI::KVTTweenerBase::TweenEasing::Linear;
        // When set, the card turns from these Euler angles (degrees, about
        // its node) to its node's rotation angle by angle, so whole turns
        // show; otherwise it turns the short way round.
        std::optional<Engine::Vector3> spinFromEuler;
        BeginWait wait = BeginWait::AtStart;
    };

protected:
    // The whole figure moved (world units) and turned about its node-tree
    // origin (degrees about z) by a performance.
    Engine::Vector3 figureShift{0.0f, 0.0f, 0.0f};
    float figureTurnZ = 0.0f;
    // A 3D figure's world rotation of its node tree, in place of the turn
    // about z.
    std::optional<Engine::Quaternion> figureRotation;
    // The fitted figure's width and height.
    Engine::Vector2 figureSize() const { return figureSize_; }
    // With begin flights off, every card sits on its destination at once.
    bool beginFlights = true;
    // Per destination, when filled before the start: each begin flight's own
    // delay and length in place of the even cascade.
    std::vector<float> beginDelays, beginDurations;
    // Per destination, when filled before the flights start: each begin
    // flight's easing, turn and wait in place of a linear, short-way flight
    // from where the card lies.
    std::vector<BeginLook> beginLooks;
    // Whether the figure's cards get the card camera while the collection
    // popup shows (the 3D figures do not).
    virtual bool UsesCardCamera() const { return true; }
    // A card that does not follow its destination stays where it lies.
    virtual bool CardFollowsDestination(std::size_t index) const {
        (void)index;
        return true;
    }
    // The default flies off beyond the playfield's upper-left corner in 0.3 s.
    virtual ExitFlight MoveCardToEndPosition(std::size_t index, Engine::Vector3 from);
    // Every destination's card flies to its node, one after another.
    virtual void BeginAnimation();
    // The card of the destination flies from where it lies to its node's
    // pose over the duration after the delay; a card already there does not
    // fly.
    virtual void AnimateCardToDestination(const KVTWinningAnimationCardDestination& destination,
                                          float duration, float delay);
    virtual void PositionCardsForBeginning() {}
    virtual void DoPerformanceAnimation() {}
    virtual void DoPerformanceUpdate(float deltaTime, float elapsedPerformanceTime) {
        (void)deltaTime, (void)elapsedPerformanceTime;
    }
    virtual void DoEndAnimation();

    // Tweens for a subclass's own motions: in local space, kept in the
    // cascade's list and started at once; none
    // without their transform or mesh. The cascade stops them where they are
    // when the end begins and jumps them to their ends when it completes.
    using Easing = UI::KVTTweenerBase::TweenEasing;
    using PlayStyle = UI::KVTTweenerBase::PlayStyle;
    using Completed = UI::KVTTweenerBase::OnTweenCompletedCallback;
    std::shared_ptr<UI::KVTPositionTweener> AnimateToPosition(
        Engine::Vector3 from, Engine::Vector3 to, Engine::Object* transform, float duration,
        float delay, Easing easing = Easing::Linear, Completed completedCallback = {},
        PlayStyle playStyle = PlayStyle::Once);
    // Euler angles in degrees; with useShortestPath each start angle first
    // goes the short way round to its end.
    std::shared_ptr<UI::KVTRotationTweener> AnimateToRotation(
        Engine::Vector3 fromEuler, Engine::Vector3 toEuler, Engine::Object* transform,
        float duration, float delay, bool useShortestPath, Easing easing = Easing::Linear,
        Completed completedCallback = {}, PlayStyle playStyle = PlayStyle::Once);
    std::shared_ptr<UI::KVTScaleTweener> AnimateToScale(Engine::Vector3 from, Engine::Vector3 to,
                                                        Engine::Object* transform, float duration,
                                                        float delay, Easing easing = Easing::Linear,
                                                        Completed completedCallback = {},
                                                        PlayStyle playStyle = PlayStyle::Once);
    std::shared_ptr<UI::KVTVertexColorTweener> AnimateToVertexColor(
        Engine::Color startColor, Engine::Color toColor, const std::shared_ptr<Engine::Mesh>& mesh,
        float duration, float delay, Easing easing = Easing::Linear,
        Completed completedCallback = {}, PlayStyle playStyle = PlayStyle::Once);
    // The start angle moved by a whole turn when the end lies more than half
    // a turn away.
    static float AdjustStartAngleForShortestPath(float start, float end);
    // Removes every running tween of the list (jumping it to its end when
    // asked) without its completion, and empties the list.
    void CancelAllTweeners(bool tweenValueToEnd);
    std::size_t runningTweenerCount() const;

    // Builds, measures and fits the figure's node tree (see above).
    void CreateNodeHierarchy();
    void DestroyNodeHierarchy();
    // The cards leave the figure where they are: they stop following their
    // nodes and keep their poses relative to the deck.
    void ReturnCardsToDeck();
    // A card at the deck's origin, in its resting rotation and normal scale.
    static void ResetCardTransform(KVTCard& card);
    // The nodes take their destinations' poses and the tree the figure's
    // shift and turn, now (the frame's update does it for the cards too).
    void PoseNodes();

private:
    struct Pose {
        Engine::Vector3 position;
        Engine::Quaternion rotation;
        Engine::Vector3 scale;
    };
    // Where the destination's card sits in the figure now, relative to the deck.
    Pose TargetPose(std::size_t index) const;
    struct CardMotion {
        Engine::Vector3 fromPosition;
        Engine::Quaternion fromRotation;
        Engine::Vector3 fromScale;
        float delay = 0.0f;
        float duration = 0.0f;
        ExitFlight exit;
        Engine::Vector3 exitFromScale{0.0f, 0.0f, 0.0f};
    };
    void FitFigure();
    void PlaceCards();
    void OnEndAnimationComplete(bool performCallback);

    float elapsedTime_ = 0.0f;
    float endElapsed_ = 0.0f;
    bool beginComplete_ = false;
    bool endStarted_ = false;
    bool endComplete_ = false;
    float scale_ = 1.0f;
    Engine::Vector3 offset_{0.0f, 0.0f, 0.0f};
    Engine::Vector3 pivot_{0.0f, 0.0f, 0.0f};
    Engine::Vector2 figureSize_{0.0f, 0.0f};
    std::vector<CardMotion> motions_;
    // Keeps a started tween; finished ones leave the list as it grows.
    void TrackTweener(const UI::KVTTweenerPtr& tween);
    std::vector<UI::KVTTweenerPtr> tweeners_;
    Engine::Handle<Engine::Object> nodeHierarchy_;
    Engine::Handle<Engine::Object> containerObject_;
    // Where the tree sits before a performance shifts it (world units).
    Engine::Vector3 treeOrigin_{0.0f, 0.0f, 0.0f};
    bool cardsInFigure_ = false;
    KVTWinningAnimationCardCamera cardCamera_;
    KVTWinningAnimationCountdown exitTimer_;
};

}  // namespace KVT::Common
