/*
 * Ties the deck, the stacks, the background and the positioner of the table together. The
 * positioner's cameraRect is the shared measure: it is worked out from the camera, and both the
 * card layout and the background size follow from it. Most calls pass through to the deck or the
 * positioner and fall back to a neutral value when there is none. A background change may leave
 * two backgrounds for a while, the current one and one fading out, so code that replaces or
 * resizes the background ends the fade first.
 */
#include "game/base/KVTPlayfield.h"

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "foundations/engine_bound/KVTIMiniGameManager.h"
#include "game/base/KVTBackground.h"
#include "game/base/services/KVTCardLoader.h"
#include "game/base/services/KVTIGameLogicBase.h"
#include "game/base/services/KVTIGameManagerBase.h"
#include "game/base/services/KVTITravelSouvenirEventsManager.h"
#include "game/base/services/KVTIUIManager.h"
#include "ui/framework/tween/KVTColorTweeners.h"
#include "ui/framework/tween/KVTCurveTweeners.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace KVT::Playfield {

using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;

KVTPlayfield::~KVTPlayfield() = default;

void KVTPlayfield::DoUpdate(Common::KVTTimeVals timeVals) {
    if (KVTDeck* d = deck()) d->DoUpdate(timeVals);
}

void KVTPlayfield::InitializeDeck(Common::KVTCardLoader* loader,
                                  std::span<const KVTCard::Suit> suits,
                                  std::span<const KVTCard::Rank> ranks) {
    KVTDeck* d = deck();
    if (d == nullptr) return;
    // The loader has to be set before the build, because the deck creates its cards through it.
    // For unchanged suits and ranks with all cards alive, RebuildDeck keeps the cards, so calling
    // this again is cheap.
    d->Init(loader);
    d->RebuildDeck(suits, ranks);
}

void KVTPlayfield::RebuildDeckVisuals(const Common::KVTCardFaceDefinition* face,
                                      const Common::KVTCardBackDefinition* back,
                                      const Common::KVTCardShadowDefinition* shadow) {
    KVTDeck* d = deck();
    if (d == nullptr) return;
    // Face and back take the same ratio and a height of 1, so the two sides of a card match; the
    // shadow has its own proportions.
    d->ChangeCardFace(face, GetCardWidthHeightRatio(), 1.0f);
    d->ChangeCardBack(back, GetCardWidthHeightRatio(), 1.0f);
    d->ChangeCardShadow(shadow, KVTPlayfieldPositioner::CARD_SHADOW_WIDTH_HEIGHT_RATIO,
                        KVTPlayfieldPositioner::CARD_SHADOW_HEIGHT_PHONE);
}

void KVTPlayfield::ChangeCardFace(const Common::KVTCardFaceDefinition* face, float ratio) {
    if (KVTDeck* d = deck()) d->ChangeCardFace(face, ratio, 1.0f);
}

void KVTPlayfield::ChangeCardBack(const Common::KVTCardBackDefinition* back, float ratio) {
    if (KVTDeck* d = deck()) d->ChangeCardBack(back, ratio, 1.0f);
}

void KVTPlayfield::ChangeBackground(Common::KVTBackgroundDefinition* definition) {
    KVTPlayfieldPositioner* p = positioner();
    // The rect may still be empty when a background is set before the first UpdatePlayfield. It is
    // worked out here if either side is 0, as the background would otherwise be given no size.
    if (p && (p->cameraRect.width == 0.0f || p->cameraRect.height == 0.0f) && gameCamera()) {
        p->cameraRect = p->CalcCameraRect(*gameCamera());
    }
    CancelBackgroundTransition();
    if (Common::KVTBackground* bg = background()) {
        const Rect r = p ? p->cameraRect : Rect();
        bg->ChangeBackground(definition, r.width, r.height);
    }
}

