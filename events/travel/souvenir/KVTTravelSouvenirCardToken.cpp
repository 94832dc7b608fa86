/*
 * Shows a token on a card and, once it is revealed, plays its coin from the card to the objective
 * header. The card's coin is swapped for a UI coin that grows, passes through the screen centre if
 * it is the last token, and flies to the progress display, where Land turns the card over and
 * plays the sounds. The flash and the coin sequence are held separately, so a flash begun by a
 * drag can run on while the coin sets off. A new run first cancels the previous one, and a scene
 * callback that is unset makes its step do nothing.
 */
#include "events/travel/souvenir/KVTTravelSouvenirCardToken.h"

#include <algorithm>

#include "content/audio/KVTTravelSouvenirAudioHooks.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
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

// The handle is reset even if its object is already gone, so a second call does nothing.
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

// Null when the scene, its callback or the hooks themselves are absent, so callers test the result
// before they pick a sound.
const KVT::Audio::KVTTravelSouvenirAudioHooks* KVTTravelSouvenirCardToken::Hooks() const {
    return scene && scene->audioHooks ? scene->audioHooks() : nullptr;
}

void KVTTravelSouvenirCardToken::Sound(KVT::Audio::KVTAudioHook* hook) const {
    if (hook && scene && scene->playHook) scene->playHook(hook);
}

// Starts from flareColor each time and changes only the alpha, so repeated fades don't wear down
// the colour's own alpha.
void KVTTravelSouvenirCardToken::SetFlareAlpha(float alpha) {
    if (auto* flare = flareSprite.Get()) {
        Engine::Color c = flareColor;
        c.a = alpha;
        flare->SetColor(c);
    }
}

// A token may come from an earlier run with its coin hidden and its flare on, so both are put back
// to their resting state.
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
    // Land reads this flag to decide whether the card still gets its landing flip.
    cardTouchedDuringAnimation = true;
    KVTCard* card = attachedCard();
    // With the card face up the flash is ended with its completion requested, because on the tap
    // path the completion callback is what swaps the card's coin for the UI coin.
    if (flashAnimation && card && card->GetSideShown() == KVTCard::Side::Front) EndFlash(true);
}

void KVTTravelSouvenirCardToken::EndFlash(bool callOnComplete) {
    // The member is emptied before Remove runs, so the flash's cleanup callback finds nothing left
    // to reset, and the local pointer keeps the flash alive during the call.
    if (auto flash = std::exchange(flashAnimation, nullptr)) flash->Remove(true, callOnComplete);
}

// Returns the token to rest: the sequence stopped, particles destroyed, the card's own coin
// visible and the clock at zero. With false the flash is left running, which a coin run started by
// a drag relies on.
void KVTTravelSouvenirCardToken::CancelAnimation(bool cancelFlashAnimation) {
    if (cancelFlashAnimation) EndFlash(false);
    // A copy of the pointer, because the sequence's cleanup callback resets coinAnimation and
    // could otherwise destroy the sequence in the middle of these calls.
    if (auto running = coinAnimation) {
        running->CancelSequence(false, false, false);
        if (running->isPlaying()) running->ForceCleanupSequence(true, false);
        // During a run the card is turned to its back whatever side it counts as showing, so
        // flipping it to its own side makes the picture match its state again.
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
    // A run of 1.5 with 0.5 elapsed has 1.0 left; without a sequence the answer is 0.
    return std::max(0.0f, coinAnimationDuration - coinAnimationElapsed);
}

void KVTTravelSouvenirCardToken::PlayFlashAnimation(const Params& parameters, bool isFinalToken,
                                                    bool revealedByDrag) {
    // A flash already under way is kept, not restarted.
    if (flashAnimation) return;
    CreateFlashAnimation(parameters, isFinalToken, revealedByDrag)->Start();
}

// Replaces the current flash with a new one but doesn't start it: PlayFlashAnimation starts it
// directly, while the coin run hands it to its sequence. The flare begins at alpha 0 and stays
// invisible through the delay; the step then fades it from flareColor's alpha down to 0.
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
        if (const auto* hooks = Hooks())
            Sound(isFinalToken ? hooks->travelSouvenirFinalTokenReveal()
                               : hooks->travelSouvenirTokenReveal());
    });
    // The callback holds a raw pointer, as a shared one would make the flash own itself and never
    // be freed. It is used only for comparison, so the cleanup of an older flash can't clear a
    // newer one.
    flash->cleanupCallbacks.Add([this, raw = flash.get()](KVT::UI::KVTTweenerBase&) {
        if (auto* flare = flareSprite.Get()) flare->GetObject().SetActive(false);
        if (flashAnimation.get() == raw) flashAnimation.reset();
    });
    flashAnimation = flash;
    return flash;
}

