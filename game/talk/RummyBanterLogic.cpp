/*
 * Turns game events into spoken lines of the bot seats. An event handler reads the round and its
 * history, gathers candidate lines as pairs of request and seat, and passes them to
 * PlayRandomEligibleBanter, which picks one and has PlayBanterEmote hand it to the emote manager.
 * Tutorial deals replace the random pick with scripted lines. When a line is queued during another
 * seat's turn, a shared flag is raised; the game flow asks ShouldDelayNextAction about it and then
 * calls DelayNextGameplay, which clears the flag and holds the next action. Seat 0 is the person
 * throughout the history tests.
 */
#include "game/talk/RummyBanterLogic.h"

#include <algorithm>

#include "foundations/extensions/StringExtensions.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "foundations/util/KVTRandom.h"
#include "foundations/util/KVTUtil.h"
#include "game/bots/rules/RummyBotBase.h"
#include "game/controller/RummyGameLogic.h"
#include "game/model/rummy/RummyMeldValidity.h"
#include "game/model/rummy/RummyModelActionMoveDraw.h"
#include "game/model/rummy/RummyModelActionMoveJokerSwap.h"
#include "game/model/rummy/RummyModelActionMoveTable.h"
#include "game/model/rummy/RummyModelConsts.h"
#include "game/model/rummy/RummyModelRoundResult.h"
#include "game/model/rummy/RummyUtilDeepCopy.h"
#include "game/talk/RummyEmoteBanter.h"
#include "game/talk/RummyEmoteManager.h"
#include "game/talk/RummyEmoteTextBanterConfiguration.h"

