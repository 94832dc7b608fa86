/*
 * Gates, shows and clears the rummy table's hints: banner texts, card glows and copies of cards
 * that move. Turn-flow calls, the hint button and the idle countdown come in here, pass the checks
 * on round, seat and settings, and go to one of three logics, which call back into the Show
 * functions. Those draw through view_, which may be null, and share one timer that ends or
 * continues what is on show. situationHintShowing divides the banners in two: while it is set, the
 * automatic and tutorial hints hold back, and only a ClearHints that forces tutorial hints removes
 * the banner. DoFirstUpdate must run before a logic can answer; until then the functions that need
 * one do nothing or return false.
 */
#include "game/talk/hints/RummyHintManager.h"

#include <sstream>

#include "content/localization/KVTLocalization.h"
#include "engine/render/Material.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/data/KVTCardVocabulary.h"
#include "game/bots/rules/RummyBotBase.h"
#include "game/bots/rules/RummyBotRules.h"
#include "game/controller/RummyGameLogic.h"
#include "game/model/meldsearch/RummyMeldFinderNewCard.h"
#include "game/model/rummy/RummyModelConsts.h"
#include "game/talk/RummyEmoteManager.h"
#include "game/talk/hints/RummyHintView.h"

namespace Rummy::Talk {

using Model::RummyModelConsts;
using Model::RummyModelRound;

namespace {

// Starts a countdown that calls done once. The caller gets shared ownership so that it can stop
// the countdown early.
std::shared_ptr<KVT::Timer::KVTCountdownTimer> Countdown(float seconds,
                                                         std::function<void()> done) {
    auto timer = std::make_shared<KVT::Timer::KVTCountdownTimer>(
        seconds, [done = std::move(done)](KVT::Timer::KVTTimerBase&) { done(); });
    if (auto* timers = KVT::Timer::KVTTimerManager::instance()) {
        timers->StartTimer(timer);
    } else {
        // Without a timer manager the timer is still started, so the caller gets a started timer
        // on both paths.
        timer->Start();
    }
    return timer;
}

// Splits the stored text at whitespace and adds the words to the set; entries already in it stay.
// A missing key reads as an empty text and adds nothing.
void ReadSet(const KVT::Common::KVTIStorageReader& reader, std::string_view key,
             std::set<std::string>& into) {
    std::istringstream words(reader.GetString(key, "").value_or(""));
    for (std::string word; words >> word;) into.insert(word);
}

// Each entry is followed by one space, so {a, b} becomes "a b " and ReadSet gets a and b back. An
// entry must therefore hold no whitespace itself: "a b" as one ID would come back as two.
std::string WriteSet(const std::set<std::string>& set) {
    std::string text;
    for (const std::string& s : set) text += s + " ";
    return text;
}

}  // namespace

// The two lay-off materials are copied into objects this manager owns, so changes to them do not
// touch the materials passed in. The view is kept as a plain pointer and must outlive the manager
// when it is given.
RummyHintManager::RummyHintManager(Controller::RummyGameLogic& gameLogic,
                                   const Engine::Material& glow, const Engine::Material& glowLayoff,
                                   const Engine::Material& glowLayoffRed, RummyHintLibrary library,
                                   RummyHintView* view)
    : KVTHintManager(gameLogic, glow),
      gameLogic_(gameLogic),
      hintLibrary(std::move(library)),
      view_(view),
      hintGlowMaterialLayoffs(std::make_shared<Engine::Material>(glowLayoff)),
      hintGlowMaterialLayoffsRed(std::make_shared<Engine::Material>(glowLayoffRed)) {}

RummyHintManager::~RummyHintManager() {
    *alive_ = false;
    // The countdown may be held elsewhere as well, so dropping our pointer would not be enough to
    // end it; it is stopped explicitly.
    if (singleHintActiveTimer) singleHintActiveTimer->Stop();
}

void RummyHintManager::DoFirstUpdate() {
    // The three logics take a reference to this manager and call back into it, so they live and
    // die with it. Code that can run earlier checks these pointers for null.
    manualHintLogic = std::make_unique<RummyHintLogic>(*this);
    FTUEHintLogic = std::make_unique<RummyFTUEHintLogic>(*this);
    idleHintLogic = std::make_unique<RummyIdleHintLogic>(*this);
}

// Restores which one-time hints were already shown, so that CanShowSpecificFTUEHint and
// OnBotBanter do not repeat them in a later session.
void RummyHintManager::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    ReadSet(reader, FTUE_HINTS_SHOWN_KEY, ftueHintsShown);
    ReadSet(reader, SITUATION_HINTS_SHOWN_KEY, situationHintsShown);
}

