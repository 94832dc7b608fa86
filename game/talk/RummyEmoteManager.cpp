/*
 * Decides whether an emote or banter line of a seat may show, and in which bubble, on top of the
 * shared emote manager. A request comes in through ReceiveEmoteRequest, which checks blockers and
 * settings, or directly through TryPlayEmote, which applies the cooldown and sends it either to
 * the scoring bubble or to the base class. Callbacks on the shown line record which bot spoke and
 * about what, and GetBanterReply uses that record to choose who answers the player. The controller
 * hooks at the end reset this state and set or lift the blockers as deals, rounds and games pass.
 */
#include "game/talk/RummyEmoteManager.h"

#include <algorithm>
#include <utility>

#include "content/localization/KVTLocalization.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "game/bots/rules/RummyBotBase.h"
#include "game/controller/RummyGameLogic.h"
#include "game/talk/RummyEmoteBanter.h"
#include "game/talk/RummyEmoteRequest.h"
#include "game/talk/RummyEmoteTextBanterConfiguration.h"

namespace Rummy::Talk {

using TBX::Emotes::TBXEmoteConfiguration;
using TBX::Emotes::TBXEmoteRequest;
using Config = TBX::Emotes::TBXEmoteTextBanterConfiguration;
using KVT::Common::KVTLogger;

RummyEmoteManager::RummyEmoteManager(
    std::shared_ptr<const TBX::Emotes::TBXEmoteConfiguration> configuration,
    Controller::RummyGameLogic* gameLogic)
    : TBXEmoteManager(std::move(configuration)), gameLogic_(gameLogic) {
    // The first manager created becomes the shared instance; a later one leaves it alone, and the
    // destructor clears the pointer only when it is its own.
    if (gameInstance_ == nullptr) gameInstance_ = this;
    // One bubble more than there are seats; the scoring flow in TryPlayEmote uses a bubble of its
    // own, SCORING_BUBBLE_INDEX.
    CreateBubbles(SEAT_BUBBLES + 1);
    // Each player count from 2 to SEAT_BUBBLES gets an identity map, e.g. {0, 1, 2} for three
    // players, so a seat uses the bubble of its own number unless the maps are changed.
    for (int n = 2; n <= SEAT_BUBBLES; ++n) {
        PlayerIndexToBubbleIndexMapEntry entry;
        for (int seat = 0; seat < n; ++seat) entry.playerToBubbleMappings.push_back(seat);
        playerToBubbleIndexMaps.push_back(std::move(entry));
    }
}

RummyEmoteManager::~RummyEmoteManager() {
    if (gameInstance_ == this) gameInstance_ = nullptr;
    if (emoteCooldownTimer) emoteCooldownTimer->Stop();
}

// Null when there is no configuration or it is not the Rummy type, so callers need a fallback, as
// StartEmoteCooldown has.
const RummyEmoteTextBanterConfiguration* RummyEmoteManager::rummyBanterConfiguration() const {
    return dynamic_cast<const RummyEmoteTextBanterConfiguration*>(banterConfiguration());
}

// --- The emote menu --------------------------------------------------------------------

void RummyEmoteManager::OnOpenEmoteMenu() {
    TBXEmoteManager::OnOpenEmoteMenu();
    // Drops a replay still pending from a close just before, which would otherwise start the pile
    // effect again under the open menu.
    pileHighlightReplayPending_ = false;
    if (auto* ui = gameLogic_ ? gameLogic_->uiManager() : nullptr)
        ui->StopDrawDiscardStackVFXIfPossible();
}

void RummyEmoteManager::OnCloseEmoteMenu() {
    TBXEmoteManager::OnCloseEmoteMenu();
    // The pile effect is not restarted here but in the next DoUpdate, so reopening the menu before
    // that update cancels it.
    pileHighlightReplayPending_ = true;
}

void RummyEmoteManager::DoUpdate(KVT::Common::KVTTimeVals timeVals) {
    TBXEmoteManager::DoUpdate(timeVals);
    // Reads and clears the flag in one step, so one close of the menu leads to one replay request.
    if (!std::exchange(pileHighlightReplayPending_, false)) return;
    if (auto* ui = gameLogic_ ? gameLogic_->uiManager() : nullptr)
        ui->PlayDrawDiscardStackVFXIfNeeded();
}

// --- Switches ---------------------------------------------------------------------------

std::string RummyEmoteManager::CurrentLanguageCode() const {
    // The callback, when set, takes precedence over the localization's language.
    if (languageCode) return languageCode();
    using KVT::Content::KVTLocalization;
    const std::string& mode = KVTLocalization::currentLanguageMode();
    // An empty mode or the system code names no concrete language, so the language actually loaded
    // is returned; the callers compare the result with codes such as "EN".
    if (mode.empty() || mode == KVTLocalization::SYSTEM_LANGUAGE_CODE)
        return KVTLocalization::currentLoadedLanguage();
    return mode;
}

// Without a game logic there are no user settings to read, and the switch counts as on.
// TextReactionsSetting does the same.
bool RummyEmoteManager::EmotesSetting() const {
    return gameLogic_ == nullptr || gameLogic_->userSettings().emotesEnabled;
}

bool RummyEmoteManager::TextReactionsSetting() const {
    return gameLogic_ == nullptr || gameLogic_->userSettings().textReactionsEnabled;
}

bool RummyEmoteManager::AreImageEmotesAvailableBySetting() const {
    return TBXEmoteManager::AreImageEmotesAvailableBySetting() && EmotesSetting();
}

// Banter is off until the isFriendlyBanterEnabled callback is set and returns true, and then it
// shows in English and German only.
bool RummyEmoteManager::IsBanterViewableByApp() const {
    if (!isFriendlyBanterEnabled || !isFriendlyBanterEnabled()) return false;
    const std::string code = CurrentLanguageCode();
    return code == "EN" || code == "DE";
}

bool RummyEmoteManager::AreTextReactionsAvailableBySetting() const {
    return TBXEmoteManager::AreTextReactionsAvailableBySetting() && TextReactionsSetting();
}

bool RummyEmoteManager::AreLeagueAvatarBanterOverridesAvailable() const {
    return CurrentLanguageCode() == "EN";
}

// Returns 0 when there is no game logic, when the seat is out of range and when no bot sits there,
// so a caller cannot tell these cases apart.
std::int32_t RummyEmoteManager::GetPlayerUniqueIdInCurrentDeal(int seat) const {
    if (gameLogic_ == nullptr || seat < 0 ||
        static_cast<std::size_t>(seat) >= gameLogic_->GetPlayers().size())
        return 0;
    const auto& bot = gameLogic_->GetPlayers()[static_cast<std::size_t>(seat)]->bot;
    return bot ? bot->GetUniqueID() : 0;
}

bool RummyEmoteManager::CanRunReplyFtueThisGame() {
    return Static_IsBanterSupportedByApp() && AreBotTextReactionsAvailableForCurrentGame() &&
           CanShowReplyFtue();
}

// 0 stands for an unknown count, with no game logic or no rules yet; GetBubbleIndexForPlayer then
// uses the seat as the bubble index.
int RummyEmoteManager::GetCurrentNumberOfPlayers() const {
    if (gameLogic_ == nullptr) return 0;
    const auto& rules = gameLogic_->activeGameModel().rules();
    return rules ? rules->numberOfPlayers : 0;
}

int RummyEmoteManager::GetBubbleIndexForPlayer(int seat) const {
    const int n = GetCurrentNumberOfPlayers();
    if (n == 0) return seat;
    // The first map whose size equals the player count is used. A bad seat or a count without a
    // map, such as 1, is logged and the seat itself is returned, so the result is not guaranteed
    // to be a valid bubble index.
    for (const auto& entry : playerToBubbleIndexMaps) {
        if (entry.numPlayers() != n) continue;
        if (seat < 0 || seat >= n) {
            KVTLogger::LogErrorFormat("Invalid playerIndex {0} for {1}-player game.", seat, n);
            return seat;
        }
        return entry.playerToBubbleMappings[static_cast<std::size_t>(seat)];
    }
    KVTLogger::LogErrorFormat("No player-to-bubble mapping configured for {0}-player game.", n);
    return seat;
}

bool RummyEmoteManager::IsTutorialDeal() const {
    return gameLogic_ && gameLogic_->IsTutorialDeal();
}

// These are the triggers of the tutorial's scripted lines: 15904 belongs to 15900, 17308 to 17300
// and 30014 to 30000. Without the exemption PassesScoringBanterGates would hold back such bot
// lines from a player who has not yet seen the reply tutorial.
bool RummyEmoteManager::IsTriggerExemptFromPreReplyFtueBlock(std::int32_t trigger) const {
    return IsTutorialDeal() && (trigger == RummyEmoteBanter::EmoteTrigger_PlayerWin ||
                                trigger == RummyEmoteBanter::EmoteTrigger_PlayerRummyWin ||
                                trigger == RummyEmoteBanter::EmoteTrigger_OpponentGreetings);
}

RummyEmoteManager::Ptr RummyEmoteManager::CreateRequest(std::int32_t emoteId,
                                                        float duration) const {
    return std::make_shared<RummyEmoteRequest>(emoteId, duration, false, true,
                                               TBXEmoteRequest::UNSET, nullptr);
}

std::string RummyEmoteManager::GetBanterTriggerCondition(const TBXEmoteRequest& shown) const {
    if (!IsTutorialDeal()) return {};
    // The cases repeat the FTUE line id constants of RummyBanterLogic, so a change there has to be
    // made here too. Another line, or a deal that is not a tutorial, gives an empty condition.
    switch (shown.lineId) {
        case 15904:
            return "FTUE_Backup_Win";
        case 17308:
            return "FTUE_Rummy_Win";
        case 30014:
            return "FTUE_Trigger_Greeting";
        default:
            return {};
    }
}

// --- Storage ------------------------------------------------------------------------------

void RummyEmoteManager::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    TBXEmoteManager::LoadMyData(reader);
    // A save without these keys loads as false, meaning not yet played this round.
    hasPlayedFewCardsLeftEmoteThisRound =
        reader.GetBool(HAS_PLAYED_FEW_CARDS_LEFT_EMOTE_KEY, false);
    hasPlayedUndoButtonEmoteThisRound =
        reader.GetBool(HAS_PLAYED_UNDO_BUTTON_EMOTE_THIS_ROUND_KEY, false);
}

