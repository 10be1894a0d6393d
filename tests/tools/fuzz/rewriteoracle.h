#pragma once
// The oracle of the stored formats' fuzz targets: whatever the bytes, the
// conversion does not crash, and its output is its input with the rewritten
// numbers, and only them, written anew.
#include <cstddef>
#include <cstdint>

#include "stored/convertstream.h"

// Converts data in the mode, the first bytes choosing the form, the origin,
// the buffer's size and, for CSV, the column and delimiter; aborts when the
// output differs from the input outside the rewrites the conversion told.
void CheckRewrites(convert::InputMode mode, const std::uint8_t* data, std::size_t size);
