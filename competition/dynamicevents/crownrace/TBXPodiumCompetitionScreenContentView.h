#pragma once
// The crown race screen's main page: the fifteen ranked stands in a vertical
// scroll list. On opening it replays the changes since the player last
// looked: the player's climb or fall first, then up to three rivals near the
// player, each as a list of hops between neighbouring stands, with the list
// following the player; a finished race then plays its trophy animation from
// the top of the list.
//
// Data fields: the page's fields, "podiumWidgets" (stand ids, best first),
// "scrollRect" (ScrollRect id), "scrollableContentRect" (RectTransform id),
// "animationComponent" (ClipAnimationComponent id), "eventEndAnimation" (a
// clip), "scrollRectCollider" (Image id).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionAudioHooks.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionStandView.h"
#include "competition/dynamicevents/screens/TBXDynamicEventScreenPagedContentView.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace KVT::UI {
class KVTClipAnimationTweener;
}

namespace TBX::DynamicEvent::PodiumCompetition {

class TBXPodiumCompetitionEventInstance;
class TBXPodiumCompetitionManager;

class TBXPodiumCompetitionScreenContentView : public TBXDynamicEventMainScreenContentView {
public:
    using Stand = TBXPodiumCompetitionStandView;
    using ClipPtr = std::shared_ptr<const Engine::Anim::AnimationClip>;
    using Action = std::function<void()>;

    static constexpr float HOP_SCROLL_SMOOTHING_HALFLIFE_SECONDS = 0.15f;
    static constexpr float SCROLL_LERP_SNAP_THRESHOLD_NORMALIZED = 0.001f;
    // Below this the scroll already shows the target.
    static constexpr float SCROLL_FOLLOW_EPSILON = 0.0001f;
    static constexpr std::int32_t MAX_PODIUMS = 15;
    // Rivals further than this from the player never hop.
    static constexpr std::int32_t BOT_HOP_MAX_DISTANCE = 5;
    static constexpr std::size_t MAX_BOT_HOP_LISTS = 3;

    // One hop: the two neighbouring stands that trade participants.
    struct HopMovementDirection {
        Stand* standA = nullptr;
        Stand* standB = nullptr;
    };
    using HopList = std::vector<HopMovementDirection>;

    static void DescribeFields(Engine::FieldTable<TBXPodiumCompetitionScreenContentView>& t);

    void Init(TBXIDynamicEventManager* manager,
              const std::shared_ptr<TBXIDynamicEventInstance>& optionalInstance,
              TBXDynamicEventScreenPagedElementBase* element) override;
    void ViewWillBeShown() override;
    void DoUpdate(KVT::Common::KVTTimeVals timeVals) override;
    void Dismiss() override;
    void DoEventAnimations(std::function<void()> callback) override;
    void CancelAnimations() override;

    // --- Set-up ------------------------------------------------------------------------
    // The first n template stands (at most 15 and the template's number),
    // ranked and active; the others inactive.
    std::vector<Stand*> GetActivePodiums(std::int32_t n);
    void SetScrollableRectHeightToEncompassAllPodiums(const std::vector<Stand*>& stands);
    void PopulatePodiumsWithCurrentData();
    Stand* GetStandViewWithHumanParticipant() const;
    // The scroll position (1 top, 0 bottom) that brings the stand into view.
    float GetNormalizedVerticalPositionOfPodiumInScroll(const Stand* stand) const;
    void ScrollToHuman();
    void EnablePodiumAvatarButton(bool on);
    void EnableScrollInput(bool on);

    // --- Hop lists ---------------------------------------------------------------------
    // A finishing screen, or a race whose end was never viewed.
    bool WillShowEventAnimations() const;
    void PrepareEventAnimations();
    std::vector<HopList> PrepareHumanLedHopAnimationSequence(bool includeRivals);
    std::vector<HopList> PrepareHopAnimations(bool includeRivals);
    // Walks the participant at stand `to` back towards stand `from`, swapping
    // as it goes; the pairs replayed last to first move it forward again.
    HopList CreateLeaderboardHopDirections(
        std::int32_t from, std::int32_t to,
        std::vector<std::shared_ptr<TBXPodiumCompetitionParticipant>>* ignoreList);
    HopList CreateHumanLeaderboardHopDirections(const TBXPodiumCompetitionParticipant& human);
    std::vector<HopList> CreateBotLeaderboardHopDirections();

    // --- Playing -----------------------------------------------------------------------
    void PlayHopAnimations(std::vector<HopList> hops, Action then);
    void PlayTrophyAwardAnimation(Action then);
    // One step of the scroll towards the stand of the pair that shows the player.
    void FollowHumanDuringHop(const HopMovementDirection& pair, float frameTime);

    std::vector<Engine::Handle<Stand>> podiumWidgets;
    Engine::Handle<Engine::UI::ScrollRect> scrollRect;
    Engine::Handle<Engine::UI::RectTransform> scrollableContentRect;
    Engine::Handle<Engine::Anim::ClipAnimationComponent> animationComponent;
    ClipPtr eventEndAnimation;
    Engine::Handle<Engine::UI::Image> scrollRectCollider;
    std::vector<Stand*> activePodiums;
    std::shared_ptr<TBXPodiumCompetitionEventInstance> eventInstance;
    TBXDynamicEventScreenPagedElementBase* eventScreenController = nullptr;
    std::shared_ptr<KVT::UI::KVTClipAnimationTweener> trophyAnimationTweener;
    Action onAnimationCompletionCallback;
    std::optional<TBXPodiumCompetitionAudioHooks::LoopStop> loopingAudioRequest;
    std::optional<std::vector<HopList>> nextAnimationDirections;

private:
    TBXPodiumCompetitionManager* RaceManager() const;
    const TBXPodiumCompetitionAudioHooks* Sounds() const;
    bool IsFinishing() const;
    void RunAnimationListDirections(std::vector<HopList> lists, Action then);
    void RecurseAnimationDirections(std::shared_ptr<std::vector<HopList>> lists, std::size_t index,
                                    Action then);
    void RecurseAnimation(std::shared_ptr<std::vector<HopList>> lists, std::size_t list,
                          std::size_t index, Action then);
    void StopLoop();
    // The frame step of the last update, for the scroll follow.
    float lastFrameTime_ = 0.0f;
};

}  // namespace TBX::DynamicEvent::PodiumCompetition
