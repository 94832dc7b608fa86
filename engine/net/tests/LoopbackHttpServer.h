/*
 * Reads one request per connection, records it, asks the test's handler for a reply and writes
 * that back. The handler runs on the connection's thread, possibly on several at once, so what it
 * captures must allow for that. Recording comes before the handler, so a test that has received a
 * reply also finds its request in Requests(). Every wait inside the server checks the stop flag or
 * is woken by it, which keeps the destructor short even when a long reply delay is set.
 */
#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 and an ephemeral port, for tests of the
// HTTP client. One thread accepts; each connection is served on a thread of
// its own, one request per connection ("Connection: close").
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Engine::Net::Testing {

// Headers stay in the order they came, repeats included, so tests can check for duplicates as well
// as values.
struct ReceivedRequest {
    std::string method;
    std::string target;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // Returns the first match, ignoring case as HTTP header names require. An absent header also
    // gives an empty string; HeaderCount tells the two apart.
    std::string Header(const std::string& name) const {
        for (const auto& [k, v] : headers) {
            if (strcasecmp(k.c_str(), name.c_str()) == 0) return v;
        }
        return {};
    }
    int HeaderCount(const std::string& name) const {
        int n = 0;
        for (const auto& h : headers) n += strcasecmp(h.first.c_str(), name.c_str()) == 0;
        return n;
    }
};

// The defaults make a plain 200 with an empty body. Content-Length or Transfer-Encoding is written
// by the server itself, depending on chunkSize.
struct ServerReply {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // Chunked transfer encoding (no Content-Length), sent in pieces of this size.
    std::size_t chunkSize = 0;
    // Wait this long before answering (cut short when the server stops).
    std::chrono::milliseconds delay{0};
};

class LoopbackHttpServer {
public:
    using Handler = std::function<ServerReply(const ReceivedRequest&)>;

    explicit LoopbackHttpServer(Handler handler) : handler_(std::move(handler)) {
        listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (listenFd_ < 0) throw std::runtime_error("socket");
        int one = 1;
        ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so tests can run side by side. The getsockname
        // call below finds out which one it was.
        addr.sin_port = 0;
        if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(listenFd_, 16) != 0) {
            ::close(listenFd_);
            // The socket is closed by hand first, because the destructor does not run for an
            // object whose constructor throws.
            throw std::runtime_error("bind/listen");
        }
        socklen_t len = sizeof addr;
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started last: the thread uses the listening socket at once, and by now all members are
        // built, including those declared after it.
        acceptThread_ = std::thread([this] { AcceptLoop(); });
    }

    ~LoopbackHttpServer() {
        {
            // The flag is set under the lock so that a connection thread about to wait on wake_
            // cannot miss both the flag and the notification.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        // Joined before the connection threads, since it is the one that adds to connections_;
        // after this the list no longer changes and can be walked without a lock. The listening
        // socket is closed last, when nobody polls it any more.
        acceptThread_.join();
        for (auto& t : connections_) t.join();
        ::close(listenFd_);
    }

    int Port() const { return port_; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // Answers every later connection at once with these bytes and hangs up,
    // without reading a request (a server that speaks no TLS, for instance).
    void AnswerAtOnce(std::string bytes) {
        // Each connection copies the bytes when its thread starts, so one already being served is
        // not affected.
        std::lock_guard lock(mutex_);
        answerAtOnce_ = std::move(bytes);
    }

    std::vector<ReceivedRequest> Requests() {
        std::lock_guard lock(mutex_);
        // Returns a copy, as connection threads may still add to the list.
        return requests_;
    }

private:
    bool Stopping() {
        std::lock_guard lock(mutex_);
        return stopping_;
    }

    void AcceptLoop() {
        while (!Stopping()) {
            pollfd p{listenFd_, POLLIN, 0};
            // Waits in steps of 50 ms, so that the loop sees the stop flag soon even if nobody
            // connects.
            if (::poll(&p, 1, 50) <= 0) continue;
            int fd = ::accept(listenFd_, nullptr, nullptr);
            if (fd < 0) continue;
            connections_.emplace_back([this, fd] {
                Serve(fd);
                ::close(fd);
            });
        }
    }

    // Appends what arrives next (waiting up to 5 s); false when nothing can come.
    bool ReadMore(int fd, std::string& buffer) {
        pollfd p{fd, POLLIN, 0};
        // A hundred waits of 50 ms make the 5 s, with a look at the stop flag before each.
        for (int waited = 0; waited < 5000; waited += 50) {
            if (Stopping()) return false;
            if (::poll(&p, 1, 50) > 0) {
                char chunk[4096];
                ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
                // Zero means that the client closed its side, a negative value an error; in both
                // cases the request cannot be completed.
                if (n <= 0) return false;
                buffer.append(chunk, static_cast<std::size_t>(n));
                return true;
            }
        }
        return false;
    }

    void Serve(int fd) {
        std::string atOnce;
        {
            std::lock_guard lock(mutex_);
            atOnce = answerAtOnce_;
        }
        if (!atOnce.empty()) {
            SendAll(fd, atOnce);
            return;
        }
        std::string buffer;
        std::size_t headerEnd;
        // The headers may arrive in several pieces, so the whole buffer is searched again after
        // each read.
        while ((headerEnd = buffer.find("\r\n\r\n")) == std::string::npos) {
            if (!ReadMore(fd, buffer)) return;
        }
        ReceivedRequest req;
        std::size_t lineEnd = buffer.find("\r\n");
        std::string requestLine = buffer.substr(0, lineEnd);
        // In "GET /page HTTP/1.1" the spaces are at 3 and 9, so the method is the first 3
        // characters and the target the 5 from position 4.
        std::size_t s1 = requestLine.find(' ');
        std::size_t s2 = requestLine.find(' ', s1 + 1);
        req.method = requestLine.substr(0, s1);
        req.target = requestLine.substr(s1 + 1, s2 - s1 - 1);
        std::size_t pos = lineEnd + 2;
        std::size_t contentLength = 0;
        // The last header line ends with the first half of the blank-line marker, so `pos` then
        // steps to headerEnd + 2 and the loop stops.
        while (pos < headerEnd) {
            std::size_t e = buffer.find("\r\n", pos);
            std::string line = buffer.substr(pos, e - pos);
            pos = e + 2;
            std::size_t colon = line.find(':');
            if (colon == std::string::npos) continue;
            std::string value = line.substr(colon + 1);
            // If nothing but spaces follows the colon, the search gives npos and erase clears the
            // whole value, so an empty header is kept as empty.
            value.erase(0, value.find_first_not_of(' '));
            req.headers.emplace_back(line.substr(0, colon), value);
            if (strcasecmp(line.substr(0, colon).c_str(), "Content-Length") == 0) {
                contentLength = std::stoul(value);
            }
        }
        std::size_t bodyStart = headerEnd + 4;
        // Part of the body may have come along with the headers. The subtraction cannot wrap, as
        // the buffer holds at least the four marker bytes before bodyStart.
        while (buffer.size() - bodyStart < contentLength) {
            if (!ReadMore(fd, buffer)) return;
        }
        req.body = buffer.substr(bodyStart, contentLength);
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(req);
        }

        ServerReply reply = handler_(req);
        if (reply.delay.count() > 0) {
            std::unique_lock lock(mutex_);
            // The wait gives up the lock, so other connections go on meanwhile. It returns true
            // only when the server is stopping, and then no reply is sent.
            if (wake_.wait_for(lock, reply.delay, [this] { return stopping_; })) return;
        }
        std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " Status\r\n";
        for (const auto& [k, v] : reply.headers) out += k + ": " + v + "\r\n";
        out += "Connection: close\r\n";
        if (reply.chunkSize > 0) {
            out += "Transfer-Encoding: chunked\r\n\r\n";
            // Each piece is preceded by its size in hex: 1000 bytes in pieces of 100 give ten
            // chunks headed "64". An empty body skips the loop and sends just the closing zero
            // chunk.
            for (std::size_t i = 0; i < reply.body.size(); i += reply.chunkSize) {
                std::string piece = reply.body.substr(i, reply.chunkSize);
                char size[32];
                std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
                out += size + piece + "\r\n";
            }
            out += "0\r\n\r\n";
        } else {
            // Written in the same way for every method and status, so a HEAD reply carries the
            // length too.
            out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n\r\n";
            out += reply.body;
        }
        SendAll(fd, out);
    }

    static void SendAll(int fd, const std::string& data) {
        std::size_t sent = 0;
        while (sent < data.size()) {
            // MSG_NOSIGNAL makes a closed connection come back as an error; otherwise SIGPIPE
            // would end the whole test process. A call may take only part of the data, hence the
            // loop.
            ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;  // the client hung up (an aborted download)
            sent += static_cast<std::size_t>(n);
        }
    }

    Handler handler_;
    int listenFd_ = -1;
    int port_ = 0;
    std::thread acceptThread_;
    // Filled by the accept thread alone and read by the destructor only after that thread has
    // ended, so it is not under the mutex.
    std::vector<std::thread> connections_;

    // Guards the stop flag, the ready-made answer and the request list below. The handler, socket
    // and port are set before any thread starts and do not change while threads run.
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::string answerAtOnce_;
    std::vector<ReceivedRequest> requests_;
};

}  // namespace Engine::Net::Testing
