#pragma once
// The bounce animations' temporary suit piles.
#include <array>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace KVT::Common {

class KVTCard;
class KVTCardStack;
class KVTDeck;

// The four piles the bounce animations throw from, one per suit in the order
// Spades, Diamonds, Clubs, Hearts, each ace to king with the king in front:
// a column inside the right screen edge in landscape, a row below the
// playfield's top in portrait. Each pile is a scene object "FakeStack: "
// and the suit's name under the deck, with a card stack that lists its
// cards; the cards keep their own stacks. The piles stay until Destroy.
struct KVTWinningAnimationSuitPiles {
    static constexpr std::array<const char*, 4> SUIT_NAMES{"Spades", "Diamonds", "Clubs", "Hearts"};
    std::array<Engine::Vector3, 4> position;
    std::array<std::vector<KVTCard*>, 4> cards;  // bottom (ace) first
    std::array<Engine::Handle<KVTCardStack>, 4> stacks;
    // Builds from the deck's 52-card model deck and puts each card on its pile.
    static KVTWinningAnimationSuitPiles Build(KVTDeck& deck, Engine::Rect screenRect,
                                              Engine::Rect playfieldRect, Engine::Rect cardRect);
    // Destroys the piles' scene objects (the cards stay where they are).
    void Destroy();
};

}  // namespace KVT::Common
