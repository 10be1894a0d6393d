#pragma once
// Blocks taken from the C heap since the program started, by malloc, calloc
// and realloc, which Qt's images and operator new both use; a binary that
// links this replaces those three to count them.
#include <cstddef>

std::size_t MallocCount();
