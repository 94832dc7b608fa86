#pragma once
// Shared pieces of the fuzz targets: the input as text, and a quiet log (the
// parsers log every refused input, which would drown the fuzzer's output and
// slow it down).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/log/KVTEngineLog.h"

namespace Fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void QuietLogs() {
    KVT::Platform::SetEngineLogSink([](std::string_view) {});
}

// A property the parser promises that does not hold: a fault as real as a
// crash, so it stops the run the same way.
inline void Check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace Fuzz

// The entry points libFuzzer calls; the replay driver calls them too.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// libFuzzer's own mutation, for a target's custom mutator (LLVMFuzzerCustomMutator);
// the replay driver has a small deterministic one of its own.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);