void RummyEmoteManager::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    TBXEmoteManager::SaveMyData(writer);
    // Written under the keys that LoadMyData reads, so that a resumed round remembers what it has
    // already played.
    writer.SetBool(HAS_PLAYED_FEW_CARDS_LEFT_EMOTE_KEY, hasPlayedFewCardsLeftEmoteThisRound);
    writer.SetBool(HAS_PLAYED_UNDO_BUTTON_EMOTE_THIS_ROUND_KEY, hasPlayedUndoButtonEmoteThisRound);
}

// --- Playing ----------------------------------------------------------------------------------

bool RummyEmoteManager::IsRulesEmote(std::int32_t emoteId) const {
    return std::find(rummyRulesEmotes.begin(), rummyRulesEmotes.end(), emoteId) !=
           rummyRulesEmotes.end();
}

// Starts the cooldown afresh, replacing a running one instead of adding to it. With the fallback
// values, a picture at second 0 sets an end at second 10, and a banter line at second 4 moves it
// to second 19.
void RummyEmoteManager::StartEmoteCooldown(bool isBanter) {
    if (emoteCooldownTimer) emoteCooldownTimer->Stop();
    const auto* config = rummyBanterConfiguration();
    const float seconds = isBanter ? (config ? config->banterEmoteCooldownDuration : 15.0f)
                                   : (config ? config->nonBanterEmoteCooldownDuration : 10.0f);
    // The callback captures this, so the weak token tells it whether the manager still exists when
    // the countdown ends.
    std::weak_ptr<bool> alive = alive_;
    emoteCooldownTimer = TBX::Emotes::StartEmoteCountdown(seconds, [this, alive] {
        if (!alive.expired()) emoteCooldownTimer.reset();
    });
}

