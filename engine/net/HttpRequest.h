#pragma once
// One HTTP request as the caller describes it. Plain data: the client copies it.
#include <chrono>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Net {

// Head asks for the reply's headers only (no body is read). Post and Put carry
// the request body; the others carry none.
enum class HttpMethod { Get, Post, Head, Put, Delete };

struct HttpRequest {
    // Reply bodies larger than this are refused unless the request sets its own cap.
    static constexpr std::size_t kDefaultMaxBodyBytes = 8u * 1024u * 1024u;
    static constexpr std::chrono::milliseconds kDefaultTimeout{30000};

    HttpMethod method = HttpMethod::Get;
    // "https://..." anywhere; "http://..." only to 127.0.0.1, [::1] or localhost.
    std::string url;
    // Sent in this order. Names and values may not hold CR, LF or NUL.
    std::vector<std::pair<std::string, std::string>> headers;
    // Sent with POST and PUT only; another method with a body is refused.
    std::string body;
    // The whole exchange, connecting included; must be positive.
    std::chrono::milliseconds timeout = kDefaultTimeout;
    // The largest reply body accepted; a longer one aborts the transfer with an error.
    std::size_t maxBodyBytes = kDefaultMaxBodyBytes;
    // When set, the reply body goes into this file instead of the reply: it is
    // written beside it as "<path>.part" and renamed over the path only when a
    // 2xx reply arrived whole; otherwise the partial file is removed and the
    // path left as it was. The reply's body then stays empty.
    std::string downloadPath;
};

}  // namespace Engine::Net
