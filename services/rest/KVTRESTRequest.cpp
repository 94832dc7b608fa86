#include "services/rest/KVTRESTRequest.h"

#include <utility>

#include "engine/net/HttpClient.h"
#include "services/rest/KVTNetworkingManager.h"

namespace KVT::Common {

KVTRESTRequest::KVTRESTRequest(Engine::Net::HttpClient& client, RESTResponseHandler onComplete)
    : client_(&client), onCompleteCallBack(std::move(onComplete)) {}

void KVTRESTRequest::Cancel() {
    if (!isPending_) return;
    // The client may have gone with the manager that lent it; then nothing runs.
    auto* manager = KVTNetworkingManager::instance();
    if (manager && manager->httpClient() == client_ && transferId_ != 0) {
        client_->Cancel(transferId_);
    }
    CleanUp();
}

void KVTRESTRequest::OnRequestComplete(const KVTRESTResponse& response) {
    if (!isPending_) return;
    // Keep the handler alive while it runs, even if it drops the last handle.
    auto self = shared_from_this();
    RESTResponseHandler handler = std::move(onCompleteCallBack);
    onCompleteCallBack = nullptr;
    transferId_ = 0;  // finished: nothing left to cancel
    if (handler) handler(response);
    CleanUp();
}

void KVTRESTRequest::CleanUp() {
    onCompleteCallBack = nullptr;
    isPending_ = false;
    transferId_ = 0;
}

}  // namespace KVT::Common
