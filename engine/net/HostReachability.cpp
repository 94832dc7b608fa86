/*
 * Files each transfer's outcome under its lower-cased scheme, host and port, and judges from those
 * records whether a host or the whole machine can be reached. Records are overwritten but not
 * erased; they stop counting with age.
 */
#include "engine/net/HostReachability.h"

#include <cctype>

namespace Engine::Net {

std::string HostReachability::HostOf(std::string_view url) {
    const std::size_t scheme = url.find("://");
    const std::size_t start = scheme == std::string_view::npos ? 0 : scheme + 3;
    std::size_t end = url.find_first_of("/?#", start);
    if (end == std::string_view::npos) end = url.size();
    std::string_view authority = url.substr(start, end - start);
    // Whatever stands before an '@' is a login, no part of the host.
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    std::string host(url.substr(0, start));
    host += authority;
    for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return host;
}

void HostReachability::Record(std::string_view url, bool reachable, double now) {
    hosts_[HostOf(url)] = {reachable, now};
}

bool HostReachability::IsHostReachable(std::string_view url, double now) const {
    const auto it = hosts_.find(HostOf(url));
    return it == hosts_.end() || it->second.reachable || now - it->second.at >= OFFLINE_SECONDS;
}

bool HostReachability::IsMachineReachable(double now) const {
    bool failedLately = false;
    for (const auto& [host, outcome] : hosts_) {
        // An outcome exactly 30 seconds old is already ignored, and with no recent outcome the
        // machine counts as reachable.
        if (now - outcome.at >= OFFLINE_SECONDS) continue;
        if (outcome.reachable) return true;
        failedLately = true;
    }
    return !failedLately;
}

}  // namespace Engine::Net
