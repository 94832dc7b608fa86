// bot-tuner: plays seeded games between named bots on the bot game runner and
// prints each bot's win rate, points per round, Go Rummy rate and decision
// time; can write the analysis records of every game as JSON.
//
//   bot-tuner [options] BOT BOT [BOT BOT]
//     BOT               Random, HighValue, Okay, a parameter set name of the
//                       lookup (Normal, Hard, Hint), or file:PATH of a
//                       parameter asset to try
//     --games N         games to play (200)
//     --seed S          series seed (1)
//     --decks D         decks (1); --jokers J jokers per deck (2)
//     --target T        target score (the default for the player count)
//     --deals KIND      none, relaxed or hard deal filters (none)
//     --assets DIR      the bot assets folder (the source tree's)
//     --analysis FILE   write every game's analysis record to FILE
//     --fixed-seats     keep each bot on its seat instead of rotating
//     --errors          print the errors logged during the games
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/json/KVTJson.h"
#include "game/bots/data/RummyBotAssetError.h"
#include "game/bots/data/RummyBotAssetReader.h"
#include "game/bots/rules/RummyBotRules.h"
#include "game/bots/runner/RummyBotAnalysisGame.h"
#include "game/bots/runner/RummyBotMatch.h"
#include "game/model/rummy/RummyModelConsts.h"
#include "platform/log/KVTEngineLog.h"

namespace {

using namespace Rummy::Bots;

// Goes to stderr, which keeps stdout for the result table. The return value is the exit code for a
// bad command line, so callers can write return Usage(...) in one step; failures during the run
// itself exit with 1.
int Usage(const char* message) {
    std::fprintf(stderr, "bot-tuner: %s\n", message);
    std::fprintf(stderr,
                 "usage: bot-tuner [--games N] [--seed S] [--decks D] [--jokers J] [--target T]\n"
                 "                 [--deals none|relaxed|hard] [--assets DIR] [--analysis FILE]\n"
                 "                 [--fixed-seats] [--errors] BOT BOT [BOT BOT]\n");
    return 2;
}

// Accepts the text only when the number takes up its whole length: "12x" stops at the x and ""
// gives an error, so both return false. A number too large for an int is refused too. Note that
// value may already be changed when the answer is false, as with "12x", which leaves 12 in it.
bool ParseInt(std::string_view text, int& value) {
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// Binary mode hands the bytes over unchanged. An unreadable path throws instead of returning an
// empty string, so a mistyped path can't pass for an empty asset.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw RummyBotAssetError(path + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    RummyBotMatchSettings settings;
    settings.games = 200;
    int decks = 1;
    int jokers = 2;
    // 0 stands for "not given". The option refuses numbers below 1, so a user can't pass 0 by
    // hand, and the rules below can test target > 0.
    int target = 0;
    std::string deals = "none";
    std::string assets = RummyBotAssetReader::SourceAssetsFolder(RUMMY_SOURCE_DIR).string();
    std::string analysisFile;
    std::vector<std::string> names;
    bool printErrors = false;

    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Moves i on to the value it returns, so the loop's own ++i then steps past it. At the end
        // of the arguments it returns null and leaves i alone. A leading dash is not looked at
        // here, which lets "--seed -5" through as -5.
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        // A missing value and a malformed one both give false, so one message per option covers
        // the two cases.
        auto nextInt = [&](int& value) {
            const char* text = next();
            return text != nullptr && ParseInt(text, value);
        };
        if (arg == "--games") {
            if (!nextInt(settings.games) || settings.games < 1) return Usage("bad --games");
        } else if (arg == "--seed") {
            int seed = 0;
            if (!nextInt(seed)) return Usage("bad --seed");
            settings.seed = seed;
        } else if (arg == "--decks") {
            if (!nextInt(decks) || decks < 1 || decks > Rummy::Model::RummyModelConsts::MAX_DECKS) {
                return Usage("bad --decks");
            }
        } else if (arg == "--jokers") {
            if (!nextInt(jokers) || jokers < 0 ||
                jokers > Rummy::Model::RummyModelConsts::MAX_JOKERS) {
                return Usage("bad --jokers");
            }
        } else if (arg == "--target") {
            if (!nextInt(target) || target < 1) return Usage("bad --target");
        } else if (arg == "--deals") {
            const char* kind = next();
            if (kind == nullptr) return Usage("bad --deals");
            // Kept as plain text here. The word is checked inside the try block below, where the
            // matching filters are picked.
            deals = kind;
        } else if (arg == "--assets") {
            const char* dir = next();
            if (dir == nullptr) return Usage("bad --assets");
            assets = dir;
        } else if (arg == "--analysis") {
            const char* file = next();
            if (file == nullptr) return Usage("bad --analysis");
            analysisFile = file;
        } else if (arg == "--errors") {
            printErrors = true;
        } else if (arg == "--fixed-seats") {
            settings.rotateSeats = false;
        } else if (!arg.empty() && arg.front() == '-') {
            // Comes after the known options, so what is left with a leading dash is a mistake and
            // not a bot name. A stray negative number ends here as well.
            return Usage("unknown option");
        } else {
            names.emplace_back(arg);
        }
    }
    if (names.size() < 2 || names.size() > 4) return Usage("name two to four bots");

    // Bot faults are counted, not printed one by one.
    int loggedErrors = 0;
    // The sink captures loggedErrors and printErrors by reference. Both are declared outside the
    // try block, so they outlast the games that log through it.
    KVT::Platform::SetEngineLogSink([&](std::string_view line) {
        ++loggedErrors;
        // A string_view need not end in a zero byte, so the length is passed as the precision,
        // which printf expects as an int.
        if (printErrors) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    });