// Repeats the text checks for the scoring flow, which does not go through the base class's
// TryPlayEmote. Pictures pass at once. A bot's line needs bot text reactions in this game, and any
// line needs banter to be viewable.
bool RummyEmoteManager::PassesScoringBanterGates(const TBXEmoteRequest& request) const {
    if (request.IsImageEmote()) return true;
    if (request.isFromBot && !AreBotTextReactionsAvailableForCurrentGame()) return false;
    if (!IsBanterViewableByApp()) return false;
    const Config* config = banterConfiguration();
    const std::int32_t trigger = config ? config->GetTriggerId(request.lineId) : -1;
    // Until the reply tutorial has been seen, a bot's line passes only if it belongs to that
    // tutorial or is exempt in a tutorial deal. With no configuration the trigger is -1 and names
    // neither.
    return hasSeenReplyFtueEver() || !request.isFromBot || IsTriggerIdBanterReplyFTUE(trigger) ||
           IsTriggerExemptFromPreReplyFtueBlock(trigger);
}

void RummyEmoteManager::TryPlayEmote(int seat, int emoteId) {
    Ptr request = TBXEmoteRequest::GetDefaultRequest(emoteId);
    // Marks the request as a bot's, so the emotes setting applies to it in the overload below.
    request->WithIsFromBot();
    TryPlayEmote(seat, request);
}

