#pragma once
#include <cstddef>

// Heap allocations made through operator new since the program started; this
// binary replaces the global operator new and delete to count them.
std::size_t HeapAllocations();
