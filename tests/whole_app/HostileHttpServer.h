/*
 * Listens on a loopback port that the system picks and answers each connection on a thread of its
 * own, in the way the mode given at construction selects. The accept thread records a connection
 * and starts its handler, which reads one request head, counts it, replies and closes the socket.
 * The destructor raises the stopping flag, shuts the sockets down to wake blocked threads, and
 * joins them. One mutex guards the connection and handler lists.
 */
#pragma once
// A loopback HTTP server that answers every request in one hostile way, for
// the tests of what the app does with replies it must not trust: a body far
// over any bound, a Content-Length that promises more than comes, a body
// dripped a byte a second, a redirect to a file or to a link-local address.
// Written on raw sockets, since a well-behaved server library would not lie.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace PlayAppTest {

class HostileHttpServer {
public:
    enum class Mode { HugeBody, LyingLength, Drip, RedirectToFile, RedirectToLinkLocal };

    explicit HostileHttpServer(Mode mode) : mode_(mode) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The port is still zero here, so bind takes a free one and getsockname writes it back
        // into the address.
        if (listener_ < 0 ||
            ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(listener_, 16) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("cannot listen on the loopback address");
        port_ = ntohs(address.sin_port);
        // Started last: a throw above leaves no running thread behind, and the port is already
        // set.
        acceptor_ = std::thread([this] { Accept(); });
    }
    ~HostileHttpServer() {
        stopping_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        // Once this thread has ended no handler can be added, so the swap below takes them all.
        acceptor_.join();
        std::vector<std::thread> handlers;
        {
            std::lock_guard lock(mutex_);
            // Only shut down, not closed: each handler closes its own descriptor, and this wakes
            // it from recv or send.
            for (int fd : connections_) ::shutdown(fd, SHUT_RDWR);
            handlers.swap(handlers_);
        }
        // Each handler takes the lock to end: joined without it.
        for (auto& t : handlers) t.join();
    }
    HostileHttpServer(const HostileHttpServer&) = delete;
    HostileHttpServer& operator=(const HostileHttpServer&) = delete;

    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int requests() const { return requests_; }

private:
    void Accept() {
        for (;;) {
            const int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0) return;
            // Held until the handler is stored, so a quick handler cannot erase its descriptor
            // before it is listed.
            std::lock_guard lock(mutex_);
            if (stopping_) {
                ::close(fd);
                return;
            }
            connections_.push_back(fd);
            handlers_.emplace_back([this, fd] { Serve(fd); });
        }
    }

    void Send(int fd, const std::string& text) {
        std::size_t done = 0;
        while (done < text.size()) {
            // send may take only part of the text, hence the loop; MSG_NOSIGNAL turns a client
            // that hung up into an error instead of a SIGPIPE ending the test process.
            const ssize_t n = ::send(fd, text.data() + done, text.size() - done, MSG_NOSIGNAL);
            if (n <= 0) return;
            done += static_cast<std::size_t>(n);
        }
    }

    void Serve(int fd) {
        // The request's head; its body, if any, is not needed.
        std::string head;
        char buffer[4096];
        while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            head.append(buffer, static_cast<std::size_t>(n));
        }
        // Counts a connection even when the client closed before completing its head.
        ++requests_;
        switch (mode_) {
            case Mode::HugeBody: {
                // 20,971,520 bytes, exactly 320 chunks of 65,536, so the length announced here is
                // true.
                const std::size_t size = std::size_t{20} << 20;
                Send(fd, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                             std::to_string(size) + "\r\n\r\n");
                const std::string chunk(65536, ' ');
                for (std::size_t sent = 0; sent < size && !stopping_; sent += chunk.size())
                    Send(fd, chunk);
                break;
            }
            case Mode::LyingLength:
                // Nine bytes of body follow, then the close below cuts the reply short.
                Send(fd,
                     "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                     "100000\r\n\r\n{\"token\":");
                break;
            case Mode::Drip:
                Send(fd,
                     "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                     "1000\r\n\r\n");
                for (int i = 0; i < 1000 && !stopping_; ++i) {
                    Send(fd, "{");
                    // Ten short naps make the second, so stopping is noticed within about 100 ms.
                    for (int t = 0; t < 10 && !stopping_; ++t)
                        std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
                break;
            case Mode::RedirectToFile:
                Send(fd,
                     "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\n"
                     "Content-Length: 0\r\n\r\n");
                break;
            case Mode::RedirectToLinkLocal:
                Send(fd,
                     "HTTP/1.1 302 Found\r\nLocation: http://169.254.169.254/latest\r\n"
                     "Content-Length: 0\r\n\r\n");
                break;
        }
        // Erased and closed under one lock, so the destructor never shuts down a descriptor number
        // that was already closed and reused.
        std::lock_guard lock(mutex_);
        std::erase(connections_, fd);
        ::close(fd);
    }

    Mode mode_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> requests_{0};
    std::thread acceptor_;
    std::mutex mutex_;
    std::vector<int> connections_;
    // Finished handlers stay here until the destructor joins them.
    std::vector<std::thread> handlers_;
};

}  // namespace PlayAppTest
