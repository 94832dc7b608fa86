/*
 * Plays the opening deal as a set of delayed tweens on cards that are already in their hands.
 * Animate lays the table out, works out how long the first card must wait, and passes the hands to
 * AnimateHandStacksByCard, which gives each card its own start delay.
 * AnimateCardIntoCurrentPosition then puts the card back on the stock and tweens position,
 * rotation and scale to the state it was found in. The layout therefore has to come first, since
 * the resting state is read from the cards themselves.
 */
#include "game/table/RummyAnimationStacksDeal.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "competition/leagues/TBXLeaguesParticipantData.h"
#include "competition/leagues/TBXSpecialOpponentLeaguesParticipantDefinition.h"
#include "competition/services/TBXILeaguesManager.h"
#include "competition/services/TBXISpecialOpponentManager.h"
#include "game/controller/RummyGameLogic.h"
#include "game/table/RummyDrawStack.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/RummyPlayfield.h"
#include "game/table/RummyPlayfieldPositionerBase.h"
#include "player/emotes/TBXEmoteManager.h"
#include "player/emotes/TBXEmoteRequest.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace Rummy::Table {

using Engine::Quaternion;
using Engine::Vector3;
using Easing = KVT::UI::KVTTweenerBase::TweenEasing;

void RummyAnimationStacksDeal::Animate(int dealerIndex, std::function<void()> onComplete) {
    // The flights read each card's present rotation and scale as its landing state, so the cards
    // must be laid out before any of them starts.
    table_.PositionAllCards();
    const Vector3 from = GetDealFromPosition(dealerIndex);
    const float emote = PlaySpecialOpponentEmoteForNonRematchGame();
    if (const Controller::RummyGameLogic* logic = table_.gameLogic())
        logic->PlaySoundHook("dealSound");
    const RummyDrawStack* stock = table_.drawStack();
    // A stock of 40 cards adds 40 * 0.005 = 0.2 seconds before the first card leaves; the emote's
    // seconds come on top.
    const float stockShare =
        stock ? static_cast<float>(stock->Count()) * TIME_BETWEEN_DRAW_CARDS : 0.0f;
    std::vector<KVTCardStack*> hands;
    for (int seat = 0; seat < RummyPlayfield::HAND_STACK_COUNT; ++seat)
        hands.push_back(table_.handStack(seat));
    // The original is moved into the call below, so a copy is kept for the case where no card is
    // dealt. It runs only when the call returns false, and in that case the call has not run the
    // callback itself, so the round starts once.
    auto done = onComplete;
    // With no card to deal the round must still start.
    if (!AnimateHandStacksByCard(hands, from, stockShare + emote, TIME_BETWEEN_HAND_CARDS,
                                 DEFAULT_CARD_TRAVEL_TIME, std::move(onComplete)) &&
        done)
        done();
}

// Each condition that fails returns 0, so the deal goes ahead without a wait. The tests run from
// the general game state to the opponent's own data, and the emote is requested only once all of
// them have passed.
float RummyAnimationStacksDeal::PlaySpecialOpponentEmoteForNonRematchGame() const {
    using TBX::Leagues::TBXILeaguesManager;
    const Controller::RummyGameLogic* logic = table_.gameLogic();
    TBXILeaguesManager* leagues =
        TBXILeaguesManager::IsLeaguesEnabled() ? TBXILeaguesManager::instance() : nullptr;
    if (logic == nullptr || leagues == nullptr || !logic->IsLeaguesDeal() ||
        !leagues->isSpecialOpponentCapabilityEnabled() || !logic->WillShowVSIntroAnimation())
        return 0.0f;
    TBX::Leagues::TBXISpecialOpponentManager* special = leagues->specialOpponentManager();
    const auto& players = leagues->GetActiveLeaguesPlayersInCurrentGame();
    int seat = -1;
    // The search stops at the first player with a special opponent definition. That player's index
    // in the list then serves as the seat the emote plays from.
    for (std::size_t i = 0; i < players.size() && seat < 0; ++i)
        if (players[i] && players[i]->participantDefinition &&
            TBX::Leagues::IsSpecialOpponentDefinition(players[i]->participantDefinition.get()))
            seat = static_cast<int>(i);
    if (seat < 0 || special == nullptr) return 0.0f;
    const std::int32_t uniqueId =
        players[static_cast<std::size_t>(seat)]->participantDefinition->uniqueId;
    if (uniqueId == -1 || !special->IsCurrentMatchASpecialOpponentMatchWithoutRematch())
        return 0.0f;
    std::int32_t emoteId = 0;
    bool playSound = true;
    special->MakeEmoteRequestSpecialOpponentEmoteForSpecialOpponentId(emoteId, playSound, uniqueId);
    auto* emotes = TBX::Emotes::TBXEmoteManager::instance();
    // The id starts at 0, so a request that sets none ends here and adds no wait.
    if (emoteId == 0 || emotes == nullptr) return 0.0f;
    auto request = TBX::Emotes::TBXEmoteRequest::GetDefaultRequest(emoteId);
    request->WithAudioIf(playSound);
    emotes->TryPlayEmote(seat, request);
    return request->duration;
}

Vector3 RummyAnimationStacksDeal::GetDealFromPosition(int /*dealerIndex*/) const {
    const RummyDrawStack* stock = table_.drawStack();
    // Without a stock the cards start from the zero vector.
    return stock ? stock->GetPositionForCardIndex(0) : Vector3();
}