void RummyHintManager::SaveMyData(KVT::Common::KVTIStorageWriter& writer) const {
    writer.SetString(FTUE_HINTS_SHOWN_KEY, WriteSet(ftueHintsShown));
    writer.SetString(SITUATION_HINTS_SHOWN_KEY, WriteSet(situationHintsShown));
}

// --- The turn flow's calls ----------------------------------------------------------------

void RummyHintManager::OnRoundDealt() {
    // Both kinds are forced, so a tutorial or warning banner from the previous round does not stay
    // up and block the new round's hints.
    ClearHints(true, true);
    ResetForNewRound();
}

void RummyHintManager::OnDrawApplied(int seat, const Model::RummyCard& card, bool fromDiscard) {
    // Both hints are tried for the same draw, the opponent one first. If that shows through
    // TryShowFTUEHint it sets situationHintShowing, and CanShowAnyFTUEHint then turns the second
    // one away.
    TryShowFTUEHintForOpponentMoveDraw(seat, card, fromDiscard);
    TryShowPlayerHintMoveDraw(seat, card, fromDiscard);
}

void RummyHintManager::OnOpponentTablePlayShown(int seat, bool isNewMeld) {
    TryShowFTUEHintForOpponentMeld(seat, isNewMeld);
}

void RummyHintManager::OnGoOutPossible(const Model::RummyModelGoOutPrediction& prediction) {
    TryShowFTUEGoOutHints(prediction);
}

// --- The hint base ---------------------------------------------------------------------

bool RummyHintManager::CanShowHints() const {
    // No hint may start over the scoring sequence or while the win animation is pending, whatever
    // the base class would allow.
    if (gameLogic_.isRunningRummyScoringFlow || gameLogic_.gameWonPendingAnim) return false;
    return KVTHintManager::CanShowHints();
}

bool RummyHintManager::CanShowAutoHints() const {
    // Automatic hints also need the player's setting and a quiet table. isTableBusy is an optional
    // callback; when it is not set the table counts as not busy.
    if (!gameLogic_.userSettings().idleHintsEnabled || (isTableBusy && isTableBusy())) return false;
    return CanShowHints();
}

// Outside the tutorial deal the delay is fixed. In it, the idle logic is asked for the best first
// move, and a discard gets its own delay; another move, no hints or a round not waiting for input
// falls through to the general tutorial delay.
float RummyHintManager::GetAutoHintDelay() const {
    if (!gameLogic_.IsTutorialDeal()) return AUTO_HINT_DELAY_STANDARD;
    const RummyModelRound* round = gameLogic_.activeGameModel().currentRound();
    if (round && round->IsWaitingForInput() && idleHintLogic) {
        const auto hints = idleHintLogic->GetBestBotMoveHints(true);
        if (hints && !hints->empty() &&
            hints->front().destinationStack == RummyModelConsts::STACK_TYPE_DISCARD)
            return AUTO_HINT_DELAY_FTUE_DISCARD;
    }
    return AUTO_HINT_DELAY_FTUE;
}

// NORMAL only while the active player is controlled by the app's user. The other callers use this
// as their test for the person's turn, so no active player gives INVALID as well.
RummyHintManager::RummyHintType RummyHintManager::GetPreferredHintType() const {
    const Controller::RummyPlayer* active = gameLogic_.GetActivePlayer();
    return active && active->IsControlledByAppUser() ? RummyHintType::NORMAL
                                                     : RummyHintType::INVALID;
}

