#pragma once
// The crown race's part of the results banner: three stands around the
// player. The crowns won since the last banner fly one after another from a
// source point onto the player's stand while its count climbs; when the
// player has overtaken the one above, the player's avatar hops up one stand.
// The offline form shows only the player's stand, at the last place's rank.
//
// Data fields: the content's "contentContainer"; "isOfflineDisplay",
// "podiumWidgets" (TBXPodiumCompetitionStandView ids, best rank first),
// "crownItem" (object id of one flying crown), the timing values and the
// three curves by their names (a missing position curve is linear, a missing
// scale curve 1, a missing wiggle curve 0), "crownPathWiggleValue".
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "competition/dynamicevents/TBXDynamicEventResultsBanner.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionAudioHooks.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionStandView.h"
#include "foundations/containers/KVTPool.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace TBX::DynamicEvent::PodiumCompetition {

class TBXPodiumCompetitionEventInstance;

class TBXPodiumCompetitionResultsBanner : public TBXDynamicEventResultsBannerContent {
public:
    // One crown in flight.
    struct Particle {
        Engine::Handle<Engine::Object> transform;
        float ageSeconds = 0.0f;
    };

    static void DescribeFields(Engine::FieldTable<TBXPodiumCompetitionResultsBanner>& t);
    ~TBXPodiumCompetitionResultsBanner() override;

    void Populate(const TBXBannerEventPtr& eventInstance) override;
    void UpdateAvatars() override;
    void SetParticleSource(Engine::Object* source);
    void Dismiss() override;
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) override;
    void DoEventAnimations(std::function<void()> callback) override;
    void SkipAnimations() override;

    virtual Particle PoolCreateParticle();
    virtual void PoolDestroyParticle(Particle& particle);
    virtual void PoolFetchParticle(Particle& particle);
    virtual void PoolReturnParticle(Particle& particle);

    std::int32_t originalCollectionAmount() const {
        return finalCollectionAmount - numPointsEarned;
    }
    float totalDuration() const {
        return durationSecondsPerCrown + delaySecondsPerCrown * static_cast<float>(maxCrownObjects);
    }
    // The number of crowns that fly for the crowns won.
    std::int32_t CrownsToFly() const;
    bool IsCrownAnimationRunning() const { return static_cast<bool>(crownTweener); }

    bool isOfflineDisplay = false;
    std::vector<Engine::Handle<TBXPodiumCompetitionStandView>> podiumWidgets;
    Engine::Handle<Engine::Object> crownItem;
    float delaySecondsPerCrown = 0.1f;
    float durationSecondsPerCrown = 1.0f;
    float objectsPerCrown = 0.25f;
    std::int32_t maxCrownObjects = 10;
    KVT::UI::KVTAnimationCurvePtr crownScaleCurve;
    KVT::UI::KVTAnimationCurvePtr crownPositionCurve;
    std::int32_t crownPathWiggleValue = 100;
    KVT::UI::KVTAnimationCurvePtr crownPathWiggleCurve;
    std::int32_t numPointsEarned = 0;
    std::int32_t finalCollectionAmount = 0;
    bool hasAHop = false;
    std::shared_ptr<TBXPodiumCompetitionEventInstance> podiumEventInstance;
    Engine::Handle<TBXPodiumCompetitionStandView> humanStand;
    TBXPodiumCompetitionAudioHooks audioHooks;
    Engine::Handle<Engine::Object> particleSource;
    std::vector<Particle> activeParticles;
    std::optional<KVT::Common::KVTPool<Particle>> particlePool;
    std::int32_t numParticlesRemaining = 0;
    float timeUntilNextSpawn = 0.0f;
    float previousAnimationTime = 0.0f;
    std::shared_ptr<KVT::UI::KVTGenericTweener> crownTweener;
    std::function<void()> onCrownAnimationComplete;
    std::optional<TBXPodiumCompetitionAudioHooks::LoopStop> loopingAudioRequest;
    bool initialized = false;

private:
    void PopulateStandsFromAdjacent();
    void DoCrownAnimation(std::function<void()> then);
    void CrownTweenUpdate(float factor);
    void ShutdownCrownAnimation(bool canceledEarly);
    void CompleteCrownAnimation();
    // Takes the crown tween off the tween manager without its completion.
    void RemoveCrownTween();
    void DoHopAnimation(std::function<void()> callback);
    void RepopulateStands();
    TBXPodiumCompetitionStandView* StandShowingHuman(std::size_t* index = nullptr) const;
    void PlaceCrown(Particle& particle, float t);
};

}  // namespace TBX::DynamicEvent::PodiumCompetition