// Cross-fades by keeping the old background object as the one that fades and building a new object
// in its place. _background points at the new one at once, so other calls act on it while the old
// one is still visible. The old object is destroyed by the tween's completion.
void KVTPlayfield::TransitionBackground(const Common::KVTBackgroundDefinition* oldDefinition,
                                        Common::KVTBackgroundDefinition* newDefinition,
                                        float duration) {
    const UI::KVTIUIManager* ui = UI::KVTIUIManager::instance();
    Common::KVTBackground* old = background();
    const std::string fadePath = ui ? ui->backgroundFadeMaterialPath() : std::string();
    std::shared_ptr<Engine::Material> fadeMaterial;
    if (!fadePath.empty())
        fadeMaterial = GetWorld().GetResources().Load<Engine::Material>(fadePath);
    // Without a fade material or an old renderer there is nothing to fade, so the change is
    // immediate.
    if (!fadeMaterial || old == nullptr || old->meshRenderer() == nullptr) {
        ChangeBackground(newDefinition);
        return;
    }
    // Any earlier fade ends first, so only one old background is ever kept.
    CancelBackgroundTransition();
    // The copy takes over parent (or scene), name, local transform and sibling index, so the new
    // background stands exactly where the old one stood. It must be made before the old object is
    // moved and renamed below.
    Engine::Object& oldObject = old->GetObject();
    Engine::Object& copy = oldObject.Parent()
                               ? GetWorld().CreateObject(oldObject.Name(), *oldObject.Parent())
                               : GetWorld().CreateObject(oldObject.Name(), oldObject.GetScene());
    copy.GetTransform().SetLocalPositionAndRotation(oldObject.GetTransform().LocalPosition(),
                                                    oldObject.GetTransform().LocalRotation());
    copy.GetTransform().SetLocalScale(oldObject.GetTransform().LocalScale());
    copy.SetSiblingIndex(oldObject.SiblingIndex());
    Common::KVTBackground& fresh = copy.Add<Common::KVTBackground>();
    _fadeBackground = old;
    _background = &fresh;
    // Moves the old background by -1 in local z, so the two do not lie at the same depth: an old z
    // of 5 becomes 4 while the new one stays at 5.
    oldObject.GetTransform().SetLocalPosition(oldObject.GetTransform().LocalPosition() +
                                              Vector3(0.0f, 0.0f, -1.0f));
    oldObject.SetName(oldObject.Name() + " (Old)");
    // A copy, because the loaded material is a shared resource and the texture and tint of this
    // fade must not be written into it.
    auto material = std::make_shared<Engine::Material>(*fadeMaterial);
    const Engine::Material& oldMaterial = old->meshRenderer()->GetMaterial();
    // Texture, offset and scale are carried over so that the picture does not jump when the
    // material is swapped. They are read before SetSharedMaterial replaces the material they come
    // from.
    material->SetMainTexture(oldMaterial.MainTexture());
    material->SetTextureOffset(Engine::Material::kMainTexture,
                               oldMaterial.GetTextureOffset(Engine::Material::kMainTexture));
    material->SetTextureScale(Engine::Material::kMainTexture,
                              oldMaterial.GetTextureScale(Engine::Material::kMainTexture));
    old->meshRenderer()->SetSharedMaterial(material);

    const Rect r = positioner() ? positioner()->cameraRect : Rect();
    fresh.ChangeBackground(newDefinition, r.width, r.height);

    const Engine::Color tint =
        oldDefinition ? oldDefinition->backgroundTint : Engine::Color::White();
    // The callbacks hold a handle, not the pointer: the old background can be destroyed before the
    // tween ends, and they then do nothing.
    Engine::Handle<Common::KVTBackground> fading(old);
    auto tween = std::make_shared<UI::KVTGenericTweener>(
        [fading, tint](float p, bool) {
            if (Common::KVTBackground* b = fading.Get()) {
                // Only the alpha changes, from 1 down to 0: at p = 0.25 it is 0.75. The tint's own
                // alpha is not used.
                b->SetBackgroundColor(Engine::Color(tint.r, tint.g, tint.b, 1.0f - p));
            }
        },
        duration, 0.0f, UI::KVTTweenerBase::TweenEasing::Linear,
        [fading] {
            if (Common::KVTBackground* b = fading.Get()) Engine::Destroy(b->GetObject());
        },
        UI::KVTTweenerBase::PlayStyle::Once);
    // Stored before the start, so that CancelBackgroundTransition can reach the tween from then
    // on.
    _fadeBackgroundTweener = tween;
    tween->Start();
}

// Ends a running fade early; a tween that has already finished is only let go. With no fade it
// does nothing, so callers need not check.
void KVTPlayfield::CancelBackgroundTransition() {
    if (_fadeBackgroundTweener && _fadeBackgroundTweener->tweenRunning()) {
        _fadeBackgroundTweener->EndTween(true, true);
    }
    _fadeBackgroundTweener.reset();
}

