#pragma once
// The REST layer as the app runs it, for tests: an HTTP client, the
// networking manager over it, and the frame loop's pump.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "engine/net/HttpClient.h"
#include "services/rest/KVTNetworkingManager.h"

namespace Services::Testing {

class RESTTestFixture : public ::testing::Test {
protected:
    RESTTestFixture() : manager(std::make_unique<KVT::Common::KVTNetworkingManager>(&client)) {}

    // Runs the frame loop's reply step until `done` holds (false after 20 s).
    template <typename Pred>
    bool PumpUntil(Pred done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            client.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Sends through the request path and waits for the one response.
    KVT::Common::KVTRESTResponse Execute(
        KVT::Common::KVTRESTMethod method, const std::string& base, const std::string& path,
        const std::vector<KVT::Common::KVTRESTParameter>& parameters = {}) {
        std::optional<KVT::Common::KVTRESTResponse> got;
        KVT::Common::KVTNetworkingManager::ExecuteAsyncRESTRequest(
            method, base, path, [&](const KVT::Common::KVTRESTResponse& r) { got = r; }, parameters,
            KVT::Common::KVTNetworkingManager::DEFAULT_TIME_OUT_SECONDS);
        EXPECT_TRUE(PumpUntil([&] { return got.has_value(); }));
        return got.value_or(KVT::Common::KVTRESTResponse{});
    }

    Engine::Net::HttpClient client;
    std::unique_ptr<KVT::Common::KVTNetworkingManager> manager;
};

}  // namespace Services::Testing
