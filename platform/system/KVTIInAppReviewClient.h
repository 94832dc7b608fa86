#pragma once
// The platform's in-app review flow: a request for a review flow (answered
// later, on the main thread, with the flow's information or an error name),
// then the launch of that flow (answered with an empty error on success).
// The desktop form has no review service and answers every request with an
// error, so the app falls back to its own prompt.
#include <functional>
#include <string>

namespace KVT::Platform {

struct KVTReviewFlowRequest {
    std::string reviewInfo;
    // Empty when the request succeeded.
    std::string errorName;
};

class KVTIInAppReviewClient {
public:
    virtual ~KVTIInAppReviewClient() = default;
    virtual void RequestReviewFlow(std::function<void(KVTReviewFlowRequest)> done) = 0;
    virtual void LaunchReviewFlow(const std::string& reviewInfo,
                                  std::function<void(std::string errorName)> done) = 0;
};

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