// The base's move list is not used: the logic works out the move itself. The first argument marks
// the hint as asked for by the user, the second lets it consider more than the first move.
void RummyHintManager::PerformSingleHint(const MoveList&, std::int32_t) {
    if (GetPreferredHintType() == RummyHintType::NORMAL && manualHintLogic)
        manualHintLogic->TryShowBestHint(true, false);
}

void RummyHintManager::PerformAutoHint(const MoveList&) {
    if (GetPreferredHintType() != RummyHintType::NORMAL) {
        // The turn has passed to someone else, so the reminder goes, but a situation banner is
        // left for the person to read.
        ClearHints(true, false);
        return;
    }
    // A reminder must not replace a situation hint that is still up. Glows of an earlier reminder
    // are removed next, before the new one adds its own.
    if (situationHintShowing || idleHintLogic == nullptr) return;
    CleanupHintsObjects();
    idleHintLogic->TryShowBestHint(false, false);
}

Engine::Rect RummyHintManager::GetCardRect(const KVT::Common::KVTCard&) const {
    // The card passed in is ignored; the host knows the rectangle of the card currently concerned.
    return host.GetCurrentCardRect();
}

// Clearing comes first and the idle countdown is scheduled afterwards, so the next reminder is
// timed from the cancellation.
void RummyHintManager::CancelHints() {
    ClearHints();
    ScheduleAutoHints();
}

void RummyHintManager::CleanupHintsObjects() {
    if (view_) view_->ClearGlows();
    KVTHintManager::CleanupHintsObjects();
}

// --- Text -----------------------------------------------------------------------------

void RummyHintManager::ShowHintText(const std::string& text, float fadeInDuration) {
    // An empty text leaves the present banner and its state as they are; it does not hide
    // anything.
    if (text.empty()) return;
    shownText = text;
    bannerShown = true;
    if (view_) view_->ShowHintText(text, fadeInDuration);
}

// Forgets the situation key along with the text, but leaves situationHintShowing to the caller;
// ClearHints resets it right after this call.
void RummyHintManager::HideBanner() {
    bannerShown = false;
    shownText.clear();
    currentSituationHintKey.clear();
    if (view_) view_->HideHintText();
}

void RummyHintManager::ShowNormalHintText(const std::string& text,
                                          const std::function<void()>& onHintShown) {
    // This kind of hint takes over from whatever is up, situation banners included, so both kinds
    // are forced. The callback runs after the clearing, so glows it adds are not swept away with
    // the old ones.
    if (situationHintShowing || IsNormalHintShowing()) ClearHints(true, true);
    ShowHintText(text, HINT_FADE_IN_TIME);
    if (onHintShown) onHintShown();
}

void RummyHintManager::ShowSituationHintText(const std::string& text,
                                             const std::function<void()>& onHintShown) {
    if (situationHintShowing) ClearHints(true, true);
    // Set after the clearing, since ClearHints resets the flag. From here on the banner resists
    // ClearHints(true, false) and keeps tutorial hints and reminders from starting.
    situationHintShowing = true;
    ShowHintText(text, HINT_FADE_IN_TIME);
    if (onHintShown) onHintShown();
}

// The banner goes first, then the glows, the timer and the state. With (true, false) during a
// situation hint neither banner branch runs and the early return leaves everything up, the timer
// included. With (true, false) during a normal hint the banner is hidden, but glows stay if
// potential meld cards are lit. With (true, true) everything goes.
void RummyHintManager::ClearHints(bool forceClearAutoHints, bool forceClearTutorialHints) {
    if (forceClearTutorialHints && situationHintShowing) {
        HideBanner();
        situationHintShowing = false;
    } else if (forceClearAutoHints && !situationHintShowing) {
        HideBanner();
    }
    // Potential meld glows are meant to outlast the end of an ordinary hint, so only a forced
    // tutorial clear gets past this point while they are lit.
    if (!forceClearTutorialHints && (!potentialMeldCards.empty() || situationHintShowing)) return;
    CleanupHintsObjects();
    if (view_) {
        view_->FlashHintButton(false);
        view_->LowerHintRaisedHandCards();
    }
    if (singleHintActiveTimer) singleHintActiveTimer->Stop();
    singleHintActiveTimer.reset();
    cancelHintCountdown = 0;
    hintsActive = false;
    autoHintsActive = false;
    potentialMeldCards.clear();
}

