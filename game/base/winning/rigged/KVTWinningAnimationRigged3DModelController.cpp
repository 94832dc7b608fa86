/*
 * Drives a built card figure: paints its mesh with card images, fits its camera to the playfield
 * and moves it through intro, clip and slide-out. InitializeCardModel decodes the face id and
 * corner held in each vertex's UVs and fixes one card per face id; ApplyAtlasToMesh turns that
 * into real texture coordinates, again whenever the atlas changes. OnBuilt and SetCardImages must
 * come before these steps, since they supply the home position, the focal length and the image
 * sources. Advance then moves everything by elapsed time, fed either by the owning animation or by
 * OnFrame, never both.
 */
#include "game/base/winning/rigged/KVTWinningAnimationRigged3DModelController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ObjectAnimationTarget.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundations/util/KVTUtil.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::Common {

namespace {

using Easing = UI::KVTTweenerBase::TweenEasing;

// These are 52 ids, four suits of 13 ranks in a row.
bool IsStandardFace(int faceId) {
    return faceId >= 10 && faceId <= 61;
}

// Draws are independent, so two face ids can show the same card.
std::pair<Card::KVTCardSuit, Card::KVTCardRank> RandomCard() {
    const int suit = KVTUtil::GetRandomCardSuit();
    const int rank = KVTUtil::GetRandomCardRank(1, 13);
    return {static_cast<Card::KVTCardSuit>(suit), static_cast<Card::KVTCardRank>(rank)};
}

}  // namespace

KVTWinningAnimationRigged3DModelController::FaceCorner
KVTWinningAnimationRigged3DModelController::DecodeFace(Engine::Vector2 uv) {
    // Halves round to even, as the encoding was written.
    const auto round = [](float x) { return static_cast<long>(std::nearbyint(x)); };
    // Each UV axis holds a whole number of twentieths, and v counts 20 times as much as u. UV
    // (0.15, 0.5) gives 3 + 20 * 10 = 203, which is face 50, corner 3.
    long code = std::labs(round(uv.x * 20.0f) + 20 * round(uv.y * 20.0f));
    // The cap bounds the face id at 256, and so the size of cardFaceArray, whatever UVs the mesh
    // holds.
    code = std::min(code, 1024L);
    return {static_cast<int>(code / 4), static_cast<int>(code % 4)};
}

// Places a corner in a unit square with v pointing up; ApplyAtlasToMesh stretches that square over
// the card's rect. Any corner other than 0, 1 or 2 counts as lower right.
Engine::Vector2 KVTWinningAnimationRigged3DModelController::CornerUV(int corner) {
    switch (corner) {
        case 0:
            return {0.0f, 1.0f};
        case 1:
            return {1.0f, 1.0f};
        case 2:
            return {0.0f, 0.0f};
        default:
            return {1.0f, 0.0f};
    }
}

// Call once the figure stands in its final place and before the camera is fitted: the slide starts
// from the position saved here, and fitting scales the focal length saved here.
void KVTWinningAnimationRigged3DModelController::OnBuilt(bool showingCollectionPopup) {
    if (Engine::Object* root = parentTransform.Get())
        homePosition = root->GetTransform().LocalPosition();
    Engine::Camera* camera = animationCamera.Get();
    if (!camera) return;
    originalFocalLength = physicalCamera.focalLength;
    if (showingCollectionPopup) camera->SetDepth(0.0f);
}

void KVTWinningAnimationRigged3DModelController::SetCardImages(FrontImage front, BackImage back,
                                                               KVTEvent<>* atlasChanged) {
    frontImage_ = std::move(front);
    backImage_ = std::move(back);
    atlasChanged_ = atlasChanged;
}

