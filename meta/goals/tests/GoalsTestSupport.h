/*
 * Gives the goal tests a game, goals, a log listener and a clock that they control fully. A test
 * usually pins the zone first, then sets the time, builds a library or a single goal, and changes
 * the scripted game's fields between the steps it checks. Goals read those fields through the game
 * logic interface, while the calls that goals make back are recorded for the test to inspect. The
 * zone and the app clock are process-wide and the warning listener is registered globally, so
 * their guard objects undo the change when they are destroyed and must outlive the code that
 * relies on them.
 */
#pragma once
// A scripted game for goals to read, goal and stat builders, and a pinned
// local clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "meta/goals/KVTGoal.h"
#include "meta/goals/KVTGoalLibrary.h"
#include "meta/goals/KVTGoalStatWinCount.h"
#include "meta/goals/KVTIGoalGameLogic.h"

namespace GoalsTest {

using KVT::Goals::GoalDifficulty;
using KVT::Goals::GoalState;
using KVT::Goals::KVTGoal;
using KVT::System::DateTime;
using KVT::System::DateTimeKind;
using DealType = KVT::Common::KVTDealBase::Type;
using Op = KVT::Goals::KVTGoalStatInt::Op;

// A game whose counters a test sets by hand.
struct ScriptedGame : KVT::Goals::KVTIGoalGameLogic {
    bool IsGameInProgress() const override { return inProgress; }
    // A replay still counts as a game in progress, but goals must not process it.
    bool ShouldGoalsProcessCurrentGameState() const override { return inProgress && !replaying; }
    std::int32_t HintsUsed() const override { return hints; }
    std::int32_t UndosUsed() const override { return undos; }
    std::int32_t MovesMade() const override { return moves; }
    std::int32_t TotalMovesMadeNoUndos() const override { return movesNoUndos; }
    float GameplayTime() const override { return seconds; }
    std::optional<std::int32_t> WonScore() const override { return score; }
    std::optional<KVT::Goals::KVTGoalDealInfo> CurrentDeal() const override { return deal; }
    std::optional<KVT::Goals::KVTGoalMoveInfo> LastMove() const override { return lastMove; }
    std::int32_t NumGamesEverWon() const override { return gamesWon; }
    // Without a deal nothing matches. A description of type Random or Invalid matches whatever is
    // dealt; other types must equal the deal's type. The card order is not compared.
    bool DoesCurrentDealMatch(const KVT::Common::KVTDealDescription& d) const override {
        return deal && (d.dealType == DealType::Random || d.dealType == DealType::Invalid ||
                        d.dealType == deal->type);
    }
    // The attempt is counted even when topScreenDeals makes it fail, so a test can tell a refused
    // deal from one never tried.
    bool TryDealDefaultGameFromTopScreen() override {
        ++defaultDeals;
        return topScreenDeals;
    }
    // Only records a copy, in call order. Neither deal nor inProgress changes; a test that needs
    // the game dealt calls Deal itself.
    void DealGameForDescription(const KVT::Common::KVTDealDescription& d) override {
        dealtFor.push_back(d);
    }
    void SetLastKnownEntryPoint(std::string_view e) override { entryPoint = e; }

    // A new deal of the given type and order.
    void Deal(DealType type = DealType::Random, std::string order = "AS2H") {
        // Only the deal and inProgress change. Counters, score, last move and replaying keep their
        // values, so a test that plays several games resets them itself.
        deal = KVT::Goals::KVTGoalDealInfo{type, std::move(order), false};
        inProgress = true;
    }