void RummyHintManager::ShowInvalidDiscardDrawnThisTurnHint() {
    ShowSituationHintText(hintLibrary.discardDiscardCardDrawnThisTurn.localizedText());
}
void RummyHintManager::ShowInvalidDiscardHoldingStolenJokerHint() {
    ShowSituationHintText(hintLibrary.discardHoldingStolenJoker.localizedText());
}
void RummyHintManager::ShowNoMovesAvailableInvalidDiscardHoldingStolenJokerHint() {
    ShowSituationHintText(hintLibrary.noMovesAvailableHoldingStoleJoker.localizedText());
}
void RummyHintManager::ShowInvalidLayoffThisTurnHint() {
    ShowSituationHintText(hintLibrary.layoffNotYetAvailable.localizedText());
}

bool RummyHintManager::IsSettingsSituationHintShowing() const {
    return situationHintShowing && currentSituationHintKey == SITUATION_HINT_THIRD_BOT_BANTER;
}

// Shows the banter hint one time only: the key goes into the saved set, so later calls return
// early. It also waits until the bots have sent at least 3 texts in all; a count of 2 shows
// nothing.
void RummyHintManager::OnBotBanter() {
    const std::string key(SITUATION_HINT_THIRD_BOT_BANTER);
    if (situationHintShowing || emotes == nullptr ||
        !TBX::Emotes::TBXEmoteManager::Static_IsBanterSupportedByApp() ||
        !emotes->AreBotTextReactionsAvailableForCurrentGame() ||
        emotes->recentBanterStats.totalAmountBotInitiatedTextSentAllTime < 3 ||
        situationHintsShown.contains(key))
        return;
    std::string text;
    KVT::Content::KVTLocalization::TryGetStringFromLoc(key, text, false);
    ShowSituationHintText(text);
    situationHintsShown.insert(key);
    // Remembered so that IsSettingsSituationHintShowing can tell this banner from other situation
    // hints; HideBanner clears it.
    currentSituationHintKey = key;
}

// Answers a touch that does not fit the phase. A hand card in the draw phase gets a prompt to
// draw. Otherwise the tutorial's invalid-draw hint has first claim, and failing that, a touch
// outside the hand in the play phase gets the text for drawing too late. The remaining cases
// return false.
bool RummyHintManager::TryShowWrongPhaseHint(bool cardInHumanHand) {
    const RummyModelRound* round = gameLogic_.activeGameModel().currentRound();
    // The phases are another seat's during the opponents' turns: a prompt to
    // draw or to play would not be the person's to follow.
    if (round == nullptr || GetPreferredHintType() != RummyHintType::NORMAL) return false;
    std::string text;
    if (round->GetCurrentPhaseIndex() == RummyModelRound::kDrawPhaseIndex && cardInHumanHand) {
        if (round->drawStack.GetTopCard()) text = hintLibrary.draw.localizedText();
        // When the discard pile has a top card, this text replaces the plain draw prompt, because
        // it can name that card.
        if (const auto top = round->discardStack.GetTopCard())
            text = hintLibrary.discardWrongPhase.Format({FormatCardToTMPLabel(top)});
    } else {
        if (!situationHintShowing && numFTUEHintsShownThisRound < FTUE_HINTS_PER_ROUND_MAX &&
            FTUEHintLogic && FTUEHintLogic->TryShowInvalidDrawHint())
            return true;
        if (round->GetCurrentPhaseIndex() != RummyModelRound::kPlayPhaseIndex || cardInHumanHand)
            return false;
        text = hintLibrary.drawWrongPhase.localizedText();
    }
    ShowNormalHintText(text);
    return true;
}

// --- Tutorial hints ---------------------------------------------------------------------

bool RummyHintManager::CanShowAnyFTUEHint() const {
    return !situationHintShowing && numFTUEHintsShownThisRound < FTUE_HINTS_PER_ROUND_MAX;
}

