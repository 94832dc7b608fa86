#pragma once
// What the hints show on the table, as the play screen draws it: the hint
// banner's text, glows around cards and piles, glowing copies of cards that
// travel to where they should be played, the Hint button's glow, and the
// hand cards raised by a hint. The hint manager decides what and when; a
// view answers every operation (none has a default that would hide a glow).
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "game/model/rummy/RummyCardList.h"

namespace Rummy::Talk {

class RummyHintView {
public:
    virtual ~RummyHintView() = default;
    virtual void ShowHintText(const std::string& text, float fadeInSeconds) = 0;
    virtual void HideHintText() = 0;
    // A step of a hint sequence: the text fades out over its last moments.
    virtual void FadeOutHintText(float delaySeconds, float fadeSeconds) = 0;
    virtual void ShowCardGlows(const Model::RummyCardList& cards, bool hideWhenDone,
                               bool isLayoff) = 0;
    // The same glows tinted and drawn beside the cards (lay-off hints next
    // to a meld).
    virtual void ShowCardGlowsBeside(const Model::RummyCardList& cards, bool hideWhenDone,
                                     bool isLayoff, Engine::Color color, float positionXOffset) = 0;
    virtual void ShowStackGlow(int stackIdx, bool hideWhenDone) = 0;
    virtual void ShowMoveHint(const Model::RummyCardList& cards, int destinationStackIdx,
                              const std::vector<int>& destinationIndexes) = 0;
    virtual void ClearGlows() = 0;
    virtual void FlashHintButton(bool on) = 0;
    virtual void LowerHintRaisedHandCards() = 0;
};

}  // namespace Rummy::Talk
