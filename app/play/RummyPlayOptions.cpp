/*
 * Reads the app's options in one pass over the arguments, comparing each with the known names. A
 * known option sets its field, along with the value after it where it takes one; anything else is
 * collected in its old order for the engine host. The first missing or bad value ends the pass
 * with a reason. An option added to the chain needs its entry in the usage text as well, since the
 * two are not linked.
 */
#include "app/play/RummyPlayOptions.h"

#include <charconv>

#include "app/play/RummyAppTime.h"

namespace Rummy::App {
namespace {

// The number must fill the whole text: "12x" reads as 12 but stops at the x, so it is refused.
// Empty text, a leading space or plus sign, and a value too large for T are refused too. Since out
// may already be written when the result is false, as with "12x", callers read into a local first.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

// The adjacent literals form one string with static lifetime, so the caller frees nothing. Each
// line carries its own newline, and continuation lines are indented to the description column by
// spaces.
const char* RummyPlayOptions::Usage() {
    return "  --seed N               successive deal seeds from N; seeds the other draws too\n"
           "  --players 2-4          the seats of a new game\n"
           "  --target-score N       the points that end a new game\n"
           "  --leagues-config FILE  the leagues ladder to use instead of the authored one\n"
           "                         (tests)\n"
           "  --no-leagues           the leagues stay off: the relaxed game only (tests)\n"
           "  --bot-delay SECONDS    the opponents' delay before each move\n"
           "  --launch-url URL       the link the app was opened with\n"
           "  --app-time YYYY-MM-DDTHH:MM  the app clock starts at that local time\n"
           "  --open-notification CODE  start as if the stored notification of CODE was tapped\n"
           "  --auto-person          a driver makes the person's moves (tests)\n"
           "  --auto-person-loses    the driver never lays down: it draws from the stock and\n"
           "                         discards its highest card, a game it loses (tests)\n"
           "  --auto-person-confirms the driver answers a question's Yes, not its No (tests)\n"
           "  --auto-leagues-play    the driver also starts each next leagues game from\n"
           "                         the hub (tests)\n"
           "  --auto-special-opponent-opt-out  the driver drops the month's special\n"
           "                         opponent from the next game once, from the hub (tests)\n"
           "  --skip-consent-popup   no first-start consent popup (automated runs)\n"
           "  --skip-how-to-play     no first-start how-to-play pages (automated runs)\n"
           "  --wait-for-replies     headless frames wait for the replies of requests in\n"
           "                         flight, so scripted input meets them (tests)\n"
           "  --report-saves         print every change of the table and every durable save\n"
           "  --report-sounds        print the name of every sound hook as it starts (tests)\n"
           "  --report-frames        print, once a second, the frames run and the frame rate\n"
           "                         in force (benchmarks)\n"
           "  --report-start         print the start-up's steps, each with its time from the\n"
           "                         start, up to the first frame shown (benchmarks)\n"
           "  --save-stall-ms N      wait N ms inside each save file write (crash tests)\n"
           "  --shot-at EVENT:FILE   a screenshot when the event comes (repeatable): dealt,\n"
           "                         late, last-card, joker-swap, tap-to-skip, round-results,\n"
           "                         game-results, game-results-points (the Final Results\n"
           "                         3.5 s in, their points shown), xp-bar, level-up, titles\n"
           "                         (the titles list of the level-up), ad (an ad on screen),\n"
           "                         dealt-after-ad,\n"
           "                         message-after-ad (a message box after an ad),\n"
           "                         rematch-offered (the game results offer a rematch),\n"
           "                         versus (the leagues' versus intro), leagues-hub,\n"
           "                         leagues-hub-end (the hub after a leagues game),\n"
           "                         leagues-hub-panel (that hub with its next-game panel in),\n"
           "                         leagues-hub-count (that hub once the person's row has\n"
           "                         counted up to the points of the game),\n"
           "                         streak-step (the daily streak's end-of-game step),\n"
           "                         streak-hub (the daily streak's hub),\n"
           "                         special-opponent (the month's opponent arrives),\n"
           "                         season-badge (a season's badge popup),\n"
           "                         first-time-popup (a one-time explanation, once in)\n"
           "                         xp-boost (the special opponent's XP boost popup)\n"
           "  --winning-animations-debug  open the winning animations debug screen\n"
           "  --test-rematch         a lost game offers a rematch paid by a video, without\n"
           "                         the leagues; a driver skips the first video (tests)\n";
}

// On failure args is left as it was given, but out may already hold the options read before the
// bad one. Fields of options that are not given keep the values they had, and a single-valued
// option given twice keeps the later value. error may be null when the caller wants no reason.
bool RummyPlayOptions::Extract(std::vector<std::string>& args, RummyPlayOptions& out,
                               std::string* error) {
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // This reference stays good for the whole step because args is not changed inside the
        // loop.
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like and moves i past it, so the loop does not
        // read it as an option. With "--seed --players 3" the seed's text is "--players", which
        // then fails as a number.
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                if (error) *error = a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        // Returns false so that a branch can leave with it in one statement. It sees v by
        // reference, so the message holds the text just read, such as "bad value for --players:
        // 5".
        auto bad = [&] {
            if (error) *error = "bad value for " + a + ": " + v;
            return false;
        };
        if (a == "--launch-url") {
            // The link goes straight into its field with no check of its form; an empty one is
            // accepted.
            if (!value(out.launchUrl)) return false;
        } else if (a == "--app-time") {
            if (!value(v)) return false;
            // The parse result is stored first and tested after, so a text that fails leaves the
            // field without a time.
            out.appTime = RummyAppTime::Parse(v);
            if (!out.appTime) return bad();
        } else if (a == "--open-notification") {
            std::int32_t n = 0;
            if (!value(v)) return false;
            // Any 32-bit code passes, negative ones included; whether a notification is stored
            // under it is found out later, in OpenStoredNotification.
            if (!ParseNumber(v, n)) return bad();
            out.openNotification = n;
        } else if (a == "--auto-person") {
            out.autoPerson = true;
        } else if (a == "--auto-person-loses") {
            // The variant switches on the driver as well, so --auto-person need not be given
            // beside it. The confirming and the opt-out variants do the same.
            out.autoPerson = out.autoPersonLoses = true;
        } else if (a == "--auto-person-confirms") {
            out.autoPerson = out.autoPersonConfirms = true;
        } else if (a == "--auto-leagues-play") {
            // Sets its own flag alone and leaves autoPerson as it is.
            out.autoLeaguesPlay = true;
        } else if (a == "--auto-special-opponent-opt-out") {
            out.autoPerson = out.autoSpecialOpponentOptOut = true;
        } else if (a == "--no-leagues") {
            out.noLeagues = true;
        } else if (a == "--skip-consent-popup") {
            out.skipConsentPopup = true;
        } else if (a == "--skip-how-to-play") {
            out.skipHowToPlay = true;
        } else if (a == "--wait-for-replies") {
            out.waitForReplies = true;
        } else if (a == "--report-saves") {
            out.reportSaves = true;
        } else if (a == "--report-sounds") {
            out.reportSounds = true;
        } else if (a == "--report-frames") {
            out.reportFrames = true;
        } else if (a == "--report-start") {
            out.reportStart = true;
        } else if (a == "--winning-animations-debug") {
            out.winningAnimationsDebug = true;
        } else if (a == "--test-rematch") {
            out.testRematch = true;
        } else if (a == "--seed") {
            std::int32_t n = 0;
            if (!value(v)) return false;
            // There is no range beyond that of 32 bits, so 0 and negative seeds are accepted;
            // 3000000000 overflows and is refused.
            if (!ParseNumber(v, n)) return bad();
            out.seed = n;
        } else if (a == "--players") {
            int n = 0;
            if (!value(v)) return false;
            // The range is tested only after a successful parse: 2, 3 and 4 pass, 1 and 5 are
            // refused.
            if (!ParseNumber(v, n) || n < 2 || n > 4) return bad();
            out.players = n;
        } else if (a == "--target-score") {
            std::int32_t n = 0;
            if (!value(v)) return false;
            // A target of 0 or less is refused, so a target that is set is at least 1.
            if (!ParseNumber(v, n) || n <= 0) return bad();
            out.targetScore = n;
        } else if (a == "--leagues-config") {
            if (!value(v)) return false;
            // An empty name is refused here, so the optional, once set, names something.
            if (v.empty()) return bad();
            out.leaguesConfig = v;
        } else if (a == "--save-stall-ms") {
            int n = 0;
            if (!value(v)) return false;
            // From 0 up to a minute. A given 0 still sets the optional, which differs from leaving
            // the option out.
            if (!ParseNumber(v, n) || n < 0 || n > 60000) return bad();
            out.saveStallMs = n;
        } else if (a == "--shot-at") {
            if (!value(v)) return false;
            // The split is at the first colon, so the file name may hold more of them:
            // "dealt:C:/a.png" gives the event "dealt" and the file "C:/a.png".
            const auto colon = v.find(':');
            const std::string event = v.substr(0, colon);
            // A missing colon is tested first, because npos + 1 would wrap round to 0. A colon at
            // the very end means no file name and is refused. Event names must match exactly, case
            // included, and a new event has to be added to this list before it can be asked for.
            if (colon == std::string::npos || colon + 1 == v.size() ||
                (event != "dealt" && event != "late" && event != "melds" && event != "last-card" &&
                 event != "joker-swap" && event != "tap-to-skip" && event != "round-results" &&
                 event != "game-results" && event != "game-results-points" && event != "xp-bar" &&
                 event != "level-up" && event != "titles" && event != "ad" &&
                 event != "dealt-after-ad" && event != "message-after-ad" &&
                 event != "rematch-offered" && event != "versus" && event != "leagues-hub" &&
                 event != "leagues-hub-end" && event != "leagues-hub-panel" &&
                 event != "leagues-hub-count" && event != "streak-step" && event != "streak-hub" &&
                 event != "special-opponent" && event != "season-badge" &&
                 event != "first-time-popup" && event != "xp-boost"))
                return bad();
            // Shots add up in the order given, and the same event may be asked for more than once
            // with different files.
            out.eventShots.push_back({event, v.substr(colon + 1)});
        } else if (a == "--bot-delay") {
            float s = 0;
            if (!value(v)) return false;
            // Fractions are read here, so 0.5 means half a second; a negative delay or one above
            // 60 is refused.
            if (!ParseNumber(v, s) || s < 0 || s > 60) return bad();
            out.botDelay = s;
        } else {
            // An unknown name is no error at this point. It stays with the arguments after it that
            // are not options of the app, for the host to judge.
            rest.push_back(a);
        }
    }
    // args is replaced only now, after the whole list has been read without a failure.
    args = std::move(rest);
    return true;
}

}  // namespace Rummy::App
