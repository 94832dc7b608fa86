#pragma once
// The desktop has no review service: every request and launch answers with
// the error "PLAY_STORE_NOT_FOUND", so the app falls back to its own prompt.
#include <functional>
#include <string>

#include "platform/system/KVTIInAppReviewClient.h"

namespace KVT::Platform {

class KVTDesktopInAppReviewClient : public KVTIInAppReviewClient {
public:
    void RequestReviewFlow(std::function<void(KVTReviewFlowRequest)> done) override {
        done({{}, "PLAY_STORE_NOT_FOUND"});
    }
    void LaunchReviewFlow(const std::string&, std::function<void(std::string)> done) override {
        done("PLAY_STORE_NOT_FOUND");
    }
};

}  // namespace KVT::Platform
