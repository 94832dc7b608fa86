#pragma once
// The cards form a three-dimensional figure that turns slowly about its
// vertical axis, performs (a wave, a spin, a faster spin or a bounce) and
// breaks up. The places come from model text or, for the figures built in
// code, from a subclass. The figure is seen through a perspective view
// computed here: every card's 3D place is projected onto the table's plane
// from a viewpoint at the distance where one unit is one pixel, giving the
// card its place, turn, size (nearer is larger) and drawing order.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "game/base/winning/KVTWinningAnimationCascade.h"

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
    // The field of view of the viewpoint, in degrees.
    static constexpr float FIELD_OF_VIEW = 60.0f;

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
    void ResetSpinSpeeds(float speed) {
        currentSpinSpeed = beginSpinSpeed = performanceSpinSpeed = speed;
    }
    // The 3D places (figure units) and the figure's pose that projects them.
    const std::vector<KVTWinningAnimationCardDestination>& places() const { return places_; }
    // Where place i lands on the table now: position (with a drawing-order
    // z), in-plane turn and size.
    KVTWinningAnimationCardDestination Project(std::size_t i) const;
    float cameraDistance() const;
    float treeScale() const { return treeScale_; }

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
    // Recomputes every destination from its 3D place.
    void ProjectAll();
    void RandomizePresentationTypes();
    // Subclasses place their figure here and may tilt it.
    std::vector<KVTWinningAnimationCardDestination> places_;
    Engine::Quaternion treeRotation = Engine::Quaternion::Identity();
    bool spinInsideTilt = false;  // the spin turns the figure inside the tree's tilt
    // In place of the quarter turn about up: the tree's own pose, and a spin
    // speed that holds for the whole animation.
    std::optional<Engine::Quaternion> treeTilt;
    std::optional<float> spinOverride;
    bool hideNearHalf = false;  // places nearer than the figure's centre are cut away
    float treeScale_ = 1.0f;
    int originalCardLayer_ = 0;
    int animationCardLayer_ = 0;
    std::string animationCardShader_;
    std::string originalCardShader_;
    // The cards' shared material while it carries the perspective effect.
    std::shared_ptr<Engine::Material> shaderMaterial_;
    std::shared_ptr<Engine::Material> SharedCardMaterial() const;
    Engine::Vector3 treeOffset{0.0f, 0.0f, 0.0f};

private:
    void FitTree();
    void PrepareBegin();
    float WaveRise(std::size_t i, float t) const;
    float performanceTime_ = -1.0f;
    float waveZMin_ = 0, waveZMax_ = 0, waveYMin_ = 0, waveYMax_ = 0, wavePeriod_ = 1.1f;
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
