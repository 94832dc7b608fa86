#pragma once
// Which services' hosts answered and which could not be connected to, each
// by its own last transfer and for a while only (times in seconds of the
// caller's clock). One host that is down makes only itself unreachable: the
// machine counts as offline only while no host answered in that while and
// at least one could not be connected to.
#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine::Net {

class HostReachability {
public:
    // How long a transfer's outcome stands for its host.
    static constexpr double OFFLINE_SECONDS = 30.0;

    // The outcome of a transfer to the URL's host (scheme, host and port).
    void Record(std::string_view url, bool reachable, double now);
    // False while the host's last transfer, less than OFFLINE_SECONDS ago,
    // could not connect; a host not tried since is taken as reachable.
    bool IsHostReachable(std::string_view url, double now) const;
    // False while some host could not be connected to and none answered,
    // each within OFFLINE_SECONDS.
    bool IsMachineReachable(double now) const;

    // The scheme, host and port of the URL in lower case ("http://a:80"):
    // what one service's outcome stands for.
    static std::string HostOf(std::string_view url);

private:
    struct Outcome {
        bool reachable = true;
        double at = 0.0;
    };
    std::unordered_map<std::string, Outcome> hosts_;
};

}  // namespace Engine::Net
