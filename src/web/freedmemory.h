#pragma once

/// Gives the memory that has been freed back to the system. The allocator keeps what a thread frees for that thread,
/// and the free pieces between used ones for good: a worker that lets go of a large part of a page while it writes the
/// rest would otherwise hold both at once.
void returnFreedMemory();
