#pragma once
// The one puzzle renderer: a puzzle's picture cut into a grid of overlapping
// shaped pieces (earned ones with vertex colour 1, the others 0) inside a
// border over a background quad, with its name and an award message, seen
// by a camera of its own. It renders any puzzle into a texture for the
// gallery, and it is the stage of the piece-award animation, for which it
// flattens the puzzle into one snapshot so that only the new pieces move.
//
// Index: layout, geometry, snapshots and clean-up in
// KVTPuzzleProgressView.cpp; the award animation in
// KVTPuzzleProgressViewAward.cpp.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "foundations/time/DateTime.h"
#include "game/base/services/KVTPuzzleUpdateResult.h"
#include "meta/puzzles/KVTIPuzzleProgressView.h"
#include "meta/puzzles/KVTPuzzleProgress.h"
#include "meta/puzzles/KVTPuzzleViewServices.h"
#include "ui/framework/tween/KVTTweenerParams.h"

namespace Engine {
class Camera;
class Material;
class ParticleEmitter;
class RenderTarget;
class Texture;
namespace UI {
class Label;
}
}  // namespace Engine

namespace KVT::Assets {
class KVTResourceDefinition;
}  // namespace KVT::Assets

namespace KVT::Common {
using Assets::KVTResourceDefinition;
}  // namespace KVT::Common

namespace KVT::Timer {
class KVTCountdownTimer;
}  // namespace KVT::Timer

namespace KVT::UI {
class KVTTweenerBase;
class KVTPuzzleViewController;
}  // namespace KVT::UI

namespace KVT::Common {

class KVTPuzzleProgressView : public Engine::Component, public KVTIPuzzleProgressView {
public:
    enum class AwardAnimStage : std::int32_t {
        NOT_RUNNING = 0,
        INTRO = 1,
        OUTRO_INCOMPLETE = 2,
        OUTRO_COMPLETE = 3
    };

    static constexpr std::string_view PUZZLE_PIECE_MATERIAL_IMAGE_NAME = "_ImageTex";
    static constexpr std::string_view STANDARD_MATERIAL_COLOR_NAME = "_Color";
    static constexpr std::string_view PUZZLE_PIECE_MATERIAL_COLOR_ADD_NAME = "_ColorAdd";
    static constexpr std::string_view PUZZLE_PIECE_MATERIAL_BEVEL_FADE_OUT_NAME = "_BevelFadeOut";
    static constexpr std::string_view RENDERED_PUZZLE_MATERIAL_SCREEN_AMOUNT_NAME = "_ScreenAmount";
    static constexpr std::string_view PUZZLE_PIECE_AWARD_MATERIAL_COLOR_ADD_NAME = "_ColorAdd";
    // The layer the view's objects are drawn on, seen by its camera only.
    static constexpr int PUZZLE_LAYER = 29;

    using TweenPtr = std::shared_ptr<UI::KVTTweenerBase>;

    // Data fields: the editor values below under their names, the materials
    // as resource paths, the tween sets as [duration, delay, easing].
    static void DescribeFields(Engine::FieldTable<KVTPuzzleProgressView>& t);

