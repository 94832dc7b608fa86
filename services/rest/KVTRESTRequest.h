#pragma once
// The handle of one REST request in flight. The caller holds it only to ask
// whether the request is pending or to cancel it; the layer owns the transfer
// and releases it at completion or cancellation.
#include <cstdint>
#include <functional>
#include <memory>

#include "game/base/services/KVTINetworkRequest.h"
#include "services/rest/KVTRESTResponse.h"

namespace Engine::Net {
class HttpClient;
}

namespace KVT::Common {

class KVTRESTRequest : public KVTINetworkRequest,
                       public std::enable_shared_from_this<KVTRESTRequest> {
public:
    using RESTResponseHandler = std::function<void(const KVTRESTResponse&)>;

    // Pending from creation; `client` is the transfer's owner.
    KVTRESTRequest(Engine::Net::HttpClient& client, RESTResponseHandler onComplete);

    // True until the request completes or is cancelled.
    bool IsPending() const override { return isPending_; }
    // Aborts the transfer; the handler is never called afterwards.
    void Cancel() override;
    // Calls the handler (when it still holds one), then cleans up.
    void OnRequestComplete(const KVTRESTResponse& response);

    // The layer's side: the transfer that carries the request.
    void SetTransfer(std::uint64_t transferId) { transferId_ = transferId; }

private:
    void CleanUp();

    Engine::Net::HttpClient* client_;
    std::uint64_t transferId_ = 0;
    RESTResponseHandler onCompleteCallBack;
    bool isPending_ = true;
};

using KVTRESTRequestHandle = std::shared_ptr<KVTRESTRequest>;

}  // namespace KVT::Common
