#include "engine/net/HttpClient.h"

#include <utility>

#include "engine/net/HttpCurlUrl.h"
#include "engine/net/HttpWorker.h"
#include "foundations/logging/KVTLogger.h"

namespace Engine::Net {

namespace {

// Why the request cannot be sent as it is, or empty. Each header goes out as
// one "Name: value" line, so a line break in it would add headers of its own.
std::string CheckRequest(const HttpRequest& r) {
    if (r.timeout.count() <= 0) return "the time-out must be positive";
    if (r.method != HttpMethod::Post && r.method != HttpMethod::Put && !r.body.empty()) {
        return "only POST and PUT requests carry a body";
    }
    if (r.method == HttpMethod::Head && !r.downloadPath.empty()) {
        return "a HEAD request has no body to download";
    }
    for (const auto& [name, value] : r.headers) {
        if (name.empty()) return "a request header has no name";
        for (unsigned char c : name) {
            if (c <= 0x20 || c >= 0x7F || c == ':') return "a request header name is invalid";
        }
        if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
            return "a request header value holds a line break";
        }
    }
    return {};
}

}  // namespace

// The worker and libcurl start with the first request: a client that sends
// nothing costs neither a thread nor the library.
HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    // Stop the thread first: it calls Deliver, which uses the reply queue.
    worker_.reset();
}

HttpClient::RequestId HttpClient::Send(HttpRequest request, ReplyHandler handler) {
    const RequestId id = ++nextId_;
    handlers_.emplace(id, std::move(handler));
    services_.emplace(id, request.url.substr(0, request.url.find('?')));

    std::string error = CheckRequest(request);
    if (error.empty() && sendGate_) error = sendGate_(request);
    CurlUrl url;
    if (error.empty()) url = ParseAllowedUrl(request.url, error);
    if (!error.empty()) {
        HttpResponse refused;
        refused.result = HttpResult::Error;
        refused.error = std::move(error);
        Deliver(id, std::move(refused));
        return id;
    }
    if (!worker_)
        worker_ = std::make_unique<HttpWorker>(
            [this](RequestId id, HttpResponse response) { Deliver(id, std::move(response)); });
    worker_->Start(id, std::move(request), std::move(url));
    return id;
}

void HttpClient::Cancel(RequestId id) {
    services_.erase(id);
    if (handlers_.erase(id) == 0 || !worker_) return;
    worker_->Cancel(id);
}

void HttpClient::Deliver(RequestId id, HttpResponse response) {
    {
        std::lock_guard lock(repliesMutex_);
        replies_.push_back({id, std::move(response)});
    }
    repliesArrived_.notify_all();
}

namespace {

// What kind of failure a reply is, in words that hold nothing of the reply
// itself; empty for a reply that came through.
std::string_view FailureKind(const HttpResponse& reply) {
    if (reply.result == HttpResult::TimedOut) return "timed out";
    if (reply.result == HttpResult::Completed)
        return reply.status >= 300 && reply.status < 400 ? "a redirect, not followed" : "";
    if (reply.couldNotConnect) return "could not connect";
    if (reply.error.find("larger than") != std::string::npos) return "reply too large";
    return "transfer failed";
}

}  // namespace

void HttpClient::WarnFailureOnce(RequestId id, const HttpResponse& response) {
    auto service = services_.find(id);
    if (service == services_.end()) return;
    const std::string url = std::move(service->second);
    services_.erase(service);
    const std::string_view kind = FailureKind(response);
    if (kind.empty() || !failuresLogged_.insert(url + '\n' + std::string(kind)).second) return;
    KVT::Common::KVTLogger::LogWarning("The service " + url + " failed: " + std::string(kind) +
                                       " (later failures of this kind are not logged)");
}

bool HttpClient::WaitForReplies(std::chrono::milliseconds limit) {
    // Only the main thread changes the handlers, and it is the one waiting.
    std::unique_lock lock(repliesMutex_);
    return repliesArrived_.wait_for(lock, limit, [this] {
        std::size_t arrived = 0;
        for (const Reply& reply : replies_) arrived += handlers_.count(reply.id);
        return arrived >= handlers_.size();
    });
}

int HttpClient::Update() {
    std::vector<Reply> batch;
    {
        std::lock_guard lock(repliesMutex_);
        if (replies_.empty()) return 0;
        // A handler may send or call Update again; it then sees only newer replies.
        batch.swap(replies_);
    }
    int ran = 0;
    for (Reply& reply : batch) {
        const HttpResponse& r = reply.response;
        if (const auto service = services_.find(reply.id);
            reachabilityListener_ && service != services_.end() &&
            (r.result == HttpResult::Completed || r.couldNotConnect)) {
            const std::string url = service->second;
            reachabilityListener_(url, r.result == HttpResult::Completed);
        }
        auto it = handlers_.find(reply.id);
        if (it == handlers_.end()) continue;  // cancelled
        WarnFailureOnce(reply.id, r);
        ReplyHandler handler = std::move(it->second);
        handlers_.erase(it);
        ++ran;
        if (!handler) continue;
        try {
            handler(reply.response);
        } catch (...) {
            KVT::Common::KVTLogger::LogCurrentException("HttpClient", "reply handler");
        }
    }
    return ran;
}

}  // namespace Engine::Net