void KVTWinningAnimationRigged3DModelController::InitializeCardModel() {
    Engine::SkinnedMeshRenderer* renderer = meshRenderer.Get();
    if (!renderer || !renderer->SharedMesh()) return;
    // Material and mesh are copied because both are changed below, and the shared ones may serve
    // other figures.
    runtimeMaterial = std::make_shared<Engine::Material>(renderer->GetMaterial());
    // Faces and backs are quads back to back: only the one facing the camera shows.
    runtimeMaterial->SetCull(Engine::CullMode::Back);
    renderer->SetSharedMaterial(runtimeMaterial);
    modifiedMesh = std::make_shared<Engine::Mesh>(*renderer->SharedMesh());
    renderer->SetSharedMesh(modifiedMesh);

    // The encoded UVs can be read only once: ApplyAtlasToMesh overwrites UV set 0 with atlas
    // coordinates. The decoded form is kept in processedUVInfo, and a second call on the same
    // figure would decode atlas coordinates as faces.
    const auto& uv4 = modifiedMesh->UVs(0);
    uvStream.clear();
    processedUVInfo.clear();
    int greatest = -1;
    for (const auto& uv : uv4) {
        uvStream.push_back({uv.x, uv.y});
        const FaceCorner f = DecodeFace({uv.x, uv.y});
        const Engine::Vector2 c = CornerUV(f.corner);
        processedUVInfo.push_back({c.x, c.y, static_cast<float>(f.faceId)});
        if (f.faceId > 0) greatest = std::max(greatest, f.faceId);
    }
    // One card is chosen per id here, not per vertex or per painting, so all quads with the same
    // id match and an atlas change keeps the cards. With no id above 0 the array is empty.
    cardFaceArray.assign(static_cast<std::size_t>(greatest + 1), {});
    for (int id = 0; id <= greatest; ++id) {
        auto& entry = cardFaceArray[static_cast<std::size_t>(id)];
        if (id >= CUSTOM_CARD_1_FACE_ID && id <= CUSTOM_CARD_4_FACE_ID) {
            const auto k = static_cast<std::size_t>(id - CUSTOM_CARD_1_FACE_ID);
            const auto random = RandomCard();
            // Suit and rank fall back separately: a custom card with only its suit set keeps that
            // suit and gets a random rank.
            entry.first =
                customCardSuits[k] == Card::KVTCardSuit::None ? random.first : customCardSuits[k];
            entry.second =
                customCardRanks[k] == Card::KVTCardRank::None ? random.second : customCardRanks[k];
        } else if (IsStandardFace(id) && !randomizeNormalCards) {
            // Suits and ranks count from 1: id 10 gives suit 1, rank 1; id 23 gives suit 2, rank
            // 1; id 61 gives suit 4, rank 13.
            entry = {static_cast<Card::KVTCardSuit>((id - 10) / 13 + 1),
                     static_cast<Card::KVTCardRank>((id - 10) % 13 + 1)};
        } else {
            entry = RandomCard();
        }
    }
    if (atlasChanged_)
        *atlasChanged_ +=
            KVTDelegate<>(this, &KVTWinningAnimationRigged3DModelController::ApplyAtlasToMesh);
    ApplyAtlasToMesh();
}

void KVTWinningAnimationRigged3DModelController::ApplyAtlasToMesh() {
    if (!modifiedMesh || !runtimeMaterial) return;
    std::shared_ptr<const Engine::Texture> texture;
    Engine::Rect backRect;
    const bool hasBack = backImage_ && backImage_(texture, backRect) && texture;
    if (!hasBack) {
        // The Ace of Spades stands in for a missing back.
        texture.reset();
        if (frontImage_)
            frontImage_(Card::KVTCardSuit::Spades, Card::KVTCardRank::Ace, texture, backRect);
    }
    // The whole mesh shares this one texture, and faceTexture below is not used, so the fronts
    // must lie on the same atlas as the back.
    runtimeMaterial->SetMainTexture(texture);
    std::vector<Engine::Vector2> uvs(processedUVInfo.size());
    for (std::size_t i = 0; i < processedUVInfo.size(); ++i) {
        const Engine::Vector3 info = processedUVInfo[i];
        const auto faceId = static_cast<std::size_t>(info.z);
        Engine::Rect rect = backRect;
        // The id is carried as a float in z, hence the tolerance. Card backs, ids outside the
        // array and fronts without an image all take the back's rect.
        if (std::fabs(info.z - static_cast<float>(CARD_BACK_FACE_ID)) > 1e-4f &&
            faceId < cardFaceArray.size() && frontImage_) {
            std::shared_ptr<const Engine::Texture> faceTexture;
            if (!frontImage_(cardFaceArray[faceId].first, cardFaceArray[faceId].second, faceTexture,
                             rect))
                rect = backRect;
        }
        // For a rect at (0.25, 0.5) sized 0.1 by 0.2, the upper right corner (1, 1) lands on
        // (0.35, 0.7).
        uvs[i] = {rect.x + info.x * rect.width, rect.y + info.y * rect.height};
    }
    modifiedMesh->SetUVs(0, uvs);
}

void KVTWinningAnimationRigged3DModelController::RotateAroundY(float degrees) {
    if (Engine::Object* o = parentTransform.Get()) {
        Engine::Transform& t = o->GetTransform();
        // The turn is added to the present rotation, so repeated calls add up.
        t.SetLocalRotation(t.LocalRotation() * Engine::Quaternion::AngleAxis(degrees, {0, 1, 0}));
    }
}

void KVTWinningAnimationRigged3DModelController::PositionAndScaleToFitRects(
    Engine::Rect screenRect, Engine::Rect playfieldRect) {
    if (!animationCamera.Get()) return;
    const Engine::Vector2 sc = screenRect.Center(), pc = playfieldRect.Center();
    // The shift is the offset between centres in half screens: a screen 1000 wide centred on 500
    // and a playfield centred on 600 give -0.2. An empty screen side gives no shift.
    physicalCamera.lensShift = {
        screenRect.width != 0 ? (sc.x - pc.x) / (screenRect.width / 2) : 0.0f,
        screenRect.height != 0 ? (sc.y - pc.y) / (screenRect.height / 2) : 0.0f};
    // The lens sees a fixed height, so in portrait too the figure must shrink
    // with the playfield's height (the header and the toolbar take more of
    // a tall screen): the smaller of the two ratios fits it both ways.
    const float widthRatio = screenRect.width != 0 ? playfieldRect.width / screenRect.width : 1;
    const float heightRatio = screenRect.height != 0 ? playfieldRect.height / screenRect.height : 1;
    // A shorter focal length widens the view and so shrinks the figure: ratios 0.8 and 0.5 turn 50
    // into 25. Scaling from the saved original keeps repeated fits from shrinking it further.
    physicalCamera.focalLength = originalFocalLength * std::min(widthRatio, heightRatio);
    ApplyCamera();
}

