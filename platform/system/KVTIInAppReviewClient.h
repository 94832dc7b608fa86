#pragma once
// The platform's in-app review flow: a request for a review flow (answered
// later, on the main thread, with the flow's information or an error name),
// then the launch of that flow (answered with an empty error on success).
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

}  // namespace KVT::Platform
