#pragma once
// The tournament screen's bracket: one node per team of the first stage,
// each with its path to the champion podium, and the podium itself. It
// shows the tournament's current state, the state before the last stage,
// its idle animator state, and replays the last result: losing paths drain
// and their nodes fall, winners' paths grow, the winner banner and the
// leagues mini hub come between the steps, and the champion climbs the
// podium. At most one replay chain runs; ClearAndSuspendAllAnimations ends
// it without calling any later step.
//
// Data fields: the timing fields below by name, the curves "enterPathCurve",
// "losePathCurve", "advancePathCurve", "fadePathCurve", "animator"
// (KVTMecanimComponent id), "nodeViews" (TBXTimedTourneyBracketNodeView ids,
// in first-stage team order), "finalView" (TBXTimedTourneyBracketFinalView
// id), "tallyBadge" (TBXLeaguesPointsTallyBadge id), "tallyBadgeEffects",
// "winnerEffects", "vsLabelsContainer" (object ids).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "competition/dynamicevents/tournament/TBXTimedTourneyBracketNodeView.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "ui/framework/mecanim/KVTMecanimComponent.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::Timer {
class KVTTimerBase;
}
namespace TBX::Leagues {
class TBXLeaguesPointsTallyBadge;
}

namespace TBX::DynamicEvent::TimedTourney {

class TBXTimedTourneyEventInstance;
struct TBXTimedTourneyAudioHooks;
class TBXTimedTourneyManager;
class TBXTimedTourneyProgressArchive;
class TBXTimedTourneyScreenElement;

class TBXTimedTourneyZoomedBracketView : public Engine::Component {
public:
    using Action = std::function<void()>;
    using NodePtr = Engine::Handle<TBXTimedTourneyBracketNodeView>;

    class HubAnimation : public KVT::Mecanim::KVTMecanimAnimation {
    public:
        static constexpr const char* IDLE_QUALIFIER = "Idle";
        static constexpr const char* IDLE_LOSER_QUALIFIER = "Lose Qualifiers";
        static constexpr const char* IDLE_LOSER_FINAL = "Lose Finals";
        static constexpr const char* IDLE_FINAL = "Finals Match Idle";
        static constexpr const char* IDLE_WINNER = "Idle Winner";
        static constexpr const char* ANIM_ENTER = "Enter";
        static constexpr const char* ANIM_ADVANCE_TO_FINAL = "Advance To Finals";
        static constexpr const char* ANIM_WINNERS = "Winner";
    };

    // A join counter for animations run side by side: the completion fires
    // once, after every added animation has called back and the completion
    // has been set, whichever comes last.
    class Sequencer : public std::enable_shared_from_this<Sequencer> {
    public:
        // Runs the animation at once with a "done" callback.
        void Add(const std::function<void(Action done)>& animation);
        void OnCompletion(Action action);
        void IncrementSequence();
        void Clear() { onTotalCompletion = nullptr; }

        std::int32_t counter = 1;
        Action onTotalCompletion;
    };

    static void DescribeFields(Engine::FieldTable<TBXTimedTourneyZoomedBracketView>& t);

    void DoAwake(TBXTimedTourneyScreenElement* element);
    void Init(TBXTimedTourneyManager* manager,
              std::shared_ptr<TBXTimedTourneyEventInstance> instance);
    void PopulateAsCurrentState();
    void PopulateAsBeforeAdvancement();
    void DoImmediateAnimations();
    void DoInFlowAnimations(Action onCompletion);
    void PlayFirstEntranceAnimation(Action onCompletion);
    void OverrideNodesAtZero();
    void RefreshWinnerEffects();
    void HideWinnerEffects();
    void ClearAndSuspendAllAnimations();
    void ClearAllAnimators(bool ignoreCallbacks);

    // The instance's progress archive; none before Init.
    TBXTimedTourneyProgressArchive* tourneyArchive() const;
    // The node showing the team; none when no node shows it.
    TBXTimedTourneyBracketNodeView* GetNodeForTeam(const TBXTimedTourneyTeamPtr& team) const;
    TBXTimedTourneyBracketNodeView* podiumNode() const;

    float delayBeforeEnterCircleAudio = 5.0f;
    float enterPathDuration = 1.0f;
    float enterPathDelayStart = 0.0f;
    float enterPathDelayPerNode = 0.0f;
    KVT::UI::KVTAnimationCurvePtr enterPathCurve;
    float losePathDuration = 1.0f;
    float losePathDelayStart = 0.0f;
    KVT::UI::KVTAnimationCurvePtr losePathCurve;
    float winAnimDelayBeforeDoublePtsWidget = 1.45f;
    float winAnimDelayBeforeLeagues = 1.5f;
    float advancePathDuration = 1.0f;
    float advancePathDelayStart = 0.0f;
    KVT::UI::KVTAnimationCurvePtr advancePathCurve;
    float fadePathDuration = 0.5f;
    float fadePathDelay = 0.0f;
    KVT::UI::KVTAnimationCurvePtr fadePathCurve;
    HubAnimation animator;
    std::vector<NodePtr> nodeViews;
    Engine::Handle<TBXTimedTourneyBracketFinalView> finalView;
    Engine::Handle<TBX::Leagues::TBXLeaguesPointsTallyBadge> tallyBadge;
    std::vector<Engine::Handle<Engine::Object>> tallyBadgeEffects;
    std::vector<Engine::Handle<Engine::Object>> winnerEffects;
    Engine::Handle<Engine::Object> vsLabelsContainer;
    Engine::Handle<TBXTimedTourneyScreenElement> screenElement;
    TBXTimedTourneyManager* tourneyManager = nullptr;
    std::shared_ptr<TBXTimedTourneyEventInstance> tourneyInstance;
    std::vector<std::shared_ptr<KVT::Timer::KVTTimerBase>> activeTimers;
    std::vector<KVT::UI::KVTTweenerPtr> activeTweens;
    std::vector<std::shared_ptr<Sequencer>> activeSequences;

private:
    using MatchVisit = std::function<void(const TBXTimedTourneyMatch&)>;
    std::shared_ptr<Sequencer> NewSequence();
    void ForAllMatchesInStage(std::int32_t stage, const MatchVisit& visit) const;
    void PlayWithDelay(float seconds, Action action);
    void PlaySound(std::string TBXTimedTourneyAudioHooks::*hook) const;
    void SetTallyBadgeSprite();
    void SetPodiumActive(bool active);
    bool IsScreenReplaying() const;
    void PlayEnterPathingAnimation(Action onCompletion);
    void PlayWinnerBanner(Action then);
    void PlayAdvanceToFinalsAnimation(std::int32_t stage, Action onCompletion);
    void PlayAdvanceToChampionAnimation(std::int32_t stage, Action onCompletion);
    void PlayChampionPodiumAnimation(NodePtr winner, Action onCompletion);
    void PlayDoublePointsAnimation(Action onCompletion);
    // A linear path tween from `from` to `to` on the node's fill (or its
    // path alpha), shaped by the curve; the final value is set at the end.
    void TweenNode(const NodePtr& node, bool alpha, float from, float to, float duration,
                   float delay, const KVT::UI::KVTAnimationCurvePtr& curve, Action done);
    void PlayAdvancePath(const TBXTimedTourneyTeamPtr& team, bool constrained, Action done);
    void PlayLosingPath(const TBXTimedTourneyTeamPtr& team, Action done);
    void PlayFadeOutPath(const NodePtr& node, Action done);
};

}  // namespace TBX::DynamicEvent::TimedTourney