void RummyEmoteManager::TryPlayEmote(int seat, const Ptr& request) {
    if (request == nullptr) return;
    const bool rules = IsRulesEmote(request->emoteId);
    const bool image = request->IsImageEmote();
    // A bot's picture is dropped when emotes are switched off, and a picture from a seat other
    // than 0 is dropped during the cooldown. Rules emotes pass both checks, and text lines are not
    // tested here.
    if (image && request->isFromBot && !EmotesSetting() && !rules) return;
    if (image && seat != 0 && IsEmoteCooldownActive() && !rules) return;
    if (rules) {
        // A rules emote cuts off what the seat's bubble is showing so that it does not have to
        // wait its turn.
        if (TBX::Emotes::TBXPlayerBubble* b = GetBubble(GetBubbleIndexForPlayer(seat)))
            b->CancelCurrentEmote(false);
    }
    // The cooldown starts before the scoring and bubble checks below, so a request that they drop
    // has restarted it as well.
    StartEmoteCooldown(!image);
    std::weak_ptr<bool> alive = alive_;
    if (isNextEmoteScoringFlow) {
        // The flag covers one request and is used up even if that request is then dropped, so the
        // next emote goes to its seat bubble again.
        isNextEmoteScoringFlow = false;
        TBX::Emotes::TBXPlayerBubble* scoring = GetBubble(SCORING_BUBBLE_INDEX);
        // The line stands by the seat's avatar of the scoring presentation;
        // it is dropped when the presentation cannot place it.
        bool isWinner = false;
        Engine::Vector2 at;
        // The target callback comes last because it fills isWinner and at; these are used only
        // after it has returned true.
        if (!PassesScoringBanterGates(*request) || scoring == nullptr || !scoringBubbleTarget ||
            !scoringBubbleTarget(seat, isWinner, at))
            return;
        // The request holds its callbacks, so they hold it only weakly.
        std::weak_ptr<TBX::Emotes::TBXEmoteRequest> weak = request;
        // This path returns without calling the base class, so the callback itself reports the
        // line as shown and triggers onEmoteShown.
        request->WithEmoteStartedShowingCallback([this, alive, seat, weak] {
            const auto shown = weak.lock();
            if (alive.expired() || !shown) return;
            OnTextBanterEmoteShown(seat, shown);
            onEmoteShown.Trigger(seat, *shown);
        });
        // The scoring presentation's own callback receives the placement; without it the scoring
        // bubble plays the line and isWinner and at go unused.
        if (playEmoteOnScoringBubble)
            playEmoteOnScoringBubble(request, isWinner, at);
        else
            scoring->TryPlayEmote(request);
        return;
    }
    if (request->IsTextBanterEmote()) {
        if (request->isFromBot) {
            const int bubble = GetBubbleIndexForPlayer(seat);
            // A bubble shows one bot line at a time and a second one is dropped, not queued. The
            // bubble is entered when its line starts to show, not when it is requested, and leaves
            // the set when the line finishes.
            if (bubblesShowingBanter.contains(bubble)) return;
            request->WithEmoteStartedShowingCallback([this, alive, bubble] {
                if (!alive.expired()) bubblesShowingBanter.insert(bubble);
            });
            request->WithEmoteFinishedShowingCallback([this, alive, bubble] {
                if (!alive.expired()) bubblesShowingBanter.erase(bubble);
            });
        }
        const Config* config = banterConfiguration();
        const std::int32_t trigger = config ? config->GetTriggerId(request->lineId) : -1;
        std::weak_ptr<TBX::Emotes::TBXEmoteRequest> weak = request;
        // The reply state changes when the line actually shows, so a line that is never displayed
        // does not affect which bot answers the player.
        request->WithEmoteStartedShowingCallback([this, alive, seat, weak] {
            const auto shown = weak.lock();
            if (!alive.expired() && shown)
                UpdateRummyReplyConditionStateForShownBanter(seat, shown);
        });
        if (request->isFromBot && trigger == RummyEmoteBanter::EmoteTrigger_ReplyFTUE) {
            request->WithEmoteStartedShowingCallback([this, alive] {
                // The delay counts from the moment the tutorial line is visible, not from the
                // request.
                if (!alive.expired()) ScheduleShowingReplyFtueInSeconds(REPLY_FTUE_BANTER_DELAY);
            });
        }
    }
    TBXEmoteManager::TryPlayEmote(seat, request);
}

