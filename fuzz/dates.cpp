// Dates from texts ("month/day/year" with any separator) and from stored
// binary values.
#include <cstring>

#include "foundations/time/DateTime.h"
#include "foundations/util/KVTUtil.h"
#include "fuzz/FuzzSupport.h"

// Feeds each input to the text date parser, with its default separator and with the first byte as
// separator, and to the binary reader when eight bytes are there. Parsed text dates are ignored,
// so that half only looks for crashes; a binary date must lie within the tick range.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    KVT::Common::KVTUtil::DateFromMonthDayYearString(text);
    if (size > 0) {
        KVT::Common::KVTUtil::DateFromMonthDayYearString(text.substr(1),
                                                         static_cast<char>(data[0]));
    }
    if (size >= sizeof(std::int64_t)) {
        std::int64_t binary = 0;
        // Copied, not cast, because the input may not be aligned for a 64-bit read.
        std::memcpy(&binary, data, sizeof binary);
        const auto date = KVT::System::DateTime::FromBinary(binary);
        Fuzz::Check(date.Ticks() >= KVT::System::DateTime::MinTicks &&
                    date.Ticks() <= KVT::System::DateTime::MaxTicks);
    }
    return 0;
}
