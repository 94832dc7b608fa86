#pragma once
// Every animated card movement of the table. A table move separates the
// state change from the animation: the caller snapshots the cards of the
// stacks involved, changes the stacks at once (every card at its new resting
// slot, side and scale) and then moves the stacks: each snapshotted card is
// put back where it was and flies, turns and scales to its new slot. The
// completion runs once, when the last card lands, or at once when no card has
// anywhere to go (a move that animates nothing must not stall the turn).
// Also the single-card move, the straight flight, and the opening and
// collapse of a complete four-of-a-kind on a meld.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::Common {
class KVTCard;
class KVTCardStack;
}  // namespace KVT::Common
namespace KVT::Timer {
class KVTTimerBase;
}

namespace Rummy::Table {

class RummyMeldCardStack;
class RummyPlayfield;

// Where every card of the snapshotted stacks stood before a table change.
struct PlayfieldCardData {
    using KVTCard = KVT::Common::KVTCard;
    std::unordered_map<const KVTCard*, Engine::Handle<KVT::Common::KVTCardStack>> startingStacks;
    std::unordered_map<const KVTCard*, Engine::Quaternion> startingRotation;
    std::unordered_map<const KVTCard*, Engine::Vector3> startingScale;
    std::unordered_map<const KVTCard*, Engine::Vector3> startingPositions;
};

// How the cards of a whole-table move fly beyond the plain form: the action
// cards (the played cards) fly one after another in front of everything,
// along curved paths, scaling through an offset; ignored cards are left to a
// flight of their own. The rotation curve is accepted and has no effect.
struct RummyCardMoveStyle {
    Engine::Vector3 rotCurve;
    Engine::Vector3 scaleCurve;
    Engine::Vector3 travelCurve;
    std::vector<const KVT::Common::KVTCard*> specifiedActionCards;
    float additionalDelayPerCard = 0.0f;
    std::vector<const KVT::Common::KVTCard*> ignoredCards;
    bool moveActionCardsAboveUI = false;
    KVT::UI::KVTAnimationCurvePtr bezierPositionCurve;
    KVT::UI::KVTAnimationCurvePtr bezierScaleCurve;
};

// One card's flight from its snapshot to its slot.
struct RummyCardFlight {
    Engine::Vector3 originPosition;
    Engine::Vector3 fromScale{1.0f, 1.0f, 1.0f};
    Engine::Quaternion fromRot;
    const KVT::Common::KVTCardStack* originStack = nullptr;
    float cardMoveDuration = 0.0f;
    float cardMoveDelay = 0.0f;
    Engine::Vector3 rotOffset;
    Engine::Vector3 scaleOffset;
    Engine::Vector3 travelOffset;
    // The card's place among the action cards; -1 for any other card.
    int positionInMove = -1;
    bool suppressCancelAnimations = false;
    KVT::UI::KVTAnimationCurvePtr bezierPositionCurve;
    KVT::UI::KVTAnimationCurvePtr bezierScaleCurve;
};

class RummyAnimationStacksMove {
public:
    using KVTCard = KVT::Common::KVTCard;
    using KVTCardStack = KVT::Common::KVTCardStack;
    using Stacks = std::span<KVTCardStack* const>;

    // The tags of the two four-of-a-kind timers; {0} is the meld stack's index.
    static constexpr std::string_view autoCollapseFormatter = "MeldAutoCollapse{0}";
    static constexpr std::string_view manualOpenFormatter = "MeldManualOpen{0}";
    // How long after its flights' time a move completes when a flight was
    // cancelled without reporting.
    static constexpr float MOVE_COMPLETION_GRACE_SECONDS = 0.25f;

    // For every card of every listed stack, in order: its stack, position,
    // local scale and rotation.
    static PlayfieldCardData GenerateCurrentPlayfieldCardDataForStacks(Stacks stacks);