    try {
        RummyBotAssetReader reader(assets);
        // Loaded whichever bots are named, even if all of them come from files, so the assets
        // folder has to be usable in every run.
        const auto lookup = reader.LoadParametersLookup();
        // Declared at this level and not inside the if, because settings.filters points into what
        // the library owns. It has to stay alive until Play has returned.
        std::shared_ptr<const RummyDealFiltersLibraryObject> library;
        if (deals != "none") {
            library = reader.LoadDealFiltersLibrary();
            const auto& object = deals == "relaxed" ? library->relaxedDeals
                                 : deals == "hard"  ? library->hardDeals
                                                    : nullptr;
            // A word other than the two kinds has picked a null object above and is turned down
            // here, before any game is played.
            if (deals != "relaxed" && deals != "hard") return Usage("bad --deals");
            if (object && object->filters) settings.filters = &*object->filters;
        }

        std::vector<RummyBotMatchEntrant> entrants;
        for (const std::string& name : names) {
            RummyBotMatchEntrant entrant;
            entrant.label = name;
            // rfind with start position 0 can match at the very beginning only, so this is a
            // prefix test. "file:a.json" then gives the path "a.json", as the prefix is five
            // characters long.
            if (name.rfind("file:", 0) == 0) {
                const std::string path = name.substr(5);
                // The file is read and parsed once, here, so a bad asset stops the run before the
                // first game. The factory holds the result through a shared pointer, which keeps
                // the parameters alive after this loop step ends.
                auto object = std::make_shared<const RummyBotParametersObject>(
                    RummyBotAssetReader::ParseParametersObject(ReadFile(path), path));
                // Builds a new bot on each call, from the same shared and constant parameters, so
                // bots made by one factory don't share state through them.
                entrant.create = [object] {
                    auto bot = std::make_unique<RummyBotRules>(object->parameters.botName);
                    bot->SetParameters(object->parameters);
                    // The conversion to the base pointer also fixes the lambda's return type.
                    return std::unique_ptr<RummyBotBase>(std::move(bot));
                };
            } else {
                entrant.create = RummyBotMatch::NamedBotFactory(name, lookup);
            }
            // An empty factory is how an unknown name shows up. Bots from files have had theirs
            // set above, so this can only concern the named ones.
            if (!entrant.create) {
                std::fprintf(stderr, "bot-tuner: no bot named %s\n", name.c_str());
                return 2;
            }
            entrants.push_back(std::move(entrant));
        }

        const int players = static_cast<int>(entrants.size());
        // Starts from the default rules and overrides what the command line controls. The hand
        // size depends on both players and decks, so it is worked out once both are known.
        settings.rules = Rummy::Model::RummyModelRules::Default();
        settings.rules.numberOfPlayers = players;
        settings.rules.numberOfDecks = decks;
        settings.rules.numberOfJokers = jokers;
        settings.rules.numberOfStartingCards =
            Rummy::Model::RummyModelConsts::GetHandSizeForPlayers(players, decks);
        // An explicit target wins; otherwise the target follows from the number of entrants.
        settings.rules.scoreRequirement =
            target > 0 ? target
                       : Rummy::Model::RummyModelConsts::GetDefaultWinScoreForPlayers(players);
        // Recording is asked for only when there is a file to write it to.
        settings.recordAnalysis = !analysisFile.empty();

        KVT::Common::KVTJsonValue analysis = KVT::Common::KVTJsonValue::array();
        // The callback turns each record it is handed into JSON and gathers them in memory; the
        // file is written in one go after the table.
        const auto result = RummyBotMatch::Play(
            settings, entrants,
            [&](const RummyBotAnalysisGame& game) { analysis.push_back(game.ToJson()); });

        std::printf(
            "%d games, %d rounds (%d cancelled, %d stalled), %d undecided; %d players, %d decks, "
            "%d jokers, %d cards, target %d, deals %s, seed %d\n",
            result.games, result.rounds, result.cancelledRounds, result.stalledRounds,
            result.undecidedGames, players, decks, jokers, settings.rules.numberOfStartingCards,
            settings.rules.scoreRequirement, deals.c_str(), settings.seed);
        std::printf("%-24s %8s %9s %12s %10s %14s %12s\n", "bot", "wins", "win rate",
                    "points/round", "go rummy", "us/decision", "worst us");
        for (const auto& stats : result.entrants) {
            // The rates are fractions, so 0.25 prints as 25.0%. The percent sign takes one column,
            // which is why a width of 8 here lines up with 9 in the heading, and 9 with 10.
            std::printf("%-24s %8d %8.1f%% %12.2f %9.2f%% %14.1f %12.1f\n", stats.label.c_str(),
                        stats.wins, 100.0 * stats.WinRate(), stats.PointsPerRound(),
                        100.0 * stats.GoRummyRate(), stats.MicrosecondsPerDecision(),
                        std::chrono::duration<double, std::micro>(stats.worstDecision).count());
        }
        if (loggedErrors > 0) std::printf("errors logged: %d\n", loggedErrors);
        // Comes after the table, so the results are already printed if the file can't be written.
        if (!analysisFile.empty()) {
            std::ofstream out(analysisFile, std::ios::binary);
            out << analysis.dump(1) << '\n';
            // A failed open leaves the stream in a failed state and turns the write into a no-op,
            // so this one test covers the open as well.
            if (!out) {
                std::fprintf(stderr, "bot-tuner: cannot write %s\n", analysisFile.c_str());
                return 1;
            }
        }
    } catch (const std::exception& e) {
        // Standard exceptions from loading, parsing or playing end up here, and the message is the
        // only explanation the user gets. That is why ReadFile puts the path into its text.
        std::fprintf(stderr, "bot-tuner: %s\n", e.what());
        return 1;
    }
    return 0;
}
