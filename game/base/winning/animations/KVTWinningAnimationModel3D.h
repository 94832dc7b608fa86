#pragma once
// The cards form a three-dimensional figure that turns slowly about its
// vertical axis, performs (a wave, a spin, a faster spin or a bounce) and
// breaks up. The places come from model text or, for the figures built in
// code, from a subclass. The figure's node tree holds the places in 3D, and
// a camera rig instantiated from a template for the time of the animation
// draws the cards (moved to their own layer) in perspective: each camera of
// the rig stands at the distance where its field of view shows the screen's
// height in pixels at the figure's plane, its far clip stretched to reach as
// far as before.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/Material.h"
#include "game/base/winning/KVTWinningAnimationCascade.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace KVT::Common {

class KVTWinningAnimationModel3D : public KVTWinningAnimationCascade {
public:
    enum class BeginType : std::int32_t { DEAL, BUILDUP, POPINTOEXISTENCE, FLYIN, COUNT };
    enum class PerformanceType : std::int32_t { WAVE, SPIN, FASTSPIN, FASTSPINBOUNCE, COUNT };
    enum class EndType : std::int32_t {
        VERTICALSPLIT,
        FLYINALLDIRECTIONS,
        POPOUTOFEXISTENCE,
        FADEOUT,
        COUNT
    };

    // Without model text a subclass fills the places in its Initialize.
    KVTWinningAnimationModel3D(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                               Engine::Rect cardRect, std::optional<std::string_view> modelText);

    void Initialize(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                    Engine::Rect cardRect) override;
    void StartSequence(std::function<void()> onComplete) override;
    void DoUpdate(KVTTimeVals timeVals) override;
    void Cleanup(bool performCallback) override;

    // The figure turns for one frame.
    virtual void ApplySpinSpeed(KVTTimeVals timeVals);
    void ApplyCurrentCardScale(Engine::Rect cardRect);
    // The render layer the figure's cards take while it shows: the layer
    // named (as "Card3D") when that name is one, else the deck's own; and
    // the effect their shared material is drawn with then (empty: its own).
    void SetCardLookForPerspective(std::string_view cardShader, std::string_view cardLayerName);
    int animationCardLayer() const { return animationCardLayer_; }
    int originalCardLayer() const { return originalCardLayer_; }
    // The object template of the camera rig (a resource path); none: no rig,
    // and the cards draw through the table's camera.
    void SetCameraRigTemplate(std::string path) { pathToPrefab = std::move(path); }
    std::string pathToPrefab;
    void ResetSpinSpeeds(float speed) {
        currentSpinSpeed = beginSpinSpeed = performanceSpinSpeed = speed;
    }
    // The 3D places in figure units, as built; the destinations follow them
    // with the performance's motion.
    const std::vector<KVTWinningAnimationCardDestination>& places() const { return places_; }
    // The rig's cameras' distance from the figure's plane (0 without a rig).
    float cameraDistance() const { return cameraDistance_; }
    float treeScale() const { return treeScale_; }
    // The instantiated rig, present only while the figure shows.
    Engine::Object* cameraRootObject() const { return cameraRootObject_.Get(); }

