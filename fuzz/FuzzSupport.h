#pragma once
// Shared pieces of the fuzz targets: the input as text, quiet logs (the
// parsers log every refused input, errors and warnings alike, which would
// drown the fuzzer's output and slow it down), and the input as a file for
// the readers that take a path.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "platform/log/KVTEngineLog.h"

namespace Fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline void QuietLogs() {
    KVT::Platform::SetEngineLogSink([](std::string_view) {});
    KVT::Platform::SetEngineWarningSink([](std::string_view) {});
}

// A folder of this process's own, for the files a target reads and writes.
inline const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path folder = [] {
        auto path =
            std::filesystem::temp_directory_path() / ("rummy_fuzz_" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(ScratchFolder(), ec);
        });
        return path;
    }();
    return folder;
}

// The bytes written to the file of that name in the scratch folder, replacing
// what the previous input left there.
inline std::filesystem::path InputFile(std::string_view name, std::string_view bytes) {
    const auto path = ScratchFolder() / name;
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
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