void RummyEmoteManager::ReceiveEmoteRequest(int seat, const Ptr& request) {
    if (request == nullptr) return;
    // While a blocker is set, only reply tutorial lines go on, and this holds for the player's own
    // requests too. Without a configuration the trigger cannot be checked, so nothing passes.
    if (!emoteBlockers.empty()) {
        const Config* config = banterConfiguration();
        const bool replyFtue =
            request->IsTextBanterEmote() && config &&
            config->GetTriggerId(request->lineId) == RummyEmoteBanter::EmoteTrigger_ReplyFTUE;
        if (!replyFtue) return;
    }
    // The app user's own emotes skip the display settings; for other seats the setting that
    // matches the request, text or picture, decides.
    const bool allowed = seat == GetAppUserIndex() ||
                         (request->IsTextBanterEmote() ? AreTextReactionsAvailableBySetting()
                                                       : AreImageEmotesAvailableBySetting());
    if (allowed) TryPlayEmote(seat, request);
}

// Ids are held once and not counted: after two adds of the same id, one RemoveEmoteBlocker lifts
// the block.
void RummyEmoteManager::AddEmoteBlocker(const std::string& id) {
    if (std::find(emoteBlockers.begin(), emoteBlockers.end(), id) == emoteBlockers.end())
        emoteBlockers.push_back(id);
}

void RummyEmoteManager::RemoveEmoteBlocker(const std::string& id) {
    std::erase(emoteBlockers, id);
}

// --- Reply state ---------------------------------------------------------------------------

bool RummyEmoteManager::IsBotBanterAboutPlayerActionTrigger(std::int32_t trigger) {
    // Literal ids of RummyEmoteBanter triggers. A trigger has to be listed here for its speaker to
    // be remembered as the bot that the player can thank.
    static constexpr std::int32_t kAboutPlayer[] = {
        10200, 10300, 11200, 11300, 11800, 11900, 12000, 12100, 12200, 12400, 12500, 15100, 15300,
        15500, 15600, 15800, 15900, 16200, 16400, 16600, 16700, 16800, 16900, 17000, 17200, 17300};
    return std::find(std::begin(kAboutPlayer), std::end(kAboutPlayer), trigger) !=
           std::end(kAboutPlayer);
}

void RummyEmoteManager::UpdateRummyReplyConditionStateForShownBanter(int seat, const Ptr& request) {
    if (!request->isFromBot) return;
    const Config* config = banterConfiguration();
    const std::int32_t trigger = config ? config->GetTriggerId(request->lineId) : -1;
    if (trigger == RummyEmoteBanter::EmoteTrigger_OpponentGreetings) hasBotGreetedThisRound = true;
    // The latest bot line decides. If seat 2 shows a line of 11800 the index becomes 2, and a
    // following line of 11400 from any bot sets it back to -1, after which a thanks finds no one
    // to answer.
    lastBotBanterAboutPlayerActionPlayerIndex =
        IsBotBanterAboutPlayerActionTrigger(trigger) ? seat : -1;
}

// Seat 0 is the app user and sets a flag for the whole game; for bots only the latest seat is
// kept, and that bot answers a "nice move" or "wow".
void RummyEmoteManager::RecordCompletedPlay(int seat) {
    if (seat == 0) {
        appUserHasCompletedPlayThisGame = true;
    } else if (IsValidOpponentPlayerIndex(seat)) {
        lastCompletedBotPlayPlayerIndex = seat;
    }
}

void RummyEmoteManager::ResetRummyReplyConditionStateForNewGame() {
    lastCompletedBotPlayPlayerIndex = -1;
    lastBotBanterAboutPlayerActionPlayerIndex = -1;
    appUserHasCompletedPlayThisGame = false;
    hasBotGreetedThisRound = false;
}

