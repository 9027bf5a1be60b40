#pragma once
// Advice to the system on memory about to be filled in one go.
#include <cstddef>
#include <vector>

namespace memory {

// Asks for large pages for the part of [data, data + bytes) that whole large
// pages cover, so that filling it takes few page faults. Best effort: nothing
// happens where the system does not offer them.
void AdviseHugePages(void* data, std::size_t bytes);

// An empty vector with room for n values whose large pages were asked for.
template <typename T>
std::vector<T> ReserveHugePages(std::size_t n) {
    std::vector<T> v;
    v.reserve(n);
    AdviseHugePages(v.data(), n * sizeof(T));
    return v;
}

}  // namespace memory
