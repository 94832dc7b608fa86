#include "app/play/RummyAutoPerson.h"

#include <algorithm>
#include <typeinfo>

#include "app/play/RummyPlayResults.h"
#include "app/play/RummyPlayTable.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/base/KVTCard.h"
#include "game/base/services/KVTIAdManager.h"
#include "game/bots/rules/RummyBotBase.h"
#include "game/controller/RummyGameLogic.h"
#include "game/model/rummy/RummyModelInput.h"
#include "game/model/rummy/RummyModelPhaseDeckSearch.h"
#include "game/model/rummy/RummyModelPhaseDraw.h"
#include "game/model/rummy/RummyModelPhasePlay.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/model/rummy/RummyModelStackHand.h"
#include "game/table/RummyDiscardStack.h"
#include "game/table/RummyDrawStack.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/RummyMeldCardStack.h"
#include "game/table/RummyPlayfield.h"

namespace Rummy::App {

namespace {

// Frames the table gets to take a performed move before it is sent directly.
constexpr int kTakeFrames = 60;
// Frames of calm before the next move is planned (cards settle, bots start).
constexpr int kSettleFrames = 6;
// Frames a person spends reading a list they opened.
constexpr int kLookFrames = 60;

// The table asks before this discard: the card of a hand meld, or one that
// could be laid off or swapped for a joker on the table.
bool AsksBeforeDiscard(const Model::RummyModelRound& round, const Model::RummyModelStackHand& hand,
                       const Model::RummyCard& card) {
    if (hand.IsCardInAMeld(card) || !round.meldTable.GetAllPossibleJokerSwapLocations(card).empty())
        return true;
    for (const auto& [stack, position] : round.meldTable.GetAllPossibleStackIdxLocation({card}))
        if (round.meldTable.CanLayoffCardOnMeld(stack, card, position)) return true;
    return false;
}

}  // namespace

RummyAutoPerson::RummyAutoPerson(Engine::World& world, RummyPlayTable& table,
                                 RummyPlayResults& results)
    : world_(world), table_(table), results_(results) {}

bool RummyAutoPerson::ScreenOf(const Engine::Vector3& world, float& x, float& y) const {
    const Engine::Vector3 s = table_.camera().WorldToScreenPoint(world);
    x = s.x;
    y = s.y;
    return x >= 0 && y >= 0 && x < static_cast<float>(world_.GetScreen().Width()) &&
           y < static_cast<float>(world_.GetScreen().Height());
}

bool RummyAutoPerson::Busy() const {
    for (KVT::Common::KVTCard* card : table_.table().deck()->myCards())
        if (card && card->IsMoving()) return true;
    return false;
}

bool RummyAutoPerson::PersonToMove() const {
    auto& logic = table_.logic();
    const auto* round = logic.activeGameModel().currentRound();
    return round && !round->IsRoundOver() &&
           round->GetWaitingForInputPlayerIndex() == logic.GetAppUserIndex() &&
           !round->IsWaitingForInputOfType(typeid(Model::RummyModelPhaseDeckSearch)) &&
           logic.CanCardsBeTouchedRightNow();
}

std::shared_ptr<Model::RummyModelInput> RummyAutoPerson::LosingMove() const {
    auto& logic = table_.logic();
    const auto* round = logic.activeGameModel().currentRound();
    const int person = logic.GetAppUserIndex();
    if (round == nullptr || person < 0 || static_cast<std::size_t>(person) >= round->hands.size())
        return nullptr;
    const auto& hand = round->hands[static_cast<std::size_t>(person)];
    if (round->IsWaitingForInputOfType(typeid(Model::RummyModelPhaseDraw))) {
        const auto top = round->drawStack.GetTopCard();
        if (!top) return nullptr;
        auto draw = std::make_shared<Model::RummyModelInput>(Model::RummyCardList{*top},
                                                             round->drawStack.id, hand.id);
        return round->CheckInputValidity(draw.get()) ? draw : nullptr;
    }
    if (!round->IsWaitingForInputOfType(typeid(Model::RummyModelPhasePlay))) return nullptr;
    // The highest card the round lets go (the first of equal ones); a joker,
    // or a card the table asks about before it goes (see AsksBeforeDiscard),
    // only when nothing else is left.
    Model::RummyCardList cards = hand.allCards;
    const auto rank = [&](const Model::RummyCard& card) {
        return (AsksBeforeDiscard(*round, hand, card) ? 2 : 0) + (card.IsJoker() ? 1 : 0);
    };
    std::stable_sort(cards.begin(), cards.end(), [&rank](const auto& a, const auto& b) {
        return rank(a) != rank(b) ? rank(a) < rank(b) : a.ScoreValue() > b.ScoreValue();
    });
    for (const auto& card : cards) {
        auto discard = std::make_shared<Model::RummyModelInput>(Model::RummyCardList{card}, hand.id,
                                                                round->discardStack.id);
        if (round->CheckInputValidity(discard.get())) return discard;
    }
    return nullptr;
}

std::string RummyAutoPerson::StateKey() const {
    const auto* round = table_.logic().activeGameModel().currentRound();
    if (round == nullptr) return {};
    std::string key = std::to_string(round->drawStack.allCards.size()) + "/" +
                      std::to_string(round->discardStack.allCards.size());
    for (const auto& hand : round->hands) key += "/" + std::to_string(hand.allCards.size());
    for (const auto& meld : round->meldTable.melds)
        key += "/" + std::to_string(meld.allCards.size());
    return key;
}

void RummyAutoPerson::PlanTap(float x, float y) {
    steps_ = {{x, y, false}, {x, y, true}, {x, y, true}, {x, y, false}};
    next_ = 0;
}

void RummyAutoPerson::PlanDrag(float fromX, float fromY, float toX, float toY) {
    steps_ = {{fromX, fromY, false}, {fromX, fromY, true}};
    constexpr int kSteps = 12;
    for (int i = 1; i <= kSteps; ++i) {
        const float f = static_cast<float>(i) / kSteps;
        steps_.push_back({fromX + (toX - fromX) * f, fromY + (toY - fromY) * f, true});
    }
    steps_.push_back({toX, toY, true});
    steps_.push_back({toX, toY, false});
    next_ = 0;
}

void RummyAutoPerson::Plan(const Model::RummyModelInput& input) {
    using Table::RummyPlayfield;
    RummyPlayfield& table = table_.table();
    steps_.clear();
    const int person = table_.logic().GetAppUserIndex();
    if (input.CardCount() == 0) return;
    KVT::Common::KVTCard* card = table.GetCardObject(input.Cards().front());
    if (card == nullptr) return;
    float fx = 0, fy = 0, tx = 0, ty = 0;
    // A hand card is pressed where it shows: in a fan its right part lies
    // under the next card.
    Engine::Vector3 press = card->GetTransform().Position();
    if (const auto* hand = dynamic_cast<const Table::RummyHandCardStack*>(card->myStack.Get())) {
        const int i = hand->GetCardIndex(*card);
        if (KVT::Common::KVTCard* next = i >= 0 ? hand->Item(i + 1) : nullptr) {
            const Engine::Rect mine = card->GetHitRect(), over = next->GetHitRect();
            if (over.XMin() > mine.XMin()) press.x = (mine.XMin() + over.XMin()) * 0.5f;
        }
    }
    if (!ScreenOf(press, fx, fy)) return;
    const int to = input.toStackIdx;
    ++variety_;
    if (to == person && (input.fromStackIdx == RummyPlayfield::DRAW_STACK_INDEX ||
                         input.fromStackIdx == RummyPlayfield::DISCARD_STACK_INDEX)) {
        // Draws alternate between a tap and a drag into the hand.
        if (variety_ % 2 == 0 ||
            !ScreenOf(table.handStack(person)->GetTransform().Position(), tx, ty))
            PlanTap(fx, fy);
        else
            PlanDrag(fx, fy, tx, ty);
        return;
    }
    if (input.fromStackIdx != person) return;
    if (to == RummyPlayfield::DISCARD_STACK_INDEX) {
        // A card of a meld in a manually arranged hand asks before it goes
        // (the break-meld warning), which the driver does not answer: such a
        // discard is handed over directly, as is a losing person's discard
        // that the table would ask about.
        const auto* hand = table.handStack(person);
        const auto* model = hand ? hand->handModel() : nullptr;
        if (hand && hand->IsInManualSortMode() && model &&
            model->IsCardInAMeld(input.Cards().front()))
            return;
        const auto* round = table_.logic().activeGameModel().currentRound();
        if (playToLose_ && model && round &&
            AsksBeforeDiscard(*round, *model, input.Cards().front()))
            return;
        if (ScreenOf(table.discardStack()->GetTransform().Position(), tx, ty))
            PlanDrag(fx, fy, tx, ty);
        return;
    }
    for (int m = 0; m < RummyPlayfield::MELD_STACK_COUNT; ++m) {
        const auto* meld = table.meldStack(m);
        if (meld == nullptr || meld->stackIndex != to) continue;
        if (meld->IsEmpty()) {
            // A new meld: one of its cards onto the empty place.
            if (input.CardCount() >= 2 && ScreenOf(meld->GetTransform().Position(), tx, ty))
                PlanDrag(fx, fy, tx, ty);
            return;
        }
        // A lay-off at either end: dropped beside the end it goes to.
        const int count = meld->Count();
        if (input.CardCount() != 1 || (input.cardPosition != 0 && input.cardPosition != count + 1))
            return;
        const KVT::Common::KVTCard* end =
            input.cardPosition == 0 ? meld->GetBottomCard() : meld->GetTopCard();
        if (end == nullptr || !ScreenOf(end->GetTransform().Position(), tx, ty)) return;
        const float nudge = table.CardSize().x * 0.3f;
        PlanDrag(fx, fy, tx + (input.cardPosition == 0 ? -nudge : nudge), ty);
        return;
    }
}

void RummyAutoPerson::Update() {
    Engine::Input& in = world_.GetInput();
    if (next_ < steps_.size()) {
        const PointerStep& s = steps_[next_++];
        in.MouseMoved(s.x, s.y);
        if (s.down != in.GetMouseButton(Engine::MouseButton::Left))
            in.MouseButtonChanged(Engine::MouseButton::Left, s.down, s.x, s.y);
        return;
    }
    // Each video the rematch asked for is counted as it starts.
    if (const auto* ads = KVT::Common::KVTIAdManager::instance()) {
        const bool showing = ads->isShowingAd();
        if (showing && !adShowing_ && rematchVideos_ > 0) --rematchVideos_;
        adShowing_ = showing;
    }
    auto& logic = table_.logic();
    if (pending_) {
        // Taken once the table shows a change; else sent as it is.
        if (StateKey() != keyBefore_) {
            ++pointerMoves_;
            pending_.reset();
        } else if (++waitFrames_ > kTakeFrames) {
            if (PersonToMove() && logic.HandleReceivedInput(pending_, logic.GetAppUserIndex()))
                ++directMoves_;
            pending_.reset();
        }
        idleFrames_ = 0;
        return;
    }
    if (Busy() || ++idleFrames_ < kSettleFrames) return;
    float x = 0, y = 0;
    // A video to skip, then the rematch the results offer.
    if (skipsLeft_ > 0 && adSkipButton_ && adSkipButton_(x, y)) {
        --skipsLeft_;
        ++clicks_;
        PlanTap(x, y);
        idleFrames_ = 0;
        return;
    }
    // The warning before a discard ("Discard it anyway?") is answered as the
    // person who chose the discard would: its first button would keep the
    // card, and the same discard would be proposed again for ever.
    if (results_.DiscardAnywayButtonCentre(x, y)) {
        ++discardWarningsAnswered_;
        PlanTap(x, y);
        idleFrames_ = 0;
        return;
    }
    // The opt-out popup the driver asked for is confirmed.
    if (optOutOfSpecialOpponent_ && results_.SpecialOpponentOptOutConfirmCentre(x, y)) {
        ++clicks_;
        PlanTap(x, y);
        idleFrames_ = 0;
        return;
    }
    // Any other message box on top (a start-up notice) is closed with its
    // first button before anything else, a leagues popup with the button
    // that goes on, and a one-time explanation with its OK.
    if (results_.MessageBoxButtonCentre(x, y, confirmBoxes_) ||
        results_.LeaguesPopupButtonCentre(x, y) || results_.FirstTimePopupCloseCentre(x, y)) {
        ++boxesClosed_;
        PlanTap(x, y);
        idleFrames_ = 0;
        return;
    }
    // Not while the rematch's video plays or its reward is on its way.
    const auto* ads = KVT::Common::KVTIAdManager::instance();
    if (rematchVideos_ > 0 && !(ads && ads->IsAdDisplayOrRewardProcessing()) &&
        results_.RematchButtonCentre(x, y)) {
        ++clicks_;
        PlanTap(x, y);
        idleFrames_ = 0;
        return;
    }
    if (lookAtTitles_ && !titlesLooked_ && results_.TitlesButtonCentre(x, y)) {
        titlesLooked_ = true;
        ++clicks_;
        PlanTap(x, y);
        idleFrames_ = -kLookFrames;
        return;
    }
    // The level-up view waits for its continue button. Results a start shows
    // again are the person's to leave: the driver plays the games.
    if (results_.LevelUpButtonCentre(x, y) ||
        (!results_.GameResultsOutsideTheirFlow() && results_.ButtonCentre(x, y))) {
        ++clicks_;
        PlanTap(x, y);
        idleFrames_ = 0;
        return;
    }
    if (optOutOfSpecialOpponent_ && !optedOut_ && results_.LeaguesHubOptOutButtonCentre(x, y)) {
        optedOut_ = true;
        ++clicks_;
        PlanTap(x, y);
        idleFrames_ = 0;
        return;
    }
    // The promotion to the next tier stands between the results and the hub
    // whose next game the driver plays.
    if (playLeaguesFromHub_ && (results_.LeaguesPromotionButtonCentre(x, y) ||
                                results_.LeaguesHubPlayButtonCentre(x, y))) {
        ++clicks_;
        PlanTap(x, y);
        idleFrames_ = 0;
        return;
    }
    if (!PersonToMove()) return;
    auto* human = logic.GetHumanPlayer();
    if (human == nullptr || !human->bot) return;
    // A losing person's move; the hint bot's where it has none (a deck flip
    // or search).
    std::shared_ptr<Model::RummyModelInput> input = playToLose_ ? LosingMove() : nullptr;
    if (!input) input = human->bot->DecideMove(logic.activeGameModel(), true);
    if (!input) return;
    pending_ = input;
    keyBefore_ = StateKey();
    waitFrames_ = 0;
    Plan(*input);
    // Nothing the mouse can do: straight to the fallback.
    if (steps_.empty()) waitFrames_ = kTakeFrames;
    idleFrames_ = 0;
}

}  // namespace Rummy::App