// Makes a coin on the main canvas that covers the card's coin in place and size, so the swap
// between them isn't noticed. The position goes from world to screen with the table camera, then
// into the canvas root's local space, and from there to a world position for the new coin. Null
// means that something it needs is absent or the point could not be mapped.
Engine::Object* KVTTravelSouvenirCardToken::CreateUICoin() {
    Engine::Object* coin = tokenCoin.Get();
    if (!coin || !scene || !scene->createUICoin) return nullptr;
    Engine::Camera* game = scene->gameCamera ? scene->gameCamera() : nullptr;
    Engine::UI::Canvas* canvas = scene->mainCanvas ? scene->mainCanvas() : nullptr;
    Engine::Object* header = scene->inGameHeader ? scene->inGameHeader() : nullptr;
    if (!game || !canvas || !header) return nullptr;
    const Engine::Transform& coinTransform = coin->GetTransform();
    const Engine::Vector2 screen =
        Engine::UI::RectTransformUtility::WorldToScreenPoint(game, coinTransform.Position());
    Engine::Vector2 local;
    Engine::UI::RectTransform& root = canvas->Root();
    if (!Engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(root, screen, canvas,
                                                                              local))
        return nullptr;
    Engine::UI::RectTransform* ui = scene->createUICoin(*header);
    if (!ui) return nullptr;
    Engine::Transform& t = ui->GetObject().GetTransform();
    t.SetPosition(root.GetObject().GetTransform().TransformPoint({local.x, local.y, 0.0f}));
    const Vector3 placed = t.LocalPosition();
    // A local z of 0 puts the coin in its parent's plane, whatever depth the mapping produced.
    t.SetLocalPosition({placed.x, placed.y, 0.0f});
    // Canvas units per world unit of the table camera: (canvas height /
    // screen height) / (2 x orthographic size / screen height). The card
    // coin's world width is its scale times its picture's drawn size.
    const float screenHeight = static_cast<float>(std::max(1, game->PixelHeight()));
    // The screen height cancels out: a canvas 1920 high and an orthographic size of 5 give 1920 /
    // 10 = 192 canvas units per world unit. A coin 0.5 wide then needs 96 units, which for a
    // rectangle 100 wide is a scale of 0.96.
    const float canvasPerWorld =
        (canvas->Size().y / screenHeight) / (2.0f * game->OrthographicSize() / screenHeight);
    float coinWidth = coinTransform.LossyScale().x;
    if (const auto* picture = coin->Find<Engine::SpriteRenderer>()) coinWidth *= picture->Size().x;
    // A width of 0 would divide by zero below, so 1 stands in for it.
    const float rectWidth = ui->Size().x > 0.0f ? ui->Size().x : 1.0f;
    const float scale = canvasPerWorld * coinWidth / rectWidth;
    t.SetLocalScale({scale, scale, 1.0f});
    return &ui->GetObject();
}

void KVTTravelSouvenirCardToken::CreateHeaderParticles() {
    if (!scene || !scene->createHeaderParticles || !scene->objectiveProgressDisplay) return;
    Engine::UI::RectTransform* display = scene->objectiveProgressDisplay();
    if (!display) return;
    Engine::Object& parent = display->GetObject();
    Engine::Object* p = scene->createHeaderParticles(parent);
    if (!p) return;
    // One unit nearer the camera than the display, unrotated, unit scale.
    const Vector3 at = parent.GetTransform().Position();
    Engine::Transform& t = p->GetTransform();
    t.SetPosition({at.x, at.y, at.z - 1.0f});
    t.SetRotation(Engine::Quaternion::Identity());
    t.SetLocalScale({1.0f, 1.0f, 1.0f});
    // Kept so that CancelAnimation, which also opens the next coin run, can destroy the particles;
    // the end of the sequence leaves them alone.
    headerParticleInstance = p;
}

void KVTTravelSouvenirCardToken::CreateFinalGrowParticles(Engine::Object& coin) {
    if (!scene || !scene->createFinalGrowParticles) return;
    // The coin's parent is handed over, not the coin, which is about to shrink and fly off and is
    // destroyed when the sequence is cleaned up.
    Engine::Object* parent = coin.Parent();
    if (!parent) return;
    Engine::Object* p = scene->createFinalGrowParticles(*parent);
    if (!p) return;
    // One unit farther from the camera than the coin, with the coin's scale.
    const Vector3 at = coin.GetTransform().Position();
    Engine::Transform& t = p->GetTransform();
    t.SetPosition({at.x, at.y, at.z + 1.0f});
    t.SetRotation(Engine::Quaternion::Identity());
    // Copied once, at the start of the shrink, so later changes of the coin's scale don't reach
    // the particles.
    t.SetLocalScale(coin.GetTransform().LocalScale());
    finalGrowParticleInstance = p;
}

