/*
 * Looks up one seat's bubble and answers questions about it or hands it a text. The lookup goes
 * through GetActiveLayoutBubbleOfSpecificPlayer, which the concrete controller supplies. An index
 * without a bubble is no error: the queries give false, zero or an empty list, and ShowBidText
 * does nothing.
 */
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

std::vector<TBXPlayerBubbleDynamic*>
TBXPlayerBubblesController::GetBubblesAssociatedWithPlayerIndex(int bubbleIndex) const {
    std::vector<TBXPlayerBubbleDynamic*> found;
    // A null bubble is never added, so the list holds one entry or none and ShowBidText can use
    // its pointers without a check.
    if (auto* bubble = GetActiveLayoutBubbleOfSpecificPlayer(bubbleIndex)) found.push_back(bubble);
    return found;
}

void TBXPlayerBubblesController::ShowBidText(int bubbleIndex, const std::string& text,
                                             bool isBanter, std::int32_t maxCharsPerLineOverride,
                                             float overrideWidthPercentage, bool isAnimated) {
    for (TBXPlayerBubbleDynamic* bubble : GetBubblesAssociatedWithPlayerIndex(bubbleIndex))
        bubble->model().ShowText(text, isBanter, maxCharsPerLineOverride, overrideWidthPercentage,
                                 isAnimated);
}

}  // namespace TBX::Emotes
