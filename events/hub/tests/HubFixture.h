/*
 * Sets up a real hub whose clock, remote values, analytics, player state and current deal are
 * controlled by the test. The constructor installs the process-wide instances and the hub's
 * services, and the destructor takes the instances out again. A test usually places its kinds
 * first, then calls Begin, which loads an empty store and runs the first update, and after that
 * changes the clock or the public members and asks the hub.
 */
#pragma once
// The hub's tests: the real hub with kinds of the framework's test kind, the
// pinned app clock, recorded analytics and remote values.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "events/framework/tests/EventFrameworkFixture.h"
#include "events/hub/KVTEventsHubManager.h"
#include "platform/remoteconfig/FirebaseRemoteConfig.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"

namespace KVT::Events::Testing {

// Strings and integers come from the map, with the caller's default for a missing key; booleans
// ignore the map and return the default.
struct RemoteValues : Libraries::FirebaseRemoteConfig {
    std::string GetRemoteConfigValueString(std::string_view k, std::string_view d) const override {
        auto it = values.find(std::string(k));
        return it == values.end() ? std::string(d) : it->second;
    }
    bool GetRemoteConfigValueBool(std::string_view, bool d) const override { return d; }
    std::int32_t GetRemoteConfigValueInt(std::string_view k, std::int32_t d) const override {
        auto it = values.find(std::string(k));
        // std::stoi throws on text that does not start with a number, so a test has to store
        // numeric text for integer keys.
        return it == values.end() ? d : std::stoi(it->second);
    }
    std::map<std::string, std::string> values;
};

class HubFixture : public ::testing::Test {
protected:
    HubFixture() {
        // Noon on a Wednesday, in the week from Monday 8 June to Monday 15 June that the tests
        // count from.
        clock.Set(DateTime(2026, 6, 10, 12, 0, 0));
        Libraries::FirebaseRemoteConfig::SetInstance(&remote);
        Platform::KVTIAnalyticsManager::SetInstance(&analytics);
        // The services read the fixture's members at the time of the call, so a test can change a
        // member after Begin and the hub sees the new value.
        hub.services.isExistingUser = [this] { return existingUser; };
        hub.services.eventsEnabled = [this] { return eventsEnabled; };
        hub.services.freshInstallDateTime = [this] { return installed; };
        hub.services.currentDeal = [this] { return deal; };
    }
    ~HubFixture() override {
        // Both instances point at members of this fixture, which are destroyed right after this
        // body.
        Libraries::FirebaseRemoteConfig::SetInstance(nullptr);
        Platform::KVTIAnalyticsManager::SetInstance(nullptr);
    }
    // A kind placed under the hub, registered at its first update.
    template <typename Kind = TestEventsManager>
    std::unique_ptr<Kind> Place(std::string prefix = "TestEvents") {
        auto k = std::make_unique<Kind>(AnchorMonday(), std::move(prefix));
        k->definitions = definitions;
        k->eventDefinitionCollection = definitions;
        k->services.currentDeal = [this] { return deal; };
        // The hub gets a reference while the caller owns the kind, so the returned pointer must be
        // kept as long as the hub is used.
        hub.AddEventKindInScene(*k);
        return k;
    }
    // Loads an empty store and runs the first update (kinds included).
    void Begin() {
        Common::KVTDictionaryStorage empty;
        // With nothing stored, the hub takes the clock's now as its install date, so the
        // new-player window starts here.
        hub.LoadMyData(empty);
        hub.DoFirstUpdate();
    }

    KVT::Testing::LogCapture log{KVT::Testing::LogCapture::ErrorText::WithoutPrefix};
    TestClock clock;
    KeyTexts texts;
    RemoteValues remote;
    KVT::Platform::RecordingAnalyticsManager analytics;
    std::shared_ptr<TestDefinitions> definitions = MakeTestDefinitions();
    // Declared after the clock, the texts, the recorders and the definitions, so it is built after
    // them and destroyed before them.
    KVTEventsHubManager hub;
    bool existingUser = true, eventsEnabled = true;
    DateTime installed = DateTime(2026, 1, 1);
    const Common::KVTDealBase* deal = nullptr;
};

}  // namespace KVT::Events::Testing
