#pragma once
// Advice to the system on memory about to be filled in one go.
#include <cstddef>

namespace memory {

// Asks for large pages for the part of [data, data + bytes) that whole large
// pages cover, so that filling it takes few page faults. Best effort: nothing
// happens where the system does not offer them.
void AdviseHugePages(void* data, std::size_t bytes);

}  // namespace memory
