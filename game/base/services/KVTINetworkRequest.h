#pragma once
// A request in flight as its asker sees it: whether it still runs, and its
// cancel (after which its answer is never delivered). The REST layer's
// requests implement it.
namespace KVT::Common {

class KVTINetworkRequest {
public:
    virtual ~KVTINetworkRequest() = default;
    virtual bool IsPending() const = 0;
    virtual void Cancel() = 0;
};

}  // namespace KVT::Common
