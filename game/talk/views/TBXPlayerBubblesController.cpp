#include "game/talk/views/TBXPlayerBubblesController.h"

#include "game/talk/views/TBXPlayerBubbleDynamic.h"
#include "player/emotes/TBXPlayerBubble.h"

namespace TBX::Emotes {

bool TBXPlayerBubblesController::IsEmoteBubbleShowing(int bubbleIndex) const {
    const auto* bubble = GetActiveLayoutBubbleOfSpecificPlayer(bubbleIndex);
    return bubble && bubble->model().IsVisible();
}

float TBXPlayerBubblesController::GetInAndOutAnimationTime(int bubbleIndex) const {
    const auto* bubble = GetActiveLayoutBubbleOfSpecificPlayer(bubbleIndex);
    return bubble ? bubble->model().GetInAndOutAnimationTime() : 0.0f;
}

}  // namespace TBX::Emotes
