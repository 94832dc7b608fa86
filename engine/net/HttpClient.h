#pragma once
// HTTP GET and POST through libcurl on one worker thread. Replies wait in a
// queue until the frame loop calls Update(), which runs each reply's handler on
// the calling (main) thread. Send, Cancel and Update belong to the main thread.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace Engine::Net {

class HttpWorker;

class HttpClient {
public:
    using RequestId = std::uint64_t;
    using ReplyHandler = std::function<void(const HttpResponse&)>;

    HttpClient();
    // Aborts whatever is still in flight; handlers of unfinished requests never run.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Queues the request; its handler runs in a later Update() with the reply,
    // also when the request is refused at once (a bad address, for instance).
    RequestId Send(HttpRequest request, ReplyHandler handler);

    // Forgets the request: its handler never runs and its transfer is aborted.
    // Unknown or finished requests are ignored.
    void Cancel(RequestId id);

    // Runs the handlers of every reply that has arrived. An exception thrown by
    // a handler is logged and the remaining replies are still delivered.
    // Returns how many handlers ran.
    int Update();

    // Whether a transfer that ended reached its server (a reply came,
    // whatever its status) or could not connect, with the request's address
    // without its query; told on the main thread, in Update, before the
    // reply's handler runs. Refused, cancelled and timed-out requests tell
    // nothing.
    using ReachabilityListener = std::function<void(const std::string& url, bool reachable)>;
    void SetReachabilityListener(ReachabilityListener listener) {
        reachabilityListener_ = std::move(listener);
    }

    // Decides whether a request may leave: empty to send it, else why not (it
    // is then refused as a bad address is, its handler told at the next
    // Update). Unset, every request goes.
    using SendGate = std::function<std::string(const HttpRequest&)>;
    void SetSendGate(SendGate gate) { sendGate_ = std::move(gate); }

    // Requests sent whose handler has not run yet (cancelled ones excluded).
    std::size_t PendingCount() const { return handlers_.size(); }

    // Blocks until the reply of every pending request has arrived (their
    // handlers still wait for Update), or until the limit has passed; true
    // when every reply came.
    bool WaitForReplies(std::chrono::milliseconds limit);

private:
    struct Reply {
        RequestId id;
        HttpResponse response;
    };

    // Worker side: called on the worker thread when a transfer ends.
    void Deliver(RequestId id, HttpResponse response);

    // Logs a failed transfer once per service (its address without the query,
    // which may carry what the log must not hold) and kind of failure in the
    // client's life, so that a service that keeps failing (a drip, a flood of
    // oversized replies) cannot fill the bounded log.
    void WarnFailureOnce(RequestId id, const HttpResponse& response);

    RequestId nextId_ = 0;
    std::unordered_map<RequestId, ReplyHandler> handlers_;
    std::unordered_map<RequestId, std::string> services_;
    std::set<std::string> failuresLogged_;

    std::mutex repliesMutex_;
    std::vector<Reply> replies_;
    std::condition_variable repliesArrived_;

    std::unique_ptr<HttpWorker> worker_;
    ReachabilityListener reachabilityListener_;
    SendGate sendGate_;
};

}  // namespace Engine::Net
