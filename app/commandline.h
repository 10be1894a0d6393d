#pragma once
// The options a Unix program answers without starting: --help and --version,
// the first of them that the arguments name. They are answered before the
// window system is asked for anything, so that they work without a display.
#include <cstdio>
#include <optional>
#include <span>

// Writes the answer to out and returns the exit code (1 when out took it
// badly), or nothing when the arguments name neither option.
std::optional<int> AnswerCommandLine(std::span<char* const> arguments, std::FILE* out);
