#pragma once
// The seats' speech bubbles as the emote UI manager sees them: one bubble
// view per bubble index, drawn from the emote manager's bubble models. The
// game's controller builds the set and places it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace TBX::Emotes {

class TBXPlayerBubbleDynamic;

class TBXPlayerBubblesController : public Engine::Component {
public:
    // None for a negative index or one beyond the set.
    virtual TBXPlayerBubbleDynamic* GetActiveLayoutBubbleOfSpecificPlayer(
        int bubbleIndex) const = 0;
    virtual void HideBubble(int bubbleIndex) = 0;
    virtual void HideAllBubbles() = 0;
    // The bodies hide while the emote menu is open; the models run on.
    virtual void OnEmoteMenuShown() = 0;
    virtual void OnEmoteMenuHid() = 0;
    // Every bubble that does not keep its content on resizes is hidden.
    virtual void HandleScreenSizeChanged(bool portrait) = 0;
    // The bubble shows something (false for an index without a bubble).
    bool IsEmoteBubbleShowing(int bubbleIndex) const;
    float GetInAndOutAnimationTime(int bubbleIndex) const;
    // That bubble in every layout (this table has one layout).
    std::vector<TBXPlayerBubbleDynamic*> GetBubblesAssociatedWithPlayerIndex(int bubbleIndex) const;
    // A plain text in that bubble (see TBXPlayerBubble::ShowText).
    void ShowBidText(int bubbleIndex, const std::string& text, bool isBanter,
                     std::int32_t maxCharsPerLineOverride, float overrideWidthPercentage,
                     bool isAnimated);
};

}  // namespace TBX::Emotes
