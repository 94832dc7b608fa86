/*
 * Picks card images from the framework's atlas, with a path of its own for the front of a joker,
 * whose face depends on what the table's current round says of that card. Other images go to the
 * framework's loader unchanged. The constructor also sets the meld bar's height in the card
 * material, and each atlas change then rewrites the bar's texture rectangle on the deck's cards.
 * The table pointer is borrowed and may be null, so it is checked before use.
 */
#include "game/table/RummyCardLoader.h"

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "foundations/logging/KVTLogger.h"
#include "game/base/KVTDeck.h"
#include "game/base/hints/KVTHintCard.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/table/RummyPlayfield.h"

namespace Rummy::Table {

using KVT::Common::KVTCard;

namespace {
// The meld bar's height, shown in full, as a part of the card's height.
constexpr float kMeldBarHeightRatio = 0.07f;
}  // namespace

RummyCardAtlasLoaderLogic::RummyCardAtlasLoaderLogic(Engine::Vector2 portraitCardSize,
                                                     Engine::Vector2 landscapeCardSize,
                                                     const Engine::Material& cardMaterial,
                                                     float colliderScaleFactor, Settings settings,
                                                     RummyPlayfield* table)
    : KVTCardAtlasLoaderLogic(portraitCardSize, landscapeCardSize, cardMaterial,
                              colliderScaleFactor, std::move(settings)),
      table_(table) {
    // The card material draws each card's meld bar from the mesh's bar
    // channels: a strip along the bottom of the face.
    if (cardDefaultMaterial()) cardDefaultMaterial()->SetFloat("_EdgeBand", kMeldBarHeightRatio);
    // The table and its deck are looked up when the atlas changes, not here, so a deck that comes
    // after this constructor gets its bars too.
    onCardAtlasChanged += [this] { UpdateMeldBarUVs(); };
}

void RummyCardAtlasLoaderLogic::SetCardImage(KVTCard& card, KVT::Card::KVTCardSide side,
                                             const KVT::Common::KVTCardDefinition* definition,
                                             float widthHeightRatio, float height) {
    // Before the atlas is built there is nothing to show: its build gives
    // every card its images (a resume refreshes the faces that early).
    if (cardAtlas.Count() == 0) return;
    // A null definition, or one that is not a face, gives null here and so takes the framework's
    // path below.
    const auto* face = dynamic_cast<const KVT::Common::KVTCardFaceDefinition*>(definition);
    const bool joker = card.GetSuit() == KVTCard::Suit::Total;
    if (side != KVT::Card::KVTCardSide::Front || face == nullptr || !joker ||
        dynamic_cast<const KVT::Hints::KVTHintCard*>(&card) != nullptr) {
        KVTCardAtlasLoaderLogic::SetCardImage(card, side, definition, widthHeightRatio, height);
        return;
    }
    // A joker taken by a swap this turn shows the second joker face.
    bool stolen = false;
    // Without a table, a round or a model card the flag stays false and the joker gets its first
    // face.
    if (table_ != nullptr)
        if (const Model::RummyModelRound* round = table_->currentRound())
            if (const auto model = table_->GetModelCard(card))
                stolen = round->IsCardAStolenJoker(*model);
    // The joker faces are named by the suit Total, with rank 1 for the first and rank 2 for the
    // second.
    const std::string name = KVT::Common::KVTCardLoader::GetFaceSpriteName(
        KVTCard::Suit::Total, stolen ? KVTCard::Rank{2} : KVTCard::Rank{1}, *face);
    const auto* sprite = cardAtlas.Item(name);
    // A name the atlas lacks is logged and the quad is left as it was.
    if (sprite == nullptr) {
        KVT::Common::KVTLogger::LogError("SetCardImage FAILED: missing card path " + name +
                                         ", skipped");
        return;
    }
    SetQuadImage(card.cardComponents, side, cardDefaultMaterial(), sprite->spriteRect,
                 widthHeightRatio, height);
}

void RummyCardAtlasLoaderLogic::UpdateMeldBarUVs() {
    const KVT::Common::KVTDeck* deck = table_ ? table_->deck() : nullptr;
    if (deck == nullptr) return;
    for (KVTCard* card : deck->myCards())
        if (card) table_->cardExtensions.SetMeldBarUVs(*card, Engine::Rect(0, 0, 1, 1));
}

void RummyCardAtlasLoaderLogic::UpdateSharedCardShadowMesh(
    const KVT::Common::KVTCardShadowDefinition* shadow, float widthHeightRatio, float height) {
    // The framework's step comes first, because the channels below are sized by the vertex count
    // it leaves: 4 vertices get 4 default entries in each channel.
    KVTCardAtlasLoaderLogic::UpdateSharedCardShadowMesh(shadow, widthHeightRatio, height);
    const std::shared_ptr<Engine::Mesh>& mesh = sharedShadowMesh();
    if (!mesh) return;
    const auto n = static_cast<std::size_t>(mesh->VertexCount());
    mesh->SetUVs(1, std::vector<Engine::Vector3>(n));
    mesh->SetUVs(2, std::vector<Engine::Vector4>(n), 4);
}

std::unique_ptr<KVT::Common::KVTCardLoaderLogic> RummyCardLoader::CreateLogic(
    Engine::Vector2 portrait, Engine::Vector2 landscape) {
    // Works on a copy, so the stored settings stay as given and a later call starts from them
    // again. The fallback clock captures this loader, which therefore has to outlive the logic
    // that calls it.
    KVT::Common::KVTCardAtlasLoaderLogic::Settings settings = settings_;
    if (!settings.clock) settings.clock = [this] { return AppClock(); };
    return std::make_unique<RummyCardAtlasLoaderLogic>(portrait, landscape, *cardDefaultMaterial,
                                                       colliderScaleFactor, std::move(settings),
                                                       table_);
}

}  // namespace Rummy::Table
