// Large blocks get mappings of their own once MapLargeBlocksApart has run,
// even after a larger block freed earlier would have raised the allocator's
// own limit past them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/backend/ProcessMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// The address sanitizer brings its own allocator: the C library's settings
// and counts do not apply under it.
#if defined(__SANITIZE_ADDRESS__)
#define PROCESS_MEMORY_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PROCESS_MEMORY_TEST_ASAN 1
#endif
#endif

namespace {

TEST(ProcessMemory, ABlockOfAFewHundredKilobytesIsMappedApartAfterALargerOneWasFreed) {
#if !defined(__GLIBC__)
    GTEST_SKIP() << "the C library has no such setting";
#elif defined(PROCESS_MEMORY_TEST_ASAN)
    GTEST_SKIP() << "the address sanitizer's allocator serves the blocks";
#else
    // A freed 4 MB block would lift the allocator's mapping limit to 4 MB.
    void* large = std::malloc(4u << 20);
    ASSERT_NE(large, nullptr);
    static_cast<volatile char*>(large)[0] = 1;
    std::free(large);
    Engine::MapLargeBlocksApart();
    const std::size_t mappedBefore = mallinfo2().hblkhd;
    void* picture = std::malloc(300u << 10);  // a decoded picture of 300 KB
    ASSERT_NE(picture, nullptr);
    const std::size_t mappedWith = mallinfo2().hblkhd;
    std::free(picture);
    EXPECT_GE(mappedWith, mappedBefore + (300u << 10));
    EXPECT_EQ(mallinfo2().hblkhd, mappedBefore) << "freed, the mapping goes back";
#endif
}

}  // namespace