void KVTWinningAnimationRigged3DModelController::ApplyCamera() {
    if (Engine::Camera* camera = animationCamera.Get()) physicalCamera.ApplyTo(camera->Settings());
}

void KVTWinningAnimationRigged3DModelController::PlayAnimation(
    std::shared_ptr<const Engine::Anim::AnimationClip> clip, float duration) {
    animationComponent.AddClip(std::move(clip), "clip");
    animationComponent.Play("clip");
    introRunning_ = true;
    introElapsed_ = 0.0f;
    // Flattened at once, so the figure is not seen at full height before the first Advance.
    if (Engine::Object* o = parentTransform.Get()) o->GetTransform().SetLocalScale({1, 0, 1});
    // The slide is timed to end with the duration: 9 seconds with an outro of 1 start it at 8. A
    // duration shorter than the outro gives a negative delay, so the slide starts part of the way
    // along and still ends on time.
    PlayOutro(duration - outroTime, {});
}

void KVTWinningAnimationRigged3DModelController::PlayOutro(float delay,
                                                           std::function<void()> onFinished) {
    // A running outro goes on; one still waiting is replaced.
    if (outroBegan) return;
    // The delay counts from this call, since the elapsed time restarts at 0.
    outro_ = {true, delay, 0.0f, std::move(onFinished)};
}

void KVTWinningAnimationRigged3DModelController::Advance(float seconds) {
    Engine::Object* root = parentTransform.Get();
    // The clip poses the model below the root, while intro and slide move the root itself, so they
    // can overlap without overwriting each other.
    if (Engine::Object* model = rigged3DModelTransform.Get()) {
        Engine::Anim::ObjectAnimationTarget target(*model);
        animationComponent.Update(seconds, target);
    }
    if (introRunning_) {
        introElapsed_ += seconds;
        const float t = introTime > 0 ? std::min(introElapsed_ / introTime, 1.0f) : 1.0f;
        if (root)
            root->GetTransform().SetLocalScale(
                {1, UI::KVTTweenerBase::EaseValue(Easing::QuadOut, t), 1});
        if (t >= 1.0f) introRunning_ = false;
    }
    if (!outro_.active) return;
    outro_.elapsed += seconds;
    if (outro_.elapsed < outro_.delay) return;
    // From here on PlayOutro can no longer replace this outro.
    outroBegan = true;
    const float t =
        outroTime > 0 ? std::min((outro_.elapsed - outro_.delay) / outroTime, 1.0f) : 1.0f;
    // The place is worked out from the home position each time instead of being added up, so the
    // end point does not depend on the frame rate.
    if (root)
        root->GetTransform().SetLocalPosition(
            homePosition +
            Engine::Vector3{outroSlideDistance * UI::KVTTweenerBase::EaseValue(Easing::QuadIn, t),
                            0, 0});
    if (t < 1.0f) return;
    outro_.active = false;
    // Moved into a local because the callback may destroy the figure and this controller with it.
    auto done = std::move(outro_.onFinished);
    outro_.onFinished = {};
    // Destroying the root takes this controller along, so no member may be touched afterwards.
    if (Engine::Object* out = removeWhenOut_.Get()) {
        GetWorld().DestroyNow(*out);
        return;
    }
    // Must stay the last step, for the same reason: the callback from CancelSequence ends in
    // DestroyModel.
    if (done && parentTransform.Get()) done();
}

// For a figure whose animation is going away: the completion is dropped and Advance destroys the
// root instead when the slide ends.
void KVTWinningAnimationRigged3DModelController::RemoveWhenOut(Engine::Object& root) {
    removeWhenOut_ = &root;
    outro_.onFinished = {};
}

void KVTWinningAnimationRigged3DModelController::OnFrame() {
    // Without ownFrames_ the animation's DoUpdate supplies the time, and stepping here as well
    // would count it twice.
    if (ownFrames_) Advance(GetWorld().Clock().RealStepF());
}

void KVTWinningAnimationRigged3DModelController::OnDestroyed() {
    // The event is not owned here and would otherwise go on calling a destroyed controller. It
    // must still exist at this point, as only a plain pointer to it is held.
    if (atlasChanged_)
        *atlasChanged_ -=
            KVTDelegate<>(this, &KVTWinningAnimationRigged3DModelController::ApplyAtlasToMesh);
    atlasChanged_ = nullptr;
    modifiedMesh.reset();
    runtimeMaterial.reset();
}

}  // namespace KVT::Common
