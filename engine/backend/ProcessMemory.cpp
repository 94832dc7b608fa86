#include "engine/backend/ProcessMemory.h"

#include <cstdlib>  // the C library's own macros, __GLIBC__ among them

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine {

namespace {
// Above the allocator's smallest default (128 KiB), below a 256-pixel
// square picture's 256 KiB.
constexpr int kSeparateMappingBytes = 256 * 1024;
// The allocator's default: free room at the heap's top beyond this goes back.
constexpr int kTrimBytes = 128 * 1024;
}  // namespace

void MapLargeBlocksApart() {
#if defined(__GLIBC__)
    // Setting the sizes stops the allocator moving them: each large block
    // freed before this call (a start-up table, say) has raised both, the
    // trim size to twice the block's.
    mallopt(M_MMAP_THRESHOLD, kSeparateMappingBytes);
    mallopt(M_TRIM_THRESHOLD, kTrimBytes);
#endif
}

}  // namespace Engine
