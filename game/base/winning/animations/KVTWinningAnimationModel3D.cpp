/*
 * Shows the cards as a turning 3D figure seen through its own camera rig. The resting layout lives
 * in places_, filled either from a parsed model text or by a derived class's Initialize.
 * StartSequence copies it to cardDestinations, sets the flight times, creates the cameras and
 * switches the cards' look, then hands over to the cascade, which calls BeginAnimation. Until the
 * exit starts, DoUpdate advances the spin and poses the figure, while the performance methods feed
 * it speed, wave time and bounce height. Cleanup gives the cards their old look back and destroys
 * the rig.
 */
#include "game/base/winning/animations/KVTWinningAnimationModel3D.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "foundations/engine_bound/KVTUtilGeometry.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/KVTCard.h"
#include "game/base/KVTDeck.h"
#include "game/base/winning/animations/KVTWinningAnimationModel3DParser.h"
#include "game/base/winning/animations/KVTWinningAnimationRandom.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::Common {

namespace {

using Tween = UI::KVTTweenerBase;
constexpr float kPi = std::numbers::pi_v<float>;
const Engine::Vector3 kUp{0, 1, 0};

// (v - lo) / (hi - lo), 0 when every value is the same.
float Share(float v, float lo, float hi) {
    // The guard covers a flat figure, whose cards share one height or depth: the share is then 0
    // for all of them instead of a division by zero.
    return hi - lo > 1e-6f ? (v - lo) / (hi - lo) : 0.0f;
}

// Relies on enum values that run from 0 without gaps up to COUNT.
template <class Enum>
Enum RandomValue() {
    return static_cast<Enum>(
        KVTWinningAnimationRandom::Range(0, static_cast<std::int32_t>(Enum::COUNT)));
}

}  // namespace

KVTWinningAnimationModel3D::KVTWinningAnimationModel3D(KVTDeck* deck, Engine::Rect playfieldRect,
                                                       Engine::Rect screenRect,
                                                       Engine::Rect cardRect,
                                                       std::optional<std::string_view> modelText)
    : KVTWinningAnimationCascade(deck, playfieldRect, screenRect, cardRect) {
    // Without a text places_ stays empty here, and the derived class fills it in its own
    // Initialize.
    if (modelText) {
        places_ = KVTWinningAnimationModel3DParser::ParseModel(*modelText, deck);
        isDataDrivenModel = true;
        // A model is fitted by its begin instead; a figure built in code by
        // the cascade.
        autoAdjustCoordScale = false;
    }
    animationIs3D = true;
    if (deck) originalCardLayer_ = animationCardLayer_ = deck->GetObject().Layer();
    beginDuration = 2.0f;
    parsedCardScales.clear();
    // The scales as parsed are kept as the base for later fitting. For figures built in code this
    // list stays empty, which ApplyCurrentCardScale takes as a sign to do nothing.
    for (const auto& d : places_) parsedCardScales.push_back(d.scale);
    if (cardRect.height > 0.01f) ApplyCurrentCardScale(cardRect);
    RandomizePresentationTypes();
    // Flying in needs a long begin and a short, calm performance, so it overrules the random picks
    // made just above. Derived classes set their own begin and performance types after this
    // constructor has run, but what they do not set, such as endType, stays as chosen here.
    if (beginType == BeginType::FLYIN) {
        performanceType = PerformanceType::SPIN;
        endType = EndType::FLYINALLDIRECTIONS;
        beginDuration = 9.0f;
        performanceDuration = 1.0f;
    }
}

void KVTWinningAnimationModel3D::RandomizePresentationTypes() {
    beginType = RandomValue<BeginType>();
    performanceType = RandomValue<PerformanceType>();
    endType = RandomValue<EndType>();
}

void KVTWinningAnimationModel3D::ApplyCurrentCardScale(Engine::Rect cardRect) {
    if (places_.empty() || parsedCardScales.size() != places_.size() || cardRect.height <= 0.0f)
        return;
    // Scales are computed from the parsed values, not from the current ones, so repeated calls do
    // not multiply up. A card rect twice as high gives half the factor.
    const float f = KVTWinningAnimationModel3DParser::MODEL_3D_CARD_HEIGHT / cardRect.height;
    for (std::size_t i = 0; i < places_.size(); ++i) places_[i].scale = parsedCardScales[i] * f;
}

void KVTWinningAnimationModel3D::Initialize(KVTDeck* deck, Engine::Rect playfieldRect,
                                            Engine::Rect screenRect, Engine::Rect cardRect) {
    KVTWinningAnimationCascade::Initialize(deck, playfieldRect, screenRect, cardRect);
    // The card size may differ from the one the constructor saw, so the scales are fitted again.
    ApplyCurrentCardScale(cardRect);
}

void KVTWinningAnimationModel3D::SetCardLookForPerspective(std::string_view cardShader,
                                                           std::string_view cardLayerName) {
    // Both settings are only noted here; PrepareCardsForPerspectiveProjection applies them at the
    // next StartSequence. A missing or unknown layer name falls back to the deck's own layer.
    animationCardShader_ = std::string(cardShader);
    const auto named = cardLayerName.empty()
                           ? std::nullopt
                           : KVTWinningAnimationCardCamera::LayerNamed(cardLayerName);
    animationCardLayer_ = named ? *named : originalCardLayer_;
}

