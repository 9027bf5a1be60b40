/*
 * Passes the system a hint about large pages for big blocks.
 */
#include "platform/Memory.h"

#include <sys/mman.h>

#include <cstdint>

namespace memory {

namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;

}  // namespace

void AdviseHugePages(void* data, std::size_t bytes) {
    if (!data || bytes < kLargeBlock) return;
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    // The start rounds up and the end down: a block from 3 to 9 MiB is advised from 4 to 8.
    const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = (start + bytes) & ~(kHugePage - 1);
    if (end > first) ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

}  // namespace memory
