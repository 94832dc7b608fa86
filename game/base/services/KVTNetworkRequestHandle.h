#pragma once
// The caller's view of a request sent for it by someone else (the daily
// challenges manager's fetch of a day): the sender's side owns the request,
// the handle only refers to it, so it never dangles. An empty handle stands
// for no request (the answer came at once, or nothing was sent); a handle
// whose request ended, was cancelled or is gone is no longer pending, and
// cancelling it does nothing.
#include <memory>

#include "game/base/services/KVTINetworkRequest.h"

namespace KVT::Common {

class KVTNetworkRequestHandle {
public:
    KVTNetworkRequestHandle() = default;
    template <typename Request>
    explicit KVTNetworkRequestHandle(const std::shared_ptr<Request>& request)
        : request_(std::weak_ptr<KVTINetworkRequest>(request)) {}

    bool IsPending() const {
        const auto request = request_.lock();
        return request && request->IsPending();
    }
    void Cancel() {
        if (const auto request = request_.lock()) request->Cancel();
    }

private:
    std::weak_ptr<KVTINetworkRequest> request_;
};

}  // namespace KVT::Common
