#pragma once
// One layout's set of seat bubbles, by bubble index; the game's element
// creates them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/talk/views/TBXPlayerBubbleDynamic.h"

namespace TBX::Emotes {

class TBXPlayerBubblesElement : public Engine::Component {
public:
    // None for a negative index or one beyond the set.
    TBXPlayerBubbleDynamic* bubble(int bubbleIndex) const {
        if (bubbleIndex < 0 || bubbleIndex >= static_cast<int>(playerBubbles_.size()))
            return nullptr;
        return playerBubbles_[static_cast<std::size_t>(bubbleIndex)].Get();
    }
    const std::vector<Engine::Handle<TBXPlayerBubbleDynamic>>& playerBubbles() const {
        return playerBubbles_;
    }

protected:
    std::vector<Engine::Handle<TBXPlayerBubbleDynamic>> playerBubbles_;
};

}  // namespace TBX::Emotes
