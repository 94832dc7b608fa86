#pragma once
// What the table reactions ask of the banter logic and the emote manager:
// the banter logic offers a line for an event and says whether one played;
// the emote manager plays an emote in a seat's bubble (and may drop it) and
// keeps two once-per-round marks. Either may be absent: the reaction then
// skips that part.
#include <functional>
#include <string>

namespace Rummy::Model {
class RummyCard;
struct RummyModelGoOutPrediction;
}  // namespace Rummy::Model

namespace Rummy::Controller {

// The events the banter logic is told about, filled by the turn flow. The
// previous seat is always (acting seat + players - 1) % players.
struct RummyBanterDrawContext {
    int actingPlayerIndex = 0;
    std::string cardRankString;
    int previousPlayerIndex = 0;
    bool drewFromDiscard = false;
};

struct RummyBanterMeldContext {
    int actingPlayerIndex = 0;
    std::string meldTypeString;
    // The meld holds the card taken from the discard pile this turn, and
    // that card is not the round's dealt up-card.
    bool stolenCardUsedInMeld = false;
    std::string discardCardRankString;
    int previousPlayerIndex = 0;
};

struct RummyBanterLayoffContext {
    int actingPlayerIndex = 0;
    // The type word of the meld laid off on, and the seat that laid it down.
    std::string meldTypeString;
    int meldOwnerIndex = -1;
};

struct RummyBanterJokerSwapContext {
    int actingPlayerIndex = 0;
    // The rank of the card put in for the joker.
    std::string cardRankString;
    // The seat that placed the joker; whether it did so in the previous turn.
    int meldOwnerIndex = -1;
    bool isQuickSwap = false;
};

struct RummyBanterGoOutContext {
    int actingPlayerIndex = 0;
    int previousPlayerIndex = 0;
    // The acting seat's last draw was from the discard pile.
    bool drewFromDiscard = false;
};

struct RummyBanterStartOfRoundContext {
    int actingPlayerIndex = 0;
    bool drewFromDiscard = false;
    int previousPlayerIndex = 0;
    std::string cardRankString;
};

// Every operation is the banter's to answer: a banter logic that forgot one
// does not compile (a default "no line" would switch that event's lines off
// without a word).
class RummyBanterLogic {
public:
    virtual ~RummyBanterLogic() = default;
    virtual bool PlayBanterOnDraw(const RummyBanterDrawContext& context) = 0;
    virtual bool PlayBanterAtStartOfRound(const RummyBanterStartOfRoundContext& context) = 0;
    virtual bool PlayBanterOnMeldPlayed(const RummyBanterMeldContext& context) = 0;
    virtual bool PlayBanterOnLayoff(const RummyBanterLayoffContext& context) = 0;
    virtual bool PlayBanterOnJokerSwap(const RummyBanterJokerSwapContext& context) = 0;
    virtual bool PlayBanterOnRummy(int actingPlayerIndex) = 0;
    virtual bool PlayBanterOnGoOut(const RummyBanterGoOutContext& context) = 0;
    // The localized word for a run or a set that fills a line's value.
    virtual std::string GetMeldTypeString(bool isRun) const = 0;
    virtual bool PlayBanterOnUndo() = 0;
    virtual bool PlayBanterBeforeMove() = 0;
    // At the deal of a round while every seat's total is below 1.
    virtual bool PlayBanterAtGreetings() = 0;
    // At every turn change, before the seat's draw.
    virtual bool PlayBanterBeforeDraw(int seat) = 0;
    // Once, when the round's points are counted.
    virtual bool PlayBanterAtPointCounting() = 0;
    // Whether the next action waits for a bot's line to be read, and how long.
    virtual bool ShouldDelayNextAction(bool roundComplete, bool waitingForInput, int waitingSeat,
                                       bool goingOut, float& delaySeconds) = 0;
    // Runs the action after the delay (at once when a delay already runs).
    virtual void DelayNextGameplay(std::function<void()> onComplete, float delaySeconds) = 0;
    // Drops a pending delay without running its action.
    virtual void CleanupDelayTurnTimer() = 0;
};

class RummyEmoteManager {
public:
    virtual ~RummyEmoteManager() = default;
    virtual void TryPlayEmote(int seat, int emoteId) = 0;
    virtual void RecordCompletedPlay(int seat) = 0;
    // Every change of turn (the emote layer's turn and trick counts).
    virtual void OnTurnChanged() = 0;
    // A deal starts (with the versus intro or not) and has finished.
    virtual void OnDealStarting(bool versusIntroWillPlay) = 0;
    virtual void OnDealFinished() = 0;
    // A round is being scored: its turn and trick end for the banter's
    // counts, and the emote menu shuts until the scoring is over.
    virtual void OnRoundScored() = 0;
    // The won flow of a round's end has run (silently too, for a finished
    // round resumed): the past game's statistics when it completed the
    // game, else the past round's.
    virtual void OnRoundEndRecorded(bool gameCompleted) = 0;
    // The round is over: the reply prompt goes, with any opening still due.
    virtual void OnRoundComplete() = 0;
    // The person made a move (the hidden deck search aside): the reply-bubble
    // introduction closes and its bot response is no longer awaited.
    virtual void OnAppUserMoveRecorded() = 0;
    // The emote menu is open over the table (the cards are not to be touched).
    virtual bool IsEmoteMenuShowing() const = 0;
    // The round's scoring presentation has ended.
    virtual void OnScoringPresentationEnded() = 0;
    // A saved game is about to be resumed.
    virtual void OnSavedGameResuming() = 0;
    // The table is emptied (for a resume, after a failed deal, for an empty
    // game): every emote and emote-menu blocker goes, and what was seen of
    // the last game's banter is put behind.
    virtual void OnTableEmptied() = 0;
    // A new game starts: the reply state of the last game is dropped.
    virtual void OnNewGameStarted() = 0;
    // A suspended leagues game came back to the table.
    virtual void OnLeaguesGameResumed() = 0;
    // The bots' lines can show in this game and the reply tutorial's
    // schedule lets it open now.
    virtual bool CanRunReplyFtueThisGame() = 0;
    // Image emotes or text reactions are on.
    virtual bool AreEmotesEnabled() const = 0;
    // The app supports banter and the bots' text lines are available in the
    // current game.
    virtual bool AreBotLinesAvailable() const = 0;
    // The person has opened the emote menu at some time.
    virtual bool HasOpenedEmoteMenu() const = 0;
    // The round start: the once-per-round marks start over.
    // Clears the marks below, among what the emote layer resets.
    virtual void ResetEmotesForNewRound() = 0;
    bool hasPlayedUndoButtonEmoteThisRound = false;
    bool hasPlayedFewCardsLeftEmoteThisRound = false;
};

// What the turn flow tells the hints beyond the hint base's calls: a new
// round, what the person's turn start shows (its clearing, its tutorial
// hint, the glow on the cards that would meld), a draw, an opponent's table
// play once shown, a possible going out, and the moments at which every
// hint text goes, the tutorial and situation texts too (an accepted input of
// the person, an undo, a new game, a resume, a round's end): what they said
// may no longer hold.
class RummyHintReactions {
public:
    virtual ~RummyHintReactions() = default;
    virtual void OnRoundDealt() = 0;
    virtual void ClearAllHints() = 0;
    // The hints go: the automatic ones even while shown, the tutorial ones
    // only when asked.
    virtual void ClearHints(bool forceClearAutoHints, bool forceClearTutorialHints) = 0;
    // The banner shows the hint that points at the banter settings.
    virtual bool IsSettingsSituationHintShowing() const = 0;
    // The tutorial hint for the person's turn in that phase; true when one showed.
    virtual bool TryShowFTUEHintForAppUserTurn(int seat, int phase) = 0;
    // The glow on the person's cards that would meld; true when it shows.
    virtual bool TryShowPotentialMeldHighlighting() = 0;
    virtual void OnDrawApplied(int seat, const Model::RummyCard& card, bool fromDiscard) = 0;
    virtual void OnOpponentTablePlayShown(int seat, bool isNewMeld) = 0;
    virtual void OnGoOutPossible(const Model::RummyModelGoOutPrediction& prediction) = 0;
    // After a tap or input that does not fit the phase; true when a hint showed.
    virtual bool TryShowWrongPhaseHint(bool cardInHumanHand) = 0;
};

// The emote ids the reactions send, by the emote configuration's names.
struct RummyEmotes {
    enum EmoteId : int {
        Emote_GrinningFaceWithBigEyes = 1000,
        Emote_CryingFace = 1001,
        Emote_LoudlyCryingFace = 1002,
        Emote_RaisedEyebrow = 1003,
        Emote_RelievedFace = 1004,
        Emote_WearyFace = 1005,
        Emote_FaceWithSprialEyes = 1006,
        Emote_WorriedFace = 1007,
        Emote_SmirkingFace = 1009,
        Emote_GrinningFaceWithSmilingEyes = 1010,
        Emote_ThinkingFace = 1014,
        Emote_FaceWithOpenMouth = 1015,
        Emote_FaceSmilingWithSunglasses = 1101,
        Emote_FaceSmilingWithStarEyes = 1102,
        Emote_FaceWithMushroomCloudForehead = 1105,
    };
};

}  // namespace Rummy::Controller
