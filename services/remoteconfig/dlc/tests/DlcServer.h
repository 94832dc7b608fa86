#pragma once
// A cpp-httplib server on 127.0.0.1 and a free port with a scripted reply
// per path (a 404 for a path without one) that can also hold its answer
// back, or promise more bytes than it sends and hang up (a cut transfer).
// It records the raw target (path and query as sent) of every request.
#include <httplib.h>
#ifdef DELETE
#undef DELETE
#endif

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace DlcTest {

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/octet-stream";
    std::chrono::milliseconds delay{0};
    // Sends only this many bytes of the body, then closes the connection.
    std::size_t cutAfter = std::string::npos;
};

class DlcServer {
public:
    DlcServer() {
        server_.Get(
            ".*", [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); });
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("cannot bind the loopback server");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~DlcServer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    void Set(const std::string& path, Reply reply) {
        std::lock_guard lock(mutex_);
        replies_[path] = std::move(reply);
    }
    std::vector<std::string> Targets() {
        std::lock_guard lock(mutex_);
        return targets_;
    }
    int Count(const std::string& path) {
        std::lock_guard lock(mutex_);
        int n = 0;
        for (const auto& t : targets_) n += t.substr(0, t.find('?')) == path;
        return n;
    }

private:
    void Serve(const httplib::Request& req, httplib::Response& res) {
        Reply reply{404, "none", "text/plain"};
        {
            std::lock_guard lock(mutex_);
            targets_.push_back(req.target);
            if (auto it = replies_.find(req.path); it != replies_.end()) reply = it->second;
        }
        if (reply.delay.count() > 0) {
            std::unique_lock lock(mutex_);
            wake_.wait_for(lock, reply.delay, [this] { return stopping_; });
        }
        res.status = reply.status;
        if (reply.cutAfter == std::string::npos) {
            res.set_content(reply.body, reply.contentType);
            return;
        }
        const std::string body = reply.body;
        const std::size_t cut = reply.cutAfter;
        res.set_content_provider(
            body.size(), reply.contentType,
            [body, cut](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                if (offset < cut) sink.write(body.data() + offset, cut - offset);
                return offset < cut;  // then hang up
            });
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::map<std::string, Reply> replies_;
    std::vector<std::string> targets_;
};

}  // namespace DlcTest