    bool inProgress = false;
    bool replaying = false;
    std::int32_t hints = 0, undos = 0, moves = 0, movesNoUndos = 0, gamesWon = 0;
    float seconds = 0;
    std::optional<std::int32_t> score;
    std::optional<KVT::Goals::KVTGoalDealInfo> deal;
    std::optional<KVT::Goals::KVTGoalMoveInfo> lastMove;
    bool topScreenDeals = false;
    int defaultDeals = 0;
    std::vector<KVT::Common::KVTDealDescription> dealtFor;
    std::string entryPoint;
};

// A stat of kind T comparing with op against target.
template <typename T>
std::unique_ptr<T> IntStat(Op op, std::int32_t target, bool progressive = false) {
    auto s = std::make_unique<T>();
    s->backingLogicalOp.logicOp = op;
    s->backingLogicalOp.storedRhs = target;
    s->isProgressive = progressive;
    return s;
}

// A goal template: "Win {0} games" over a progressive win count.
inline std::shared_ptr<KVTGoal> WinGoal(std::string name, std::int32_t id, GoalDifficulty d,
                                        std::int32_t wins = 1, std::int32_t xp = 50) {
    auto g = std::make_shared<KVTGoal>();
    g->name = std::move(name);
    g->goalID = id;
    g->difficulty = d;
    g->xpAwarded = xp;
    g->displayFormatText = "Win {0} games";
    g->stats.push_back(
        IntStat<KVT::Goals::KVTGoalStatWinCount>(Op::GreaterThanOrEqual, wins, true));
    return g;
}

// A library of one win goal per difficulty ("G0" to "G2").
inline std::shared_ptr<KVT::Goals::KVTGoalLibrary> OneWinGoalPerDifficulty() {
    auto lib = std::make_shared<KVT::Goals::KVTGoalLibrary>();
    // Name and ID differ by one: difficulty 0 gives "G0" with goal ID 1, and difficulty 2 gives
    // "G2" with ID 3. Each needs one win and awards 50 XP, the defaults of WinGoal.
    for (int d = 0; d < 3; ++d)
        lib->allGoals_.push_back(
            WinGoal("G" + std::to_string(d), d + 1, static_cast<GoalDifficulty>(d)));
    return lib;
}

// Leaves the template untouched and returns a separate goal, owned by the caller and already in
// progress.
inline std::unique_ptr<KVTGoal> Runtime(const KVTGoal& t) {
    auto g = KVT::Goals::KVTGoalLibrary::CreateRuntimeGoalFromTemplate(t);
    g->setCurrentGoalState(GoalState::InProgress);
    return g;
}

// The warning lines logged while it lives.
class WarningCapture {
public:
    // The listener holds this object's address, which is why copying is deleted. lines is declared
    // before id_, so it already exists when the listener is registered.
    WarningCapture()
        : id_(KVT::Common::KVTLogger::AddWarningListener(
              [this](const std::string& t) { lines.push_back(t); })) {}
    ~WarningCapture() { KVT::Common::KVTLogger::RemoveWarningListener(id_); }
    WarningCapture(const WarningCapture&) = delete;
    WarningCapture& operator=(const WarningCapture&) = delete;
    // Looks for the text anywhere within a single line; text split over two warnings is not found.
    bool Contains(std::string_view text) const {
        for (const auto& l : lines) {
            if (l.find(text) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::string> lines;

private:
    KVT::Common::KVTLogger::ListenerId id_;
};

// Changes TZ for the whole process and puts it back on destruction, so pinned zones must be
// nested, not overlapped.
class PinnedZone {
public:
    explicit PinnedZone(const char* zone) {
        const char* old = std::getenv("TZ");
        hadZone_ = old != nullptr;
        // Copied at once, because setenv may invalidate the pointer that getenv returned.
        if (old) saved_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~PinnedZone() {
        // Tells an unset TZ from one set to an empty string, which must be restored differently.
        if (hadZone_) {
            setenv("TZ", saved_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
        KVT::Common::KVTDateTime::SetUtcSourceForTests(nullptr);
    }
    // The local time of the app clock from now on.
    static void SetNow(int y, int mo, int d, int h = 12, int mi = 0) {
        // The conversion uses the zone in force at this moment, so a PinnedZone must exist before
        // the call. The clock then stands still: it returns the same instant until the next SetNow
        // or the zone's destruction.
        const DateTime utc = DateTime(y, mo, d, h, mi, 0, DateTimeKind::Local).ToUniversalTime();
        KVT::Common::KVTDateTime::SetUtcSourceForTests([utc] { return utc; });
    }

private:
    std::string saved_;
    bool hadZone_ = false;
};

}  // namespace GoalsTest
