/*
 * Checks that the first object of a singleton type becomes its instance, that a second one is
 * reported and otherwise ignored, and that the instance is cleared when its object is destroyed.
 * The fixture collects the engine's log lines, so a test can tell a silent construction from a
 * reported one.
 */
#include "foundations/core/KVTSingletonBehaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundations/core/KVTSingletonManagerBehaviour.h"
#include "platform/log/KVTEngineLog.h"

using KVT::Common::KVTSingletonBehaviour;
using KVT::Common::KVTSingletonManagerBehaviour;

namespace {

struct Widget : KVTSingletonBehaviour<Widget> {
    explicit Widget(int id) : id(id) {}
    int id;
};

// A second singleton type has an instance of its own.
struct Gadget : KVTSingletonBehaviour<Gadget> {};

struct CountingManager : KVTSingletonManagerBehaviour<CountingManager> {
    void DoFirstUpdate() override { ++firstUpdates; }
    void DoUpdate(KVT::Common::KVTTimeVals tv) override { realTime += tv.deltaRealTime(); }
    void LoadMyData(KVT::Common::KVTIStorageReader&) override {}
    void SaveMyData(KVT::Common::KVTIStorageWriter&) override {}
    int firstUpdates = 0;
    float realTime = 0;
};

struct EngineErrors : ::testing::Test {
    void SetUp() override {
        KVT::Platform::SetEngineLogSink([this](std::string_view l) { lines.emplace_back(l); });
    }
    // The sink captures this fixture, so it has to be replaced before the fixture is destroyed.
    void TearDown() override { KVT::Platform::SetEngineLogSink({}); }
    std::vector<std::string> lines;
};

}  // namespace

TEST_F(EngineErrors, FirstObjectIsTheInstanceAndASecondIsIgnored) {
    EXPECT_EQ(Widget::instance(), nullptr);
    {
        Widget first(1);
        EXPECT_TRUE(lines.empty());
        {
            // Making a duplicate neither throws nor takes over the instance; the object exists,
            // and one error line is its only trace.
            Widget second(2);
            EXPECT_EQ(lines, std::vector<std::string>{"Singleton object already exists!"});
            EXPECT_EQ(Widget::instance(), &first);
            EXPECT_EQ(Gadget::instance(), nullptr);
        }
        // Destroying the ignored duplicate leaves the first one registered.
        EXPECT_EQ(Widget::instance(), &first);
    }
    EXPECT_EQ(Widget::instance(), nullptr);

    auto later = std::make_unique<Widget>(3);
    EXPECT_EQ(Widget::instance(), later.get());
    EXPECT_EQ(lines.size(), 1u);  // no error for the object made after the first was destroyed
}

TEST_F(EngineErrors, ManagerIsReachedThroughItsInstanceAndItsInterfaces) {
    CountingManager manager;
    ASSERT_EQ(CountingManager::instance(), &manager);
    KVT::Common::KVTIManager& asManager = manager;
    KVT::Common::KVTISingleton& asSingleton = manager;
    asManager.DoFirstUpdate();
    // The two deltas differ so that the sum shows which one was used: 0.5 is the real-time delta,
    // 0.2 is not.
    asManager.DoUpdate({0.2f, 0.5f});
    EXPECT_EQ(manager.firstUpdates, 1);
    EXPECT_FLOAT_EQ(manager.realTime, 0.5f);
    // Casting back from the interface has to give the address of the whole manager, even where the
    // base part lies elsewhere in it.
    EXPECT_EQ(dynamic_cast<CountingManager*>(&asSingleton), &manager);
    EXPECT_TRUE(lines.empty());
}
