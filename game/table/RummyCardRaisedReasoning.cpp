/*
 * Keeps three independent flags, one per reason, which a key selects for setting or asking.
 */
#include "game/table/RummyCardRaisedReasoning.h"

#include "foundations/logging/KVTLogger.h"

namespace Rummy::Table {

// Lowering for one reason leaves the others: with the hint and discard flags set, a call with
// false and key 0 clears the hint only, and AnyReason still answers true. The override key with
// false clears all three.
void RummyCardRaisedReasoning::UpdateReasonKey(bool isRaising, int reasonKey) {
    switch (reasonKey) {
        case OVERRIDE_REASON_KEY:
            raiseForHint = raiseForAfterDraw = raiseForDiscard = isRaising;
            return;
        case RAISE_HINT_CARD_REASON_KEY:
            raiseForHint = isRaising;
            return;
        case RAISE_AFTER_DRAW_CARD_REASON_KEY:
            raiseForAfterDraw = isRaising;
            return;
        case RAISE_DISCARD_CARD_REASON_KEY:
            raiseForDiscard = isRaising;
            return;
        default:
            KVT::Common::KVTLogger::LogError(
                "Trying to raise or lower card with invalid reasonKey is invalid. Function: "
                "UpdateReasonKey()");
    }
}

bool RummyCardRaisedReasoning::HasReasonType(int reasonKey) const {
    switch (reasonKey) {
        case RAISE_HINT_CARD_REASON_KEY:
            return raiseForHint;
        case RAISE_AFTER_DRAW_CARD_REASON_KEY:
            return raiseForAfterDraw;
        case RAISE_DISCARD_CARD_REASON_KEY:
            return raiseForDiscard;
        // The override key ends here too: it can set every flag but names no single one to ask
        // for.
        default:
            KVT::Common::KVTLogger::LogError(
                "Trying to return bool with invalid reasonKey is invalid. Function: "
                "ReturnReasonKey()");
            return false;
    }
}

}  // namespace Rummy::Table