    BeginType beginType = BeginType::DEAL;
    PerformanceType performanceType = PerformanceType::SPIN;
    EndType endType = EndType::VERTICALSPLIT;
    float currentSpinSpeed = 20.0f, beginSpinSpeed = 20.0f, performanceSpinSpeed = 20.0f;
    float spinAngle = 0.0f;  // degrees turned about the figure's up axis
    bool isDataDrivenModel = false;
    std::vector<Engine::Vector3> parsedCardScales;

protected:
    bool UsesCardCamera() const override { return false; }
    void DoPerformanceAnimation() override;
    void DoPerformanceUpdate(float deltaTime, float elapsedPerformanceTime) override;
    ExitFlight MoveCardToEndPosition(std::size_t index, Engine::Vector3 from) override;
    void PositionCardsForBeginning() override;
    void BeginAnimation() override;
    // The figure's pose and every card's start for its begin style, before
    // the begin flights start.
    void PrepareFigureForBegin();
    void RandomizePresentationTypes();
    // The rig's cameras, in hierarchy order.
    std::vector<Engine::Camera*> RigCameras() const;
    // Subclasses place their figure here and may tilt it.
    std::vector<KVTWinningAnimationCardDestination> places_;
    bool spinInsideTilt = false;  // the spin turns the figure inside the tree's tilt
    // In place of the quarter turn about up: the tree's own pose, and a spin
    // speed that holds for the whole animation.
    std::optional<Engine::Quaternion> treeTilt;
    std::optional<float> spinOverride;
    // The figure stands just in front of the rig's first camera, whose near
    // clip cuts away the figure's near half.
    bool viewFromInside = false;
    float treeScale_ = 1.0f;
    int originalCardLayer_ = 0;
    int animationCardLayer_ = 0;
    std::string animationCardShader_;
    std::string originalCardShader_;
    // The cards' shared material while it carries the perspective effect.
    std::shared_ptr<Engine::Material> shaderMaterial_;
    std::shared_ptr<Engine::Material> SharedCardMaterial() const;

private:
    void InstantiateCameraRig();
    void PrepareCardsForPerspectiveProjection();
    void ReturnCardsToOrthographicProjection();
    // The destinations and the tree follow the places, the spin and the
    // performance's motion.
    void PoseFigure();
    void PrepareBegin();
    float WaveRise(std::size_t i, float t) const;
    float performanceTime_ = -1.0f;
    float waveZMin_ = 0, waveZMax_ = 0, waveYMin_ = 0, waveYMax_ = 0, wavePeriod_ = 1.1f;
    float cameraDistance_ = 0.0f;
    float bounceHeight_ = 0.0f;
    Engine::Vector3 insideShift_{0.0f, 0.0f, 0.0f};
    Engine::Handle<Engine::Object> cameraRootObject_;
    std::shared_ptr<Engine::ObjectTemplate> prefabAsset_;
};

// A house of 45 cards in 15 triangles, leaning towards the viewer and
// spinning upright inside its tilt.
class KVTWinningAnimationHouseOfCards : public KVTWinningAnimationModel3D {
public:
    static constexpr std::int32_t BIG_TRIANGLE_SIZE = 5;
    static constexpr float OVERRIDE_SPIN_SPEED = 45.0f;
    KVTWinningAnimationHouseOfCards(KVTDeck* deck, Engine::Rect playfieldRect,
                                    Engine::Rect screenRect, Engine::Rect cardRect);
    void Initialize(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                    Engine::Rect cardRect) override;
    void StartSequence(std::function<void()> onComplete) override;
    std::int32_t smallTriangleCount = 0;

protected:
    void BeginAnimation() override;
    void DoPerformanceAnimation() override;
};

// Four rings of 13 cards on a cylinder, facing out.
class KVTWinningAnimationOutsideCylinder : public KVTWinningAnimationModel3D {
public:
    KVTWinningAnimationOutsideCylinder(KVTDeck* deck, Engine::Rect playfieldRect,
                                       Engine::Rect screenRect, Engine::Rect cardRect);
    void Initialize(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                    Engine::Rect cardRect) override;
};

// The same cylinder seen from inside: every card faces in and the near half
// is cut away.
class KVTWinningAnimationInsideCylinder : public KVTWinningAnimationOutsideCylinder {
public:
    KVTWinningAnimationInsideCylinder(KVTDeck* deck, Engine::Rect playfieldRect,
                                      Engine::Rect screenRect, Engine::Rect cardRect);
    void Initialize(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                    Engine::Rect cardRect) override;
};

// A planet of 39 cards with a ring of 12.
class KVTWinningAnimationSaturn : public KVTWinningAnimationModel3D {
public:
    static constexpr float DEFAULT_SPHERE_ACCURACY = 0.2f;
    KVTWinningAnimationSaturn(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                              Engine::Rect cardRect);
    void Initialize(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                    Engine::Rect cardRect) override;
};

}  // namespace KVT::Common