// Clears the per-round counters and flags of the seats that the app user does not control; the app
// user's are left as they are.
void RummyEmoteManager::ResetBotSpecificEmoteTriggers() {
    if (gameLogic_ == nullptr) return;
    for (const auto& p : gameLogic_->players) {
        if (p->IsControlledByAppUser()) continue;
        p->hasLaidOffACardThisRound = false;
        p->hasSwappedAJokerCardThisRound = false;
        p->numberTurnsWithoutLayoffOrMeldPlacedOnTableThisRound = 0;
        p->hasMultipleTurnsWithNoTableActionThisRound = false;
        p->hasDiscardedAJokerThisRound = false;
    }
}

// Unlike the reset for a new game, this keeps appUserHasCompletedPlayThisGame, which the answer to
// a "sorry" needs across rounds.
void RummyEmoteManager::ResetRummyReplyConditionStateForNewRound() {
    lastCompletedBotPlayPlayerIndex = -1;
    lastBotBanterAboutPlayerActionPlayerIndex = -1;
    hasBotGreetedThisRound = false;
}

void RummyEmoteManager::ResetEmotesForNewRound() {
    TBXEmoteManager::ResetEmotesForNewRound();
    ResetBotSpecificEmoteTriggers();
    ResetRummyReplyConditionStateForNewRound();
    hasPlayedFewCardsLeftEmoteThisRound = false;
    hasPlayedUndoButtonEmoteThisRound = false;
    if (emoteCooldownTimer) emoteCooldownTimer->Stop();
    emoteCooldownTimer.reset();
    // A bubble left in the set would have its bot lines dropped by TryPlayEmote in the new round.
    bubblesShowingBanter.clear();
}

// The pair {nullptr, -1} means no reply. It is returned when no valid opponent is remembered, when
// the trigger has no reply line and when the reply is rate limited; no other bot is tried instead.
RummyEmoteManager::BanterOption RummyEmoteManager::GetBanterReplyForSpecificPlayer(
    std::int32_t playerTrigger, int seat) {
    if (!IsValidOpponentPlayerIndex(seat)) return {nullptr, -1};
    Ptr request = GetTextReplyRequestToTrigger(playerTrigger);
    if (request == nullptr || ShouldBanterBeRateLimited(seat, request, true)) return {nullptr, -1};
    return {request, seat};
}

RummyEmoteManager::BanterOption RummyEmoteManager::GetBanterReply(
    const TBXEmoteRequest& playerLine) {
    // During the reply tutorial the base class chooses the answer, so the conditions below cannot
    // leave the player's first reply unanswered.
    if (isReplyFtueBotResponseReady) return TBXEmoteManager::GetBanterReply(playerLine);
    const Config* config = banterConfiguration();
    const std::int32_t trigger = config ? config->GetTriggerId(playerLine.lineId) : -1;
    switch (trigger) {
        case PlayerBanterTrigger_NiceMove:
        case PlayerBanterTrigger_Wow:
            return GetBanterReplyForSpecificPlayer(trigger, lastCompletedBotPlayPlayerIndex);
        case PlayerBanterTrigger_Thanks:
            return GetBanterReplyForSpecificPlayer(trigger,
                                                   lastBotBanterAboutPlayerActionPlayerIndex);
        case PlayerBanterTrigger_Sigh:
            return {nullptr, -1};
        case PlayerBanterTrigger_Sorry:
            // A "sorry" is answered only in a two-player game, where one opponent can be meant,
            // and only after the app user has completed a play in this game.
            if (GetCurrentNumberOfPlayers() == 2 && appUserHasCompletedPlayThisGame)
                return TBXEmoteManager::GetBanterReply(playerLine);
            return {nullptr, -1};
        case PlayerBanterTrigger_Greeting:
            // A bot that has already greeted in this round should not greet again in answer, so
            // the player's greeting then stays without a reply.
            if (hasBotGreetedThisRound) return {nullptr, -1};
            return TBXEmoteManager::GetBanterReply(playerLine);
        default:
            return TBXEmoteManager::GetBanterReply(playerLine);
    }
}

// --- Controller hooks -------------------------------------------------------------------------

void RummyEmoteManager::OnTurnChanged() {
    UpdatePastTurnStatistics();
    UpdatePastTrickStatistics();
}

