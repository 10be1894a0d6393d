#pragma once
#include <cstddef>
#include <string_view>

namespace convert {

// Where text holds a or b first, at or after from; npos when it holds neither.
std::size_t FindEither(std::string_view text, std::size_t from, char a, char b);

}  // namespace convert
