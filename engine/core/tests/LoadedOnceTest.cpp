// LoadedOnce opens a set of library functions once for the whole process,
// from any thread, and keeps a failure without trying again.
#include "engine/core/LoadedOnce.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "engine/core/SharedLibrary.h"

namespace {

// The pointer takes its type from the real strlen, so calls through the bound function are still
// checked by the compiler.
struct CFunctions {
    decltype(&std::strlen) strlen = nullptr;
};

// Counts the runs of both open functions. It is atomic because they may run on any of the test's
// threads, and each test sets it back to 0 since both share it.
std::atomic<int> opens{0};

// The && makes Bind run only after Open succeeded; either step can leave its reason in error.
bool OpenC(Engine::SharedLibrary& library, CFunctions& f, std::string& error) {
    ++opens;
    return library.Open("libc.so.6", &error) && library.Bind(f.strlen, "strlen", &error);
}

// The library itself opens, so the failure comes from the second step, the lookup of a name that
// does not exist.
bool OpenMissing(Engine::SharedLibrary& library, CFunctions& f, std::string& error) {
    ++opens;
    return library.Open("libc.so.6", &error) && library.Bind(f.strlen, "no_such_function", &error);
}

TEST(LoadedOnce, OpensOnceForEveryThreadAndKeepsTheFunctions) {
    static Engine::LoadedOnce<CFunctions, Engine::SharedLibrary> c("the C library", OpenC);
    opens = 0;
    EXPECT_FALSE(c.IsLoaded());
    std::vector<const CFunctions*> got(8);
    std::vector<std::thread> threads;
    // Each thread writes only its own slot, and got never grows, so the references stay valid. The
    // slots are read only after every join.
    for (auto& slot : got)
        threads.emplace_back([&slot] {
            std::string error;
            slot = c.Get(error);
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(opens, 1);
    EXPECT_TRUE(c.IsLoaded());
    for (const CFunctions* f : got) EXPECT_EQ(f, got[0]);
    ASSERT_NE(got[0], nullptr);
    EXPECT_EQ(got[0]->strlen("four"), 4u);
    EXPECT_EQ(&c.Bound(), got[0]);
}

TEST(LoadedOnce, AFailureNamesTheLibrariesAndIsNotRetried) {
    static Engine::LoadedOnce<CFunctions, Engine::SharedLibrary> c("the C library", OpenMissing);
    opens = 0;
    // The second pass starts with an empty error string, so its message has to come from the
    // failure kept by the first.
    for (int i = 0; i < 2; ++i) {
        std::string error;
        EXPECT_EQ(c.Get(error), nullptr);
        EXPECT_EQ(error.rfind("cannot load the C library: ", 0), 0u) << error;
        EXPECT_NE(error.find("no_such_function"), std::string::npos) << error;
    }
    EXPECT_EQ(opens, 1);
    // IsLoaded is true after a failure too: it says the one attempt is over, not that it
    // succeeded.
    EXPECT_TRUE(c.IsLoaded());
}

}  // namespace