void RummyEmoteManager::OnNewGameStarted() {
    TryCloseReplyBubbleFtue();
    SetReplyFtueBotResponseInactive();
    ResetRummyReplyConditionStateForNewGame();
}

void RummyEmoteManager::OnDealStarting(bool versusIntroWillPlay) {
    // The menu is blocked only for deals that open with the versus intro; OnDealFinished lifts the
    // block.
    if (!IsEmotesEnabled() || !versusIntroWillPlay) return;
    AddEmoteMenuBlocker(std::string(BLOCKER_START_GAME));
    DismissEmoteMenu(true);
}

void RummyEmoteManager::OnDealFinished() {
    if (IsEmotesEnabled()) RemoveEmoteMenuBlocker(std::string(BLOCKER_START_GAME));
}

void RummyEmoteManager::OnScoringPresentationEnded() {
    RemoveEmoteMenuBlocker(std::string(BLOCKER_END_GAME));
}

void RummyEmoteManager::OnSavedGameResuming() {
    // Blockers are removed whatever their id, so none set before the resume can keep the menu or
    // the emotes closed.
    ClearEmoteMenuBlockers();
    ClearEmoteBlockers();
}

void RummyEmoteManager::OnTableEmptied() {
    ClearEmoteMenuBlockers();
    ClearEmoteBlockers();
    if (IsBanterViewableByApp()) UpdatePastGameStatistics();
}

void RummyEmoteManager::OnRoundComplete() {
    CloseReplyBubbleFtue();
}

// Once the player has made a move, the tutorial's bubble closes and its prepared bot response is
// withdrawn, so later replies follow the normal conditions of GetBanterReply.
void RummyEmoteManager::OnAppUserMoveRecorded() {
    CloseReplyBubbleFtue();
    SetReplyFtueBotResponseInactive();
}

void RummyEmoteManager::CloseReplyBubbleFtue() {
    // Through the screens' owner when there is one: it also stops a pending
    // opening and takes the bubble off the table.
    if (auto* ui = emoteUIManager())
        ui->TryCloseReplyBubbleFtue();
    else
        TryCloseReplyBubbleFtue();
}

bool RummyEmoteManager::AreBotLinesAvailable() const {
    return Static_IsBanterSupportedByApp() && AreBotTextReactionsAvailableForCurrentGame();
}

void RummyEmoteManager::OnRoundScored() {
    // The banter's turn and trick end with the round while bots may speak.
    if (AreBotLinesAvailable()) {
        UpdatePastTurnStatistics();
        UpdatePastTrickStatistics();
    }
    // Ends the round's talk: the menu stays blocked until OnScoringPresentationEnded, and the
    // emote blocker makes ReceiveEmoteRequest turn requests away. The scoring path of TryPlayEmote
    // does not look at that blocker, so scoring lines can still show.
    AddEmoteMenuBlocker(std::string(BLOCKER_END_GAME));
    DismissEmoteMenu(false);
    AddEmoteBlocker(EMOTE_BLOCKER_ENDGAME);
}

// The end of the last round updates the game statistics and any other round end the round
// statistics; one call never does both directly.
void RummyEmoteManager::OnRoundEndRecorded(bool gameCompleted) {
    if (gameCompleted) {
        UpdatePastGameStatistics();
    } else {
        UpdatePastRoundStatistics();
    }
}

bool RummyEmoteManager::TryOpenReplyBubbleFtue() {
    const bool result = TBXEmoteManager::TryOpenReplyBubbleFtue();
    // Tests whether the bubble is active now, not the base class's result, so the menu button is
    // also locked if the bubble was already open.
    if (IsReplyBubbleActive()) {
        AddEmoteMenuIndicatorBlocker(BLOCKER_REPLY_FTUE);
        if (setEmoteMenuButtonInteractable) setEmoteMenuButtonInteractable(false);
    }
    return result;
}

bool RummyEmoteManager::TryCloseReplyBubbleFtue() {
    const bool result = TBXEmoteManager::TryCloseReplyBubbleFtue();
    // Undoes the locks of TryOpenReplyBubbleFtue whatever the base class returns, so a call with
    // no open bubble, as at a new game, also leaves the menu button usable.
    RemoveEmoteMenuIndicatorBlocker(BLOCKER_REPLY_FTUE);
    if (setEmoteMenuButtonInteractable) setEmoteMenuButtonInteractable(true);
    return result;
}

}  // namespace Rummy::Talk
