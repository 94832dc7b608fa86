#pragma once
// Why a hand card is raised: for a hint, after a draw, or because the person
// selected it. A card stays raised while any reason holds.
namespace Rummy::Table {

class RummyCardRaisedReasoning {
public:
    static constexpr int OVERRIDE_REASON_KEY = -1;  // every reason at once
    static constexpr int RAISE_HINT_CARD_REASON_KEY = 0;
    static constexpr int RAISE_AFTER_DRAW_CARD_REASON_KEY = 1;
    static constexpr int RAISE_DISCARD_CARD_REASON_KEY = 2;

    // Another key is logged and changes nothing.
    void UpdateReasonKey(bool isRaising, int reasonKey);
    // Another key is logged and answers false.
    bool HasReasonType(int reasonKey) const;
    bool AnyReason() const { return raiseForHint || raiseForAfterDraw || raiseForDiscard; }

    bool raiseForHint = false;
    bool raiseForAfterDraw = false;
    bool raiseForDiscard = false;
};

}  // namespace Rummy::Table
