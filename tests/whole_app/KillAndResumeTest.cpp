// Kill and resume: the app plays a driven game headless and is killed with
// SIGKILL at seeded random moments, some while a save file is being written
// (through the app's injection point), and started again from the same data
// folder each time. Every resumed table must be one the game went through
// since the last save the app reported durable, hold the deck's number of
// cards, and the save files must read back with the configured key. The
// seeds and kill moments are printed; RUMMY_KILL_SEED and RUMMY_KILLS choose
// others (50 kills by default), and RUMMY_KILL_LATE_MS has each kill come
// that much later than the line it waited for, as on a loaded machine.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTStorageManager.h"
#include "foundations/util/KVTRandom.h"
#include "tests/whole_app/PlayAppProcess.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

// The text after "rummy: <word> " on a line that starts so, else none.
bool After(const std::string& line, const std::string& word, std::string& rest) {
    const std::string prefix = "rummy: " + word + " ";
    if (line.rfind(prefix, 0) != 0) return false;
    rest = line.substr(prefix.size());
    return true;
}

// The fields of a table text.
std::vector<std::string> Fields(const std::string& table) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (start < table.size()) {
        std::size_t end = table.find(' ', start);
        if (end == std::string::npos) end = table.size();
        fields.push_back(table.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

// The round and totals fields of a table text.
std::string RoundAndTotals(const std::string& table) {
    std::string out;
    for (const auto& f : Fields(table))
        if (!f.empty() && (f[0] == 'r' || f[0] == 't')) out += f + " ";
    return out;
}

// The two-letter cards of a shown hand's field, in order of their text.
std::vector<std::string> SortedCards(const std::string& field) {
    std::vector<std::string> cards;
    for (std::size_t i = 1; i + 1 < field.size(); i += 2) cards.push_back(field.substr(i, 2));
    std::sort(cards.begin(), cards.end());
    return cards;
}

// Whether `after` is the table `before` once the deal turned the stock's
// top card onto an empty discard pile: one card fewer in the stock, that
// card on the pile, the person's hand closed up in the setting's order
// (the same cards), the rest the same (the hidden cards' digest changes
// with the stock; the table shows the stock by its count only).
bool UpcardTurned(const std::string& before, const std::string& after) {
    const auto b = Fields(before), a = Fields(after);
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (b[i].empty() || a[i].empty()) return false;
        if (b[i][0] == 'k' && a[i][0] == 'k') continue;
        if (b[i][0] == 'h' && a[i][0] == 'h' && b[i].rfind("h#", 0) != 0) {
            if (SortedCards(a[i]) != SortedCards(b[i])) return false;
        } else if (b[i][0] == 's') {
            if (b[i].rfind("s#", 0) != 0 || a[i].rfind("s#", 0) != 0 ||
                std::atoi(a[i].c_str() + 2) + 1 != std::atoi(b[i].c_str() + 2))
                return false;
        } else if (b[i] == "d") {
            if (a[i].size() != 3 || a[i][0] != 'd') return false;
        } else if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

// The fields of one kind of a table text ('h' hands, 'm' melds), in order.
std::vector<std::string> FieldsOf(const std::string& table, char kind) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (start < table.size()) {
        std::size_t end = table.find(' ', start);
        if (end == std::string::npos) end = table.size();
        if (end > start && table[start] == kind)
            fields.push_back(table.substr(start + 1, end - start - 1));
        start = end + 1;
    }
    return fields;
}

// Whether `after` is the table `before` once the round that the person's
// last card ended has been scored: the person's hand is empty and only the
// totals differ. A save requested by that last input can hold this state,
// which no table line shows before the round ends.
// When that score ends the round or the game, the saved state is the round's
// end ("between") or the game's ("over"), kept by its round and totals only.
bool ScoredAfterGoingOut(const std::string& before, const std::string& after) {
    const auto a = Fields(before), b = Fields(after);
    const bool ended =
        after.find(" between ") != std::string::npos || after.find(" over ") != std::string::npos;
    if (ended) {
        const auto hands = FieldsOf(before, 'h');
        return !a.empty() && !b.empty() && a[0] == b[0] && !hands.empty() && hands[0].empty();
    }
    if (a.size() != b.size()) return false;
    bool emptyHand = false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == "h" && b[i] == "h") emptyHand = true;
        if (a[i] != b[i] && !(a[i].rfind('t', 0) == 0 && b[i].rfind('t', 0) == 0)) return false;
    }
    return emptyHand;
}

