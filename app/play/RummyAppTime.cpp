/*
 * Runs the app clock from a chosen local time. Parse accepts or rejects the text, and the
 * constructor installs a UTC source that adds the steady time elapsed since then, so a change of
 * the system clock does not shift it. The destructor clears the source whichever instance set it,
 * so two lifetimes must not overlap.
 */
#include "app/play/RummyAppTime.h"

#include <cctype>
#include <chrono>

#include "foundations/time/KVTDateTime.h"

namespace Rummy::App {

using KVT::System::DateTime;

std::optional<DateTime> RummyAppTime::Parse(std::string_view text) {
    // YYYY-MM-DDTHH:MM
    static constexpr std::string_view kShape = "dddd-dd-ddTdd:dd";
    if (text.size() != kShape.size()) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return std::nullopt;
    }
    // Needs no error check, since the shape test has left only digits here: "07" gives 0, then 0 *
    // 10 + 7 = 7.
    const auto number = [text](std::size_t at, std::size_t length) {
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    const int hour = number(11, 2), minute = number(14, 2);
    if (hour > 23 || minute > 59) return std::nullopt;
    return DateTime::TryCreate(number(0, 4), number(5, 2), number(8, 2), hour, minute, 0, 0,
                               KVT::System::DateTimeKind::Local);
}

RummyAppTime::RummyAppTime(DateTime localStart) {
    const DateTime startUtc = localStart.ToUniversalTime();
    const auto began = std::chrono::steady_clock::now();
    KVT::Common::KVTDateTime::SetUtcSourceForTests([startUtc, began] {
        const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - began);
        // Ten ticks to a microsecond: 1.5 s is 1,500,000 microseconds, so 15,000,000 ticks.
        return DateTime::SpecifyKind(startUtc.AddTicks(elapsed.count() * 10),
                                     KVT::System::DateTimeKind::Utc);
    });
}

RummyAppTime::~RummyAppTime() {
    KVT::Common::KVTDateTime::SetUtcSourceForTests(nullptr);
}

}  // namespace Rummy::App
