#pragma once

namespace convert {

// The whole of ternavel-convert: its exit status, 0 when all went well, 1
// when a number was left unconverted, a line cut, or a file could not be read
// or written, 2 for bad usage.
int RunConvert(int argc, char** argv);

}  // namespace convert
