// The JSON reader of outside text: never throws, and a parsed value written
// out reads back to an equal value.
#include "foundations/json/KVTJson.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto value = KVT::Common::ParseJsonSafely(Fuzz::Text(data, size), &error);
    if (!value) return 0;
    // Invalid UTF-8 inside strings is kept as read; writing replaces it.
    const std::string written =
        value->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    const auto again = KVT::Common::ParseJsonSafely(written);
    Fuzz::Check(again.has_value());
    Fuzz::Check(again->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) ==
                written);
    return 0;
}
