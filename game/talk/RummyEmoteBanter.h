/*
 * Names trigger ids for use in code and declares the lookup over the trigger table. A trigger id
 * is the base of a block of line ids, so a line is identified by its trigger and its position in
 * that block. The constants here and the table in the source file are kept separately, so a new
 * constant also needs a row there before IsKnownTrigger accepts it. The struct holds no state and
 * its functions are static.
 */
#pragma once
// The Rummy banter triggers: their ids, how many lines each has in the key
// catalogue, and the localized meld type word that some lines take.
#include <cstdint>
#include <span>
#include <string>

namespace Rummy::Talk {

// The table rows from 3100 to 3900 and from 13100 to 14200 have no constant here.
struct RummyEmoteBanter {
    static constexpr std::int32_t EmoteTrigger_BotStartDiscard = 10000;
    static constexpr std::int32_t EmoteTrigger_BotStartDeck = 10100;
    static constexpr std::int32_t EmoteTrigger_PlayerStartDiscard = 10200;
    static constexpr std::int32_t EmoteTrigger_PlayerStartDeck = 10300;
    static constexpr std::int32_t EmoteTrigger_BotDiscard = 11000;
    static constexpr std::int32_t EmoteTrigger_BotDiscardAndPlay = 11100;
    static constexpr std::int32_t EmoteTrigger_PlayerDiscard = 11200;
    static constexpr std::int32_t EmoteTrigger_PlayerDiscardAndPlay = 11300;
    static constexpr std::int32_t EmoteTrigger_BotMeld = 11400;
    static constexpr std::int32_t EmoteTrigger_BotMultimeld = 11500;
    static constexpr std::int32_t EmoteTrigger_BotJokerSwap = 11600;
    static constexpr std::int32_t EmoteTrigger_BotLayoff = 11700;
    static constexpr std::int32_t EmoteTrigger_PlayerMeld = 11800;
    static constexpr std::int32_t EmoteTrigger_PlayerMultimeld = 11900;
    static constexpr std::int32_t EmoteTrigger_PlayerJokerSwap = 12000;
    static constexpr std::int32_t EmoteTrigger_PlayerJokerQuickSwap = 12100;
    static constexpr std::int32_t EmoteTrigger_PlayerLayoff = 12200;
    static constexpr std::int32_t EmoteTrigger_BotTension = 12300;
    static constexpr std::int32_t EmoteTrigger_PlayerTension = 12400;
    static constexpr std::int32_t EmoteTrigger_TensionDiscardDraw = 12500;
    static constexpr std::int32_t EmoteTrigger_BotRummy = 15000;
    static constexpr std::int32_t EmoteTrigger_PlayerRummy = 15100;
    static constexpr std::int32_t EmoteTrigger_BotJokerBonus = 15200;
    static constexpr std::int32_t EmoteTrigger_PlayerJokerBonus = 15300;
    static constexpr std::int32_t EmoteTrigger_BotTenPlusPoints = 15400;
    static constexpr std::int32_t EmoteTrigger_PlayerTenPlusPoints = 15500;
    static constexpr std::int32_t EmoteTrigger_PlayerTwentyPlusPoints = 15600;
    static constexpr std::int32_t EmoteTrigger_BotWinClose = 15700;
    static constexpr std::int32_t EmoteTrigger_PlayerWinClose = 15800;
    // In a tutorial deal this trigger, EmoteTrigger_PlayerRummyWin and
    // EmoteTrigger_OpponentGreetings are exempt from the block on bot lines that holds until the
    // reply tutorial has been seen.
    static constexpr std::int32_t EmoteTrigger_PlayerWin = 15900;
    static constexpr std::int32_t EmoteTrigger_DrawToClose = 16000;
    static constexpr std::int32_t EmoteTrigger_BotDiscardOut = 16100;
    static constexpr std::int32_t EmoteTrigger_PlayerDiscardOut = 16200;
    static constexpr std::int32_t EmoteTrigger_JokerStart = 16300;
    static constexpr std::int32_t EmoteTrigger_PlayerQuickMeld = 16400;
    static constexpr std::int32_t EmoteTrigger_BotQuickMeld = 16500;
    static constexpr std::int32_t EmoteTrigger_PlayerManyLayoff = 16600;
    static constexpr std::int32_t EmoteTrigger_PlayerThirdPlay = 16700;
    static constexpr std::int32_t EmoteTrigger_PlayerManyRummy = 16800;
    static constexpr std::int32_t EmoteTrigger_PlayerUndo = 16900;
    static constexpr std::int32_t EmoteTrigger_PlayerQuickWin = 17000;
    static constexpr std::int32_t EmoteTrigger_BotQuickWin = 17100;
    static constexpr std::int32_t EmoteTrigger_PlayerThinking = 17200;
    static constexpr std::int32_t EmoteTrigger_PlayerRummyWin = 17300;
    static constexpr std::int32_t EmoteTrigger_PlayerSecondJoker = 17400;
    static constexpr std::int32_t EmoteTrigger_BotComeback = 17500;
    // Once a bot has shown a line of this trigger, RummyEmoteManager leaves the player's greeting
    // unanswered for the rest of the round, unless the reply tutorial's response is due.
    static constexpr std::int32_t EmoteTrigger_OpponentGreetings = 30000;
    // A line of this trigger passes RummyEmoteManager::ReceiveEmoteRequest even while emote
    // blockers are set, and showing it schedules the tutorial's reply step.
    static constexpr std::int32_t EmoteTrigger_ReplyFTUE = 99000;

    struct TriggerLines {
        std::int32_t triggerId;
        // With triggerId 17300 and lineCount 8 the lines are 17301 to 17308.
        std::int32_t lineCount;  // line ids run from triggerId + 1 upwards
        bool playerTrigger;      // the player's own lines (the rest are the bots')
    };
    // Every trigger of the game: the bots' triggers, the player's triggers and
    // the bots' replies to them.
    static std::span<const TriggerLines> AllTriggers();
    static bool IsKnownTrigger(std::int32_t triggerId);

    // The localized word "run" or "set".
    static std::string GetMeldTypeString(bool isRun);
};

}  // namespace Rummy::Talk
