#pragma once
// The component on a rigged card figure's root that its animation drives:
// paints every card of the skinned mesh from the card atlas (the face id and
// corner of each vertex are encoded in its UV), grows the figure up from
// flat, plays its clip on the bones, fits its camera to the playfield and
// slides the figure out. Time comes from the animation's frames (Advance).
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/PhysicalCamera.h"
#include "foundations/events/KVTEvent.h"
#include "foundations/events/KVTEventTarget.h"
#include "game/base/data/KVTCardRankSuit.h"

namespace Engine {
class Camera;
class Material;
class Mesh;
class SkinnedMeshRenderer;
class Texture;
}  // namespace Engine

namespace KVT::Common {

class KVTWinningAnimationRigged3DModelController : public Engine::Component, public KVTEventTarget {
public:
    static constexpr int CARD_BACK_FACE_ID = 0;
    static constexpr int CUSTOM_CARD_1_FACE_ID = 1;
    static constexpr int CUSTOM_CARD_2_FACE_ID = 2;
    static constexpr int CUSTOM_CARD_3_FACE_ID = 3;
    static constexpr int CUSTOM_CARD_4_FACE_ID = 4;
    // The figure's camera draws after the table's.
    static constexpr float MODEL_CAMERA_DEPTH = 10.0f;

    // A vertex's encoded UV: face id and corner of the card image.
    struct FaceCorner {
        int faceId = 0;
        int corner = 0;
    };
    static FaceCorner DecodeFace(Engine::Vector2 uv);
    // (u, v) of a corner: 0 (0, 1), 1 (1, 1), 2 (0, 0), 3 (1, 0).
    static Engine::Vector2 CornerUV(int corner);

    // Where a card's image lies in the atlas (UV rectangle); false when the
    // atlas has no image for it.
    using FrontImage = std::function<bool(Card::KVTCardSuit, Card::KVTCardRank,
                                          std::shared_ptr<const Engine::Texture>&, Engine::Rect&)>;
    using BackImage = std::function<bool(std::shared_ptr<const Engine::Texture>&, Engine::Rect&)>;

    // Called once the figure is built and placed: remembers the root's place
    // (the outro slides from it) and the camera's focal length and, when the
    // collection popup shows, draws the camera at depth 0.
    void OnBuilt(bool showingCollectionPopup);
    // The card art: where the faces and the back are, and the event that
    // says they changed (may be none).
    void SetCardImages(FrontImage front, BackImage back, KVTEvent<>* atlasChanged);

    void InitializeCardModel();
    void ApplyAtlasToMesh();
    void RotateAroundY(float degrees);
    void PositionAndScaleToFitRects(Engine::Rect screenRect, Engine::Rect playfieldRect);
    void PlayAnimation(std::shared_ptr<const Engine::Anim::AnimationClip> clip, float duration);
    void PlayOutro(float delay, std::function<void()> onFinished);
    float GetOutroTime() const { return outroTime; }
    // Moves the intro, the clip and the outro on by the frame's time step.
    void Advance(float seconds);
    bool outroRunning() const { return outro_.active; }
    // Once nothing runs the figure's frames any more (the step that showed
    // it ended while it slides out), the figure runs them itself, on the
    // world's frames, as a tween runs on after its starter has gone.
    void RunOnItsOwn() { ownFrames_ = true; }
    bool runsOnItsOwn() const { return ownFrames_; }
    // Its animation has gone while it slides out on its own frames: the
    // outro ends without a completion and `root` is removed then.
    void RemoveWhenOut(Engine::Object& root);

    Engine::Handle<Engine::Object> parentTransform;
    Engine::Handle<Engine::Object> rigged3DModelTransform;
    Engine::Handle<Engine::Camera> animationCamera;
    Engine::PhysicalCamera physicalCamera;
    static constexpr float DEFAULT_OUTRO_TIME = 0.5f;
    float outroSlideDistance = 8.0f;
    float introTime = 0.5f;
    float outroTime = DEFAULT_OUTRO_TIME;
    Engine::Handle<Engine::SkinnedMeshRenderer> meshRenderer;
    Engine::Anim::ClipPlayer animationComponent;
    bool randomizeNormalCards = true;
    std::array<Card::KVTCardRank, 4> customCardRanks{};
    std::array<Card::KVTCardSuit, 4> customCardSuits{};

    std::shared_ptr<Engine::Mesh> modifiedMesh;
    std::vector<Engine::Vector3> processedUVInfo;  // (corner u, corner v, face id)
    std::vector<std::pair<Card::KVTCardSuit, Card::KVTCardRank>> cardFaceArray;
    std::vector<Engine::Vector2> uvStream;
    std::shared_ptr<Engine::Material> runtimeMaterial;
    bool outroBegan = false;
    float originalFocalLength = 0.0f;
    Engine::Vector3 homePosition{0.0f, 0.0f, 0.0f};

protected:
    void OnFrame() override;
    void OnDestroyed() override;

private:
    struct Outro {
        bool active = false;
        float delay = 0.0f;
        float elapsed = 0.0f;
        std::function<void()> onFinished;
    };
    void ApplyCamera();

    FrontImage frontImage_;
    BackImage backImage_;
    KVTEvent<>* atlasChanged_ = nullptr;
    bool introRunning_ = false;
    float introElapsed_ = 0.0f;
    Outro outro_;
    bool ownFrames_ = false;
    Engine::Handle<Engine::Object> removeWhenOut_;
};

}  // namespace KVT::Common