bool RummyHintManager::CanShowSpecificFTUEHint(const RummyFTUEHint& hint) const {
    if (!CanShowAnyFTUEHint()) return false;
    if (!hint.ID.empty() && ftueHintsShown.contains(hint.ID)) return false;
    // Without the callback the count is 0, so only hints that require no completed rounds can
    // show.
    const std::int32_t rounds = completedRounds ? completedRounds() : 0;
    return rounds >= hint.minRoundsRequired;
}

// Shows a tutorial hint if it is allowed and reports whether it did. Only a hint with an ID is
// remembered and counted towards the round's maximum; one without an ID can repeat.
bool RummyHintManager::TryShowFTUEHint(const RummyFTUEHint& hint, std::string textToShow,
                                       const std::function<void()>& onHintShown,
                                       bool playShowAudio) {
    if (!CanShowSpecificFTUEHint(hint)) return false;
    if (textToShow.empty()) textToShow = hint.localizedText();
    // Taken before the increment, so the round's first counted hint picks sound 0. The remainder
    // wraps the list: with 3 sounds, a count of 4 plays sound 1.
    const std::size_t countBefore = static_cast<std::size_t>(numFTUEHintsShownThisRound);
    if (!hint.ID.empty()) {
        ftueHintsShown.insert(hint.ID);
        ++numFTUEHintsShownThisRound;
    }
    ShowSituationHintText(textToShow, onHintShown);
    // The chime goes with its banner: a hint without a text shows none and
    // plays nothing. An empty sound list plays nothing either.
    if (playShowAudio && !textToShow.empty() && playFtueHintSound && ftueHintSoundCount > 0)
        playFtueHintSound(countBefore % ftueHintSoundCount);
    return true;
}

// This wrapper and the ones below make the cheap general check first; the logic is asked only if
// no situation hint is up and the round's maximum is not reached.
bool RummyHintManager::TryShowFTUEHintForAppUserTurn(int seat, int phase) {
    return CanShowAnyFTUEHint() && FTUEHintLogic &&
           FTUEHintLogic->TryShowAppUserTurnHints(seat, phase);
}

bool RummyHintManager::TryShowFTUEHintForOpponentMoveDraw(int seat, const Model::RummyCard& card,
                                                          bool fromDiscard) {
    return CanShowAnyFTUEHint() && FTUEHintLogic &&
           FTUEHintLogic->TryShowOpponentHintMoveDraw(seat, card, fromDiscard);
}

bool RummyHintManager::TryShowPlayerHintMoveDraw(int seat, const Model::RummyCard& card,
                                                 bool fromDiscard) {
    return CanShowAnyFTUEHint() && FTUEHintLogic &&
           FTUEHintLogic->TryShowPlayerHintMoveDraw(seat, card, fromDiscard);
}

bool RummyHintManager::TryShowFTUEHintForOpponentMeld(int seat, bool isNewMeld) {
    return CanShowAnyFTUEHint() && FTUEHintLogic &&
           FTUEHintLogic->TryShowOpponentHintMeld(seat, isNewMeld);
}

bool RummyHintManager::TryShowFTUEGoOutHints(const Model::RummyModelGoOutPrediction& prediction) {
    return CanShowAnyFTUEHint() && FTUEHintLogic && FTUEHintLogic->TryShowGoOutHints(prediction);
}

// --- Potential melds ---------------------------------------------------------------------

std::optional<std::vector<Model::RummyCardList>> RummyHintManager::TryGetPotentialMeldsWithNewCard(
    const std::optional<Model::RummyCard>& newCard) const {
    const RummyModelRound* round = gameLogic_.activeGameModel().currentRound();
    if (!newCard || round == nullptr) return std::nullopt;
    const Model::RummyModelStackHand* hand = round->GetActiveHand();
    if (hand == nullptr) return std::nullopt;
    const auto melds = hand->melds().value_or(std::vector<Model::RummyCardList>{});
    // A hand not yet split into melds and deadwood counts as no melds and all cards loose, so the
    // search still has something to work on.
    const auto deadwood = hand->deadwood().value_or(hand->allCards);
    auto found = Model::RummyUtil::IdentifyNewOrExtendedMeldWithNewCard(melds, deadwood, *newCard);
    if (!found) return std::nullopt;
    // The search gives at most one meld; it is wrapped in a list, so a returned list holds exactly
    // one entry.
    return std::vector<Model::RummyCardList>{*found};
}

