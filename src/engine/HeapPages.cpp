#include "engine/HeapPages.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>

#if defined(__GLIBC__) && defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace engine::heap_pages {

#if defined(__GLIBC__) && defined(__linux__) && defined(MADV_HUGEPAGE)
namespace {

// The heap grows by at least this much at a time, and lets its top shrink only past it: a battlefield of
// a thousand units fits in one step.
constexpr size_t kStep = size_t{64} << 20;
// Blocks up to this size come from the heap too (glibc's largest setting), so the large ones are on
// large pages as well and are reused instead of mapped and unmapped each time.
constexpr size_t kMappedFrom = size_t{32} << 20;
constexpr uintptr_t kPage = 4096;

std::atomic<bool> asked{false};
uintptr_t markedFrom = 0;
std::atomic<uintptr_t> markedTo{0};
std::mutex marking;

std::string ReadFile(const char* path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// "always [madvise] never": the bracketed word is the mode.
bool KernelHandsOutLargePages() {
    const std::string mode = ReadFile("/sys/kernel/mm/transparent_hugepage/enabled");
    return mode.find("[always]") != std::string::npos || mode.find("[madvise]") != std::string::npos;
}

uintptr_t Break() {
    return reinterpret_cast<uintptr_t>(sbrk(0));
}

// Marks [from, to) for large pages; from is taken down to its page (that page is marked already).
void Mark(uintptr_t from, uintptr_t to) {
    from &= ~(kPage - 1);
    if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

}  // namespace

void Begin() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (!KernelHandsOutLargePages()) return;
        const uintptr_t before = Break();
        mallopt(M_MMAP_THRESHOLD, static_cast<int>(kMappedFrom));
        mallopt(M_TOP_PAD, static_cast<int>(kStep));
        mallopt(M_TRIM_THRESHOLD, static_cast<int>(kStep));
        // Grow the heap now, by a block below the mapping size, freed back into the heap's top at once:
        // the first battlefield then lands in memory marked before anything touched it.
        constexpr size_t kFirst = kMappedFrom / 2;
        void* block = std::malloc(kFirst);
        const auto at = reinterpret_cast<uintptr_t>(block);
        const uintptr_t after = Break();
        // The block starts in what was left of the heap's top and ends in the stretch the break moved
        // over. If not, another allocator stands in for glibc's (a sanitizer's), or glibc had to map its
        // heap elsewhere, and nothing is marked.
        const bool grown = block && after > before && at + kFirst > before && at < after;
        std::free(block);
        if (!grown) return;
        markedFrom = at;
        Mark(at, after);
        markedTo.store(after, std::memory_order_relaxed);
        asked.store(true, std::memory_order_release);
    });
}

void Keep() {
    if (!asked.load(std::memory_order_acquire)) return;
    const uintptr_t now = Break();
    if (now == markedTo.load(std::memory_order_relaxed)) return;
    std::lock_guard<std::mutex> lock(marking);
    // The whole heap since the first mark, again: a top that shrank and grew back between two calls is
    // memory the kernel does not count as marked any more. The heap moves in large steps, so this is rare.
    if (now > markedFrom) Mark(markedFrom, now);
    markedTo.store(now, std::memory_order_relaxed);
}

bool Asked() {
    return asked.load(std::memory_order_acquire);
}

#else

void Begin() {}
void Keep() {}
bool Asked() {
    return false;
}

#endif

}  // namespace engine::heap_pages