    // [SECTION] editor values
    std::shared_ptr<Engine::Material> puzzlePieceMaterial;
    std::shared_ptr<Engine::Material> puzzleBackgroundMaterial;
    std::shared_ptr<Engine::Material> puzzleBorderMaterial;
    std::int32_t atlasRows = 5;
    std::int32_t atlasCols = 5;
    float pieceOverlapRatio = 0.6666667f;
    float puzzleHeightRelativeToScreenHeightPortrait = 0.85f;
    float puzzleHeightRelativeToScreenHeightLandscape = 0.85f;
    float puzzleWidthRelativeToScreenWidthMax = 0.8f;
    float puzzleBorderSize = 0.01f;
    float puzzleZValue = 10.0f;
    float puzzleBackgroundZOffset = 1.0f;
    float particlesScaleToPuzzleWidthFactor = 350.0f;
    Engine::Handle<Engine::Object> puzzleContainer;
    Engine::Handle<Engine::Camera> puzzleCamera;
    std::shared_ptr<Engine::Material> puzzlePieceAwardMaterial;
    std::shared_ptr<Engine::Material> renderedIncompletePuzzleMaterial;
    std::shared_ptr<Engine::Material> renderedCompletePuzzleMaterial;
    Engine::Handle<Engine::ParticleEmitter> pieceAwardParticleSystem;
    Engine::Handle<Engine::ParticleEmitter> pieceAwardLandingParticleSystem;
    Engine::Handle<Engine::ParticleEmitter> puzzleCompleteParticleSystem;
    Engine::Handle<Engine::ParticleEmitter> puzzleCompleteLoopParticleSystem;
    Engine::Handle<Engine::UI::Label> awardText;
    Engine::Handle<Engine::UI::Label> puzzleNameText;
    float awardTextYOffsetRatio = 0.3f;
    float awardTextFontSizeRatioPhone = 0.06f;
    float awardTextFontSizeRatioTablet = 0.045f;
    float puzzleNameTextFontSizeRatioPhone = 0.05f;
    float puzzleNameTextFontSizeRatioTablet = 0.04f;
    float puzzleNameTextHeightRatio = 0.1f;
    UI::KVTTweenerParams animPiecePopInParams;
    UI::KVTTweenerParams animPuzzleSlideInParams;
    UI::KVTTweenerParams animPieceLandingParams;
    UI::KVTTweenerParams animPieceFlashParams;
    UI::KVTTweenerParams animPuzzleFadeOutBevelsParams;
    UI::KVTTweenerParams animPuzzleLightenParams;
    UI::KVTTweenerParams animPuzzleDarkenParams;
    UI::KVTTweenerParams animShowButtonsParams;
    UI::KVTTweenerParams animPuzzleSlideOutParams;
    float piecePopInStartScale = 0.2f;
    float piecePopInEndScale = 3.0f;
    float puzzleSlideOffsetRatio = 0.3f;
    float puzzleLightenAmount = 1.0f;

    // [SECTION] state
    std::optional<KVTPuzzleUpdateResult> puzzleUpdateResult;
    std::shared_ptr<KVTPuzzleProgress> puzzleProgress;
    float puzzleWidth = 0, puzzleHeight = 0;
    float puzzlePieceSize = 0;
    float puzzleCenterX = 0, puzzleCenterY = 0;
    Engine::Rect cameraRect;
    std::map<std::int32_t, Engine::Handle<Engine::Object>> currPieces;
    Engine::Handle<Engine::Object> newPieceObject;
    Engine::Handle<Engine::Object> newBonusPieceObject;
    Engine::Handle<Engine::Object> backgroundObject;
    Engine::Handle<Engine::Object> completeBackgroundObject;
    Engine::Handle<Engine::Object> borderObject;
    // The puzzle's picture, held while laid out.
    std::shared_ptr<Engine::Texture> currPuzzleImage;
    // The last picture laid out, held past the clean-up: the gallery and the
    // detail draw the same puzzle again and again, and the resources hand the
    // held picture out instead of decoding its file anew. One picture at most.
    std::shared_ptr<Engine::Texture> lastPuzzleImage_;
    AwardAnimStage awardAnimStage = AwardAnimStage::NOT_RUNNING;
    std::function<void()> awardAnimOnCompleteAction;
    std::vector<TweenPtr> awardTweenersStarted;
    std::vector<TweenPtr> awardTweenersTemp;
    std::shared_ptr<Timer::KVTCountdownTimer> showCompleteInfoTimer;
    std::shared_ptr<Timer::KVTCountdownTimer> restartLoopParticlesTimer;
    // Stops the playing loop sound of a complete puzzle; empty when none plays.
    std::function<void()> puzzleCompleteLoopAudioRequest;
    System::DateTime timeOfIntroAdvance = System::DateTime::MinValue();
    Engine::Handle<UI::KVTPuzzleViewController> puzzleUi;
    bool isPuzzleSlideOutAnimating = false;
    std::shared_ptr<Engine::RenderTarget> renderedIncompletePuzzleTexture;

    // What the view asks of the app around it.
    KVTPuzzleViewServices services;