// Whether the game went through the table: the very table (or the same deal
// with its upcard turned, which the round does by itself), or for a game
// resumed between two rounds a table of the same round with the same totals.
bool WentThrough(const std::vector<std::string>& tables, const std::string& table) {
    const bool between = table.find(" between ") != std::string::npos;
    for (const auto& t : tables)
        if (t == table || UpcardTurned(t, table) || ScoredAfterGoingOut(t, table) ||
            (between && RoundAndTotals(t) == RoundAndTotals(table)))
            return true;
    return false;
}

// The number of cards on a table text: two letters a card in the d, h and
// m fields, and the counts of the stock and the other hands ("s#31", "h#10").
int CardCount(const std::string& table) {
    int count = 0;
    for (const auto& f : Fields(table)) {
        if (f.empty() || (f[0] != 's' && f[0] != 'd' && f[0] != 'h' && f[0] != 'm')) continue;
        if (f.size() > 1 && f[1] == '#') {
            count += std::atoi(f.c_str() + 2);
        } else {
            count += static_cast<int>(f.size() - 1) / 2;
        }
    }
    return count;
}

// The person's hand (the first) took one card, nothing went to the table.
bool PersonDrew(const std::string& before, const std::string& after) {
    const auto h0 = FieldsOf(before, 'h'), h1 = FieldsOf(after, 'h');
    return !h0.empty() && !h1.empty() && h1[0].size() == h0[0].size() + 2 &&
           FieldsOf(before, 'm') == FieldsOf(after, 'm');
}

// A new meld on the table, and the person's hand gave its cards.
bool PersonMelded(const std::string& before, const std::string& after) {
    const auto h0 = FieldsOf(before, 'h'), h1 = FieldsOf(after, 'h');
    return !h0.empty() && !h1.empty() && h1[0].size() + 6 <= h0[0].size() &&
           FieldsOf(after, 'm').size() > FieldsOf(before, 'm').size();
}

// Whether only the person's melds grew: a card of the hand went onto a meld on
// the table, no new meld.
bool PersonLaidOff(const std::string& before, const std::string& after) {
    const auto h0 = FieldsOf(before, 'h'), h1 = FieldsOf(after, 'h');
    const auto m0 = FieldsOf(before, 'm'), m1 = FieldsOf(after, 'm');
    std::size_t c0 = 0, c1 = 0;
    for (const auto& m : m0) c0 += m.size();
    for (const auto& m : m1) c1 += m.size();
    return !h0.empty() && !h1.empty() && h1[0].size() < h0[0].size() && m0.size() == m1.size() &&
           c1 > c0;
}

// One card of the person's hand went onto the discard pile.
bool PersonDiscarded(const std::string& before, const std::string& after) {
    const auto h0 = FieldsOf(before, 'h'), h1 = FieldsOf(after, 'h');
    const auto d0 = FieldsOf(before, 'd'), d1 = FieldsOf(after, 'd');
    return !h0.empty() && !h1.empty() && h1[0].size() + 2 == h0[0].size() && !d0.empty() &&
           !d1.empty() && d1[0].size() == d0[0].size() + 2 &&
           FieldsOf(before, 'm') == FieldsOf(after, 'm');
}

// Whether an opponent's hand changed: a move of theirs, which saves too. A
// table without hands (a round or game that ended) shows no such move.
bool OpponentsMoved(const std::string& before, const std::string& after) {
    const auto h0 = FieldsOf(before, 'h'), h1 = FieldsOf(after, 'h');
    if (h0.size() < 2 || h1.size() != h0.size()) return false;
    return !std::equal(h0.begin() + 1, h0.end(), h1.begin() + 1);
}

}  // namespace

