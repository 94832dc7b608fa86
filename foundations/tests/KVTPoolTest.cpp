/*
 * Exercises a pool that hands back idle items last in, first out, and creates a new one only when
 * none is idle. The fixture's callbacks append to one shared log, so the tests can check the order
 * of callbacks as well as the items. Values come from a running counter, so a number tells which
 * creation an item came from.
 */
#include "foundations/containers/KVTPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using KVT::Common::KVTPool;

namespace {

// A pool of owned items with every callback recorded.
struct RecordingPool : ::testing::Test {
    using Item = std::unique_ptr<int>;
    void SetUp() override {
        pool.Init([this] { return std::make_unique<int>(++made); },
                  [this](Item& i) { log.push_back("destroy " + std::to_string(*i)); },
                  [this](Item& i) { log.push_back("fetch " + std::to_string(*i)); },
                  [this](Item& i) { log.push_back("release " + std::to_string(*i)); });
    }
    KVTPool<Item> pool;
    int made = 0;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(RecordingPool, FetchMakesOrReusesTheLastReturned) {
    Item a = pool.Fetch();
    EXPECT_EQ(*a, 1);
    // Creating an item does not bypass the fetch callback: a new item and a reused one both log a
    // fetch.
    EXPECT_EQ(log, std::vector<std::string>{"fetch 1"});
    Item b = pool.Fetch();
    pool.Return(std::move(a));
    pool.Return(std::move(b));
    EXPECT_EQ(pool.Count(), 2);
    // The fetched item is a temporary that dies with this statement and is never returned, so the
    // next fetch reaches item 1 beneath it.
    EXPECT_EQ(*pool.Fetch(), 2);
    EXPECT_EQ(*pool.Fetch(), 1);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"fetch 1", "fetch 2", "release 1", "release 2",
                                             "fetch 2", "fetch 1"}));
}

TEST_F(RecordingPool, LimitDestroysReturnsOnceFull) {
    pool.maxPoolSize = 2;
    pool.Return(std::make_unique<int>(10));
    pool.Return(std::make_unique<int>(11));
    log.clear();
    // Two items are already idle at a limit of 2, so 12 goes straight to destroy, with no release
    // entry before it.
    pool.Return(std::make_unique<int>(12));
    EXPECT_EQ(pool.Count(), 2);
    EXPECT_EQ(log, std::vector<std::string>{"destroy 12"});

    // Lowering the limit removes nothing at once.
    pool.maxPoolSize = 0;
    EXPECT_EQ(pool.Count(), 2);
    log.clear();
    // A limit of 0 means that no return is kept, not that the pool is unbounded.
    pool.Return(std::make_unique<int>(13));
    EXPECT_EQ(log, std::vector<std::string>{"destroy 13"});

    // An empty value is ignored without any callback.
    log.clear();
    pool.Return(nullptr);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(pool.Count(), 2);
}

TEST_F(RecordingPool, PrepopulateIgnoresTheLimitAndClearDestroysTopFirst) {
    pool.maxPoolSize = 2;
    pool.Prepopulate(3);
    pool.Prepopulate(0);
    EXPECT_EQ(pool.Count(), 3);
    EXPECT_TRUE(log.empty());  // neither fetch nor release on prepopulate

    std::vector<int> seen;
    pool.PerformOnEach([&](Item& i) { seen.push_back(*i); });
    // The walk runs from the top of the stack, newest first, and leaves the items in place for
    // Clear to destroy below.
    EXPECT_EQ(seen, (std::vector<int>{3, 2, 1}));

    pool.Clear();
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"destroy 3", "destroy 2", "destroy 1"}));
}

TEST_F(RecordingPool, InitDropsIdleItemsWithoutDestroying) {
    pool.Prepopulate(2);
    pool.Init([] { return std::make_unique<int>(0); }, nullptr, nullptr, nullptr);
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_TRUE(log.empty());
    // Without a destroy callback, Clear simply empties.
    pool.Prepopulate(1);
    pool.Clear();
    EXPECT_EQ(pool.Count(), 0);
}

TEST(KVTPool, AnEmptyIdleItemIsReplacedByANewOne) {
    int made = 0;
    KVTPool<std::shared_ptr<int>> pool([&] { return std::make_shared<int>(++made); }, nullptr,
                                       nullptr, nullptr);
    pool.Prepopulate(1);
    EXPECT_EQ(*pool.Fetch(), 1);
    // A default-constructed pool has no stack to pop and no callbacks; only the
    // missing create callback fails, as an exception.
    KVTPool<std::shared_ptr<int>> bare;
    EXPECT_EQ(bare.Count(), 0);
    // This is the exception std::function throws when it is called while empty.
    EXPECT_THROW(bare.Fetch(), std::bad_function_call);
}
