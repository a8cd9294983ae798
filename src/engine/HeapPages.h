#pragma once
// The heap on large pages. A battlefield is tens of megabytes of small blocks that a frame visits in no
// order the memory can guess; on 4 KiB pages each visit to a block far from the last one costs a walk of
// the page tables as well, and on a virtual machine that walk is the dearest part of the visit. Where the
// kernel hands out 2 MiB pages to the memory that asks for them (transparent huge pages in "madvise" or
// "always" mode), the heap of the main thread asks for them: it grows in large steps, keeps what it
// frees, and each stretch it grows by is marked for large pages before the game's blocks land in it.
// Elsewhere (no glibc, no such pages, or the mode "never") nothing changes.
namespace engine::heap_pages {

// Once a process, on the first engine's start: sets the heap's steps and marks what it holds.
void Begin();

// Each frame: marks the stretch the heap grew by since the last call, if it grew (one comparison when
// it did not).
void Keep();

// Whether the heap asks for large pages in this process (after Begin).
bool Asked();

}  // namespace engine::heap_pages