// A kill loses none of the person's moves. Each run plays until the person
// makes a kind of move not yet tried (a draw, a meld, a lay-off, a discard),
// waits for the app's line that a save holding that move is on disk, and is
// killed at once; the next start must resume a table that holds the move.
// The save must come before any opponent moves: an opponent's move saves
// the table too, and a kill after that save would pass with the move's own
// save missing. The opponents are paced by the game clock (seconds before
// each of their moves) so that a save asked for by the move, held back at
// most a second by the rule between saves, comes first.
// Checked once by hand: with the person's per-move save request taken out of
// the turn flow, the discard's run fails here ("not saved before an opponent
// moved"), since the next save is the opponent's.
TEST(PlayAppKill, AKillRightAfterEachKindOfThePersonsMoveResumesARoundThatHoldsIt) {
    const fs::path data =
        fs::temp_directory_path() / ("rummy-kill-move-" + std::to_string(::getpid()));
    fs::remove_all(data);
    const std::string errors = data.string() + "-stderr.txt";
    const std::vector<std::string> args{
        "--headless",     "--size", "320x180",     "--data-dir", data.string(),
        "--auto-person",  "--seed", "5",           "--players",  "2",
        "--target-score", "500",    "--bot-delay", "5",          "--report-saves"};
    using Clock = std::chrono::steady_clock;
    struct Move {
        const char* name;
        bool (*happened)(const std::string& before, const std::string& after);
        bool tried = false;
    };
    Move moves[] = {{"draw", &PersonDrew},
                    {"meld", &PersonMelded},
                    {"lay-off", &PersonLaidOff},
                    {"discard", &PersonDiscarded}};
    // The whole test stays within the suite's limit of 300 s.
    const auto deadline = Clock::now() + std::chrono::seconds(260);
    // The tables since the last move, to be matched by the next run's resumed one.
    std::vector<std::string> sinceMove;
    const char* lastMove = nullptr;
    for (;;) {
        const bool allTried =
            std::all_of(std::begin(moves), std::end(moves), [](const Move& m) { return m.tried; });
        PlayAppProcess app(args, errors);
        std::map<int, std::string> states;
        std::string last, resumed;
        int moveState = -1, durableState = -1;
        Move* made = nullptr;
        auto onLine = [&](const std::string& line) {
            std::string rest;
            if (After(line, "resumed", rest)) {
                resumed = rest;
                return allTried;
            }
            if (After(line, "state", rest)) {
                const int index = std::atoi(rest.c_str());
                const std::string table = rest.substr(rest.find(' ') + 1);
                states[index] = table;
                if (made == nullptr && !last.empty())
                    for (Move& m : moves)
                        if (!m.tried && m.happened(last, table)) {
                            made = &m;
                            moveState = index;
                            break;
                        }
                last = table;
                return made != nullptr;
            }
            if (After(line, "durable", rest)) durableState = std::atoi(rest.c_str());
            return false;
        };
        const auto left = [&] {
            return std::max(
                std::chrono::milliseconds(1),
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()));
        };
        app.ReadUntil(onLine, left());
        bool opponentFirst = false, savedInTime = false;
        if (made != nullptr) {
            // Until the save that holds the move is durable; killed at once.
            savedInTime = app.ReadUntil(
                [&](const std::string& line) {
                    onLine(line);
                    if (line.rfind("rummy: state ", 0) == 0 &&
                        OpponentsMoved(states[moveState], last))
                        opponentFirst = true;
                    return opponentFirst || durableState >= moveState;
                },
                std::chrono::seconds(30));
        }
        app.Kill();
        if (lastMove != nullptr) {
            SCOPED_TRACE(lastMove);
            ASSERT_FALSE(resumed.empty()) << "the run did not resume a game";
            EXPECT_TRUE(WentThrough(sinceMove, resumed))
                << "the resumed round lacks the person's " << lastMove << ": " << resumed;
        }
        if (allTried || HasFailure()) break;
        ASSERT_NE(made, nullptr) << "the person made no move of a kind not yet tried in time";
        ASSERT_TRUE(savedInTime && !opponentFirst)
            << "the person's " << made->name << " was not saved before an opponent moved";
        made->tried = true;
        lastMove = made->name;
        std::printf("%s at state %d, killed at once after its save of state %d\n", made->name,
                    moveState, durableState);
        sinceMove.clear();
        for (const auto& [index, table] : states)
            if (index >= moveState) sinceMove.push_back(table);
    }
    if (HasFailure()) {
        std::ifstream in(errors);
        for (std::string l; std::getline(in, l);) std::printf("  %s\n", l.substr(0, 100).c_str());
    } else {
        fs::remove_all(data);
        fs::remove(errors);
    }
}