namespace Rummy::Talk {

using B = RummyEmoteBanter;
using Model::RummyModelActionKind;
using TBX::Emotes::TBXEmoteConfiguration;
using TBX::Emotes::TBXEmoteRequest;

namespace {
KVT::Common::KVTRandom& Random() {
    return KVT::Common::KVTUtil::GetSharedRandom();
}

// A draw without a source stack counts as not from the discard pile, so DrawToCloseBot treats it
// like a stock draw.
bool FromDiscard(const Model::RummyModelActionMoveDraw& draw) {
    return draw.fromStack && draw.fromStack->id == Model::RummyModelConsts::STACK_TYPE_DISCARD;
}
}  // namespace

// The same controller is kept twice: directly, for queries that IBanterGameState does not offer,
// and wrapped as that interface for the model and the Rummy count. The wrapper holds a reference,
// so the controller has to outlive this object.
RummyBanterLogic::RummyBanterLogic(Controller::RummyGameLogic& gameState, RummyEmoteManager& emotes)
    : game_(gameState), controllerState_(gameState), emotes_(emotes) {}

RummyBanterLogic::~RummyBanterLogic() {
    *alive_ = false;
    // The countdown's callback works on this object, so a pending delay ends with it. Its
    // onComplete is not called from here.
    if (delayTurnTimer) delayTurnTimer->Stop();
}

// The forwarding methods are defined here because IBanterGameState.h only forward-declares the
// controller, and calling it needs the full type.
Model::RummyModelGame& RummyBanterGameState::activeGameModel() const {
    return game_.activeGameModel();
}

Model::RummyModelPlayer* RummyBanterGameState::activePlayerForView() const {
    return game_.activePlayerForView();
}

std::int32_t RummyBanterGameState::GetRummyCountThisGame(int seat) const {
    return game_.GetRummyCountThisGame(seat);
}

const RummyEmoteTextBanterConfiguration* RummyBanterLogic::banterConfig() const {
    return emotes_.rummyBanterConfiguration();
}

// Gives 0 while the model has no rules. OfferAnyBot then offers nothing and PlayBanterEmote
// rejects each seat, so no line is played before the rules exist.
int RummyBanterLogic::NumberOfPlayers() const {
    const auto& rules = gameState().activeGameModel().rules();
    return rules ? rules->numberOfPlayers : 0;
}

// --- Options ----------------------------------------------------------------------------

void RummyBanterLogic::OfferSeat(std::vector<Option>& options, std::int32_t trigger, int seat,
                                 const std::string& value) const {
    // Callers may pass a seat without testing it first: one that is not a bot's just adds no
    // option. The same goes for a trigger that yields no request.
    if (!IsBot(seat)) return;
    Ptr request = TBXEmoteRequest::GetTextTriggerRequest(trigger);
    if (request == nullptr) return;
    // The value is filled in only when the line's text has a placeholder. With "Thanks for the
    // {0}" and the value "7" the request carries the finished sentence; a text without "{0}"
    // leaves the request as it came.
    if (!value.empty() && banterConfig()) {
        std::string text;
        if (banterConfig()->TryGetStringForLineId(request->lineId, text, false) &&
            text.find("{0}") != std::string::npos)
            request->formattedEmoteText = KVT::Extensions::SafeFormat(text, value);
    }
    options.emplace_back(request, seat);
}

void RummyBanterLogic::OfferAnyBot(std::vector<Option>& options, std::int32_t trigger,
                                   const std::string& value) const {
    // Below two players there is no seat 1 to speak. With four players the same request is added
    // for seats 1, 2 and 3.
    const int n = NumberOfPlayers();
    if (n < 2) return;
    // One request, offered once for every bot seat.
    std::vector<Option> one;
    // Seat 1 serves as the probe that builds the request. The options share that one object, so a
    // change made through one of them shows in the others too.
    OfferSeat(one, trigger, 1, value);
    if (one.empty()) return;
    for (int seat = 1; seat < n; ++seat) options.emplace_back(one.front().first, seat);
}

// --- Selection and playing ---------------------------------------------------------------

std::optional<RummyBanterLogic::Option> RummyBanterLogic::SelectRandomEligibleBanter(
    std::vector<Option> options) {
    // Rate-limited options go first, then disabled lines and lost chance rolls, and only then are
    // priorities compared. A high-priority line that was dropped therefore does not keep lower
    // ones from being said.
    emotes_.FilterOutRateLimitedBanterOptions(options, false);
    const auto* config = banterConfig();
    // Runs from the back so that erasing an entry does not shift those still to be visited.
    for (std::size_t i = options.size(); i-- > 0;) {
        const Ptr& request = options[i].first;
        bool drop = config && config->IsLineIdDisabled(request->lineId);
        // A chance of 30 drops the option on a roll of 31 or more. Values outside 1 to 99 skip the
        // roll and keep the option. Each entry rolls for itself, so a line offered for three bots
        // at a chance of 50 survives for at least one of them in 87.5 percent of cases.
        if (!drop && request->banterChance >= 1 && request->banterChance <= 99)
            drop = Random().Next(1, 101) > request->banterChance;
        if (drop) options.erase(options.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (options.empty()) return std::nullopt;
    // Only the highest remaining priority competes: of options with 3, 5 and 5, one of the two
    // fives is taken at random. The list is not empty here, so at least one option matches the
    // maximum and the index below has something to choose from.
    std::int32_t best = options.front().first->banterPriority;
    for (const Option& o : options) best = std::max(best, o.first->banterPriority);
    std::vector<Option> top;
    for (const Option& o : options) {
        if (o.first->banterPriority == best) top.push_back(o);
    }
    return top[static_cast<std::size_t>(Random().Next(static_cast<std::int32_t>(top.size())))];
}

// Takes the first option, in the order offered, whose trigger has a scripted line, and keeps that
// option's seat. Other triggers are passed over, so a tutorial deal stays silent for events
// without a script. Chance, priority and rate limits are not consulted on this path.
std::optional<RummyBanterLogic::Option> RummyBanterLogic::TryBuildFtueScriptedBanter(
    const std::vector<Option>& options) {
    const auto* config = banterConfig();
    if (config == nullptr) return std::nullopt;
    const Controller::RummyGameLogicState* s = game_.logicState();
    for (const Option& o : options) {
        const std::int32_t trigger = config->GetTriggerId(o.first->lineId);
        std::int32_t line = 0;
        if (trigger == B::EmoteTrigger_OpponentGreetings) {
            // The PlayerWin line is a backup: it is used only if the Rummy win line was not chosen
            // earlier. The flag that records this is cleared when PlayBanterAtGreetings runs in a
            // tutorial deal.
            line = FTUE_GREETING_LINE_ID;
        } else if (trigger == B::EmoteTrigger_PlayerWin && !ftueRummyWinBanterFired) {
            line = FTUE_BACKUP_WIN_LINE_ID;
        } else if (trigger == B::EmoteTrigger_PlayerRummyWin && s &&
                   s->currentRoundIndex == FTUE_RUMMY_WIN_ROUND) {
            // The flag is set before the request is built, so the backup win line stays out even
            // if no request comes back for this line.
            line = FTUE_RUMMY_WIN_LINE_ID;
            ftueRummyWinBanterFired = true;
        }
        // Zero means that the trigger has no scripted line. If a line was chosen but gave no
        // request, the loop goes on to the next option.
        if (line == 0) continue;
        Ptr scripted = TBXEmoteRequest::GetSpecificLineIDTextRequest(
            line, TBXEmoteConfiguration::EmoteText_BotText);
        if (scripted) return Option{scripted, o.second};
    }
    return std::nullopt;
}

// True means that a request was handed to the emote manager, not that it was shown:
// PlayBanterEmote does not look at what TryPlayEmote makes of it.
bool RummyBanterLogic::PlayRandomEligibleBanter(std::vector<Option> options) {
    if (options.empty()) return false;
    std::optional<Option> chosen = game_.IsTutorialDeal() ? TryBuildFtueScriptedBanter(options)
                                                          : SelectRandomEligibleBanter(options);
    if (!chosen) return false;
    return PlayBanterEmote(chosen->first, chosen->second);
}

// Used by the handlers for draws, melds, layoffs, joker swaps and undo, where onBotBanter has to
// hear of a line. Greetings, round start, thinking, Rummy, going out and point counting call
// PlayRandomEligibleBanter directly and do not notify it.
bool RummyBanterLogic::PlayAndTellHints(std::vector<Option> options) {
    const bool played = PlayRandomEligibleBanter(std::move(options));
    if (played && onBotBanter) onBotBanter();
    return played;
}

bool RummyBanterLogic::PlayBanterEmote(const Ptr& request, int seat) {
    // A seat outside the game is not played, and the caller then neither
    // counts the line nor drops its own emote for the event.
    if (request == nullptr || seat < 0 || seat >= NumberOfPlayers()) return false;
    // The request can outlive this object, so its callback holds only a weak pointer and does
    // nothing once the owner is gone. The turn is read when the emote is queued, not when it is
    // requested. A line queued in the app user's own turn raises no flag, since there is no bot
    // move to hold back.
    std::weak_ptr<bool> alive = alive_;
    request->WithEmoteWasQueuedCallback([this, alive] {
        if (alive.expired()) return;
        const Model::RummyModelRound* round = gameState().activeGameModel().currentRound();
        if (round && round->GetCurrentTurnPlayerIndex() != game_.GetAppUserIndex())
            needsToDelayBotTurnForTextBanterEmote = true;
    });
    emotes_.TryPlayEmote(seat, request);
    return true;
}

// --- Tests of the round's history ---------------------------------------------------------

int RummyBanterLogic::DrawsThisRound(int seat) const {
    // Without a current round the count is 0, which the quick-win tests in PlayBanterOnRummy and
    // PlayBanterOnGoOut would read as very few draws.
    const Model::RummyModelRound* round = gameState().activeGameModel().currentRound();
    return round ? round->CountOf(RummyModelActionKind::MoveDraw, seat) : 0;
}

// Tension means a seat that keeps taking discards without showing anything. With a threshold of 3,
// three cards taken from the pile pass, but a single new meld or layoff by that seat in this round
// ends it.
bool RummyBanterLogic::TensionTest(int seat, std::int32_t threshold) const {
    const Model::RummyModelRound* round = gameState().activeGameModel().currentRound();
    if (round == nullptr) return false;
    return game_.GetNumberCardsDrawnFromDiscardPileForRound(seat) >= threshold &&
           round->CountOf(RummyModelActionKind::MoveNewMeld, seat) == 0 &&
           round->CountOf(RummyModelActionKind::MoveLayoff, seat) == 0;
}

// Tells whether the person's draws before the current one were a streak from the discard pile. The
// previous seat must also have discarded at least twice. The current draw is not checked here;
// PlayBanterOnDraw calls this only after a draw from the discard pile.
bool RummyBanterLogic::RepeatTest(int previousSeat) const {
    const Model::RummyModelRound* round = gameState().activeGameModel().currentRound();
    const auto* config = banterConfig();
    if (round == nullptr || config == nullptr) return false;
    if (round->CountOf(RummyModelActionKind::MoveDiscard, previousSeat) < 2) return false;
    const int t = config->playerConsecutiveDiscardDrawThreshold;
    // The person's draws within the last t of his turns, oldest first.
    std::vector<bool> fromDiscard;
    int turns = 0;
    const auto& actions = round->GetAllActions();
    for (std::size_t i = actions.size(); i-- > 0 && turns < t;) {
        const RummyModelActionKind kind = round->GetActionKindAt(i);
        if (kind != RummyModelActionKind::MoveDraw) continue;
        // The cast depends on the kind test above it; an action of another kind would be read as
        // the wrong type.
        const auto& draw =
            static_cast<const Model::RummyModelActionMoveDraw&>(round->GetRummyActionAt(i));
        if (draw.player != 0) continue;
        // History is read newest first, so inserting at the front puts the oldest draw first and
        // leaves the latest at the back, where it is removed below.
        fromDiscard.insert(fromDiscard.begin(), FromDiscard(draw));
        ++turns;
    }
    if (fromDiscard.empty()) return false;
    fromDiscard.pop_back();  // the latest draw is the one being judged
    // With t = 3 up to three draws are collected and the latest removed, so two must remain and
    // both must be from the discard pile. A person with only two draws so far leaves one and
    // fails.
    return static_cast<int>(fromDiscard.size()) >= t - 1 &&
           std::all_of(fromDiscard.begin(), fromDiscard.end(), [](bool d) { return d; });
}

// Finds the lowest bot seat locked in an end game with the person, or -1. The person must hold two
// cards after drawing from the stock. The bot must hold one, and its last t draws must all be from
// the stock with a recorded hand of two. With t = 3, a bot with two draws so far does not qualify.
int RummyBanterLogic::DrawToCloseBot() const {
    const Model::RummyModelRound* round = gameState().activeGameModel().currentRound();
    const auto* config = banterConfig();
    if (round == nullptr || config == nullptr || round->hands.empty()) return -1;
    const int t = config->drawToCloseConsecutiveDeckDrawsThreshold;
    // Each seat's latest draws (newest first).
    auto lastDraws = [round](int seat, int count) {
        std::vector<const Model::RummyModelActionMoveDraw*> draws;
        for (std::size_t i = round->GetAllActions().size();
             i-- > 0 && static_cast<int>(draws.size()) < count;) {
            // The kind is tested before the cast to the draw type, as in RepeatTest. Draws of
            // other seats are skipped and do not use up the count.
            if (round->GetActionKindAt(i) != RummyModelActionKind::MoveDraw) continue;
            const auto& d =
                static_cast<const Model::RummyModelActionMoveDraw&>(round->GetRummyActionAt(i));
            if (d.player == seat) draws.push_back(&d);
        }
        return draws;
    };
    if (round->hands[0].allCards.Count() != 2) return -1;
    const auto human = lastDraws(0, 1);
    if (human.empty() || FromDiscard(*human.front()) || human.front()->numberOfCardsInHand != 2)
        return -1;
    for (int seat = 1; seat < NumberOfPlayers(); ++seat) {
        if (round->hands[static_cast<std::size_t>(seat)].allCards.Count() != 1) continue;
        const auto draws = lastDraws(seat, t);
        if (static_cast<int>(draws.size()) >= t &&
            std::all_of(draws.begin(), draws.end(), [](const auto* d) {
                return !FromDiscard(*d) && d->numberOfCardsInHand == 2;
            }))
            return seat;
    }
    return -1;
}

bool RummyBanterLogic::WillBotMeldCardThisTurn(int seat, const Model::RummyCard& card) {
    Controller::RummyPlayer* player = game_.GetPlayer(seat);
    if (player == nullptr || player->bot == nullptr) return false;
    return BotMeldsCardThisTurn(gameState().activeGameModel(), *player->bot, seat, card);
}

// Plays the seat's turn ahead on a deep copy of the model to see whether the bot puts this card
// into a meld. The bot passed in makes the decisions itself; only the model is copied. A card that
// fits no meld in the hand is refused first, which saves the copy and the simulation.
bool RummyBanterLogic::BotMeldsCardThisTurn(Model::RummyModelGame& model, Bots::RummyBotBase& bot,
                                            int seat, const Model::RummyCard& card) {
    const Model::RummyModelRound* round = model.currentRound();
    if (round == nullptr || seat < 0 || static_cast<std::size_t>(seat) >= round->hands.size() ||
        !round->hands[static_cast<std::size_t>(seat)].IsCardInAMeld(card))
        return false;
    std::unique_ptr<Model::RummyModelGame> copy = Model::RummyUtil::GetDeepCopyOfModel(&model);
    if (copy == nullptr || copy->currentRound() == nullptr) return false;
    Model::RummyModelRound& r = *copy->currentRound();
    // The bound ends the test if the bot keeps giving inputs without melding the card or ending
    // its turn; the answer is then false.
    for (int i = 0; i < MELD_TEST_MAX_INPUTS; ++i) {
        // Automatic steps are run until the round wants an input. If no further step can be
        // determined, the loop stops and the check below returns false because the round is still
        // not waiting.
        while (!r.IsWaitingForInput() && !r.IsRoundOver()) {
            if (!r.DetermineNextAction()) break;
        }
        // Once the round is over or the turn has passed to another seat, the card can no longer be
        // melded this turn.
        if (r.IsRoundOver() || r.GetCurrentTurnPlayerIndex() != seat || !r.IsWaitingForInput())
            return false;
        auto input = bot.DecideMove(*copy, false);
        if (input == nullptr) return false;
        // Answered from the bot's intention, before the input is applied. Other inputs are applied
        // to the copy so that the next decision starts from the new position.
        if (Model::RummyModelConsts::IS_MELD_STACK(input->toStackIdx) && input->inputCards &&
            input->inputCards->Contains(card))
            return true;
        if (!r.HandleInput(input, &bot)) return false;
    }
    return false;
}

std::string RummyBanterLogic::GetMeldTypeString(bool isRun) const {
    return B::GetMeldTypeString(isRun);
}

// --- Events -----------------------------------------------------------------------------

bool RummyBanterLogic::PlayBanterAtGreetings() {
    const Controller::RummyGameLogicState* s = game_.logicState();
    // Only the game's first round greets.
    if (s && s->currentRoundIndex > 1) return false;
    std::vector<Option> options;
    // Besides offering the greeting, a tutorial deal resets the win flag here, so a replay of the
    // tutorial can use its win lines again.
    if (game_.IsTutorialDeal()) {
        ftueRummyWinBanterFired = false;
        // A callback set in shouldRunReplyFtueUnlockThisGame takes the place of the controller's
        // own answer.
        OfferAnyBot(options, B::EmoteTrigger_OpponentGreetings);
    } else if (shouldRunReplyFtueUnlockThisGame ? shouldRunReplyFtueUnlockThisGame()
                                                : game_.ShouldRunReplyFtueUnlockThisGame()) {
        OfferAnyBot(options, B::EmoteTrigger_ReplyFTUE);
    } else if (Random().Next(100) <= 69) {
        // The greeting is not made every time: a roll of 70 or more leaves the list empty, and the
        // call below then returns false.
        OfferAnyBot(options, B::EmoteTrigger_OpponentGreetings);
    }
    return PlayRandomEligibleBanter(std::move(options));
}

bool RummyBanterLogic::PlayBanterAtStartOfRound(
    const Controller::RummyBanterStartOfRoundContext& c) {
    std::vector<Option> options;
    // A bot that starts the round comments on its own draw. When the person starts, any bot may
    // speak, and the card's rank is passed along only for a draw from the discard pile.
    if (IsBot(c.actingPlayerIndex)) {
        OfferSeat(
            options,
            c.drewFromDiscard ? B::EmoteTrigger_BotStartDiscard : B::EmoteTrigger_BotStartDeck,
            c.actingPlayerIndex);
    } else if (c.drewFromDiscard && IsBot(c.previousPlayerIndex)) {
        OfferAnyBot(options, B::EmoteTrigger_PlayerStartDiscard, c.cardRankString);
    } else {
        OfferAnyBot(options, B::EmoteTrigger_PlayerStartDeck);
    }
    return PlayRandomEligibleBanter(std::move(options));
}

bool RummyBanterLogic::PlayBanterBeforeDraw(int) {
    const Model::RummyModelRound* round = gameState().activeGameModel().currentRound();
    // This remark belongs to the opening of a round: it needs a joker on top of the discard pile
    // while no draw has been recorded yet.
    if (round == nullptr || round->CountOf(RummyModelActionKind::MoveDraw) > 0) return false;
    const auto top = round->discardStack.GetTopCard();
    if (!top || !top->IsJoker()) return false;
    std::vector<Option> options;
    OfferAnyBot(options, B::EmoteTrigger_JokerStart);
    return PlayAndTellHints(std::move(options));
}

bool RummyBanterLogic::PlayBanterOnDraw(const Controller::RummyBanterDrawContext& c) {
    const Model::RummyModelRound* round = gameState().activeGameModel().currentRound();
    const auto* config = banterConfig();
    if (round == nullptr || config == nullptr) return false;
    std::vector<Option> options;
    const int seat = c.actingPlayerIndex;
    bool fromStock = false;
    const std::optional<Model::RummyCard> card = round->GetCardDrawnThisTurn(fromStock);
    if (IsBot(seat)) {
        if (c.drewFromDiscard && card) {
            // The cases exclude each other, the most specific first: a card that will be melded at
            // once, then a bot collecting discards without melding, then a plain take from the
            // pile.
            if (WillBotMeldCardThisTurn(seat, *card)) {
                OfferSeat(options, B::EmoteTrigger_BotDiscardAndPlay, seat, c.cardRankString);
            } else if (TensionTest(seat, config->botTensionDiscardDrawThreshold)) {
                OfferSeat(options, B::EmoteTrigger_BotTension, seat);
            } else {
                OfferSeat(options, B::EmoteTrigger_BotDiscard, seat, c.cardRankString);
            }
        }
        // These lines are offered on top of the one chosen above, so a bot about to go out has
        // several options and their priorities decide. The going-out prediction is made for stock
        // draws too, but BotDiscardOut needs a discard.
        const auto prediction = round->GetGreedyGoOutInputsIfPossible(seat, true);
        if (prediction.willGoRummy && prediction.CanGoOut())
            OfferSeat(options, B::EmoteTrigger_BotRummy, seat);
        if (c.drewFromDiscard && prediction.CanGoOut())
            OfferSeat(options, B::EmoteTrigger_BotDiscardOut, seat);
    } else if (c.drewFromDiscard) {
        // Tension and repetition can both be offered. The plain remark of the previous bot is kept
        // for when neither holds and the card does not fit a meld in the person's hand.
        const bool tension = TensionTest(0, config->playerTensionDiscardDrawThreshold);
        const bool hasPrevious = IsBot(c.previousPlayerIndex);
        const bool repeated = hasPrevious && RepeatTest(c.previousPlayerIndex);
        if (tension) OfferAnyBot(options, B::EmoteTrigger_PlayerTension);
        if (repeated) OfferSeat(options, B::EmoteTrigger_TensionDiscardDraw, c.previousPlayerIndex);
        if (!repeated && hasPrevious && !tension && card && !round->hands[0].IsCardInAMeld(*card))
            OfferSeat(options, B::EmoteTrigger_PlayerDiscard, c.previousPlayerIndex,
                      c.cardRankString);
    } else if (const int bot = DrawToCloseBot(); bot >= 1) {
        OfferSeat(options, B::EmoteTrigger_DrawToClose, bot);
    }
    return PlayAndTellHints(std::move(options));
}

bool RummyBanterLogic::PlayBanterOnMeldPlayed(const Controller::RummyBanterMeldContext& c) {
    const Model::RummyModelRound* round = gameState().activeGameModel().currentRound();
    if (round == nullptr) return false;
    const int seat = c.actingPlayerIndex;
    // Counts the seat's new melds in this turn: the first gets the meld line, with its type as the
    // value, and from the second on the multimeld line replaces it.
    const int n = round->GetNewMeldCountThisTurn();
    std::vector<Option> options;
    if (IsBot(seat)) {
        if (n == 1) {
            OfferSeat(options, B::EmoteTrigger_BotMeld, seat, c.meldTypeString);
            // A single draw in the round means that the seat melds in its first turn, so the quick
            // line competes with the ordinary one.
            if (DrawsThisRound(seat) == 1) OfferSeat(options, B::EmoteTrigger_BotQuickMeld, seat);
        } else if (n >= 2) {
            OfferSeat(options, B::EmoteTrigger_BotMultimeld, seat);
        }
    } else {
        // Only the bot that threw the card away comments on this, and its line competes with the
        // general meld lines below.
        if (c.stolenCardUsedInMeld && IsBot(c.previousPlayerIndex))
            OfferSeat(options, B::EmoteTrigger_PlayerDiscardAndPlay, c.previousPlayerIndex,
                      c.discardCardRankString);
        if (n == 1) {
            OfferAnyBot(options, B::EmoteTrigger_PlayerMeld, c.meldTypeString);
            if (DrawsThisRound(0) == 1) OfferAnyBot(options, B::EmoteTrigger_PlayerQuickMeld);
        } else if (n >= 2) {
            OfferAnyBot(options, B::EmoteTrigger_PlayerMultimeld);
        }
    }
    return PlayAndTellHints(std::move(options));
}

bool RummyBanterLogic::PlayBanterOnLayoff(const Controller::RummyBanterLayoffContext& c) {
    const Model::RummyModelRound* round = gameState().activeGameModel().currentRound();
    if (round == nullptr) return false;
    std::vector<Option> options;
    if (IsBot(c.actingPlayerIndex)) {
        OfferSeat(options, B::EmoteTrigger_BotLayoff, c.actingPlayerIndex, c.meldTypeString);
    } else {
        // The three tests are independent. A third layoff on a bot's meld, in a turn with two new
        // melds, offers all three triggers and leaves the choice to the selection.
        if (IsBot(c.meldOwnerIndex))
            OfferSeat(options, B::EmoteTrigger_PlayerLayoff, c.meldOwnerIndex, c.meldTypeString);
        if (round->GetLayoffCountThisTurn() > 2)
            OfferAnyBot(options, B::EmoteTrigger_PlayerManyLayoff);
        if (round->GetNewMeldCountThisTurn() > 1)
            OfferAnyBot(options, B::EmoteTrigger_PlayerThirdPlay);
    }
    return PlayAndTellHints(std::move(options));
}

bool RummyBanterLogic::PlayBanterOnJokerSwap(const Controller::RummyBanterJokerSwapContext& c) {
    const Model::RummyModelRound* round = gameState().activeGameModel().currentRound();
    if (round == nullptr) return false;
    int swapsThisTurn = 0;
    // Walks back to the latest turn change, so swaps made in earlier turns are not counted.
    for (std::size_t i = round->GetAllActions().size(); i-- > 0;) {
        const RummyModelActionKind kind = round->GetActionKindAt(i);
        if (kind == RummyModelActionKind::ChangeTurn) break;
        if (kind == RummyModelActionKind::MoveJokerSwap) ++swapsThisTurn;
    }
    std::vector<Option> options;
    if (IsBot(c.actingPlayerIndex)) {
        OfferSeat(options, B::EmoteTrigger_BotJokerSwap, c.actingPlayerIndex, c.cardRankString);
    } else if (swapsThisTurn > 1) {
        OfferAnyBot(options, B::EmoteTrigger_PlayerSecondJoker);
    } else if (IsBot(c.meldOwnerIndex)) {
        OfferSeat(
            options,
            c.isQuickSwap ? B::EmoteTrigger_PlayerJokerQuickSwap : B::EmoteTrigger_PlayerJokerSwap,
            c.meldOwnerIndex, c.cardRankString);
    }
    return PlayAndTellHints(std::move(options));
}

bool RummyBanterLogic::PlayBanterOnRummy(int seat) {
    const auto* config = banterConfig();
    if (config == nullptr) return false;
    const int d = DrawsThisRound(seat);
    std::vector<Option> options;
    // For the person the lines add up: a second Rummy that wins the game offers three triggers, or
    // four if it was quick. Another seat only gets its quick-win line.
    if (seat == 0) {
        OfferAnyBot(options, B::EmoteTrigger_PlayerRummy);
        if (gameState().GetRummyCountThisGame(0) > 0)
            OfferAnyBot(options, B::EmoteTrigger_PlayerManyRummy);
        if (Model::RummyModelRoundResult::WillRummyWinTheGame(&gameState().activeGameModel(), 0))
            OfferAnyBot(options, B::EmoteTrigger_PlayerRummyWin);
        // The limit itself is excluded: with a threshold of 3, two draws are a quick win and three
        // are not.
        if (d < config->playerQuickWinTurnThreshold)
            OfferAnyBot(options, B::EmoteTrigger_PlayerQuickWin);
    } else if (d < config->botQuickWinTurnThreshold) {
        OfferSeat(options, B::EmoteTrigger_BotQuickWin, seat);
    }
    return PlayRandomEligibleBanter(std::move(options));
}

bool RummyBanterLogic::PlayBanterOnGoOut(const Controller::RummyBanterGoOutContext& c) {
    const auto* config = banterConfig();
    if (config == nullptr) return false;
    const int seat = c.actingPlayerIndex;
    const int d = DrawsThisRound(seat);
    std::vector<Option> options;
    if (seat == 0) {
        if (c.drewFromDiscard && IsBot(c.previousPlayerIndex))
            OfferSeat(options, B::EmoteTrigger_PlayerDiscardOut, c.previousPlayerIndex);
        if (d < config->playerQuickWinTurnThreshold)
            OfferAnyBot(options, B::EmoteTrigger_PlayerQuickWin);
    } else if (d < config->botQuickWinTurnThreshold) {
        OfferSeat(options, B::EmoteTrigger_BotQuickWin, seat);
    }
    return PlayRandomEligibleBanter(std::move(options));
}

void RummyBanterLogic::AddBanterTag(const Ptr& request, std::string tag) {
    if (request) request->WithTag(std::move(tag));
}

void RummyBanterLogic::AddPlayerUndoBanter(std::vector<Option>& options) const {
    OfferAnyBot(options, B::EmoteTrigger_PlayerUndo);
}

bool RummyBanterLogic::PlayBanterOnUndo() {
    std::vector<Option> options;
    AddPlayerUndoBanter(options);
    return PlayAndTellHints(std::move(options));
}

bool RummyBanterLogic::PlayBanterBeforeMove() {
    const Model::RummyModelRound* round = gameState().activeGameModel().currentRound();
    if (round == nullptr) {
        KVT::Common::KVTLogger::LogError(
            "Cannot get turn end banter, null game logic or null game model.");
        return false;
    }
    // The thinking remark is aimed at the person, so it is not offered in other seats' turns.
    if (!round->IsAppUsersTurn()) return false;
    std::vector<Option> options;
    OfferAnyBot(options, B::EmoteTrigger_PlayerThinking);
    return PlayRandomEligibleBanter(std::move(options));
}

bool RummyBanterLogic::PlayBanterAtPointCounting() {
    const Model::RummyModelGame& model = gameState().activeGameModel();
    const Model::RummyModelRound* round = model.currentRound();
    const auto* config = banterConfig();
    const auto result = round ? round->roundResult() : nullptr;
    // There is nothing to say about a tie or before the round has a result. The checks also guard
    // the later reads of the winner and the hands, which rely on both existing.
    if (config == nullptr || result == nullptr || result->didTie()) return false;
    const int w = result->winnerIndex;
    const auto* winner = result->winner();
    if (winner == nullptr) return false;
    const int p = winner->finalScore;
    const Controller::RummyPlayer* winnerSeat = game_.GetPlayer(w);
    const Controller::RummyPlayer* humanSeat = game_.GetPlayer(0);
    // Without a player object for the winner, the round's score stands in for the total.
    const int t = winnerSeat ? winnerSeat->GetTotalScore() : p;
    const float target = static_cast<float>(model.rules()->scoreRequirement);
    const bool gameWon = model.HasGameBeenWonBySpecificPlayer(w);
    auto holdsJoker = [round](int seat) {
        const auto& cards = round->hands[static_cast<std::size_t>(seat)].allCards;
        return std::any_of(cards.begin(), cards.end(),
                           [](const Model::RummyCard& c) { return c.IsJoker(); });
    };
    const bool wentRummy = round->HasPlayerGoneRummy(w);
    std::vector<Option> options;
    const int humanTotal = humanSeat ? humanSeat->GetTotalScore() : 0;
    if (w != 0) {
        if (!wentRummy) {
            bool otherJoker = false;
            for (int s = 0; s < NumberOfPlayers(); ++s) otherJoker |= s != w && holdsJoker(s);
            // Any other seat's leftover joker counts here, the person's included. The remark is
            // dropped when the round also decided the game.
            if (!gameWon && otherJoker) OfferSeat(options, B::EmoteTrigger_BotJokerBonus, w);
            if (p >= config->botRoundPointsThreshold)
                OfferSeat(options, B::EmoteTrigger_BotTenPlusPoints, w);
            // With a target of 100, the win counts as close from a total of 95.
            if (!gameWon && static_cast<float>(t) >= 0.95f * target)
                OfferSeat(options, B::EmoteTrigger_BotWinClose, w);
            // A total equal to the round's score means the winner had no other points. With a
            // target of 100, a bot at 40 from this round against a person at 60 qualifies: 40 is
            // not above 60, and 60 reaches half the target.
            if (t == p && p <= humanTotal && static_cast<float>(humanTotal) >= 0.5f * target)
                OfferSeat(options, B::EmoteTrigger_BotComeback, w);
        }
    } else {
        if (!gameWon) {
            // One bot answers for its leftover joker: the first holder in the order of the
            // results. The break keeps the others from offering the same line.
            for (const auto& r : result->playerResults) {
                if (r.index >= 1 && holdsJoker(r.index)) {
                    OfferSeat(options, B::EmoteTrigger_PlayerJokerBonus, r.index);
                    break;
                }
            }
        }
        if (p >= config->playerRoundPointsThreshold)
            OfferAnyBot(options, B::EmoteTrigger_PlayerTenPlusPoints);
        if (!gameWon) {
            // This is offered in addition to the lower points line when both thresholds are met;
            // priority settles which is said.
            if (p >= config->playerHighRoundPointsThreshold)
                OfferAnyBot(options, B::EmoteTrigger_PlayerTwentyPlusPoints);
            if (static_cast<float>(t) >= 0.95f * target)
                OfferAnyBot(options, B::EmoteTrigger_PlayerWinClose);
        }
        // After a Rummy, PlayBanterOnRummy has already offered the winning lines, so this one is
        // left out. In a tutorial deal it is still offered, because TryBuildFtueScriptedBanter
        // decides through its flag whether the backup line is needed.
        if (gameWon && !(wentRummy && !game_.IsTutorialDeal()))
            OfferAnyBot(options, B::EmoteTrigger_PlayerWin);
    }
    // The mark has to be set before the request reaches the emote manager. It is taken back if no
    // line was handed over, so that it does not stick to some later emote.
    emotes_.isNextEmoteScoringFlow = true;
    const bool played = PlayRandomEligibleBanter(std::move(options));
    if (!played) emotes_.isNextEmoteScoringFlow = false;
    return played;
}

// --- Delaying the next action --------------------------------------------------------------

bool RummyBanterLogic::ShouldDelayNextAction(bool roundComplete, bool waitingForInput,
                                             int waitingSeat, bool goingOut, float& delay) {
    const auto* config = banterConfig();
    // The delay value is written only when the answer is true; otherwise the caller's variable
    // keeps its content. The flag stays up after a true answer until DelayNextGameplay clears it.
    if (config == nullptr || !needsToDelayBotTurnForTextBanterEmote) return false;
    // Tested first, so a finished round gets the accelerated delay whatever the other arguments
    // say.
    if (roundComplete) {
        delay = config->botUsesTextBanterTurnDelayAccelerated;
        return true;
    }
    // Going out is not held back: the pending delay is cancelled and the flag cleared, so this
    // line cannot slow a later action.
    if (goingOut) {
        CleanupDelayTurnTimer();
        return false;
    }
    if (waitingForInput) {
        // Only a seat other than the app user's is made to wait. When it is the app user's turn,
        // the delay is cancelled so that input is open at once.
        if (waitingSeat != game_.GetAppUserIndex()) {
            delay = config->botUsesTextBanterTurnDelay;
            return true;
        }
        CleanupDelayTurnTimer();
    }
    return false;
}

void RummyBanterLogic::DelayNextGameplay(std::function<void()> onComplete, float delaySeconds) {
    needsToDelayBotTurnForTextBanterEmote = false;
    // Only one countdown runs at a time. A second request completes immediately, while the first
    // countdown keeps running with its own callback.
    if (delayTurnTimer) {
        if (onComplete) onComplete();
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    delayTurnTimer = TBX::Emotes::StartEmoteCountdown(
        delaySeconds, [this, alive, onComplete = std::move(onComplete)] {
            if (alive.expired()) return;
            // The timer is cleared before onComplete runs, because the next action may ask for a
            // new delay. With the old timer still set, that request would complete at once.
            CleanupDelayTurnTimer();
            if (onComplete) onComplete();
        });
}

// Used both when the countdown ends and when it is cancelled. The pending onComplete is not called
// here, so a caller that cancels has to carry the game on itself.
void RummyBanterLogic::CleanupDelayTurnTimer() {
    needsToDelayBotTurnForTextBanterEmote = false;
    if (delayTurnTimer) delayTurnTimer->Stop();
    delayTurnTimer.reset();
}

}  // namespace Rummy::Talk
