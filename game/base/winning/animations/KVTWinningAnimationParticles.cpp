/*
 * Plays one particle effect instead of moving cards, from a template loaded in the constructor.
 * Starting makes a copy of the template near the deck, hides the cards and starts the duration
 * timer; updates then watch the particles and clean up once none are alive. Cleanup drops the
 * template along with the copy, so one object serves one run.
 */
#include "game/base/winning/animations/KVTWinningAnimationParticles.h"

#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/KVTDeck.h"

namespace KVT::Common {

KVTWinningAnimationParticles::KVTWinningAnimationParticles(
    float duration, float cancelDuration, std::string templatePath, bool ignoreDelay, KVTDeck* deck,
    Engine::Rect playfieldRect, Engine::Rect screenRect, Engine::Rect cardRect)
    : KVTWinningAnimationBase(deck, playfieldRect, screenRect, cardRect),
      estimatedDuration(duration),
      estimatedCancelDuration(cancelDuration),
      templatePath_(std::move(templatePath)) {
    ignoreAnimationDelay = ignoreDelay;
    // A path that does not load leaves no template: nothing plays.
    if (auto* world = KVTEngineContext::World(); world && !templatePath_.empty()) {
        // Catching here lets the constructor finish, so a bad path costs only the effect and the
        // caller still gets a usable animation object.
        try {
            prefabParticleSystem_ =
                world->GetResources().Load<Engine::ObjectTemplate>(templatePath_);
        } catch (const std::exception& e) {
            KVTLogger::LogErrorFormat("Particle template {0}: {1}", templatePath_,
                                      std::string(e.what()));
        }
    }
}

Engine::Object* KVTWinningAnimationParticles::instantiatedParticles() const {
    return instance_.Get();
}

// Removes a copy that is still in the world without going through Cleanup, so destruction does not
// report completion.
KVTWinningAnimationParticles::~KVTWinningAnimationParticles() {
    if (Engine::Object* o = instance_.Get()) o->GetWorld().DestroyNow(*o);
}

void KVTWinningAnimationParticles::StartSequence(std::function<void()> onComplete) {
    if (isRunning) return;
    KVTWinningAnimationBase::StartSequence(std::move(onComplete));
    isRunning = true;
    // The copy becomes a sibling of the deck if the deck has a parent, otherwise its child.
    if (prefabParticleSystem_ && deck_) {
        Engine::Object& deckObject = deck_->GetObject();
        Engine::Object* parent = deckObject.Parent() ? deckObject.Parent() : &deckObject;
        if (Engine::Object* copy =
                deckObject.GetWorld().Instantiate(*prefabParticleSystem_, parent)) {
            instance_ = copy;
            particleSystemToCheck_ = copy->FindInChildren<Engine::ParticleEmitter>();
            if (auto* p = particleSystemToCheck_.Get()) p->Play(true);
            // Over the collection popup the template's own camera draws first.
            if (ShowingCollectionPopup())
                if (auto* camera = copy->FindInChildren<Engine::Camera>(true))
                    camera->SetDepth(0.0f);
        }
    }
    // This also covers a missing template or deck; the run still starts, and the next update that
    // finds it running ends it.
    if (!particleSystemToCheck_.Get())
        KVTLogger::LogErrorFormat("Particle template {0} holds no particle system", templatePath_);
    StartAnimationTimer(estimatedDuration);
    SetAllCardsVisibility(false, false);
}

void KVTWinningAnimationParticles::DoUpdate(KVTTimeVals timeVals) {
    KVTWinningAnimationBase::DoUpdate(timeVals);
    // The cancel clock runs on real time and moves before the running check, so a stopped effect
    // still reaches its cleanup.
    cancelTimer_.Advance(timeVals.deltaRealTime());
    if (!isRunning) return;
    // Without a particle system there is nothing to wait for.
    auto* p = particleSystemToCheck_.Get();
    if (!p || !p->IsAlive(true)) Cleanup(true);
}

void KVTWinningAnimationParticles::CancelSequence(bool performCallback, bool immediate) {
    if (immediate) {
        Cleanup(performCallback);
        return;
    }
    if (auto* p = particleSystemToCheck_.Get()) p->Stop(true, false);
    cancelTimer_.Start(GetCancelDuration(), [this, performCallback] { Cleanup(performCallback); });
}

void KVTWinningAnimationParticles::Cleanup(bool performCallback) {
    KVTWinningAnimationBase::Cleanup(performCallback);
    prefabParticleSystem_.reset();
    if (Engine::Object* o = instance_.Get()) o->GetWorld().DestroyNow(*o);
    // With both handles empty, a repeated cleanup or the destructor finds nothing left to destroy.
    instance_ = nullptr;
    particleSystemToCheck_ = nullptr;
    cancelTimer_.Stop();
}

}  // namespace KVT::Common
