#pragma once
// The table's deck: the card objects of the framework deck, each with an
// optional tag view as a child, made from the tag template on first use.
// A tag marks a hand card that a tap would lay off or swap for a joker at
// once (when the person has not asked to confirm such moves).
#include <functional>
#include <memory>
#include <span>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/base/KVTDeck.h"

namespace Engine {
class Material;
class SpriteRenderer;
}  // namespace Engine

namespace Rummy::Table {

// The tag over a card: a background and one of two marks.
class RummyCardTagView : public Engine::Component {
public:
    // The background takes the lay-off material and the lay-off mark shows.
    void ShowLayoff();
    // The background takes the swap material and the swap mark shows.
    void ShowSwap();

    Engine::Handle<Engine::SpriteRenderer> backgroundView;
    std::shared_ptr<Engine::Material> layoffMaterial;
    std::shared_ptr<Engine::Material> swapMaterial;
    Engine::Handle<Engine::SpriteRenderer> swapView;
    Engine::Handle<Engine::SpriteRenderer> layoffView;
};

class RummyDeck : public KVT::Common::KVTDeck {
public:
    using KVTCard = KVT::Common::KVTCard;
    using KVTDeck::RebuildDeck;

    // The card's tag view: made from the template under the card the first
    // time, then the same one; none without a template.
    RummyCardTagView* GetTagViewForCard(KVTCard& card);
    // Destroys every tag view.
    void ClearAllTagViews();
    // The tags go first, then the deck is rebuilt as the framework's.
    void RebuildDeck(std::span<const Suit> suits, std::span<const Rank> ranks) override;
    std::size_t TagViewCount() const { return tagViewsByCard.size(); }

    // Makes a tag view under the given card object.
    std::function<RummyCardTagView*(KVT::Common::KVTCard& card)> prefabCardDetail;

private:
    std::unordered_map<const KVTCard*, Engine::Handle<RummyCardTagView>> tagViewsByCard;
};

// The tag template drawn in code: a round badge over the card's top corner
// with a plus for a lay-off or two crossing arrows for a joker swap.
struct RummyCardTagArt {
    static std::function<RummyCardTagView*(KVT::Common::KVTCard& card)> MakeTemplate();
};

}  // namespace Rummy::Table
