#include "events/travel/souvenir/KVTTravelSouvenirCardToken.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "foundations/logging/KVTLogger.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"

namespace KVT::Events::TravelSouvenir {

using Common::KVTCard;
using Engine::Vector3;
using KVT::UI::KVTGenericTweener;

namespace {

void Show(const Engine::Handle<Engine::Object>& o, bool shown) {
    if (auto* object = o.Get()) object->SetActive(shown);
}

void DestroyObject(Engine::Handle<Engine::Object>& o) {
    if (auto* object = o.Get()) object->GetWorld().Destroy(*object);
    o.Reset();
}

// A tween whose factor drives `step`, started with the sequence.
std::shared_ptr<KVTGenericTweener> Step(std::function<void(float)> step, float duration,
                                        float delay, KVT::UI::KVTTweenerBase::TweenEasing easing) {
    return KVTGenericTweener::WithAction(std::move(step), duration, delay, easing);
}

}  // namespace

void KVTTravelSouvenirCardToken::DescribeFields(Engine::FieldTable<KVTTravelSouvenirCardToken>& t) {
    t.Field("tokenCoin", &KVTTravelSouvenirCardToken::tokenCoin)
        .Field("flareSprite", &KVTTravelSouvenirCardToken::flareSprite);
}

void KVTTravelSouvenirCardToken::Sound(const std::string& hook) const {
    if (scene && scene->playSound && !hook.empty()) scene->playSound(hook);
}

void KVTTravelSouvenirCardToken::SetFlareAlpha(float alpha) {
    if (auto* flare = flareSprite.Get()) {
        Engine::Color c = flareColor;
        c.a = alpha;
        flare->SetColor(c);
    }
}

void KVTTravelSouvenirCardToken::Attach(KVTCard& card, KVTCard::Side side) {
    KVTCardToken::Attach(card, side);
    Show(tokenCoin, true);
    if (auto* flare = flareSprite.Get()) flare->GetObject().SetActive(false);
}

void KVTTravelSouvenirCardToken::Cleanup() {
    KVTCardToken::Cleanup();
    CancelAnimation(true);
}

void KVTTravelSouvenirCardToken::OnAnimationsCancelled() {
    KVTCardToken::OnAnimationsCancelled();
    cardTouchedDuringAnimation = true;
    KVTCard* card = attachedCard();
    if (flashAnimation && card && card->GetSideShown() == KVTCard::Side::Front) EndFlash(true);
}

void KVTTravelSouvenirCardToken::EndFlash(bool callOnComplete) {
    if (auto flash = std::exchange(flashAnimation, nullptr)) flash->Remove(true, callOnComplete);
}

void KVTTravelSouvenirCardToken::CancelAnimation(bool cancelFlashAnimation) {
    if (cancelFlashAnimation) EndFlash(false);
    if (auto running = coinAnimation) {
        running->CancelSequence(false, false, false);
        if (running->isPlaying()) running->ForceCleanupSequence(true, false);
        if (KVTCard* card = attachedCard())
            card->FlipToSide(card->GetSideShown(), false, 0.0f, KVTCard::FLIP_DURATION, 1.0f,
                             KVT::UI::KVTTweenerBase::TweenEasing::Linear,
                             KVT::UI::KVTTweenerBase::TweenEasing::Linear, true);
    }
    coinAnimation.reset();
    DestroyObject(headerParticleInstance);
    DestroyObject(finalGrowParticleInstance);
    Show(tokenCoin, true);
    coinAnimationDuration = 0.0f;
    coinAnimationElapsed = 0.0f;
}

float KVTTravelSouvenirCardToken::GetAnimationTimeRemaining() const {
    if (!coinAnimation) return 0.0f;
    return std::max(0.0f, coinAnimationDuration - coinAnimationElapsed);
}

void KVTTravelSouvenirCardToken::PlayFlashAnimation(const Params& parameters, bool isFinalToken,
                                                    bool revealedByDrag) {
    if (flashAnimation) return;
    CreateFlashAnimation(parameters, isFinalToken, revealedByDrag)->Start();
}

std::shared_ptr<KVTGenericTweener> KVTTravelSouvenirCardToken::CreateFlashAnimation(
    const Params& parameters, bool isFinalToken, bool revealedByDrag) {
    EndFlash(false);
    const float alpha = flareColor.a;
    SetFlareAlpha(0.0f);
    if (auto* flare = flareSprite.Get()) flare->GetObject().SetActive(true);
    auto flash = Step([this, alpha](float t) { SetFlareAlpha((1.0f - t) * alpha); },
                      parameters.flareDuration,
                      revealedByDrag ? parameters.flareDragDelay : parameters.flareTapDelay,
                      parameters.flareOpacityEasing);
    flash->startCallbacks.Add([this, isFinalToken] {
        if (!scene) return;
        Sound(isFinalToken ? scene->hooks.travelSouvenirFinalTokenReveal
                           : scene->hooks.travelSouvenirTokenReveal);
    });
    flash->cleanupCallbacks.Add([this, raw = flash.get()](KVT::UI::KVTTweenerBase&) {
        if (auto* flare = flareSprite.Get()) flare->GetObject().SetActive(false);
        if (flashAnimation.get() == raw) flashAnimation.reset();
    });
    flashAnimation = flash;
    return flash;
}

Engine::Object* KVTTravelSouvenirCardToken::CreateUICoin() {
    Engine::Object* coin = tokenCoin.Get();
    if (!coin || !scene || !scene->createUICoin) return nullptr;
    const Vector3 at = coin->GetTransform().Position();
    const float scale = coin->GetTransform().LossyScale().x;
    return scene->createUICoin({at.x, at.y, 0.0f}, scale);
}

void KVTTravelSouvenirCardToken::CreateHeaderParticles() {
    if (!scene || !scene->createHeaderParticles || !scene->headerTarget) return;
    const auto target = scene->headerTarget();
    if (!target) return;
    if (auto* p = scene->createHeaderParticles({target->x, target->y, target->z - 1.0f}))
        headerParticleInstance = p;
}

void KVTTravelSouvenirCardToken::CreateFinalGrowParticles(Engine::Object& coin) {
    if (!scene || !scene->createFinalGrowParticles) return;
    const Vector3 at = coin.GetTransform().Position();
    if (auto* p = scene->createFinalGrowParticles({at.x, at.y, at.z + 1.0f},
                                                  coin.GetTransform().LocalScale().x))
        finalGrowParticleInstance = p;
}

void KVTTravelSouvenirCardToken::AnimateCoinToObjectiveHeader(const Params& p,
                                                              std::function<void()> onCleanup,
                                                              bool byDrag, int found, int total) {
    CancelAnimation(false);
    const bool final = found >= total;
    cardTouchedDuringAnimation = false;
    if (KVTCard* card = attachedCard()) {
        // The card counts as face up but keeps showing its back (and the
        // coin on it) until the coin has landed.
        const KVTCard::Side side = card->GetSideShown();
        card->FlipToSide(side, false);
        card->FlipToSideRotationOnly(KVTCard::Side::Back);
    }
    const auto target = scene && scene->headerTarget ? scene->headerTarget() : std::nullopt;
    Engine::Object* coin = CreateUICoin();
    if (!coin) return;
    uiCoin = coin;
    Engine::Handle<Engine::Object> ui = coin;
    auto sequence = std::make_shared<KVT::UI::KVTTweenSequenceController>();
    coinAnimation = sequence;

    float t0 = 0.0f;
    if (byDrag) {
        Show(tokenCoin, false);  // the flash played when the drag began
        coin->SetActive(true);
    } else {
        coin->SetActive(false);
        auto flash = CreateFlashAnimation(p, final, false);
        flash->completeCallbacks.Add([this, ui] {
            Show(tokenCoin, false);
            Show(ui, true);
        });
        sequence->AddTweener(flash);
        t0 = p.flareTapDelay + p.flareDuration;
    }
    const float g = byDrag ? p.coinGrowDragDelay : p.coinGrowTapDelay;
    const Vector3 s0 = coin->GetTransform().LocalScale();
    const Vector3 start = coin->GetTransform().Position();
    const auto scaleTo = [ui](Vector3 from, Vector3 to) {
        return [ui, from, to](float t) {
            if (auto* o = ui.Get())
                o->GetTransform().SetLocalScale(Vector3::LerpUnclamped(from, to, t));
        };
    };
    const auto moveTo = [ui](Vector3 from, Vector3 to) {
        return [ui, from, to](float t) {
            if (auto* o = ui.Get())
                o->GetTransform().SetPosition(Vector3::LerpUnclamped(from, to, t));
        };
    };
    float flightStart = 0.0f;
    Vector3 flightFrom = start, s1 = s0;
    if (!final) {
        auto grow = Step(scaleTo(s0, s0 * p.coinGrowEndScale), p.coinGrowDuration, t0 + g,
                         p.coinGrowEasing);
        grow->startCallbacks.Add([this] {
            if (scene) Sound(scene->hooks.travelSouvenirTokenPop);
        });
        sequence->AddTweener(grow);
        flightStart = t0 + g + p.coinGrowDuration + p.coinFlyDelay;
        s1 = s0 * p.coinGrowEndScale;
    } else {
        const Vector3 centre{0.0f, 0.0f, start.z};
        const Vector3 big = s0 * p.finalCoinGrowEndScale;
        auto grow = Step(scaleTo(s0, big), p.finalCoinGrowDuration, t0 + g, p.finalCoinGrowEasing);
        grow->startCallbacks.Add([this] {
            if (scene) Sound(scene->hooks.travelSouvenirFinalTokenPop);
        });
        auto centreIn = Step(moveTo(start, centre), p.finalCoinGrowDuration, t0 + g,
                             p.finalCoinGrowPositionEasing);
        s1 = s0 * p.finalCoinShrinkEndScale;
        auto shrink = Step(scaleTo(big, s1), p.finalCoinShrinkDuration,
                           t0 + g + p.finalCoinGrowDuration + p.finalCoinShrinkDelay,
                           p.finalCoinShrinkEasing);
        shrink->startCallbacks.Add([this, ui] {
            if (auto* o = ui.Get()) CreateFinalGrowParticles(*o);
            if (scene) Sound(scene->hooks.travelSouvenirFinalTokenSparkle);
        });
        sequence->AddTweeners({grow, centreIn, shrink});
        flightStart = t0 + g + p.finalCoinGrowDuration + p.finalCoinShrinkDelay +
                      p.finalCoinShrinkDuration + p.finalCoinFlyDelay;
        flightFrom = centre;
    }
    const Vector3 to = target ? Vector3{target->x, target->y, target->z - 1.0f} : flightFrom;
    auto flyScale = Step(scaleTo(s1, s1 * p.coinFlyEndScale), p.coinFlyDuration, flightStart,
                         p.coinFlyScaleEasing);
    auto fly =
        Step(moveTo(flightFrom, to), p.coinFlyDuration, flightStart, p.coinFlyPositionEasing);
    fly->startCallbacks.Add([this, final] {
        if (scene)
            Sound(final ? scene->hooks.travelSouvenirFinalTokenMove
                        : scene->hooks.travelSouvenirTokenMove);
    });
    fly->completeCallbacks.Add([this, found, final] { Land(found, final); });
    sequence->AddTweeners({flyScale, fly});

    coinAnimationDuration = flightStart + p.coinFlyDuration;
    coinAnimationElapsed = 0.0f;
    // The sequence's own clock, for the time it still needs.
    sequence->AddTweener(Step([this](float t) { coinAnimationElapsed = t * coinAnimationDuration; },
                              coinAnimationDuration, 0.0f,
                              KVT::UI::KVTTweenerBase::TweenEasing::Linear));
    sequence->onSequenceCleanup = [this, raw = sequence.get(), ui,
                                   onCleanup = std::move(onCleanup)](bool, bool) mutable {
        Engine::Handle<Engine::Object> coinObject = ui;
        DestroyObject(coinObject);
        if (coinAnimation.get() == raw) coinAnimation.reset();
        if (onCleanup) onCleanup();
    };
    sequence->StartSequence();
}

void KVTTravelSouvenirCardToken::Land(int found, bool final) {
    if (KVTCard* card = attachedCard()) {
        const KVTCard::Side side = card->GetSideShown();
        if (cardTouchedDuringAnimation) {
            card->FlipToSide(side, false, 0.0f, KVTCard::FLIP_DURATION, 1.0f,
                             KVT::UI::KVTTweenerBase::TweenEasing::Linear,
                             KVT::UI::KVTTweenerBase::TweenEasing::Linear, true);
        } else {
            card->FlipToSide(side, true, 0.0f, LANDING_FLIP_DURATION, 1.0f,
                             KVT::UI::KVTTweenerBase::TweenEasing::Linear,
                             KVT::UI::KVTTweenerBase::TweenEasing::Linear, true);
            if (scene && !scene->hooks.travelSouvenirTokenFlip.empty()) {
                const int n = static_cast<int>(scene->hooks.travelSouvenirTokenFlip.size());
                const int pick = scene->random ? std::clamp(scene->random(n), 0, n - 1) : 0;
                Sound(scene->hooks.travelSouvenirTokenFlip[static_cast<std::size_t>(pick)]);
            } else {
                Common::KVTLogger::LogError(
                    "Travel Souvenir Events Error: no token flip sounds are assigned");
            }
        }
    }
    CreateHeaderParticles();
    if (!scene) return;
    if (final) {
        Sound(scene->hooks.travelSouvenirFinalTokenLand);
        return;
    }
    // The landing sound rises with every token found, up to the last entry.
    const auto& lands = scene->hooks.travelSouvenirTokenLand;
    if (lands.empty()) {
        Common::KVTLogger::LogError(
            "Travel Souvenir Events Error: no token land sounds are assigned");
        return;
    }
    const auto last = static_cast<int>(lands.size()) - 1;
    Sound(lands[static_cast<std::size_t>(std::clamp(found, 0, last))]);
}

}  // namespace KVT::Events::TravelSouvenir
