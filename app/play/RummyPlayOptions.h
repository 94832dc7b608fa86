#pragma once
// The app's own command-line options, taken out before the engine host's
// command line is read:
//   --launch-url URL     the link the app was opened with
//   --app-time YYYY-MM-DDTHH:MM
//                        the app clock starts at that local time and runs on
//   --open-notification CODE
//                        starts as if the stored notification of that request
//                        code had been tapped (its user info becomes the
//                        launch's "data")
//   --auto-person        the person's moves are made by a driver that taps and
//                        drags the cards at their places on the table (tests);
//                        headless without --frames it plays to the game's end
//   --auto-person-loses  as --auto-person, but the driver never lays down: it
//                        draws from the stock and discards its highest card,
//                        so it loses whatever the deals (tests)
//   --seed N             successive deal seeds from N
//   --players N          2 to 4 seats for a new game (the settings otherwise)
//   --target-score N     the points that end a new game
//   --bot-delay S        the bots' delay before each move, in seconds
//   --skip-consent-popup the loading screen shows no first-start consent popup
//                        (automated runs; the person's consent is not recorded)
//   --skip-how-to-play   the first start shows no how-to-play pages before the
//                        tutorial deal (automated runs)
//   --report-saves       prints every change of the table and every durable save
//   --report-sounds      prints "sound <hook>" as each sound hook starts (tests)
//   --report-start       prints the start-up's steps with their times, up to
//                        the first frame shown (benchmarks)
//   --winning-animations-debug
//                        opens the winning animations debug screen over the
//                        table (off unless given)
//   --save-stall-ms N    each save file write, once its new text is complete
//                        and before it replaces the old file, says "save
//                        writing" and waits N ms (an injection point for
//                        crash tests)
//   --shot-at EVENT:FILE a screenshot when the event comes: "dealt" (the
//                        person's first turn of a round), "late" (the
//                        person's turn with three melds on the table or at
//                        most 60 cards in the stock), "melds" (the
//                        person's turn with three melds on the table),
//                        "last-card" (the
//                        person's turn with one card left, after the draw),
//                        "joker-swap" (the flash on a joker the person has
//                        just taken from a meld), "tap-to-skip" (the
//                        overlay offering to skip a winning sequence),
//                        "round-results", "game-results", "ad" (an ad on
//                        screen), "dealt-after-ad" (the first turn after an
//                        ad), "leagues-hub-end" (the hub after a leagues
//                        game, mid-animation), "leagues-hub-panel" (that
//                        hub once its next-game panel is in; the panel's
//                        status, play label and button state are printed);
//                        with it the app
//                        prints where the
//                        table's key places are on the screen, and leaves
//                        once the last one asked for is taken (tests)
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundations/time/DateTime.h"

namespace Rummy::App {

struct RummyPlayOptions {
    std::string launchUrl;
    std::optional<std::int32_t> openNotification;
    // The local start time of the app clock.
    std::optional<KVT::System::DateTime> appTime;
    bool autoPerson = false;
    // The driver plays a person who never lays down (a lost game).
    bool autoPersonLoses = false;
    // The driver answers a message box with its last button (a question's
    // Yes) in place of its first.
    bool autoPersonConfirms = false;
    bool autoLeaguesPlay = false;
    // The driver drops the month's special opponent from the next game once.
    bool autoSpecialOpponentOptOut = false;
    std::optional<std::int32_t> seed;
    std::optional<int> players;
    std::optional<std::int32_t> targetScore;
    // A leagues ladder read in place of the authored one (tests).
    std::optional<std::string> leaguesConfig;
    // The leagues stay off (tests of the relaxed game).
    bool noLeagues = false;
    std::optional<float> botDelay;
    bool skipConsentPopup = false;
    bool skipHowToPlay = false;
    // Each headless frame waits for the replies of the requests in flight.
    bool waitForReplies = false;
    bool reportSaves = false;
    // "sound <hook>" for every sound hook as it starts playing.
    bool reportSounds = false;
    // Once a second of real time: the frames run so far and the rate in force.
    bool reportFrames = false;
    // The start-up's steps and the first frame shown, timed from the start.
    bool reportStart = false;
    bool winningAnimationsDebug = false;
    // A lost game offers a rematch paid by a rewarded video without the
    // leagues; the driver takes it, skipping the first video.
    bool testRematch = false;
    std::optional<int> saveStallMs;
    struct EventShot {
        std::string event;
        std::string file;
    };
    std::vector<EventShot> eventShots;

    // Takes the app's options out of args (the rest stays for the host);
    // false with a reason in *error for a bad value.
    static bool Extract(std::vector<std::string>& args, RummyPlayOptions& out, std::string* error);
    static const char* Usage();
};

}  // namespace Rummy::App
