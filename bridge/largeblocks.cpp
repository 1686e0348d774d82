// SPDX-License-Identifier: MIT
#include "bridge/largeblocks.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tarvex {

void MapLargeBlocks()
{
#if defined(__GLIBC__)
    // glibc's own starting limit; setting it at all stops the raising.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace tarvex