    // [SECTION] layout and rendering
    std::int32_t puzzleRows() const;
    std::int32_t puzzleCols() const;
    void UpdateWithPuzzleProgress(std::shared_ptr<KVTPuzzleProgress> argPuzzleProgress,
                                  bool argIsResizeOnly);
    void PerformCleanup(bool argIsResizeOnly);
    std::shared_ptr<Engine::Texture> GetCustomizationImageAsset(
        std::int32_t argImageCustomizationId);
    Engine::Object* AddBackground(float cx, float cy, float width, float height, float zOffset,
                                  bool cropUVsToAspectRatio);
    Engine::Object* AddPuzzleBorder(float cx, float cy, float width, float height, float s);
    Engine::Object* AddPuzzlePiece(int row, int col, int atlasRow, int atlasCol, float size,
                                   float x, float y, Engine::Color colour);
    void UpdateAwardText(bool forPuzzleComplete, bool awardedBonusPiece);
    // Owned by the caller.
    std::shared_ptr<Engine::RenderTarget> CreateTextureOfCurrView(int outputTextureHeight);
    std::shared_ptr<Engine::RenderTarget> ConvertPuzzleToRenderTexture(
        const KVTResourceDefinition& puzzleResourceDefinition, int outputTextureHeight,
        float completeBevelFadeOut);
    void UpdateStateForAnimations(bool argDetachNewPiece, bool argIsResizeOnly);
    Engine::Object* GetPuzzlePieceObjectFromPieceIndex(std::int32_t index) const;
    void StopParticleSystem(Engine::ParticleEmitter* effect);
    void PlayParticleSystem(Engine::ParticleEmitter* effect, Engine::Vector3 worldPosition,
                            float preWarmAmount);
    void StartPuzzleCompleteParticles();
    void SetPuzzleCompleteLoopAudioActive(bool argIsActive);
    bool IsAwardAnimationOccurring() const { return awardAnimStage != AwardAnimStage::NOT_RUNNING; }

    // [SECTION] award animation
    void StartPieceAwardAnimationSequence(const KVTPuzzleUpdateResult& argPuzzleUpdateResult,
                                          std::function<void()> argOnComplete) override;
    void StartPuzzleAwardWithoutPieceAnimationSequence(
        const KVTPuzzleUpdateResult& result, std::function<void()> argOnComplete) override;
    void AwardSecondBonusPiece(float argDelay);
    void StartFinalStageOfAnimations();
    void StartPuzzleCompleteAnimations();
    void StartPuzzleSlideOutAnimations(bool startImmediately, std::function<void()> onBeganAction,
                                       std::function<void()> onCompleteAction,
                                       bool reverseAnimation);
    void OnAwardAnimationComplete();
    void StartAwardTweener(TweenPtr argTweener);
    void CancelCurrentAwardTweeners();
    void AdvanceAnimation(bool isScreenSizeChange) override;
    float GetPuzzleAwardAnimationDuration() const override;
    void ShowPuzzleUIView();
    void DismissPuzzleUIView(bool argShouldAnimate = true);
    void ShowCustomizePreview();

    void OnCreated() override;
    void OnDestroyed() override;

private:
    // Pieces and quads of the view's own: a child of the container on the
    // view's layer with a quad of that size and material.
    Engine::Object& AddQuadObject(std::string name, Engine::Vector3 localPosition, float width,
                                  float height, const std::shared_ptr<Engine::Material>& material);
    void DestroyObject(Engine::Handle<Engine::Object>& object);
    void SetParentKeepingWorld(Engine::Object& object, Engine::Object* parent);
    // The award steps of one piece: pop-in, landing and flash; the last
    // piece's flash starts the final stage.
    void AnimatePieceAward(Engine::Object& piece, float popInAt, float landingAt, bool isLast);
    void SetMaterialOf(Engine::Object& object, const std::shared_ptr<Engine::Material>& material);
    void PlaySound(std::string_view hook);
    void RegisterFrameRateBlocker();
    // Ends every award tween without its callbacks and stops the timers.
    void StopAwardTweensAndTimers();
    bool IsPortrait() const;
    bool IsTablet() const;
    std::string Translate(std::string_view key) const;
    void CopyMaterials();
};

}  // namespace KVT::Common
