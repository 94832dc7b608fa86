#pragma once
// A platform sign-in that records its calls and answers, when the test says,
// from a thread of its own (as the device's plug-in does).
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/accounts/KVTIGoogleSignInPlugin.h"

namespace KVT::Platform {

class RecordingGoogleSignInPlugin : public KVTIGoogleSignInPlugin {
public:
    struct Start {
        std::string webClientId;
        bool silently;
    };
    void StartGoogleSignInFlow(
        const std::string& webClientId, bool silently,
        std::shared_ptr<KVTGoogleSignInCallbackInterface> callback) override {
        starts.push_back({webClientId, silently});
        callbacks.push_back(std::move(callback));
    }
    void StartGoogleSignOutFlow() override { ++signOuts; }

    // The latest sign-in's answer, given from a worker thread; returns once given.
    void AnswerFromWorker(bool success, std::string userId, std::string token, std::string reason) {
        auto callback = callbacks.empty() ? nullptr : callbacks.back();
        std::thread worker([=] {
            if (callback) callback->OnCallback(success, userId, token, reason);
        });
        worker.join();
    }

    std::vector<Start> starts;
    std::vector<std::shared_ptr<KVTGoogleSignInCallbackInterface>> callbacks;
    int signOuts = 0;
};

}  // namespace KVT::Platform
