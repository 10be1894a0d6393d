#include "newlinecount.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace convert {

std::size_t CountNewlines(std::string_view bytes) {
    // Sixteen counts of a byte each, which the compiler keeps in one vector,
    // added up before any can pass 255.
    constexpr std::size_t kLanes = 16;
    constexpr std::size_t kRounds = 255;
    std::size_t count = 0;
    std::size_t at = 0;
    while (bytes.size() - at >= kLanes) {
        std::array<std::uint8_t, kLanes> lanes{};
        const std::size_t rounds = std::min(kRounds, (bytes.size() - at) / kLanes);
        for (std::size_t round = 0; round < rounds; ++round, at += kLanes)
            for (std::size_t lane = 0; lane < kLanes; ++lane)
                lanes[lane] = static_cast<std::uint8_t>(lanes[lane] + (bytes[at + lane] == '\n'));
        for (const std::uint8_t lane : lanes) count += lane;
    }
    return count + static_cast<std::size_t>(std::count(bytes.begin() + at, bytes.end(), '\n'));
}

}  // namespace convert
