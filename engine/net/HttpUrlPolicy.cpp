/*
 * Parses an address with libcurl and accepts it when its scheme is https, or http with a loopback
 * host. ParseAllowedUrl returns the parsed handle for the transfer to use, while CheckUrlAllowed
 * runs the same check, frees the handle at once and keeps the reason.
 */
#include "engine/net/HttpUrlPolicy.h"

#include <algorithm>
#include <cctype>

#include "engine/net/HttpCurlUrl.h"

namespace Engine::Net {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// The part of a URL that libcurl gives back, or empty when it has none.
std::string UrlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (Curl().url_get(url, part, &text, 0) != CURLUE_OK || text == nullptr) return {};
    std::string out(text);
    // libcurl allocated the string, so its own free must release it, once the copy is made.
    Curl().free(text);
    return out;
}

// Compares the whole host, already in lower case, so "localhost.example" does not pass.
bool IsLoopbackHost(const std::string& host) {
    // libcurl gives IPv6 hosts in brackets.
    return host == "127.0.0.1" || host == "[::1]" || host == "localhost";
}

}  // namespace

CurlUrl ParseAllowedUrl(std::string_view url, std::string& error) {
    error.clear();
    // The first address parsed loads the library.
    if (!CurlLibrary::Get(error)) return nullptr;
    CurlUrl parsed(Curl().url());
    if (!parsed) {
        error = "out of memory";
        return nullptr;
    }
    const std::string text(url);
    // url_set takes a C string and would stop at the NUL, leaving the rest of the address
    // unchecked.
    if (text.find('\0') != std::string::npos) {
        error = "invalid address";
        return nullptr;
    }
    // With no flags given, libcurl refuses an address that lacks a scheme instead of assuming one.
    CURLUcode rc = Curl().url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0);
    if (rc != CURLUE_OK) {
        error = std::string("invalid address: ") + Curl().url_strerror(rc);
        return nullptr;
    }
    const std::string scheme = Lower(UrlPart(parsed.get(), CURLUPART_SCHEME));
    const std::string host = Lower(UrlPart(parsed.get(), CURLUPART_HOST));
    if (host.empty()) {
        error = "invalid address: no host";
        return nullptr;
    }
    if (scheme == "https") return parsed;
    if (scheme == "http") {
        if (IsLoopbackHost(host)) return parsed;
        error = "plain http is allowed only to the loopback address; use https";
        return nullptr;
    }
    error = "unsupported scheme: only https (and http to the loopback address)";
    return nullptr;
}

std::string CheckUrlAllowed(std::string_view url) {
    std::string error;
    ParseAllowedUrl(url, error);
    return error;
}

}  // namespace Engine::Net