std::optional<std::vector<Model::RummyCardList>>
RummyHintManager::TryGetPotentialMeldsWithNewCardAndRemovedCard(
    const std::optional<Model::RummyCard>& newCard, const Model::RummyCard& removedCard) const {
    const RummyModelRound* round = gameLogic_.activeGameModel().currentRound();
    if (!newCard || round == nullptr) return std::nullopt;
    const Model::RummyModelStackHand* hand = round->GetActiveHand();
    if (hand == nullptr) return std::nullopt;
    // A copy, so taking the card out below does not change the hand in the model.
    Model::RummyCardList deadwood = hand->deadwood().value_or(hand->allCards);
    const auto removed = std::find(deadwood.begin(), deadwood.end(), removedCard);
    // Only a loose card can be given up here. A card that sits in a meld is not found in the
    // deadwood and ends the search with no result.
    if (removed == deadwood.end()) return std::nullopt;
    deadwood.erase(removed);
    const auto melds = hand->melds().value_or(std::vector<Model::RummyCardList>{});
    auto found = Model::RummyUtil::IdentifyNewOrExtendedMeldWithNewCard(melds, deadwood, *newCard);
    if (!found) return std::nullopt;
    return std::vector<Model::RummyCardList>{*found};
}

std::optional<std::vector<Model::RummyCardList>>
RummyHintManager::TryGetPotentialMeldsWithCurrentDiscardCard(
    bool onlyConsiderHintSuggestedDiscards) {
    Model::RummyModelGame& model = gameLogic_.activeGameModel();
    RummyModelRound* round = model.currentRound();
    if (round == nullptr) return std::nullopt;
    // With this flag the discard counts only if the active player's rules bot would itself take a
    // card from the discard pile; no such bot, no move or a move from another stack gives no
    // melds.
    if (onlyConsiderHintSuggestedDiscards) {
        const Controller::RummyPlayer* active = gameLogic_.GetActivePlayer();
        auto* bot = active ? dynamic_cast<Bots::RummyBotRules*>(active->bot.get()) : nullptr;
        if (bot == nullptr) return std::nullopt;
        const auto input = bot->DecideMove(model, true);
        if (input == nullptr || input->CardCount() < 1 ||
            input->fromStackIdx != RummyModelConsts::STACK_TYPE_DISCARD)
            return std::nullopt;
    }
    return TryGetPotentialMeldsWithNewCard(round->discardStack.GetTopCard());
}

bool RummyHintManager::TryShowPotentialMeldHighlighting() {
    potentialMeldCards.clear();
    const auto melds = TryGetPotentialMeldsWithCurrentDiscardCard(true);
    if (!melds) return false;
    for (const auto& meld : *melds) {
        for (const Model::RummyCard& c : meld) potentialMeldCards.Add(c);
    }
    if (!gameLogic_.userSettings().meldHighlightEnabled) {
        // The set must be emptied as well, because ClearHints takes a filled one as a sign that
        // meld glows are lit and would keep hints up for it.
        potentialMeldCards.clear();
        return false;
    }
    // Started without a timer, so these glows stay until ClearHints is called with tutorial hints
    // forced.
    ShowHintTweeners(potentialMeldCards, false, false);
    return true;
}

// --- Glows ---------------------------------------------------------------------------------

void RummyHintManager::StartSingleHintTimer(float seconds, std::function<void()> done) {
    // One timer serves all hints, so starting a new one ends the old countdown and its callback
    // does not run.
    if (singleHintActiveTimer) singleHintActiveTimer->Stop();
    std::weak_ptr<bool> alive = alive_;
    singleHintActiveTimer = Countdown(seconds, [this, alive, done = std::move(done)] {
        // The callback holds only a weak reference, so a countdown that fires after the manager is
        // gone returns before touching any member.
        if (alive.expired()) return;
        // Released before done() runs, because done() may start the next step's timer; resetting
        // afterwards would drop that new one.
        singleHintActiveTimer.reset();
        done();
    });
}

