#pragma once

namespace v2 {

// Keeps the process's memory close to what it uses. The bitmap cache makes and
// drops many large bitmaps, and the sounds are made on threads of their own;
// with the allocator's defaults each thread keeps an arena of its own and
// freed large blocks stay in the heap, so the resident size grows far past
// what is held (about 92 MB against 63 MB for a contract at 1920x1080). Large
// blocks are mapped and unmapped on their own, and all threads share two
// arenas. Call once, first thing in main.
void keepProcessMemoryCompact();

// Gives the pages of freed heap memory back to the system. The allocator
// keeps them for reuse, so a burst of work that made and freed many small
// blocks (the sounds at start-up) would otherwise stay in the resident size.
// Costs a walk of the heap: call it after such a burst, not every frame.
void returnFreedMemory();

}  // namespace v2
