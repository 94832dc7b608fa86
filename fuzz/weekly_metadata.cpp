// A weekly events metadata file ("deal\ttext" lines): every line either maps
// its deal to the text after the first tab or is skipped, without a fault.
#include "events/weekly/KVTWeeklyEventsData.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(Fuzz::Text(data, size));
    const auto map = KVT::Events::ParseDealMetadata(text);
    // No text can hold more entries than it has lines.
    std::size_t lines = 1;
    for (char c : text) lines += c == '\n';
    Fuzz::Check(map.size() <= lines);
    for (const auto& [deal, value] : map) Fuzz::Check(value.find('\n') == std::string::npos);
    return 0;
}