namespace {

// Runs the app on a data folder until a durable save of a state at least
// `minState` reaches the disk, then kills it. Gives the tables from that
// state on (one of them is on disk) and the table the run resumed, if any.
struct DurableRun {
    std::vector<std::string> sinceDurable;
    std::string resumed;
    int durableState = -1;
};

DurableRun RunUntilDurable(const fs::path& data, const std::string& errors, int minStates) {
    const std::vector<std::string> args{
        "--headless",     "--size", "320x180",     "--data-dir", data.string(),
        "--auto-person",  "--seed", "5",           "--players",  "2",
        "--target-score", "40",     "--bot-delay", "0",          "--report-saves"};
    PlayAppProcess app(args, errors);
    DurableRun run;
    int states = 0;
    auto onLine = [&](const std::string& line) {
        std::string rest;
        if (After(line, "resumed", rest)) {
            run.resumed = rest;
        } else if (After(line, "state", rest)) {
            ++states;
        } else if (After(line, "durable", rest) && states >= minStates) {
            run.durableState = std::atoi(rest.c_str());
            return true;
        }
        return false;
    };
    const bool stopped = app.ReadUntil(onLine, std::chrono::seconds(180));
    app.Kill();
    if (!stopped) return run;
    for (const auto& l : app.lines()) {
        std::string r;
        if (After(l, "state", r) && std::atoi(r.c_str()) >= run.durableState)
            run.sinceDurable.push_back(r.substr(r.find(' ') + 1));
    }
    return run;
}

std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// A data folder copied from another keeps to its own saves: the engine
// preference that records the last save file still names the original's
// folder, yet the copy resumes the game it holds (not the original's later
// one) and never writes into the original's folder.
TEST(PlayAppKill, ACopiedDataFolderResumesItsOwnGameAndLeavesTheOriginalAlone) {
    const fs::path original =
        fs::temp_directory_path() / ("rummy-copied-" + std::to_string(::getpid()));
    const fs::path copy = original.string() + "-copy";
    fs::remove_all(original);
    fs::remove_all(copy);
    const std::string errors = original.string() + "-stderr.txt";

    const DurableRun first = RunUntilDurable(original, errors, 6);
    ASSERT_FALSE(first.sinceDurable.empty()) << "the first run saved nothing";
    fs::copy(original, copy, fs::copy_options::recursive);

    // The original plays on past the copied state and saves again.
    const DurableRun later = RunUntilDurable(original, errors, 12);
    ASSERT_FALSE(later.sinceDurable.empty()) << "the original's second run saved nothing";
    ASSERT_TRUE(WentThrough(first.sinceDurable, later.resumed)) << later.resumed;
    const std::string laterTable = later.sinceDurable.front();
    ASSERT_FALSE(WentThrough(first.sinceDurable, laterTable))
        << "the original did not move on from the copied state: " << laterTable;
    const std::string savedA = FileText(original / "KVTPlayerPrefsA.txt");
    const std::string savedB = FileText(original / "KVTPlayerPrefsB.txt");

    const DurableRun copied = RunUntilDurable(copy, errors, 4);
    ASSERT_FALSE(copied.resumed.empty()) << "the copy resumed no game";
    EXPECT_TRUE(WentThrough(first.sinceDurable, copied.resumed))
        << "the copy resumed a table it never saved: " << copied.resumed
        << "\n  (the original's later table " << laterTable << ")";
    EXPECT_EQ(FileText(original / "KVTPlayerPrefsA.txt"), savedA);
    EXPECT_EQ(FileText(original / "KVTPlayerPrefsB.txt"), savedB);
    if (!HasFailure()) {
        fs::remove_all(original);
        fs::remove_all(copy);
        fs::remove(errors);
    }
}

TEST(PlayAppKill, ResumedGamesAreAGameStateAfterTheLastDurableSaveAndSavesReadBack) {
    const std::uint32_t seed = static_cast<std::uint32_t>(EnvInt("RUMMY_KILL_SEED", 20261228));
    const int kills = std::max(1, EnvInt("RUMMY_KILLS", 50));
    const int lateMs = EnvInt("RUMMY_KILL_LATE_MS", 0);
    std::printf("kill seed %u, %d kills\n", seed, kills);
    KVT::Common::KVTRandom random(static_cast<std::int32_t>(seed));
    const fs::path data = fs::temp_directory_path() / ("rummy-kill-" + std::to_string(::getpid()));
    fs::remove_all(data);
    const std::string errors = (data.string() + "-stderr.txt");
    const std::vector<std::string> args{
        "--headless",      "--size", "320x180",     "--data-dir", data.string(),
        "--auto-person",   "--seed", "5",           "--players",  "2",
        "--target-score",  "40",     "--bot-delay", "0",          "--report-saves",
        "--save-stall-ms", "30"};

    // The tables the game went through since the last durable save; the
    // first one is the table on disk.
    std::vector<std::string> sinceDurable;
    int deck = 0;
    int insideSaves = 0, resumes = 0;
    bool everDurable = false;
    for (int k = 0; k <= kills; ++k) {
        // The folder as this run found it, kept for a look when the run fails.
        const fs::path before = data.string() + "-before";
        fs::remove_all(before);
        if (fs::exists(data)) fs::copy(data, before, fs::copy_options::recursive);
        PlayAppProcess app(args, errors);
        // How this run ends: the last runs to the game's end; the others by
        // time, inside the n-th save write, or just after a durable save.
        const int mode = k == kills ? 3 : random.Next(0, 3);
        const int waitMs = random.Next(150, 2500);
        const int nthSave = random.Next(1, 3);
        std::string rest;
        int saveWrites = 0;
        bool resumedChecked = false, newGame = false;
        // The app's lines taken into the account below, in order.
        std::size_t handled = 0;
        auto onLine = [&](const std::string& line) {
            ++handled;
            // A resumed table, or the first table of a new game (a save
            // taken as the game was being dealt resumes as the same deal).
            auto checkResumed = [&](const std::string& table) {
                ++resumes;
                EXPECT_TRUE(!everDurable || WentThrough(sinceDurable, table))
                    << "run " << k << " went on from a table the game never had since its "
                    << "last durable save: " << table << "\n  (" << sinceDurable.size()
                    << " tables since, the last "
                    << (sinceDurable.empty() ? "" : sinceDurable.back()) << ")";
                if (table.find(" between ") == std::string::npos &&
                    table.find(" over ") == std::string::npos && deck > 0) {
                    EXPECT_EQ(CardCount(table), deck) << "run " << k << ": " << table;
                }
                sinceDurable.assign(1, table);
            };
            if (After(line, "resumed", rest)) {
                resumedChecked = true;
                checkResumed(rest);
            } else if (line == "rummy: new game") {
                resumedChecked = true;
                // Right on a first start or after a game that had ended;
                // otherwise its first table must be one the game had (a save
                // taken while a game was being dealt starts the same deal).
                // The save a seat's going out asks for holds the game's end
                // (its result and statistics recorded) when that ends the
                // game, before any " over " table shows it.
                const auto wentOut = [](const std::string& t) {
                    if (t.find(" between ") != std::string::npos) return false;
                    const auto hands = FieldsOf(t, 'h');
                    return std::any_of(hands.begin(), hands.end(),
                                       [](const std::string& h) { return h.empty() || h == "#0"; });
                };
                const bool ended = std::any_of(sinceDurable.begin(), sinceDurable.end(),
                                               [](const std::string& t) {
                                                   return t.find(" over ") != std::string::npos;
                                               }) ||
                                   (!sinceDurable.empty() && wentOut(sinceDurable.back()));
                newGame = everDurable && !ended;
                if (!newGame) {
                    everDurable = false;
                    sinceDurable.clear();
                }
            } else if (After(line, "state", rest)) {
                const std::string table = rest.substr(rest.find(' ') + 1);
                if (deck == 0 && table.find(" between ") == std::string::npos &&
                    table.find(" over ") == std::string::npos)
                    deck = CardCount(table);
                if (newGame) {
                    newGame = false;
                    checkResumed(table);
                } else {
                    sinceDurable.push_back(table);
                }
            } else if (After(line, "durable", rest)) {
                // The table at that state index and everything after it.
                int index = std::atoi(rest.c_str());
                std::vector<std::string> states;
                for (const auto& l : app.lines()) {
                    std::string r;
                    if (After(l, "state", r) && std::atoi(r.c_str()) >= index)
                        states.push_back(r.substr(r.find(' ') + 1));
                }
                if (!states.empty()) sinceDurable = states;
                everDurable = true;
                return mode == 2;
            } else if (After(line, "save", rest) && rest.rfind("writing KVTPlayerPrefs", 0) == 0) {
                return mode == 1 && ++saveWrites == nthSave;
            }
            return false;
        };
        if (mode == 3) {
            app.ReadUntil(onLine, std::chrono::seconds(240));
            EXPECT_EQ(app.Wait(), 0);
            bool over = false;
            for (const auto& l : app.lines()) over = over || l.rfind("rummy: game over", 0) == 0;
            EXPECT_TRUE(over) << "the last run did not reach the game's end";
        } else {
            const bool stopped =
                app.ReadUntil(onLine, std::chrono::milliseconds(mode == 0 ? waitMs : 20000));
            if (mode == 1 && stopped) ++insideSaves;
            std::printf("run %d: killed %s\n", k,
                        mode == 0   ? ("after " + std::to_string(waitMs) + " ms").c_str()
                        : mode == 1 ? (stopped ? "inside a save" : "(no save came)")
                                    : (stopped ? "after a durable save" : "(no save came)"));
            // As on a loaded machine, where the kill comes after the app went on.
            if (lateMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(lateMs));
            app.Kill();
        }
        // The lines the app wrote before it ended that the reading had not
        // come to (a kill lands late on a loaded machine): a save of the
        // tables they show, or of the new game they announce, may be on disk.
        while (handled < app.lines().size()) onLine(app.lines()[handled]);
        // A run killed before its table came up (a slow start under load)
        // says neither; one that showed a table must have said which it was.
        const bool showedATable =
            std::any_of(app.lines().begin(), app.lines().end(), [](const std::string& l) {
                std::string table;
                return After(l, "state", table);
            });
        EXPECT_TRUE(resumedChecked || !showedATable)
            << "run " << k << " showed a table without resuming or starting a game";
        // Whatever was on disk reads back with the configured key.
        if (fs::exists(data / "KVTPlayerPrefsA.txt") || fs::exists(data / "KVTPlayerPrefsB.txt")) {
            ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
            KVT::Common::KVTStorageManager storage;
            EXPECT_TRUE(storage.GetAndReloadStorageReader(data.string()).HasKey("FreshInstallTime"))
                << "run " << k << ": the saves do not read back";
        }
        if (HasFailure() || std::getenv("RUMMY_KILL_VERBOSE")) {
            for (const auto& l : app.lines()) std::printf("  %s\n", l.substr(0, 100).c_str());
            if (HasFailure()) break;
        }
    }
    std::printf("%d resumes, %d kills inside a save\n", resumes, insideSaves);
    EXPECT_GT(insideSaves, 0);
    if (!HasFailure()) {
        fs::remove_all(data);
        fs::remove_all(data.string() + "-before");
        fs::remove(errors);
    }
}
