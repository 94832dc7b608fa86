/*
 * Plays a rigged card figure as a winning animation, from loading its rig and clip to removing it.
 * The constructor loads both, so the duration is known before anything is shown. StartSequence
 * hides the table's cards, builds the figure, gives its controller the card images and starts the
 * clip; DoUpdate then steps that controller. Cleanup removes the figure, either directly or once a
 * slide-out asked for by CancelSequence completes. A slide that goes on by itself is left to the
 * controller, which then destroys the figure.
 */
#include "game/base/winning/rigged/KVTWinningAnimationRigged3DModel.h"

#include <algorithm>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/KVTCard.h"
#include "game/base/KVTDeck.h"
#include "game/base/services/KVTCardLoader.h"
#include "game/base/services/KVTIGameManagerBase.h"
#include "game/base/winning/rigged/KVTWinningAnimationRigClip.h"
#include "game/base/winning/rigged/KVTWinningAnimationRigTemplate.h"
#include "game/base/winning/rigged/KVTWinningAnimationRigged3DModelController.h"

namespace KVT::Common {

namespace {

// Where a card's image lies: the UV bounds of four of its mesh's vertices
// (the face is vertices 0 to 3, the back 4 to 7) and its material's texture.
bool CardImage(const KVTCard& card, bool back, std::shared_ptr<const Engine::Texture>& texture,
               Engine::Rect& rect) {
    const Engine::Mesh* mesh = card.cardComponents.mesh();
    const Engine::MeshRenderer* renderer = card.cardComponents.renderer();
    if (!mesh || !renderer || !renderer->SharedMaterial()) return false;
    const auto& uvs = mesh->UVs(0);
    const std::size_t first = back ? 4 : 0;
    if (uvs.size() < first + 4) return false;
    // The bounds span all four corners, so their order does not matter: u from 0.25 to 0.5 and v
    // from 0.5 to 0.75 give the rect (0.25, 0.5, 0.25, 0.25).
    float x0 = uvs[first].x, x1 = x0, y0 = uvs[first].y, y1 = y0;
    for (std::size_t i = first; i < first + 4; ++i) {
        x0 = std::min(x0, uvs[i].x);
        x1 = std::max(x1, uvs[i].x);
        y0 = std::min(y0, uvs[i].y);
        y1 = std::max(y1, uvs[i].y);
    }
    // The rect is written before the texture is tested, so it can change even when the answer is
    // false; ApplyAtlasToMesh restores the back's rect in that case.
    texture = renderer->SharedMaterial()->MainTexture();
    rect = Engine::Rect(x0, y0, x1 - x0, y1 - y0);
    return texture != nullptr;
}

// The figure stands this far beyond the table camera's far plane.
constexpr float STAGE_MARGIN = 100.0f;

Engine::Vector3 StagePosition() {
    auto* gm = KVTIGameManagerBase::instance();
    const Engine::Camera* camera = gm ? gm->gameCamera() : nullptr;
    if (!camera) return {0.0f, 0.0f, 0.0f};
    const Engine::Vector3 p = camera->GetTransform().Position();
    // Only z moves, which takes the table camera to look along +z: at z -10 with a far plane of
    // 1000, the figure stands at z 1090.
    return {p.x, p.y, p.z + camera->FarClip() + STAGE_MARGIN};
}

}  // namespace

KVTWinningAnimationRigged3DModel::KVTWinningAnimationRigged3DModel(
    KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect, Engine::Rect cardRect,
    std::string prefabPath, std::string clipPath, float loopAnimationForTime, float yRotation)
    : KVTWinningAnimationBase(deck, playfieldRect, screenRect, cardRect),
      pathToPrefab(std::move(prefabPath)),
      pathToClip(std::move(clipPath)),
      modelYRotation(yRotation) {
    LoadTemplate();
    if (auto* world = KVTEngineContext::World(); world && !pathToClip.empty())
        animationToPlay = KVTWinningAnimationRigClip::Load(*world, pathToClip);
    // A clip that did not load counts as 0 seconds. A positive loop time is used uncapped, so 15
    // gives 15; without one, a 12 second clip is cut to 9 and a 4 second clip stays 4.
    const float clipLength = animationToPlay ? animationToPlay->Length() : 0.0f;
    animationDuration =
        loopAnimationForTime > 0.0f ? loopAnimationForTime : std::min(clipLength, MAX_CLIP_TIME);
}

KVTWinningAnimationRigged3DModel::~KVTWinningAnimationRigged3DModel() {
    // A figure sliding out on its own frames finishes its slide first.
    if (auto* c = controller(); c && c->runsOnItsOwn() && c->outroRunning()) {
        // The controller now owns the removal: it destroys the root at the end of the slide. The
        // handle is cleared so that nothing here destroys it earlier.
        c->RemoveWhenOut(*prefabObject_.Get());
        prefabObject_ = nullptr;
        return;
    }
    DestroyModel();
}

// Runs from the constructor and again from Initialize after Cleanup has released the rig. On
// failure prefabAsset stays null, and StartSequence then builds no figure.
void KVTWinningAnimationRigged3DModel::LoadTemplate() {
    auto* world = KVTEngineContext::World();
    if (world && !pathToPrefab.empty())
        prefabAsset = KVTWinningAnimationRigTemplate::Load(*world, pathToPrefab);
    if (!prefabAsset)
        KVTLogger::LogErrorFormat("Rigged 3D Model Animation: cannot load {0}", pathToPrefab);
}

Engine::Object* KVTWinningAnimationRigged3DModel::prefabObject() const {
    return prefabObject_.Get();
}

// Looked up afresh on each call and null while no figure stands, so callers must test the result.
KVTWinningAnimationRigged3DModelController* KVTWinningAnimationRigged3DModel::controller() const {
    Engine::Object* o = prefabObject_.Get();
    return o ? o->Find<KVTWinningAnimationRigged3DModelController>() : nullptr;
}

float KVTWinningAnimationRigged3DModel::GetCancelDuration() const {
    if (const auto* c = controller()) return c->GetOutroTime();
    // Every figure built from a rig starts with the controller's outro time.
    return prefabAsset ? KVTWinningAnimationRigged3DModelController::DEFAULT_OUTRO_TIME : 0.0f;
}

void KVTWinningAnimationRigged3DModel::Initialize(KVTDeck* deck, Engine::Rect playfieldRect,
                                                  Engine::Rect screenRect, Engine::Rect cardRect) {
    KVTWinningAnimationBase::Initialize(deck, playfieldRect, screenRect, cardRect);
    if (!prefabAsset) LoadTemplate();
}

void KVTWinningAnimationRigged3DModel::StartSequence(std::function<void()> onComplete) {
    // A second start while running is ignored, its onComplete included; otherwise a second figure
    // would replace the handle to the first.
    if (isRunning) return;
    KVTWinningAnimationBase::StartSequence(std::move(onComplete));
    isRunning = true;
    SetAllCardsVisibility(false, false);
    KVTWinningAnimationRigged3DModelController* c = nullptr;
    if (prefabAsset && deck_) {
        Engine::Object& deckObject = deck_->GetObject();
        // The figure becomes a sibling of the deck, or its child when the deck has no parent.
        Engine::Object* parent = deckObject.Parent() ? deckObject.Parent() : &deckObject;
        Engine::Object& root = prefabAsset->Instantiate(deckObject.GetWorld(), parent);
        // The place must be set before OnBuilt, which records it as the home position the
        // slide-out starts from.
        root.GetTransform().SetPosition(StagePosition());
        prefabObject_ = &root;
        c = root.Find<KVTWinningAnimationRigged3DModelController>();
    }
    if (!c) {
        KVTLogger::LogError(
            "Rigged 3D Model Animation: Prefab does not have expected controller component. "
            "Unable to play animation!");
    }
    // The timer starts even when no figure could be built, so the sequence still has an end; the
    // extra second leaves the slide-out time to finish.
    StartAnimationTimer(animationDuration + 1.0f);
    if (!c) return;
    c->OnBuilt(ShowingCollectionPopup());
    const KVTDeck* deck = deck_;
    const auto findCard = [deck](Card::KVTCardSuit suit, Card::KVTCardRank rank) -> const KVTCard* {
        for (const KVTCard* card : deck->myCards())
            if (card && card->GetSuit() == suit && card->GetRank() == rank) return card;
        return nullptr;
    };
    // The images must be handed over before InitializeCardModel, which paints the mesh straight
    // away and subscribes to the atlas event. Without a loader there is no event, and the first
    // painting stays.
    c->SetCardImages(
        [findCard](Card::KVTCardSuit suit, Card::KVTCardRank rank,
                   std::shared_ptr<const Engine::Texture>& texture, Engine::Rect& rect) {
            const KVTCard* card = findCard(suit, rank);
            return card && CardImage(*card, false, texture, rect);
        },
        [deck](std::shared_ptr<const Engine::Texture>& texture, Engine::Rect& rect) {
            return !deck->myCards().empty() && deck->myCards().front() &&
                   CardImage(*deck->myCards().front(), true, texture, rect);
        },
        deck_->loader() ? &deck_->loader()->onCardAtlasChanged : nullptr);
    c->InitializeCardModel();
    c->RotateAroundY(modelYRotation);
    if (centerOnRectParameters()) c->PositionAndScaleToFitRects(screenRect_, playfieldRect_);
    c->PlayAnimation(animationToPlay, animationDuration);
}

void KVTWinningAnimationRigged3DModel::DoUpdate(KVTTimeVals timeVals) {
    KVTWinningAnimationBase::DoUpdate(timeVals);
    // Once the controller runs on the world's frames it steps itself; stepping it here too would
    // play the slide at double speed.
    if (auto* c = controller(); c && !c->runsOnItsOwn()) c->Advance(timeVals.deltaGameTime());
}

void KVTWinningAnimationRigged3DModel::CancelSequence(bool performCallback, bool immediate) {
    if (auto* c = controller(); c && !immediate) {
        // A delay of 0 replaces the outro that PlayAnimation left waiting, so the slide starts on
        // the next step. The completion can come after this animation is gone, hence the test
        // before Cleanup touches it.
        c->PlayOutro(0.0f, [this, alive = std::weak_ptr<int>(alive_), performCallback] {
            if (!alive.expired()) Cleanup(performCallback);
        });
        return;
    }
    Cleanup(performCallback);
}

void KVTWinningAnimationRigged3DModel::FinishOutroOnItsOwn() {
    // Only a slide already under way is let go; a figure still playing its clip stays with this
    // animation and is destroyed with it.
    if (auto* c = controller(); c && c->outroRunning()) c->RunOnItsOwn();
}

void KVTWinningAnimationRigged3DModel::Cleanup(bool performCallback) {
    KVTWinningAnimationBase::Cleanup(performCallback);
    DestroyModel();
    // The rig is released but the clip is kept, which is why Initialize reloads only the rig.
    prefabAsset.reset();
}

void KVTWinningAnimationRigged3DModel::DestroyModel() {
    // Clearing the handle makes a repeated call harmless, as when the destructor follows Cleanup.
    if (Engine::Object* o = prefabObject_.Get()) o->GetWorld().DestroyNow(*o);
    prefabObject_ = nullptr;
}

}  // namespace KVT::Common
