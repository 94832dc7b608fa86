#pragma once
// The app clock's testing option: --app-time YYYY-MM-DDTHH:MM starts the app
// clock at that local wall time, from where it runs on with real time.
// Installed for the scope's life.
#include <optional>
#include <string_view>

#include "foundations/time/DateTime.h"

namespace Rummy::App {

class RummyAppTime {
public:
    // The local time of the text; none unless it is YYYY-MM-DDTHH:MM and a
    // real date and time.
    static std::optional<KVT::System::DateTime> Parse(std::string_view text);

    // Runs the app clock from `localStart`; the system clock again when gone.
    explicit RummyAppTime(KVT::System::DateTime localStart);
    ~RummyAppTime();
    RummyAppTime(const RummyAppTime&) = delete;
    RummyAppTime& operator=(const RummyAppTime&) = delete;
};

}  // namespace Rummy::App