    // Stops the table's four-of-a-kind timers through their completions,
    // flies every snapshotted card of the stacks to its slot and, when all
    // have landed, re-spreads the hands when asked and calls onCompletion
    // (an exception from it is logged). Returns the number of cards that fly.
    static int MoveAllStacks(RummyPlayfield& table, const PlayfieldCardData& snapshot,
                             Stacks stacks, float cardMoveDuration,
                             bool updateAppUserHandScrunching, std::function<void()> onCompletion,
                             const RummyCardMoveStyle& style = {});
    // One flight per card of the stacks that the snapshot knows and that is
    // not ignored; a card whose place, rotation and scale are all unchanged
    // only rests. The completion runs when the last counted flight ends.
    static int RepositionCardsInStacksWithAnimations(RummyPlayfield& table, Stacks stacks,
                                                     const PlayfieldCardData& startingCardData,
                                                     float cardMoveDuration,
                                                     std::function<void()> onCompletion,
                                                     const RummyCardMoveStyle& style = {});
    // The card flies from the flight's origin to its slot in its current
    // stack along a quadratic curve, turning and scaling on the way.
    static void AnimateCardMove(RummyPlayfield& table, KVTCard& card, const RummyCardFlight& flight,
                                std::function<void()> callback);

    // The single-card move: the card changes stacks at once and flies there
    // in a straight line; the hands that gave or got it re-spread.
    static void MoveCardBetweenStacks(RummyPlayfield& table, int cardToMoveOriginalIndex,
                                      KVTCardStack& fromStack, KVTCardStack& toStack,
                                      KVTCard& cardToMove, bool isUndo, float cardMoveDuration,
                                      std::function<void()> animCompletedCallback);
    static void AnimateCardMoveBetweenStacks(RummyPlayfield& table, KVTCard& card,
                                             int originCardIndex, const KVTCardStack& originStack,
                                             const KVTCardStack& targetStack, bool isUndo,
                                             float cardMoveDuration,
                                             std::function<void()> callback);
    // A straight flight between two given places and scales.
    static void SimpleAnimateCardMove(KVTCard& card, Engine::Vector3 originPosition,
                                      Engine::Vector3 fromScale, float cardMoveDuration,
                                      float cardMoveDelay, Engine::Vector3 toPosition,
                                      Engine::Vector3 toScale, std::function<void()> callback);

    // The four-of-a-kind: a complete set of four without jokers on a meld.
    // After a delay an open set slides together.
    static void PlayAutoCollapseFourOfAKindOnStack(RummyPlayfield& table,
                                                   RummyMeldCardStack* meldStack,
                                                   std::function<void()> onCompletion);
    // The person's touch: an open set closes at once; a set about to
    // collapse or still moving ignores it; a closed set opens and closes
    // again after a delay.
    static void PlayManualOpenAndCollapseFourOfAKindOnStack(RummyPlayfield& table,
                                                            RummyMeldCardStack* meldStack,
                                                            std::function<void()> onCompletion);
    static void CancelAndCloseFourOfAKindStack(RummyPlayfield& table, RummyMeldCardStack& meldStack,
                                               std::function<void()> onCompletion);
    // The first registered timer with the formatter's tag for the stack.
    static std::shared_ptr<KVT::Timer::KVTTimerBase> IsThereAnActiveTimerOfTypeForMeld(
        const RummyPlayfield& table, const RummyMeldCardStack& meldStack,
        std::string_view formatter);
    static std::string TimerTag(std::string_view formatter, int stackIndex);

private:
    // The rotation a card arrives at and the one it leaves with, turned by
    // the facing rules: a bot's card from the discard pile arrives face up,
    // any other card leaves for a bot's hand face down, and a card landing on
    // the stock lands face down.
    static void ApplyFacingRules(const RummyPlayfield& table, const KVTCardStack* originStack,
                                 const KVTCardStack* targetStack, Engine::Quaternion& start,
                                 Engine::Quaternion& target);
    static void MoveMeldAlone(RummyPlayfield& table, RummyMeldCardStack& meldStack,
                              std::function<void()> onCompletion);
    // A registered countdown after which the set, when still complete and
    // in the expected state, slides together; otherwise only onCompletion.
    static void StartCollapseTimer(RummyPlayfield& table, RummyMeldCardStack& meldStack,
                                   float seconds, std::string_view formatter,
                                   bool expectedAllowCollapsing,
                                   std::function<void()> onCompletion);
};

}  // namespace Rummy::Table
