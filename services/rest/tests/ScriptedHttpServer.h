#pragma once
// A cpp-httplib server on 127.0.0.1 and a free port, for the service tests:
// it answers every request with the reply the test scripts for its path
// (a 404 when none is), and records what arrived: method, raw target (path
// and query as sent), query fields, headers and body.
#include <httplib.h>
// The resolver header that httplib pulls in names a DNS update operation
// DELETE, which would hide the REST method of that name.
#ifdef DELETE
#undef DELETE
#endif

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Services::Testing {

struct RecordedRequest {
    std::string method;
    std::string path;
    std::string target;
    std::multimap<std::string, std::string> query;
    httplib::Headers headers;
    std::string body;

    std::string Header(const std::string& name) const {
        auto it = headers.find(name);
        return it == headers.end() ? std::string() : it->second;
    }
    std::string Query(const std::string& name) const {
        auto it = query.find(name);
        return it == query.end() ? std::string() : it->second;
    }
};

struct ScriptedReply {
    ScriptedReply(int argStatus = 200, std::string argBody = {},
                  std::string argContentType = "application/json",
                  std::chrono::milliseconds argDelay = std::chrono::milliseconds(0))
        : status(argStatus),
          body(std::move(argBody)),
          contentType(std::move(argContentType)),
          delay(argDelay) {}

    int status;
    std::string body;
    std::string contentType;
    std::vector<std::pair<std::string, std::string>> headers;
    // Held back this long (cut short when the server stops).
    std::chrono::milliseconds delay;
};

class ScriptedHttpServer {
public:
    using Script = std::function<ScriptedReply(const RecordedRequest&)>;

    ScriptedHttpServer() {
        const auto handle = [this](const httplib::Request& req, httplib::Response& res) {
            Serve(req, res);
        };
        server_.Get(".*", handle);
        server_.Post(".*", handle);
        server_.Put(".*", handle);
        server_.Delete(".*", handle);
        server_.Options(".*", handle);
        // One request per connection: stopping never waits on an idle keep-alive.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("cannot bind the loopback server");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ScriptedHttpServer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        server_.stop();
        thread_.join();
    }

    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

    // The reply for requests to `path` (exact), or for every path with "*".
    void Answer(const std::string& path, Script script) {
        std::lock_guard lock(mutex_);
        scripts_[path] = std::move(script);
    }
    void Reply(const std::string& path, ScriptedReply reply) {
        Answer(path, [reply](const RecordedRequest&) { return reply; });
    }

    std::vector<RecordedRequest> Requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    std::size_t RequestCount() {
        std::lock_guard lock(mutex_);
        return requests_.size();
    }

private:
    void Serve(const httplib::Request& req, httplib::Response& res) {
        RecordedRequest r;
        r.method = req.method;
        r.path = req.path;
        r.target = req.target;
        for (const auto& [k, v] : req.params) r.query.emplace(k, v);
        r.headers = req.headers;
        r.body = req.body;
        Script script;
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(r);
            auto it = scripts_.find(req.path);
            if (it == scripts_.end()) it = scripts_.find("*");
            if (it != scripts_.end()) script = it->second;
        }
        ScriptedReply reply = script ? script(r) : ScriptedReply{404, "no script", "text/plain"};
        if (reply.delay.count() > 0) {
            std::unique_lock lock(mutex_);
            wake_.wait_for(lock, reply.delay, [this] { return stopping_; });
        }
        res.status = reply.status;
        for (const auto& [k, v] : reply.headers) res.set_header(k, v);
        res.set_content(reply.body, reply.contentType);
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::map<std::string, Script> scripts_;
    std::vector<RecordedRequest> requests_;
};

}  // namespace Services::Testing
