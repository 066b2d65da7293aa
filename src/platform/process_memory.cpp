#include "platform/process_memory.hpp"

#include <cstdlib>  // defines __GLIBC__ on the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace v2 {

void keepProcessMemoryCompact() {
#if defined(__GLIBC__)
  // A fixed threshold also stops the allocator from raising it after each
  // large block is freed, which would put the next bitmaps back in the heap.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  mallopt(M_ARENA_MAX, 2);
#endif
}

void returnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace v2