// Brings the whole table in line with the camera, for example after the screen has changed.
// Returns false, with nothing changed, when the positioner or the camera is absent.
bool KVTPlayfield::UpdatePlayfield() {
    KVTPlayfieldPositioner* p = positioner();
    Engine::Camera* camera = gameCamera();
    if (p == nullptr || camera == nullptr) return false;
    // The order matters: the rect depends on the camera's size, the layout on the rect, and the
    // stacks are placed by the layout just prepared.
    UpdateCameraOrthographicSize(*camera);
    p->cameraRect = CalcCameraRect(*camera);
    p->InitializeLayout();
    p->LayoutCardStacks();
    // Only the current background is resized below; an old one still fading would keep its former
    // size.
    CancelBackgroundTransition();
    if (Common::KVTBackground* bg = background()) {
        bg->SetBackgroundDimensions(p->cameraRect.width, p->cameraRect.height);
    }
    return true;
}

void KVTPlayfield::UpdateCameraOrthographicSize(Engine::Camera& camera) {
    if (KVTPlayfieldPositioner* p = positioner()) p->UpdateCameraOrthographicSize(camera);
}

void KVTPlayfield::SetCameraOrthographicSize(Engine::Camera& camera, float size) {
    if (KVTPlayfieldPositioner* p = positioner()) p->SetCameraOrthographicSize(camera, size);
}

Rect KVTPlayfield::CalcCameraRect(const Engine::Camera& camera) const {
    const KVTPlayfieldPositioner* p = positioner();
    return p ? p->CalcCameraRect(camera) : Rect();
}

Rect KVTPlayfield::GetCameraRect() const {
    const KVTPlayfieldPositioner* p = positioner();
    return p ? p->cameraRect : Rect();
}

Rect KVTPlayfield::GetCurrentCardRect() const {
    const KVTPlayfieldPositioner* p = positioner();
    return p ? p->cardRect : Rect();
}

Rect KVTPlayfield::GetPlayfieldRect() const {
    const KVTPlayfieldPositioner* p = positioner();
    return p ? p->GetPlayfieldRect() : Rect();
}

Rect KVTPlayfield::GetWinningRect() const {
    const KVTPlayfieldPositioner* p = positioner();
    if (p == nullptr) return Rect();
    const UI::KVTIUIManager* ui = UI::KVTIUIManager::instance();
    const Rect r = p->GetPlayfieldRect();
    // The quick victory animation plays in a modified area, so the positioner adjusts the rect for
    // it; without a UI manager the plain playfield rect is used.
    return (ui && ui->useQuickVictoryAnimation())
               ? p->ModifyPlayfieldRectForQuickWinningAnimation(r)
               : r;
}

bool KVTPlayfield::IsPortrait() const {
    const KVTPlayfieldPositioner* p = positioner();
    return p && p->IsPortrait();
}