void RummyHintManager::ShowHintTweeners(const Model::RummyCardList& cards, bool hideWhenDone,
                                        bool isLayoff) {
    if (view_) view_->ShowCardGlows(cards, hideWhenDone, isLayoff);
    // The timed clear does not force tutorial hints, so a situation banner, and the glows with it,
    // outlast this time.
    if (hideWhenDone) StartSingleHintTimer(GLOW_HINT_SECONDS, [this] { ClearHints(true, false); });
}

void RummyHintManager::ShowHintTweeners(const Model::RummyCardList& cards, bool hideWhenDone,
                                        bool isLayoff, Engine::Color color, float positionXOffset) {
    if (view_) view_->ShowCardGlowsBeside(cards, hideWhenDone, isLayoff, color, positionXOffset);
    if (hideWhenDone) StartSingleHintTimer(GLOW_HINT_SECONDS, [this] { ClearHints(true, false); });
}

void RummyHintManager::ShowStackTweener(int stackIdx, bool hideWhenDone) {
    // No timer is started here, even with hideWhenDone; the flag is only handed to the view.
    if (view_) view_->ShowStackGlow(stackIdx, hideWhenDone);
}

void RummyHintManager::ShowMoveHintTweeners(const Model::RummyCardList& cards, int destinationStack,
                                            const std::vector<int>& destinationIndeces,
                                            std::function<void()> continueSequenceCallback) {
    if (view_) view_->ShowMoveHint(cards, destinationStack, destinationIndeces);
    if (continueSequenceCallback) {
        // This step's text fades while its copies do; the next step follows
        // the fade and a short pause.
        if (view_) view_->FadeOutHintText(HINT_FADE_IN_TIME + HINT_MOVE_TIME, HINT_FADE_OUT_TIME);
        // The wait adds up the whole step: fade-in, move, fade-out and pause. A change to one of
        // these times must reach both this sum and the fade-out above, or the next text would
        // overlap the old one.
        StartSingleHintTimer(
            HINT_FADE_IN_TIME + HINT_MOVE_TIME + HINT_FADE_OUT_TIME + HINT_SEQUENCE_DELAY,
            std::move(continueSequenceCallback));
    } else {
        // The last or only step ends by clearing both kinds, so a move shown with a situation
        // banner takes that banner down too.
        StartSingleHintTimer(MOVE_HINT_SECONDS, [this] { ClearHints(true, true); });
    }
}

void RummyHintManager::FlashHintButton() {
    if (view_) view_->FlashHintButton(true);
}

// --- Labels ------------------------------------------------------------------------------------

std::string RummyHintManager::GetTMPLabelSuitSymbol(std::int32_t suit) const {
    // The table's outlined suit picture (two or four colours, as the card
    // face has them), which the hint label draws inline.
    if (suit < Model::RummyCard::SUIT_SPADES || suit > Model::RummyCard::SUIT_HEARTS) return {};
    return gameLogic_.FormatSuitToLabel(static_cast<KVT::Common::KVTCard::Suit>(suit), true);
}

std::string RummyHintManager::FormatCardToTMPLabel(
    const std::optional<Model::RummyCard>& card) const {
    if (!card) return {};
    // A joker is named by its localized word and returns here, before rank and suit are used.
    if (card->IsJoker())
        return KVT::Content::KVTLocalization::Get(KVT::Content::LocKey::Game::JOKER);
    // The card's rank text ("J", "A", "10"), as on the card's corner; an ace
    // counted high is named as the ace.
    const int rank = card->Rank() == Model::RummyCard::RANK_ACE_HIGH
                         ? Model::RummyCard::RANK_ACE_LOW
                         : card->Rank();
    return KVT::Card::GetCardRankCardText(static_cast<KVT::Card::KVTCardRank>(rank)) +
           GetTMPLabelSuitSymbol(card->Suit());
}

}  // namespace Rummy::Talk
