/*
 * Passes each message as an argument to a fixed format, so percent signs in it print literally.
 */
#include "app/play/RummyPlayLines.h"

#include <cstdio>

namespace Rummy::App {

void Say(const std::string& line) {
    std::fprintf(stdout, "rummy: %s\n", line.c_str());
    std::fflush(stdout);
}

void Warn(const std::string& line) {
    std::fprintf(stderr, "rummy: %s\n", line.c_str());
    std::fflush(stderr);
}

}  // namespace Rummy::App
