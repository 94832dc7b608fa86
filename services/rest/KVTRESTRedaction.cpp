/*
 * Turns URLs, reply bodies and parameter lists into log text in which known secrets are replaced
 * by the mask. URL query fields and request parameters are judged by the same name test, while
 * reply bodies are judged by their JSON key. The functions build new strings and keep no state.
 */
#include "services/rest/KVTRESTRedaction.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <nlohmann/json.hpp>

#include "foundations/util/KVTUrlEncode.h"

namespace KVT::Common::KVTRESTRedaction {
namespace {

// The size test comes first because std::equal reads as many characters from `b` as `a` has. The
// casts matter too: std::tolower is undefined for a negative char.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

bool IsSecretName(std::string_view name) {
    static constexpr std::array<std::string_view, 4> kSecrets{"sharedKey", "signature",
                                                              "ApplicationToken", "X-TD-Write-Key"};
    // Decoding first lets an escaped spelling match: "shared%4Bey" becomes "sharedKey".
    const std::string decoded = UrlDecode(name);
    return std::any_of(kSecrets.begin(), kSecrets.end(),
                       [&](std::string_view s) { return EqualsIgnoringCase(decoded, s); });
}

std::string RedactUrl(std::string_view url) {
    const std::size_t query = url.find('?');
    if (query == std::string_view::npos) return std::string(url);
    const std::size_t fragment = url.find('#', query);
    const std::size_t end = fragment == std::string_view::npos ? url.size() : fragment;
    std::string out(url.substr(0, query + 1));
    std::size_t pos = query + 1;
    // `pos <= end` lets a trailing '&' end in one empty field. For "/t?a=1&sharedKey=k#f" the loop
    // copies "a=1&", then writes "sharedKey=***", and "#f" is appended after it.
    while (pos <= end) {
        std::size_t amp = url.find('&', pos);
        if (amp == std::string_view::npos || amp > end) amp = end;
        const std::string_view field = url.substr(pos, amp - pos);
        const std::size_t eq = field.find('=');
        if (eq != std::string_view::npos && IsSecretName(field.substr(0, eq))) {
            out.append(field.substr(0, eq + 1)).append(MASK);
        } else {
            out.append(field);
        }
        if (amp < end) out.push_back('&');
        pos = amp + 1;
    }
    out.append(url.substr(end));
    return out;
}

std::string RedactContent(std::string_view content) {
    if (content.find("\"token\"") == std::string_view::npos) return std::string(content);
    // With exceptions off, a failed parse yields a discarded value. The ordered type keeps the
    // reply's key order in the dump.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(content, nullptr, false);
    // A body that names a token but does not parse may still hold it in clear.
    if (json.is_discarded()) return "<" + std::to_string(content.size()) + " bytes withheld>";
    if (!json.is_object() || !json.contains("token")) return std::string(content);
    json["token"] = MASK;
    return json.dump();
}

std::string DescribeParameters(const std::vector<KVTRESTParameter>& parameters) {
    std::string out;
    for (const KVTRESTParameter& p : parameters) {
        if (!out.empty()) out += ", ";
        out += p.name;
        out += '=';
        // A body is shown by size alone, as in "application/json=<7 bytes>".
        if (p.type == KVTRESTParameter::KVTParameterType::UploadData) {
            out += "<" + std::to_string(p.Text().size()) + " bytes>";
        } else {
            out += IsSecretName(p.name) ? std::string(MASK) : p.Text();
        }
    }
    return out;
}

}  // namespace KVT::Common::KVTRESTRedaction