// Builds the whole run as one sequence whose steps are placed by delays counted from its start,
// not from the step before. After a tap the flash comes first; after a drag the coin starts at
// once. `found` and `total` select the ordinary or the final path, and `onCleanup` runs once a
// started sequence is cleaned up.
void KVTTravelSouvenirCardToken::AnimateCoinToObjectiveHeader(const Params& p,
                                                              std::function<void()> onCleanup,
                                                              bool byDrag, int found, int total) {
    // False spares the flash, which after a drag may still be fading.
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
    // Where the coin lands: the header's objective progress display, one
    // unit nearer the camera.
    std::optional<Vector3> target;
    if (scene && scene->objectiveProgressDisplay)
        if (Engine::UI::RectTransform* display = scene->objectiveProgressDisplay()) {
            const Vector3 at = display->GetObject().GetTransform().Position();
            target = Vector3{at.x, at.y, at.z - 1.0f};
        }
    Engine::Object* coin = CreateUICoin();
    if (!coin) return;
    uiCoin = coin;
    // The steps hold this handle instead of the pointer and look the object up each time, so a
    // tween that runs after the coin is destroyed does nothing.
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
        // One callback hides the card's coin and shows the UI coin, so the two are swapped
        // together when the flash completes.
        flash->completeCallbacks.Add([this, ui] {
            Show(tokenCoin, false);
            Show(ui, true);
        });
        sequence->AddTweener(flash);
        // The later steps wait for the flash: a delay of 0.1 and a duration of 0.3 put t0 at 0.4.
        // After a drag t0 stays 0.
        t0 = p.flareTapDelay + p.flareDuration;
    }
    const float g = byDrag ? p.coinGrowDragDelay : p.coinGrowTapDelay;
    // Scale and position are read once, before any step moves the coin; the steps below work
    // between fixed end points derived from them.
    const Vector3 s0 = coin->GetTransform().LocalScale();
    const Vector3 start = coin->GetTransform().Position();
    const auto scaleTo = [ui](Vector3 from, Vector3 to) {
        // Unclamped, so an easing whose factor goes beyond 1 can carry the coin past its end value
        // and back.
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
            if (const auto* hooks = Hooks()) Sound(hooks->travelSouvenirTokenPop());
        });
        sequence->AddTweener(grow);
        // With t0 = 0.4, g = 0.1, a growth of 0.3 and a fly delay of 0.2 the flight starts at 1.0.
        flightStart = t0 + g + p.coinGrowDuration + p.coinFlyDelay;
        s1 = s0 * p.coinGrowEndScale;
    } else {
        // The centre of the screen: the main canvas's centre, at the
        // coin's depth.
        Vector3 centre{0.0f, 0.0f, start.z};
        if (Engine::UI::Canvas* canvas =
                scene && scene->mainCanvas ? scene->mainCanvas() : nullptr) {
            const Vector3 middle = canvas->Root().GetObject().GetTransform().Position();
            centre = {middle.x, middle.y, start.z};
        }
        // Both final scales are multiples of the starting scale s0: with factors 3 and 1.5 the
        // coin grows to three times its size and then shrinks to one and a half times, not to 1.5
        // x 3.
        const Vector3 big = s0 * p.finalCoinGrowEndScale;
        auto grow = Step(scaleTo(s0, big), p.finalCoinGrowDuration, t0 + g, p.finalCoinGrowEasing);
        grow->startCallbacks.Add([this] {
            if (const auto* hooks = Hooks()) Sound(hooks->travelSouvenirFinalTokenPop());
        });
        // Shares its delay and duration with the growth, so the coin reaches the centre just as it
        // reaches full size.
        auto centreIn = Step(moveTo(start, centre), p.finalCoinGrowDuration, t0 + g,
                             p.finalCoinGrowPositionEasing);
        s1 = s0 * p.finalCoinShrinkEndScale;
        auto shrink = Step(scaleTo(big, s1), p.finalCoinShrinkDuration,
                           t0 + g + p.finalCoinGrowDuration + p.finalCoinShrinkDelay,
                           p.finalCoinShrinkEasing);
        // The particles are made when the shrink starts, as only then is the coin at the centre to
        // place them by.
        shrink->startCallbacks.Add([this, ui] {
            if (auto* o = ui.Get()) CreateFinalGrowParticles(*o);
            if (const auto* hooks = Hooks()) Sound(hooks->travelSouvenirFinalTokenSparkle());
        });
        sequence->AddTweeners({grow, centreIn, shrink});
        // Must add up the same delays and durations as the steps above; a step changed there but
        // not here would overlap the flight or leave a gap.
        flightStart = t0 + g + p.finalCoinGrowDuration + p.finalCoinShrinkDelay +
                      p.finalCoinShrinkDuration + p.finalCoinFlyDelay;
        flightFrom = centre;
    }
    // Without a display to aim at the coin stays where it is, but the flight still takes its time
    // and ends in Land.
    const Vector3 to = target ? *target : flightFrom;
    // The flight scales from s1, the size the previous step left, so there is no jump in size.
    auto flyScale = Step(scaleTo(s1, s1 * p.coinFlyEndScale), p.coinFlyDuration, flightStart,
                         p.coinFlyScaleEasing);
    auto fly =
        Step(moveTo(flightFrom, to), p.coinFlyDuration, flightStart, p.coinFlyPositionEasing);
    fly->startCallbacks.Add([this, final] {
        if (const auto* hooks = Hooks())
            Sound(final ? hooks->travelSouvenirFinalTokenMove() : hooks->travelSouvenirTokenMove());
    });
    fly->completeCallbacks.Add([this, found, final] { Land(found, final); });
    sequence->AddTweeners({flyScale, fly});

    // The flight is the last step, so its end is the length of the run. The linear clock step
    // below turns its factor into time: halfway through a run of 1.5 the elapsed value is 0.75.
    coinAnimationDuration = flightStart + p.coinFlyDuration;
    coinAnimationElapsed = 0.0f;
    // The sequence's own clock, for the time it still needs.
    sequence->AddTweener(Step([this](float t) { coinAnimationElapsed = t * coinAnimationDuration; },
                              coinAnimationDuration, 0.0f,
                              KVT::UI::KVTTweenerBase::TweenEasing::Linear));
    // Holds the sequence as a raw pointer, since the sequence owns this callback and a shared
    // pointer would form a cycle.
    sequence->onSequenceCleanup = [this, raw = sequence.get(), ui,
                                   onCleanup = std::move(onCleanup)](bool, bool) mutable {
        Engine::Handle<Engine::Object> coinObject = ui;
        DestroyObject(coinObject);
        // Resetting the sequence destroys this callback: keep what it calls.
        auto done = std::move(onCleanup);
        // Compared first, so that a late cleanup of an old sequence doesn't drop a newer one. The
        // caller's callback comes last and sees a token with no run in progress.
        if (coinAnimation.get() == raw) coinAnimation.reset();
        if (done) done();
    };
    sequence->StartSequence();
}

