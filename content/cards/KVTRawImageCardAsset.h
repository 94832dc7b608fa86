#pragma once
// Shows one card face or the current card back in a UI raw image by pointing
// the image at the card atlas with the card's rectangle, so menus draw cards
// in the player's chosen style without loading anything. The atlas is read
// each time the component is enabled: an element shows a newly chosen style
// once it is enabled again.
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "game/base/data/KVTCardTypes.h"

namespace Engine::UI {
class RawImage;
}

namespace KVT::Common {

class KVTRawImageCardAsset : public Engine::Component {
public:
    // Data fields: "side" (0 front, 1 back), "suit" and "rank" (numbers).
    static void DescribeFields(Engine::FieldTable<KVTRawImageCardAsset>& t);

    // Found on the component's own object when not set.
    Engine::UI::RawImage* targetRawImage = nullptr;
    Card::KVTCardSide side = Card::KVTCardSide::Front;
    Card::KVTCardSuit suit = Card::KVTCardSuit::Spades;
    Card::KVTCardRank rank = Card::KVTCardRank::Ace;

protected:
    void OnEnabled() override;
    // The atlas itself stays loaded: the table draws from it.
    void OnDisabled() override;
};

}  // namespace KVT::Common
