// Runs a fuzz target over the inputs kept in the tree without libFuzzer, so a
// plain build checks every corpus in seconds: each argument is a file or a
// folder whose files (recursively, in name order) are fed to the target once,
// each followed by a few of its mutations when the target has its own mutator.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"

// A target's own mutator, when it has one (libFuzzer calls it in place of
// its own mutation); the replay runs it a few times on every input, so the
// inputs it makes are checked on every build too.
extern "C" __attribute__((weak)) std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data,
                                                                     std::size_t size,
                                                                     std::size_t maxSize,
                                                                     unsigned int seed);

namespace {

// The state of the replay's mutation: the same changes on every run.
std::uint32_t g_mutationState = 2463534242u;

std::uint32_t NextRandom() {
    g_mutationState ^= g_mutationState << 13;
    g_mutationState ^= g_mutationState >> 17;
    g_mutationState ^= g_mutationState << 5;
    return g_mutationState;
}

constexpr int kMutationsPerInput = 8;

void ReplayMutations(const std::string& bytes) {
    if (LLVMFuzzerCustomMutator == nullptr) return;
    for (int i = 0; i < kMutationsPerInput; ++i) {
        std::string buffer = bytes;
        const std::size_t maxSize = bytes.size() * 2 + 64;
        buffer.resize(maxSize);
        const std::size_t size =
            LLVMFuzzerCustomMutator(reinterpret_cast<std::uint8_t*>(buffer.data()), bytes.size(),
                                    maxSize, static_cast<unsigned int>(i + 1));
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(buffer.data()),
                               std::min(size, maxSize));
    }
}

std::vector<std::filesystem::path> InputsOf(const std::filesystem::path& argument) {
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(argument)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(argument)) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
    } else {
        files.push_back(argument);
    }
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    LLVMFuzzerInitialize(&argc, &argv);
    // The empty input first: every parser must take it.
    LLVMFuzzerTestOneInput(nullptr, 0);
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        for (const auto& file : InputsOf(argv[i])) {
            std::ifstream in(file, std::ios::binary);
            if (!in) {
                std::fprintf(stderr, "replay: cannot read %s\n", file.c_str());
                return 1;
            }
            const std::string bytes((std::istreambuf_iterator<char>(in)), {});
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                   bytes.size());
            ReplayMutations(bytes);
            ++replayed;
        }
    }
    if (replayed == 0) {
        std::fprintf(stderr, "replay: no inputs given\n");
        return 1;
    }
    std::printf("replayed %d inputs\n", replayed);
    return 0;
}

// One small change of the bytes: a byte changed, a byte inserted or a byte
// removed, at a place of the replay's random choice.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize) {
    const std::uint32_t r = NextRandom();
    const std::size_t at = size == 0 ? 0 : NextRandom() % size;
    switch (r % 3) {
        case 0:
            if (size == 0) return 0;
            data[at] = static_cast<std::uint8_t>(data[at] ^ (1u << (r % 8)));
            return size;
        case 1:
            if (size >= maxSize) return size;
            std::memmove(data + at + 1, data + at, size - at);
            data[at] = static_cast<std::uint8_t>(NextRandom());
            return size + 1;
        default:
            if (size == 0) return 0;
            std::memmove(data + at, data + at + 1, size - at - 1);
            return size - 1;
    }
}
