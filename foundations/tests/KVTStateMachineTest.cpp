/*
 * Checks when a state machine changes its state and which callbacks the states receive on the way.
 * The states write to one global log, cleared before each test, so an expected list fixes the
 * order across several states. A guarded switch respects the current state's CanExit() and returns
 * whether the wanted state is current, while a forced one leaves regardless.
 */
#include "foundations/flow/KVTStateMachine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using KVT::Common::KVTTimeVals;
using KVT::State::KVTState;
using KVT::State::KVTStateMachine;

namespace {

std::vector<std::string> g_log;

struct Logged : KVTState {
    explicit Logged(std::string n = "typed", bool exitable = true)
        : name(std::move(n)), canExit(exitable) {}
    void DoFirstUpdate() override { g_log.push_back("enter " + name); }
    void DoUpdate(KVTTimeVals) override { g_log.push_back("update " + name); }
    bool CanExit() override { return canExit; }
    void DoExit() override { g_log.push_back("exit " + name); }
    std::string name;
    bool canExit;
};

// Switches the machine away from itself during its own update.
struct Leaving : KVTState {
    explicit Leaving(KVTStateMachine& m) : machine(m) {}
    void DoUpdate(KVTTimeVals) override {
        machine.ForceSwitchToState(nullptr);
        // The switch has just dropped the machine's reference to this state, and reading a member
        // here needs the object alive: the machine has to hold it until DoUpdate returns.
        g_log.push_back("left " + std::to_string(alive));
    }
    KVTStateMachine& machine;
    int alive = 1;
};

struct StateMachineTest : ::testing::Test {
    void SetUp() override { g_log.clear(); }
};

}  // namespace

TEST_F(StateMachineTest, GuardedSwitchesStayWhileForcedOnesLeave) {
    KVTStateMachine machine;
    machine.DoUpdate(KVTTimeVals::ONE);  // empty: nothing
    auto stuck = std::make_shared<Logged>("stuck", false);
    EXPECT_TRUE(machine.SwitchToState(stuck));
    // A refused switch returns false and never enters the new state, so neither "other" nor
    // "typed" shows up in the log below.
    EXPECT_FALSE(machine.SwitchToState(std::make_shared<Logged>("other")));
    EXPECT_FALSE(machine.SwitchToState<Logged>());
    EXPECT_EQ(machine.currentState(), stuck);
    machine.DoUpdate(KVTTimeVals::ONE);

    auto next = std::make_shared<Logged>("next");
    // Forcing skips the CanExit() question but not DoExit(), so "stuck" is still told that it ends
    // before "next" is entered.
    machine.ForceSwitchToState(next);
    // "next" is entered and left without an update in between, which shows that DoFirstUpdate runs
    // inside the switch and not with the next DoUpdate.
    machine.ForceSwitchToState(nullptr);
    EXPECT_EQ(machine.currentState(), nullptr);
    EXPECT_EQ(g_log, (std::vector<std::string>{"enter stuck", "update stuck", "exit stuck",
                                               "enter next", "exit next"}));
}

TEST_F(StateMachineTest, SameObjectIsNotReenteredButTheSameTypeIs) {
    KVTStateMachine machine;
    auto state = std::make_shared<Logged>("a");
    machine.SwitchToState(state);
    // True here means that the wanted state is current; there is no exit and no second enter.
    EXPECT_TRUE(machine.SwitchToState(state));
    machine.ForceSwitchToState(state);
    EXPECT_EQ(g_log, std::vector<std::string>{"enter a"});

    machine.SwitchToState<Logged>();
    machine.ForceSwitchToState<Logged>();
    EXPECT_EQ(g_log, (std::vector<std::string>{"enter a", "exit a", "enter typed", "exit typed",
                                               "enter typed"}));
}

TEST_F(StateMachineTest, StateMaySwitchAwayFromItselfWhileItRuns) {
    KVTStateMachine machine;
    machine.ForceSwitchToState(
        std::make_shared<Leaving>(machine));  // the machine is the only owner
    machine.DoUpdate(KVTTimeVals::ONE);
    EXPECT_EQ(g_log, std::vector<std::string>{"left 1"});
    EXPECT_EQ(machine.currentState(), nullptr);
}