// Works out the card size in pixels for an orientation the screen need not be in. It stores the
// turned rect in that orientation's positioner, so the call changes state although it reads like a
// query. Returns a zero size when the camera or a positioner is absent.
Vector2 KVTPlayfield::GetCardSizePixelsForOrientation(Common::KVTLayoutOrientation orientation) {
    KVTPlayfieldPositioner* current = positioner();
    Engine::Camera* camera = gameCamera();
    if (current == nullptr || camera == nullptr) return {};
    Rect r = current->cameraRect;
    // Before the first layout there is no camera rect yet, so the screen size stands in.
    if (r == Rect()) {
        const Engine::Screen& screen = GetWorld().GetScreen();
        r = Rect(0, 0, static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
    }
    KVTPlayfieldPositioner* p = GetPositionerForOrientation(orientation);
    if (p == nullptr) return {};
    const float larger = std::max(r.width, r.height);
    const float smaller = std::min(r.width, r.height);
    const bool landscape = orientation == Common::KVTLayoutOrientation::Landscape;
    // The longer side becomes the width for landscape and the height for portrait: 1080 by 1920
    // gives 1920 by 1080 for landscape and stays as it is for portrait.
    p->cameraRect = Rect(r.x, r.y, landscape ? larger : smaller, landscape ? smaller : larger);
    return p->GetCardPixelSizeForOrientation(*camera, p->cameraRect);
}

Vector2 KVTPlayfield::GetUIButtonPlayfieldPosition() const {
    const KVTPlayfieldPositioner* p = positioner();
    return p ? p->GetFloatingButtonOffset() : Vector2(0.0f, 0.0f);
}

Extensions::PivotPreset KVTPlayfield::GetUIButtonPlayfieldPivot() const {
    const KVTPlayfieldPositioner* p = positioner();
    return p ? p->GetFloatingButtonPivot() : Extensions::PivotPreset::TopRight;
}

float KVTPlayfield::GetWorldYToolbarTogglePosition() const {
    const KVTPlayfieldPositioner* p = positioner();
    return p ? p->GetToolbarToggleWorldYPosition() : 0.0f;
}

void KVTPlayfield::PrepareCardsForDeal() {
    KVTDeck* d = deck();
    const KVTPlayfieldPositioner* p = positioner();
    if (d == nullptr) return;
    const Vector3 start = p ? p->GetDealStartingPosition() : Vector3();
    for (KVTCard* card : d->myCards()) {
        // Animations are cancelled before the card is placed, since one still running could move
        // it away from the deal position again.
        card->CancelAllAnimations(false, false);
        card->SetVisibility(true, true);
        card->GetTransform().SetLocalPosition(start);
        card->GetTransform().SetLocalRotation(Engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
        card->FlipToSide(KVTCard::Side::Back, false);
    }
}

// Empties the stacks and hides the deck's cards, but keeps both the stack objects and the cards.
// While no stack list is set it returns at once, so the cards and tokens are left alone too; a
// list that is set but empty still hides them.
void KVTPlayfield::ClearAllStacks() {
    if (!_allStacks) return;
    for (const auto& handle : *_allStacks) {
        if (KVTCardStack* s = handle.Get()) s->RemoveAllCards();
    }
    if (KVTDeck* d = deck()) {
        for (KVTCard* card : d->myCards()) card->SetVisibility(false, true);
    }
    if (auto* souvenirs = Common::KVTITravelSouvenirEventsManager::instance()) {
        const Common::KVTIGameManagerBase* manager = Common::KVTIGameManagerBase::instance();
        const Common::KVTIGameLogicBase* logic = manager ? manager->gameLogicBase() : nullptr;
        const Common::KVTDealBase* dealNow = logic ? logic->currentDeal() : nullptr;
        // True only when there is a current deal of another type than the souvenir event; with no
        // manager, logic or deal it is false.
        souvenirs->RemoveAllTokens(dealNow != nullptr &&
                                   dealNow->type != Common::KVTDealBase::Type::TravelSouvenirEvent);
    }
}

void KVTPlayfield::DestroyAllStacks() {
    if (!_allStacks) return;
    // Cards leave their stacks before the stack objects are destroyed, so no stack goes while it
    // still holds some.
    ClearAllStacks();
    for (const auto& handle : *_allStacks) {
        if (KVTCardStack* s = handle.Get()) Engine::DestroyNow(s->GetObject());
    }
    // The list becomes unset, not empty, so a second call or a ClearAllStacks does nothing until
    // SetAllStacks.
    _allStacks.reset();
}

void KVTPlayfield::SetCardVisibility(bool show) {
    if (KVTDeck* d = deck()) d->SetCardsVisiblity(show);
}

// Null for an index out of range, with no list set, or for a stack that has been destroyed. With 7
// stacks, 0 to 6 are valid and 7 gives null.
Common::KVTCardStack* KVTPlayfield::GetCardStackAtIndex(int index) const {
    if (index < 0 || !_allStacks || index >= static_cast<int>(_allStacks->size())) return nullptr;
    return (*_allStacks)[static_cast<std::size_t>(index)].Get();
}

Common::KVTCard* KVTPlayfield::GetTopCardOnStack(int index) const {
    KVTCardStack* s = GetCardStackAtIndex(index);
    return s ? s->GetTopCard() : nullptr;
}

// Replaces the list only; the objects of the earlier stacks are not destroyed, which is what
// DestroyAllStacks is for.
void KVTPlayfield::SetAllStacks(std::vector<Engine::Handle<KVTCardStack>> stacks) {
    _allStacks = std::move(stacks);
}

// A view into the stored list, empty when none is set. It must not be kept across SetAllStacks or
// DestroyAllStacks, and its handles may refer to stacks already gone.
std::span<const Engine::Handle<Common::KVTCardStack>> KVTPlayfield::allStacks() const {
    if (!_allStacks) return {};
    return *_allStacks;
}

}  // namespace KVT::Playfield