// Runs when the flight completes. The card, which has been showing its back, now turns to the side
// it counts as showing, and the header gets its particles and landing sound even if no card is
// attached any more.
void KVTTravelSouvenirCardToken::Land(int found, bool final) {
    if (KVTCard* card = attachedCard()) {
        const KVTCard::Side side = card->GetSideShown();
        // A card touched while the coin was under way skips the landing flip's duration and its
        // sound.
        if (cardTouchedDuringAnimation) {
            card->FlipToSide(side, false, 0.0f, KVTCard::FLIP_DURATION, 1.0f,
                             KVT::UI::KVTTweenerBase::TweenEasing::Linear,
                             KVT::UI::KVTTweenerBase::TweenEasing::Linear, true);
        } else {
            card->FlipToSide(side, true, 0.0f, LANDING_FLIP_DURATION, 1.0f,
                             KVT::UI::KVTTweenerBase::TweenEasing::Linear,
                             KVT::UI::KVTTweenerBase::TweenEasing::Linear, true);
            const auto* hooks = Hooks();
            if (hooks && !hooks->travelSouvenirTokenFlip().empty()) {
                const auto& flips = hooks->travelSouvenirTokenFlip();
                const int n = static_cast<int>(flips.size());
                // Hooks that exist imply a scene, so it is used unchecked here. The clamp keeps an
                // out-of-range pick inside the list, and without a random source the first sound
                // plays.
                const int pick = scene->random ? std::clamp(scene->random(n), 0, n - 1) : 0;
                Sound(flips[static_cast<std::size_t>(pick)]);
            } else {
                Common::KVTLogger::LogError(
                    "Travel Souvenir Events Error: no token flip sounds are assigned");
            }
        }
    }
    CreateHeaderParticles();
    const auto* hooks = Hooks();
    // The final token has a single landing sound of its own, so it returns before the list is
    // needed.
    if (final) {
        if (hooks) Sound(hooks->travelSouvenirFinalTokenLand());
        return;
    }
    // The landing sound rises with every token found, up to the last entry.
    if (!hooks || hooks->travelSouvenirTokenLand().empty()) {
        Common::KVTLogger::LogError(
            "Travel Souvenir Events Error: no token land sounds are assigned");
        return;
    }
    const auto& lands = hooks->travelSouvenirTokenLand();
    const auto last = static_cast<int>(lands.size()) - 1;
    // `found` is used directly as the index: in a list of three, 5 is clamped to index 2.
    Sound(lands[static_cast<std::size_t>(std::clamp(found, 0, last))]);
}

}  // namespace KVT::Events::TravelSouvenir
