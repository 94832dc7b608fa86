#pragma once
// What a request ended with. Every request gets exactly one of these; a failed
// request is a reply with an error, never an exception.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine::Net {

enum class HttpResult {
    // A whole HTTP reply arrived; `status` says what the server thought of it.
    Completed,
    // Refused before sending, or the transfer failed (connection, TLS, size cap...).
    Error,
    // The request's time-out ran out.
    TimedOut,
};

struct HttpResponse {
    HttpResult result = HttpResult::Error;
    // The HTTP status code; 0 when no reply header arrived.
    long status = 0;
    // The reply body; empty unless the result is Completed.
    std::string body;
    // Reply headers in arrival order, names as the server wrote them.
    std::vector<std::pair<std::string, std::string>> headers;
    // Why the request failed; empty when Completed.
    std::string error;
    // The transfer failed before any server answered: the host could not be
    // resolved or connected to (the machine is offline, or the service is).
    bool couldNotConnect = false;

    // The first header of that name (case-insensitive), or nullptr.
    const std::string* FindHeader(std::string_view name) const;
};

}  // namespace Engine::Net