float KVTWinningAnimationModel3D::WaveRise(std::size_t i, float t) const {
    // performanceTime_ is -1 until the performance begins, which keeps cards level during the
    // begin flight, when the wave's bounds are not yet set.
    if (performanceType != PerformanceType::WAVE || performanceTime_ < 0.0f) return 0.0f;
    const auto& p = places_[i].position;
    // The wave starts at the lowest, smallest-z corner after 0.2 seconds. Height adds up to 0.25
    // seconds and depth up to one period, so with a period of 1.1 the farthest corner starts after
    // 1.55.
    const float delay = Share(p.y, waveYMin_, waveYMax_) * 0.25f +
                        wavePeriod_ * Share(p.z, waveZMin_, waveZMax_) + 0.2f;
    const float u = (t - delay) / wavePeriod_;
    if (u < 0.0f) return 0.0f;
    const float frac = u - std::floor(u);
    // Only the part of the sine above 0.5 lifts a card, so it moves between 1/12 and 5/12 of a
    // period and rests otherwise. The peak, a quarter into the period, is 5 units.
    return 5.0f * std::clamp(std::sin(2.0f * kPi * frac) - 0.5f, 0.0f, 1.0f) * 2.0f;
}

void KVTWinningAnimationModel3D::PrepareBegin() {
    const std::size_t n = places_.size();
    beginDelays.assign(n, 0.0f);
    beginDurations.assign(n, 0.3f);
    // The bounds below start from places_[0], which an empty figure does not have.
    if (n == 0) return;
    float B = beginDuration;
    float ylo = places_[0].position.y, yhi = ylo, zlo = places_[0].position.z, zhi = zlo;
    for (const auto& d : places_) {
        ylo = std::min(ylo, d.position.y), yhi = std::max(yhi, d.position.y);
        zlo = std::min(zlo, d.position.z), zhi = std::max(zhi, d.position.z);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const auto& p = places_[i].position;
        switch (beginType) {
            case BeginType::DEAL:
                // Starts are spread so that the last flight still ends within B: with B = 2 and 52
                // cards they are about 0.033 seconds apart, and the last card lands at about 1.97.
                beginDelays[i] = (B - 0.3f) / static_cast<float>(n) * static_cast<float>(i);
                break;
            case BeginType::BUILDUP:
                beginDurations[i] = 0.75f;
                // The lowest cards start at once and the topmost 0.75 seconds before B, so the
                // figure grows upwards and is complete exactly at B.
                beginDelays[i] = Share(p.y, ylo, yhi) * (B - 0.75f);
                break;
            case BeginType::POPINTOEXISTENCE:
                beginDurations[i] = 0.6f;
                // Here depth sets the order, and the easing makes the starts uneven across it.
                beginDelays[i] = Tween::IOSEaseIn(Share(p.z, zlo, zhi)) * (B - 0.6f);
                break;
            default:
                break;
        }
    }
    switch (beginType) {
        case BeginType::DEAL:
            ResetSpinSpeeds(10.0f);
            break;
        case BeginType::POPINTOEXISTENCE:
            ResetSpinSpeeds(90.0f);
            break;
        case BeginType::FLYIN: {
            float f = 1.0f;
            if (HasTimeLimit() && timeLimit < B) {
                // What the time limit leaves after performance and exit becomes the new begin, at
                // least 0.1 seconds. With B = 9, a limit of 6, a performance of 1 and an exit of
                // 0.5, it is 4.5 and f is 0.5.
                const float shorter = timeLimit - performanceDuration - endDuration;
                f = B > 0.0f ? std::max(shorter, 0.1f) / B : 1.0f;
                beginDuration = B = std::max(shorter, 0.1f);
            }
            // Dividing by f makes up for the shorter time: 5 degrees a second over 9 seconds and
            // 10 over 4.5 both come to 45 degrees.
            ResetSpinSpeeds(5.0f / f);
            for (std::size_t i = 0; i < n; ++i) {
                const float t = static_cast<float>(i) / 13.0f;
                // With f = 1, card 0 waits 3 seconds and flies 6, landing at 9; card 13 waits 2
                // and flies 5, landing at 7. Cards at the front of the list therefore arrive last.
                // The clamps stop long lists from getting negative times; from card 78 on the
                // duration is 0.
                beginDurations[i] = f * std::clamp(6.0f - t, 0.0f, 6.0f);
                beginDelays[i] = f * std::clamp(3.0f - t, 0.0f, 3.0f);
            }
            break;
        }
        default:
            break;
    }
    // Must come last, so that an override wins over the speed chosen for the begin type.
    if (spinOverride) ResetSpinSpeeds(*spinOverride);
}

void KVTWinningAnimationModel3D::StartSequence(std::function<void()> onComplete) {
    if (isRunning) return;
    // A default that PrepareBegin replaces for most begin types; BUILDUP keeps it unless an
    // override is set.
    ResetSpinSpeeds(20.0f);
    spinAngle = 0.0f;
    performanceTime_ = -1.0f;
    bounceHeight_ = 0.0f;
    insideShift_ = figureShift = {0.0f, 0.0f, 0.0f};
    // A working copy: PoseFigure shifts these positions for the wave and takes the resting ones
    // from places_. It has to exist before the cards' look is switched below, as that step walks
    // this list.
    cardDestinations = places_;
    PrepareBegin();
    // The rig comes before the cascade starts because BeginAnimation needs its cameras and
    // cameraDistance_.
    InstantiateCameraRig();
    PrepareCardsForPerspectiveProjection();
    // The cascade builds and fits the node tree, then calls BeginAnimation.
    KVTWinningAnimationCascade::StartSequence(std::move(onComplete));
}