// Works one card behind: a card is started only when the next one has been found, so the card left
// over at the end is known to be the last and takes the completion. With hands of 2 and 1 cards
// and a starting delay of 0.2, the order is seat 0 at 0.20, seat 1 at 0.22, then seat 0 again at
// 0.24 with the completion.
bool RummyAnimationStacksDeal::AnimateHandStacksByCard(std::span<KVTCardStack* const> stackViews,
                                                       Vector3 fromPos, float startingDelay,
                                                       float /*delayBetweenCards*/,
                                                       float animationDurationPerCard,
                                                       std::function<void()> onAnimationCompleted) {
    int most = 0;
    for (const KVTCardStack* stack : stackViews)
        if (stack) most = std::max(most, stack->Count());
    KVTCard* last = nullptr;
    float lastDelay = 0.0f;
    float delay = startingDelay;
    for (int i = 0; i < most; ++i) {
        for (KVTCardStack* stack : stackViews) {
            // A hand that has run out is passed over without using up a delay, so uneven hands
            // leave no gap in the rhythm.
            if (stack == nullptr || i >= stack->Count()) continue;
            // Each card waits on the stock for its turn.
            if (last)
                AnimateCardIntoCurrentPosition(*last, fromPos, animationDurationPerCard, lastDelay,
                                               {});
            last = stack->Item(i);
            lastDelay = delay;
            delay += TIME_BETWEEN_HAND_CARDS;
        }
    }
    // The completion is not run here; the false result leaves that to the caller.
    if (last == nullptr) return false;
    AnimateCardIntoCurrentPosition(*last, fromPos, animationDurationPerCard, lastDelay,
                                   std::move(onAnimationCompleted));
    return true;
}

void RummyAnimationStacksDeal::AnimateCardIntoCurrentPosition(KVTCard& card, Vector3 from,
                                                              float duration, float startDelay,
                                                              std::function<void()> onComplete) {
    // A card outside any stack has no slot to fly to. Its completion still runs, so a deal waiting
    // on this card does not stall.
    const KVTCardStack* stack = card.myStack.Get();
    if (stack == nullptr) {
        if (onComplete) onComplete();
        return;
    }
    // Slot, rotation and scale are read before the lines below overwrite the transform with the
    // starting state.
    const Vector3 target = stack->GetPositionForCard(card);
    const Quaternion rest = card.GetTransform().LocalRotation();
    const Vector3 restScale = card.GetTransform().LocalScale();
    card.GetTransform().SetLocalPosition(from);
    KVT::UI::KVTPositionTweener::GetPooledTween(from, target, &card.GetObject(), false, duration,
                                                startDelay, Easing::QuadOut, std::move(onComplete))
        ->Start();
    // Face down on the stock, turning to the seat's orientation in flight.
    const Quaternion faceDown = Quaternion::Euler(0.0f, 180.0f, 0.0f);
    // The dot product of two unit quaternions is near 1 or -1 when they are the same turn. A seat
    // whose cards rest face down therefore skips the turn, while a card resting unrotated gives 0
    // and gets it.
    if (std::abs(Quaternion::Dot(rest, faceDown)) < 0.999999f) {
        card.SetRotation(faceDown);
        auto turn = KVT::UI::KVTRotationTweener::GetPooledTween(faceDown.ToEuler(), rest.ToEuler(),
                                                                &card.GetObject(), false, duration,
                                                                startDelay, Easing::Linear);
        turn->SetQuaternionInterpolationEnabled(true);
        // The exact quaternions are set beside the Euler angles, so the turn interpolates between
        // the two rotations themselves.
        turn->fromQuaternion = faceDown;
        turn->toQuaternion = rest;
        turn->Start();
    }
    const RummyPlayfieldPositionerBase* p = table_.RummyPositioner();
    const RummyDrawStack* stock = table_.drawStack();
    if (p && stock) {
        const float fromScale = p->GetCardScale(stock->stackIndex);
        const float toScale = restScale.x;
        // Differences of up to 0.01 are left alone: 0.800 against 0.805 starts no tween and the
        // card keeps its resting scale.
        if (std::abs(fromScale - toScale) > 0.01f) {
            card.GetTransform().SetLocalScale({fromScale, fromScale, restScale.z});
            KVT::UI::KVTScaleTweener::GetPooledTween({fromScale, fromScale, restScale.z}, restScale,
                                                     &card.GetObject(), false, duration, startDelay,
                                                     Easing::QuadOut)
                ->Start();
        }
    }
}

// Card i starts at startingDelay + i * delayBetweenCards, so 0.5 and 0.1 start the third card at
// 0.7. No completion is reported.
void RummyAnimationStacksDeal::AnimateStackInOrder(KVTCardStack& stackView, Vector3 fromPos,
                                                   float startingDelay, float delayBetweenCards,
                                                   float animationDurationPerCard) {
    float delay = startingDelay;
    for (int i = 0; i < stackView.Count(); ++i) {
        AnimateCardIntoCurrentPosition(*stackView.Item(i), fromPos, animationDurationPerCard, delay,
                                       {});
        delay += delayBetweenCards;
    }
}

}  // namespace Rummy::Table
