#pragma once
// Advice to the system on memory about to be filled in one go, and a store of
// large vectors freed by the program for the next ones of about their size.
#include <cstddef>
#include <mutex>
#include <utility>
#include <vector>

namespace memory {

// Asks for large pages for the part of [data, data + bytes) that whole large
// pages cover, so that filling it takes few page faults. Best effort: nothing
// happens where the system does not offer them.
void AdviseHugePages(void* data, std::size_t bytes);

// Vectors below this size are not worth keeping or advising.
inline constexpr std::size_t kLargeBlock = std::size_t{4} << 20;
// The most the store keeps of each value type.
inline constexpr std::size_t kKeptBytes = std::size_t{128} << 20;

// Large vectors of T given up (a dropped column's storage) kept for reuse, so
// that a column made where one was dropped takes memory already in place
// instead of fresh pages from the system. The oldest goes first when full.
template <typename T>
class ReuseStore {
public:
    // Never destroyed: columns of static studies give their storage back at exit.
    static ReuseStore& Instance() {
        static ReuseStore* const store = new ReuseStore;
        return *store;
    }
    // Keeps v's memory when it is large; v is left empty either way.
    void Keep(std::vector<T>&& v) {
        const std::size_t bytes = v.capacity() * sizeof(T);
        if (bytes < kLargeBlock || bytes > kKeptBytes) {
            v = std::vector<T>();
            return;
        }
        v.clear();
        // Freed after the lock is let go.
        std::vector<std::vector<T>> dropped;
        std::lock_guard lock(mutex_);
        while (kept_bytes_ + bytes > kKeptBytes) {
            kept_bytes_ -= kept_.front().capacity() * sizeof(T);
            dropped.push_back(std::move(kept_.front()));
            kept_.erase(kept_.begin());
        }
        kept_bytes_ += bytes;
        kept_.push_back(std::move(v));
    }
    // An empty vector with room for n values from a kept one of at least n
    // and at most a quarter more; an empty vector without room when none fits.
    std::vector<T> Take(std::size_t n) {
        std::lock_guard lock(mutex_);
        std::size_t best = kept_.size();
        for (std::size_t k = 0; k < kept_.size(); ++k) {
            const std::size_t c = kept_[k].capacity();
            if (c >= n && c <= n + n / 4 && (best == kept_.size() || c < kept_[best].capacity())) best = k;
        }
        if (best == kept_.size()) return {};
        std::vector<T> v = std::move(kept_[best]);
        kept_.erase(kept_.begin() + static_cast<std::ptrdiff_t>(best));
        kept_bytes_ -= v.capacity() * sizeof(T);
        return v;
    }
    std::size_t KeptBytes() const {
        std::lock_guard lock(mutex_);
        return kept_bytes_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::vector<T>> kept_;
    std::size_t kept_bytes_ = 0;
};

// An empty vector with room for n values: a kept one where one fits, else
// new memory whose large pages were asked for.
template <typename T>
std::vector<T> ReserveHugePages(std::size_t n) {
    if (n * sizeof(T) >= kLargeBlock) {
        std::vector<T> kept = ReuseStore<T>::Instance().Take(n);
        if (kept.capacity() >= n) return kept;
    }
    std::vector<T> v;
    v.reserve(n);
    AdviseHugePages(v.data(), n * sizeof(T));
    return v;
}

}  // namespace memory