void KVTWinningAnimationModel3D::InstantiateCameraRig() {
    // Stays 0 when there is no deck, path, prefab or instance; the sequence then carries on
    // without a rig, and flying cards start at the depth of their places.
    cameraDistance_ = 0.0f;
    if (!deck_ || pathToPrefab.empty()) return;
    Engine::Object& deckObject = deck_->GetObject();
    Engine::World& world = deckObject.GetWorld();
    if (!prefabAsset_) {
        try {
            prefabAsset_ = world.GetResources().Load<Engine::ObjectTemplate>(pathToPrefab);
        } catch (const std::exception& e) {
            KVTLogger::LogError(std::string("Winning animation camera rig: ") + e.what());
        }
    }
    if (!prefabAsset_) return;
    // The rig is placed beside the deck under the same parent, or under the deck itself when that
    // has none.
    Engine::Object* parent = deckObject.Parent() ? deckObject.Parent() : &deckObject;
    Engine::Object* root = world.Instantiate(*prefabAsset_, parent);
    if (!root) return;
    // A handle is kept instead of the pointer, so a rig destroyed elsewhere is simply no longer
    // found.
    cameraRootObject_ = root->GetHandle();
    const float screenHeight = static_cast<float>(world.GetScreen().Height());
    for (Engine::Camera* camera : RigCameras()) {
        auto& t = camera->GetTransform();
        // Both values must be read before the camera moves, since z0 + f0 is the depth its far
        // plane reached. A camera at z = -10 with a far clip of 100 reaches 90; moved to -500 it
        // needs 590 to reach as far.
        const float z0 = t.Position().z, f0 = camera->FarClip();
        const float d = KVTUtil::CalculateCameraDistance(camera->FieldOfView(), screenHeight);
        // With several cameras in the rig, the last one's distance is what remains for the flight
        // in.
        cameraDistance_ = d;
        Engine::Vector3 p = t.LocalPosition();
        p.z = -d;
        t.SetLocalPosition(p);
        // Still reaching as far as before the move.
        camera->SetClipPlanes(camera->NearClip(), std::max(f0, z0 + f0 - t.Position().z));
        if (ShowingCollectionPopup()) camera->SetDepth(0.0f);
    }
}

std::vector<Engine::Camera*> KVTWinningAnimationModel3D::RigCameras() const {
    // Looked up anew on each call, so the list is empty once the rig is gone. The pointers are
    // valid only while the rig lives and should not be stored.
    std::vector<Engine::Camera*> cameras;
    if (Engine::Object* root = cameraRootObject_.Get()) root->CollectInChildren(cameras);
    return cameras;
}

void KVTWinningAnimationModel3D::PrepareCardsForPerspectiveProjection() {
    // The cards' shared material takes the perspective effect when one is named.
    shaderMaterial_ = SharedCardMaterial();
    if (shaderMaterial_ && !animationCardShader_.empty()) {
        // The old shader name has to be read before the new one is set, or there would be nothing
        // to go back to. As the material is shared, one change reaches every card that uses it.
        originalCardShader_ = shaderMaterial_->ShaderName();
        shaderMaterial_->SetShaderName(animationCardShader_);
    } else {
        // An empty pointer records that no shader was changed, so the return path leaves the
        // material alone.
        shaderMaterial_.reset();
    }
    for (auto& d : cardDestinations)
        if (d.card) {
            d.card->SetVertexColor(Engine::Color::White());
            d.card->GetObject().SetLayer(animationCardLayer_);
        }
}

void KVTWinningAnimationModel3D::ReturnCardsToOrthographicProjection() {
    // Moving the pointer out empties the member, so a second call does not touch the shader again.
    if (auto material = std::move(shaderMaterial_)) material->SetShaderName(originalCardShader_);
    for (auto& d : cardDestinations)
        if (d.card) {
            d.card->GetObject().SetLayer(originalCardLayer_);
            d.card->SetVertexColor(Engine::Color::White());
        }
}

