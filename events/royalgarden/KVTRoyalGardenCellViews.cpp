#include "events/royalgarden/KVTRoyalGardenCellViews.h"

#include "engine/render/SpriteRenderer.h"
#include "events/royalgarden/KVTRoyalGardenDefinition.h"
#include "events/royalgarden/KVTRoyalGardenMiniGameData.h"

namespace KVT::Events::RoyalGarden {

KVTRoyalGardenCellViewBase::KVTRoyalGardenCellViewBase(Kind kind, std::int32_t poolKey,
                                                       Engine::Object& object,
                                                       std::optional<Engine::Sprite> sprite)
    : kind_(kind),
      poolKey_(poolKey),
      object_(&object),
      renderer_(&object.Add<Engine::SpriteRenderer>()),
      sprite_(std::move(sprite)) {
    renderer_->SetSortingOrder(kind == Kind::Dirt ? 2 : 3);
}

void KVTRoyalGardenCellViewBase::UpdateCellData(KVTVector2Int pos,
                                                const KVTRoyalGardenMiniGameData& shown) {
    gridPos_ = pos;
    revealed_ = shown.IsRevealed(pos.x, pos.y);
    boardCompleted_ = shown.IsValid() && shown.AreAllPiecesRevealed();
    const auto piece = shown.GetPieceAtPosition(pos.x, pos.y);
    gamePiece_ = piece.get();
    isPath_ = false;
    const auto* definition = KVTRoyalGardenDefinition::instance();
    if (definition && !piece)
        if (const auto d = shown.GetDecorationAtPosition(pos.x, pos.y))
            if (const auto* c = definition->GetConfigDataForDecorationIndex(d->decorationIndex))
                isPath_ = c->groupID == KVTRoyalGardenDefinition::PATH_DECORATION_GROUP_ID;
}

void KVTRoyalGardenCellViewBase::ResetVisualState() {
    switch (kind_) {
        case Kind::Flower:
            Show(revealed_ ? Look::Flower : Look::Hidden);
            break;
        case Kind::Decoration:
            Show(boardCompleted_ ? Look::Decoration : Look::Hidden);
            break;
        case Kind::Dirt:
            if (boardCompleted_)
                Show(isPath_ ? Look::Cleared : Look::Grass);
            else
                Show(revealed_ ? Look::Cleared : Look::Weeds);
            break;
    }
}

void KVTRoyalGardenCellViewBase::PerformRevealTween() {
    revealed_ = true;
    ResetVisualState();
}

void KVTRoyalGardenCellViewBase::PerformBoardCompleted() {
    revealed_ = true;
    boardCompleted_ = true;
    ResetVisualState();
}

void KVTRoyalGardenCellViewBase::PerformClearWeeds() {
    if (kind_ == Kind::Dirt) Show(Look::Cleared);
}

void KVTRoyalGardenCellViewBase::PerformHint() {
    if (kind_ == Kind::Dirt && !revealed_) Show(Look::HintWeeds);
}

void KVTRoyalGardenCellViewBase::PerformInvalidTap() {
    if (kind_ == Kind::Dirt) Show(Look::InvalidTap);
}

void KVTRoyalGardenCellViewBase::Show(Look look) {
    look_ = look;
    std::optional<Engine::Sprite> s;
    Engine::Color tint = Engine::Color::White();
    switch (look) {
        case Look::Hidden:
            break;
        case Look::Weeds:
            s = weeds;
            break;
        case Look::HintWeeds:
            s = weeds;
            tint = {1.25f, 1.25f, 0.8f, 1.0f};
            break;
        case Look::InvalidTap:
            s = revealed_ ? cleared : weeds;
            tint = {1.0f, 0.7f, 0.7f, 1.0f};
            break;
        case Look::Cleared:
            s = cleared;
            break;
        case Look::Grass:
            s = grass;
            break;
        case Look::Flower:
        case Look::Decoration:
            s = sprite_;
            break;
    }
    renderer_->SetSprite(s);
    renderer_->SetColor(tint);
    renderer_->SetEnabled(s.has_value());
}

}  // namespace KVT::Events::RoyalGarden
