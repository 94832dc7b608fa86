/*
 * Rewrites a URL by cutting it into base, query and fragment, decoding the query into ordered name
 * and value pairs, changing or adding one pair and encoding everything again. For example, setting
 * b to "3&4" in "p?a=1&b=2#x" gives "p?a=1&b=3%264#x".
 */
#include "services/rest/KVTNetworkingUtil.h"

#include <utility>
#include <vector>

#include "foundations/util/KVTUrlEncode.h"

namespace KVT::Common::KVTNetworkingUtil {

std::string SetQueryParameter(std::string_view urlString, std::string_view parameterName,
                              std::string_view value) {
    // The fragment is cut off first because a '?' after '#' belongs to the fragment and must not
    // start the query.
    const std::size_t fragmentAt = urlString.find('#');
    const std::string_view beforeFragment = urlString.substr(0, fragmentAt);
    const std::string_view fragment =
        fragmentAt == std::string_view::npos ? std::string_view() : urlString.substr(fragmentAt);
    const std::size_t queryAt = beforeFragment.find('?');
    const std::string_view base = beforeFragment.substr(0, queryAt);
    const std::string_view query =
        queryAt == std::string_view::npos ? std::string_view() : beforeFragment.substr(queryAt + 1);

    // The query's fields in order, decoded ('+' as a space, as forms write it).
    std::vector<std::pair<std::string, std::string>> fields;
    for (std::size_t pos = 0; pos < query.size();) {
        std::size_t amp = query.find('&', pos);
        if (amp == std::string_view::npos) amp = query.size();
        const std::string_view field = query.substr(pos, amp - pos);
        pos = amp + 1;
        // Empty fields, as in "a=1&&b=2", are dropped from the result.
        if (field.empty()) continue;
        const std::size_t eq = field.find('=');
        // A field without '=' gets an empty value and is written back with one: "flag" becomes
        // "flag=".
        fields.emplace_back(
            FormUrlDecode(field.substr(0, eq)),
            eq == std::string_view::npos ? std::string() : FormUrlDecode(field.substr(eq + 1)));
    }
    bool replaced = false;
    for (auto& [name, fieldValue] : fields) {
        // Names are compared after decoding, and the comparison is case-sensitive. Only the first
        // match changes.
        if (name == parameterName) {
            fieldValue = std::string(value);
            replaced = true;
            break;
        }
    }
    if (!replaced) fields.emplace_back(std::string(parameterName), std::string(value));

    std::string out(base);
    out += '?';
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += '&';
        out += UrlEncode(fields[i].first) + "=" + UrlEncode(fields[i].second);
    }
    out.append(fragment);
    return out;
}

}  // namespace KVT::Common::KVTNetworkingUtil
