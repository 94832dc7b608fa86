/*
 * Writes the error line for a stored number outside its range, once for double and once for long
 * long, the two types the header's templates widen to.
 */
#include "foundations/util/KVTStoredRange.h"

#include <string>

#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTTextFormat.h"

namespace KVT::Common::StoredRangeDetail {
namespace {

template <typename T>
void Log(std::string_view name, T value, T min, T max, const T* used) {
    // Value 500 in [1, 100] ends with "100 is used"; a null `used` ends with "it is refused".
    KVTLogger::LogError("Stored value \"" + std::string(name) + "\" of " + ToFormatText(value) +
                        " is outside [" + ToFormatText(min) + ", " + ToFormatText(max) + "]; " +
                        (used ? ToFormatText(*used) + " is used" : std::string("it is refused")));
}

}  // namespace

void Report(std::string_view name, double value, double min, double max, const double* used) {
    Log(name, value, min, max, used);
}

void Report(std::string_view name, long long value, long long min, long long max,
            const long long* used) {
    Log(name, value, min, max, used);
}

}  // namespace KVT::Common::StoredRangeDetail
