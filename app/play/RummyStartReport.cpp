/*
 * Prints start-up times counted from the report's own construction, when begin_ is read, so it has
 * to be created before the first step worth measuring.
 */
#include "app/play/RummyStartReport.h"

#include <cstdio>
#include <string>

#include "app/play/RummyPlayLines.h"

namespace Rummy::App {

namespace {
std::string Millis(std::chrono::steady_clock::duration d) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", std::chrono::duration<double, std::milli>(d).count());
    return text;
}
}  // namespace

void RummyStartReport::Step(std::string_view step) const {
    if (!on_) return;
    Say("start: " + std::string(step) + " at " + Millis(std::chrono::steady_clock::now() - begin_) +
        " ms");
}

void RummyStartReport::FirstFramePresented() {
    // Later frames stop here, so calling this after each frame is harmless.
    if (!on_ || presented_) return;
    presented_ = true;
    // A steady clock reading cannot be compared with a time noted outside the process, so the wall
    // clock is added.
    const auto wall = std::chrono::duration_cast<std::chrono::nanoseconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
    Say("start: first frame presented at " + Millis(std::chrono::steady_clock::now() - begin_) +
        " ms, clock " + std::to_string(wall));
}

}  // namespace Rummy::App
