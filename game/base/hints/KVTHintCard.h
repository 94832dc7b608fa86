#pragma once
// A ghost copy of a card that shows a hinted move, with its glow child.
#include <string>

#include "engine/core/Handle.h"
#include "game/base/KVTCard.h"
#include "game/base/hints/KVTHintCardGlow.h"

namespace KVT::Hints {

class KVTHintCard : public Common::KVTCard {
public:
    static constexpr const char* HINT_CARD_NAME_FORMAT = "Hint_{0}";

    // "[KVTHintCard: rank=Ace, suit=Spades]"
    std::string ToString() const override;

    Engine::Handle<KVTHintCardGlow> hintGlow;
};

}  // namespace KVT::Hints