void KVTWinningAnimationModel3D::PositionCardsForBeginning() {
    // Every begin flight starts at the deck's origin unless its style moves
    // the card first (BeginAnimation, once the nodes stand).
    for (auto& d : cardDestinations)
        if (d.card) d.card->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

// The start poses must be finished before the cascade's part runs, as it starts the flights from
// them.
void KVTWinningAnimationModel3D::BeginAnimation() {
    PrepareFigureForBegin();
    KVTWinningAnimationCascade::BeginAnimation();
}

void KVTWinningAnimationModel3D::PrepareFigureForBegin() {
    Engine::Object* tree = nodeHierarchy();
    treeScale_ = figureScale();
    if (tree && isDataDrivenModel) {
        const float m = std::min(playfieldRect_.width, playfieldRect_.height);
        // A parsed model is scaled so that 87.5 of its units cover 80 percent of the playfield's
        // shorter side: 875 gives a scale of 8. Figures built in code keep the scale from
        // figureScale().
        treeScale_ = m / 87.5f * 0.8f;
        tree->GetTransform().SetLocalScale({treeScale_, treeScale_, treeScale_});
    }
    const auto cameras = RigCameras();
    if (viewFromInside && tree && !cameras.empty()) {
        // Just in front of the first camera, whose near clip then cuts the
        // figure's near half away.
        Engine::Camera& camera = *cameras.front();
        const Engine::Vector3 c = camera.GetTransform().LocalPosition();
        // Three quarters of the way from the rig's origin to the camera. With the camera at z =
        // -800 the figure's centre goes to -600, and the near clip becomes 200, right at that
        // centre.
        const Engine::Vector3 local = c * 0.75f;
        const Engine::Object* parent = tree->Parent();
        const Engine::Vector3 world = parent ? parent->GetTransform().TransformPoint(local) : local;
        // The shift is remembered because PoseFigure recomputes figureShift each frame and would
        // otherwise lose it.
        insideShift_ = world - tree->GetTransform().Position();
        tree->GetTransform().SetPosition(world);
        camera.SetClipPlanes(local.z - c.z, camera.FarClip());
    }
    // The tree stands in its begin pose before any card is put in place.
    PoseFigure();
    PoseNodes();
    const int style = static_cast<int>(beginType);
    // An invalid type is only logged; the switch below then leaves the cards at scale zero where
    // they are.
    if (style < 0 || style >= static_cast<int>(BeginType::COUNT))
        KVTLogger::LogErrorFormat("Invalid begin type ({0})", style);
    const float H = playfieldRect_.height;
    const std::size_t count = cardDestinations.size();
    beginLooks.assign(count, BeginLook{});
    // A spin of whole turns about the card's node: one and a half turns
    // about x and z, the last card three.
    const auto buildUpSpin = [count](std::size_t i) {
        // Integer division: with 52 cards (i + 1) / count is 0 up to i = 50 and 1 for i = 51, so
        // only the last card gets the factor 2.
        const float k = static_cast<float>(1 + (i + 1) / count);
        return Engine::Vector3{540.0f * k, 0.0f, 540.0f * k};
    };
    for (std::size_t i = 0; i < count; ++i) {
        auto& d = cardDestinations[i];
        if (!d.card) continue;
        auto& t = d.card->GetTransform();
        const float n = d.card->GetNormalScaleValue();
        t.SetLocalScale({0.0f, 0.0f, 0.0f});  // the cards grow to their size in flight
        const Engine::Object* node = d.destination.Get();
        // A card without a node keeps its zero scale and gets no pose of its own.
        if (!node || !deck_) continue;
        const auto& dt = deck_->GetObject().GetTransform();
        const Engine::Vector3 at = node->GetTransform().Position();
        // Nodes are read in world space while cards are posed in the deck's space, so the deck's
        // rotation is taken out here, as InverseTransformPoint does for positions.
        const Engine::Quaternion turn = dt.Rotation().Inverse() * node->GetTransform().Rotation();
        BeginLook& look = beginLooks[i];
        switch (beginType) {
            case BeginType::BUILDUP:
                // Dropped from a playfield's height above its place, turning.
                t.SetLocalPositionAndRotation(dt.InverseTransformPoint(at + kUp * H), turn);
                t.SetLocalScale({n, n, 1.0f});
                look.spinFromEuler = buildUpSpin(i);
                break;
            case BeginType::POPINTOEXISTENCE:
                // Grows on its place, turning a whole turn about x and y.
                t.SetLocalPositionAndRotation(dt.InverseTransformPoint(at), turn);
                look.spinFromEuler = Engine::Vector3{360.0f, 360.0f, 0.0f};
                break;
            case BeginType::FLYIN:
                // From the cameras' plane towards its place, slowing down,
                // unseen until its flight begins.
                t.SetLocalPositionAndRotation(
                    dt.InverseTransformPoint(at + Engine::Vector3{0, 0, -cameraDistance_}), turn);
                t.SetLocalScale({n, n, 1.0f});
                look.easing = Tween::TweenEasing::IOSEaseOut;
                look.spinFromEuler = Engine::Vector3{360.0f, 360.0f, 0.0f};
                look.wait = BeginWait::Hidden;
                break;
            // DEAL ends here: its cards keep scale zero and start from the origin that
            // PositionCardsForBeginning gave them.
            default:
                break;
        }
    }
}

// Builds the complete pose from the current spin, wave and bounce values without adding to the
// previous frame, so it may be called any number of times. A tilt, when set, replaces the default
// quarter turn.
void KVTWinningAnimationModel3D::PoseFigure() {
    const Engine::Quaternion spin = Engine::Quaternion::AngleAxis(-spinAngle, kUp);
    const Engine::Quaternion base =
        treeTilt ? *treeTilt : Engine::Quaternion::AngleAxis(90.0f, kUp);
    // The spin goes either to the container, with only the tilt in figureRotation, or into
    // figureRotation together with it. In the combined product the spin acts first, so the figure
    // turns about its own leaning axis.
    if (spinInsideTilt) {
        figureRotation = base;
        if (Engine::Object* container = containerObject())
            container->GetTransform().SetLocalRotation(spin);
    } else {
        figureRotation = base * spin;
    }
    // The sizes can differ while no sequence has copied places_ yet; the check keeps both lists
    // within bounds.
    if (cardDestinations.size() == places_.size())
        for (std::size_t i = 0; i < places_.size(); ++i) {
            cardDestinations[i].position = places_[i].position;
            cardDestinations[i].position.y += WaveRise(i, performanceTime_);
        }
    figureShift = insideShift_ + Engine::Vector3{0.0f, bounceHeight_, 0.0f};
}

void KVTWinningAnimationModel3D::ApplySpinSpeed(KVTTimeVals timeVals) {
    spinAngle += currentSpinSpeed * timeVals.deltaGameTime();
}

void KVTWinningAnimationModel3D::DoUpdate(KVTTimeVals timeVals) {
    // Once the exit has begun the figure stands still, as the cards then follow their own flights.
    // Spin and pose are updated before the cascade's step so that it works with this frame's pose.
    if (isRunning && !endAnimationStarted()) {
        ApplySpinSpeed(timeVals);
        PoseFigure();
    }
    KVTWinningAnimationCascade::DoUpdate(timeVals);
}

void KVTWinningAnimationModel3D::DoPerformanceAnimation() {
    switch (performanceType) {
        case PerformanceType::WAVE: {
            performanceSpinSpeed = 180.0f;
            // Leaves the switch before places_[0] is read, as an empty figure has no bounds.
            if (places_.empty()) break;
            waveYMin_ = waveYMax_ = places_[0].position.y;
            waveZMin_ = waveZMax_ = places_[0].position.z;
            for (const auto& d : places_) {
                waveYMin_ = std::min(waveYMin_, d.position.y);
                waveYMax_ = std::max(waveYMax_, d.position.y);
                waveZMin_ = std::min(waveZMin_, d.position.z);
                waveZMax_ = std::max(waveZMax_, d.position.z);
            }
            wavePeriod_ = 1.1f;
            if (HasTimeLimit() && timeLimit < totalDuration()) {
                // Under a tight limit the period is stretched or squeezed so that whole waves fill
                // the time: 4 seconds divided by 1.1 is about 3.64, rounded to 4 waves of 1
                // second. If less than one wave would fit, 1.1 stays.
                const float a = availablePerformanceDuration();
                const float n = std::nearbyint(a / 1.1f);
                if (n >= 1.0f) wavePeriod_ = a / n;
            }
            break;
        }
        case PerformanceType::SPIN:
            // After flying in, the speed set for the begin is left alone, so the turning does not
            // change pace.
            if (beginType != BeginType::FLYIN) performanceSpinSpeed = 20.0f;
            break;
        case PerformanceType::FASTSPIN:
        case PerformanceType::FASTSPINBOUNCE:
            performanceSpinSpeed = 180.0f;
            break;
        default:
            KVTLogger::LogErrorFormat("Invalid performanceType ({0})",
                                      static_cast<std::int32_t>(performanceType));
            break;
    }
    // Turns WaveRise on, so the bounds and the period must be set before this.
    performanceTime_ = 0.0f;
}

void KVTWinningAnimationModel3D::DoPerformanceUpdate(float, float t) {
    performanceTime_ = t;
    // The speed blends from begin to performance over the first second; the clamp holds the final
    // value after that.
    currentSpinSpeed = beginSpinSpeed + (performanceSpinSpeed - beginSpinSpeed) *
                                            Tween::IOSEaseInOut(std::clamp(t, 0.0f, 1.0f));
    if (performanceType != PerformanceType::FASTSPINBOUNCE) return;
    float duration = 2.0f;
    if (HasTimeLimit() && timeLimit < totalDuration()) {
        // One bounce takes half of duration, so 1 second by default. Under a limit the time after
        // the first 0.2 seconds is split into whole bounces: 3.4 seconds make 3 of about 1.13, and
        // the figure is back down at the end.
        const float b = availablePerformanceDuration() - 0.2f;
        const float n = std::nearbyint(b);
        if (n >= 1.0f) duration = b / n * 2.0f;
    }
    const float u = (t - 0.2f) / duration;
    if (u < 0.0f) return;
    // Follows how far the spin has come towards its full speed; the test avoids dividing by a
    // speed of zero.
    const float settle =
        performanceSpinSpeed > 0.0f
            ? Tween::IOSEaseInOut(std::clamp(currentSpinSpeed / performanceSpinSpeed, 0.0f, 1.0f))
            : 0.0f;
    // The absolute sine keeps the figure at or above its resting height, and the last factor
    // lowers the peaks from 10 to 5 units, times the tree's scale, as the spin settles.
    bounceHeight_ =
        10.0f * treeScale_ * std::abs(std::sin(2.0f * kPi * u)) * (1.0f - 0.5f * settle);
}

KVTWinningAnimationCascade::ExitFlight KVTWinningAnimationModel3D::MoveCardToEndPosition(
    std::size_t i, Engine::Vector3 from) {
    const float W = playfieldRect_.width, H = playfieldRect_.height;
    ExitFlight f{from, 0.5f, Tween::TweenEasing::IOSEaseInOut};
    switch (endType) {
        case EndType::VERTICALSPLIT:
            // Even and odd cards part to opposite sides, 1.4 playfield widths each.
            f.to.x += i % 2 == 0 ? 1.4f * W : -1.4f * W;
            break;
        case EndType::FLYINALLDIRECTIONS: {
            // A random point of the unit disc, made a direction.
            using R = KVTWinningAnimationRandom;
            float x = 0, y = 0;
            // Points outside the disc are drawn again, because the corners of the square would
            // otherwise make diagonal directions more likely.
            do {
                x = R::Range(-1.0f, 1.0f), y = R::Range(-1.0f, 1.0f);
            } while (x * x + y * y > 1.0f);
            const float len = std::hypot(x, y);
            const float reach = std::hypot(1.4f * W, 1.4f * H);
            // A point almost at the centre has no usable direction; the card then stays where it
            // is instead of dividing by nearly zero. On a 1000 by 750 playfield the others travel
            // 1750, 1.4 times the diagonal.
            if (len > 1e-5f) f.to.x += x / len * reach, f.to.y += y / len * reach;
            f.duration = 1.0f;
            break;
        }
        case EndType::POPOUTOFEXISTENCE:
            // Shrinks away while it turns back to no rotation, angle by angle.
            f.duration = 0.75f;
            f.changesScale = true;
            f.toScale = {0, 0, 0};
            if (i < cardDestinations.size() && cardDestinations[i].card) {
                f.turns = true;
                f.fromEuler = cardDestinations[i].card->GetTransform().LocalRotation().ToEuler();
                f.toEuler = {0, 0, 0};
            }
            break;
        case EndType::FADEOUT:
            // The target stays at from, so the card fades on the spot.
            f.fadesOut = true;
            break;
        default:
            return KVTWinningAnimationCascade::MoveCardToEndPosition(i, from);
    }
    return f;
}

std::shared_ptr<Engine::Material> KVTWinningAnimationModel3D::SharedCardMaterial() const {
    // The first card with a renderer stands for all of them; the result is null when there is
    // none, and the caller checks for that.
    for (const auto& d : cardDestinations)
        if (d.card)
            if (auto* renderer = d.card->cardComponents.renderer())
                return renderer->SharedMaterial();
    return nullptr;
}

void KVTWinningAnimationModel3D::Cleanup(bool performCallback) {
    KVTWinningAnimationCascade::Cleanup(performCallback);
    ReturnCardsToOrthographicProjection();
    // Resetting first matters when the card height is not positive: the fitting below then does
    // nothing, and the parsed scales remain instead of the last fitted ones.
    if (parsedCardScales.size() == places_.size())
        for (std::size_t i = 0; i < places_.size(); ++i) places_[i].scale = parsedCardScales[i];
    ApplyCurrentCardScale(cardRect_);
    // The rig may already be gone, in which case the handle yields null and there is nothing to
    // destroy. Dropping the prefab as well makes the next run load it again.
    if (Engine::Object* rig = cameraRootObject_.Get()) rig->GetWorld().Destroy(*rig);
    cameraRootObject_ = {};
    prefabAsset_.reset();
    cameraDistance_ = 0.0f;
}

// --- the figures built in code -----------------------------------------------

KVTWinningAnimationHouseOfCards::KVTWinningAnimationHouseOfCards(KVTDeck* deck,
                                                                 Engine::Rect playfieldRect,
                                                                 Engine::Rect screenRect,
                                                                 Engine::Rect cardRect)
    : KVTWinningAnimationModel3D(deck, playfieldRect, screenRect, cardRect, std::nullopt) {
    beginType = BeginType::DEAL;
    performanceType = PerformanceType::SPIN;
    // The total depends on the base's random begin: flying in leaves 9 + 1 = 10 seconds, which
    // become about 3.3 for dealing and 6.7 for the performance.
    const float t = beginDuration + performanceDuration;
    beginDuration = t / 3.0f;
    performanceDuration = std::max(t - t / 3.0f, 0.0f);
    treeTilt = Engine::Quaternion::Euler(-22.5f, 0.0f, 0.0f);
    spinInsideTilt = true;
    spinOverride = OVERRIDE_SPIN_SPEED;
    Initialize(deck, playfieldRect, screenRect, cardRect);
}

void KVTWinningAnimationHouseOfCards::Initialize(KVTDeck* deck, Engine::Rect playfieldRect,
                                                 Engine::Rect screenRect, Engine::Rect cardRect) {
    KVTWinningAnimationModel3D::Initialize(deck, playfieldRect, screenRect, cardRect);
    // Sorting and reversing must precede the loop below, which ties cards to places by their
    // index.
    SortCardsBySuit();
    std::reverse(cards_.begin(), cards_.end());
    places_.clear();
    smallTriangleCount = 0;
    // Five rows hold 5 + 4 + 3 + 2 + 1 = 15 small triangles of three cards. With fewer than 45
    // cards no place is made at all.
    if (cards_.size() < 45) return;
    const auto left = Engine::Quaternion::Euler(30, 90, 0);
    const auto right = Engine::Quaternion::Euler(30, -90, 0);
    const auto floor = Engine::Quaternion::Euler(90, 0, -90);
    // The small triangles have sides of one card height a; r is their height, c half the base of
    // the whole figure, and k the height of its centroid above the base, so the figure is centred
    // on the origin. For a = 100 these are about 86.6, 250 and 144.3.
    const float a = cardRect_.height, r = a * std::sqrt(3.0f) / 2.0f, c = 2.5f * a;
    const float k = c * std::sqrt(3.0f) / 3.0f;
    for (int i = 0; i < BIG_TRIANGLE_SIZE; ++i)
        for (int j = 0; j <= 4 - i; ++j) {
            // u and v are the lower left corner of the small triangle; each row starts half a side
            // further right. The lowest row begins at about (-250, -144.3) for a = 100.
            const float u = a * static_cast<float>(i) / 2.0f - c + a * static_cast<float>(j);
            const float v = r * static_cast<float>(i) - k;
            // Triangles are numbered from the top: the single one in row 4 is 0, row 3 has 1 and
            // 2, row 0 has 10 to 14. The top thus uses cards 0 to 2 and the lower right corner 42
            // to 44. The literals here fit five rows only.
            const auto t = static_cast<std::size_t>((4 - i) * (5 - i) / 2 + j);
            const std::string name = "Row" + std::to_string(i) + "Col" + std::to_string(j);
            const auto add = [&](const char* part, float x, float y, Engine::Quaternion q,
                                 std::size_t card) {
                KVTWinningAnimationCardDestination d;
                d.name = name + part;
                d.position = {x, y, 0.0f};
                d.rotation = q;
                d.card = cards_[card];
                places_.push_back(d);
            };
            // The order of these calls is the order of dealing, since DEAL delays by index in
            // places_: the lowest row goes up first, and each floor card before the two leaning on
            // it.
            add("Bottom", u + 0.5f * a, v, floor, 3 * t + 2);
            add("Left", u + 0.25f * a, v + a * std::sqrt(3.0f) / 4.0f, left, 3 * t);
            add("Right", u + 0.75f * a, v + a * std::sqrt(3.0f) / 4.0f, right, 3 * t + 1);
            ++smallTriangleCount;
        }
}

void KVTWinningAnimationHouseOfCards::StartSequence(std::function<void()> onComplete) {
    KVTWinningAnimationModel3D::StartSequence(std::move(onComplete));
}

// Calls PrepareFigureForBegin and the cascade's BeginAnimation itself, because the drop poses must
// be set between the two.
void KVTWinningAnimationHouseOfCards::BeginAnimation() {
    // The figure stands leaning (its tilt in place of the quarter turn) and
    // every card is hidden; each then drops a playfield's height onto its
    // place, turning from one and a half turns about x and z (the short way
    // round: a half turn about its upright axis), and grows to its size. The
    // last card's three turns are its rest pose: it does not turn.
    PrepareFigureForBegin();
    const std::size_t n = cardDestinations.size();
    Engine::Object* tree = nodeHierarchy();
    if (tree && deck_) {
        const auto& dt = deck_->GetObject().GetTransform();
        // The raise follows the tree's own up direction, so the cards fall along the leaning
        // figure and not straight down the screen.
        const Engine::Vector3 raise = tree->GetTransform().Rotation() * kUp * playfieldRect_.height;
        for (std::size_t i = 0; i < n; ++i) {
            auto& d = cardDestinations[i];
            const Engine::Object* node = d.destination.Get();
            if (!d.card || !node) continue;
            // The whole-number quotient is 1 only for the last card, giving it 1080 degrees, which
            // is the same pose as no turn.
            const float k = static_cast<float>(1 + (i + 1) / n);
            const auto& nt = node->GetTransform();
            auto& t = d.card->GetTransform();
            t.SetLocalPositionAndRotation(
                dt.InverseTransformPoint(nt.Position() + raise),
                dt.Rotation().Inverse() * nt.Rotation() *
                    Engine::Quaternion::Euler(540.0f * k, 0.0f, 540.0f * k));
            t.SetLocalScale({0.0f, 0.0f, 0.0f});
        }
    }
    KVTWinningAnimationCascade::BeginAnimation();
}

void KVTWinningAnimationHouseOfCards::DoPerformanceAnimation() {
    KVTWinningAnimationModel3D::DoPerformanceAnimation();
    // Has to follow the base call, which sets the speed of its own SPIN case.
    performanceSpinSpeed = OVERRIDE_SPIN_SPEED;
}

KVTWinningAnimationOutsideCylinder::KVTWinningAnimationOutsideCylinder(KVTDeck* deck,
                                                                       Engine::Rect playfieldRect,
                                                                       Engine::Rect screenRect,
                                                                       Engine::Rect cardRect)
    : KVTWinningAnimationModel3D(deck, playfieldRect, screenRect, cardRect, std::nullopt) {
    beginType = BeginType::DEAL;
    performanceType = PerformanceType::SPIN;
    // Fixed times replace whatever the base's random begin type left behind.
    beginDuration = 1.0f;
    performanceDuration = 5.5f;
    endDuration = 1.0f;
    KVTWinningAnimationOutsideCylinder::Initialize(deck, playfieldRect, screenRect, cardRect);
}

void KVTWinningAnimationOutsideCylinder::Initialize(KVTDeck* deck, Engine::Rect playfieldRect,
                                                    Engine::Rect screenRect,
                                                    Engine::Rect cardRect) {
    KVTWinningAnimationModel3D::Initialize(deck, playfieldRect, screenRect, cardRect);
    places_.clear();
    // The loop takes exactly 52 cards; with fewer the figure stays empty.
    if (cards_.size() < 52) return;
    const float w = cardRect_.width, h = cardRect_.height;
    // The circumference is 13 card widths plus 5 percent, which leaves a small gap between
    // columns. Cards 70 wide give a radius of about 152.
    const float radius = 13.0f * 1.05f * w / (2.0f * kPi);
    for (int k = 0; k < 52; ++k) {
        // Rows count down from 3, so the first 13 cards form the top row; the offset of 1.5 card
        // heights below centres the four rows on y = 0.
        const int c = k % 13, r = 3 - k / 13;
        const auto q = Engine::Quaternion::Euler(0, static_cast<float>(c) / 13.0f * 360.0f, 0);
        KVTWinningAnimationCardDestination d;
        d.rotation = q;
        // The same rotation turns both the card and its place, so each card lies flat against the
        // cylinder's wall.
        d.position = q * Engine::Vector3{0, h * static_cast<float>(r) - 1.5f * h, -radius};
        d.name = "Row" + std::to_string(r) + "Col" + std::to_string(c);
        d.card = cards_[static_cast<std::size_t>(k)];
        places_.push_back(d);
    }
}

KVTWinningAnimationInsideCylinder::KVTWinningAnimationInsideCylinder(KVTDeck* deck,
                                                                     Engine::Rect playfieldRect,
                                                                     Engine::Rect screenRect,
                                                                     Engine::Rect cardRect)
    : KVTWinningAnimationOutsideCylinder(deck, playfieldRect, screenRect, cardRect) {
    // Seen from just inside: the near half cut away, so the inner faces show.
    viewFromInside = true;
    // The base constructor has already built the outward-facing layout, as a virtual call there
    // does not reach this class; this call rebuilds it with the cards turned round.
    Initialize(deck, playfieldRect, screenRect, cardRect);
}

void KVTWinningAnimationInsideCylinder::Initialize(KVTDeck* deck, Engine::Rect playfieldRect,
                                                   Engine::Rect screenRect, Engine::Rect cardRect) {
    KVTWinningAnimationOutsideCylinder::Initialize(deck, playfieldRect, screenRect, cardRect);
    // The base has just rebuilt places_, so the half turn is applied once per Initialize and does
    // not cancel itself on a second call. Multiplied on the right, it turns each card about its
    // own upright axis and leaves its position alone.
    for (auto& d : places_)
        d.rotation = d.rotation * Engine::Quaternion::AngleAxis(180.0f, {0, 1, 0});
}

KVTWinningAnimationSaturn::KVTWinningAnimationSaturn(KVTDeck* deck, Engine::Rect playfieldRect,
                                                     Engine::Rect screenRect, Engine::Rect cardRect)
    : KVTWinningAnimationModel3D(deck, playfieldRect, screenRect, cardRect, std::nullopt) {
    beginType = BeginType::DEAL;
    performanceType = PerformanceType::SPIN;
    beginDuration = 1.0f;
    performanceDuration = 5.5f;
    endDuration = 1.0f;
    Initialize(deck, playfieldRect, screenRect, cardRect);
}

void KVTWinningAnimationSaturn::Initialize(KVTDeck* deck, Engine::Rect playfieldRect,
                                           Engine::Rect screenRect, Engine::Rect cardRect) {
    KVTWinningAnimationModel3D::Initialize(deck, playfieldRect, screenRect, cardRect);
    places_.clear();
    const float R = 2.0f * cardRect_.width;
    const int rows = static_cast<int>(std::ceil(DEFAULT_SPHERE_ACCURACY * 40.0f));
    std::size_t next = 0;
    for (int i = 0; i < rows && places_.size() < 40; ++i) {
        // Latitudes run from the bottom pole upwards in equal steps and stop one step short of the
        // top pole.
        const float phi = kPi / static_cast<float>(rows) * static_cast<float>(i) - kPi / 2.0f;
        // Cards per row shrink with the row's circumference. At the pole the cosine is about 0, so
        // the minimum of 1 keeps a card there and keeps count usable as a divisor.
        const int count = std::max(
            1, static_cast<int>(std::floor(std::cos(phi) * 40.0f * DEFAULT_SPHERE_ACCURACY)));
        for (int j = 0; j < count && places_.size() < 40 && next < cards_.size(); ++j) {
            const float theta = 2.0f * kPi / static_cast<float>(count) * static_cast<float>(j);
            KVTWinningAnimationCardDestination d;
            d.position = {R * std::cos(phi) * std::cos(theta), R * std::sin(phi),
                          R * std::cos(phi) * std::sin(theta)};
            const float len = d.position.Magnitude();
            // Cards face away from the centre. A place at the centre itself, as with a card width
            // of 0, has no direction and gets no rotation.
            d.rotation = len > 1e-5f
                             ? Engine::Quaternion::LookRotation(d.position * (1.0f / len), kUp)
                             : Engine::Quaternion::Identity();
            d.name = "Sphere_Row" + std::to_string(i) + "_Col" + std::to_string(j);
            d.card = cards_[next++];
            places_.push_back(d);
        }
    }
    const std::size_t placed = places_.size();
    if (placed >= 52) return;
    // A sphere of 40 leaves 12 cards for the ring, 30 degrees apart.
    const std::size_t count = std::min<std::size_t>(52 - placed, 12);
    // The spacing is based on count even if the cards run out: with 46 cards and 40 on the sphere,
    // six ring cards fill only the angles from 0 to 150 degrees.
    for (std::size_t i = 0; i < count && placed + i < cards_.size() && placed + i < 52; ++i) {
        const float alpha = 360.0f / static_cast<float>(count) * static_cast<float>(i);
        const float a = alpha * kPi / 180.0f;
        KVTWinningAnimationCardDestination d;
        d.position = {1.5f * R * std::cos(a), 0.0f, 1.5f * R * std::sin(a)};
        // The quarter turn lays the card flat in the ring's plane, and the negative angle turns it
        // along with its place on the circle.
        d.rotation = Engine::Quaternion::Euler(90.0f, -alpha, 0.0f);
        d.name = "Ring_Card" + std::to_string(i);
        d.card = cards_[placed + i];
        places_.push_back(d);
    }
}

}  // namespace KVT::Common
