#include "app/memory_tuning.h"

#include <cstdlib>  // defines __GLIBC__ with the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace falbrin::app {

namespace {

// Buffers from this size on are mapped on their own and unmapped when freed. A fixed threshold
// also stops the library from raising it after the first large buffer is freed, which would
// keep every later picture-sized buffer in the heap.
constexpr int kOwnMappingFrom = 256 * 1024;

}  // namespace

void ReturnLargeBuffersToTheSystem() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
#endif
}

}  // namespace falbrin::app
