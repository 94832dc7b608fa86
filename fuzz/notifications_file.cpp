// The desktop's notifications.json, as a person or another program could
// leave it: read or refused whole, never thrown; notifications started from a
// file that reads write a file that reads back to the same contents.
#include "fuzz/FuzzSupport.h"
#include "platform/notifications/KVTDesktopLocalNotifications.h"

using KVT::Platform::KVTDesktopLocalNotifications;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file =
        Fuzz::InputFile(KVTDesktopLocalNotifications::FILE_NAME, Fuzz::Text(data, size));
    const auto contents = KVTDesktopLocalNotifications::ReadFile(file);
    if (!contents) return 0;
    // The first channel created again (a change of nothing), or a new one
    // when there is none: either way the whole file is written.
    auto expected = *contents;
    if (expected.channels.empty()) expected.channels.push_back({"fuzz", "Fuzz", "", 3, true});
    {
        KVTDesktopLocalNotifications notifications(file, true, [] { return std::int64_t{0}; });
        notifications.CreateNotificationChannel(expected.channels.front());
        notifications.DeliveredNotificationCount();
    }
    const auto again = KVTDesktopLocalNotifications::ReadFile(file);
    Fuzz::Check(again.has_value());
    Fuzz::Check(again->channels == expected.channels);
    Fuzz::Check(again->scheduled == expected.scheduled);
    return 0;
}
