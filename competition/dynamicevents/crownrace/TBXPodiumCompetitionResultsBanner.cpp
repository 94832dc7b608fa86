/*
 * Takes a results banner from filled stands to finished animations. Populate fills the stands from
 * freshly sorted standings, works out the count to start from and, after a climb, swaps the player
 * one stand down so that there is a hop to show. DoEventAnimations then chains two steps through
 * callbacks: the crowns' flight, driven by a tween, and the hop after it. Skipped, dismissed or
 * broken-off flights end in CompleteCrownAnimation just as finished ones do, and it hands control
 * to the waiting callback. Populate has to come first, since it sets the race, humanStand and the
 * amounts the later steps read.
 */
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionResultsBanner.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionEventInstance.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionManager.h"
#include "engine/anim/AnimationClipField.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "ui/framework/tween/KVTTweenManager.h"

namespace TBX::DynamicEvent::PodiumCompetition {

using Banner = TBXPodiumCompetitionResultsBanner;
using Stand = TBXPodiumCompetitionStandView;

namespace {
// The offline banner shows the player at the last of fifteen places.
constexpr std::int32_t OFFLINE_STAND_RANK =
    TBXPodiumCompetitionProgressArchive::MAX_TOTAL_PARTICIPANTS;

float Evaluate(const KVT::UI::KVTAnimationCurvePtr& curve, float t, float otherwise) {
    return curve ? curve->Evaluate(t) : otherwise;
}

// Under the default rounding mode ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
std::int32_t RoundHalfEven(float value) {
    return static_cast<std::int32_t>(std::nearbyint(value));
}
}  // namespace

void Banner::DescribeFields(Engine::FieldTable<Banner>& t) {
    TBXDynamicEventResultsBannerContent::DescribeFields(
        t.As<TBXDynamicEventResultsBannerContent>());
    t.Field("isOfflineDisplay", &Banner::isOfflineDisplay)
        .Field("podiumWidgets", &Banner::podiumWidgets)
        .Field("crownItem", &Banner::crownItem)
        .Field("delaySecondsPerCrown", &Banner::delaySecondsPerCrown)
        .Field("durationSecondsPerCrown", &Banner::durationSecondsPerCrown)
        .Field("objectsPerCrown", &Banner::objectsPerCrown)
        .Field("maxCrownObjects", &Banner::maxCrownObjects)
        .Field("crownScaleCurve", &Banner::crownScaleCurve)
        .Field("crownPositionCurve", &Banner::crownPositionCurve)
        .Field("crownPathWiggleValue", &Banner::crownPathWiggleValue)
        .Field("crownPathWiggleCurve", &Banner::crownPathWiggleCurve);
}

// A banner destroyed in mid-flight takes its tween off the manager here; the callback waiting in
// onCrownAnimationComplete is dropped, not called.
Banner::~TBXPodiumCompetitionResultsBanner() {
    if (crownTweener)
        if (auto* tweens = KVT::UI::KVTTweenManager::instance())
            tweens->RemoveTweener(crownTweener, false, false);
}

std::int32_t Banner::CrownsToFly() const {
    // Divides the crowns won by objectsPerCrown: 2 won at 0.25 gives 8, while 3 gives 12 and is
    // cut to a maxCrownObjects of 10. A divisor of practically zero skips the division and uses
    // the maximum.
    const std::int32_t n =
        std::fabs(objectsPerCrown) > std::numeric_limits<float>::min()
            ? RoundHalfEven(static_cast<float>(numPointsEarned) / objectsPerCrown)
            : maxCrownObjects;
    // The outer max lets one crown fly even when the division rounds to 0.
    return std::max(1, std::min(maxCrownObjects, n));
}

void Banner::PopulateStandsFromAdjacent() {
    auto& archive = podiumEventInstance->progressArchive();
    const auto adjacent = archive.GetParticipantsAdjacentToHuman();
    // Stands and participants are paired by index up to the shorter list, so surplus stands keep
    // whatever they showed before.
    const std::size_t n = std::min(adjacent.size(), podiumWidgets.size());
    for (std::size_t i = 0; i < n; ++i) {
        auto* stand = podiumWidgets[i].Get();
        if (!stand) continue;
        // The stand borrows the address of this banner's own member, so the banner has to outlive
        // the stand's use of it.
        stand->audioHooks = &audioHooks;
        const auto& participant = adjacent[i];
        if (isOfflineDisplay) {
            stand->SetStandRank(OFFLINE_STAND_RANK);
            // Rivals are replaced by null here, which leaves the player as the one participant
            // handed to a stand offline.
            stand->PopulateWithParticipantData(participant && participant->IsHuman() ? participant
                                                                                     : nullptr);
        } else {
            stand->PopulateWithParticipantData(participant);
        }
    }
}

// Searches by what the stands show now, not by rank, so it still finds the player after Populate's
// swap. The index is written only on success; otherwise the caller's value stays.
Stand* Banner::StandShowingHuman(std::size_t* index) const {
    for (std::size_t i = 0; i < podiumWidgets.size(); ++i) {
        auto* stand = podiumWidgets[i].Get();
        const auto shown = stand ? stand->ShownParticipant() : nullptr;
        if (shown && shown->IsHuman()) {
            if (index) *index = i;
            return stand;
        }
    }
    return nullptr;
}

void Banner::Populate(const TBXBannerEventPtr& eventInstance) {
    podiumEventInstance =
        std::dynamic_pointer_cast<TBXPodiumCompetitionEventInstance>(eventInstance);
    // An event of another type stops here with podiumEventInstance null, before the base class is
    // populated.
    if (!podiumEventInstance) return;
    TBXDynamicEventResultsBannerContent::Populate(eventInstance);
    if (auto* manager = podiumEventInstance->manager()) audioHooks = manager->GetAudioHooks();
    auto& archive = podiumEventInstance->progressArchive();
    auto* human = archive.GetHumanParticipant();
    if (!human) return;
    PopulateStandsFromAdjacent();
    // These two amounts fix the count's start and end: 8 earned with a final 50 makes the stand
    // begin at 42.
    numPointsEarned = human->UseLastCollectionIncrement();
    finalCollectionAmount = human->GetCollectionAmount();
    if (numPointsEarned > 0) {
        std::size_t userIndex = 0;
        const bool shown = StandShowingHuman(&userIndex) != nullptr;
        if (isOfflineDisplay) {
            human->lastBannerViewedRank = human->rank;
        } else {
            // Rank counts from 1 and the stand index from 0, hence the subtraction: rank 4 becomes
            // 3, which is a climb if the last viewed index was 5.
            const bool climbed = human->rank - 1 < human->GetLastBannerViewedRankStandIndex();
            const std::size_t used =
                std::min(podiumWidgets.size(), archive.GetParticipantsAdjacentToHuman().size());
            // No hop is possible without a climb, without a stand showing the player, or without
            // an occupied stand below to start from, so the rank is marked as viewed at once. In
            // the hop branch the old viewed rank has to stay, because DoHopAnimation tests the
            // climb again. However many places were gained, the hop covers one stand.
            if (!climbed || !shown || userIndex + 1 >= used) {
                human->lastBannerViewedRank = human->rank;
            } else if (auto* below = podiumWidgets[userIndex + 1].Get()) {
                // The player starts one place lower, ready to hop up.
                podiumWidgets[userIndex]->SwapParticipant(*below);
                ++userIndex;
                hasAHop = true;
            }
        }
        // Taken after the swap, so the crowns fly to the lower stand where the player now waits.
        humanStand = shown ? podiumWidgets[userIndex] : Engine::Handle<Stand>();
        if (auto* stand = humanStand.Get())
            stand->OverrideCollectionAmount(originalCollectionAmount());
    }
    initialized = true;
}

void Banner::UpdateAvatars() {
    if (isOfflineDisplay) return;
    for (auto& handle : podiumWidgets)
        if (auto* stand = handle.Get()) stand->RefreshAvatar();
}

void Banner::SetParticleSource(Engine::Object* source) {
    particleSource = Engine::Handle<Engine::Object>(source);
}

void Banner::Dismiss() {
    // Ending the flight as cancelled first puts the stands into their final state and releases the
    // waiting callback; the stands' own animations are stopped after that.
    if (IsCrownAnimationRunning()) ShutdownCrownAnimation(true);
    for (auto& handle : podiumWidgets)
        if (auto* stand = handle.Get()) stand->CancelAnimations();
}

void Banner::HandleScreenSizeChanged(const KVT::UI::KVTLayout& /*layout*/) {
    // A resize cuts short the crowns' flight but leaves a hop already under way alone.
    if (IsCrownAnimationRunning()) ShutdownCrownAnimation(true);
}

void Banner::DoEventAnimations(std::function<void()> callback) {
    // The hop holds a handle rather than this, so if the banner is gone when the crowns finish,
    // the caller's callback still runs directly.
    Engine::Handle<Banner> self(this);
    auto hop = [self, callback = std::move(callback)]() mutable {
        if (auto* banner = self.Get())
            banner->DoHopAnimation(std::move(callback));
        else if (callback)
            callback();
    };
    if (numPointsEarned > 0 && crownItem.Get() && humanStand.Get() && particleSource.Get()) {
        DoCrownAnimation(std::move(hop));
        return;
    }
    // Without the crowns' flight the count still ends at the final amount.
    if (auto* stand = humanStand.Get()) stand->OverrideCollectionAmount(finalCollectionAmount);
    hop();
}

void Banner::DoCrownAnimation(std::function<void()> then) {
    // Stored before the checks below, because SkipAnimations completes through this member;
    // without it the caller would wait forever.
    onCrownAnimationComplete = std::move(then);
    if (!particleSource.Get() || !humanStand.Get() || !initialized) {
        SkipAnimations();
        return;
    }
    // The pool is built on the first flight and kept. Its functions capture this, which holds
    // because the pool is a member of the same banner.
    if (!particlePool) {
        particlePool.emplace([this] { return PoolCreateParticle(); },
                             [this](Particle& p) { PoolDestroyParticle(p); },
                             [this](Particle& p) { PoolFetchParticle(p); },
                             [this](Particle& p) { PoolReturnParticle(p); });
        particlePool->Prepopulate(maxCrownObjects);
    }
    numParticlesRemaining = CrownsToFly();
    timeUntilNextSpawn = 0.0f;
    previousAnimationTime = 0.0f;
    TBXPodiumCompetitionAudioHooks::Play(audioHooks.footerCrownsStart);
    loopingAudioRequest = TBXPodiumCompetitionAudioHooks::StartLoop(audioHooks.footerCrownsLoop);
    Engine::Handle<Banner> self(this);
    // The easing has to stay linear: CrownTweenUpdate multiplies the factor by the total duration
    // to get elapsed seconds back, and any other curve would distort spawn times and ages.
    crownTweener = KVT::UI::KVTGenericTweener::WithAction(
        [self](float f) {
            if (auto* banner = self.Get()) banner->CrownTweenUpdate(f);
        },
        totalDuration(), 0.0f, KVT::UI::KVTTweenerBase::TweenEasing::Linear,
        [self] {
            if (auto* banner = self.Get()) {
                banner->crownTweener = nullptr;  // it has ended by itself
                banner->CompleteCrownAnimation();
            }
        });
    // With no tween manager nothing would ever tick, so the flight completes immediately and the
    // chain goes on.
    if (auto* tweens = KVT::UI::KVTTweenManager::instance())
        tweens->StartTween(crownTweener);
    else
        CompleteCrownAnimation();
}

void Banner::PlaceCrown(Particle& particle, float t) {
    auto* crown = particle.transform.Get();
    auto* source = particleSource.Get();
    auto* stand = humanStand.Get();
    if (!crown || !source || !stand) return;
    const auto from = source->GetTransform().Position();
    const auto to = stand->GetObject().GetTransform().Position();
    // Clamping keeps a position curve that overshoots from carrying the crown past either end of
    // its path.
    const float progress = std::clamp(Evaluate(crownPositionCurve, t, t), 0.0f, 1.0f);
    auto& transform = crown->GetTransform();
    transform.SetPosition(from + (to - from) * progress);
    // The sideways offset is added in local space after the world position is set, since setting
    // the world position afterwards would wipe it out. A curve value of 0.5 with a wiggle of 100
    // shifts x by 50.
    auto local = transform.LocalPosition();
    local.x += Evaluate(crownPathWiggleCurve, t, 0.0f) * static_cast<float>(crownPathWiggleValue);
    transform.SetLocalPosition(local);
    const float scale = Evaluate(crownScaleCurve, t, 1.0f);
    transform.SetLocalScale({scale, scale, 1.0f});
}

void Banner::CrownTweenUpdate(float factor) {
    if (!particleSource.Get() || !humanStand.Get()) {
        ShutdownCrownAnimation(true);
        return;
    }
    // Elapsed time comes from the tween factor and the step is the difference from the previous
    // call, so one long frame can launch several crowns. With a delay of 0.1 and a first step of
    // 0.25, three take off, aged 0.25, 0.15 and 0.05 after the loop below.
    const float elapsed = totalDuration() * factor;
    const float step = elapsed - previousAnimationTime;
    timeUntilNextSpawn -= step;
    while (timeUntilNextSpawn < 0.0f && numParticlesRemaining > 0 && particlePool) {
        Particle particle = particlePool->Fetch();
        particle.ageSeconds = -timeUntilNextSpawn;
        activeParticles.push_back(particle);
        timeUntilNextSpawn += delaySecondsPerCrown;
        --numParticlesRemaining;
        // A crown that takes off mid-step has already aged by its overshoot.
        activeParticles.back().ageSeconds -= step;
    }
    for (std::size_t i = 0; i < activeParticles.size();) {
        auto& particle = activeParticles[i];
        particle.ageSeconds += step;
        const float t =
            durationSecondsPerCrown > 0.0f ? particle.ageSeconds / durationSecondsPerCrown : 1.0f;
        if (t >= 1.0f) {
            auto* stand = humanStand.Get();
            stand->PlayAnimationCrown(nullptr);
            // The count follows the tween's factor, not the number of landings: with a final 50, 8
            // earned and a factor of 0.75 it shows 50 + 6 - 8 = 48.
            stand->OverrideCollectionAmount(
                finalCollectionAmount +
                RoundHalfEven(static_cast<float>(numPointsEarned) * factor) - numPointsEarned);
            // Copied before the erase, which invalidates the reference. The index is not advanced
            // afterwards, because the next crown has moved into this slot.
            Particle landed = particle;
            activeParticles.erase(activeParticles.begin() + static_cast<std::ptrdiff_t>(i));
            if (particlePool) particlePool->Return(landed);
            continue;
        }
        PlaceCrown(particle, t);
        ++i;
    }
    previousAnimationTime = elapsed;
    // The time limit also ends the flight when crowns are still in the air; completion returns
    // those to the pool.
    if ((activeParticles.empty() && numParticlesRemaining <= 0) || elapsed >= totalDuration())
        ShutdownCrownAnimation(false);
}

// On a cancel, SkipAnimations has already completed the flight once. The second completion below
// is harmless, since the tween, the loop and the callback were each moved out of their members the
// first time.
void Banner::ShutdownCrownAnimation(bool canceledEarly) {
    if (canceledEarly) SkipAnimations();
    RemoveCrownTween();
    CompleteCrownAnimation();
}

void Banner::RemoveCrownTween() {
    if (auto tween = std::exchange(crownTweener, nullptr))
        if (auto* tweens = KVT::UI::KVTTweenManager::instance())
            tweens->RemoveTweener(tween, false, false);
}

void Banner::CompleteCrownAnimation() {
    // The clock of the crowns stops with them, whichever way they end (a
    // skip, a dismissal, a lost source): a tween left running would fly new
    // crowns and rewrite the final count.
    RemoveCrownTween();
    if (particlePool) {
        for (auto& particle : activeParticles) particlePool->Return(particle);
        particlePool->Clear();
    }
    activeParticles.clear();
    if (auto* stand = humanStand.Get()) stand->OverrideCollectionAmount(finalCollectionAmount);
    // The closing sound is tied to the loop's request, so completing when no flight was started
    // plays nothing.
    if (auto stop = std::exchange(loopingAudioRequest, std::nullopt)) {
        if (*stop) (*stop)();
        TBXPodiumCompetitionAudioHooks::Play(audioHooks.footerCrownsCap);
    }
    // Runs last and is emptied first, so the callback sees a finished state and a repeated
    // completion cannot call it twice.
    if (auto then = std::exchange(onCrownAnimationComplete, nullptr)) then();
}

void Banner::RepopulateStands() {
    for (auto& handle : podiumWidgets)
        if (auto* stand = handle.Get())
            stand->PopulateWithParticipantData(stand->ShownParticipant());
}

void Banner::DoHopAnimation(std::function<void()> callback) {
    auto finish = [callback = std::move(callback)] {
        if (callback) callback();
    };
    if (!hasAHop || !podiumEventInstance) {
        finish();
        return;
    }
    auto* human = podiumEventInstance->progressArchive().GetHumanParticipant();
    if (!human) {
        finish();
        return;
    }
    const std::int32_t rank = human->rank;
    // Tested again because the rank may have changed since Populate; if the climb is gone, the
    // current rank is recorded and the stands are refreshed without a hop.
    const bool climbed = rank - 1 < human->GetLastBannerViewedRankStandIndex();
    if (!climbed) {
        human->lastBannerViewedRank = rank;
        RepopulateStands();
        finish();
        return;
    }
    std::size_t index = 0;
    auto* user = StandShowingHuman(&index);
    // A player on the first stand has nowhere to hop, so the callback runs at once.
    auto* above = user && index > 0 ? podiumWidgets[index - 1].Get() : nullptr;
    if (!user || !above) {
        finish();
        return;
    }
    TBXPodiumCompetitionAudioHooks::Play(audioHooks.footerHopAdvance);
    Engine::Handle<Banner> self(this);
    // The race is held by a shared pointer and the banner by a handle, so the viewed rank is
    // recorded even if the banner disappears during the hop. The rank stored is the one read
    // before the hop began.
    auto race = podiumEventInstance;
    user->PlayAnimationHopAndUpdate(
        *above,
        [self, race, rank, finish] {
            if (auto* h = race->progressArchive().GetHumanParticipant())
                h->lastBannerViewedRank = rank;
            if (auto* banner = self.Get()) banner->RepopulateStands();
            finish();
        },
        nullptr, false, true, true, true, nullptr);
}

void Banner::SkipAnimations() {
    if (podiumEventInstance && podiumEventInstance->progressArchive().GetHumanParticipant()) {
        // Undoes Populate's swap by filling the stands from the true standings; humanStand then
        // has to follow the player, or the final count would land on the wrong stand.
        PopulateStandsFromAdjacent();
        if (humanStand.Get()) {
            std::size_t index = 0;
            if (StandShowingHuman(&index)) humanStand = podiumWidgets[index];
        }
    }
    // Cleared before completing, because completion runs the stored callback into DoHopAnimation,
    // which would otherwise start the hop being skipped.
    hasAHop = false;
    CompleteCrownAnimation();
}

Banner::Particle Banner::PoolCreateParticle() {
    Particle particle;
    // Without a crown item the particle keeps an empty handle, which the other pool methods and
    // PlaceCrown tolerate.
    if (auto* item = crownItem.Get()) {
        auto& crown = GetWorld().Clone(*item, &GetObject());
        crown.SetActive(false);
        particle.transform = Engine::Handle<Engine::Object>(&crown);
    }
    return particle;
}

void Banner::PoolDestroyParticle(Particle& particle) {
    if (auto* crown = particle.transform.Get()) GetWorld().Destroy(*crown);
}

void Banner::PoolFetchParticle(Particle& particle) {
    if (auto* crown = particle.transform.Get()) {
        crown->SetActive(true);
        // Zero scale hides a reused crown at its old landing spot until PlaceCrown gives it a
        // position and size.
        crown->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    }
    particle.ageSeconds = 0.0f;
}

void Banner::PoolReturnParticle(Particle& particle) {
    if (auto* crown = particle.transform.Get()) crown->SetActive(false);
}

}  // namespace TBX::DynamicEvent::PodiumCompetition
