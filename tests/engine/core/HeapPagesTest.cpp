// The heap asking for large pages: each stretch it grows by is marked before the game's blocks are used,
// as the kernel sees it (the VmFlags of the mapping in /proc/self/smaps: "hg" is a mapping marked for
// huge pages).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/HeapPages.h"

namespace {

std::string ReadWholeFile(const char* path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The VmFlags line of the mapping holding the address, or "" when no mapping does.
std::string FlagsOfMappingHolding(const void* p) {
    const auto at = reinterpret_cast<uintptr_t>(p);
    std::istringstream smaps(ReadWholeFile("/proc/self/smaps"));
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line)) {
        uintptr_t from = 0, to = 0;
        char dash = 0;
        std::istringstream head(line);
        if (head >> std::hex >> from >> dash >> to && dash == '-' && line.find(':') > line.find(' ')) {
            inside = at >= from && at < to;
            continue;
        }
        if (inside && line.rfind("VmFlags:", 0) == 0) return line;
    }
    return "";
}

bool OnLargePages(const void* p) {
    return FlagsOfMappingHolding(p).find(" hg") != std::string::npos;
}

TEST(HeapPages, EveryStretchTheHeapGrowsByIsMarkedForLargePages) {
    const std::string mode = ReadWholeFile("/sys/kernel/mm/transparent_hugepage/enabled");
    if (mode.find("[madvise]") == std::string::npos && mode.find("[always]") == std::string::npos)
        GTEST_SKIP() << "this kernel hands out no large pages on request";
    engine::heap_pages::Begin();
    if (!engine::heap_pages::Asked())
        GTEST_SKIP() << "the heap here is not glibc's (a sanitizer's allocator)";

    // Past the stretch marked at the start the heap grows again; the next frame's call marks the new
    // stretch. (The first blocks may reuse memory freed before; the later ones are new heap.)
    std::vector<void*> blocks;
    for (int i = 0; i < 176; ++i) blocks.push_back(std::malloc(1 << 20));
    engine::heap_pages::Keep();
    int unmarked = 0;
    for (size_t i = 76; i < blocks.size(); ++i) unmarked += OnLargePages(blocks[i]) ? 0 : 1;
    EXPECT_EQ(unmarked, 0) << "of the 100 blocks past the first 76; the last one's mapping: "
                           << FlagsOfMappingHolding(blocks.back());

    // Blocks far above the small ones come from the heap as well, not from mappings of their own.
    void* large = std::malloc(size_t{8} << 20);
    engine::heap_pages::Keep();
    EXPECT_TRUE(OnLargePages(large)) << FlagsOfMappingHolding(large);

    std::free(large);
    for (void* b : blocks) std::free(b);
}

}  // namespace
