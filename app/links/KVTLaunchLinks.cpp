#include "app/links/KVTLaunchLinks.h"

#include <cctype>

#include "foundations/logging/KVTLogExcerpt.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTUrlEncode.h"
#include "foundations/util/KVTUtil.h"

namespace KVT::Common::KVTLaunchLinks {

namespace {

bool IsWord(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

bool IsValidLaunchUrl(std::string_view url) {
    if (url.empty() || !std::isalnum(static_cast<unsigned char>(url[0]))) return false;
    return url.find("://launch", 1) != std::string_view::npos ||
           url.find("://parameters", 1) != std::string_view::npos;
}

std::map<std::string, std::string, std::less<>> QueryParameters(std::string_view url) {
    std::map<std::string, std::string, std::less<>> out;
    const auto q = url.find('?');
    if (q == std::string_view::npos) return out;
    std::string_view rest = url.substr(q + 1);
    if (auto hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);
    while (!rest.empty()) {
        const auto amp = rest.find('&');
        std::string_view pair = rest.substr(0, amp);
        rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
        if (pair.empty()) continue;
        const auto eq = pair.find('=');
        // Names are matched without regard to case, so they are kept lower-case.
        std::string name = FormUrlDecode(pair.substr(0, eq));
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The deep-link handler has decoded the link (its '+' into spaces)
        // already: a '+' left in a value is the value's own (Base64 codes).
        std::string value = eq == std::string_view::npos ? "" : UrlDecode(pair.substr(eq + 1));
        out.emplace(std::move(name), std::move(value));
    }
    return out;
}

std::optional<std::map<std::string, std::string, std::less<>>> ParseMultiRestore(
    std::string data, std::string_view hash, std::string_view salt) {
    if (data.find('|') == std::string::npos && data.find("%7C") != std::string::npos)
        data = FormUrlDecode(data);
    if (KVTUtil::CalcMD5(data + std::string(salt)) != hash) {
        KVTLogger::LogErrorFormat(
            "Data restore hash code does not match. Restore data = {0}, restore hash = {1}.",
            LogExcerpt(data), LogExcerpt(hash));
        return std::nullopt;
    }
    // Every "word:digits" left to right, as a regular expression's matches
    // would find them; anything else between them is skipped.
    std::map<std::string, std::string, std::less<>> out;
    std::size_t i = 0;
    while (i < data.size()) {
        if (!IsWord(data[i])) {
            ++i;
            continue;
        }
        std::size_t keyEnd = i;
        while (keyEnd < data.size() && IsWord(data[keyEnd])) ++keyEnd;
        // Only the end of a run of word characters can meet the ':'.
        if (keyEnd < data.size() && data[keyEnd] == ':' && keyEnd + 1 < data.size() &&
            IsDigit(data[keyEnd + 1])) {
            std::size_t numEnd = keyEnd + 1;
            while (numEnd < data.size() && IsDigit(data[numEnd])) ++numEnd;
            std::string key = data.substr(i, keyEnd - i);
            std::string value = data.substr(keyEnd + 1, numEnd - keyEnd - 1);
            if (!out.emplace(key, std::move(value)).second)
                KVTLogger::LogError("Multi restore link contained multiple parameters with key " +
                                    key);
            i = numEnd;
        } else {
            // No pair starts anywhere in this run of word characters.
            i = keyEnd;
        }
    }
    return out;
}

}  // namespace KVT::Common::KVTLaunchLinks
