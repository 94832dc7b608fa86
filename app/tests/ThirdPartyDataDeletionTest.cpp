// A deletion of the player's data as the game manager runs it over the app's
// own analytics and attribution bindings: the app-analytics client's
// collection goes off, its consents are denied and its data reset, and the
// started attribution client stops; a binding that never started is left.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/tests/GameManagerFixture.h"
#include "platform/analytics/KVTIFirebaseHandler.h"
#include "platform/tests/recorders/RecordingAppAnalyticsClient.h"
#include "platform/tests/recorders/RecordingAttributionClient.h"
#include "services/analytics/KVTAppsFlyerManager.h"
#include "services/analytics/KVTFirebaseAnalyticsManager.h"

namespace {

// The app-services client, ready from the start.
struct ReadyFirebase : KVT::Platform::KVTIFirebaseHandler {
    void AddOnFirebaseInitializedListener(std::function<void()> listener) override {
        if (listener) listener();
    }
    void Initialize() override {}
    bool IsFirebaseInitialized() const override { return true; }
};

class ThirdPartyDataDeletion : public AppTest::GameManagerFixture {
protected:
    void SetUp() override {
        Start("rummy-third-party-deletion-");
        KVT::Platform::KVTIFirebaseHandler::SetInstance(&firebase);
    }
    void TearDown() override { KVT::Platform::KVTIFirebaseHandler::SetInstance(nullptr); }
    ReadyFirebase firebase;
    KVT::Platform::RecordingAppAnalyticsClient appAnalyticsClient;
    KVT::Platform::RecordingAttributionClient attributionClient;
};

TEST_F(ThirdPartyDataDeletion, TheBindingsStopTheirClients) {
    KVT::Analytics::KVTFirebaseAnalyticsManager appAnalytics(&appAnalyticsClient);
    KVT::Analytics::KVTAppsFlyerManager attribution(&attributionClient);
    attribution.StartSDK();
    manager->DeleteThirdPartyData();
    EXPECT_EQ(appAnalyticsClient.collection, std::vector<bool>{false});
    EXPECT_EQ(appAnalyticsClient.consent, std::vector<bool>(4, false));
    EXPECT_EQ(appAnalyticsClient.resets, 1);
    EXPECT_EQ(attributionClient.calls.back(), "StopSDK");
    EXPECT_TRUE(attribution.IsStopped());
}

TEST_F(ThirdPartyDataDeletion, AnAttributionClientNeverStartedIsNotStopped) {
    KVT::Analytics::KVTAppsFlyerManager attribution(&attributionClient);
    manager->DeleteThirdPartyData();
    EXPECT_EQ(std::count(attributionClient.calls.begin(), attributionClient.calls.end(), "StopSDK"),
              0);
}

}  // namespace
