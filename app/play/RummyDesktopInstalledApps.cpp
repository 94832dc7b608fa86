/*
 * Looks one app id up in a comma-separated configuration value, trimming each entry as a view into
 * the text.
 */
#include "app/play/RummyDesktopInstalledApps.h"

#include <algorithm>
#include <string>

#include "platform/config/KVTAppConfiguration.h"

namespace Rummy::App {

bool IsAppInstalledOnDesktop(std::string_view appId) {
    const std::string list =
        KVT::Platform::KVTAppConfiguration::Current().GetString("InstalledApps").value_or("");
    std::size_t start = 0;
    while (start <= list.size()) {
        // After the last comma `find` gives npos, cut to the size: "12, 7" has entries at 0 and 3,
        // and start 6 ends the loop.
        const std::size_t comma = std::min(list.find(',', start), list.size());
        std::string_view id(list.data() + start, comma - start);
        while (!id.empty() && id.front() == ' ') id.remove_prefix(1);
        while (!id.empty() && id.back() == ' ') id.remove_suffix(1);
        if (id == appId) return true;
        start = comma + 1;
    }
    return false;
}

}  // namespace Rummy::App
