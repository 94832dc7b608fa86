/*
 * Checks a link's scheme before handing the link to the platform's URL opener. Both public checks
 * use one parser, which returns an empty scheme for a malformed link, so such a link fails either
 * test. Store links are matched against an allowed list and app links against a refused list.
 */
#include "services/crosspromo/KVTCrossPromoLinks.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "platform/system/KVTIUrlOpener.h"

namespace KVT::CrossPromotion::KVTCrossPromoLinks {

namespace {

// The lower-cased scheme, or empty when the link has none or holds blanks or
// control characters.
std::string Scheme(std::string_view url) {
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return {};
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    std::string scheme(url.substr(0, colon));
    if (!std::isalpha(static_cast<unsigned char>(scheme[0]))) return {};
    for (char& c : scheme) {
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return {};
        c = static_cast<char>(std::tolower(u));
    }
    return scheme;
}

bool Open(std::string_view url) {
    auto* opener = Platform::KVTIUrlOpener::Instance();
    return opener && opener->OpenURL(url);
}

}  // namespace

bool IsStoreLink(std::string_view url) {
    const std::string s = Scheme(url);
    return s == "market" || s == "https" || s == "http";
}

bool IsAppLink(std::string_view url) {
    static constexpr std::array<std::string_view, 7> refused = {
        "file", "javascript", "data", "content", "intent", "vbscript", "about"};
    const std::string s = Scheme(url);
    // An empty scheme is not in the list, so it needs its own test.
    return !s.empty() && std::find(refused.begin(), refused.end(), s) == refused.end();
}

bool OpenStoreLink(std::string_view url) {
    return IsStoreLink(url) && Open(url);
}

bool OpenAppLink(std::string_view url) {
    return IsAppLink(url) && Open(url);
}

}  // namespace KVT::CrossPromotion::KVTCrossPromoLinks
